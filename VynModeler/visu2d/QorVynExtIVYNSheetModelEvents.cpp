/*
 * Connects the channels of a sheet's instances to the sheet itself. Together with the sheet
 * instance's own wiring, which connects its father to it, this forms the chain from layout to
 * sheet instance to sheet.
 */
#include "visu2d/QorVynExtIVYNSheetModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

#include "QorIModelEvents.h"
#include "QorIVynSheetInstance.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNSheetModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNSheet")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNSheetModelEvents)

QorVynExtIVYNSheetModelEvents::QorVynExtIVYNSheetModelEvents() = default;
QorVynExtIVYNSheetModelEvents::~QorVynExtIVYNSheetModelEvents() = default;

void QorVynExtIVYNSheetModelEvents::AutoConnect() {
  // The sheet connects its component, not this extension.
  QorBaseUnknown* sheet = GetImpl();
  QorListValQorBaseUnknown_var instances;
  if (!QorVynModelEventsWiring::Instances(sheet, instances)) return;
  for (const QorBaseUnknown_var& element : instances) {
    QorIVynSheetInstance_var sheetInstance(element);
    // One element that is no sheet instance, or has no channel, is skipped without stopping the
    // wiring of those after it.
    if (VYN_NULL(sheetInstance, "")) continue;
    QorIModelEvents_var instanceEvents(sheetInstance);
    if (VYN_NULL(instanceEvents, "NULL handler")) continue;
    instanceEvents->ConnectTo(sheet);
  }
}
