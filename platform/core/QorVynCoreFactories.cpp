// The ten core factories.
#include "QorVynCoreFactories.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIInstance.h"
#include "QorIType.h"
#include "QorPLMSession.h"
#include "VynModelerDefinitions.h"

#include <atomic>
#include <cstring>

namespace {
QorPLMSession* Session() { return QorPLMSession::Current(); }

/// A new reference with its creation parameters.
QorBaseUnknown_var MakeReference(const char* iLateType, QorIType* iType, QorIInstance* iProxy) {
  // The callers hand this result straight to AttachStream, whose first test turns an empty
  // reference into a failed build.
  QorBaseUnknown_var reference = QorCoreMake(QorPLMKind::Reference, iLateType, Session());
  QorCoreComponent* c = QorCoreComponent::Of(reference);
  if (!c) return QorBaseUnknown_var();
  // Type and proxy are both optional; a missing one leaves the matching creation parameter unset.
  if (iType) c->SetCreationTypeName(iType->Name());
  if (iProxy) c->SetCreationProxy(iProxy);
  return reference;
}

/// Gives a reference its stream (with a representation instance under the reference when asked),
/// the stream its feature container, and the container the reference's core view feature.
bool AttachStream(const QorBaseUnknown_var& iReference, const char* iStreamLateType, bool iWithInstance,
                  const char* iFeatureLateType) {
  QorCoreComponent* reference = QorCoreComponent::Of(iReference);
  if (!reference) return false;
  QorBaseUnknown_var stream = QorCoreMake(QorPLMKind::RepReference, iStreamLateType, Session());
  QorCoreComponent* s = QorCoreComponent::Of(stream);
  if (!s) return false;
  if (iWithInstance) {
    // The instance's late type is derived from the stream's: "PCCMemVYNStream" gives
    // "PCCMemVYNStreamInstance". A new stream type therefore needs an instance type of that name.
    std::string instanceType = std::string(iStreamLateType) + "Instance";
    QorBaseUnknown_var instance = QorCoreMake(QorPLMKind::RepInstance, instanceType.c_str(), Session());
    if (!instance) return false;
    // The instance refers to the stream and sits under the reference.
    QorPLMSession::Link(instance, stream, reference, QorPLMCoreType::RepInstance);
  }
  // Set whether or not an instance was made, so the reference reaches its stream even when
  // iWithInstance is false.
  reference->SetStream(stream);
  // Container and feature are both named after the reference, not the stream: a label "A" gives
  // "A.FeatCont" and "A.Feature".
  const std::string label = QorOMRecorder::Label(reference);
  QorBaseUnknown_var container =
      QorFeatObject::CreateContainer("QorVynFeatCont", stream, (label + ".FeatCont").c_str());
  QorFeatObject* box = QorFeatObject::Of(container);
  // From here on a failure leaves the reference with a stream but no complete content. That is why
  // the callers answer an empty handle instead of the reference when this function returns false.
  if (!box) return false;
  s->SetOwnContainer(container);
  QorBaseUnknown_var feature = QorCoreFeature::Create(iFeatureLateType, "CoreViewFeature", label + ".Feature");
  QorCoreFeature* f = QorCoreFeature::Of(feature);
  if (!f) return false;
  // The feature lives in the stream's container, but its owner is the reference, so going from
  // feature to owner leads to the component and not to the stream.
  f->SetOwnerObject(reference);
  box->AddMember(feature);
  // Both slots name the same feature; code that replaces it has to update the two together, or
  // lookups by the two names would differ.
  box->SetSlot("CoreViewFeature", feature);
  box->SetSlot("AuthView", feature);
  return true;
}

/// The component whose children instances become: an instance parent stands for its reference.
QorCoreComponent* ParentReference(QorBaseUnknown* iParent) {
  QorCoreComponent* parent = QorCoreComponent::Of(iParent);
  // Goes one step only, from the instance to its reference. The result is null when the parent is
  // no core component or its reference is none, and MakeInstance then makes nothing.
  if (parent && parent->Kind() == QorPLMKind::Instance) parent = QorCoreComponent::Of(parent->GetReference());
  return parent;
}
}  // namespace

