/*
 * Attaches symbol sets, symbol containers and route containers to the view kinds, and finds the
 * core view that the symbol sets work on. Views and captures reach it through their core feature
 * access, background-view representations through their view stream. The forwarding itself is
 * inherited from the adapter, which calls GetSymbolSetCoreView() for each operation. The route
 * container goes back through the object's symbol set and so ends at the same core view.
 */
#include "annotations/QorVynViewSymbolSets.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreViewFeatAccess.h"
#include "VynCoreParams.h"

// Background-view representations are absent from this list because QorVynBackgroundViewSymbolSet
// answers the same interface for them.
QOR_IMPLEMENT_CLASS(QorVynViewSymbolSet, TypeOfClass_StatelessExtension, QorIVynSymbolSet, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynSymbolSet, QorVynViewSymbolSet)

QOR_IMPLEMENT_CLASS(QorVynBackgroundViewSymbolSet, TypeOfClass_StatelessExtension, QorIVynSymbolSet,
                    "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIVynSymbolSet, QorVynBackgroundViewSymbolSet)

QOR_IMPLEMENT_CLASS(QorVynViewSymbolContainer, TypeOfClass_StatelessExtension, QorIVynSymbolContainer, "PCCMemVYNView",
                    "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynSymbolContainer, QorVynViewSymbolContainer)

QOR_IMPLEMENT_CLASS(QorVynViewRouteContainer, TypeOfClass_StatelessExtension, QorIVynRouteContainer, "PCCMemVYNView",
                    "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIVynRouteContainer, QorVynViewRouteContainer)

QorIVynCoreAuthView_var QorVynViewSymbolSet::GetSymbolSetCoreView() {
  QorIVynCoreViewFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIVynCoreAuthView_var();
  QorIVynCoreAuthView_var coreView(access->GetCoreViewFeature());
  if (VYN_NULL(coreView, "NULL handler")) return QorIVynCoreAuthView_var();
  return coreView;
}

QorIVynCoreAuthView_var QorVynBackgroundViewSymbolSet::GetSymbolSetCoreView() {
  QorIVynCoreViewStreamFeatContAccess_var stream(GetImpl());
  if (VYN_NULL(stream, "NULL handler")) return QorIVynCoreAuthView_var();
  QorIContainer_var featContainer;
  // featContainer stays null when the call fills nothing in, and the check on the container
  // queried from it covers that case.
  stream->GetViewStreamFeatContainer(featContainer, VynCoreParams::VIEW_FEATCONT);
  QorIVynCoreAuthViewsContainer_var container(featContainer);
  if (VYN_NULL(container, "NULL handler")) return QorIVynCoreAuthView_var();
  QorIVynCoreAuthView_var coreView(container->GetAuthView());
  if (VYN_NULL(coreView, "NULL handler")) return QorIVynCoreAuthView_var();
  return coreView;
}

// Captures are not in this class's type list, so they offer no route container although they have
// a symbol set.
HRESULT QorVynViewRouteContainer::RemoveRoute(QorBaseUnknown* iRoute) {
  QorIVynSymbolSet_var set(GetImpl());
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  // The symbol set has already reduced its answer to S_OK or E_UNEXPECTED; the check here adds a
  // failure at this level and keeps the result the same.
  if (VYN_FAILED_HR(set->RemoveRoute(iRoute), "")) return E_UNEXPECTED;
  return S_OK;
}
