/*
 * Places a view instance by reading and writing the core view instance found on the same object,
 * looked up again in each call. Angles cross this interface in degrees and are kept in radians.
 * Frame visibility belongs to the view behind the instance, and observers may be registered both
 * on the placement and on that view. Several methods call one another virtually, so an override of
 * SetOrigin or GetScale() also changes SetPosition or GetScale(double&).
 */
#include "placement/QorVynViewPositioningAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIModelEvents.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynViewInstance.h"
#include "QorMathConstants.h"
#include "QorZebModifyMatrix.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynViewPositioningAdapter, TypeOfClass_DataExtension, QorIRyxViewPositioning,
                                 "QorNull")

QorVynViewPositioningAdapter::QorVynViewPositioningAdapter() = default;
QorVynViewPositioningAdapter::~QorVynViewPositioningAdapter() = default;

HRESULT QorVynViewPositioningAdapter::GetPosition(double& oX, double& oY) {
  QorIVynCoreViewInstance_var core(this);
  // On failure the outputs are left as they were; GetOrigin relies on its own zeros instead.
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oX = core->GetX();
  oY = core->GetY();
  return S_OK;
}

QorMathPoint2D QorVynViewPositioningAdapter::GetOrigin() {
  double x = 0.0, y = 0.0;
  if (VYN_FAILED_HR(GetPosition(x, y), "")) return QorMathPoint2D(0.0, 0.0);
  return QorMathPoint2D(x, y);
}

HRESULT QorVynViewPositioningAdapter::SetOrigin(const QorMathPoint2D& iOrigin) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(core->SetX(iOrigin.GetX()), "")) return E_UNEXPECTED;
  // X is already written at this point, so a failure here returns with the new X in place.
  if (VYN_FAILED_HR(core->SetY(iOrigin.GetY()), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewPositioningAdapter::SetPosition(double iX, double iY) {
  if (VYN_FAILED_HR(SetOrigin(QorMathPoint2D(iX, iY)), "")) return E_UNEXPECTED;
  return S_OK;
}

double QorVynViewPositioningAdapter::GetAngle() {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return 0.0;
  return core->GetAngle() * QorRadToDeg;
}

HRESULT QorVynViewPositioningAdapter::SetAngle(double iDegrees) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  // 90 degrees is stored as about 1.5708, and GetAngle turns it back into 90.
  if (VYN_FAILED_HR(core->SetAngle(iDegrees * QorDegToRad), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewPositioningAdapter::GetAngle(double& oDegrees) {
  QorIVynCoreViewInstance_var core(this);
  // Tested here because GetAngle() answers 0.0 without a core view instance, which a caller could
  // not tell from a real angle of 0.
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oDegrees = GetAngle();
  return S_OK;
}

double QorVynViewPositioningAdapter::GetScale() {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return 1.0;
  return core->GetScale();
}

HRESULT QorVynViewPositioningAdapter::GetScale(double& oScale) {
  // Succeeds in every case: without a core view instance the caller gets 1.0 and S_OK, after the
  // check made by GetScale().
  oScale = GetScale();
  return S_OK;
}

HRESULT QorVynViewPositioningAdapter::SetScale(double iScale) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(core->SetScale(iScale), "")) return E_UNEXPECTED;
  // Events are optional: without them the scale is still set and the result is S_OK. The dispatch
  // comes after the write, so receivers that read the scale see the new one. Setting the origin or
  // the angle dispatches nothing from here.
  QorIModelEvents_var events(core);
  if (events) {
    QorZebModifyMatrix modification(core);
    events->Dispatch(modification);
  }
  return S_OK;
}

// The four literal getters raise a check and return a null handle, so a result must be tested
// before use.
QorIHvlParm_var QorVynViewPositioningAdapter::GetXAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorVynViewPositioningAdapter::GetYAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorVynViewPositioningAdapter::GetAngleAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

QorIHvlParm_var QorVynViewPositioningAdapter::GetScaleAsLiteral() {
  VYN_FAILED_BOOL("Should not be called");
  return QorIHvlParm_var();
}

HRESULT QorVynViewPositioningAdapter::AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  QorIRyxViewPositioningObserver_var observer(iObserver);  // held for the call
  if (VYN_FAILED_HR(core->AddPositionObserver(observer), "")) return E_UNEXPECTED;
  // The observer stays registered on the placement when a later step fails.
  QorIVynViewInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreView_var view(instance->GetView());
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  // The status decides whether the view needs the observer as well; with any value but ScaleOnView
  // the registration on the placement is the only one.
  int status = QorIVynCoreView::ScaleUndecided;
  if (VYN_FAILED_HR(view->GetScaleStatus(status), "")) return E_UNEXPECTED;
  // A view that holds its own scale changes it on itself: the observer hears of that there.
  if (status == QorIVynCoreView::ScaleOnView) view->AddPositionObserver(observer);
  return S_OK;
}

HRESULT QorVynViewPositioningAdapter::RemoveViewPosObserver(QorIRyxViewPositioningObserver* iObserver) {
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  QorIRyxViewPositioningObserver_var observer(iObserver);
  if (VYN_FAILED_HR(core->RemovePositionObserver(observer), "")) return E_UNEXPECTED;
  QorIVynViewInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreView_var view(instance->GetView());
  // No check here, unlike in AddViewPosObserver: the observer has already left the placement, and
  // without a view there is no second list to leave.
  if (!view) return S_OK;
  int status = QorIVynCoreView::ScaleUndecided;
  if (VYN_FAILED_HR(view->GetScaleStatus(status), "")) return E_UNEXPECTED;
  if (status == QorIVynCoreView::ScaleOnView) view->RemovePositionObserver(observer);
  return S_OK;
}

HRESULT QorVynViewPositioningAdapter::IsFrameVisible(unsigned char& oVisible) {
  QorIVynViewInstance_var instance(this);
  // An object that is not a view instance gets S_OK with oVisible untouched, so the caller must
  // give it a value beforehand.
  if (!instance) return S_OK;
  QorIVynCoreView_var view(instance->GetView());
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  // Every frame value other than ViewFrameHidden counts as visible.
  oVisible = view->GetFrameValue() == QorIVynCoreView::ViewFrameHidden ? 0 : 1;
  return S_OK;
}

// The value is written on the view, not on the instance, so all instances that return the same
// view show or hide their frame together.
HRESULT QorVynViewPositioningAdapter::SetFrameVisibility(unsigned char iVisible) {
  QorIVynViewInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreView_var view(instance->GetView());
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  // Only exactly 1 selects the shown frame; any other value selects the hidden one.
  const int frame = iVisible == 1 ? QorIVynCoreView::ViewFrameShown : QorIVynCoreView::ViewFrameHidden;
  if (VYN_FAILED_HR(view->SetFrameValue(frame), "")) return E_UNEXPECTED;
  return S_OK;
}
