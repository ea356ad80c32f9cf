/*
 * Answers both view queries on a sheet instance by passing them on to its reference sheet. Each
 * query resolves the sheet afresh through SheetContainer and keeps nothing between calls, so a
 * change of sheet shows at the next query. A missing link on the way ends in a null list.
 */
#include "layout/QorVynSheetInstanceExtIVynViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynSheetInstance.h"

QOR_IMPLEMENT_CLASS(QorVynSheetInstanceExtIVynViewsContainer, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIVynViewsContainer, QorVynSheetInstanceExtIVynViewsContainer)

QorVynSheetInstanceExtIVynViewsContainer::QorVynSheetInstanceExtIVynViewsContainer() = default;
QorVynSheetInstanceExtIVynViewsContainer::~QorVynSheetInstanceExtIVynViewsContainer() = default;

QorIVynViewsContainer_var QorVynSheetInstanceExtIVynViewsContainer::SheetContainer() {
  QorIVynSheetInstance_var sheetInstance(GetImpl());
  // The empty container returned here is checked again by the calling query, so one missing
  // interface reports two null handlers.
  if (VYN_NULL(sheetInstance, "NULL handler")) return QorIVynViewsContainer_var();
  return QorIVynViewsContainer_var(sheetInstance->GetSheet());
}

QorListValQorBaseUnknown_var QorVynSheetInstanceExtIVynViewsContainer::GetViewInstances() {
  QorIVynViewsContainer_var container = SheetContainer();
  if (VYN_NULL(container, "NULL handler")) return QorListValQorBaseUnknown_var();
  return container->GetViewInstances();
}

QorListValQorBaseUnknown_var QorVynSheetInstanceExtIVynViewsContainer::GetViews() {
  QorIVynViewsContainer_var container = SheetContainer();
  if (VYN_NULL(container, "NULL handler")) return QorListValQorBaseUnknown_var();
  return container->GetViews();
}
