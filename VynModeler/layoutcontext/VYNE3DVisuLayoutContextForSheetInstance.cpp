/*
 * Shows a sheet instance in a layout by building a bag that holds the layout-context
 * representation of its reference sheet, in a display and a print flavour that share all the logic
 * here. A build first resets the previous bag, gives the sheet's context an annotation set and
 * this instance as father, lets the visualization manager build the sheet, then places the bag and
 * connects the events. Path requests add the bag and go on to the sheet's context, while filter
 * updates go straight to it. The bag is known weakly through m_rootRep; its creation reference
 * goes to the caller of BuildRep.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForSheetInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynVisuTraces.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSheetInstance.h"
#include "QorMathTransformation.h"
#include "QorModify.h"
#include "QorNotification.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorSysBftier.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"

#include <memory>
#include <string>

// Both flavours extend the same PCCMemVYNSheetInstance object and differ in the interface they are
// tied to, so one sheet instance can have a display bag and a print bag at the same time.
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForSheetInstance, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForSheetInstance)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextPrintForSheetInstance, TypeOfClass_DataExtension,
                    VYNE3DVisuLayoutContextForSheetInstance, "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContextPrint, VYNE3DVisuLayoutContextPrintForSheetInstance)

namespace {

const char* const kDisplay = "VYNE3DVisuLayoutContextForSheetInstance";
const char* const kPrint = "VYNE3DVisuLayoutContextPrintForSheetInstance";

}  // namespace

VYNE3DVisuLayoutContextForSheetInstance::VYNE3DVisuLayoutContextForSheetInstance()
    : VYNE3DVisuLayoutContextForSheetInstance(kDisplay, QorVynDisplayPolicy()) {}

// The pointer is kept, not a copy of the text, so iTraceName must outlive the object; the two
// literals above do.
VYNE3DVisuLayoutContextForSheetInstance::VYNE3DVisuLayoutContextForSheetInstance(const char* iTraceName,
                                                                                 QorVynDisplayPolicy iPolicy)
    : VYNE3DVisuAdapter(iPolicy), m_traceName(iTraceName) {
  VynVisuTrace(0, m_traceName, m_traceName);
}

// When a print object is destroyed its own part is already gone here, so the call runs this
// class's ResetRep and would not reach an override in the print class.
VYNE3DVisuLayoutContextForSheetInstance::~VYNE3DVisuLayoutContextForSheetInstance() {
  VynVisuTrace(0, m_traceName, (std::string("~") + m_traceName).c_str());
  ResetRep();
}

VYNE3DVisuLayoutContextPrintForSheetInstance::VYNE3DVisuLayoutContextPrintForSheetInstance()
    : VYNE3DVisuLayoutContextForSheetInstance(kPrint, QorVynDisplayPolicy::Print()) {}

VYNE3DVisuLayoutContextPrintForSheetInstance::~VYNE3DVisuLayoutContextPrintForSheetInstance() = default;

QorRep* VYNE3DVisuLayoutContextForSheetInstance::BuildRep() {
  VynVisuTrace(3, m_traceName, "BuildRep");
  // Lives until BuildRep returns, so the sheet's build, started from FillInstanceBag, also runs
  // inside this scope.
  QorVynLayoutContextBuildScope building;
  return BuildInstanceBag();
}

HRESULT VYNE3DVisuLayoutContextForSheetInstance::ResetRep() {
  // The bag is emptied and the extension's own reference dropped; a caller that took the bag from
  // BuildRep keeps its reference (and an empty bag).
  if (auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep))) {
    bag->RemoveAllChildren();
    // The extension's reference is dropped only when it is to this bag; if it holds none, or
    // another representation, that is left alone.
    if (QorExtIVisu::GetRep() == bag) QorExtIVisu::UnreferenceRep();
  }
  Forget(m_rootRep);
  return S_OK;
}

QorBaseUnknown_var VYNE3DVisuLayoutContextForSheetInstance::GetReferenceSheet() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  return instance->GetReference();
}

// Returns the bag with its creation reference, or null after destroying it and forgetting
// m_rootRep. m_rootRep has to be set before FillInstanceBag, which finds the bag through it, and
// the events are connected last, so that a failed build connects nothing.
QorRep* VYNE3DVisuLayoutContextForSheetInstance::BuildInstanceBag() {
  ResetRep();
  bool failed = false;
  QorVynSheetBagRep* bag = QorVynSheetBagRep::CreateRep();
  if (VYN_NULL(bag, "")) {
    failed = true;
  } else {
    // The caller (the platform's GiveRep) takes the creation reference as the extension's own.
    m_rootRep = QorRepWeakRef::Of(bag);
    if (VYN_NULL(m_rootRep, "NULL handler")) failed = true;
  }
  if (!failed && VYN_FALSE(SUCCEEDED(FillInstanceBag()), "")) failed = true;
  if (failed) {
    // Reports a failed check in addition to the one that set the flag, so a failed fill is traced
    // twice here; the tests count both.
    VYN_FALSE(false, "");
    // A bag nobody takes goes at once, so that a failed build leaves nothing behind.
    if (bag) bag->Destroy();
    Forget(m_rootRep);
    return nullptr;
  }
  if (VYN_FALSE(SUCCEEDED(PlaceRootBy2DPosition()), "")) {
    bag->Destroy();
    Forget(m_rootRep);
    return nullptr;
  }
  // The fill has already failed if there was no reference sheet; it is fetched again because
  // Connect needs the object itself.
  QorBaseUnknown_var sheet = GetReferenceSheet();
  if (!sheet) {
    bag->Destroy();
    Forget(m_rootRep);
    return nullptr;
  }
  QorZebVisuEventsToolbox::Connect(GetImpl(), sheet->GetImpl());
  return bag;
}

// A sheet without a display layout context gives S_OK and an empty bag, for print as well, because
// that check comes before the flavours part.
HRESULT VYNE3DVisuLayoutContextForSheetInstance::FillInstanceBag() {
  QorRep* bag = RepOf(m_rootRep);
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(bag && manager, "")) return E_UNEXPECTED;
  QorBaseUnknown_var sheet = GetReferenceSheet();
  if (!sheet) return E_UNEXPECTED;
  VYNI3DVisuLayoutContext_var display(sheet);
  if (!display) return S_OK;
  QorBaseUnknown_var set;
  // The instance's own set comes first. Only print falls back to the set of the sheet's display
  // context; the display flavour passes even a null set on.
  VYNE3DVisuAdapter::GetAnnotationSet(set);
  const bool print = IsPrintContext();
  if (!set && print && VYN_FALSE(SUCCEEDED(display->GetAnnotationSet(set)), "")) return E_UNEXPECTED;
  QorBaseUnknown_var self(GetImpl());
  QorRep* sheetRep = nullptr;
  if (print) {
    VYNI3DVisuLayoutContextPrint_var printed(sheet);
    if (!printed) return E_UNEXPECTED;
    // Set and father go in before the build, so that the sheet is built with this instance's
    // context. The sheet has one such context per flavour, so a later build from another instance
    // of the same sheet tells it a new set and father.
    if (VYN_FALSE(SUCCEEDED(printed->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
    if (VYN_FALSE(SUCCEEDED(printed->SetFather(self)), "")) return E_UNEXPECTED;
    sheetRep = manager->BuildRep(QorModelIdentificator(sheet->GetImpl(), IID_VYNI3DVisuLayoutContextPrint));
    // When the manager returns nothing, the representation the context already holds is used; the
    // fill fails only if that is null too.
    if (!sheetRep) sheetRep = printed->GetRep();
  } else {
    if (VYN_FALSE(SUCCEEDED(display->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
    if (VYN_FALSE(SUCCEEDED(display->SetFather(self)), "")) return E_UNEXPECTED;
    sheetRep = manager->BuildRep(QorModelIdentificator(sheet->GetImpl(), IID_VYNI3DVisuLayoutContext));
    if (!sheetRep) sheetRep = display->GetRep();
  }
  if (VYN_NULL(sheetRep, "")) return E_UNEXPECTED;
  auto* instanceBag = dynamic_cast<Qor3DBagRep*>(bag);
  if (VYN_NULL(instanceBag, "")) return E_UNEXPECTED;
  return SUCCEEDED(instanceBag->AddChild(sheetRep)) ? S_OK : E_UNEXPECTED;
}

int VYNE3DVisuLayoutContextForSheetInstance::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(2, m_traceName, "ModifyRep");
  const QorMetaClass* kind = iNotification.GetMetaObject();
  if (!kind) return 0;
  // Before the first build there is nothing to update, so the notification counts as handled and
  // no build is started.
  if (!GetRep()) return 1;
  if (kind == QorModify::MetaObject()) {
    UpdateFilters();
    return 1;
  }
  // A 0 from the platform is reported under this flavour's name but not passed on: the caller
  // still gets 1.
  if (QorExtIVisu::ModifyRep(iNotification) == 0) QorSysBftier(666, (std::string(m_traceName) + "::ModifyRep").c_str());
  return 1;
}

HRESULT VYNE3DVisuLayoutContextForSheetInstance::UpdateFilters() {
  QorBaseUnknown_var sheet = GetReferenceSheet();
  if (!sheet) return S_OK;
  VYNI3DVisuLayoutContext_var context(sheet);
  return context ? context->UpdateFilters() : S_OK;
}

void VYNE3DVisuLayoutContextForSheetInstance::UnreferenceRep() {
  VynVisuTrace(1, m_traceName, "UnreferenceRep");
  VYNE3DVisuAdapter::UnreferenceRep();
  Forget(m_rootRep);
}

HRESULT VYNE3DVisuLayoutContextForSheetInstance::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForSheetInstance::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(0, iPath, oRepPath);
}

// iFlag 1 asks the sheet for its representation path, any other value for its highlight look; the
// instance's own part is the same for both.
HRESULT VYNE3DVisuLayoutContextForSheetInstance::ComputeRepPath(int iFlag, const QorPathElement& iPath,
                                                                QorRepPath& oRepPath) {
  QorRep* bag = GetRep();
  if (!bag) return E_FAIL;
  // The reading position counted from 0 at the top (no position: the top); nothing below it: done.
  const int position = iPath.GetPosition() > 0 ? iPath.GetPosition() - 1 : 0;
  oRepPath.AddRep(bag);
  // With 4 elements and reading position 2, position is 1 and 1 + 1 < 4, so the sheet adds its
  // part; at reading position 4, 3 + 1 >= 4 and the bag alone is the answer.
  if (position + 1 >= iPath.GetSize()) return S_OK;
  // The part of the path below the sheet instance nearest the top; the whole path when none.
  std::unique_ptr<QorPathElement> passed(new QorPathElement);
  // Elements count from 1, so 0 means no sheet instance was found and the copy starts at element
  // 1. For layout, sheet instance, sheet, capture instance, from becomes 2 and the sheet receives
  // elements 3 and 4.
  int from = 0;
  for (int i = 1; i <= iPath.GetSize() && from == 0; ++i)
    if (QorIVynSheetInstance_var(iPath.GetElement(i))) from = i;
  for (int i = from + 1; i <= iPath.GetSize(); ++i) passed->AddChildElement(iPath.GetElement(i));
  passed->InitToTopElement();
  QorIPLMNavInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* reference = nullptr;
  if (VYN_FALSE(SUCCEEDED(instance->GetInstantiatedReference(&reference)) && reference, "")) return E_UNEXPECTED;
  // The handler is made before the raw reference is released, so the object stays held across the
  // Release.
  QorIPLMNavReference_var navReference(reference);
  reference->Release();
  if (VYN_NULL(navReference, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisuLayoutContext_var context(navReference);
  if (VYN_NULL(context, "NULL handler")) return E_UNEXPECTED;
  return iFlag == 1 ? context->BuildRepPath(*passed, oRepPath) : context->BuildHighlightLook(*passed, oRepPath);
}
