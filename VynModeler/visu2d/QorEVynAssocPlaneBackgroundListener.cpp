/*
 * Turns observer callbacks on a view background into model event notifications. The callbacks that
 * send something funnel into three private paths, for placement, 2D clipping and 3D clipping; each
 * calls the undo service first, then builds a modification and hands it to DispatchNotification.
 * The paths differ in what a failed undo call does: placement ignores it, 2D clipping heeds it for
 * two kinds, and 3D clipping stops. The class keeps no data, so each path starts from GetImpl().
 */
#include "visu2d/QorEVynAssocPlaneBackgroundListener.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifyClipping.h"
#include "QorZebModifyMatrix.h"

QOR_IMPLEMENT_CLASS(QorEVynAssocPlaneBackgroundListener, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "QorVynAssocPlaneBackground")
VYN_REGISTER_TIE(QorIRyxViewPositioningObserver, QorEVynAssocPlaneBackgroundListener)
VYN_REGISTER_TIE(QorIWxnClippingObserver, QorEVynAssocPlaneBackgroundListener)
VYN_REGISTER_TIE(QorIZeb3DClippingObserver, QorEVynAssocPlaneBackgroundListener)

QorEVynAssocPlaneBackgroundListener::QorEVynAssocPlaneBackgroundListener() = default;
QorEVynAssocPlaneBackgroundListener::~QorEVynAssocPlaneBackgroundListener() = default;

void QorEVynAssocPlaneBackgroundListener::DispatchNotification(const QorNotification& iNotification) {
  QorIModelEvents_var events(GetImpl());
  // Without model events on the background the notification is dropped after the check; the
  // callers get no result to test.
  if (VYN_NULL(events, "NULL handler")) return;
  events->Dispatch(iNotification);
}

void QorEVynAssocPlaneBackgroundListener::OnPositioningModified() {
  // The result is not looked at, so the matrix modification goes out even when the undo service
  // fails.
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  QorZebModifyMatrix modification(GetImpl());
  DispatchNotification(modification);
}

// The placed object is not used: the modification is built on the background itself, and position,
// angle and scale all end in the same notification.
void QorEVynAssocPlaneBackgroundListener::OnPositionModified(QorBaseUnknown*) { OnPositioningModified(); }
void QorEVynAssocPlaneBackgroundListener::OnAngleModified(QorBaseUnknown*) { OnPositioningModified(); }
void QorEVynAssocPlaneBackgroundListener::OnScaleModified(QorBaseUnknown*) { OnPositioningModified(); }

void QorEVynAssocPlaneBackgroundListener::OnClippingModified(int iKind) {
  const HRESULT rc = QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  // The kind is tested first, so for 0 to 6 a failed undo call is neither reported nor heeded:
  // with rc below zero, kind 6 still sends its modification, while kind 7 writes the check line
  // and returns.
  if ((iKind == 7 || iKind == 8) && VYN_FALSE(rc >= 0, "")) return;
  // The number is cast as it stands, so the digit in each callback's name must match the value of
  // the Modification it announces.
  QorWxnModifyClipping modification(GetImpl(), static_cast<QorWxnModifyClipping::Modification>(iKind));
  DispatchNotification(modification);
}

void QorEVynAssocPlaneBackgroundListener::OnClippingModified0(void*) { OnClippingModified(0); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified1(void*) { OnClippingModified(1); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified2(void*) { OnClippingModified(2); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified3(void*) { OnClippingModified(3); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified4(void*) { OnClippingModified(4); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified5(void*) { OnClippingModified(5); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified6(void*) { OnClippingModified(6); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified7(void*) { OnClippingModified(7); }
void QorEVynAssocPlaneBackgroundListener::OnClippingModified8(void*) { OnClippingModified(8); }

void QorEVynAssocPlaneBackgroundListener::On3DClippingModified(const QorBaseUnknown_var& iObject, int iKind) {
  const HRESULT rc = QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  // Unlike 2D clipping, a failed undo call stops the notification here whatever the kind.
  if (VYN_FALSE(rc >= 0, "")) return;
  QorZebModify3DClipping modification(GetImpl(), iObject, static_cast<QorZebModify3DClipping::Modification>(iKind), 0,
                                      0, 0);
  DispatchNotification(modification);
}

void QorEVynAssocPlaneBackgroundListener::On3DClippingModified0(const QorBaseUnknown_var& iObject) {
  On3DClippingModified(iObject, 0);
}
void QorEVynAssocPlaneBackgroundListener::On3DClippingModified7(const QorBaseUnknown_var& iObject) {
  On3DClippingModified(iObject, 7);
}

void QorEVynAssocPlaneBackgroundListener::OnSetClipINorOUT(const QorBaseUnknown_var&) {
  // This callback and the six below it only report a failed check: they neither call the undo
  // service nor send a modification.
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnSetClipINorOUT not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnSetSAG3D(const QorBaseUnknown_var&) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnSetSAG3D not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnSetSpaceObjectLink(const QorBaseUnknown_var&, int) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnSetSpaceObjectLink not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnRemoveSpaceObjectLink(const QorBaseUnknown_var&, int) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnRemoveSpaceObjectLink not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnRemoveAllSpaceObjectLink(const QorBaseUnknown_var&) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnRemoveAllSpaceObjectLink not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnVolumeResultErrorStatusChange(const QorBaseUnknown_var&, int, int, int) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnVolumeResultErrorStatusChange not allowed \n");
}
void QorEVynAssocPlaneBackgroundListener::OnSetBreakoutProperties(const QorBaseUnknown_var&) {
  VYN_FAILED("Call to QorEVynAssocPlaneBackgroundListener::OnSetBreakoutProperties not allowed \n");
}
