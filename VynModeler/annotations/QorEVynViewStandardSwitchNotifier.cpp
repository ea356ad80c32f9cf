/*
 * Passes a change of standard on from a drawing object to the view authored behind it. Both
 * notifications get the view's notifier from one private lookup and return its answer, or 1 when
 * the lookup finds nothing. Only the form without arguments first tells the object's own
 * listeners, and it does so even when there is no view to tell.
 */
#include "annotations/QorEVynViewStandardSwitchNotifier.h"

#include "QorIVynAuthViewsContainer.h"
#include "QorIZebStdModifNotifListeners.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynViewStandardSwitchNotifier, TypeOfClass_StatelessExtension, QorIVynStandardSwitchNotifier,
                    "PCCMemVYNView", "PCCMemMBDView", "PCCMemVYNSheet", "PCCMemVYNShapeRep", "PCCMemSequenceDiagram",
                    "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemLocationPlanView",
                    "PCCMemVYNDetailTemplate", "PCCMemVYNTextTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNTableTemplate", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynStandardSwitchNotifier, QorEVynViewStandardSwitchNotifier)

QorIVynStandardSwitchNotifier_var QorEVynViewStandardSwitchNotifier::AuthoredViewNotifier() {
  QorIVynAuthViewsContainer_var container(this);
  if (!container) return nullptr;
  QorIVynStandardSwitchNotifier_var notifier(container->GetAuthView());
  // The object itself is no authored view of its own: never tell it twice.
  if (notifier && notifier->IsEqual(this)) return nullptr;
  return notifier;
}

int QorEVynViewStandardSwitchNotifier::NotifyStandardSwitch() {
  // Listeners are optional: an object without that interface goes straight on to the view.
  if (QorIZebStdModifNotifListeners_var listeners(this); listeners) listeners->NotifyStdModifListeners();
  // A view equal to this object comes back as null, so the call below cannot re-enter this method
  // on the same object.
  QorIVynStandardSwitchNotifier_var notifier = AuthoredViewNotifier();
  if (!notifier) return 1;
  return notifier->NotifyStandardSwitch();
}

int QorEVynViewStandardSwitchNotifier::NotifyStandardSwitchWith(void* first, void* second) {
  QorIVynStandardSwitchNotifier_var notifier = AuthoredViewNotifier();
  if (!notifier) return 1;
  return notifier->NotifyStandardSwitchWith(first, second);
}
