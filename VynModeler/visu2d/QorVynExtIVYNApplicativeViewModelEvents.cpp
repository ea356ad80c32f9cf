/*
 * Links the channel of an applicative view with that of the view or MBD view holding it.
 * AutoConnect climbs from the component to its PLM representation, from there to the single
 * instance, and then to that instance's father. A step that yields null ends the climb, and since
 * the connection is the last statement, nothing is half wired.
 */
#include "visu2d/QorVynExtIVYNApplicativeViewModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIVynAuthView.h"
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
  // Unlike the neighbouring steps, a null instance returns here without a check of its own.
  QorIVynPLMInstance_var instance = QorVynModelEventsWiring::SingleInstance(representation);
  if (!instance) return;
  QorBaseUnknown_var father = instance->GetFather();
  if (VYN_NULL(father, "NULL handler")) return;
  QorIVynView_var view(father);
  QorIMBDView_var mbdView(father);
  if (VYN_FALSE(view || mbdView, "")) return;
  // The view's channel is tried first. For a father that is only an MBD view, view is null and the
  // channel comes from mbdView.
  QorIModelEvents_var fatherEvents(view);
  if (!fatherEvents) fatherEvents = QorIModelEvents_var(mbdView);
  if (VYN_NULL(fatherEvents, "NULL handler")) return;
  // The applicative view receives the father's notifications: it listens to the father's channel.
  ConnectTo(fatherEvents);
}
