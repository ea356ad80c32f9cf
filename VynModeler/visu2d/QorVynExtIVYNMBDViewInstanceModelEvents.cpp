#include "visu2d/QorVynExtIVYNMBDViewInstanceModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNMBDViewInstanceModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemMBDViewInstance", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYN3DShapeInstance", "PCCMemVYNViewStreamInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNMBDViewInstanceModelEvents)

QorVynExtIVYNMBDViewInstanceModelEvents::QorVynExtIVYNMBDViewInstanceModelEvents() = default;
QorVynExtIVYNMBDViewInstanceModelEvents::~QorVynExtIVYNMBDViewInstanceModelEvents() = default;

void QorVynExtIVYNMBDViewInstanceModelEvents::AutoConnect() {
  QorIVynPLMInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return;
  QorIVynPLMReference_var father(instance->GetFather());
  if (VYN_NULL(father, "NULL handler")) return;
  QorIModelEvents_var fatherEvents(father);
  if (VYN_NULL(fatherEvents, "NULL handler")) return;
  fatherEvents->ConnectTo(this);
}
