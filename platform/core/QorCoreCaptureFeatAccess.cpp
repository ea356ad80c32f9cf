// The features of a capture's applicative content, as its view root gives them; the capture itself
// answers for its view root (its core view feature).
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorOMRecorder.h"

namespace {
/// The slot of the view root that holds the feature of each position of the interface.
const char* SlotOf(int iPosition) {
  switch (iPosition) {
    case 1:
      return "ViewText";
    case 2:
      return "Callout";
    case 3:
      return "Camera";
    case 4:
      return "ViewFilter";
    case 5:
      return "ProductDisplay";
    case 10:
      return "AnnotationStyle";
    case 11:
      return "DisplayedPlanes";
    case 12:
      return "CaptureFeature";
    default:
      return nullptr;
  }
}

/// The view root of a capture: the object itself when it is a feature, else the core view feature
/// of the capture's feature container; null when there is none.
QorFeatObject* ViewRoot(QorBaseUnknown* iObject) {
  if (QorFeatObject* feature = QorFeatObject::Of(iObject); feature && !feature->IsContainer()) return feature;
  QorCoreComponent* capture = QorCoreComponent::Of(iObject);
  QorFeatObject* container = capture ? QorFeatObject::Of(capture->GetFeatContainer()) : nullptr;
  return container ? QorFeatObject::Of(container->GetSlot("CoreViewFeature")) : nullptr;
}
}  // namespace

HRESULT QorCoreTestHooks::SetCaptureContentFeature(QorBaseUnknown* iCaptureOrViewRoot, int iPosition,
                                                   QorBaseUnknown* iFeatureOrNull) {
  QorFeatObject* root = ViewRoot(iCaptureOrViewRoot);
  const char* slot = SlotOf(iPosition);
  if (!root || !slot) return E_INVALIDARG;
  root->SetSlot(slot, iFeatureOrNull);
  return S_OK;
}

/// Each getter writes the feature the view root holds for its position (null when there is none).
/// The capture's own feature (position 12) is made at the root's first request of it, as an
/// aggregated child of the root ("<root>.CaptureFeature").
class QorCoreCaptureFeatAccessExt : public QorIVynCaptureFeatAccess {
  QOR_DECLARE_CLASS(QorCoreCaptureFeatAccessExt)
 public:
  HRESULT GetViewTextFeature(QorBaseUnknown_var& oObject) override { return Give(1, oObject); }
  HRESULT GetCalloutsFeature(QorBaseUnknown_var& oObject) override { return Give(2, oObject); }
  HRESULT GetCameraFeature(QorBaseUnknown_var& oObject) override { return Give(3, oObject); }
  HRESULT GetViewFilterFeature(QorBaseUnknown_var& oObject) override { return Give(4, oObject); }
  HRESULT GetProductDisplayFeature(QorBaseUnknown_var& oObject) override { return Give(5, oObject); }
  HRESULT GetAnnotationStyleFeature(QorBaseUnknown_var& oObject) override { return Give(10, oObject); }
  HRESULT GetDisplayedPlanesFeature(QorBaseUnknown_var& oObject) override { return Give(11, oObject); }
  HRESULT GetCaptureFeature(QorBaseUnknown_var& oObject) override {
    oObject = nullptr;
    QorFeatObject* root = ViewRoot(GetImpl());
    if (!root) return E_UNEXPECTED;
    if (!root->GetSlot(SlotOf(12))) {
      QorBaseUnknown_var made = QorFeatObject::CreateFeature("QorVynCoreCaptureContentFeature", "CaptureFeature",
                                                             (QorOMRecorder::Label(root) + ".CaptureFeature").c_str());
      if (!made || FAILED(root->AddChildFeature(made))) return E_FAIL;
      root->SetSlot(SlotOf(12), made);
    }
    oObject = root->GetSlot(SlotOf(12));
    return S_OK;
  }

 private:
  HRESULT Give(int iPosition, QorBaseUnknown_var& oObject) {
    oObject = nullptr;
    QorFeatObject* root = ViewRoot(GetImpl());
    if (!root) return E_UNEXPECTED;
    oObject = root->GetSlot(SlotOf(iPosition));
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureFeatAccessExt, TypeOfClass_StatelessExtension, QorIVynCaptureFeatAccess,
                    "QorVynCoreCaptureFeature", "VynViewRoot", "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureFeatAccess, QorCoreCaptureFeatAccessExt)
