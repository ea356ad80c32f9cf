/*
 * Creates annotation-set features, positioned annotations and callouts, and supplies the
 * extensions that give these features their interfaces. The two sides meet only through strings: a
 * creation function picks a late type and fills a slot, and the extension registered for that late
 * type answers from it. A support plane thus travels from CreatePositionedAnnotation through the
 * "SupportPlane" slot to GetSupportPlane. The activation flag is the exception, being kept in its
 * extension and not in a slot.
 */
#include "QorAnn3DAnnotations.h"

#include "QorCoreComponent.h"
#include "QorDrwTestSwitches.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorOMRecorder.h"

namespace {
// These names serve both the creation calls and the extension registrations below. A feature
// created under a differing spelling would answer none of the interfaces registered here.
constexpr const char* kAnnotationSetFeature = "QorAnnAnnotationSetFeature";
constexpr const char* kPositionedAnnotation = "QorAnnPositionedAnnotation";
constexpr const char* kCallout = "QorAnnCallout";

/// The core view feature of a capture, or the object itself when it is a feature.
QorFeatObject* CaptureFeature(QorBaseUnknown* iCapture) {
  if (!iCapture) return nullptr;
  // A feature container is a QorFeatObject too, so the IsContainer test keeps a container from
  // being taken for the view feature itself.
  if (QorFeatObject* feature = QorFeatObject::Of(iCapture); feature && !feature->IsContainer()) return feature;
  QorCoreComponent* capture = QorCoreComponent::Of(iCapture);
  QorFeatObject* container = capture ? QorFeatObject::Of(capture->GetFeatContainer()) : nullptr;
  // Null comes back when the object is no component, has no feature container, or has an empty
  // slot; CreateCallout then leaves the callout unlisted.
  return container ? QorFeatObject::Of(container->GetSlot("CoreViewFeature")) : nullptr;
}
}  // namespace

QorBaseUnknown_var QorAnn3DAnnotations::CreateAnnotationSetFeature(QorBaseUnknown* iFatherOrNull) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature(kAnnotationSetFeature, "AnnotationSetFeat");
  // A father that is null or no feature object leaves the new feature standing alone, without an
  // error. Only a refused aggregation turns the result into null, so a caller never gets a feature
  // that missed its father.
  if (QorFeatObject* father = QorFeatObject::Of(iFatherOrNull); father && feature)
    if (FAILED(father->AddChildFeature(feature))) return QorBaseUnknown_var();
  return feature;
}

QorBaseUnknown_var QorAnn3DAnnotations::CreatePositionedAnnotation(QorBaseUnknown* iAnnotationSetFeatureOrNull,
                                                                   QorBaseUnknown* iSupportPlaneOrNull) {
  QorBaseUnknown_var annotation = QorFeatObject::CreateFeature(kPositionedAnnotation, "Annotation");
  QorFeatObject* made = QorFeatObject::Of(annotation);
  if (!made) return QorBaseUnknown_var();
  // The plane is stored before the annotation joins its father. A null plane is accepted here and
  // later shows as S_FALSE from GetSupportPlane.
  made->SetSlot("SupportPlane", iSupportPlaneOrNull);
  if (QorFeatObject* father = QorFeatObject::Of(iAnnotationSetFeatureOrNull))
    if (FAILED(father->AddChildFeature(annotation))) return QorBaseUnknown_var();
  return annotation;
}

QorBaseUnknown_var QorAnn3DAnnotations::CreateCallout(QorBaseUnknown* iCaptureOrNull) {
  QorBaseUnknown_var callout = QorFeatObject::CreateFeature(kCallout, "Callout");
  if (!callout) return callout;
  // The callout is returned even when no capture feature is found, so a non-null result doesn't
  // prove that a capture lists it.
  if (QorFeatObject* capture = CaptureFeature(iCaptureOrNull)) capture->SetSlot("Callout", callout);
  return callout;
}

// ---- answers ---------------------------------------------------------------------------------------

class QorAnnAnnotationSetFeatExt : public QorIVynAnnotationSetFeat {
  QOR_DECLARE_CLASS(QorAnnAnnotationSetFeatExt)
};
QOR_IMPLEMENT_CLASS(QorAnnAnnotationSetFeatExt, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeat,
                    kAnnotationSetFeature)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynAnnotationSetFeat, QorAnnAnnotationSetFeatExt)

/// The switch of the visualisation of an annotation-set feature or an annotation set; recorded as
/// "trace SetActivation(<object>, <on>)".
class QorAnnActivateVisualizationExt : public QorIVynActivateVisualization {
  QOR_DECLARE_CLASS(QorAnnActivateVisualizationExt)
 public:
  HRESULT SetActivation(bool iActivated) override {
    // Recorded ahead of the failure switch, so a refused call leaves a trace as well.
    QorOMRecorder::Record(
        "trace", "SetActivation(" + QorOMRecorder::Label(GetImpl()) + ", " + (iActivated ? "true" : "false") + ")");
    if (QorDrwTestSwitches::SetActivation.ShouldFail()) return E_FAIL;
    m_activated = iActivated;
    return S_OK;
  }
  bool IsActivated() override { return m_activated; }

 private:
  // The flag needs a data extension, which lives with its object; the other extensions here hold
  // no state and are registered as stateless.
  bool m_activated = false;
};
QOR_IMPLEMENT_CLASS(QorAnnActivateVisualizationExt, TypeOfClass_DataExtension, QorIVynActivateVisualization,
                    kAnnotationSetFeature, "PCCMemVYNAnnotationSet")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynActivateVisualization, QorAnnActivateVisualizationExt)

class QorAnnPositionExt : public QorIAnn3DPosition {
  QOR_DECLARE_CLASS(QorAnnPositionExt)
 public:
  HRESULT GetSupportPlane(QorBaseUnknown_var& oSupportPlane) override {
    QorFeatObject* annotation = QorFeatObject::Of(GetImpl());
    oSupportPlane = annotation ? annotation->GetSlot("SupportPlane") : QorBaseUnknown_var();
    // S_FALSE with a null plane covers an annotation placed on none, so callers must test the
    // plane or compare with S_OK: SUCCEEDED alone accepts both results.
    return oSupportPlane ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorAnnPositionExt, TypeOfClass_StatelessExtension, QorIAnn3DPosition, kPositionedAnnotation)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIAnn3DPosition, QorAnnPositionExt)

class QorAnnCalloutExt : public QorIAnnCallout {
  QOR_DECLARE_CLASS(QorAnnCalloutExt)
};
QOR_IMPLEMENT_CLASS(QorAnnCalloutExt, TypeOfClass_StatelessExtension, QorIAnnCallout, kCallout)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIAnnCallout, QorAnnCalloutExt)
