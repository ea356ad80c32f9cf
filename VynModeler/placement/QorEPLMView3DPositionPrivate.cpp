/*
 * Forwards the 3D position of a view to the objects that hold it: the position reference id goes
 * to the core view feature, the matrix to the core view. Writing the matrix also synchronises
 * linked captures, marks features out of date and can dispatch a matrix modification. Each
 * forwarding call looks its target up again from GetImpl() and answers E_UNEXPECTED when that
 * target is missing. Position listeners are refused.
 */
#include "placement/QorEPLMView3DPositionPrivate.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynViewConnectSetting.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynViewAssocPlane.h"
#include "interfaces/QorIVynViewSetAccessor.h"

#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorMathTransformation.h"
#include "QorSpecObjectUpdates.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

#include <cstdlib>

// One class serves views, captures and their instances, so Set3DMatrix has to ask at run time
// whether it is working on a capture.
QOR_IMPLEMENT_CLASS(QorEPLMView3DPositionPrivate, TypeOfClass_StatelessExtension, QorIVynView3DPositionPrivate,
                    "PCCMemVYNView", "PCCMemVYNViewInstance", "PCCMemMBDView", "PCCMemMBDViewInstance",
                    "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance", "PCCMemVYNCapture",
                    "PCCMemVYNCaptureInstance", "PCCMemRYXResultView", "PCCMemRYXResultViewInstance")
VYN_REGISTER_BOA(QorIVynView3DPositionPrivate, QorEPLMView3DPositionPrivate)

namespace {
/// Marks a feature out of date when it is one.
void MarkOutOfDate(const QorBaseUnknown_var& iObject) {
  // A null handle or an object that is not a feature is passed over silently, so callers can hand
  // in the result of a lookup without testing it.
  if (QorISpecObject_var feature{iObject}) QorSpecObjectUpdates::SetUpToDate(feature, 0);
}
}  // namespace

QorEPLMView3DPositionPrivate::QorEPLMView3DPositionPrivate() = default;
QorEPLMView3DPositionPrivate::~QorEPLMView3DPositionPrivate() = default;

// Asks the core view feature for the same interface this class implements, so the id calls
// continue in the feature's own implementation. A null result means that the access or the
// interface is missing; both id methods turn it into E_UNEXPECTED.
QorIVynView3DPositionPrivate_var QorEPLMView3DPositionPrivate::FeaturePrivateSide() {
  QorIVynCoreViewFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIVynView3DPositionPrivate_var();
  QorIVynView3DPositionPrivate_var priv(access->GetCoreViewFeature());
  if (VYN_NULL(priv, "NULL handler")) return QorIVynView3DPositionPrivate_var();
  return priv;
}

HRESULT QorEPLMView3DPositionPrivate::GetPositionReferenceId(QorIAdpPLMIdentificator_var& oId) {
  QorIVynView3DPositionPrivate_var priv = FeaturePrivateSide();
  if (!priv) return E_UNEXPECTED;
  return priv->GetPositionReferenceId(oId);
}

HRESULT QorEPLMView3DPositionPrivate::SetPositionReferenceId(const QorIAdpPLMIdentificator_var& iId) {
  QorIVynView3DPositionPrivate_var priv = FeaturePrivateSide();
  if (!priv) return E_UNEXPECTED;
  return priv->SetPositionReferenceId(iId);
}

// The matrix is read from the core view interface of this object itself, not through the feature
// as the reference id is.
HRESULT QorEPLMView3DPositionPrivate::Get3DMatrix(QorMathTransformation& oMatrix) {
  QorIVynCoreView_var coreView(GetImpl());
  if (VYN_NULL(coreView, "NULL handler")) return E_UNEXPECTED;
  return coreView->Get3DMatrix(oMatrix);
}

HRESULT QorEPLMView3DPositionPrivate::Set3DMatrix(const QorMathTransformation& iMatrix) {
  QorBaseUnknown* self = GetImpl();
  QorIVynCoreView_var coreView(self);
  if (VYN_NULL(coreView, "NULL handler")) return E_UNEXPECTED;
  // The result is kept because the steps below have outcomes of their own; the caller gets this
  // one at the end.
  const HRESULT written = coreView->Set3DMatrix(iMatrix);

  QorIVynViewSetAccessor_var viewSets(self);
  // Only a capture with a primary view set passes its change on. The null test on viewSets must
  // stay ahead of the call through it.
  if (QorIVynCapture_var(self) && viewSets && viewSets->HasPrimaryViewSet()) {
    QorListValQorBaseUnknown_var captures;
    viewSets->GetLinkedCaptures(captures);
    // Element 1 is the capture itself.
    for (int i = 2; i <= captures.Size(); ++i) {
      QorIVynAppliStarterAccess_var starterAccess(captures[i]);
      if (VYN_NULL(starterAccess, "NULL handler")) return E_UNEXPECTED;
      QorIVynAppliStarter_var starter;
      // A linked capture without a starter is skipped and is not an error.
      if (FAILED(starterAccess->GetAppliStarter(starter)) || !starter) continue;
      const bool onPlane = QorIVynViewAssocPlane_var(starter);
      QorIVynLinkedViewSet_var linked(starter);
      // A starter on a plane is not synchronised, but its capture feature is still marked. One
      // that is only linked gets both steps, and one that is neither is skipped. This test also
      // guarantees that linked is not null in the next line.
      if (!onPlane && !linked) continue;
      if (!onPlane) linked->SynchronizeLink();
      QorIVynCaptureFeatAccess_var featureAccess(captures[i]);
      if (featureAccess) {
        QorBaseUnknown_var captureFeature;
        featureAccess->GetCaptureFeature(captureFeature);
        MarkOutOfDate(captureFeature);
      }
    }
  }
  // Done for views as well as captures, whether or not there were linked captures to update.
  MarkOutOfDate(GetCoreViewFeature());
  // The notification comes last, once linked captures are synchronised and features marked. It
  // needs a positive connect setting and a capture; a plain view dispatches nothing from here.
  if (GetViewConnectSetting() > 0 && QorIVynCapture_var(self)) {
    QorZebModifyMatrix3D modification(self);
    QorZebVisuEventsToolbox::DispatchNotification(self, modification);
  }
  return written;
}

// Adding and removing both answer E_NOTIMPL, so a caller cannot take a listener for connected.
HRESULT QorEPLMView3DPositionPrivate::AddPositionListener(const QorIVynView3DPositionListener_var&) {
  VYN_FAILED("Not implemented on PLM View");
  return E_NOTIMPL;
}

HRESULT QorEPLMView3DPositionPrivate::RemovePositionListener(const QorIVynView3DPositionListener_var&) {
  VYN_FAILED("Not implemented on PLM View");
  return E_NOTIMPL;
}

// Unlike FeaturePrivateSide, this returns the feature without requiring the private position
// interface, which is enough for marking it out of date.
QorBaseUnknown_var QorEPLMView3DPositionPrivate::GetCoreViewFeature() {
  QorIVynCoreViewFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  return feature;
}
