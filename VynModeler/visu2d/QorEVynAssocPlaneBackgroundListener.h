// The view background as observer of the view's 2D placement and of its 2D and 3D clipping: each
// change is told to the undo service and sent as a modification to the background's model events.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxViewPositioningObserver.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZeb3DClippingObserver.h"

// A forward declaration is enough, as the notification is only passed by reference here.
class QorNotification;

class ExportedByVynModeler QorEVynAssocPlaneBackgroundListener : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorEVynAssocPlaneBackgroundListener)
 public:
  QorEVynAssocPlaneBackgroundListener();
  ~QorEVynAssocPlaneBackgroundListener() override;

  void OnPositionModified(QorBaseUnknown* iPlaced);
  void OnAngleModified(QorBaseUnknown* iPlaced);
  void OnScaleModified(QorBaseUnknown* iPlaced);

  // The digit in the name is the kind handed to OnClippingModified; iArgument is ignored in all
  // nine.
  void OnClippingModified0(void* iArgument);
  void OnClippingModified1(void* iArgument);
  void OnClippingModified2(void* iArgument);
  void OnClippingModified3(void* iArgument);
  void OnClippingModified4(void* iArgument);
  void OnClippingModified5(void* iArgument);
  void OnClippingModified6(void* iArgument);
  void OnClippingModified7(void* iArgument);
  void OnClippingModified8(void* iArgument);

  // This one and On3DClippingModified7 send a modification that carries iObject; the callbacks
  // between them, and OnSetBreakoutProperties, only report a failed check.
  void On3DClippingModified0(const QorBaseUnknown_var& iObject);
  void OnSetClipINorOUT(const QorBaseUnknown_var& iObject);
  void OnSetSAG3D(const QorBaseUnknown_var& iObject);
  void OnSetSpaceObjectLink(const QorBaseUnknown_var& iObject, int iIndex);
  void OnRemoveSpaceObjectLink(const QorBaseUnknown_var& iObject, int iIndex);
  void OnRemoveAllSpaceObjectLink(const QorBaseUnknown_var& iObject);
  void OnVolumeResultErrorStatusChange(const QorBaseUnknown_var& iObject, int iIndex, int iStatus, int iDetail);
  void On3DClippingModified7(const QorBaseUnknown_var& iObject);
  void OnSetBreakoutProperties(const QorBaseUnknown_var& iObject);

 private:
  // Callers pass a notification from their own stack, so it ends soon after the call returns.
  void DispatchNotification(const QorNotification& iNotification);
  void OnPositioningModified();
  // iKind runs from 0 to 8; only 7 and 8 give up when the undo service fails.
  void OnClippingModified(int iKind);
  // iKind is 0 or 7 here; a failed undo call stops both.
  void On3DClippingModified(const QorBaseUnknown_var& iObject, int iKind);
};
