// The modeler keys under which the configuration filters of the PLM services clone a sheet instance;
// the clone operations are the platform adapter's.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMModelerPerformCloneAdapter2.h"

class ExportedByVynModeler QorEVynSheetInstanceCfgFilterableModelerDelegation : public PLMModelerPerformCloneAdapter2 {
  QOR_DECLARE_CLASS(QorEVynSheetInstanceCfgFilterableModelerDelegation)
 public:
  QorEVynSheetInstanceCfgFilterableModelerDelegation();
  ~QorEVynSheetInstanceCfgFilterableModelerDelegation() override;

  /// The layouts' modeler key for a layout; E_UNEXPECTED (output untouched) for a null component or
  /// any other component.
  HRESULT GetModelerKey(QorBaseUnknown* iComponent, QorUnicodeString& oKey) override;
  /// The modeler's default key; always S_OK.
  HRESULT GetDefaultModelerKey(QorUnicodeString& oKey) override;
};
