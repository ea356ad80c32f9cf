/*
 * Redirects scale and position observers from the view instance, where the adapter looks for them,
 * to the core view reached from this same object. Each call looks the core view up afresh and
 * nothing is cached here. What is not overridden, such as the angle and the reading of the
 * position, still goes through the adapter and its core view instance.
 */
#include "placement/QorVynViewExtIViewPositioning.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtIViewPositioning, TypeOfClass_DataExtension, QorVynViewPositioningAdapter,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemMBDView", "PCCMemRYXResultView")
VYN_REGISTER_BOA(QorIRyxViewPositioning, QorVynViewExtIViewPositioning)

QorVynViewExtIViewPositioning::QorVynViewExtIViewPositioning() = default;
QorVynViewExtIViewPositioning::~QorVynViewExtIViewPositioning() = default;

// The adapter's SetPosition goes through this method, so on a view it fails too, with
// E_UNEXPECTED.
HRESULT QorVynViewExtIViewPositioning::SetOrigin(const QorMathPoint2D&) { return E_NOTIMPL; }

// The adapter's GetScale(double&) calls this override, so both forms answer with the core view's
// scale.
double QorVynViewExtIViewPositioning::GetScale() {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return 1.0;
  double scale = 1.0;
  if (VYN_FAILED_HR(view->GetScale(scale), "")) return 1.0;
  return scale;
}

HRESULT QorVynViewExtIViewPositioning::SetScale(double iScale) {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(view->SetScale(iScale), "")) return E_UNEXPECTED;
  return S_OK;
}

// One registration is enough: the scale is on the core view itself, so the adapter's second step
// through the instance's view has no place here.
HRESULT QorVynViewExtIViewPositioning::AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIRyxViewPositioningObserver_var observer(iObserver);
  if (VYN_FAILED_HR(view->AddPositionObserver(observer), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewExtIViewPositioning::RemoveViewPosObserver(QorIRyxViewPositioningObserver* iObserver) {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIRyxViewPositioningObserver_var observer(iObserver);
  if (VYN_FAILED_HR(view->RemovePositionObserver(observer), "")) return E_UNEXPECTED;
  return S_OK;
}
