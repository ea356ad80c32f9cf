#include "visu2d/QorVynExtIVYNMBDViewModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNMBDViewModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemMBDView", "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNMBDViewModelEvents)

QorVynExtIVYNMBDViewModelEvents::QorVynExtIVYNMBDViewModelEvents() = default;
QorVynExtIVYNMBDViewModelEvents::~QorVynExtIVYNMBDViewModelEvents() = default;

void QorVynExtIVYNMBDViewModelEvents::AutoConnect() {
  QorIVynPLMReference_var reference(this);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorIVynPLMEntity_var entity(reference);
  if (VYN_NULL(entity, "NULL handler")) return;
  // An object without PLM component is not in the PLM structure yet: nothing to wire.
  if (!entity->GetPLMComponent()) return;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return;
  for (const QorBaseUnknown_var& element : instances) {
    QorIVynPLMInstance_var instance(element);
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIVynPLMReference_var father(instance->GetFather());
    if (VYN_NULL(father, "NULL handler")) continue;
    QorIModelEvents_var fatherEvents(father);
    if (VYN_NULL(fatherEvents, "NULL handler")) continue;
    fatherEvents->ConnectTo(this);
  }
}
