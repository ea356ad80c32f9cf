/*
 * Upgrades a stored view by asking the view's own scale status interface to update itself and
 * returning that result unchanged. The class holds no state and decides nothing itself, so changes
 * to the upgrade rule belong in UpdateScaleStatus.
 */
#include "visu2d/QorEVynViewZebUpgrade.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewScaleStatus.h"

QOR_IMPLEMENT_CLASS(QorEVynViewZebUpgrade, TypeOfClass_StatelessExtension, QorIZebUpgrade, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIZebUpgrade, QorEVynViewZebUpgrade)

QorEVynViewZebUpgrade::QorEVynViewZebUpgrade() = default;
QorEVynViewZebUpgrade::~QorEVynViewZebUpgrade() = default;

HRESULT QorEVynViewZebUpgrade::Upgrade(int) {
  QorIVynViewScaleStatus_var status(GetImpl());
  if (VYN_NULL(status, "NULL handler")) return E_UNEXPECTED;
  return status->UpdateScaleStatus();
}