// ---- standard parameters -----------------------------------------------------------------------

HRESULT QorVynCoreStandardParameters::SetParamStandard(QorBaseUnknown* iStandard) {
  // The switch is tested before anything is stored, so a forced failure leaves the earlier
  // standard in place. The other setters keep the same order.
  if (QorCoreTestSwitches::SetParamStandard.ShouldFail()) return E_FAIL;
  m_standard = iStandard;
  return S_OK;
}

HRESULT QorVynCoreStandardParameters::SetParamStandardRuntime(const QorUnicodeString& iName, int iVersion) {
  if (QorCoreTestSwitches::SetParamStandardRuntime.ShouldFail()) return E_FAIL;
  m_standardName = iName;
  m_standardVersion = iVersion;
  // Records that a name and version were given, so that an empty name or version 0 is still passed
  // on by ApplyStandard.
  m_hasRuntime = true;
  return S_OK;
}

// The standard object and the runtime name with its version are independent: either, both or
// neither may be set, and what was not set leaves the component as it is. The parameters are not
// used up, so a later build by the same factory applies them again.
void QorVynCoreStandardParameters::ApplyStandard(QorBaseUnknown* iComponent) const {
  QorCoreComponent* c = QorCoreComponent::Of(iComponent);
  if (!c) return;
  if (m_standard) c->SetStandard(m_standard);
  if (m_hasRuntime) c->SetStandardRuntime(m_standardName, m_standardVersion);
}

// ---- reference factories ----------------------------------------------------------------------

QorVynCoreLayoutFactory::QorVynCoreLayoutFactory() = default;
QorVynCoreLayoutFactory::~QorVynCoreLayoutFactory() = default;
QorBaseUnknown_var QorVynCoreLayoutFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var layout = MakeReference("PCCMemVYNLayout", iType, iProxy);
  // Catches a failed MakeReference as well as a failed attachment. Unlike sheets and views, the
  // layout gets no standard here.
  if (!AttachStream(layout, "PCCMemVYNStream", true, "QorVynCoreViewFeature")) return QorBaseUnknown_var();
  return layout;
}

QorVynCoreSheetFactory::QorVynCoreSheetFactory() = default;
QorVynCoreSheetFactory::~QorVynCoreSheetFactory() = default;
QorBaseUnknown_var QorVynCoreSheetFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var sheet = MakeReference("PCCMemVYNSheet", iType, iProxy);
  // The background view representation is the sheet's stream, so its instance is made as
  // "PCCMemVYNBackgroundViewRepInstance".
  if (!AttachStream(sheet, "PCCMemVYNBackgroundViewRep", true, "QorVynCoreViewFeature")) return QorBaseUnknown_var();
  ApplyStandard(sheet);
  return sheet;
}

QorVynCoreViewFactory::QorVynCoreViewFactory() = default;
QorVynCoreViewFactory::~QorVynCoreViewFactory() = default;

HRESULT QorVynCoreViewFactory::SetParamStandardRuntime(const QorUnicodeString& iName, int iVersion) {
  // Stores into the shared parameters, where the ApplyStandard call of BuildComponent finds the
  // name and version.
  return QorVynCoreStandardParameters::SetParamStandardRuntime(iName, iVersion);
}

HRESULT QorVynCoreViewFactory::SetParamViewFrame(QorIVynCoreView::ViewFrameStatus iStatus) {
  if (QorCoreTestSwitches::SetParamViewFrame.ShouldFail()) return E_FAIL;
  // Kept until BuildComponent copies it to the view; it also holds for later builds of this
  // factory.
  m_viewFrame = iStatus;
  return S_OK;
}

