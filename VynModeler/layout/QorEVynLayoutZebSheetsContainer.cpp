#include "layout/QorEVynLayoutZebSheetsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynSheetInstance.h"
#include "interfaces/QorIVynSheetsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutZebSheetsContainer, TypeOfClass_StatelessExtension, QorIZebSheetsContainer,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIZebSheetsContainer, QorEVynLayoutZebSheetsContainer)

QorEVynLayoutZebSheetsContainer::QorEVynLayoutZebSheetsContainer() = default;
QorEVynLayoutZebSheetsContainer::~QorEVynLayoutZebSheetsContainer() = default;

HRESULT QorEVynLayoutZebSheetsContainer::GetSheetList(QorListValQorBaseUnknown_var& oSheetInstances) {
  QorIVynSheetsContainer_var sheets(GetImpl());
  if (VYN_NULL(sheets, "NULL handler")) return E_UNEXPECTED;
  oSheetInstances = sheets->GetSheetInstances();
  return S_OK;
}

HRESULT QorEVynLayoutZebSheetsContainer::GetSheetNumber(const QorBaseUnknown_var& iSheetInstance, int& oNumber) {
  QorIVynSheetInstance_var sought(iSheetInstance);
  if (VYN_NULL(sought, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var sheetInstances;
  if (VYN_FAILED_HR(GetSheetList(sheetInstances), "")) return E_UNEXPECTED;
  // Components are compared, not handles: any interface of the same sheet instance matches.
  QorBaseUnknown* soughtImpl = sought->GetImpl();
  for (int i = 1; i <= sheetInstances.Size(); ++i) {
    QorIVynSheetInstance_var element(sheetInstances[i]);
    if (VYN_NULL(element, "NULL handler")) continue;
    if (element->GetImpl() == soughtImpl) {
      oNumber = i;
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT QorEVynLayoutZebSheetsContainer::GetNumberOfSheets(int& oCount) {
  QorListValQorBaseUnknown_var sheetInstances;
  if (VYN_FAILED_HR(GetSheetList(sheetInstances), "")) return E_UNEXPECTED;
  oCount = sheetInstances.Size();
  return S_OK;
}
