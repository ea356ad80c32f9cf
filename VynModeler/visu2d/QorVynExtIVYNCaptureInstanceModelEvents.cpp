#include "visu2d/QorVynExtIVYNCaptureInstanceModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNCaptureInstanceModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNCaptureInstanceModelEvents)

QorVynExtIVYNCaptureInstanceModelEvents::QorVynExtIVYNCaptureInstanceModelEvents() = default;
QorVynExtIVYNCaptureInstanceModelEvents::~QorVynExtIVYNCaptureInstanceModelEvents() = default;

void QorVynExtIVYNCaptureInstanceModelEvents::AutoConnect() {
  QorIVynPLMInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return;
  // A capture instance may lie under something that is no PLM reference: nothing to wire then.
  QorIVynPLMReference_var father(instance->GetFather());
  if (!father) return;
  QorIModelEvents_var fatherEvents(father);
  if (VYN_NULL(fatherEvents, "NULL handler")) return;
  fatherEvents->ConnectTo(this);
}
