/*
 * Puts a capture's layout picture under the 2D placement of an instance of that capture, and keeps
 * it up to date. BuildRep makes a bag, remembers it in m_rootRep, fills it with the representation
 * the capture's own context supplies, places it and connects the events. ModifyRep later moves or
 * refills that same bag, or leaves the change to the capture. Rep paths start with the bag and
 * continue in the capture's context. The print flavour runs the same code with another policy,
 * which FillInstanceBag tests to choose the capture's print context.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForCaptureInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/VYNIVisuAccess.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "QorIModelEvents.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVisProperties.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSheetSession.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorMathTransformation.h"
#include "QorModify.h"
#include "QorModifyPositionMatrix.h"
#include "QorNotification.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorSysBftier.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"

#include <memory>
#include <string>

// Both flavours extend the same PCCMemVYNCaptureInstance objects, so the interface asked for,
// VYNI3DVisuLayoutContext or VYNI3DVisuLayoutContextPrint, decides which of them answers.
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForCaptureInstance, TypeOfClass_DataExtension, VYNE3DVisuAdapter,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForCaptureInstance)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextPrintForCaptureInstance, TypeOfClass_DataExtension,
                    VYNE3DVisuLayoutContextForCaptureInstance, "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContextPrint, VYNE3DVisuLayoutContextPrintForCaptureInstance)

namespace {

void Trace(int iAbove, const char* iOperation) {
  VynVisuTrace(iAbove, "VYNE3DVisuLayoutContextForCaptureInstance", iOperation);
}

}  // namespace

VYNE3DVisuLayoutContextForCaptureInstance::VYNE3DVisuLayoutContextForCaptureInstance()
    : VYNE3DVisuLayoutContextForCaptureInstance(QorVynDisplayPolicy()) {}

VYNE3DVisuLayoutContextForCaptureInstance::VYNE3DVisuLayoutContextForCaptureInstance(QorVynDisplayPolicy iPolicy)
    : VYNE3DVisuAdapter(iPolicy) {
  Trace(0, "VYNE3DVisuLayoutContextForCaptureInstance");
}

VYNE3DVisuLayoutContextForCaptureInstance::~VYNE3DVisuLayoutContextForCaptureInstance() {
  Trace(0, "~VYNE3DVisuLayoutContextForCaptureInstance");
  // m_built is set on entry to BuildRep, even when the build then fails; an extension that was
  // never asked to build has no observer to take off.
  if (m_built) {
    QorIZeb2DBoxAutoObservable_var observable(GetImpl());
    if (observable) observable->RemoveObserver(QorIZeb2DBoxAutoObserver_var(GetImpl()));
  }
  // In a destructor this call resolves to this class's own ResetRep, not to an override in a
  // derived class.
  ResetRep();
}

VYNE3DVisuLayoutContextPrintForCaptureInstance::VYNE3DVisuLayoutContextPrintForCaptureInstance()
    : VYNE3DVisuLayoutContextForCaptureInstance(QorVynDisplayPolicy::Print()) {}

VYNE3DVisuLayoutContextPrintForCaptureInstance::~VYNE3DVisuLayoutContextPrintForCaptureInstance() = default;

QorBaseUnknown_var VYNE3DVisuLayoutContextForCaptureInstance::GetReferenceCapture() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  return instance->GetReference();
}

HRESULT VYNE3DVisuLayoutContextForCaptureInstance::ResetRep() {
  // The bag is emptied and the extension's reference dropped; a caller that took it from BuildRep
  // keeps its own.
  if (auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep))) {
    bag->RemoveAllChildren();
    // The base method is called directly because the override would also run Forget and the
    // adapter's version. The test keeps a representation other than this bag referenced.
    if (QorExtIVisu::GetRep() == bag) QorExtIVisu::UnreferenceRep();
  }
  Forget(m_rootRep);
  return S_OK;
}

QorRep* VYNE3DVisuLayoutContextForCaptureInstance::BuildRep() {
  Trace(3, "BuildRep");
  m_built = true;
  // The scope object lives until BuildInstanceBag has returned, so it covers the nested build of
  // the capture's representation too.
  QorVynLayoutContextBuildScope building;
  return BuildInstanceBag();
}

// The weak reference must be set before FillInstanceBag and PlaceRootBy2DPosition run: they take
// no bag argument, and FillInstanceBag finds the bag through m_rootRep. Events are connected last,
// so a build that gives up has connected nothing.
QorRep* VYNE3DVisuLayoutContextForCaptureInstance::BuildInstanceBag() {
  ResetRep();
  QorVynCaptureBagRep* bag = QorVynCaptureBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  m_rootRep = QorRepWeakRef::Of(bag);
  // Every failure below gives the new bag up, so that a failed build leaves nothing behind.
  auto giveUp = [&]() -> QorRep* {
    bag->Destroy();
    Forget(m_rootRep);
    return nullptr;
  };
  if (VYN_NULL(m_rootRep, "")) return giveUp();
  // The result is not tested: a bag that could not be filled is still placed, connected and
  // returned, and a later plain QorModify fills it again. Only the steps that follow can make the
  // build give up.
  FillInstanceBag();
  if (VYN_FALSE(SUCCEEDED(PlaceRootBy2DPosition()), "")) return giveUp();
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return giveUp();
  if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return giveUp();
  QorBaseUnknown_var capture = instance->GetReference();
  QorZebVisuEventsToolbox::Connect(GetImpl(), capture ? capture->GetImpl() : nullptr);
  return bag;
}

// Adds at most one child and does not empty the bag first, so callers must pass a new or emptied
// one. S_OK does not mean that a child was added: a capture without a layout context, or a hidden
// instance in print, leaves the bag empty.
HRESULT VYNE3DVisuLayoutContextForCaptureInstance::FillInstanceBag() {
  auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep));
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  QorBaseUnknown_var capture = GetReferenceCapture();
  if (VYN_NULL(capture, "")) return E_UNEXPECTED;
  VYNI3DVisuLayoutContext_var display(capture);
  if (!display) return S_OK;
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  const bool print = IsPrintContext();
  // Only print falls back on the set held by the capture's display context; the display flavour
  // passes on what it found, even a null set.
  if (print && !set && VYN_FALSE(SUCCEEDED(display->GetAnnotationSet(set)), "")) return E_UNEXPECTED;
  QorBaseUnknown_var self(GetImpl());
  VYNI3DVisuLayoutContextPrint_var printed;
  if (!print) {
    // The set and the father are handed over before the capture's representation is requested
    // below, so that its build can use them. An answer of 1, which
    // VYNE3DVisuLayoutContextForCapture gives when the set does not instantiate the capture,
    // passes SUCCEEDED, and filling goes on.
    if (VYN_FALSE(SUCCEEDED(display->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
    if (VYN_FALSE(SUCCEEDED(display->SetFather(self)), "")) return E_UNEXPECTED;
  } else {
    printed = VYNI3DVisuLayoutContextPrint_var(capture);
    // A missing print context is not an error yet: a hidden instance still ends with S_OK below,
    // and only a visible one fails, for want of a representation.
    if (printed) {
      if (VYN_FALSE(SUCCEEDED(printed->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
      if (VYN_FALSE(SUCCEEDED(printed->SetFather(self)), "")) return E_UNEXPECTED;
    }
  }
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FALSE(SUCCEEDED(access->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
  // The capture's representation, built when it is not yet.
  if (!print) {
    QorRep* rep = manager->BuildRep(QorModelIdentificator(capture->GetImpl(), IID_VYNI3DVisuLayoutContext));
    // When the manager returns nothing, the representation the context already holds is used.
    if (!rep) rep = display->GetRep();
    if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    bag->AddChild(rep);
    return S_OK;
  }
  // In print, an instance whose show attribute reads 1 contributes nothing.
  QorIVisProperties_var properties(GetImpl());
  // Only a successful read can hide the instance; without the properties interface, or when the
  // read fails, it is printed.
  QorVisPropertiesValues values;
  if (properties && SUCCEEDED(properties->GetPropertiesAtt(values, QorVisPropertyShow, 0, 0, 0)) &&
      values.GetShow() == 1)
    return S_OK;
  QorRep* rep = printed ? manager->BuildRep(QorModelIdentificator(capture->GetImpl(), IID_VYNI3DVisuLayoutContextPrint))
                        : nullptr;
  if (!rep && printed) rep = printed->GetRep();
  if (VYN_NULL(rep, "")) return E_UNEXPECTED;
  bag->AddChild(rep);
  return S_OK;
}

// The order of the tests matters. Placement kinds are treated first and do not return at once, so
// the later tests still see them. IsAKindOf also accepts derived notifications, while the
// comparisons with MetaObject() match the exact class only. With no representation there is
// nothing to update, and the answer is 1.
int VYNE3DVisuLayoutContextForCaptureInstance::ModifyRep(const QorNotification& iNotification) {
  Trace(3, "ModifyRep");
  if (!QorExtIVisu::GetRep()) return 1;
  const QorMetaClass* kind = iNotification.GetMetaObject();
  if (!kind) return 0;
  bool handled = false;
  if (iNotification.IsAKindOf("QorModifyPositionMatrix") || iNotification.IsAKindOf("QorZebModifyMatrix")) {
    if (VYN_FALSE(SUCCEEDED(PlaceRootBy2DPosition()), "")) return 1;
    handled = true;
  }
  static const char* const kCaptureKinds[] = {"QorDbiModifyAddDisplayedSupportPlane",
                                              "QorDbiModifyInSupportPlane",
                                              "QorDbiModifyAddChild",
                                              "QorZebModifyViewType",
                                              "QorDbiModifyCurrentCapture",
                                              "QorDbiModifyCurrentLayout",
                                              "QorZebModifyFrame",
                                              "QorZebModifyMatrix3D",
                                              "QorDbiModifyReroute"};
  for (const char* capturesKind : kCaptureKinds)
    if (iNotification.IsAKindOf(capturesKind)) return 1;  // the capture's own context reacts
  if (kind == QorModifyViewFrameStatus::MetaObject()) {
    QorIPLMNavInstance_var instance(GetImpl());
    QorIPLMNavReference* reference = nullptr;
    if (instance && SUCCEEDED(instance->GetInstantiatedReference(&reference)) && reference) {
      // The handler is made before Release because the raw pointer comes with a reference to give
      // back; the handler keeps the object for the call below. Without a context the tests simply
      // go on.
      VYNI3DVisuLayoutContext_var context(reference);
      reference->Release();
      if (context) return context->ModifyRep(iNotification);
    }
  }
  if (kind == QorModify::MetaObject()) {
    // The bag itself is kept and only its content replaced, so whatever holds the bag stays valid.
    // It is placed again after filling, and the answer is 1 even if a step fails.
    if (auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep))) bag->RemoveAllChildren();
    if (VYN_FALSE(SUCCEEDED(FillInstanceBag()), "")) return 1;
    VYN_FALSE(SUCCEEDED(PlaceRootBy2DPosition()), "");
    return 1;
  }
  if (handled) return 1;
  const int answer = QorExtIVisu::ModifyRep(iNotification);
  if (answer == 0) QorSysBftier(666, "VYNE3DVisuLayoutContextForCaptureInstance::ModifyRep");
  return answer;
}

void VYNE3DVisuLayoutContextForCaptureInstance::UnreferenceRep() {
  Trace(1, "UnreferenceRep");
  // The weak reference is dropped first, so that m_rootRep no longer designates a bag the adapter
  // is about to release.
  Forget(m_rootRep);
  VYNE3DVisuAdapter::UnreferenceRep();
}

HRESULT VYNE3DVisuLayoutContextForCaptureInstance::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForCaptureInstance::BuildHighlightLook(const QorPathElement& iPath,
                                                                      QorRepPath& oRepPath) {
  return ConstructRepPath(0, iPath, oRepPath);
}

// iFlag 1 asks the capture's context for a rep path, 0 for a highlight look. The instance bag goes
// in first and the context then adds to the same oRepPath, so after a late failure the path still
// holds the bag.
HRESULT VYNE3DVisuLayoutContextForCaptureInstance::ConstructRepPath(int iFlag, const QorPathElement& iPath,
                                                                    QorRepPath& oRepPath) {
  QorRep* bag = QorExtIVisu::GetRep();
  if (!bag) return E_FAIL;
  // Positions count from 1, and 0 is treated like 1. With 3 elements, position 3 gives 2, and 2 +
  // 1 >= 3 ends the path at the bag; position 1 gives 0, and the path goes on into the capture.
  const int position = iPath.GetPosition() > 0 ? iPath.GetPosition() - 1 : 0;
  oRepPath.AddRep(bag);
  if (position + 1 >= iPath.GetSize()) return S_OK;
  // The part of the path below the capture instance nearest the top; the whole path when none.
  auto passed = std::make_unique<QorPathElement>();
  // In a path of 4 elements whose second is the capture instance, from becomes 2 and elements 3
  // and 4 are copied. If no element is one, from stays 0 and all 4 are copied.
  int from = 0;
  for (int i = 1; i <= iPath.GetSize() && from == 0; ++i)
    if (QorIVynCaptureInstance_var(iPath.GetElement(i))) from = i;
  for (int i = from + 1; i <= iPath.GetSize(); ++i) passed->AddChildElement(iPath.GetElement(i));
  // Adding elements is followed by a return to the top, so that the capture's context starts
  // reading at the first element of the sub-path.
  passed->InitToTopElement();
  QorIPLMNavInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* reference = nullptr;
  if (VYN_FALSE(SUCCEEDED(instance->GetInstantiatedReference(&reference)) && reference, "")) return E_UNEXPECTED;
  QorIPLMNavReference_var navReference(reference);
  reference->Release();
  VYNI3DVisuLayoutContext_var context(navReference);
  if (VYN_NULL(context, "NULL handler")) return E_UNEXPECTED;
  return iFlag == 1 ? context->BuildRepPath(*passed, oRepPath) : context->BuildHighlightLook(*passed, oRepPath);
}

// A stored set is returned without looking at the father again, so a sheet's later change of
// current set is not noticed here while the stored one remains. S_OK may come with a null set, so
// callers must test the handler as well.
HRESULT VYNE3DVisuLayoutContextForCaptureInstance::GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) {
  oAnnotationSet = m_annotationSet.Get();
  if (oAnnotationSet) return S_OK;
  QorIPLMNavInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* father = nullptr;
  if (VYN_FALSE(SUCCEEDED(instance->GetAggregatingReference(&father)), "")) return E_UNEXPECTED;
  QorBaseUnknown_var fatherObject(father);
  if (father) father->Release();
  QorBaseUnknown_var set;
  // A father that is a sheet is not tested as an annotation set, even when it has no current one;
  // the result is then null.
  if (QorIVynSheetSession_var sheet = QorIVynSheetSession_var(fatherObject)) {
    QorIVynAnnotationSet_var current = sheet->GetCurrentAnnotationSet();
    if (current) set = QorBaseUnknown_var(current->GetImpl());
  } else if (QorIVynAnnotationSet_var(fatherObject)) {
    set = QorBaseUnknown_var(fatherObject->GetImpl());
  }
  if (set)
    m_annotationSet = QorBaseUnknown_WR(set->GetImpl());
  else
    m_annotationSet.Reset();
  oAnnotationSet = set;
  return S_OK;
}

// Each getter forwards to the method of the same name in the capture's display context, in the
// print flavour too, and answers null when the instance has no capture or the capture no such
// context.
#define VYN_CAPTURE_CONTEXT_GETTER(NAME)                      \
  QorRep* VYNE3DVisuLayoutContextForCaptureInstance::NAME() { \
    QorBaseUnknown_var capture = GetReferenceCapture();       \
    VYNI3DVisuLayoutContext_var context(capture);             \
    if (VYN_NULL(context, "NULL handler")) return nullptr;    \
    return context->NAME();                                   \
  }
VYN_CAPTURE_CONTEXT_GETTER(GetAnnotatedProductRep)
VYN_CAPTURE_CONTEXT_GETTER(GetLayoutRep)
VYN_CAPTURE_CONTEXT_GETTER(GetSectionedRep)
VYN_CAPTURE_CONTEXT_GETTER(GetClippedRep)
VYN_CAPTURE_CONTEXT_GETTER(GetRootRep)
#undef VYN_CAPTURE_CONTEXT_GETTER

HRESULT VYNE3DVisuLayoutContextForCaptureInstance::UpdateFilters() {
  // Having no capture or no context counts as nothing to update and gives S_OK, unlike in the
  // getters above, where it is checked as an error.
  QorBaseUnknown_var capture = GetReferenceCapture();
  if (!capture) return S_OK;
  VYNI3DVisuLayoutContext_var context(capture);
  return context ? context->UpdateFilters() : S_OK;
}
