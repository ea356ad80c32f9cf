// The features of a capture's applicative content, as its view root (the capture's core view
// feature) gives them; the capture itself answers for its view root.
#include "QorCoreComponent.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorOMRecorder.h"

namespace {
/// The view root of a capture: the object itself when it is the core view feature, else the core
/// view feature of the capture; null when there is none.
QorCoreFeature* ViewRoot(QorBaseUnknown* iObject) {
  if (QorCoreFeature* feature = QorCoreFeature::Of(iObject)) return feature;
  QorCoreComponent* capture = QorCoreComponent::Of(iObject);
  QorFeatObject* container = capture ? QorFeatObject::Of(capture->GetFeatContainer()) : nullptr;
  return container ? QorCoreFeature::Of(container->GetSlot("CoreViewFeature")) : nullptr;
}
}  // namespace

/// Each getter writes the feature the view root holds in the slot of that name (null when there is
/// none). The capture's own feature (position 12) is made with the root's first request of it, as
/// an aggregated child of the root ("<root>.CaptureFeature").
class QorCoreCaptureFeatAccessExt : public QorIVynCaptureFeatAccess {
  QOR_DECLARE_CLASS(QorCoreCaptureFeatAccessExt)
 public:
  HRESULT GetViewTextFeature(QorBaseUnknown_var& oObject) override { return Give("ViewText", oObject); }
  HRESULT GetCalloutsFeature(QorBaseUnknown_var& oObject) override { return Give("Callout", oObject); }
  HRESULT GetCameraFeature(QorBaseUnknown_var& oObject) override { return Give("Camera", oObject); }
  HRESULT GetViewFilterFeature(QorBaseUnknown_var& oObject) override { return Give("ViewFilter", oObject); }
  HRESULT GetProductDisplayFeature(QorBaseUnknown_var& oObject) override { return Give("ProductDisplay", oObject); }
  HRESULT GetAnnotationStyleFeature(QorBaseUnknown_var& oObject) override { return Give("AnnotationStyle", oObject); }
  HRESULT GetDisplayedPlanesFeature(QorBaseUnknown_var& oObject) override { return Give("DisplayedPlanes", oObject); }
  HRESULT GetCaptureFeature(QorBaseUnknown_var& oObject) override {
    oObject = nullptr;
    QorCoreFeature* root = ViewRoot(GetImpl());
    if (!root) return E_UNEXPECTED;
    if (!root->GetSlot("CaptureFeature")) {
      QorBaseUnknown_var made = QorFeatObject::CreateFeature("QorVynCoreCaptureContentFeature", "CaptureFeature",
                                                             (QorOMRecorder::Label(root) + ".CaptureFeature").c_str());
      if (!made || FAILED(root->AddChildFeature(made))) return E_FAIL;
      root->SetSlot("CaptureFeature", made);
    }
    oObject = root->GetSlot("CaptureFeature");
    return S_OK;
  }

 private:
  HRESULT Give(const char* iSlot, QorBaseUnknown_var& oObject) {
    oObject = nullptr;
    QorCoreFeature* root = ViewRoot(GetImpl());
    if (!root) return E_UNEXPECTED;
    oObject = root->GetSlot(iSlot);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureFeatAccessExt, TypeOfClass_StatelessExtension, QorIVynCaptureFeatAccess,
                    "QorVynCoreCaptureFeature", "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureFeatAccess, QorCoreCaptureFeatAccessExt)