// Maps a type name to the late type to create. "SequenceDiagram" gives "PCCMemSequenceDiagram"; a
// name outside the table, the empty one included, gives "PCCMemVYNView". A new kind of view needs
// a row here, otherwise it is silently built as a plain view.
const char* QorVynCoreViewFactory::LateTypeOf(const QorUnicodeString& iName) {
  static const struct {
    const char* name;
    const char* lateType;
  } kinds[] = {
      {"MBDView", "PCCMemMBDView"},
      {"VYNCapture", "PCCMemVYNCapture"},
      {"LocationPlanView", "PCCMemLocationPlanView"},
      {"SequenceDiagram", "PCCMemSequenceDiagram"},
      {"UseCaseDiagram", "PCCMemUseCaseDiagram"},
      {"StateMachineDiagram", "PCCMemStateMachineDiagram"},
      {"ContextDiagram", "PCCMemContextDiagram"},
      {"AllocationDiagram", "PCCMemAllocationDiagram"},
      {"ActivityDiagram", "PCCMemActivityDiagram"},
  };
  for (const auto& k : kinds)
    if (iName == k.name) return k.lateType;
  return "PCCMemVYNView";
}

QorBaseUnknown_var QorVynCoreViewFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  // Without a creation type, the knowledge proxy's type tells the kind of view to make.
  QorIType_var proxyType = !iType && iProxy ? iProxy->Type() : QorIType_var();
  // iType only borrows the pointer, so proxyType has to stay in scope until the view is made.
  // MakeReference then records the proxy's type as the creation type too. If the proxy has no
  // type, iType stays null and the plain view is made.
  if (!iType) iType = proxyType;
  const char* lateType = LateTypeOf(iType ? iType->Name() : QorUnicodeString());
  // The late types are C strings, so their text is compared, not their addresses. Only captures
  // and MBD views have a feature type of their own: "VYNCapture" leads to "PCCMemVYNCapture" and
  // "QorVynCoreCaptureFeature", while "ContextDiagram" gets the ordinary "QorVynCoreViewFeature".
  const char* featureType = std::strcmp(lateType, "PCCMemVYNCapture") == 0 ? "QorVynCoreCaptureFeature"
                            : std::strcmp(lateType, "PCCMemMBDView") == 0  ? "QorVynCoreMBDViewFeature"
                                                                           : "QorVynCoreViewFeature";
  QorBaseUnknown_var view = MakeReference(lateType, iType, iProxy);
  if (!AttachStream(view, "PCCMemVYNViewStream", true, featureType)) return QorBaseUnknown_var();
  // The component pointer needs no test: AttachStream has already failed for a view that is no
  // core component.
  QorCoreComponent::Of(view)->View().frameValue = static_cast<int>(m_viewFrame);
  ApplyStandard(view);
  return view;
}

namespace {
// One maker for the whole process, shared by all annotation-set factories. It is atomic because
// registering it and building a set may happen on different threads.
std::atomic<QorVynCoreAnnotationSetFactory::StandardRepresentationMaker> g_standardRepresentationMaker{nullptr};
}

void QorVynCoreAnnotationSetFactory::SetStandardRepresentationMaker(StandardRepresentationMaker iMaker) {
  // The last maker registered wins; null brings back sets with an ordinary representation
  // instance.
  g_standardRepresentationMaker.store(iMaker);
}

QorVynCoreAnnotationSetFactory::QorVynCoreAnnotationSetFactory() = default;
QorVynCoreAnnotationSetFactory::~QorVynCoreAnnotationSetFactory() = default;
QorBaseUnknown_var QorVynCoreAnnotationSetFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var set = MakeReference("PCCMemVYNAnnotationSet", iType, iProxy);
  // The set's stream keeps its features either way; its representation instance stands only when no
  // standard representation takes that place.
  StandardRepresentationMaker maker = g_standardRepresentationMaker.load();
  // Uses the local copy of the maker, so that this decision and the call below agree even if
  // another maker is registered in between. A standard without a maker, or a maker without a
  // standard, counts as no standard representation.
  const bool withStandard = GetStandard() && maker;
  if (!AttachStream(set, "PCCMemVYNStream", !withStandard, "QorVynCoreViewFeature")) return QorBaseUnknown_var();
  // Done before the maker runs, so the maker receives a set that already has its stream, feature
  // and standard.
  ApplyStandard(set);
  // When the maker fails, the whole build fails, because the set would otherwise have no
  // representation instance at all.
  if (withStandard && !maker(GetStandard(), set)) return QorBaseUnknown_var();
  return set;
}

