/*
 * Lists the sheets of a PCCMemVYNLayout component by asking its core sheets container for the
 * sheet instances and resolving each one to its sheet. The extension is stateless, so both lists
 * are built from the core container again on every call.
 */
#include "layout/QorVynLayoutExtIVynSheetsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreContainers.h"
#include "QorIVynSheetInstance.h"

QOR_IMPLEMENT_CLASS(QorVynLayoutExtIVynSheetsContainer, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIVynSheetsContainer, QorVynLayoutExtIVynSheetsContainer)

QorVynLayoutExtIVynSheetsContainer::QorVynLayoutExtIVynSheetsContainer() = default;
QorVynLayoutExtIVynSheetsContainer::~QorVynLayoutExtIVynSheetsContainer() = default;

QorListValQorBaseUnknown_var QorVynLayoutExtIVynSheetsContainer::GetSheetInstances() {
  QorIVynCoreSheetsContainer_var coreLayout(GetImpl());
  if (VYN_NULL(coreLayout, "NULL handler")) return QorListValQorBaseUnknown_var();
  return coreLayout->ListSheetInstances();
}

QorListValQorBaseUnknown_var QorVynLayoutExtIVynSheetsContainer::GetSheets() {
  QorListValQorBaseUnknown_var sheets;
  for (const QorBaseUnknown_var& element : GetSheetInstances()) {
    QorIVynSheetInstance_var sheetInstance(element);
    // An element that is no sheet instance is checked and skipped, so the result can be shorter
    // than GetSheetInstances().
    if (VYN_NULL(sheetInstance, "NULL handler")) continue;
    QorIVynSheet_var sheet = sheetInstance->GetSheet();
    if (VYN_NULL(sheet, "NULL handler")) continue;
    sheets.Append(sheet);
  }
  return sheets;
}
