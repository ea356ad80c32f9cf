/*
 * Gives a view its part in 2D placement, which is a scale and nothing more. Get2DObjectTransfo
 * asks Get2DObjectScale for the factor and composes it with a zero translation and a zero
 * rotation. The scale comes from the core view, but only after the scale status has said that the
 * view holds it. No state is kept, so each call reads the view again.
 */
#include "placement/QorEVynViewZebPosition2D.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynPlacement2D.h"

#include "QorIVynCoreView.h"
#include "QorIVynScaleStatusAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynViewZebPosition2D, TypeOfClass_StatelessExtension, QorIZebPosition2D, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebPosition2D, QorEVynViewZebPosition2D)

QorEVynViewZebPosition2D::QorEVynViewZebPosition2D() = default;
QorEVynViewZebPosition2D::~QorEVynViewZebPosition2D() = default;

QorMathTransformation2D QorEVynViewZebPosition2D::Get2DObjectTransfo() {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return QorMathTransformation2D();
  double scale = 1.0;
  // The result is not tested: Get2DObjectScale writes only when it succeeds, so after a failure
  // scale is still 1.0 and the composed transformation is the identity.
  Get2DObjectScale(scale);
  return QorVynPlacement2D::Compose(0.0, 0.0, 0.0, scale);
}

HRESULT QorEVynViewZebPosition2D::Get2DObjectPosition(double&, double&) { return S_FALSE; }

HRESULT QorEVynViewZebPosition2D::Get2DObjectRotation(double&) { return S_FALSE; }

unsigned char QorEVynViewZebPosition2D::ApplyRotation() { return 1; }

HRESULT QorEVynViewZebPosition2D::Get2DObjectScale(double& oScale) {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIVynScaleStatusAccess_var status(this);
  if (VYN_NULL(status, "NULL handler")) return E_UNEXPECTED;
  bool onView = false;
  if (VYN_FAILED_HR(status->GetScaleStatus(onView), "")) return E_UNEXPECTED;
  if (!onView) {
    // The scale belongs to the view's instance.
    oScale = 1.0;
    return S_OK;
  }
  // Read into a local so that a failing GetScale leaves the caller's oScale as it was.
  double scale = 1.0;
  if (VYN_FAILED_HR(view->GetScale(scale), "")) return E_UNEXPECTED;
  oScale = scale;
  return S_OK;
}

unsigned char QorEVynViewZebPosition2D::ApplyScale() { return 1; }
