/*
 * Wires a view or diagram instance to its father in one of two shapes. The direct one is father to
 * instance; the other, for a father that is a sheet, is father to delegated object to instance.
 * The second needs a delegated object and the editor setting off.
 */
#include "visu2d/QorVynExtIVYNViewInstanceModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "visu2d/QorVynModelEventsWiring.h"

#include "QorIModelEvents.h"
#include "QorIVynSheet.h"
#include "QorIZebDelegateVisu.h"
#include "frame/QorVynSettings.h"

QOR_IMPLEMENT_CLASS(QorVynExtIVYNViewInstanceModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemRYXResultViewInstance")
VYN_REGISTER_TIE(QorIModelEvents, QorVynExtIVYNViewInstanceModelEvents)

QorVynExtIVYNViewInstanceModelEvents::QorVynExtIVYNViewInstanceModelEvents() = default;
QorVynExtIVYNViewInstanceModelEvents::~QorVynExtIVYNViewInstanceModelEvents() = default;

static QorVynSetting s_editor("QOR_VYN_EDITOR");

void QorVynExtIVYNViewInstanceModelEvents::AutoConnect() {
  QorIModelEvents_var fatherEvents = QorVynModelEventsWiring::FatherEvents(this);
  if (!fatherEvents) return;
  // On a sheet the instance is displayed through its delegated object, which then sits between them.
  QorBaseUnknown_var delegated;
  if (QorIVynSheet_var(fatherEvents)) {
    QorIZebDelegateVisu_var delegateVisu(this);
    // A sheet father with no delegate interface on the instance ends with no connection at all,
    // not with the direct one.
    if (VYN_NULL(delegateVisu, "NULL handler")) return;
    delegated = delegateVisu->GetDelegatedObject();
  }
  // A null delegated object, whether the father is no sheet or the sheet case returned none, falls
  // through to the direct connection.
  if (delegated && !s_editor.IsOn()) {
    QorIModelEvents_var delegatedEvents(delegated);
    // Checked before either ConnectTo, so the father is not linked to a delegated object that
    // cannot pass on to the instance.
    if (VYN_NULL(delegatedEvents, "NULL handler")) return;
    fatherEvents->ConnectTo(delegated);
    delegatedEvents->ConnectTo(this);
    return;
  }
  fatherEvents->ConnectTo(this);
}
