// How a capture's layout picture follows the model: each kind of modification redoes the least it
// can (placement, frame, 2D content, or the whole tree for a new current layout or view type).
#include "layoutcontext/VYNE3DVisuLayoutContextForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynSheet.h"
#include "QorIZebSupportPlane.h"
#include "QorModify.h"
#include "QorNotification.h"
#include "QorSysBftier.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"

#include <optional>
#include <string>

namespace {

/// A reaction step's result, a failure logged.
bool Failed(HRESULT iResult) { return VYN_FAILED_HR(iResult, ""); }

// Planes are compared as components and not as pointers, so two interfaces of one object match. A
// null plane, or a capture without a set of displayed planes, answers false.
bool IsDisplayed(const QorBaseUnknown_var& iCapture, const QorBaseUnknown_var& iPlane) {
  QorIVynDisplayedSupportPlaneSet_var displayed(iCapture);
  if (!displayed || !iPlane) return false;
  for (const QorBaseUnknown_var& plane : displayed->ListDisplayedSupportPlanes())
    if (VynSameComponent(plane, iPlane->GetImpl())) return true;
  return false;
}

/// Gives the modification to the layout contexts of the capture's instances on sheets.
void RedispatchToSheetInstances(const QorBaseUnknown_var& iCapture, const QorNotification& iNotification,
                                bool& oFailed) {
  // Cleared first, so that an object that is no reference, and so has no instances, counts as
  // success.
  oFailed = false;
  QorIPLMNavReference_var reference(iCapture);
  if (!reference) return;
  QorListPtrQorIPLMNavInstance instances;
  const HRESULT listed = reference->ListNavInstances(instances);
  // A failure stops the forwarding but not the loop: if the second of three instances fails, the
  // third is not notified but is still released.
  bool stop = VYN_FAILED_HR(listed, "");
  oFailed = stop;
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    if (!stop) {
      QorIPLMNavReference* father = nullptr;
      const HRESULT asked = instance->GetAggregatingReference(&father);
      // The handler takes over keeping the father alive, so the reference received from the call
      // can be released before the branches below, whichever of them runs.
      const QorBaseUnknown_var fatherObject(father);
      if (father) father->Release();
      if (VYN_FAILED_HR(asked, "")) {
        stop = oFailed = true;
      } else if (QorIVynSheet_var(fatherObject)) {
        // The context's answer is not looked at; only a failed listing or a failed request for the
        // father is reported to the caller.
        if (VYNI3DVisuLayoutContext_var context{QorBaseUnknown_var(instance->GetImpl())})
          context->ModifyRep(iNotification);
      }
    }
    instance->Release();  // every entry belongs to the caller
  }
}

}  // namespace

