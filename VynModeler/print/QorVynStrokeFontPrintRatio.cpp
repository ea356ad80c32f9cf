/*
 * Looks up the standard of a drafting element and reads the stroke-font ratio from it, sorting the
 * value by range so that the caller can tell a usable ratio from one merely present.
 */
#include "print/QorVynStrokeFontPrintRatio.h"

#include "frame/QorVynCheck.h"

#include "QorIRyxElementWithStandard.h"

HRESULT QorVynGetStrokeFontPrintRatio(QorBaseUnknown* iElement, double& oRatio) {
  oRatio = 0.0;
  QorIRyxElementWithStandard_var element(iElement);
  if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
  QorIRyxStandard* given = nullptr;
  element->GetStandard(&given);
  QorIRyxStandard_var standard(given);
  // The handler holds its own reference, so the one GetStandard gave is dropped here, ahead of the
  // null check.
  if (given) given->Release();
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(standard->GetParameterValue("General.StrokeFontPrintRatio", oRatio, 0), "")) return E_UNEXPECTED;
  return oRatio > 0.0 && oRatio < 1.0 ? S_OK : S_FALSE;
}
