// The route factory of views, diagrams and location plans: routes of the startup "VynRoute" of
// "VynSymb.feat".
#pragma once

#include "frame/QorVynExport.h"

#include "annotations/QorVynRouteFactoryAdapter.h"

class ExportedByVynModeler QorEVynRouteFactory : public QorVynRouteFactoryAdapter {
  QOR_DECLARE_CLASS(QorEVynRouteFactory)
 public:
  QorEVynRouteFactory();
  ~QorEVynRouteFactory() override;

  /// "VynRoute" of "VynSymb.feat"; S_OK.
  HRESULT GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) override;
};
