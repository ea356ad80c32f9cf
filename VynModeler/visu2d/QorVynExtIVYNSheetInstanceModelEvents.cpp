#include "visu2d/QorVynExtIVYNSheetInstanceModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNSheetInstanceModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNSheetInstanceModelEvents)

QorVynExtIVYNSheetInstanceModelEvents::QorVynExtIVYNSheetInstanceModelEvents() = default;
QorVynExtIVYNSheetInstanceModelEvents::~QorVynExtIVYNSheetInstanceModelEvents() = default;

void QorVynExtIVYNSheetInstanceModelEvents::AutoConnect() {
  QorIVynPLMInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return;
  QorIVynPLMReference_var father(instance->GetFather());
  if (VYN_NULL(father, "NULL handler")) return;
  QorIModelEvents_var fatherEvents(father);
  if (VYN_NULL(fatherEvents, "NULL handler")) return;
  fatherEvents->ConnectTo(this);
}
