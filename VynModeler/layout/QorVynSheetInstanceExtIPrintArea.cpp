#include "layout/QorVynSheetInstanceExtIPrintArea.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynSheetInstance.h"

QOR_IMPLEMENT_CLASS(QorVynSheetInstanceExtIPrintArea, TypeOfClass_StatelessExtension, QorIZebPrintArea,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIZebPrintArea, QorVynSheetInstanceExtIPrintArea)

QorVynSheetInstanceExtIPrintArea::QorVynSheetInstanceExtIPrintArea() = default;
QorVynSheetInstanceExtIPrintArea::~QorVynSheetInstanceExtIPrintArea() = default;

QorIZebPrintArea_var QorVynSheetInstanceExtIPrintArea::SheetPrintArea() {
  QorIVynSheetInstance_var sheetInstance(GetImpl());
  if (VYN_NULL(sheetInstance, "NULL handler")) return QorIZebPrintArea_var();
  return QorIZebPrintArea_var(sheetInstance->GetSheet());
}

HRESULT QorVynSheetInstanceExtIPrintArea::GetPrintArea(double* ioArea) {
  QorIZebPrintArea_var area = SheetPrintArea();
  if (VYN_NULL(area, "NULL handler")) return E_UNEXPECTED;
  return area->GetPrintArea(ioArea);
}

HRESULT QorVynSheetInstanceExtIPrintArea::SetPrintArea(double* iArea) {
  QorIZebPrintArea_var area = SheetPrintArea();
  if (VYN_NULL(area, "NULL handler")) return E_UNEXPECTED;
  return area->SetPrintArea(iArea);
}

HRESULT QorVynSheetInstanceExtIPrintArea::GetPrintAreaActivation(bool* oActive) {
  QorIZebPrintArea_var area = SheetPrintArea();
  if (VYN_NULL(area, "NULL handler")) return E_UNEXPECTED;
  return area->GetPrintAreaActivation(oActive);
}

HRESULT QorVynSheetInstanceExtIPrintArea::SetPrintAreaActivation(bool iActive) {
  QorIZebPrintArea_var area = SheetPrintArea();
  if (VYN_NULL(area, "NULL handler")) return E_UNEXPECTED;
  return area->SetPrintAreaActivation(iActive);
}
