#include "visu2d/QorVynExtIVYNBackgroundViewRepModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSheet.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNBackgroundViewRepModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNBackgroundViewRepModelEvents)

QorVynExtIVYNBackgroundViewRepModelEvents::QorVynExtIVYNBackgroundViewRepModelEvents() = default;
QorVynExtIVYNBackgroundViewRepModelEvents::~QorVynExtIVYNBackgroundViewRepModelEvents() = default;

void QorVynExtIVYNBackgroundViewRepModelEvents::AutoConnect() {
  QorIVynPLMReference_var representation(this);
  if (VYN_NULL(representation, "NULL handler")) return;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(representation->ListInstances(instances), "")) return;
  if (VYN_FALSE(instances.Size() == 1, "")) return;
  QorIVynPLMInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return;
  QorIVynSheet_var sheet(instance->GetFather());
  if (VYN_NULL(sheet, "NULL handler")) return;
  QorIModelEvents_var sheetEvents(sheet);
  if (VYN_NULL(sheetEvents, "NULL handler")) return;
  sheetEvents->ConnectTo(this);
}
