/*
 * Connects an applicative view to the model events of the view that owns it. AutoConnect climbs
 * from the authoring view to its PLM representation, to the single instance of that representation
 * and to the instance's father, then listens to the father's events. Each step needs the one
 * before it, and the first that fails raises a check and ends the method with no connection made.
 */
#include "layout/QorVynExtIVYNApplicativeViewModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIVynAuthView.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynView.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNApplicativeViewModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "VynApplicativeView")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNApplicativeViewModelEvents)

QorVynExtIVYNApplicativeViewModelEvents::QorVynExtIVYNApplicativeViewModelEvents() = default;
QorVynExtIVYNApplicativeViewModelEvents::~QorVynExtIVYNApplicativeViewModelEvents() = default;

void QorVynExtIVYNApplicativeViewModelEvents::AutoConnect() {
  QorIVynAuthView_var authView(GetImpl());
  if (VYN_NULL(authView, "NULL handler")) return;
  QorBaseUnknown_var representation = QorZebPLMComponentsToolbox::GetPLMRepresentation(authView);
  if (VYN_NULL(representation, "NULL handler")) return;
  QorIVynPLMReference_var reference(representation);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return;
  // The father is only unambiguous with exactly one instance; with none or several the view stays
  // unconnected. The list counts from 1, so instances[1] below is that single element.
  if (VYN_FALSE(instances.Size() == 1, "")) return;
  QorIVynPLMInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return;
  QorBaseUnknown_var father = instance->GetFather();
  if (VYN_NULL(father, "NULL handler")) return;
  QorIVynView_var view(father);
  QorIMBDView_var mbdView(father);
  if (VYN_FALSE(view || mbdView, "")) return;
  QorIModelEvents_var fatherEvents(view);
  // At least one of the two handles is set here; the MBD view is asked only when the plain view
  // gave no events.
  if (!fatherEvents) fatherEvents = QorIModelEvents_var(mbdView);
  if (VYN_NULL(fatherEvents, "NULL handler")) return;
  // The applicative view receives the father's notifications: it listens to the father's channel.
  ConnectTo(fatherEvents);
}
