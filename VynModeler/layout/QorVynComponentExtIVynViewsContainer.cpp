/*
 * Lists the view instances held by an annotation set or a capture, and derives the views from
 * them. GetViews is built on GetViewInstances, so a change to the order or content of the instance
 * list shows in both answers.
 */
#include "layout/QorVynComponentExtIVynViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIMBDView.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynView.h"

QOR_IMPLEMENT_CLASS(QorVynComponentExtIVynViewsContainer, TypeOfClass_StatelessExtension, QorIVynViewsContainer,
                    "PCCMemVYNAnnotationSet", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynViewsContainer, QorVynComponentExtIVynViewsContainer)

QorVynComponentExtIVynViewsContainer::QorVynComponentExtIVynViewsContainer() = default;
QorVynComponentExtIVynViewsContainer::~QorVynComponentExtIVynViewsContainer() = default;

QorListValQorBaseUnknown_var QorVynComponentExtIVynViewsContainer::GetViewInstances() {
  QorIVynCoreViewsContainer_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorListValQorBaseUnknown_var();
  return core->ListViewInstances();
}

QorListValQorBaseUnknown_var QorVynComponentExtIVynViewsContainer::GetViews() {
  QorListValQorBaseUnknown_var views;
  for (const QorBaseUnknown_var& element : GetViewInstances()) {
    QorIVynPLMInstance_var instance(element);
    // An element that is no PLM instance costs only itself: the check is raised and the loop goes
    // on with the next one.
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorBaseUnknown_var reference = instance->GetReference();
    // Other references are dropped silently, so positions in the two lists need not match: two
    // instances of view A around an instance of something else give A, A.
    if (QorIVynView_var(reference) || QorIMBDView_var(reference)) views.Append(reference);
  }
  return views;
}
