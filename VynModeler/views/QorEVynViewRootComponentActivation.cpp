/*
 * Wires a view root into the update and notification machinery when its component is activated.
 * ActivateComponent finds the PLM component and takes the status gatherer from its representation.
 * It then subscribes the root to its clipping and runs four steps: annotation set, scale format,
 * capture parts and support planes. The steps share the gatherer, to which they add status atoms,
 * and some also connect model event channels or positioning observers. A failing step ends the
 * activation without undoing earlier ones, except the capture step, which reports nothing.
 * DeactivateComponent takes back the clipping subscription.
 */
#include "views/QorEVynViewRootComponentActivation.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorHvlParameters.h"
#include "QorIModelEvents.h"
#include "QorIPLMComponent.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxViewPositioning.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynCaptureAuxiliary.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureClippingPriv.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebUpdateStatusAtom.h"
#include "interfaces/QorIVynAppliStarterAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynViewRootComponentActivation, TypeOfClass_DataExtension, QorIZebComponentActivation,
                    "VynViewRoot")
VYN_REGISTER_BOA(QorIZebComponentActivation, QorEVynViewRootComponentActivation)

namespace {
// The name is built on first use and lives until the program ends, so the returned reference stays
// valid.
const QorUnicodeString& BOMListAttribute() {
  static const QorUnicodeString name("BOMList");
  return name;
}

/// Adds one atom of the capture step; false (after a check) when the gatherer refuses it.
bool AddAtom(const QorIZebUpdateStatusGatherer_var& iGatherer, const QorBaseUnknown_var& iAtom) {
  // A missing atom counts as success, which lets callers pass optional features without testing
  // them first.
  if (!iAtom) return true;
  return !VYN_FAILED_HR(iGatherer->AddStatusAtom(iAtom), "");
}

// Calls a getter given as a member pointer and returns its output instead of its result code. A
// getter that fails and leaves the output null therefore looks like an absent feature, which
// AddAtom skips. The interface must not be null; callers test it beforehand.
template <class I>
QorBaseUnknown_var Get(const QorHandle<I>& iInterface, HRESULT (I::*iGetter)(QorBaseUnknown_var&)) {
  QorBaseUnknown_var result;
  (iInterface.Get()->*iGetter)(result);
  return result;
}
}  // namespace

QorEVynViewRootComponentActivation::QorEVynViewRootComponentActivation() = default;
QorEVynViewRootComponentActivation::~QorEVynViewRootComponentActivation() = default;

