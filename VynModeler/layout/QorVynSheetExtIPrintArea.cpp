#include "layout/QorVynSheetExtIPrintArea.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreSheet.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIPrintArea, TypeOfClass_DataExtension, QorIZebPrintArea, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIZebPrintArea, QorVynSheetExtIPrintArea)

QorVynSheetExtIPrintArea::QorVynSheetExtIPrintArea() = default;
QorVynSheetExtIPrintArea::~QorVynSheetExtIPrintArea() = default;

HRESULT QorVynSheetExtIPrintArea::GetPrintArea(double* ioArea) {
  // The area is the caller's storage of four doubles: never handed on null.
  if (VYN_NULL(ioArea, "")) return E_UNEXPECTED;
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  HRESULT defined = core->GetPrintArea(ioArea);
  if (VYN_FAILED_HR(defined, "")) return E_UNEXPECTED;
  if (defined == S_FALSE) return S_FALSE;
  bool active = false;
  if (VYN_FAILED_HR(GetPrintAreaActivation(&active), "")) return E_UNEXPECTED;
  return active ? S_OK : S_FALSE;
}

HRESULT QorVynSheetExtIPrintArea::SetPrintArea(double* iArea) {
  if (VYN_NULL(iArea, "")) return E_UNEXPECTED;
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  return core->SetPrintArea(iArea);
}

HRESULT QorVynSheetExtIPrintArea::GetPrintAreaActivation(bool* oActive) {
  if (VYN_NULL(oActive, "")) return E_UNEXPECTED;
  *oActive = false;
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  bool active = false;
  if (VYN_FAILED_HR(core->GetPrintAreaActivation(active), "")) return E_UNEXPECTED;
  *oActive = active;
  return S_OK;
}

HRESULT QorVynSheetExtIPrintArea::SetPrintAreaActivation(bool iActive) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  return core->SetPrintAreaActivation(iActive);
}
