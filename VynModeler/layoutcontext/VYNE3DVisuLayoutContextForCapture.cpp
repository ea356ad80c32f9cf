/*
 * Builds and maintains a capture's picture inside a layout as one tree: a capture bag holding a
 * placed 3D part and a mixed 2D/3D node, which carries the frame bag and the bag of 2D content.
 * BuildCaptureBag makes the 3D part, places it, then makes the 2D part, whose frame is measured
 * last round the rest. The fields are weak references, so the tree itself keeps the parts alive,
 * the frame having an extra owner. ResetRep takes the parts out; GetLayoutRep and Get2DContentRep
 * build again what is missing. The print flavour borrows the display flavour's 3D root when there
 * is one.
 */
#include "layoutcontext/VYNE3DVisuLayoutContextForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynActivateLook.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/VYNIVisuAccess.h"

#include "Qor2DCustomRep.h"
#include "QorCaptureFrameStandIns.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorISpecObject.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetMetalSupportPlane.h"
#include "QorIVynView3DPosition.h"
#include "QorIZebPLMFeatAccess.h"
#include "QorModify.h"
#include "QorNotification.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebVisuToolbox.h"
#include "VYNIFilterAccess.h"

#include <algorithm>
#include <string>

// Both classes extend the same late type and differ by interface: VYNI3DVisuLayoutContext leads to
// the display flavour, VYNI3DVisuLayoutContextPrint to the print flavour.
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextForCapture, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContext, VYNE3DVisuLayoutContextForCapture)
QOR_IMPLEMENT_CLASS(VYNE3DVisuLayoutContextPrintForCapture, TypeOfClass_DataExtension,
                    VYNE3DVisuLayoutContextForCapture, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNI3DVisuLayoutContextPrint, VYNE3DVisuLayoutContextPrintForCapture)

static QorVynSetting s_cornerFrame("QOR_VYN_CORNER_FRAME");

namespace {

constexpr int kNoteView = 20;

const char* const kDisplay = "VYNE3DVisuLayoutContextForCapture";
const char* const kPrint = "VYNE3DVisuLayoutContextPrintForCapture";

// The kind is tested before the cast; null or another kind gives null, so callers need a single
// check.
Qor3DBagRep* As3DBag(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor3DBagRep") ? static_cast<Qor3DBagRep*>(iRep) : nullptr;
}
Qor2DBagRep* As2DBag(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor2DBagRep") ? static_cast<Qor2DBagRep*>(iRep) : nullptr;
}
Qor2DTo3DRep* As2DTo3D(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor2DTo3DRep") ? static_cast<Qor2DTo3DRep*>(iRep) : nullptr;
}

/// Stores the weak reference of a new representation, releasing the one it replaces.
QorRepWeakRef* Replace(QorRepWeakRef*& ioField, QorRep* iRep) {
  if (ioField) ioField->Release();
  // Only a weak reference is stored: the caller must put the part in a bag, or keep a reference,
  // before it releases the creation reference.
  ioField = QorRepWeakRef::Of(iRep);
  return ioField;
}

/// Takes a representation out of the tree: emptied, then out of every bag that holds it, so that it
/// goes unless somebody else keeps it.
void DestroyPart(QorRep* iRep) {
  if (!iRep) return;
  // Held while it is being detached: leaving its last bag could otherwise destroy iRep while the
  // loop still uses it. The Release at the end then lets it go.
  iRep->AddRef();
  if (Qor2DTo3DRep* mixed = As2DTo3D(iRep))
    mixed->RemoveAllChildren();
  else if (Qor3DBagRep* bag3 = As3DBag(iRep))
    bag3->RemoveAllChildren();
  else if (Qor2DBagRep* bag2 = As2DBag(iRep))
    bag2->RemoveAllChildren();
  // A copy of the list, because RemoveChild can change the parents while they are walked.
  const std::vector<QorRep*> parents = iRep->GetParents();
  for (QorRep* parent : parents) {
    if (Qor2DTo3DRep* mixed = As2DTo3D(parent))
      mixed->RemoveChild(iRep);
    else if (Qor3DBagRep* bag3 = As3DBag(parent))
      bag3->RemoveChild(iRep);
    else if (Qor2DBagRep* bag2 = As2DBag(parent))
      bag2->RemoveChild(iRep);
  }
  iRep->Release();
}

}  // namespace

// ---- life ------------------------------------------------------------------------------------------

