/*
 * Wires the sheet under which a background view representation is instantiated to that
 * representation's own channel, going from the representation to its single instance and on to the
 * instance's father.
 */
#include "visu2d/QorVynExtIVYNBackgroundViewRepModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

#include "QorIVynSheet.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNBackgroundViewRepModelEvents, TypeOfClass_DataExtension,
                    QorZebModelEventsAutoConnectAdapt, "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNBackgroundViewRepModelEvents)

QorVynExtIVYNBackgroundViewRepModelEvents::QorVynExtIVYNBackgroundViewRepModelEvents() = default;
QorVynExtIVYNBackgroundViewRepModelEvents::~QorVynExtIVYNBackgroundViewRepModelEvents() = default;

void QorVynExtIVYNBackgroundViewRepModelEvents::AutoConnect() {
  QorIVynPLMInstance_var instance = QorVynModelEventsWiring::SingleInstance(this);
  if (!instance) return;
  // The father is tested as a sheet before its channel is asked for, so another kind of father
  // ends in the check with no connection made.
  QorIVynSheet_var sheet(instance->GetFather());
  if (VYN_NULL(sheet, "NULL handler")) return;
  QorIModelEvents_var sheetEvents(sheet);
  if (VYN_NULL(sheetEvents, "NULL handler")) return;
  sheetEvents->ConnectTo(this);
}