HRESULT QorEVynViewRootComponentActivation::ActivateComponent() {
  QorBaseUnknown* root = GetImpl();
  QorIPLMComponent_var component;
  QorPLMComponentInterfacesServices::GetPLMComponentOf(root, component);
  // Without a PLM component none of the steps below runs, not even the clipping subscription, and
  // this is no failure.
  if (!component) return S_OK;
  // The representation counts only when it answers as an alternative stream.
  QorIVynAlternativeStream_var representation(component);
  // This handle may be null and the steps treat that differently: the annotation set step fails
  // once it has a set to register, the capture step returns quietly, and the plane step fails only
  // when it meets a plane.
  QorIZebUpdateStatusGatherer_var gatherer(representation);

  // The root is both the observer and the owner of the clipping, so it subscribes to itself. A
  // root that is no observer skips this block without a check.
  if (QorIWxnClippingObserver_var observer{root}) {
    QorIWxnClipping_var clipping(root);
    if (VYN_NULL(clipping, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(clipping->AddClippingObserver(observer), "")) return E_UNEXPECTED;
  }
  // The presence of a representation is passed separately because a null gatherer is a failure
  // only when there is a representation.
  if (FAILED(RegisterAnnotationSet(gatherer, representation != nullptr))) return E_UNEXPECTED;
  if (FAILED(SetScaleFormat())) return E_UNEXPECTED;
  // A refused atom cuts this step short, yet the support planes are still registered afterwards.
  if (representation) RegisterCaptureParts(gatherer);
  if (FAILED(RegisterSupportPlanes(gatherer))) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewRootComponentActivation::RegisterAnnotationSet(const QorIZebUpdateStatusGatherer_var& iGatherer,
                                                                  bool iRepresentation) {
  QorBaseUnknown* root = GetImpl();
  QorIVynAnnotationSetFeatAccess_var access(root);
  if (!access) return S_OK;
  QorIVynAnnotationSet_var annotationSet;
  if (VYN_FAILED_HR(access->GetAnnotationSet(annotationSet), "")) return E_UNEXPECTED;
  if (!annotationSet || !iRepresentation) return S_OK;
  // The set is activated before it is added to the gatherer, and the result of that nested
  // activation is not looked at.
  if (QorIZebComponentActivation_var activation{annotationSet}) activation->ActivateComponent();
  if (VYN_NULL(iGatherer, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(iGatherer->AddStatusAtom(annotationSet), "")) return E_UNEXPECTED;
  QorIModelEvents_var events(root);
  if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
  // The annotation set receives the root's notifications: it listens to the root's channel.
  if (QorIModelEvents_var setEvents{annotationSet}) setEvents->ConnectTo(events);
  QorISpecAttrAccess_var attributes(root);
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = attributes->GetAttrKey(BOMListAttribute());
  if (VYN_NULL(key, "")) return E_UNEXPECTED;
  // Objects that are no status atoms are passed over. With three objects of which the second is no
  // atom, two are added, and each is connected to the root's channel if it has model events.
  for (const QorBaseUnknown_var& object : attributes->GetSpecObjectList(key, 0)) {
    QorIZebUpdateStatusAtom_var atom(object);
    if (!atom) continue;
    if (VYN_FAILED_HR(iGatherer->AddStatusAtom(atom), "")) return E_UNEXPECTED;
    if (QorIModelEvents_var atomEvents{atom}) atomEvents->ConnectTo(events);
  }
  return S_OK;
}

HRESULT QorEVynViewRootComponentActivation::SetScaleFormat() {
  QorBaseUnknown* root = GetImpl();
  QorIVynCoreAuthView_var authView(root);
  if (VYN_NULL(authView, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var parameter;
  // The output decides, not the result code: a view without a scale parameter has nothing to
  // format and succeeds.
  authView->GetScaleParameter(parameter);
  if (!parameter) return S_OK;
  QorIRyxElementWithStandard_var element(root);
  if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
  auto* newFormat = new QorHvlNewScaleFormat(element);
  // The handle takes its own reference before the one from creation is given back: the count goes
  // 1, 2, 1. Releasing first would destroy the object before the handle could hold it. If the
  // object does not answer the interface, the release frees it and the null check below reports
  // it.
  QorIParmFormat_var format(newFormat);
  if (newFormat) newFormat->Release();
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  QorIHvlParmFormatAccess_var formatted(parameter);
  if (VYN_NULL(formatted, "NULL handler")) return E_UNEXPECTED;
  formatted->SetFormat(format);
  return S_OK;
}

void QorEVynViewRootComponentActivation::RegisterCaptureParts(const QorIZebUpdateStatusGatherer_var& iGatherer) {
  if (!iGatherer) return;
  QorBaseUnknown* root = GetImpl();
  // The getters share one signature, so a single loop can run through them. The first refused atom
  // leaves the whole function, including the registration of the root at its end.
  if (QorIVynCaptureFeatAccess_var features{root}) {
    using Access = QorIVynCaptureFeatAccess;
    // Positions 3, 10, 11, 4, 5, 2 and 1 of the interface, in this order.
    for (auto getter : {&Access::GetCameraFeature, &Access::GetAnnotationStyleFeature,
                        &Access::GetDisplayedPlanesFeature, &Access::GetViewFilterFeature,
                        &Access::GetProductDisplayFeature, &Access::GetCalloutsFeature, &Access::GetViewTextFeature})
      if (!AddAtom(iGatherer, Get(features, getter))) return;
  }
  if (QorIVynAppliStarterAccess_var starterAccess{root}) {
    QorIVynAppliStarter_var starter;
    // The starter is added only if it answers as a status atom, unlike the features above, which
    // are handed over as they are.
    starterAccess->GetAppliStarter(starter);
    if (QorIZebUpdateStatusAtom_var atom{starter})
      if (!AddAtom(iGatherer, atom)) return;
  }
  // The capture that a clipping or a section refers to, and the last feature that follows it.
  QorBaseUnknown_var referred;
  QorBaseUnknown_var follower;
  if (QorIVynCaptureClippingAccess_var clippingAccess{root}) {
    QorBaseUnknown_var clipping = Get(clippingAccess, &QorIVynCaptureClippingAccess::GetClipping);
    if (!AddAtom(iGatherer, clipping)) return;
    // This interface is asked of the clipping feature, not of the root, while the section and
    // auxiliary interfaces below are asked of the root.
    if (QorIVynCaptureClippingPriv_var clippingPriv{clipping}) {
      using Priv = QorIVynCaptureClippingPriv;
      // Positions 12, 16 and 11, then the referred capture (13).
      if (!AddAtom(iGatherer, Get(clippingPriv, &Priv::GetClippingCalloutFeature))) return;
      if (!AddAtom(iGatherer, Get(clippingPriv, &Priv::GetClippingDressUpFeature))) return;
      follower = Get(clippingPriv, &Priv::GetClippingProfileFeature);
      if (!AddAtom(iGatherer, follower)) return;
      referred = Get(clippingPriv, &Priv::GetReferredCapture);
      if (!AddAtom(iGatherer, referred)) return;
    }
  }
  // A section replaces both variables set by the clipping, even with null. If a root has both,
  // only the section's profile can end up listening, and to the section's capture.
  if (QorIVynCaptureSectionPriv_var section{root}) {
    using Section = QorIVynCaptureSectionPriv;
    // Positions 20, 24 and 19, then the referred capture (21).
    if (!AddAtom(iGatherer, Get(section, &Section::GetSectionPlaneFeature))) return;
    if (!AddAtom(iGatherer, Get(section, &Section::GetSectionDressUpFeature))) return;
    follower = Get(section, &Section::GetSectionProfileFeature);
    if (!AddAtom(iGatherer, follower)) return;
    referred = Get(section, &Section::GetReferredCapture);
    if (!AddAtom(iGatherer, referred)) return;
  }
  // Declared outside the condition because its presence is tested again when the follower is
  // connected.
  QorIVynCaptureAuxiliary_var auxiliary(root);
  if (auxiliary) {
    // Positions 14 and 13, then the referred capture (11).
    if (!AddAtom(iGatherer, Get(auxiliary, &QorIVynCaptureAuxiliary::GetAuxiliaryCalloutFeature))) return;
    if (!AddAtom(iGatherer, Get(auxiliary, &QorIVynCaptureAuxiliary::GetAuxiliaryDirectionFeature))) return;
    referred = Get(auxiliary, &QorIVynCaptureAuxiliary::GetReferredCapture);
  }
  // The connection needs a referred capture and a profile feature, and is not made for auxiliary
  // captures.
  if (referred && !auxiliary && follower) {
    QorIModelEvents_var captureEvents(referred);
    QorIModelEvents_var followerEvents(follower);
    // The feature follows the referred capture: it listens to the capture's channel.
    if (captureEvents && followerEvents) followerEvents->ConnectTo(captureEvents);
  }
  // The root comes after all its parts; nothing follows, so a refusal here needs no handling.
  if (QorIZebUpdateStatusAtom_var self{root}) AddAtom(iGatherer, self);
}

// Registers each support plane as a status atom and subscribes the elements lying on it to its
// positioning. The elements are found through the annotation set of the plane's father feature. A
// root that manages no planes succeeds at once.
HRESULT QorEVynViewRootComponentActivation::RegisterSupportPlanes(const QorIZebUpdateStatusGatherer_var& iGatherer) {
  QorIZebSupportPlaneManager_var manager(GetImpl());
  if (!manager) return S_OK;
  QorListValQorBaseUnknown_var planes;
  manager->ListSupportPlanes(planes);
  for (const QorBaseUnknown_var& object : planes) {
    QorIZebSupportPlane_var plane(object);
    // An object that is no support plane is reported and skipped, whereas a missing interface on a
    // real plane ends the step with an error.
    if (VYN_NULL(plane, "NULL handler")) continue;
    QorISpecObject_var feature(object);
    if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
    // Without a gatherer the planes cannot be registered: a failed check.
    if (VYN_NULL(iGatherer, "NULL handler")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(iGatherer->AddStatusAtom(plane), "")) return E_UNEXPECTED;
    QorIVynAnnotationSetFeatAccess_var fatherAccess(feature->GetFather());
    if (VYN_NULL(fatherAccess, "NULL handler")) return E_UNEXPECTED;
    QorIVynAnnotationSet_var annotationSet;
    if (FAILED(fatherAccess->GetAnnotationSet(annotationSet)) || !annotationSet) return S_OK;
    QorIZebObjectsOnSupportPlane_var objects(annotationSet);
    if (VYN_NULL(objects, "NULL handler")) return E_UNEXPECTED;
    const QorListValQorBaseUnknown_var onPlane = objects->ListObjectsOnSupportPlane(plane);
    // The plane is the source of the positioning events, and the elements listed on it are the
    // listeners. Those that do not answer as observers are left out, so five elements with two
    // observers give two subscriptions.
    QorIRyxViewPositioning_var positioning(plane);
    if (VYN_NULL(positioning, "NULL handler")) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& element : onPlane)
      if (QorIRyxViewPositioningObserver_var observer{element}) positioning->AddViewPosObserver(observer);
  }
  return S_OK;
}

HRESULT QorEVynViewRootComponentActivation::DeactivateComponent() {
  QorBaseUnknown* root = GetImpl();
  // The same two interfaces of the root are used as in ActivateComponent, so the observer removed
  // is the one added there. A root that is no observer was never subscribed and has nothing to
  // undo.
  QorIWxnClippingObserver_var observer(root);
  if (!observer) return S_OK;
  QorIWxnClipping_var clipping(root);
  if (VYN_NULL(clipping, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(clipping->RemoveClippingObserver(observer), "")) return E_UNEXPECTED;
  return S_OK;
}