// Runs its tests in sequence and not as exclusive choices, so a notification that matches several
// kinds gets several reactions. Answers 0 on an incomplete tree, 1 when a kind was handled or a
// step failed, and otherwise what the fallback answers.
int VYNE3DVisuLayoutContextForCapture::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(3, "VYNE3DVisuLayoutContextForCapture::ModifyRep");
  // The steps below rewrite these bags in place, so they must still be alive. If the 2D part was
  // taken out of the capture bag, its frame bag died with it, and even the capture's own frame
  // change answers 0.
  if (!QorExtIVisu::GetRep() || !RepOf(m_captureBag) || !RepOf(m_3DPartBag) || !RepOf(m_2DTo3DRep) ||
      !RepOf(m_frameBag))
    return 0;
  QorBaseUnknown* self = GetImpl();
  const QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  bool handled = false;
  // A reaction step that fails answers 1 at once; what it redid before stays.
  if (iNotification.IsAKindOf("QorZebModifyMatrix3D")) {
    // The adapter's answer is not used: the change counts as handled once placement and frame have
    // been redone.
    VYNE3DVisuAdapter::ModifyRep(iNotification);
    if (Failed(UpdatePlacementMatrix()) || Failed(RebuildFrame())) return 1;
    handled = true;
  }
  if (dynamic_cast<const QorDbiModifyCurrentCapture*>(&iNotification)) {
    if (Failed(RebuildFrame())) return 1;  // the frame's colour follows the current capture
    handled = true;
  }
  if (dynamic_cast<const QorDbiModifyCurrentLayout*>(&iNotification)) {
    if (Failed(RebuildWholePicture())) return 1;
    handled = true;
  }
  if (dynamic_cast<const QorZebModifyViewType*>(&iNotification)) {
    if (Failed(RebuildWholePicture())) return 1;
    handled = true;
  }
  // The metaobject is compared exactly, so a class derived from the add-child notification skips
  // this step.
  if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject())
    if (const std::optional<int> end = ModifyOnAddChild(iNotification, object, handled)) return *end;
  if (dynamic_cast<const QorZebModifyMatrix*>(&iNotification)) {
    bool redispatchFailed = false;
    // A 2D move concerns where the capture is placed, so its own tree stays as it is and the
    // contexts of its instances on sheets react.
    RedispatchToSheetInstances(QorBaseUnknown_var(self), iNotification, redispatchFailed);
    if (redispatchFailed) return 1;
    handled = true;
  }
  if (iNotification.IsAKindOf("QorDbiModifyInSupportPlane")) {
    if (const std::optional<int> end = ModifyOnInSupportPlane(iNotification)) return *end;
    handled = true;
  }
  if (iNotification.IsAKindOf("QorDbiModifyAddDisplayedSupportPlane")) {
    if (const std::optional<int> end = ModifyOnAddDisplayedSupportPlane(iNotification)) return *end;
    handled = true;
  }
  if (iNotification.IsAKindOf("QorZebModifyFrame")) {
    if (!dynamic_cast<const QorZebModifyFrame*>(&iNotification)) return 1;
    // A frame change of another object redoes nothing but still counts as handled, which keeps it
    // away from the costly fallback.
    if (VynSameComponent(object, self))
      if (Failed(UpdatePlacementMatrix()) || Failed(RebuildFrame())) return 1;
    handled = true;
  }
  if (iNotification.IsAKindOf("QorDbiModifyAddViewText")) {
    if (!dynamic_cast<const QorDbiModifyAddViewText*>(&iNotification)) return 1;
    // The content comes before the frame, because the frame is measured around it.
    if (VynSameComponent(object, self))
      if (Failed(Build2DContent()) || Failed(RebuildFrame())) return 1;
    handled = true;
  }
  if (dynamic_cast<const QorDbiModifyReroute*>(&iNotification))
    if (const std::optional<int> end = ModifyOnReroute(iNotification, handled)) return *end;
  // The fallback runs only if no step above took the notification.
  return handled ? 1 : ModifyWhenNotHandled(iNotification);
}

HRESULT VYNE3DVisuLayoutContextForCapture::RebuildWholePicture() {
  // Only a failure code stops here. The reset makes BuildRep start from an empty picture and not
  // from the parts of the former layout or view type.
  if (FAILED(ResetRep())) return E_UNEXPECTED;
  if (QorRep* built = BuildRep()) built->Release();  // the extension holds it as its visu rep
  return S_OK;
}

// The helpers of this kind return a value when ModifyRep must end with it, and nullopt when it
// must go on to its next test.
std::optional<int> VYNE3DVisuLayoutContextForCapture::ModifyOnAddChild(const QorNotification& iNotification,
                                                                       const QorBaseUnknown_var& iObject,
                                                                       bool& ioHandled) {
  const QorBaseUnknown_var child = static_cast<const QorDbiModifyAddChild&>(iNotification).GetChild();
  if (VYN_NULL(child, "NULL handler") || VYN_NULL(iObject, "NULL handler")) return 0;
  QorBaseUnknown* self = GetImpl();
  QorIVynCaptureInstance_var instance(child);
  if (instance && VynSameComponent(QorBaseUnknown_var(instance->GetCapture()), self)) {
    ioHandled = true;  // an instance of this capture was added somewhere: nothing to redo here
  } else if (QorIZebSupportPlane_var(child) && QorIVynCapture_var(iObject) && VynSameComponent(iObject, self)) {
    // ioHandled stays false here, so the filters are followed by placement, content and frame.
    UpdateFilters();  // and the fallback, the modification not being handled
  }
  return std::nullopt;
}

