/*
 * Stands in for a capture in the 3D display without drawing anything. Requests for a
 * representation go to the capture's layout context, and only while the annotation set's session
 * is in mode 0. Modifications are spread over the capture's instances, along one of two routes
 * chosen by the view-connect setting. The remaining calls go to QorExtIVisu or the adapter.
 */
#include "visu3d/VYNE3DVisuForCapture.h"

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

QOR_IMPLEMENT_CLASS(VYNE3DVisuForCapture, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForCapture)

VYNE3DVisuForCapture::VYNE3DVisuForCapture() { VynVisuTrace(0, "VYNE3DVisuForCapture::VYNE3DVisuForCapture"); }
VYNE3DVisuForCapture::~VYNE3DVisuForCapture() { VynVisuTrace(0, "VYNE3DVisuForCapture::~VYNE3DVisuForCapture"); }

QorRep* VYNE3DVisuForCapture::BuildRep() {
  VynVisuTrace(2, "VYNE3DVisuForCapture::BuildRep");
  return nullptr;
}

// The mode belongs to the annotation set's session, so the way leads from the capture to its set
// and back to the capture's own context. A missing link on that way gives null.
QorRep* VYNE3DVisuForCapture::GiveRep() {
  VYNIVisuAccess_var access(GetImpl());
  if (!access) return nullptr;
  const QorBaseUnknown_var set = access->GetAnnotationSet();
  QorIVynAnnotationSetSession_var session(set);
  if (!QorIVynAnnotationSet_var(set) || !session) return nullptr;
  if (session->GetVisuMode() != 0) return nullptr;
  VYNI3DVisuLayoutContext_var context(GetImpl());
  return context ? context->GiveRep() : nullptr;
}

// Answers 0 for a notification without meta object or when the instances or a father cannot be
// read, else 1; the answers of the displays called are not looked at.
int VYNE3DVisuForCapture::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(3, "VYNE3DVisuForCapture::ModifyRep");
  if (!iNotification.GetMetaObject()) return 0;
  QorIPLMNavReference_var reference(GetImpl());
  QorListPtrQorIPLMNavInstance instances;
  if (!reference || VYN_FAILED_HR(reference->ListNavInstances(instances), "")) {
    // A failed listing may already have filled some entries, so they are released here too.
    for (QorIPLMNavInstance* instance : instances)
      if (instance) instance->Release();
    return 0;
  }
  const bool connect = GetViewConnectSetting() >= 1;
  int result = 1;
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    if (connect) {
      if (VYNI3DVisu_var visu{instance}) visu->ModifyRep(iNotification);
      continue;
    }
    // Leaves the loop with the result still 1, so the sender sees the frame change as handled.
    if (iNotification.IsAKindOf("QorZebModifyFrame")) break;
    QorIPLMNavReference* father = nullptr;
    if (VYN_FAILED_HR(instance->GetAggregatingReference(&father), "")) {
      result = 0;
      break;
    }
    // The handle takes its own reference before the call's one is released; the other order could
    // free the father too early.
    QorIPLMNavReference_var fatherHandle(father);
    if (father) father->Release();
    // An instance whose father is no annotation set, such as one on a sheet, is passed over and
    // the search goes on.
    if (QorIVynAnnotationSet_var(fatherHandle)) {
      if (VYNI3DVisu_var visu{fatherHandle}) {
        visu->ModifyRep(iNotification);
        break;
      }
    }
  }
  for (QorIPLMNavInstance* instance : instances)
    if (instance) instance->Release();  // every entry belongs to the caller
  if (result == 1 && connect) {
    VYNIVisuAccess_var access(GetImpl());
    QorIVynAnnotationSetSession_var session(access ? access->GetAnnotationSet() : QorBaseUnknown_var());
    if (session && session->GetCurrentLayout()) {
      if (VYNI3DVisuLayoutContext_var context{GetImpl()}) context->ModifyRep(iNotification);
    }
  }
  return result;
}

void VYNE3DVisuForCapture::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuForCapture::UnreferenceRep");
  QorExtIVisu::UnreferenceRep();
}

HRESULT VYNE3DVisuForCapture::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return QorExtIVisu::BuildRepPath(iPath, oRepPath);
}

HRESULT VYNE3DVisuForCapture::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return QorExtIVisu::BuildHighlightLook(iPath, oRepPath);
}

HRESULT VYNE3DVisuForCapture::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  return QorExtIVisu::DecodeGraphic(iPick, oPath);
}

QorRep* VYNE3DVisuForCapture::GetSectionedRep() {
  // Must come before the adapter's call, which runs with this state; it is not restored
  // afterwards.
  SetInLayoutContext(false);
  return VYNE3DVisuAdapter::GetSectionedRep();
}