QorVynCoreSupplementalGeometryFactory::QorVynCoreSupplementalGeometryFactory() = default;
QorVynCoreSupplementalGeometryFactory::~QorVynCoreSupplementalGeometryFactory() = default;

HRESULT QorVynCoreSupplementalGeometryFactory::SetScale(const QorHvlScale& iScale) {
  if (QorCoreTestSwitches::SetSupplementalGeometryScale.ShouldFail()) return E_FAIL;
  // Tells a scale that was set from the initial value of m_scale; without it BuildComponent writes
  // no scale kind.
  m_hasScale = true;
  m_scale = iScale;
  return S_OK;
}

QorBaseUnknown_var QorVynCoreSupplementalGeometryFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var geometry = MakeReference("PCCMemVYNSupplementalGeometry", iType, iProxy);
  if (!AttachStream(geometry, "PCCMemVYN3DShape", true, "QorVynCoreViewFeature")) return QorBaseUnknown_var();
  if (m_hasScale) QorCoreComponent::Of(geometry)->SetScaleKind(m_scale.GetText().str());
  return geometry;
}

QorVynCoreSymbolLibraryFactory::QorVynCoreSymbolLibraryFactory() = default;
QorVynCoreSymbolLibraryFactory::~QorVynCoreSymbolLibraryFactory() = default;
QorBaseUnknown_var QorVynCoreSymbolLibraryFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  // A symbol library is a shape representation of its own: no reference above it, no representation
  // instance, and a feature container without core view feature (it is no view). Its symbol
  // references live in the symbol-reference container the representation makes on demand.
  QorBaseUnknown_var library = QorCoreMake(QorPLMKind::RepReference, "PCCMemVYNShapeRep", Session());
  QorCoreComponent* c = QorCoreComponent::Of(library);
  if (!c) return QorBaseUnknown_var();
  // The same creation parameters as in MakeReference, which cannot be used here because it makes
  // components of the Reference kind only.
  if (iType) c->SetCreationTypeName(iType->Name());
  if (iProxy) c->SetCreationProxy(iProxy);
  const std::string label = QorOMRecorder::Label(library);
  QorBaseUnknown_var container =
      QorFeatObject::CreateContainer("QorVynFeatCont", library, (label + ".FeatCont").c_str());
  if (!container) return QorBaseUnknown_var();
  // The library holds its container itself, where the other factories give it to a separate
  // stream.
  c->SetOwnContainer(container);
  ApplyStandard(library);
  return library;
}

QorVynCoreRYXResultViewFactory::QorVynCoreRYXResultViewFactory() = default;
QorVynCoreRYXResultViewFactory::~QorVynCoreRYXResultViewFactory() = default;
QorBaseUnknown_var QorVynCoreRYXResultViewFactory::BuildComponent(QorIType* iType, QorIInstance* iProxy) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var view = MakeReference("PCCMemRYXResultView", iType, iProxy);
  // Uses the stream type of ordinary views, but neither a frame status nor a standard is applied
  // to a result view.
  if (!AttachStream(view, "PCCMemVYNViewStream", true, "QorVynCoreViewFeature")) return QorBaseUnknown_var();
  return view;
}

// ---- instance factories -----------------------------------------------------------------------

std::string QorVynCoreViewInstFactory::InstanceLateTypeOf(const std::string& iReferenceLateType) {
  // "PCCMemVYNSheet" gives "PCCMemVYNSheetInstance"; an empty type stays empty instead of becoming
  // a bare "Instance".
  return iReferenceLateType.empty() ? std::string() : iReferenceLateType + "Instance";
}

