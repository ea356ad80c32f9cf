/*
 * Answers the layout-context visualisation calls for three late types. The annotation set owns a
 * bag that stays empty, and its path requests reach the component's VYNI3DVisu only once it holds
 * a representation and a layout is current. The MBD view looks that interface up again through
 * GetImpl() in each forwarding method and stores no representation itself. The view instance
 * inherits all of this and changes only the name written in the traces.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForAnnotationSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynVisuTraces.h"

#include "Qor3DRep.h"
#include "QorIVynAnnotationSetSession.h"
#include "VYNI3DVisu.h"

#include <string>

// The last string is the late type the class extends; the tie then lets that type answer
// VYNI3DVisuLayoutContext through the class.
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForAnnotationSet, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForAnnotationSet)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForMBDView, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDView")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForMBDView)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForMBDViewInstance, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemMBDViewInstance")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForMBDViewInstance)

namespace {

const char* const kSet = "VYNE3DVisuLayoutContextForAnnotationSet";

}  // namespace

// ---- annotation set --------------------------------------------------------------------------------

VYNE3DVisuLayoutContextForAnnotationSet::VYNE3DVisuLayoutContextForAnnotationSet() { VynVisuTrace(0, kSet, kSet); }

VYNE3DVisuLayoutContextForAnnotationSet::~VYNE3DVisuLayoutContextForAnnotationSet() {
  VynVisuTrace(0, kSet, "~VYNE3DVisuLayoutContextForAnnotationSet");
}

QorRep* VYNE3DVisuLayoutContextForAnnotationSet::BuildRep() {
  VynVisuTrace(3, kSet, "BuildRep");
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  // The result of the check is not used, so a bag that could not be created goes back to the
  // caller as null.
  VYN_NULL(bag, "");
  return bag;
}

int VYNE3DVisuLayoutContextForAnnotationSet::ModifyRep(const QorNotification&) {
  VynVisuTrace(2, kSet, "ModifyRep");
  return 1;
}

void VYNE3DVisuLayoutContextForAnnotationSet::UnreferenceRep() {
  VynVisuTrace(1, kSet, "UnreferenceRep");
  VYNE3DVisuAdapter::UnreferenceRep();
}

HRESULT VYNE3DVisuLayoutContextForAnnotationSet::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForAnnotationSet::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ComputeRepPath(0, iPath, oRepPath);
}

// iFlag 1 asks for the build path, another value for the highlight look. No representation held
// gives E_FAIL and no session interface E_UNEXPECTED; without a current layout or a 3D display the
// answer is S_OK with oRepPath untouched.
HRESULT VYNE3DVisuLayoutContextForAnnotationSet::ComputeRepPath(int iFlag, const QorPathElement& iPath,
                                                                QorRepPath& oRepPath) {
  // The qualified call skips virtual dispatch: the test concerns this extension's own
  // representation, not that of the 3D display used below.
  if (!QorExtIVisu::GetRep()) return E_FAIL;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  // Outside a layout the set's paths are not asked through its layout context.
  if (!session->GetCurrentLayout()) return S_OK;
  VYNI3DVisu_var visu(GetImpl());
  if (!visu) return S_OK;
  return iFlag == 1 ? visu->BuildRepPath(iPath, oRepPath) : visu->BuildHighlightLook(iPath, oRepPath);
}

// ---- MBD view and MBD view instance ----------------------------------------------------------------

VYNE3DVisuLayoutContextForMBDView::VYNE3DVisuLayoutContextForMBDView()
    : VYNE3DVisuLayoutContextForMBDView("VYNE3DVisuLayoutContextForMBDView") {}

// The pointer is kept, not the text, so iTraceName must outlive the object; both default
// constructors pass string literals.
VYNE3DVisuLayoutContextForMBDView::VYNE3DVisuLayoutContextForMBDView(const char* iTraceName) : m_traceName(iTraceName) {
  VynVisuTrace(0, m_traceName, m_traceName);
}

// Serves the instance class too, which is why the name is put together from m_traceName instead of
// being written out.
VYNE3DVisuLayoutContextForMBDView::~VYNE3DVisuLayoutContextForMBDView() {
  VynVisuTrace(0, m_traceName, (std::string("~") + m_traceName).c_str());
}

QorRep* VYNE3DVisuLayoutContextForMBDView::BuildRep() {
  VynVisuTrace(3, m_traceName, "BuildRep");
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->BuildRep() : nullptr;
}

QorRep* VYNE3DVisuLayoutContextForMBDView::GiveRep() {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->GiveRep() : nullptr;
}

int VYNE3DVisuLayoutContextForMBDView::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(2, m_traceName, "ModifyRep");
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->ModifyRep(iNotification) : 0;
}

void VYNE3DVisuLayoutContextForMBDView::UnreferenceRep() {
  VynVisuTrace(1, m_traceName, "UnreferenceRep");
  VYNI3DVisu_var visu(GetImpl());
  // The display is asked first; the adapter's own call below runs even when there is no display.
  if (visu) visu->UnreferenceRep();
  VYNE3DVisuAdapter::UnreferenceRep();
}

HRESULT VYNE3DVisuLayoutContextForMBDView::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->BuildRepPath(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuLayoutContextForMBDView::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->BuildHighlightLook(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuLayoutContextForMBDView::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->DecodeGraphic(iPick, oPath) : E_FAIL;
}

// The answer is the display's representation, so it becomes null as soon as the display gives its
// own up.
QorRep* VYNE3DVisuLayoutContextForMBDView::GetRep() {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->GetRep() : nullptr;
}

HRESULT VYNE3DVisuLayoutContextForMBDView::IsHighlightValid(QorPathElement& iPath) {
  VYNI3DVisu_var visu(GetImpl());
  return visu ? visu->IsHighlightValid(iPath) : E_FAIL;
}

VYNE3DVisuLayoutContextForMBDViewInstance::VYNE3DVisuLayoutContextForMBDViewInstance()
    : VYNE3DVisuLayoutContextForMBDView("VYNE3DVisuLayoutContextForMBDViewInstance") {}

// Nothing to trace here: the base destructor runs next and writes the trace under the instance's
// name.
VYNE3DVisuLayoutContextForMBDViewInstance::~VYNE3DVisuLayoutContextForMBDViewInstance() = default;
