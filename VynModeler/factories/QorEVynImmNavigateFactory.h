// The navigate factory of the modeler's navigate-factory types: the platform's navigator finds a
// factory for them, which makes nothing.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIImmNavigateFactory.h"

class ExportedByVynModeler QorEVynImmNavigateFactory : public QorIImmNavigateFactory {
  QOR_DECLARE_CLASS(QorEVynImmNavigateFactory)
 public:
  QorEVynImmNavigateFactory();
  ~QorEVynImmNavigateFactory() override;

  /// E_NOTIMPL; the arguments are not looked at.
  HRESULT CreateNavigateObject(QorBaseUnknown* iObject, QorBaseUnknown_var& oNavigate) override;
  /// 1; the argument is not looked at.
  int IsNavigable(QorBaseUnknown* iObject) override;
};