namespace {
/// A new instance of the factory's reference under its parent's reference, of a core type.
QorBaseUnknown_var MakeInstance(QorZebCoreInstanceFactory& iFactory, int iCoreType, bool iIntoContainer) {
  if (QorCoreTestSwitches::BuildComponent.ShouldFail()) return QorBaseUnknown_var();
  // The two handles are kept in locals so that the raw pointers taken from them stay valid until
  // the end of the function.
  QorBaseUnknown_var referenceHandle = iFactory.GetReference();
  QorBaseUnknown_var parentHandle = iFactory.GetParent();
  QorPLMComponent* reference = QorPLMComponent::Of(referenceHandle);
  QorCoreComponent* parent = ParentReference(parentHandle);
  // Tested before the instance is made, so a missing reference or parent leaves no unlinked
  // instance behind. The parent has to be a core component, while any PLM component will do as the
  // reference.
  if (!reference || !parent) return QorBaseUnknown_var();
  std::string lateType = QorVynCoreViewInstFactory::InstanceLateTypeOf(reference->LateType());
  QorBaseUnknown_var instance = QorCoreMake(QorPLMKind::Instance, lateType.c_str(), Session());
  if (!instance) return QorBaseUnknown_var();
  // parent is the resolved reference here: with an instance as the factory's parent, the new child
  // goes under what that instance refers to.
  QorPLMSession::Link(instance, reference, parent, iCoreType);
  // Comes after the link, so the container only receives an instance that already has its
  // reference and parent.
  if (iIntoContainer) parent->AppendContainerEntry(instance);
  return instance;
}
}  // namespace

QorVynCoreSheetInstFactory::QorVynCoreSheetInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent)
    : QorZebCoreInstanceFactory(iReference, iParent) {}
QorVynCoreSheetInstFactory::~QorVynCoreSheetInstFactory() = default;
// Type and proxy are ignored: the late type follows from the reference being instantiated.
QorBaseUnknown_var QorVynCoreSheetInstFactory::BuildComponent(QorIType*, QorIInstance*) {
  return MakeInstance(*this, QorPLMCoreType::Instance, true);
}

QorVynCoreViewInstFactory::QorVynCoreViewInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent)
    : QorZebCoreInstanceFactory(iReference, iParent) {}
QorVynCoreViewInstFactory::~QorVynCoreViewInstFactory() = default;

HRESULT QorVynCoreViewInstFactory::SetParamScale(double iScale) {
  if (QorCoreTestSwitches::SetParamScale.ShouldFail()) return E_FAIL;
  // Stored as given, without a range check, and copied to the instance by BuildComponent; a value
  // set after the build does not reach instances already made.
  m_scale = iScale;
  return S_OK;
}
HRESULT QorVynCoreViewInstFactory::SetParamAngle(double iAngle) {
  if (QorCoreTestSwitches::SetParamAngle.ShouldFail()) return E_FAIL;
  m_angle = iAngle;
  return S_OK;
}
HRESULT QorVynCoreViewInstFactory::SetParamPosition(double iX, double iY) {
  if (QorCoreTestSwitches::SetParamPosition.ShouldFail()) return E_FAIL;
  m_x = iX;
  m_y = iY;
  return S_OK;
}

QorBaseUnknown_var QorVynCoreViewInstFactory::BuildComponent(QorIType*, QorIInstance*) {
  QorBaseUnknown_var instance = MakeInstance(*this, QorPLMCoreType::Instance, true);
  // After a failed MakeInstance there is no component, so the placement is skipped and the empty
  // handle is returned.
  if (QorCoreComponent* c = QorCoreComponent::Of(instance)) {
    // A reference into the component, so the assignments below change the instance itself and not
    // a copy.
    QorCoreViewInstanceData& placement = c->Placement();
    placement.x = m_x;
    placement.y = m_y;
    placement.scale = m_scale;
    placement.angle = m_angle;
  }
  return instance;
}

QorVynCoreSupplementalGeometryInstanceFactory::QorVynCoreSupplementalGeometryInstanceFactory(QorBaseUnknown* iReference,
                                                                                             QorBaseUnknown* iParent)
    : QorZebCoreInstanceFactory(iReference, iParent) {}
QorVynCoreSupplementalGeometryInstanceFactory::~QorVynCoreSupplementalGeometryInstanceFactory() = default;
// The core type comes from the modeler definitions instead of the plain Instance type used for
// sheets and views, so code that filters by core type can tell these instances apart.
QorBaseUnknown_var QorVynCoreSupplementalGeometryInstanceFactory::BuildComponent(QorIType*, QorIInstance*) {
  // Supplemental-geometry instances are aggregated under their owner but kept out of its views container.
  return MakeInstance(*this, VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType(), false);
}
