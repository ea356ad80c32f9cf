/*
 * Makes a background object for a view on demand, holds the reference that keeps it, and hooks it
 * up to the sources its drawing follows. The shared adapter handles lifetime, visibility and
 * listeners, while the two derived classes supply the view instance, the core view feature and the
 * transformation, one for instances and one for references. Position questions go through the core
 * view feature; feature and position are kept as a pair, so a change of feature drops the
 * position. Connecting and disconnecting both need the background field to be set, so they belong
 * between its making and its deactivation.
 */
#include "visu3d/QorVynViewAssocPlane3DBackgroundContextPriv.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynResultCodes.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "interfaces/QorIVynWorkingViewInstance.h"
#include "visu3d/QorVynAssocPlaneBackground.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorIRYXResultView.h"
#include "QorIRyxViewPositioning.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynView.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIVynViewInstance.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DClippingObservable.h"
#include "QorIZeb3DClippingObserver.h"
#include "QorMathConstants.h"

#include <cmath>

// The object types are split between two extensions of the same interface: instance types here,
// view and capture types in the next one. A caller can query the interface without knowing which
// kind it holds.
QOR_IMPLEMENT_CLASS(QorEVynViewInstanceAssocPlane3DBackgroundContextPriv, TypeOfClass_DataExtension,
                    QorIVynViewAssocPlane3DBackgroundContextPriv, "PCCMemVYNViewInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance", "PCCMemVYNCaptureInstance",
                    "PCCMemRYXResultViewInstance")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContextPriv, QorEVynViewInstanceAssocPlane3DBackgroundContextPriv)
QOR_IMPLEMENT_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContextPriv, TypeOfClass_DataExtension,
                    QorIVynViewAssocPlane3DBackgroundContextPriv, "PCCMemVYNView", "PCCMemLocationPlanView",
                    "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContextPriv, QorEVynViewReferenceAssocPlane3DBackgroundContextPriv)

static QorVynSetting s_newVisu("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV");

QorVynViewAssocPlane3DBackgroundContextPrivAdapter::QorVynViewAssocPlane3DBackgroundContextPrivAdapter() = default;

// Releases the background first, then the position, then the feature the position was queried
// from. Left to the language, the members would go in reverse order of declaration: feature,
// background, position.
QorVynViewAssocPlane3DBackgroundContextPrivAdapter::~QorVynViewAssocPlane3DBackgroundContextPrivAdapter() {
  m_visuBackground = QorBaseUnknown_var();
  m_position = QorIVynView3DPositionPrivate_var();
  m_coreViewFeature = QorBaseUnknown_var();
}

