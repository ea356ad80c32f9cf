/*
 * Shows a sheet as a bag with two parts: a 3D part holding the representations of its capture
 * instances, and a 2D-to-3D carrier whose 2D bag holds the background view and the sheet frame.
 * The 3D part is built first, because the 2D part is placed from the bounding box of the sheet
 * bag. Sheet bag and 3D part are held by weak references; carrier, 2D bag and frame by one counted
 * reference each. ModifyRep redoes the part concerned, or everything on a delete. The path methods
 * lead a pick through the sheet bag and the 3D part into a capture instance.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForSheet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynSheetActivateBackground.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "Qor2DCustomRep.h"
#include "Qor2DRep.h"
#include "QorDelete.h"
#include "QorI2DGeoVisu.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSheet.h"
#include "QorIZebSheetFormat.h"
#include "QorMathFloat.h"
#include "QorModify.h"
#include "QorNotification.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorSysBftier.h"
#include "QorTransientPathElementRep.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebFrameReps.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "QorZebVisuToolbox.h"
#include "VYNI3DVisu.h"
#include "VynModelerDefinitions.h"

#include <memory>
#include <string>
#include <vector>

QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForSheet, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForSheet)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextPrintForSheet, TypeOfClass_DataExtension, VYNE3DVisuLayoutContextForSheet,
                    "PCCMemVYNSheet")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContextPrint, VYNE3DVisuLayoutContextPrintForSheet)

namespace {

const char* const kDisplay = "VYNE3DVisuLayoutContextForSheet";
const char* const kPrint = "VYNE3DVisuLayoutContextPrintForSheet";

/// The frame colour of a sheet whose background is not active, and of a view mode outside a byte.
constexpr unsigned int kInactiveFrameColor = 253;

// Compares the implementation objects, so two handles on different interfaces of one component are
// equal; a null is equal to nothing, not even to another null.
bool SameComponent(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

/// Takes the representation out of every bag that holds it (the platform's bags drop their
/// reference), so that a destroyed part no longer shows in the tree.
void TakeOutOfParents(QorRep* iRep) {
  if (!iRep) return;
  // The list is copied, because each RemoveChild changes the parents of iRep while the loop runs.
  const std::vector<QorRep*> parents = iRep->GetParents();
  for (QorRep* parent : parents) {
    if (auto* carrier = dynamic_cast<Qor2DTo3DRep*>(parent))
      carrier->RemoveChild(iRep);
    else if (auto* bag3D = dynamic_cast<Qor3DBagRep*>(parent))
      bag3D->RemoveChild(iRep);
    else if (auto* bag2D = dynamic_cast<Qor2DBagRep*>(parent))
      bag2D->RemoveChild(iRep);
  }
}

/// Destroys a representation held with one reference: out of its bags, emptied, reference dropped.
template <class R>
void DestroyOwned(R*& ioRep) {
  if (!ioRep) return;
  R* rep = ioRep;
  // The member is cleared before the representation goes, so it does not point at something
  // destroyed.
  ioRep = nullptr;
  rep->AddRef();  // alive while it leaves its bags
  TakeOutOfParents(rep);
  rep->Destroy();
  rep->Release();
}

/// Drops the one reference held on a representation, leaving it where it lies.
template <class R>
void ReleaseOwned(R*& ioRep) {
  if (ioRep) ioRep->Release();
  ioRep = nullptr;
}

/// The elements of the path from the index on, as a new path with its reading position at the top.
std::unique_ptr<QorPathElement> PathFrom(const QorPathElement& iPath, int iFrom) {
  // From 2 on, the path capture instance, view, text gives view, text; an index past the end gives
  // an empty path.
  auto path = std::make_unique<QorPathElement>();
  for (int i = iFrom; i <= iPath.GetSize(); ++i) path->AddChildElement(iPath.GetElement(i));
  path->InitToTopElement();
  return path;
}

}  // namespace

VYNE3DVisuLayoutContextForSheet::VYNE3DVisuLayoutContextForSheet() : VYNE3DVisuLayoutContextForSheet(kDisplay, false) {}

VYNE3DVisuLayoutContextForSheet::VYNE3DVisuLayoutContextForSheet(const char* iTraceName, bool iPrint)
    : VYNE3DVisuAdapter(iPrint ? QorVynDisplayPolicy::Print() : QorVynDisplayPolicy()), m_traceName(iTraceName) {
  // The print flavour writes its own traces whatever the level.
  if (!iPrint) VynVisuTrace(0, m_traceName, m_traceName);
}

VYNE3DVisuLayoutContextForSheet::~VYNE3DVisuLayoutContextForSheet() {
  if (!IsPrintContext()) VynVisuTrace(0, m_traceName, (std::string("~") + m_traceName).c_str());
  ResetRep();
}

// Passing true selects the print policy and keeps the base constructor from tracing, so
// construction is traced once, here.
VYNE3DVisuLayoutContextPrintForSheet::VYNE3DVisuLayoutContextPrintForSheet()
    : VYNE3DVisuLayoutContextForSheet(kPrint, true) {
  QorSysBftier(999, (std::string(kPrint) + "::" + kPrint).c_str());
}

VYNE3DVisuLayoutContextPrintForSheet::~VYNE3DVisuLayoutContextPrintForSheet() {
  QorSysBftier(999, (std::string(kPrint) + "::~" + kPrint).c_str());
}

QorRep* VYNE3DVisuLayoutContextForSheet::BuildRep() {
  VynVisuTrace(3, m_traceName, "BuildRep");
  // Stays in force until BuildSheetBag returns, so the capture instances asked for their
  // representations build inside it too.
  QorVynLayoutContextBuildScope building;
  return BuildSheetBag();
}

// ---- build ----------------------------------------------------------------------------------------

void VYNE3DVisuLayoutContextForSheet::ReleaseParts() {
  // Gives up the sheet's hold without destroying anything: the first three are counted references,
  // the last two weak ones with nothing to release.
  ReleaseOwned(m_frame);
  ReleaseOwned(m_2DBag);
  ReleaseOwned(m_2DTo3DRep);
  Forget(m_3DPart);
  Forget(m_sheetBag);
}

void VYNE3DVisuLayoutContextForSheet::AbandonBuild() {
  // Nobody took anything of this build yet: it all goes at once.
  DestroyOwned(m_frame);
  // The order is from the inside out: the frame lies in the 2D bag and the 2D bag in the carrier.
  DestroyOwned(m_2DBag);
  DestroyOwned(m_2DTo3DRep);
  Destroy3DPart();
  QorRep* bag = RepOf(m_sheetBag);
  if (auto* sheetBag = dynamic_cast<Qor3DBagRep*>(bag)) sheetBag->RemoveAllChildren();
  if (bag && QorExtIVisu::GetRep() == bag) QorExtIVisu::SetVisuRep(nullptr);
  Forget(m_sheetBag);
}

// Returns the bag with one reference for the caller, or null after taking apart what was built.
// The members must be released first, since the build overwrites them and the old references would
// be lost.
QorRep* VYNE3DVisuLayoutContextForSheet::BuildSheetBag() {
  // A repeated build replaces the earlier one: its representations stay with whoever holds them.
  ReleaseParts();
  QorVynSheetBagRep* bag = QorVynSheetBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  // The extension holds the bag from here on; the reference handed out is added at the end.
  QorExtIVisu::SetVisuRep(bag);
  bag->Release();
  m_sheetBag = QorRepWeakRef::Of(bag);
  if (VYN_NULL(m_sheetBag, "")) {
    AbandonBuild();
    return nullptr;
  }
  // The order is fixed: Build2DPart reads the bounding box of the sheet bag and, through
  // UpdateBackgroundActivation, needs the 3D part. A failed 3D part skips the 2D one.
  if (VYN_FALSE(SUCCEEDED(Build3DPart()), "") || VYN_FALSE(SUCCEEDED(Build2DPart()), "")) {
    AbandonBuild();
    return nullptr;
  }
  bag->AddRef();
  return bag;
}

HRESULT VYNE3DVisuLayoutContextForSheet::Build3DPart() {
  auto* sheetBag = dynamic_cast<Qor3DBagRep*>(RepOf(m_sheetBag));
  if (VYN_NULL(sheetBag, "")) return E_UNEXPECTED;
  QorVyn3DBagRep* part = QorVyn3DBagRep::CreateRep();
  if (VYN_NULL(part, "")) return E_UNEXPECTED;
  // The weak reference is set before the filling, because Fill3DPart finds the part through it;
  // the sheet bag's reference keeps the part alive after the Release.
  m_3DPart = QorRepWeakRef::Of(part);
  sheetBag->AddChild(part);
  part->Release();  // the sheet bag holds it
  if (VYN_FALSE(SUCCEEDED(Fill3DPart()), "")) return E_UNEXPECTED;
  return S_OK;
}

// Prepares one capture instance and gives its representation in the flavour of this sheet. The
// instance must answer VYNI3DVisuLayoutContext, which Fill3DPart tests before the call. S_OK may
// come with a null oRep, for instance when the print interface is missing in a print context, so
// the caller has to check the pointer.
HRESULT VYNE3DVisuLayoutContextForSheet::ShowCaptureInstance(const QorBaseUnknown_var& iInstance, QorRep*& oRep) {
  oRep = nullptr;
  VYNI3DVisuLayoutContext_var display(iInstance);
  QorBaseUnknown_var set;
  VYNE3DVisuAdapter::GetAnnotationSet(set);
  const bool print = IsPrintContext();
  // A print sheet without a set of its own takes the one of the instance's display context; a
  // display sheet passes the null on.
  if (!set && print && VYN_FALSE(SUCCEEDED(display->GetAnnotationSet(set)), "")) return E_UNEXPECTED;
  QorBaseUnknown_var self(GetImpl());
  if (print) {
    VYNI3DVisuLayoutContextPrint_var printed(iInstance);
    if (!printed) return S_OK;
    if (VYN_FALSE(SUCCEEDED(printed->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
    if (VYN_FALSE(SUCCEEDED(printed->SetFather(self)), "")) return E_UNEXPECTED;
    // The print flavour's own representation, built by that flavour when it has none yet.
    oRep = printed->GetRep();
    if (!oRep) oRep = printed->GiveRep();
    return S_OK;
  }
  if (VYN_FALSE(SUCCEEDED(display->SetAnnotationSet(set)), "")) return E_UNEXPECTED;
  if (VYN_FALSE(SUCCEEDED(display->SetFather(self)), "")) return E_UNEXPECTED;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  oRep = manager->BuildRep(QorModelIdentificator(iInstance->GetImpl(), IID_VYNI3DVisuLayoutContext));
  if (!oRep) oRep = display->GetRep();
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForSheet::Fill3DPart() {
  auto* part = dynamic_cast<Qor3DBagRep*>(RepOf(m_3DPart));
  if (VYN_NULL(part && QorVisManager::GetVisManager(), "")) return E_UNEXPECTED;
  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  for (const QorBaseUnknown_var& instance : instances) {
    if (VYN_NULL(instance, "NULL handler")) continue;
    // View instances that are not capture instances, or have no layout context, are skipped
    // without an error.
    if (!VYNI3DVisuLayoutContext_var(instance) || !QorIVynCaptureInstance_var(instance)) continue;
    QorRep* rep = nullptr;
    if (FAILED(ShowCaptureInstance(instance, rep))) return E_UNEXPECTED;
    // Unlike a skipped instance, a capture instance without a representation fails the whole part,
    // and in BuildSheetBag the whole sheet bag with it.
    if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    part->AddChild(rep);
    QorZebVisuEventsToolbox::Connect(GetImpl(), instance->GetImpl());
  }
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForSheet::Build2DPart() {
  auto* sheetBag = dynamic_cast<Qor3DBagRep*>(RepOf(m_sheetBag));
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(sheetBag && manager, "")) return E_UNEXPECTED;
  QorBaseUnknown_var self(GetImpl());
  // The sheet is in the drawing context while the background and the frame are built; each return
  // below goes through leave, which undoes this push.
  if (VYN_FALSE(SUCCEEDED(QorZebCurrentContextServices::PushObjectInContext(self)), "")) return E_UNEXPECTED;
  // Every way out takes the sheet out of the drawing context again.
  auto leave = [](HRESULT iResult) -> HRESULT {
    const HRESULT popped = QorZebCurrentContextServices::PopObjectInContext();
    // A failed pop turns a success into E_UNEXPECTED but does not replace an earlier error.
    if (SUCCEEDED(iResult) && VYN_FALSE(SUCCEEDED(popped), "")) return E_UNEXPECTED;
    return iResult;
  };
  m_2DTo3DRep = Qor2DTo3DRep::CreateRep();
  if (VYN_NULL(m_2DTo3DRep, "")) return leave(E_UNEXPECTED);
  sheetBag->AddChild(m_2DTo3DRep);
  m_2DTo3DRep->Set2DPriorityAsZ(1);
  m_2DTo3DRep->Set2DAdvancedPriority(1);
  m_2DBag = Qor2DBagRep::CreateRep();
  if (VYN_NULL(m_2DBag, "")) return leave(E_UNEXPECTED);
  m_2DTo3DRep->AddChild(m_2DBag);
  QorIVynBackgroundViewAccess_var access(self);
  if (VYN_NULL(access, "NULL handler")) return leave(E_UNEXPECTED);
  // A missing view, or one without QorI2DGeoVisu, only leaves the background out. The one error in
  // the condition below is a failed AddDelegatedVisuObject, which is reached after the earlier
  // tests have passed.
  QorIZebView_var zebView = access->GetBackgroundZebView();
  QorIVynAuthView_var authView = access->GetBackgroundAuthView();
  // The background shows only when its authoring view gives a 2D representation.
  if (zebView && QorI2DGeoVisu_var(zebView) && QorI2DGeoVisu_var(authView) &&
      manager->BuildRep(QorModelIdentificator(authView->GetImpl(), IID_QorI2DGeoVisu)) &&
      VYN_FALSE(SUCCEEDED(QorZebVisuToolbox::AddDelegatedVisuObject(QorBaseUnknown_var(zebView), m_2DBag)), ""))
    return leave(E_UNEXPECTED);
  if (VYN_FALSE(SUCCEEDED(Place2DPart()), "")) return leave(E_UNEXPECTED);
  if (VYN_FALSE(SUCCEEDED(BuildSheetFrame()), "")) return leave(E_UNEXPECTED);
  // Comes after the frame, because it also sets the frame's colour.
  UpdateBackgroundActivation();
  QorZebVisuToolbox::SetVisualPriority(21, *m_2DBag);
  return leave(S_OK);
}

HRESULT VYNE3DVisuLayoutContextForSheet::Place2DPart() {
  auto* sheetBag = dynamic_cast<Qor3DBagRep*>(RepOf(m_sheetBag));
  if (VYN_NULL(sheetBag && m_2DTo3DRep, "")) return E_UNEXPECTED;
  QorMathPointf lower(0.0f, 0.0f, 0.0f), upper(0.0f, 0.0f, 0.0f);
  ComputeBoundingBox(sheetBag, lower, upper);
  // The carrier moves to the lowest z of the sheet bag: with lower.z at -12.5 the 2D part is
  // shifted by -12.5 along z, while x and y stay as they are.
  m_2DTo3DRep->SetMatrix(QorMathTransformation::Translation(QorMathVector(0.0, 0.0, lower.z)));
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForSheet::BuildSheetFrame() {
  if (VYN_NULL(m_2DBag, "NULL handler")) return E_UNEXPECTED;
  QorIVynSheet_var sheet(GetImpl());
  QorIZebSheetFormat_var format(GetImpl());
  if (VYN_NULL(sheet && format, "NULL handler")) return E_UNEXPECTED;
  unsigned char shown = 0;
  if (VYN_NULL(SUCCEEDED(format->GetFrameMode(shown)), "NULL handler")) return E_UNEXPECTED;
  // Two settings can hide the frame, the format's mode and the sheet's own. Either way the answer
  // is S_OK and m_frame stays null, which the other methods accept.
  if (!shown) return S_OK;
  if (sheet->GetFrameMode() == QorIVynSheet::FrameHidden) return S_OK;
  const QorVynSheetSize size = sheet->GetSheetSize();
  // m_frame must be empty on entry, or its reference would be lost; ModifyRep calls DestroyFrame
  // before it comes here.
  m_frame = QorZebSheetFrameGradient::CreateRep(static_cast<float>(size.width), static_cast<float>(size.height));
  if (m_frame) m_2DBag->AddChild(m_frame);
  return S_OK;
}

void VYNE3DVisuLayoutContextForSheet::UpdateBackgroundActivation() {
  if (VYN_NULL(m_2DBag && m_3DPart, "")) return;
  QorIVynSheetActivateBackground_var background(GetImpl());
  if (VYN_NULL(background, "NULL handler")) return;
  // These are the values for an inactive background: colour 253, pick mode 1 for the 2D bag and 0
  // for the 3D part. An active one swaps the two pick modes and takes the colour from the view
  // mode.
  int value = static_cast<int>(kInactiveFrameColor);
  unsigned int pick2D = 1;
  int pick3D = 0;
  if (background->IsActive()) {
    background->GetViewMode(value);
    pick2D = 0;
    pick3D = 1;
  }
  m_2DBag->SetPickMode(pick2D);
  if (auto* part = dynamic_cast<Qor3DFilterBagRep*>(RepOf(m_3DPart))) part->SetPickMode(pick3D);
  if (!m_frame) return;
  // A view mode of 120 is used as colour 120, while -1 or 300 falls back to 253, because the
  // colour index has to fit in one byte.
  const unsigned int color = value >= 0 && value <= 255 ? static_cast<unsigned int>(value) : kInactiveFrameColor;
  if (m_frame->IsAKindOf("Qor2DCustomRep")) {
    // A custom representation keeps attributes for its single primitives, counted from 1. They are
    // read, given the new colour and written back, so the other attributes stay as they are.
    for (int i = 1; i <= m_frame->GetGPSize(); ++i) {
      QorGraphicAttributeSet attributes;
      if (FAILED(m_frame->GetAttribut(i, attributes))) continue;
      attributes.SetColorIndex(static_cast<unsigned char>(color));
      m_frame->SetAttribut(i, attributes);
    }
  } else {
    m_frame->SetColor(color);
  }
}

// ---- destruction ----------------------------------------------------------------------------------

void VYNE3DVisuLayoutContextForSheet::Destroy3DPart() {
  if (QorRep* part = RepOf(m_3DPart)) {
    // The capture instances' representations are taken out before the part itself goes.
    if (auto* bag = dynamic_cast<Qor3DBagRep*>(part)) bag->RemoveAllChildren();
    // Only the sheet bag holds it: out of it, it goes.
    TakeOutOfParents(part);
  }
  Forget(m_3DPart);
}

void VYNE3DVisuLayoutContextForSheet::DestroyFrame() { DestroyOwned(m_frame); }

// Takes the scene apart from the frame outwards, for the destructor and for a delete notification.
// Where ReleaseParts leaves the parts with their holders, this removes them from the bags that
// show them.
HRESULT VYNE3DVisuLayoutContextForSheet::ResetRep() {
  DestroyFrame();
  DestroyOwned(m_2DBag);
  DestroyOwned(m_2DTo3DRep);
  Destroy3DPart();
  // The sheet bag is emptied and the extension's own hold dropped; whoever took it keeps it, empty.
  if (QorRep* bag = RepOf(m_sheetBag)) {
    if (auto* sheetBag = dynamic_cast<Qor3DBagRep*>(bag)) sheetBag->RemoveAllChildren();
    if (QorExtIVisu::GetRep() == bag) QorExtIVisu::UnreferenceRep();
  }
  Forget(m_sheetBag);
  return S_OK;
}

void VYNE3DVisuLayoutContextForSheet::UnreferenceRep() {
  VynVisuTrace(1, m_traceName, "UnreferenceRep");
  QorExtIVisu::UnreferenceRep();
  // The parts are released and not destroyed, so a bag still held elsewhere keeps its content.
  ReleaseParts();
}

// ---- modifications --------------------------------------------------------------------------------

HRESULT VYNE3DVisuLayoutContextForSheet::Rebuild3DPart() {
  Destroy3DPart();
  if (VYN_FALSE(SUCCEEDED(Build3DPart()), "")) return E_UNEXPECTED;
  // The 2D part stays the sheet bag's last child, after the new 3D part.
  auto* sheetBag = dynamic_cast<Qor3DBagRep*>(RepOf(m_sheetBag));
  // The carrier survives between RemoveChild and AddChild because m_2DTo3DRep holds its own
  // reference.
  if (sheetBag && m_2DTo3DRep && sheetBag->RemoveChild(m_2DTo3DRep) == S_OK) sheetBag->AddChild(m_2DTo3DRep);
  // Added or removed captures can change the lowest z, so the 2D part is placed again.
  if (VYN_FALSE(SUCCEEDED(Place2DPart()), "")) return E_UNEXPECTED;
  return S_OK;
}

// Answers 0 while nothing is built; a failed rebuild still answers 1. Added and removed children
// and the frame are matched by their exact kind, a deletion and the activation of the background
// by IsAKindOf, so derived notifications match there too.
int VYNE3DVisuLayoutContextForSheet::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(2, m_traceName, "ModifyRep");
  const QorMetaClass* kind = iNotification.GetMetaObject();
  if (!QorExtIVisu::GetRep() || !m_sheetBag) return 0;
  bool handled = false;
  if (kind == QorDbiModifyAddChild::MetaObject()) {
    if (const auto* added = dynamic_cast<const QorDbiModifyAddChild*>(&iNotification)) {
      if (!QorIVynCaptureInstance_var(added->GetChild())) return 1;
      if (FAILED(Rebuild3DPart())) return 1;
      handled = true;
    }
  }
  // A removed child is not tested for its type, unlike an added one: any removal rebuilds the 3D
  // part.
  if (kind == QorDbiModifyRemoveChild::MetaObject() && dynamic_cast<const QorDbiModifyRemoveChild*>(&iNotification)) {
    if (FAILED(Rebuild3DPart())) return 1;
    handled = true;
  }
  if (kind == QorZebModifyFrame::MetaObject()) {
    DestroyFrame();
    if (VYN_FALSE(SUCCEEDED(BuildSheetFrame()), "")) return 1;
    handled = true;
  }
  if (iNotification.IsAKindOf("QorDelete")) {
    // A new sheet bag takes the place of the old one here, where the other branches keep the bag
    // and exchange its content.
    ResetRep();
    if (QorRep* rebuilt = BuildSheetBag()) rebuilt->Release();  // the extension holds it
    handled = true;
  }
  if (iNotification.IsAKindOf("QorModify") &&
      QorModify::GetInterfaceIID(iNotification) == IID_QorIVynSheetActivateBackground) {
    QorIVynBackgroundViewAccess_var access(GetImpl());
    if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
    // The background view is told of a change before the pick modes and the frame colour are
    // updated. Nothing is rebuilt, and a sheet without a background view skips this step.
    if (QorIVynAuthView_var view = access->GetBackgroundAuthView()) {
      QorModify changed(view->GetImpl(), QorBaseUnknown::ClassId(), 1);
      QorZebVisuEventsToolbox::DispatchNotification(view->GetImpl(), changed);
    }
    UpdateBackgroundActivation();
    return 1;
  }
  if (kind == QorModify::MetaObject()) {
    if (FAILED(Rebuild3DPart())) return 1;
    if (VYN_FALSE(SUCCEEDED(UpdateFilters()), "")) return 0;
    return 1;
  }
  if (handled) return 1;
  // A notification the base class leaves unhandled is traced, yet the answer is still 1.
  if (QorExtIVisu::ModifyRep(iNotification) == 0) QorSysBftier(666, (std::string(m_traceName) + "::ModifyRep").c_str());
  return 1;
}

HRESULT VYNE3DVisuLayoutContextForSheet::UpdateFilters() {
  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  for (const QorBaseUnknown_var& instance : instances) {
    if (VYN_NULL(instance, "NULL handler")) continue;
    if (VYNI3DVisuLayoutContext_var context{instance}) context->UpdateFilters();
  }
  return S_OK;
}

// ---- paths ----------------------------------------------------------------------------------------

HRESULT VYNE3DVisuLayoutContextForSheet::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForSheet::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(0, iPath, oRepPath);
}

// Without a picked capture the adapter decides. A pick inside a capture is tried through each
// capture instance of the sheet; a pick that ends at a capture is led through the one instance of
// that capture in this sheet.
HRESULT VYNE3DVisuLayoutContextForSheet::ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorRep* sheetBag = RepOf(m_sheetBag);
  if (!sheetBag) return E_FAIL;
  QorPathElement* first = nullptr;
  QorBaseUnknown_var firstObject;
  if (VYN_FALSE(SUCCEEDED(FindPickedSubPath(iPath, 1, first, firstObject)), "")) {
    oRepPath.AddRep(sheetBag);
    return E_UNEXPECTED;
  }
  std::unique_ptr<QorPathElement> firstPath(first);
  // Nothing picked inside a capture: the adapter's path, which starts with the sheet bag itself.
  if (!firstPath)
    return iFlag == 1 ? VYNE3DVisuAdapter::BuildRepPath(iPath, oRepPath)
                      : VYNE3DVisuAdapter::BuildHighlightLook(iPath, oRepPath);
  oRepPath.AddRep(sheetBag);
  if (QorRep* part = RepOf(m_3DPart)) oRepPath.AddRep(part);
  QorPathElement* inner = nullptr;
  QorBaseUnknown_var innerObject;
  if (VYN_FALSE(SUCCEEDED(FindPickedSubPath(iPath, 0, inner, innerObject)), "")) return E_UNEXPECTED;
  std::unique_ptr<QorPathElement> innerPath(inner);
  if (innerPath) return BuildInstancePaths(iFlag, *innerPath, oRepPath);

  // The pick stops at a capture instance: this sheet's own instance of that capture takes it.
  if (VYN_NULL(firstObject, "NULL handler")) return E_FAIL;
  QorBaseUnknown_var capture;
  // A picked capture counts as it is, a picked capture instance through the capture it refers to;
  // anything else leaves capture null and ends in E_FAIL.
  if (QorIVynCapture_var(firstObject)) {
    capture = firstObject;
  } else if (QorIVynCaptureInstance_var instance{firstObject}) {
    QorIVynCapture_var reference = instance->GetCapture();
    if (reference) capture = QorBaseUnknown_var(reference->GetImpl());
  }
  if (VYN_NULL(capture, "NULL handler")) return E_FAIL;
  QorIVynPLMReference_var sheet(GetImpl());
  if (VYN_NULL(sheet, "NULL handler")) return E_FAIL;
  QorListValQorBaseUnknown_var children;
  if (VYN_FALSE(SUCCEEDED(sheet->ListChildren(VynModelerDefinitions::VYNCaptureInstance.GetCoreType(), children)), ""))
    return E_FAIL;
  QorBaseUnknown_var own;
  for (const QorBaseUnknown_var& child : children) {
    QorIVynPLMInstance_var instance(child);
    QorBaseUnknown_var reference = instance ? instance->GetReference() : QorBaseUnknown_var();
    if (VYN_NULL(reference, "NULL handler")) return E_FAIL;
    // The first match wins when the sheet holds several instances of the capture.
    if (SameComponent(reference, capture)) {
      own = child;
      break;
    }
  }
  if (!own) return E_FAIL;
  // The picked instance gives way to this sheet's own.
  std::unique_ptr<QorPathElement> through = PathFrom(*firstPath, 2);
  // Picked instance, view, text has lost its first element and now becomes own instance, view,
  // text.
  through->AddFatherElement(own->GetImpl());
  through->InitToTopElement();
  VYNI3DVisuLayoutContext_var context(own);
  if (!context) return E_FAIL;
  return iFlag == 1 ? context->BuildRepPath(*through, oRepPath) : context->BuildHighlightLook(*through, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForSheet::BuildInstancePaths(int iFlag, const QorPathElement& iInnerSubPath,
                                                            QorRepPath& ioRepPath) {
  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  // The path so far (the sheet bag and the 3D part) leads each instance's own path.
  const QorRepPath saved = ioRepPath;
  // The output is rebuilt with one transient element for each instance that resolved the pick: of
  // three instances with two matches, two elements remain. No match gives an empty path and still
  // S_OK.
  ioRepPath.RemoveAll();
  for (const QorBaseUnknown_var& instance : instances) {
    if (VYN_NULL(instance, "NULL handler")) continue;
    if (!QorIVynCaptureInstance_var(instance)) continue;
    QorRepPath copy = saved;
    // Only an exact S_OK counts; other answers, success codes included, drop the instance and the
    // loop goes on.
    if (BuildPathThroughInstance(iFlag, instance, iInnerSubPath, copy) != S_OK) continue;
    // The whole path of this instance is packed into one representation, so several paths can
    // stand side by side in ioRepPath.
    QorTransientPathElementRep* rep = QorTransientPathElementRep::CreateRep(copy, 1);
    if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    ioRepPath.AddRep(rep);
    rep->Release();  // the rep path holds it
  }
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForSheet::BuildPathThroughInstance(int iFlag, const QorBaseUnknown_var& iCaptureInstance,
                                                                  const QorPathElement& iSubPath,
                                                                  QorRepPath& ioRepPath) {
  if (!iCaptureInstance) return E_FAIL;
  if (!QorIVynCaptureInstance_var(iCaptureInstance)) return S_OK;
  // The same sub-path serves the next instance, so the sheet and the capture instance are put on
  // top of a copy: view, text becomes sheet, capture instance, view, text.
  std::unique_ptr<QorPathElement> clone(iSubPath.Clone());
  if (VYN_NULL(clone, "")) return E_UNEXPECTED;
  clone->AddFatherElement(GetImpl(), iCaptureInstance->GetImpl());
  clone->InitToTopElement();
  VYNI3DVisuLayoutContext_var context(iCaptureInstance);
  if (VYN_NULL(context, "NULL handler")) return E_UNEXPECTED;
  return iFlag == 1 ? context->BuildRepPath(*clone, ioRepPath) : context->BuildHighlightLook(*clone, ioRepPath);
}
