/*
 * Asks a capture for its section interface and passes on the dress-up; a missing interface or
 * failed query gives null.
 */
#include "QorVynSectionDressUpToolBox.h"

#include "QorIVynCaptureSectionPriv.h"

QorBaseUnknown_var QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(const QorBaseUnknown_var& iCapture) {
  QorIVynCaptureSectionPriv_var section(iCapture);
  QorBaseUnknown_var dressUp;
  if (!section || FAILED(section->GetSectionDressUpFeature(dressUp))) return QorBaseUnknown_var();
  return dressUp;
}
