/*
 * Relays between a capture instance and the displays around it, with no representation of its own.
 * A modification climbs to the father's display if the father has one, and otherwise goes to the
 * instance's layout context. An instance in an annotation set thus reaches the set's display,
 * while one on a sheet reaches its layout context. Below 1, the view-connect setting stops this
 * relay altogether.
 */
#include "visu3d/VYNE3DVisuForCaptureInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynViewConnectSetting.h"
#include "frame/QorVynVisuTraces.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorNotification.h"
#include "VYNI3DVisu.h"

QOR_IMPLEMENT_CLASS(VYNE3DVisuForCaptureInstance, TypeOfClass_DataExtension, VYNE3DVisuAdapter,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForCaptureInstance)

namespace {
/// A navigation pointer handed out by a call, as a handle (the call's reference released).
template <class I>
QorHandle<I> Take(I* iPointer) {
  // The handle must hold its reference before the call's own is released, or the object could go
  // in between. A null pointer gives an empty handle.
  QorHandle<I> handle(iPointer);
  if (iPointer) iPointer->Release();
  return handle;
}
}  // namespace

VYNE3DVisuForCaptureInstance::VYNE3DVisuForCaptureInstance() {
  VynVisuTrace(0, "VYNE3DVisuForCaptureInstance::VYNE3DVisuForCaptureInstance");
}
VYNE3DVisuForCaptureInstance::~VYNE3DVisuForCaptureInstance() {
  VynVisuTrace(0, "VYNE3DVisuForCaptureInstance::~VYNE3DVisuForCaptureInstance");
}

QorRep* VYNE3DVisuForCaptureInstance::BuildRep() {
  VynVisuTrace(2, "VYNE3DVisuForCaptureInstance::BuildRep");
  return nullptr;
}

// Goes from the instance to its capture and on to the annotation set to read the mode, but the
// representation comes from the context of the instance itself, not of the capture.
QorRep* VYNE3DVisuForCaptureInstance::GiveRep() {
  QorIPLMNavInstance_var instance(GetImpl());
  if (!instance) return nullptr;
  QorIPLMNavReference* raw = nullptr;
  instance->GetInstantiatedReference(&raw);
  QorIPLMNavReference_var capture = Take(raw);
  if (!capture) return nullptr;
  VYNIVisuAccess_var access(capture);
  if (!access) return nullptr;
  const QorBaseUnknown_var set = access->GetAnnotationSet();
  QorIVynAnnotationSetSession_var session(set);
  if (!QorIVynAnnotationSet_var(set) || !session || session->GetVisuMode() != 0) return nullptr;
  VYNI3DVisuLayoutContext_var context(GetImpl());
  return context ? context->GiveRep() : nullptr;
}

int VYNE3DVisuForCaptureInstance::ModifyRep(const QorNotification& iNotification) {
  // Answers 1, as if handled, and comes before the trace point, so a stopped notification leaves
  // no trace of this class.
  if (GetViewConnectSetting() < 1) return 1;
  VynVisuTrace(3, "VYNE3DVisuForCaptureInstance::ModifyRep");
  if (QorIPLMNavInstance_var instance{GetImpl()}) {
    QorIPLMNavReference* raw = nullptr;
    if (VYN_FAILED_HR(instance->GetAggregatingReference(&raw), "")) {
      // The pointer may be set even when the call fails, so it is released on this way out as
      // well.
      if (raw) raw->Release();
      return 0;
    }
    QorIPLMNavReference_var father = Take(raw);
    // Returns the father's answer as it is; the layout context is then not told, so the
    // notification takes one route only.
    if (VYNI3DVisu_var visu{father}) return visu->ModifyRep(iNotification);
  }
  if (VYNI3DVisuLayoutContext_var context{GetImpl()}) return context->ModifyRep(iNotification);
  // Reached when neither the father nor the instance offers a display to forward to.
  return QorExtIVisu::ModifyRep(iNotification);
}

void VYNE3DVisuForCaptureInstance::UnreferenceRep() {
  VynVisuTrace(0, "VYNE3DVisuForCaptureInstance::UnreferenceRep");
  // Goes through the adapter, unlike the two path methods below, which call QorExtIVisu directly.
  VYNE3DVisuAdapter::UnreferenceRep();
}

HRESULT VYNE3DVisuForCaptureInstance::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return QorExtIVisu::BuildRepPath(iPath, oRepPath);
}

HRESULT VYNE3DVisuForCaptureInstance::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return QorExtIVisu::BuildHighlightLook(iPath, oRepPath);
}
