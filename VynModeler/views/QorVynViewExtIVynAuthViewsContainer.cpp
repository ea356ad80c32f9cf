/*
 * Gives the feature container of a view-like object as the place where its authored view is found.
 * The extension is stateless, so each call asks the component's QorIVynCoreFeatContAccess anew.
 */
#include "views/QorVynViewExtIVynAuthViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtIVynAuthViewsContainer, TypeOfClass_StatelessExtension,
                    QorExtIVynAuthViewsContainerAdapter, "PCCMemVYNView", "PCCMemSequenceDiagram",
                    "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemVYNSheet", "PCCMemMBDView",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemRYXResultView")
VYN_REGISTER_BOA(QorIVynAuthViewsContainer, QorVynViewExtIVynAuthViewsContainer)

QorVynViewExtIVynAuthViewsContainer::QorVynViewExtIVynAuthViewsContainer() = default;
QorVynViewExtIVynAuthViewsContainer::~QorVynViewExtIVynAuthViewsContainer() = default;

// A component without feature access and an access without container both end in a null result,
// each after its own check with the same text. Callers must test the handle before using it.
QorIContainer_var QorVynViewExtIVynAuthViewsContainer::GetAuthViewsContainer() {
  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIContainer_var();
  QorIContainer_var container = access->GetFeatContainer();
  if (VYN_NULL(container, "NULL handler")) return QorIContainer_var();
  return container;
}
