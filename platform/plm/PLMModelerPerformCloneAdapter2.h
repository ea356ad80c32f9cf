// The platform's adapter of the configuration-filter delegation: the clone operations and the type
// specification are the platform's; a modeler derives from it and names its modeler keys.
#pragma once

#include "QorICfgFilterableModelerDelegation.h"

/// The stand-in clones nothing: both clone operations answer E_NOTIMPL with a null output, both
/// completions do nothing and answer S_OK. `GetTypeSpecification` answers the late type of the
/// extended component. The two key operations answer E_NOTIMPL until a deriving class names them.
class QOR_OM_EXPORT PLMModelerPerformCloneAdapter2 : public QorICfgFilterableModelerDelegation {
  QOR_DECLARE_CLASS(PLMModelerPerformCloneAdapter2)
 public:
  PLMModelerPerformCloneAdapter2();
  ~PLMModelerPerformCloneAdapter2() override;

  HRESULT PerformClone(QorBaseUnknown* iObject, QorBaseUnknown_var& oClone) override;
  HRESULT PerformLogicalClone(QorBaseUnknown* iObject, QorBaseUnknown_var& oClone) override;
  HRESULT AfterClone(QorBaseUnknown* iOriginal, QorBaseUnknown* iClone) override;
  HRESULT AfterLogicalClone(QorBaseUnknown* iOriginal, QorBaseUnknown* iClone) override;
  HRESULT GetModelerKey(QorBaseUnknown* iComponent, QorUnicodeString& oKey) override;
  HRESULT GetDefaultModelerKey(QorUnicodeString& oKey) override;
  HRESULT GetTypeSpecification(QorUnicodeString& oType) override;
};