VYNE3DVisuLayoutContextForCapture::VYNE3DVisuLayoutContextForCapture()
    : VYNE3DVisuLayoutContextForCapture(QorVynDisplayPolicy()) {}

// The print constructor comes through here too, so creating a print context writes two traces,
// kDisplay's and then kPrint's.
VYNE3DVisuLayoutContextForCapture::VYNE3DVisuLayoutContextForCapture(QorVynDisplayPolicy iPolicy)
    : VYNE3DVisuAdapter(iPolicy) {
  VynVisuTrace(0, kDisplay, kDisplay);
}

VYNE3DVisuLayoutContextForCapture::~VYNE3DVisuLayoutContextForCapture() {
  VynVisuTrace(0, kDisplay, "~VYNE3DVisuLayoutContextForCapture");
  // ResetRep can stop early, so the loop and the release below clear the fields and the frame's
  // reference whatever it returned. It also leaves m_captureBag for reuse, which makes this the
  // place where that field is given up.
  ResetRep();
  for (QorRepWeakRef** field : {&m_captureBag, &m_3DPartBag, &m_2DTo3DRep, &m_frameBag, &m_frameRep, &m_2DContentBag})
    Forget(*field);
  if (m_ownedFrame) m_ownedFrame->Release();
  m_ownedFrame = nullptr;
}

VYNE3DVisuLayoutContextPrintForCapture::VYNE3DVisuLayoutContextPrintForCapture()
    : VYNE3DVisuLayoutContextForCapture(QorVynDisplayPolicy::Print()) {
  VynVisuTrace(0, kPrint, kPrint);
}

VYNE3DVisuLayoutContextPrintForCapture::~VYNE3DVisuLayoutContextPrintForCapture() {
  VynVisuTrace(0, kPrint, "~VYNE3DVisuLayoutContextPrintForCapture");
}

// GetImpl() leads back to the component, so the print flavour reaches the display flavour of the
// same capture this way.
VYNI3DVisuLayoutContext_var VYNE3DVisuLayoutContextForCapture::DisplayContext() {
  return VYNI3DVisuLayoutContext_var(GetImpl());
}

// ---- building --------------------------------------------------------------------------------------

void VYNE3DVisuLayoutContextForCapture::ResetCaptureFilters() {
  VYNIFilterAccess_var access(GetImpl());
  if (!access) return;
  // Each reset is paired with clearing its m_applied pointer, so the record of an applied filter
  // does not outlast the filter.
  access->ResetDisplayedElementsFilter();
  m_appliedDisplayedElementsFilter = nullptr;
  access->ResetProductFilter();
  m_appliedProductFilter = nullptr;
  access->ResetPlaneObjectsFilter();
  m_appliedPlaneObjectsFilter = nullptr;
  access->ResetProductOccurrenceFilter();
  m_appliedProductOccurrenceFilter = nullptr;
}

QorRep* VYNE3DVisuLayoutContextForCapture::BuildRep() {
  VynVisuTrace(3, kDisplay, "BuildRep");
  ResetCaptureFilters();
  return BuildCaptureBag();
}

// Returns the capture bag with a reference for the caller, or null when the position, its matrix
// or the bag cannot be had. A failure in one of the three part steps skips the later ones but
// still returns the bag; a part that was not made then shows as missing in IsRepComplete.
QorRep* VYNE3DVisuLayoutContextForCapture::BuildCaptureBag() {
  QorIVynView3DPosition_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return nullptr;
  QorMathTransformation matrix;
  // The matrix is not used here, as UpdatePlacementMatrix reads it again; asking now makes a
  // capture without one fail before its existing picture is taken down.
  if (FAILED(position->Get3DMatrix(matrix))) return nullptr;
  // A repeated build gives the previous parts up first and fills the same capture bag again, so that
  // the bags that show the picture go on showing it; no reference to what it replaces stays.
  QorVynCaptureBagRep* bag = nullptr;
  if (m_captureBag) {
    ResetRep();
    QorRep* previous = RepOf(m_captureBag);
    if (previous && previous->IsAKindOf("QorVynCaptureBagRep")) {
      bag = static_cast<QorVynCaptureBagRep*>(previous);
      // ResetRep takes out only the parts it tracks; this clears whatever else the bag still
      // holds.
      bag->RemoveAllChildren();
      bag->AddRef();  // the caller's
    }
  }
  // Reached on a first build, and also when the weak reference no longer leads to a capture bag.
  if (!bag) {
    bag = QorVynCaptureBagRep::CreateRep();
    if (VYN_NULL(bag, "")) return nullptr;
    if (VYN_NULL(Replace(m_captureBag, bag), "")) {
      bag->Release();
      return nullptr;
    }
  }
  SetVisuRep(bag);
  if (VYN_FAILED_HR(Build3DPart(), "") || VYN_FAILED_HR(UpdatePlacementMatrix(), "") ||
      VYN_FAILED_HR(Build2DPart(), ""))
    return bag;
  // Optional: a father that is no controller is passed over, and a failed SetProvider is reported
  // without affecting the picture.
  if (QorIRyxFrameMiniBoxController_var controller{GetFatherObject()})
    VYN_FAILED_HR(controller->SetProvider(QorBaseUnknown_var(GetImpl())), "");
  return bag;
}

