// The platform's adaptor of QorIPLMClientCoreInformSEOnAction: the default answer of every operation,
// for a modeler's extension to derive from and override the operations it cares about.
#pragma once

#include "QorIPLMClientCoreInformSEOnAction.h"

/// Answers S_OK everywhere: nothing is refused, nothing is reported. The operations have the names and
/// signatures of the interface, so a tie of the interface on a derived class forwards to them.
class QOR_OM_EXPORT QorPLMClientCoreInformSEOnActionAdaptor : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorPLMClientCoreInformSEOnActionAdaptor)
 public:
  QorPLMClientCoreInformSEOnActionAdaptor();
  ~QorPLMClientCoreInformSEOnActionAdaptor() override;

  virtual HRESULT BeforeDelete();
  virtual HRESULT CheckBeforeDeleteInContext(QorBaseUnknown* iContext);
  virtual HRESULT OnDeleteAction();
  virtual HRESULT BeforeSynchronize();
  virtual HRESULT BeforeSynchronize(QorBaseUnknown* iWith);
  virtual HRESULT BeforeBreak();
  virtual HRESULT BeforeBreak(QorBaseUnknown* iLinked);
  virtual HRESULT AfterReplace(QorBaseUnknown* iReplaced);
  virtual HRESULT BeforeReplace(QorBaseUnknown* iReplaced);
  virtual HRESULT OnEntityAction();
};
