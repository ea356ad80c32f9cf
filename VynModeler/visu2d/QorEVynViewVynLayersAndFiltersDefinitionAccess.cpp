/*
 * Supplies the view feature for layers and filters by asking the extended component itself for
 * QorIVynCoreViewFeatAccess, with no search for another object and nothing cached.
 */
#include "visu2d/QorEVynViewVynLayersAndFiltersDefinitionAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

// The adapter has no meta object of its own: the interface is the meta base.
QOR_IMPLEMENT_CLASS(QorEVynViewVynLayersAndFiltersDefinitionAccess, TypeOfClass_DataExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNView", "PCCMemVYNBackgroundViewRep",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynLayersAndFiltersDefinitionAccess, QorEVynViewVynLayersAndFiltersDefinitionAccess)

using ViewAccess = QorEVynViewVynLayersAndFiltersDefinitionAccess;
ViewAccess::QorEVynViewVynLayersAndFiltersDefinitionAccess() = default;
ViewAccess::~QorEVynViewVynLayersAndFiltersDefinitionAccess() = default;

HRESULT ViewAccess::GetViewFeature(QorIVynCoreViewFeatAccess_var& oViewFeature) {
  // Assigned before the test, so the handle the caller passed in is replaced in both cases: on
  // E_UNEXPECTED it is null, on S_OK it can be used.
  oViewFeature = QorIVynCoreViewFeatAccess_var(GetImpl());
  if (VYN_NULL(oViewFeature, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}