std::optional<int> VYNE3DVisuLayoutContextForCapture::ModifyOnInSupportPlane(const QorNotification& iNotification) {
  const auto* inPlane = dynamic_cast<const QorDbiModifyInSupportPlane*>(&iNotification);
  if (!inPlane) return 1;
  // An annotation put in a plane stands for the plane it is placed on.
  QorBaseUnknown_var plane = inPlane->GetSupportPlane();
  if (QorIAnn3DPosition_var positioned{plane}) {
    QorBaseUnknown_var support;
    // An annotation on no plane leaves the handler null; IsDisplayed then answers false and
    // nothing is redone.
    positioned->GetSupportPlane(support);
    plane = support;
  }
  if (IsDisplayed(QorBaseUnknown_var(GetImpl()), plane))
    if (Failed(UpdatePlacementMatrix()) || Failed(RebuildFrame())) return 1;
  return std::nullopt;
}

std::optional<int> VYNE3DVisuLayoutContextForCapture::ModifyOnAddDisplayedSupportPlane(
    const QorNotification& iNotification) {
  const auto* added = dynamic_cast<const QorDbiModifyAddDisplayedSupportPlane*>(&iNotification);
  if (!added) return 1;
  // A child that is no support plane becomes null here and so is never taken as displayed.
  const QorBaseUnknown_var plane(QorIZebSupportPlane_var(added->GetChild()));
  // The adapter is asked only about a displayed plane, and placement and frame follow only if it
  // answers other than 0.
  if (IsDisplayed(QorBaseUnknown_var(GetImpl()), plane) && VYNE3DVisuAdapter::ModifyRep(iNotification) != 0)
    if (Failed(UpdatePlacementMatrix()) || Failed(RebuildFrame())) return 1;
  return std::nullopt;
}

std::optional<int> VYNE3DVisuLayoutContextForCapture::ModifyOnReroute(const QorNotification& iNotification,
                                                                      bool& ioHandled) {
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (!cell) return 0;
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  if (!set) {
    // Without an annotation set the cell's context is the root occurrence. It is reset first, so
    // that the one given to the cell is asked for after the reroute.
    access->ResetRootOccurrence();
    const QorBaseUnknown_var root(access->GetRootOccurrence());
    cell->ResetContext(root ? root->GetImpl() : nullptr);
  }
  const int answer = VYNE3DVisuAdapter::ModifyRep(iNotification);
  if (Failed(RebuildFrame())) return 1;
  // An answer of 0 leaves the flag as it was, so a reroute nobody took still reaches the fallback.
  if (answer != 0) ioHandled = true;
  return std::nullopt;
}

// Redoes placement, 2D content and frame whatever the adapter answers, but keeps the 3D part. The
// answer is the adapter's, unless one of the steps fails, which gives 1.
int VYNE3DVisuLayoutContextForCapture::ModifyWhenNotHandled(const QorNotification& iNotification) {
  const int answer = VYNE3DVisuAdapter::ModifyRep(iNotification);
  // The chain stops at the first failure. The frame is taken down and built last, since its size
  // follows from the placed 3D part and the new content.
  if (Failed(UpdatePlacementMatrix()) || Failed(Build2DContent()) || Failed(RemoveFrameRep()) || Failed(BuildFrame()))
    return 1;
  if (answer == 0) QorSysBftier(666, "VYNE3DVisuLayoutContextForCapture::ModifyRep");
  return answer;
}
