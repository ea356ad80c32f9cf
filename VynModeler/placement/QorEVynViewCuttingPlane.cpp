/*
 * Answers the cutting plane of a view, or of a view instance, with the 3D matrix of the view.
 * GetView3DTransformation gets the view from GetCuttingPlaneView and reads the matrix through its
 * core view, so an instance and its view give the same plane.
 */
#include "placement/QorEVynViewCuttingPlane.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"

QOR_IMPLEMENT_CLASS(QorEVynViewCuttingPlane, TypeOfClass_CallContextExtension, QorWxnCuttingPlaneAdapter,
                    "PCCMemVYNView", "PCCMemVYNViewInstance", "PCCMemLocationPlanView",
                    "PCCMemLocationPlanViewInstance", "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture",
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIZebCuttingPlane, QorEVynViewCuttingPlane)

QorEVynViewCuttingPlane::QorEVynViewCuttingPlane() = default;
QorEVynViewCuttingPlane::~QorEVynViewCuttingPlane() = default;

bool QorEVynViewCuttingPlane::IsCuttingPlaneReversed() { return false; }

QorBaseUnknown_var QorEVynViewCuttingPlane::GetCuttingPlaneView() {
  QorBaseUnknown_var view;
  QorIVynViewInstance_var instance(this);
  // An object that is an instance never falls back to being read as a view, even when its GetView
  // gives null.
  if (instance)
    view = instance->GetView();
  else
    view = QorIVynView_var(this);
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  return view;
}

QorMathTransformation QorEVynViewCuttingPlane::GetView3DTransformation() {
  QorMathTransformation matrix;
  QorIVynCoreView_var coreView(GetCuttingPlaneView());
  // A null view ends here too, so an object that reaches no view logs two checks, one in each
  // method.
  if (VYN_NULL(coreView, "NULL handler")) return matrix;
  VYN_FAILED_HR(coreView->Get3DMatrix(matrix), "");
  return matrix;
}