HRESULT VYNE3DVisuLayoutContextForCapture::Build3DPart() {
  Qor3DBagRep* captureBag = As3DBag(RepOf(m_captureBag));
  if (VYN_NULL(captureBag, "")) return E_UNEXPECTED;
  QorVyn3DBagRep* part = QorVyn3DBagRep::CreateRep();
  if (VYN_NULL(part, "")) return E_UNEXPECTED;
  // The order is weak reference, parent, release: dropping the creation reference before AddChild
  // would destroy the new part.
  Replace(m_3DPartBag, part);
  captureBag->AddChild(part);
  part->Release();  // the capture bag's reference keeps it
  if (VYN_NULL(m_3DPartBag, "")) return E_UNEXPECTED;
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  VYNIVisuAccess_var access(GetImpl());
  // The set is handed over before the scene is built below. A refusal stops the build, whereas
  // having no set or no access does not.
  if (set && access && FAILED(access->SetAnnotationSet(set))) return E_UNEXPECTED;
  SetInLayoutContext(true);
  Qor3DBagRep* root = nullptr;
  bool borrowed = false;
  if (IsPrintContext()) {
    // GetRootRep leaves its reference with the display flavour, while BuildRep gives one to the
    // caller. The borrowed flag remembers which case applies, so that only a root built here is
    // released after AddChild.
    if (VYNI3DVisuLayoutContext_var display = DisplayContext()) root = As3DBag(display->GetRootRep());
    borrowed = root != nullptr;
  }
  if (!root) {
    // The qualified name is essential: an unqualified BuildRep would come back through
    // BuildCaptureBag to this method and recurse.
    QorRep* built = VYNE3DVisuAdapter::BuildRep();
    root = As3DBag(built);
    // A scene of another kind cannot serve as root, so the reference received with it is given
    // back.
    if (built && !root) built->Release();
  }
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  part->AddChild(root);
  if (!borrowed) root->Release();  // the caller's reference of BuildRep, now the 3D part's
  return S_OK;
}

// The matrix goes on the 3D part and not on the capture bag, so the 2D part beside it does not
// move with it; BuildFrame sets that part's depth.
HRESULT VYNE3DVisuLayoutContextForCapture::UpdatePlacementMatrix() {
  if (VYN_NULL(m_3DPartBag, "")) return E_UNEXPECTED;
  Qor3DBagRep* part = As3DBag(RepOf(m_3DPartBag));
  if (VYN_NULL(part, "")) return E_UNEXPECTED;
  QorIVynView3DPosition_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  QorMathTransformation matrix;
  if (VYN_FAILED_HR(position->Get3DMatrix(matrix), "")) return E_UNEXPECTED;
  SetBagMatrix(part, matrix, true);
  return S_OK;
}

