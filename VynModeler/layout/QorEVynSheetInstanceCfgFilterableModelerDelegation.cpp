#include "layout/QorEVynSheetInstanceCfgFilterableModelerDelegation.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynLayout.h"
#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetInstanceCfgFilterableModelerDelegation, TypeOfClass_StatelessExtension,
                    PLMModelerPerformCloneAdapter2, "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorICfgFilterableModelerDelegation, QorEVynSheetInstanceCfgFilterableModelerDelegation)

QorEVynSheetInstanceCfgFilterableModelerDelegation::QorEVynSheetInstanceCfgFilterableModelerDelegation() = default;
QorEVynSheetInstanceCfgFilterableModelerDelegation::~QorEVynSheetInstanceCfgFilterableModelerDelegation() = default;

HRESULT QorEVynSheetInstanceCfgFilterableModelerDelegation::GetModelerKey(QorBaseUnknown* iComponent,
                                                                          QorUnicodeString& oKey) {
  if (VYN_NULL(iComponent, "")) return E_UNEXPECTED;
  QorIVynLayout_var layout(iComponent->GetImpl());
  if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
  oKey = VynModelerDefinitions::VynModeler01Key;
  return S_OK;
}

HRESULT QorEVynSheetInstanceCfgFilterableModelerDelegation::GetDefaultModelerKey(QorUnicodeString& oKey) {
  oKey = VynModelerDefinitions::VynModeler02Key;
  return S_OK;
}
