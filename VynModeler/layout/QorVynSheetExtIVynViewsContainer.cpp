/*
 * Walks from a sheet to its views in two steps: the core views container on the same object gives
 * the view instances, and each of these is asked for its view. A sheet without that container
 * yields an empty list from both methods.
 */
#include "layout/QorVynSheetExtIVynViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreContainers.h"
#include "QorIVynViewInstance.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIVynViewsContainer, TypeOfClass_StatelessExtension, QorBaseUnknown, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynViewsContainer, QorVynSheetExtIVynViewsContainer)

QorVynSheetExtIVynViewsContainer::QorVynSheetExtIVynViewsContainer() = default;
QorVynSheetExtIVynViewsContainer::~QorVynSheetExtIVynViewsContainer() = default;

QorListValQorBaseUnknown_var QorVynSheetExtIVynViewsContainer::GetViewInstances() {
  QorIVynCoreViewsContainer_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorListValQorBaseUnknown_var();
  return core->ListViewInstances();
}

QorListValQorBaseUnknown_var QorVynSheetExtIVynViewsContainer::GetViews() {
  QorListValQorBaseUnknown_var views;
  for (const QorBaseUnknown_var& element : GetViewInstances()) {
    QorIVynViewInstance_var viewInstance(element);
    // One bad entry does not end the walk, so the result can be shorter than the list of instances
    // and positions in the two need not match.
    if (VYN_NULL(viewInstance, "NULL handler")) continue;
    QorIVynView_var view = viewInstance->GetView();
    if (VYN_NULL(view, "NULL handler")) continue;
    views.Append(view);
  }
  return views;
}
