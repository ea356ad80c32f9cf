// The symbol factory of views, diagrams, location plans and captures: symbols of the startup
// "VynSymbolInstance" of "VynSymb.feat".
#pragma once

#include "frame/QorVynExport.h"

#include "annotations/QorVynSymbolFactoryAdapter.h"

class ExportedByVynModeler QorEVynSymbolFactory : public QorVynSymbolFactoryAdapter {
  QOR_DECLARE_CLASS(QorEVynSymbolFactory)
 public:
  QorEVynSymbolFactory();
  ~QorEVynSymbolFactory() override;

  /// "VynSymbolInstance" of "VynSymb.feat"; S_OK.
  HRESULT GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) override;
};
