/*
 * Shows a layout as one bag of sheet-instance representations, in a display and a print flavour
 * that share this code. BuildRep creates the bag, gives it to the extension and has FillLayoutBag
 * fill it. ListLayoutChildren decides which sheet instances count, and the filling, the
 * added-child notification and the pick paths go by its answer. ModifyRep refills the same bag in
 * place instead of replacing it. Rep paths start at the layout bag and are then handed down to the
 * next context. The bag must exist first: without it ModifyRep answers 0 and the path methods
 * fail.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForLayout.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "QorIVynAnnotationSet.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorModify.h"
#include "QorNotification.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorSysBftier.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"

#include <memory>
#include <string>
#include <vector>

QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForLayout, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNLayout")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForLayout)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextPrintForLayout, TypeOfClass_DataExtension, VYNE3DVisuLayoutContextForLayout,
                    "PCCMemVYNLayout")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContextPrint, VYNE3DVisuLayoutContextPrintForLayout)

namespace {

/// The elements of the path from the first one answering the interface (from the top) down to the
/// leaf; null when none answers.
std::unique_ptr<QorPathElement> FromFirst(const QorPathElement& iPath, const IID& iIID) {
  // Indexes start at 1. For the path layout, sheet instance, sheet and the sheet instance
  // interface, i stops at 2 and the result holds the last two elements.
  for (int i = 1; i <= iPath.GetSize(); ++i) {
    void* answer = nullptr;
    QorBaseUnknown* element = iPath.GetElement(i);
    if (!element || FAILED(element->QueryInterface(iIID, &answer)) || !answer) continue;
    // The query is only a test, so the reference it gave is dropped at once.
    static_cast<QorBaseUnknown*>(answer)->Release();
    auto sub = std::make_unique<QorPathElement>();
    for (int j = i; j <= iPath.GetSize(); ++j) sub->AddChildElement(iPath.GetElement(j));
    sub->InitToTopElement();
    return sub;
  }
  return nullptr;
}

/// Whether the leaf is an annotation set and no other element of the path is one.
bool IsOnlyAnnotationSetAtLeaf(const QorPathElement& iPath) {
  const int size = iPath.GetSize();
  if (size < 1 || !QorIVynAnnotationSet_var(iPath.GetElement(size))) return false;
  // A second set higher up rules the path out: layout, set passes, while set, view, set does not.
  for (int i = 1; i < size; ++i)
    if (QorIVynAnnotationSet_var(iPath.GetElement(i))) return false;
  return true;
}

const char* const kDisplay = "VYNE3DVisuLayoutContextForLayout";
const char* const kPrint = "VYNE3DVisuLayoutContextPrintForLayout";

}  // namespace

VYNE3DVisuLayoutContextForLayout::VYNE3DVisuLayoutContextForLayout()
    : VYNE3DVisuLayoutContextForLayout(kDisplay, QorVynDisplayPolicy()) {}

// iTraceName is kept as a pointer and not copied, so it must outlive the object; both flavours
// pass a constant of this file.
VYNE3DVisuLayoutContextForLayout::VYNE3DVisuLayoutContextForLayout(const char* iTraceName, QorVynDisplayPolicy iPolicy)
    : VYNE3DVisuAdapter(iPolicy), m_traceName(iTraceName) {
  VynVisuTrace(0, m_traceName, m_traceName);
}

VYNE3DVisuLayoutContextForLayout::~VYNE3DVisuLayoutContextForLayout() {
  VynVisuTrace(0, m_traceName, (std::string("~") + m_traceName).c_str());
}

VYNE3DVisuLayoutContextPrintForLayout::VYNE3DVisuLayoutContextPrintForLayout()
    : VYNE3DVisuLayoutContextForLayout(kPrint, QorVynDisplayPolicy::Print()) {}

VYNE3DVisuLayoutContextPrintForLayout::~VYNE3DVisuLayoutContextPrintForLayout() = default;

// FillLayoutBag takes no argument and finds the bag through GetRep, so SetVisuRep must come before
// it. The reference from CreateRep is released once the extension holds the bag, and the AddRef at
// the end is the caller's own.
QorRep* VYNE3DVisuLayoutContextForLayout::BuildRep() {
  VynVisuTrace(3, m_traceName, "BuildRep");
  QorVynLayoutContextBuildScope building;
  QorVynLayoutBagRep* bag = QorVynLayoutBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  // The bag is the extension's representation from here on: the platform keeps the reference
  // returned; a rebuild replaces it.
  QorExtIVisu::SetVisuRep(bag);
  bag->Release();
  VYN_FALSE(SUCCEEDED(FillLayoutBag()), "");
  bag->AddRef();
  return bag;
}

// Three sources are tried in turn, and the first that gives a sheet instance wins. One sheet
// instance among the displayed objects is enough to return the whole displayed list, other objects
// included, so callers test the children themselves.
HRESULT VYNE3DVisuLayoutContextForLayout::ListLayoutChildren(QorListValQorBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  QorIVynLayoutSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FALSE(SUCCEEDED(session->GetDisplayedSheets(oChildren)), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& child : oChildren)
    if (QorIVynSheetInstance_var(child)) return S_OK;
  oChildren.RemoveAll();
  if (QorIVynSheetInstance_var current = session->GetCurrentSheet()) {
    oChildren.Append(QorBaseUnknown_var(current->GetImpl()));
    return S_OK;
  }
  QorIVynSheetsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances = container->GetSheetInstances();
  // The list counts from 1. A layout without sheet instances gives an empty list and still S_OK,
  // hence an empty bag.
  if (instances.Size() >= 1) oChildren.Append(instances[1]);
  return S_OK;
}

// Empties the bag first and adds the children one by one, so an error part way leaves the bag with
// the children added until then. It serves the first build and the refills alike.
HRESULT VYNE3DVisuLayoutContextForLayout::FillLayoutBag() {
  auto* bag = dynamic_cast<Qor3DBagRep*>(QorExtIVisu::GetRep());
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  bag->RemoveAllChildren();
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var children;
  if (VYN_FALSE(SUCCEEDED(ListLayoutChildren(children)), "")) return E_UNEXPECTED;
  QorBaseUnknown_var self(GetImpl());
  for (const QorBaseUnknown_var& child : children) {
    if (VYN_NULL(child, "NULL handler")) continue;
    VYNI3DVisuLayoutContext_var context(child);
    if (!context) continue;
    QorBaseUnknown_var set;
    GetAnnotationSet(set);
    // Set and father are handed over before the representation is asked for, so that the child has
    // both when it builds. The set may be null and is passed on all the same.
    if (VYN_FALSE(SUCCEEDED(context->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
    if (VYN_FALSE(SUCCEEDED(context->SetFather(self)), "")) return E_UNEXPECTED;
    // The print layout runs the plain one's code; the manager builds each child in the flavour of
    // the scene asking, so that a printed layout is made of printed sheet instances.
    QorRep* rep = nullptr;
    if (IsPrintContext()) {
      VYNI3DVisuLayoutContextPrint_var printed(child);
      if (printed && (VYN_FALSE(SUCCEEDED(printed->SetAnnotationSet(set)), "") ||
                      VYN_FALSE(SUCCEEDED(printed->SetFather(self)), "")))
        return E_UNEXPECTED;
      if (printed) {
        rep = manager->BuildRep(QorModelIdentificator(child->GetImpl(), IID_VYNI3DVisuLayoutContextPrint));
        if (!rep) rep = printed->GetRep();
      }
    } else {
      rep = manager->BuildRep(QorModelIdentificator(child->GetImpl(), IID_VYNI3DVisuLayoutContext));
      if (!rep) rep = context->GetRep();
    }
    // A child without the print interface leaves rep null in a print context, and that ends the
    // filling just as a failed build does.
    if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    bag->AddChild(rep);
    QorZebVisuEventsToolbox::Connect(GetImpl(), child->GetImpl());
  }
  return S_OK;
}

// S_OK does not promise a set: with none stored and none current the output is null, and the
// session is asked again on the next call.
HRESULT VYNE3DVisuLayoutContextForLayout::GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) {
  oAnnotationSet = m_annotationSet.Get();
  if (oAnnotationSet) return S_OK;
  QorIVynLayoutSession_var session(GetImpl());
  if (session) {
    QorIVynAnnotationSet_var current = session->GetCurrentAnnotationSet();
    if (current) m_annotationSet = QorBaseUnknown_WR(current->GetImpl());
  }
  oAnnotationSet = m_annotationSet.Get();
  return S_OK;
}

// The order of the tests matters: an added child and a changed current sheet only note that they
// were handled and let the later tests run, while a current capture with a current sheet and a
// generic modification return at once.
int VYNE3DVisuLayoutContextForLayout::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(2, m_traceName, "ModifyRep");
  const QorMetaClass* kind = iNotification.GetMetaObject();
  if (!QorExtIVisu::GetRep()) return 0;
  QorIVynLayoutSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisuLayoutContext_var currentSheet;
  if (QorIVynSheetInstance_var current = session->GetCurrentSheet()) {
    // The context belongs to the sheet behind the current sheet instance, not to the instance
    // itself; it stays null without a current sheet.
    QorIVynSheet_var sheet = current->GetSheet();
    if (sheet) currentSheet = VYNI3DVisuLayoutContext_var(sheet);
  }
  bool handled = false;
  if (kind == QorDbiModifyAddChild::MetaObject()) {
    const auto* added = dynamic_cast<const QorDbiModifyAddChild*>(&iNotification);
    if (!added) return 0;
    const QorBaseUnknown_var& child = added->GetChild();
    if (VYN_NULL(child, "NULL handler")) return E_UNEXPECTED;
    if (!QorIVynSheetInstance_var(child)) return 0;
    QorListValQorBaseUnknown_var children;
    if (VYN_FALSE(SUCCEEDED(ListLayoutChildren(children)), "")) return E_UNEXPECTED;
    // With only the first sheet instance displayed, a second one that is added is not in the list:
    // nothing is refilled, yet the answer is 1.
    if (VynListHolds(children, child) && VYN_FALSE(SUCCEEDED(FillLayoutBag()), "")) return 0;
    handled = true;
  }
  if (dynamic_cast<const QorDbiModifyCurrentSheet*>(&iNotification)) {
    if (VYN_FALSE(SUCCEEDED(FillLayoutBag()), "")) return 0;
    handled = true;
  }
  if (dynamic_cast<const QorDbiModifyCurrentCapture*>(&iNotification) && currentSheet)
    return currentSheet->ModifyRep(iNotification);
  // Compares the exact kind, so a notification class derived from QorModify does not match here.
  if (kind == QorModify::MetaObject()) {
    if (VYN_FALSE(SUCCEEDED(FillLayoutBag()), "")) return 0;
    return 1;
  }
  if (handled) return 1;
  const int answer = QorExtIVisu::ModifyRep(iNotification);
  if (answer == 0) QorSysBftier(666, (std::string(m_traceName) + "::ModifyRep").c_str());
  return answer;
}

void VYNE3DVisuLayoutContextForLayout::UnreferenceRep() {
  VynVisuTrace(1, m_traceName, "UnreferenceRep");
  VYNE3DVisuAdapter::UnreferenceRep();
}

HRESULT VYNE3DVisuLayoutContextForLayout::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForLayout::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(0, iPath, oRepPath);
}

// iFlag 1 builds a rep path and 0 a highlight look; the same flag chooses the method called on the
// next context down, or on the adapter when no case here applies.
HRESULT VYNE3DVisuLayoutContextForLayout::ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorRep* bag = QorExtIVisu::GetRep();
  if (!bag) return E_FAIL;
  oRepPath.AddRep(bag);
  // The reading position counted from 0 at the top (no position: the top); nothing below it: done.
  const int position = iPath.GetPosition() > 0 ? iPath.GetPosition() - 1 : 0;
  // In a path of 4 read at position 1, position becomes 0 and 1 >= 4 is false, so the search goes
  // on; read at position 4 it becomes 3, and the bag alone is the answer.
  if (position + 1 >= iPath.GetSize()) return S_OK;
  // Elements above the layout are dropped, so that element 1 is the layout and element 2 the one
  // just below it.
  std::unique_ptr<QorPathElement> sub = FromFirst(iPath, IID_QorIVynLayout);
  if (!sub)
    return iFlag == 1 ? VYNE3DVisuAdapter::BuildRepPath(iPath, oRepPath)
                      : VYNE3DVisuAdapter::BuildHighlightLook(iPath, oRepPath);
  QorPathElement* picked = nullptr;
  QorBaseUnknown_var pickedObject;
  if (VYN_FALSE(SUCCEEDED(FindPickedSubPath(*sub, 1, picked, pickedObject)), "")) return E_UNEXPECTED;
  std::unique_ptr<QorPathElement> pickedPath(picked);
  if (pickedPath) return SheetInstancesRepPath(iFlag, std::move(pickedPath), pickedObject, oRepPath);
  if (std::unique_ptr<QorPathElement> fromInstance = FromFirst(*sub, IID_QorIVynSheetInstance)) {
    QorListValQorBaseUnknown_var children;
    if (VYN_FALSE(SUCCEEDED(ListLayoutChildren(children)), "")) return E_UNEXPECTED;
    // A sheet instance that the layout does not show now has no place in the bag, so no path leads
    // to it.
    if (!VynListHolds(children, fromInstance->GetElement(1))) return E_FAIL;
  } else if (IsOnlyAnnotationSetAtLeaf(*sub)) {
    return S_OK;  // an annotation set shown directly in the layout: the layout bag alone
  }
  if (sub->GetSize() >= 2) {
    VYNI3DVisuLayoutContext_var context(sub->GetElement(2));
    if (context)
      return iFlag == 1 ? context->BuildRepPath(*sub, oRepPath) : context->BuildHighlightLook(*sub, oRepPath);
  }
  return iFlag == 1 ? VYNE3DVisuAdapter::BuildRepPath(iPath, oRepPath)
                    : VYNE3DVisuAdapter::BuildHighlightLook(iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForLayout::SheetInstancesRepPath(int iFlag, std::unique_ptr<QorPathElement> iPickedPath,
                                                                const QorBaseUnknown_var& iPickedObject,
                                                                QorRepPath& ioRepPath) {
  // saved keeps the part down to the layout bag for each attempt, while the output starts empty:
  // it stays empty on an error, on no match and on several matches.
  QorRepPath saved = ioRepPath;
  ioRepPath = QorRepPath();
  // A capture instance picked through another capture instance: the inner one leads.
  if (QorIVynCaptureInstance_var(iPickedObject) && iPickedPath->GetSize() >= 2 &&
      QorIVynCaptureInstance_var(iPickedPath->GetElement(2))) {
    auto rest = std::make_unique<QorPathElement>();
    for (int i = 2; i <= iPickedPath->GetSize(); ++i) rest->AddChildElement(iPickedPath->GetElement(i));
    iPickedPath = std::move(rest);
  }
  QorListValQorBaseUnknown_var children;
  if (VYN_FALSE(SUCCEEDED(ListLayoutChildren(children)), "")) return E_UNEXPECTED;
  std::vector<QorRepPath> kept;
  HRESULT last = E_FAIL;
  for (const QorBaseUnknown_var& child : children) {
    if (VYN_NULL(QorIVynSheetInstance_var(child), "NULL handler")) continue;
    VYNI3DVisuLayoutContext_var context(child);
    if (!context) continue;
    // Each attempt needs its own copy, because the sheet instance is put on top: capture instance,
    // view becomes sheet instance, capture instance, view.
    QorPathElement clone(*iPickedPath);
    clone.AddFatherElement(child->GetImpl());
    clone.InitToTopElement();
    QorRepPath copy = saved;
    last = iFlag == 1 ? context->BuildRepPath(clone, copy) : context->BuildHighlightLook(clone, copy);
    if (SUCCEEDED(last)) kept.push_back(copy);
  }
  if (kept.empty()) return E_FAIL;
  // Resolved by two sheet instances or more: the pick is ambiguous and nothing is highlighted.
  if (kept.size() == 1)
    for (int i = 1; i <= kept.front().GetSize(); ++i)
      if (!VYN_NULL(kept.front().GetRep(i), "")) ioRepPath.AddRep(kept.front().GetRep(i));
  return last;
}