// The mixed node has to exist before the frame bag and the content bag can hang under it.
// BuildFrame comes last because it needs m_frameBag and measures the capture bag with the 2D
// content already in place.
HRESULT VYNE3DVisuLayoutContextForCapture::Build2DPart() {
  Qor3DBagRep* captureBag = As3DBag(RepOf(m_captureBag));
  if (VYN_NULL(captureBag, "")) return E_UNEXPECTED;
  Qor2DTo3DRep* mixed = Qor2DTo3DRep::CreateRep();
  if (VYN_NULL(mixed, "")) return E_UNEXPECTED;
  Replace(m_2DTo3DRep, mixed);
  captureBag->AddChild(mixed);
  mixed->Release();
  if (VYN_NULL(m_2DTo3DRep, "")) return E_UNEXPECTED;
  mixed->Set2DPriorityAsZ(1);
  mixed->Set2DAdvancedPriority(1);
  Qor2DBagRep* frameBag = Qor2DBagRep::CreateRep();
  if (VYN_NULL(frameBag, "")) return E_UNEXPECTED;
  Replace(m_frameBag, frameBag);
  mixed->AddChild(frameBag);
  frameBag->Release();
  if (VYN_NULL(m_frameBag, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(Build2DContent(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildFrame(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::Build2DContent() {
  QorIVynCapture_var capture(GetImpl());
  if (!capture) return S_OK;
  QorBaseUnknown_var content;
  // Having no 2D content is no failure: no bag is made, and Get2DContentRep then answers null.
  if (capture->Get2DContentObject(content) != S_OK || !content) return S_OK;
  Qor2DBagRep* bag = nullptr;
  if (m_2DContentBag) {
    bag = As2DBag(RepOf(m_2DContentBag));
    if (VYN_NULL(bag, "")) return E_UNEXPECTED;
    // The bag is kept for a single child, the content's representation. A refill takes the old one
    // out first, so that the content is not shown twice.
    if (VYN_FALSE(bag->GetChildCount() <= 1, "")) return E_UNEXPECTED;
    if (bag->GetChildCount() == 1) {
      QorRep* child = bag->GetChild(1);
      if (VYN_NULL(child, "")) return E_UNEXPECTED;
      if (VYN_FALSE(bag->RemoveChild(child) == S_OK, "")) return E_UNEXPECTED;
    }
  } else {
    Qor2DTo3DRep* mixed = As2DTo3D(RepOf(m_2DTo3DRep));
    if (VYN_NULL(mixed, "")) return E_UNEXPECTED;
    bag = Qor2DBagRep::CreateRep();
    if (VYN_NULL(bag, "")) return E_UNEXPECTED;
    mixed->AddChild(bag);
    Replace(m_2DContentBag, bag);
    bag->Release();
    if (VYN_NULL(m_2DContentBag, "")) return E_UNEXPECTED;
  }
  if (VYN_FAILED_HR(QorZebVisuToolbox::AddDelegatedVisuObject(content, bag), "")) return E_UNEXPECTED;
  return S_OK;
}

// The view-frame setting comes first: 0 hides the frame and ends the matter. Next the capture's
// own flag decides, and last the layout's display mode can hide a note view's frame. A component
// that is no capture keeps its frame visible.
HRESULT VYNE3DVisuLayoutContextForCapture::ComputeFrameVisibility(bool& oVisible) {
  oVisible = true;
  QorIVynCapture_var capture(GetImpl());
  if (!capture) return S_OK;
  const int viewType = static_cast<int>(capture->GetViewType());
  QorIZebPLMFeatAccess_var featAccess(GetImpl());
  if (VYN_NULL(featAccess, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var feature(featAccess->GetPLMFeature());
  QorIZebSettingsProvider_var provider = QorZebSettingsToolbox::GetZebSettingsProvider(QorBaseUnknown_var(feature));
  if (VYN_NULL(provider, "NULL handler")) return E_UNEXPECTED;
  if (provider->GetViewFrameSetting() == 0) {
    oVisible = false;
    return S_OK;
  }
  if (QorIVynCaptureVisu_var visu{GetImpl()}) {
    // Starts at 1, so the frame stays visible if the call leaves the flag unwritten.
    unsigned char flag = 1;
    visu->GetFrameVisibility(flag);
    oVisible = flag != 0;
  }
  // The layout is looked up only where it can still change the answer, for a note view whose frame
  // is visible so far.
  if (oVisible && viewType == kNoteView) {
    // The layout's display mode is its session mode: mode 1 shows note views without their frame.
    QorIVynLayoutSession_var session(GetLayoutOfCapture());
    if (session && session->GetDisplayMode() == 1) oVisible = false;
  }
  return S_OK;
}

QorBaseUnknown_var VYNE3DVisuLayoutContextForCapture::GetLayoutOfCapture() {
  const QorBaseUnknown_var instance = GetFatherObject();
  // The climb has a fixed length, so it must start from a capture instance; from another kind of
  // father three steps would end on the wrong object.
  if (!QorIVynCaptureInstance_var(instance)) return QorBaseUnknown_var();
  // Up the layout contexts: capture instance, sheet, sheet instance, layout.
  QorBaseUnknown_var object = instance;
  // Step 0 reaches the sheet, step 1 the sheet instance and step 2 the layout. An object without a
  // layout context on the way ends the climb with a null handler, as does a last object without a
  // layout session.
  for (int step = 0; step < 3; ++step) {
    VYNI3DVisuLayoutContext_var context(object);
    if (!context) return QorBaseUnknown_var();
    QorBaseUnknown_var father;
    context->GetFather(father);
    object = father;
  }
  return QorIVynLayoutSession_var(object) ? object : QorBaseUnknown_var();
}

namespace {
/// Switches the show mode of the displayed sheet-metal support planes (0 hides them, 1 shows them).
HRESULT ShowSheetMetalPlanes(const QorIVynDisplayedSupportPlaneSet_var& iDisplayed, QorWxnBgndEmbeddedCell* iCell,
                             int iMode) {
  // Planes that are not sheet metal, whose kind cannot be read or is not 1, are passed over
  // without an error.
  for (const QorBaseUnknown_var& plane : iDisplayed->ListDisplayedSupportPlanes()) {
    QorIVynSheetMetalSupportPlane_var sheetMetal(plane);
    int kind = 0;
    if (!sheetMetal || FAILED(sheetMetal->GetPlaneKind(kind)) || kind != 1) continue;
    QorRep* rep = nullptr;
    // The call is made for the representation it gives in rep, on which the show mode is then set.
    if (VYN_FAILED_HR(iCell->AddSupportPlane(plane->GetImpl(), rep), "")) return E_UNEXPECTED;
    if (rep) QorSetShowMode(rep, iMode, 0);
  }
  return S_OK;
}

/// The frame's lines from corner to corner: a rectangle with round corners under the corner-frame
/// setting, else its four sides as separate segments; null when it cannot be made.
Qor2DGP* MakeFramePrimitive(const QorMathPoint2Df& iP1, const QorMathPoint2Df& iP2) {
  if (s_cornerFrame.IsOn()) {
    Qor2DGP* primitive = Qor2DRectangleWithCornersGP::CreateGPWithRoundCorners(iP1, iP2, Qor3x3Matrix());
    VYN_NULL(primitive, "");
    return primitive;
  }
  // Eight points taken in pairs. With iP1 (0, 0) and iP2 (10, 5) the segments are (0, 0)-(0, 5),
  // (0, 5)-(10, 5), (10, 5)-(10, 0) and (10, 0)-(0, 0), which closes the outline.
  const float sides[16] = {iP1.x, iP1.y, iP1.x, iP2.y, iP1.x, iP2.y, iP2.x, iP2.y,
                           iP2.x, iP2.y, iP2.x, iP1.y, iP2.x, iP1.y, iP1.x, iP1.y};
  return new Qor2DLineGP(sides, 8, 1, 0);
}

/// Gives the frame the primitive in the colour of the capture's view type and activity; without a
/// capture the frame gets no primitive.
void PaintFrame(Qor2DCustomRep* iFrame, Qor2DGP* iPrimitive, const QorIVynCapture_var& iCapture, bool iActive) {
  if (!iCapture) {
    // The primitive is handed over with the call: it goes either to the frame or, as here, is
    // destroyed, since the caller does not free it.
    iPrimitive->Destroy();
    return;
  }
  int r = 0, g = 0, b = 0;
  QorZebColorToolbox::GetColorFromViewTypeAndActive(static_cast<int>(iCapture->GetViewType()), iActive, r, g, b);
  iFrame->SetColorRGBA(r, g, b, 255);
  // A component outside 0 to 255 becomes 0, so that it cannot spill into the neighbouring bytes
  // when shifted. With r 255, g 128 and b 0 the second word below is 0xFF8000FF.
  auto byte = [](int iComponent) -> std::uint32_t {
    return iComponent >= 0 && iComponent < 256 ? static_cast<std::uint32_t>(iComponent) : 0u;
  };
  // In memory order 00 04 04 FF, then FF b g r.
  const QorGraphicAttributeSet attributes(0xFF040400u, 0xFFu | byte(b) << 8 | byte(g) << 16 | byte(r) << 24);
  iFrame->AddGP(iPrimitive, attributes);
}
}  // namespace

// Gives the box the frame is drawn round: the clipping's view box when the capture has a clipping
// object, else the bounding box of the whole capture bag.
HRESULT VYNE3DVisuLayoutContextForCapture::MeasureFrameContent(QorMathPointf& oLow, QorMathPointf& oHigh) {
  QorIVynCapture_var capture(GetImpl());
  // Stays true for a component that is no capture, so its planes are not switched.
  bool keepPlanes = true;
  if (capture) capture->GetViewFilterFlag(keepPlanes);
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  QorIVynDisplayedSupportPlaneSet_var displayed(GetImpl());
  // When the planes are not kept, the sheet-metal support planes are switched off for the measure
  // of the content and on again after it.
  const bool switchPlanes = !keepPlanes && displayed && cell;
  if (switchPlanes && FAILED(ShowSheetMetalPlanes(displayed, cell, 0))) return E_UNEXPECTED;
  Qor3DBagRep* captureBag = As3DBag(RepOf(m_captureBag));
  if (VYN_NULL(captureBag, "")) return E_UNEXPECTED;
  bool clipped = false;
  if (QorIVynCaptureClippingAccess_var clipping{GetImpl()}) {
    QorBaseUnknown_var object;
    const HRESULT asked = clipping->GetClipping(object);
    // A failed request is reported and then treated as no clipping, so the bounding box is
    // measured instead.
    if (VYN_FAILED_HR(asked, "")) {
    } else if (object) {
      clipped = true;
      ComputeViewBoxClipping(oLow, oHigh);
    }
  }
  if (!clipped) ComputeBoundingBox(captureBag, oLow, oHigh);
  if (switchPlanes && FAILED(ShowSheetMetalPlanes(displayed, cell, 1))) return E_UNEXPECTED;
  return S_OK;
}

// An activation look, where the component has one, decides alone. Otherwise the capture is active
// when it is the current capture in the session of its annotation set, and inactive when there is
// no such session.
bool VYNE3DVisuLayoutContextForCapture::IsActiveCapture() {
  if (QorIVynActivateLook_var look{GetImpl()}) return look->GetActivateLook() != 0;
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  QorIVynAnnotationSetSession_var session(set);
  return session && VynSameComponent(QorBaseUnknown_var(session->GetCurrentCapture()), GetImpl());
}

// Sets the depth of the 2D part, then makes a frame round the measured content. The frame is made
// and remembered even when it is hidden or the context prints, so GetLayoutRep can still return
// it; only the last step decides whether it enters the tree.
HRESULT VYNE3DVisuLayoutContextForCapture::BuildFrame() {
  if (!m_captureBag) return S_FALSE;
  bool visible = true;
  if (FAILED(ComputeFrameVisibility(visible))) return E_UNEXPECTED;
  QorMathPointf low(0, 0, 0), high(0, 0, 0);
  if (FAILED(MeasureFrameContent(low, high))) return E_UNEXPECTED;

  // The 2D part lies in the plane of the content's lowest point.
  if (VYN_NULL(m_2DTo3DRep, "")) return E_UNEXPECTED;
  Qor2DTo3DRep* mixed = As2DTo3D(RepOf(m_2DTo3DRep));
  if (VYN_NULL(mixed, "")) return E_UNEXPECTED;
  // Nine terms of an identity rotation, then the translation (0, 0, low.z): content whose lowest z
  // is -3 puts the 2D part at z = -3.
  const double depth[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, static_cast<double>(low.z)};
  QorMathTransformation translation;
  translation.SetCoefficients(depth, 12);
  mixed->SetMatrix(translation);

  const bool active = IsActiveCapture();
  Qor2DCustomRep* frame = Qor2DCustomRep::CreateRep();
  if (!frame) return S_OK;
  Replace(m_frameRep, frame);
  // A hidden or printed frame hangs in no bag, so without this owned reference the weak one in
  // m_frameRep would lead nowhere. The former frame's reference is released before the pointer is
  // overwritten.
  if (m_ownedFrame) m_ownedFrame->Release();
  m_ownedFrame = frame;  // the creation reference stays with the extension
  frame->SetBoundingElement(Qor2DBoundingBox(0, 0, 0, 0));

  constexpr float kTenth = 0.1f;
  // The margin is a tenth of the extent on each axis, but at least 4. Content from (0, 0) to (100,
  // 20) gets mx = 10 and my = max(4, 2) = 4, so the frame runs from (-10, -4) to (110, 24).
  // Content of no size still gets a frame of 8 by 8.
  const double mx = std::max(4.0, static_cast<double>(high.x - low.x) * static_cast<double>(kTenth));
  const double my = std::max(4.0, static_cast<double>(high.y - low.y) * static_cast<double>(kTenth));
  const QorMathPoint2Df p1(static_cast<float>(low.x - mx), static_cast<float>(low.y - my));
  const QorMathPoint2Df p2(static_cast<float>(high.x + mx), static_cast<float>(high.y + my));
  Qor2DGP* primitive = MakeFramePrimitive(p1, p2);
  if (!primitive) return E_UNEXPECTED;
  PaintFrame(frame, primitive, QorIVynCapture_var(GetImpl()), active);
  frame->AddBoundingElement(Qor2DBoundingBox(p1.x, p1.y, p2.x, p2.y));

  if (VYN_NULL(m_frameBag, "")) return E_UNEXPECTED;
  Qor2DBagRep* frameBag = As2DBag(RepOf(m_frameBag));
  if (VYN_NULL(frameBag, "")) return E_UNEXPECTED;
  if (visible && !IsPrintContext()) frameBag->AddChild(frame);
  return S_OK;
}

// The old frame must go first: BuildFrame only adds, so both would hang in the frame bag, and the
// old one could enter the box from which the new one is measured.
HRESULT VYNE3DVisuLayoutContextForCapture::RebuildFrame() {
  if (FAILED(RemoveFrameRep())) return E_UNEXPECTED;
  return BuildFrame();
}

// ---- context annotation set ------------------------------------------------------------------------

HRESULT VYNE3DVisuLayoutContextForCapture::IsCaptureInAnnotationSet(const QorBaseUnknown_var& iAnnotationSet,
                                                                    bool& oIn) {
  // The answer is in oIn, not in the status: S_FALSE means that no set was given, and a search
  // that finds nothing is S_OK with oIn false.
  oIn = false;
  if (!iAnnotationSet) return S_FALSE;
  if (VYN_NULL(QorIVynCapture_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  QorIVynViewsContainer_var container(iAnnotationSet);
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& instance : container->GetViewInstances()) {
    // A null entry is reported, an instance of another kind is passed over silently; neither ends
    // the search.
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIVynCaptureInstance_var captureInstance(instance);
    if (!captureInstance) continue;
    if (VynSameComponent(QorBaseUnknown_var(captureInstance->GetCapture()), GetImpl())) {
      oIn = true;
      return S_OK;
    }
  }
  return S_OK;
}

// Takes only a set that shows this capture. Otherwise S_FALSE comes back and the stored set stays;
// a null set is refused in the same way, so this call does not clear a stored one.
HRESULT VYNE3DVisuLayoutContextForCapture::SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) {
  QorBaseUnknown_var stored = m_annotationSet.Get();
  QorBaseUnknown* given = iAnnotationSet ? iAnnotationSet->GetImpl() : nullptr;
  if ((stored ? stored->GetImpl() : nullptr) == given) return S_OK;
  bool in = false;
  if (VYN_FAILED_HR(IsCaptureInAnnotationSet(iAnnotationSet, in), "")) return E_UNEXPECTED;
  if (!in) return S_FALSE;
  m_annotationSet = QorBaseUnknown_WR(given);
  VYNIVisuAccess_var access(GetImpl());
  // The picture is dropped only when the access held a different set, since its parts were then
  // drawn for that one; if the access already has the given set, the tree is kept.
  if (access && !VynSameComponent(access->GetAnnotationSet(), given)) {
    if (VYN_FAILED_HR(access->SetAnnotationSet(iAnnotationSet), "")) return E_UNEXPECTED;
    ResetRep();
  }
  return S_OK;
}

// The set stored by SetAnnotationSet wins; the access answers when none is stored or the weak
// reference finds nothing. S_OK is returned even with a null result, so callers must test the
// handler.
HRESULT VYNE3DVisuLayoutContextForCapture::GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) {
  oAnnotationSet = m_annotationSet.Get();
  if (oAnnotationSet) return S_OK;
  if (VYNIVisuAccess_var access{GetImpl()}) oAnnotationSet = access->GetAnnotationSet();
  return S_OK;
}

// ---- reset and completeness ------------------------------------------------------------------------

HRESULT VYNE3DVisuLayoutContextForCapture::Remove2DContentRep() {
  if (!m_2DContentBag) return S_OK;
  QorRep* rep = RepOf(m_2DContentBag);
  Qor2DBagRep* bag = As2DBag(rep);
  // Nothing usable is left behind the reference, so there is only the reference to clear.
  if (!bag) {
    Forget(m_2DContentBag);
    return S_OK;
  }
  if (VYN_FALSE(bag->GetChildCount() == 1, "")) return E_UNEXPECTED;
  QorRep* child = bag->GetChild(1);
  if (VYN_FALSE(bag->RemoveChild(child) == S_OK, "")) return E_UNEXPECTED;
  DestroyPart(bag);
  Forget(m_2DContentBag);
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::RemoveFrameRep() {
  // The frame is found through the weak reference, so it must leave its bags before m_ownedFrame
  // gives up what may be the last reference to it.
  if (QorRep* frame = RepOf(m_frameRep)) DestroyPart(frame);
  if (m_ownedFrame) m_ownedFrame->Release();
  m_ownedFrame = nullptr;
  Forget(m_frameRep);
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::ResetRep() {
  if (VYN_FAILED_HR(Remove2DContentRep(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(RemoveFrameRep(), "")) return E_UNEXPECTED;
  // Works outwards from the content and the frame taken out above. DestroyPart accepts null, so a
  // half-built tree is reset as well. Emptying a print context's 3D part only detaches the
  // borrowed root, which the display flavour still holds.
  for (QorRepWeakRef** field : {&m_frameBag, &m_2DTo3DRep, &m_3DPartBag}) {
    DestroyPart(RepOf(*field));
    Forget(*field);
  }
  VYNE3DVisuAdapter::ResetRep();
  return S_OK;
}

bool VYNE3DVisuLayoutContextForCapture::IsRepComplete() {
  // The references are followed, not just tested: a field can be set although its representation
  // has gone.
  for (QorRepWeakRef* field : {m_frameBag, m_2DTo3DRep, m_3DPartBag, m_captureBag})
    if (!RepOf(field)) return false;
  if (IsPrintContext()) {
    // The print picture's 3D content is the display flavour's tree.
    QorRep* part = RepOf(m_3DPartBag);
    // The part cannot be null here, since the loop above has checked it. The adapter is not asked,
    // because with a borrowed root its own build did not run.
    return part->GetChildCount() == 1 && part->GetChild(1);
  }
  return VYNE3DVisuAdapter::IsRepComplete();
}

// A lighter test than IsRepComplete: it asks only whether the five representations exist and does
// not look into the 3D content.
int VYNE3DVisuLayoutContextForCapture::IsRepOK() {
  return QorExtIVisu::GetRep() && RepOf(m_captureBag) && RepOf(m_3DPartBag) && RepOf(m_2DTo3DRep) && RepOf(m_frameBag)
             ? 1
             : 0;
}

// ---- getters ---------------------------------------------------------------------------------------

QorRep* VYNE3DVisuLayoutContextForCapture::GetLayoutRep() {
  // A frame already recorded is returned as it is. Otherwise a complete tree lacks only its frame,
  // so BuildFrame is enough, while an incomplete one is taken down and built afresh. The answer is
  // still null if that fails.
  if (m_frameRep) return RepOf(m_frameRep);
  if (IsRepComplete()) {
    BuildFrame();
  } else {
    ResetRep();
    if (QorRep* built = BuildRep()) built->Release();  // the extension holds it as its visu rep
  }
  return RepOf(m_frameRep);
}

QorRep* VYNE3DVisuLayoutContextForCapture::Get2DContentRep() {
  // Follows the pattern of GetLayoutRep. A capture without 2D content records no bag, so each call
  // looks for the content again.
  if (m_2DContentBag) return RepOf(m_2DContentBag);
  if (IsRepComplete()) {
    Build2DContent();
  } else {
    ResetRep();
    if (QorRep* built = BuildRep()) built->Release();
  }
  return RepOf(m_2DContentBag);
}

// This getter and the next two only read: they answer null before the first build and after
// ResetRep.
QorRep* VYNE3DVisuLayoutContextForCapture::Get3DPartRep() { return RepOf(m_3DPartBag); }
QorRep* VYNE3DVisuLayoutContextForCapture::Get2DTo3DRep() { return RepOf(m_2DTo3DRep); }
QorRep* VYNE3DVisuLayoutContextForCapture::GetFrameBagRep() { return RepOf(m_frameBag); }

QorRep* VYNE3DVisuLayoutContextForCapture::GetSectionedRep() {
  // Set here too, because a section can be asked for before Build3DPart has set the flag.
  SetInLayoutContext(true);
  return VYNE3DVisuAdapter::GetSectionedRep();
}

QorRep* VYNE3DVisuLayoutContextForCapture::GetClippedRep() {
  if (QorRep* own = VYNE3DVisuAdapter::GetClippedRep()) return own;
  // A display context must stop here: DisplayContext() would lead it back to itself and the call
  // would recurse without end.
  if (!IsPrintContext()) return nullptr;
  VYNI3DVisuLayoutContext_var display = DisplayContext();
  return display ? display->GetClippedRep() : nullptr;
}
