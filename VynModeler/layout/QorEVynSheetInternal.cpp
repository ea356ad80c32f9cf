#include "layout/QorEVynSheetInternal.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreSheet.h"

#include <utility>

QOR_IMPLEMENT_CLASS(QorEVynSheetInternal, TypeOfClass_DataExtension, QorIVynSheetInternal, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynSheetInternal, QorEVynSheetInternal)

QorEVynSheetInternal::QorEVynSheetInternal() = default;
QorEVynSheetInternal::~QorEVynSheetInternal() = default;

HRESULT QorEVynSheetInternal::GetRealProperty(double& oValue) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->GetRealProperty(oValue);
}

HRESULT QorEVynSheetInternal::SetRealProperty(double iValue) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->SetRealProperty(iValue);
}

HRESULT QorEVynSheetInternal::GetTextProperty(QorUnicodeString& oText) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->GetTextProperty(oText);
}

HRESULT QorEVynSheetInternal::SetTextProperty(QorUnicodeString iText) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->SetTextProperty(std::move(iText));
}