// Fills the field without looking at what it holds and without activating anything, so both
// callers test the field first.
bool QorVynViewAssocPlane3DBackgroundContextPrivAdapter::CreateBackground() {
  auto* background = new QorVynAssocPlaneBackground(QorIVynViewAssocPlane3DBackgroundContext_var(GetImpl()));
  m_visuBackground = QorBaseUnknown_var(background);
  background->Release();  // the field's reference is the one that lives on
  return !VYN_NULL(m_visuBackground, "NULL handler");
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::ActivateVisuBackground() {
  // A background made earlier by GetVisuBackground counts too: the answer is S_FALSE and
  // Activate() is not called on it.
  if (m_visuBackground) return S_FALSE;
  if (!CreateBackground()) return E_UNEXPECTED;
  QorIVynViewVisuBackground_var visu(m_visuBackground);
  if (VYN_NULL(visu, "NULL handler")) return E_UNEXPECTED;
  visu->Activate();
  return S_OK;
}

bool QorVynViewAssocPlane3DBackgroundContextPrivAdapter::IsCapture() {
  if (m_capture < 0) {
    QorBaseUnknown* object = GetImpl();
    // The condition covers both queries, so either interface is enough for 1. The result replaces
    // the -1, and later calls skip the queries.
    m_capture = QorIVynCapture_var(object) || QorIVynCaptureInstance_var(object) ? 1 : 0;
  }
  return m_capture == 1;
}

QorIVynView3DPositionPrivate_var QorVynViewAssocPlane3DBackgroundContextPrivAdapter::PositionOf(
    const QorBaseUnknown_var& iFeature) {
  // Kept only for the feature this adapter holds, so the kept position never outlives its feature.
  if (!iFeature || iFeature.Get() != m_coreViewFeature.Get()) return QorIVynView3DPositionPrivate_var(iFeature);
  // A query that gives null is not remembered as an answer: the field stays empty and the next
  // call asks again.
  if (!m_position) m_position = QorIVynView3DPositionPrivate_var(iFeature);
  return m_position;
}

QorBaseUnknown_var QorVynViewAssocPlane3DBackgroundContextPrivAdapter::GetVisuBackground(int iForce) {
  const int setting = s_newVisu.Value();
  // Comes before the position is asked, so a refused capture costs no position query. With a
  // nonzero setting, force 0 gives a capture nothing and force 1 goes on; with setting 0 a capture
  // is treated like a view.
  if (setting != 0 && iForce == 0 && IsCapture()) return QorBaseUnknown_var();
  QorIAdpPLMIdentificator_var scratch;
  // The identifier is thrown away and just the result code counts. This one code means the view is
  // positioned against nothing, an ordinary state that is answered with null and no check line.
  // Other codes, failures included, go on to the background.
  if (GetViewPositionReferenceId(scratch) == QorVynResult::kNoPositionReference) return QorBaseUnknown_var();
  if (!m_visuBackground && !CreateBackground()) return QorBaseUnknown_var();
  // A handle can be set while the object behind it gives no implementation, so this is tested
  // apart from the handle itself.
  if (VYN_FALSE(m_visuBackground->GetImpl() != nullptr, "")) return QorBaseUnknown_var();
  return m_visuBackground;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::DeactivateVisuBackground() {
  if (!m_visuBackground) return S_FALSE;
  QorIVynViewVisuBackground_var visu(m_visuBackground);
  if (VYN_NULL(visu, "NULL handler")) return E_UNEXPECTED;
  visu->Deactivate();
  // Dropping the reference resets the state: HideVisuBackground and ShowVisuBackground then answer
  // E_FAIL, a second deactivation answers S_FALSE, and an activation makes a new background.
  m_visuBackground = QorBaseUnknown_var();
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::HideVisuBackground() {
  // Having no background is a plain E_FAIL without a check line. A background that lacks the
  // interface is logged and answers E_UNEXPECTED.
  if (!m_visuBackground) return E_FAIL;
  QorIVynViewVisuBackground_var visu(m_visuBackground);
  if (VYN_NULL(visu, "NULL handler")) return E_UNEXPECTED;
  visu->Hide();
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::ShowVisuBackground() {
  if (!m_visuBackground) return E_FAIL;
  QorIVynViewVisuBackground_var visu(m_visuBackground);
  if (VYN_NULL(visu, "NULL handler")) return E_UNEXPECTED;
  visu->Show();
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::GetViewPositionReferenceId(
    QorIAdpPLMIdentificator_var& oId) {
  // Once the feature's position is kept (only ever with the feature, see PositionOf), it answers in
  // place: no reference is taken on either (a print asks every view instance this).
  if (m_position) return m_position->GetPositionReferenceId(oId);
  // The first call takes this way: GetCoreViewFeature fills the feature field, PositionOf then
  // finds its argument equal to that field and keeps the position, and the next call returns from
  // the line above.
  QorIVynView3DPositionPrivate_var position = PositionOf(GetCoreViewFeature());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  return position->GetPositionReferenceId(oId);
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::GetView3DMatrix(QorMathTransformation& oMatrix) {
  // GetCoreViewFeature returns the kept feature after its first success, so repeated calls cost a
  // handle copy and not a new search.
  QorIVynView3DPositionPrivate_var position = PositionOf(GetCoreViewFeature());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  return position->Get3DMatrix(oMatrix);
}

QorVynMakeup QorVynViewAssocPlane3DBackgroundContextPrivAdapter::GetViewInstanceMakeup() {
  QorVynMakeup makeup;
  QorIVynWorkingViewInstance_var working(GetViewInstance());
  // A view reference has no view instance, so the query gives null and the default make-up is
  // returned: origin 0, 0, angle 0 and scale 1.
  return working ? working->GetMakeup() : makeup;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::ConnectListeners() { return WalkListeners(true); }

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::DisconnectListeners() { return WalkListeners(false); }

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::WalkListeners(bool iConnect) {
  // The background is the listener on every link below, so without it there is nothing to add or
  // remove.
  if (VYN_NULL(m_visuBackground, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown* object = GetImpl();
  QorIVynViewAssocPlaneObservable_var observable(object);
  QorIVynViewAssocPlaneListener_var planeListener(m_visuBackground);
  if (VYN_NULL(observable, "NULL handler") || VYN_NULL(planeListener, "NULL handler")) return E_UNEXPECTED;
  // The same listener handle serves both directions; connecting and disconnecting share one walk
  // so that the links cannot drift apart.
  if (iConnect)
    observable->AddListener(planeListener);
  else
    observable->RemoveListener(planeListener);

  QorIVynView3DPositionPrivate_var position = PositionOf(GetCoreViewFeature());
  QorIVynView3DPositionListener_var positionListener(m_visuBackground);
  if (VYN_NULL(position, "NULL handler") || VYN_NULL(positionListener, "NULL handler")) return E_UNEXPECTED;
  if (iConnect)
    position->AddPositionListener(positionListener);
  else
    position->RemovePositionListener(positionListener);

  // The positioning may be missing without failure: a reference answers a null view instance, and
  // the link is skipped. The observer side is required even then.
  QorIRyxViewPositioning_var positioning(GetViewInstance());
  QorIRyxViewPositioningObserver_var positioningObserver(m_visuBackground);
  if (VYN_NULL(positioningObserver, "NULL handler")) return E_UNEXPECTED;
  if (positioning) {
    if (iConnect)
      positioning->AddViewPosObserver(positioningObserver);
    else
      positioning->RemoveViewPosObserver(positioningObserver);
  }

  // S_OK is the one result that lets the walk go on to the filter listeners; another one is handed
  // to the caller unchanged.
  if (const HRESULT walked = WalkClippingObservers(iConnect); walked != S_OK) return walked;
  return WalkFilterListeners(iConnect);
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::WalkClippingObservers(bool iConnect) {
  // The clipping observers go on the object and come off its context object (the object itself
  // unless a derived context names another).
  QorBaseUnknown_var clipped = iConnect ? QorBaseUnknown_var(GetImpl()) : GetContextObject();
  QorIWxnClipping_var clipping(clipped);
  QorIWxnClippingObserver_var clippingObserver(m_visuBackground);
  if (VYN_NULL(clippingObserver, "NULL handler")) return E_UNEXPECTED;
  // An object that offers no clipping is passed over in silence, as with the 3D clipping below.
  // The background must still answer both observer interfaces.
  if (clipping) {
    if (iConnect)
      clipping->AddClippingObserver(clippingObserver);
    else
      clipping->RemoveClippingObserver(clippingObserver);
  }
  QorIZeb3DClippingObservable_var clipping3D(clipped);
  QorIZeb3DClippingObserver_var clipping3DObserver(m_visuBackground);
  if (VYN_NULL(clipping3DObserver, "NULL handler")) return E_UNEXPECTED;
  if (clipping3D) {
    if (iConnect)
      clipping3D->AddObserver(clipping3DObserver);
    else
      clipping3D->RemoveObserver(clipping3DObserver);
  }
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextPrivAdapter::WalkFilterListeners(bool iConnect) {
  // Unlike the clippings, the view's visual filter interface is required, and the walk fails
  // without it.
  QorIWxnViewVisuFilter_var filter(GetImpl());
  if (VYN_NULL(filter, "NULL handler")) return E_UNEXPECTED;
  if (iConnect) {
    QorIWxnViewVisuFilterListener_var filterListener(m_visuBackground);
    if (VYN_NULL(filterListener, "NULL handler")) return E_UNEXPECTED;
    filter->AddListener(filterListener->GetImpl());
  } else {
    filter->RemoveListener(m_visuBackground);
  }
  // QorVynVisuFilterOf gives a null handle when the view has no filter at present, and the query
  // on it then skips this second link. The result is still S_OK.
  if (QorIWxnVisuFilterAccess_var access{QorVynVisuFilterOf(filter.Get())}) {
    if (iConnect)
      access->AddListener(m_visuBackground);
    else
      access->RemoveListener(m_visuBackground);
  }
  return S_OK;
}

QorBaseUnknown_var QorVynViewAssocPlane3DBackgroundContextPrivAdapter::KeepCoreViewFeatureOf(QorBaseUnknown* iView) {
  QorIVynCoreViewFeatAccess_var access(iView);
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature(access->GetCoreViewFeature());
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  // The position must go before the new feature comes in. GetViewPositionReferenceId answers from
  // a kept position without comparing features, so a stale one would go on answering for the old
  // feature.
  if (feature.Get() != m_coreViewFeature.Get()) m_position = QorIVynView3DPositionPrivate_var();
  m_coreViewFeature = feature;
  return m_coreViewFeature;
}

QorBaseUnknown_var QorVynViewAssocPlane3DBackgroundContextPrivAdapter::GetContextObject() {
  return QorBaseUnknown_var(GetImpl());
}

// An instance is its own view instance, which is what lets WalkListeners find its positioning and
// GetViewInstanceMakeup its placement.
QorBaseUnknown_var QorEVynViewInstanceAssocPlane3DBackgroundContextPriv::GetViewInstance() {
  return QorBaseUnknown_var(GetImpl());
}

QorBaseUnknown_var QorEVynViewInstanceAssocPlane3DBackgroundContextPriv::GetCoreViewFeature() {
  // Kept after the first success. A failed search leaves the field empty, so the next call
  // searches again.
  if (m_coreViewFeature) return m_coreViewFeature;
  QorIVynViewInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var view(instance->GetView());
  // No view here is not yet a failure: for a result view the reference of the PLM instance is
  // taken instead. The check comes after both ways have been tried.
  if (!view) {
    QorIVynPLMInstance_var plm(GetImpl());
    if (VYN_NULL(plm, "NULL handler")) return QorBaseUnknown_var();
    view = QorBaseUnknown_var(QorIRYXResultView_var(plm->GetReference()));
  }
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  return KeepCoreViewFeatureOf(view);
}

HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContextPriv::GetBackground3DTransformation(
    QorMathTransformation& oTransformation) {
  QorIRyxViewPositioning_var positioning(GetImpl());
  if (VYN_NULL(positioning, "NULL handler")) return E_UNEXPECTED;
  // The positioning answers degrees: converted once, so the background turns as the 2D placement.
  const double a = positioning->GetAngle() * QorDegToRad;
  const double s = positioning->GetScale();
  const QorMathPoint2D origin = positioning->GetOrigin();
  // The twelve numbers are the images of the three axes, then the origin. For 90 degrees, scale 2
  // and origin (10, 20), where cos is 0 and sin is 1, they are (0, 2, 0), (-2, 0, 0), (0, 0, 2)
  // and (10, 20, 0). The third axis takes the scale too, so the scaling is uniform.
  const double coefficients[12] = {
      s * std::cos(a), s * std::sin(a), 0.0, -s * std::sin(a), s * std::cos(a), 0.0, 0.0, 0.0, s,
      origin.GetX(),   origin.GetY(),   0.0};
  oTransformation.SetCoefficients(coefficients);
  return S_OK;
}

// A reference may be placed several times, so it names no instance. The null makes
// GetViewInstanceMakeup answer the default and WalkListeners skip the positioning.
QorBaseUnknown_var QorEVynViewReferenceAssocPlane3DBackgroundContextPriv::GetViewInstance() {
  return QorBaseUnknown_var();
}

QorBaseUnknown_var QorEVynViewReferenceAssocPlane3DBackgroundContextPriv::GetCoreViewFeature() {
  if (m_coreViewFeature) return m_coreViewFeature;
  QorIVynView_var view(GetImpl());
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  return KeepCoreViewFeatureOf(view);
}

HRESULT QorEVynViewReferenceAssocPlane3DBackgroundContextPriv::GetBackground3DTransformation(
    QorMathTransformation& oTransformation) {
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return E_UNEXPECTED;
  // The scale is taken from the one placement. With none there is no scale, and with two it would
  // be ambiguous, so both fail with a check.
  if (VYN_FALSE(instances.Size() == 1, "")) return E_UNEXPECTED;
  // The list counts from 1, so this is its first and sole element.
  QorIVynCoreViewInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  const double s = instance->GetScale();
  // The first two axes keep length 1 and the origin stays at 0; only the third axis takes the
  // scale. A scale of 2 gives (1, 0, 0), (0, 1, 0), (0, 0, 2) and (0, 0, 0).
  const double coefficients[12] = {1.0, 0.0, 0.0, -0.0, 1.0, 0.0, 0.0, 0.0, s, 0.0, 0.0, 0.0};
  oTransformation.SetCoefficients(coefficients);
  return S_OK;
}
