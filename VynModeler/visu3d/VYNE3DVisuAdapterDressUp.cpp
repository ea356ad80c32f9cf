// The section dress-up branch of the 3D visualisation adapter: the dress-up bag, the capping of the
// cut (the dress-up's own representation or a section result's) and the bag of the view annotations.
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"

#include "QorISpecAttrAccess.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClippingPriv.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSectionDressUp.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionDressUpToolBox.h"
#include "QorVynSectionResult.h"
#include "QorZebVisuToolbox.h"

// Builds and releases what hangs under the section dress-up bag of the capture shown.
// BuildSectionDressUpRep provides the bag, then RebuildSectionDressUpContent fills it, the capping
// first and the view annotations second. The bag, the capping and the annotations bag are reached
// through weak references in the display tree, so each use has to resolve its reference again.
// Without a capture the build steps end with S_OK and add nothing.
static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");
static QorVynSetting s_cappingPerfo("VYN_QMV_CAPPING_PERFO");

namespace {
constexpr auto AsBag = &QorVynDisplayTree::AsBag;
constexpr auto AddTo = &QorVynDisplayTree::AddTo;
}  // namespace

// A dress-up bag already recorded is kept, and only its content is built again.
HRESULT VYNE3DVisuAdapter::BuildSectionDressUpRep() {
  if (!QorIVynCapture_var(GetCurrentCapture())) return S_OK;
  if (!m_tree.sectionDressUpRep) {
    if (FAILED(QorVynDisplayTree::MakeBag<QorVyn3DBagRep>(RepOf(m_rootRep), m_tree.sectionDressUpRep)))
      return E_UNEXPECTED;
    // This check applies only when there is a root; without one, the rebuild below finds out
    // whether a dress-up bag can be reached.
    if (m_rootRep && VYN_NULL(RepOf(m_tree.sectionDressUpRep), "")) return E_UNEXPECTED;
  }
  return RebuildSectionDressUpContent();
}

// A capping that fails ends the rebuild, so the view annotations are then left as they were.
HRESULT VYNE3DVisuAdapter::RebuildSectionDressUpContent() {
  if (!QorIVynCapture_var(GetCurrentCapture())) return S_OK;
  if (VYN_NULL(GetSectionDressUpRep(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildCappingRep(), "")) return E_UNEXPECTED;
  return BuildViewAnnotationsRep();
}

// The answer is S_OK in every case and the output is cleared first, so callers must test the
// handle, not the result.
HRESULT VYNE3DVisuAdapter::FindSectionDressUp(QorBaseUnknown_var& oDressUp, const QorBaseUnknown_var& iCapture) {
  oDressUp = QorBaseUnknown_var();
  if (!iCapture) return S_OK;
  bool sectioned = QorIVynCaptureSection_var(iCapture) ? true : false;
  if (!sectioned) {
    if (QorIVynCaptureDetailAccess_var detail{iCapture}) {
      QorBaseUnknown_var parent;
      detail->GetParentCapture(parent);
      sectioned = QorIVynCaptureDetailPriv_var(parent) ? true : false;
    }
  }
  // The feature is looked up from the capture passed in, even when it was the parent of a detail
  // that qualified it.
  if (sectioned) oDressUp = QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(iCapture);
  return S_OK;
}

// The clipping has priority: an object that answers it is not asked for its section, even if the
// clipping gives no dress-up.
bool VYNE3DVisuAdapter::IsCaptureSectionDressUp(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iDressUp) {
  QorBaseUnknown_var candidate;
  if (QorIVynCaptureClippingPriv_var clipping{iObject})
    clipping->GetClippingDressUpFeature(candidate);
  else if (QorIVynCaptureSectionPriv_var section{iObject})
    section->GetSectionDressUpFeature(candidate);
  // Implementation pointers are compared because two handles can reach the same object through
  // different interfaces.
  const QorBaseUnknown* a = candidate ? candidate->GetImpl() : nullptr;
  const QorBaseUnknown* b = iDressUp ? iDressUp->GetImpl() : nullptr;
  return a == b;
}

HRESULT VYNE3DVisuAdapter::BuildCappingRep() {
  // Forgetting first means that every early return below leaves no capping recorded.
  Forget(m_tree.cappingRep);
  if (s_sectioning.Value() < 1) return S_OK;
  const QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return S_OK;
  QorRep* sectionedRep = GetSectionedRep();
  if (!sectionedRep) return S_OK;
  Qor3DBagRep* sectioned = AsBag(sectionedRep);
  if (VYN_NULL(sectioned, "")) return E_UNEXPECTED;
  const int viewType = ViewTypeOf(capture);
  QorBaseUnknown_var dressUp;
  FindSectionDressUp(dressUp, capture);
  // The earlier section result is dropped before the source is chosen, so none is kept when the
  // dress-up supplies the capping.
  m_tree.SetSectionResult(nullptr);
  QorRep* capping = nullptr;
  // Without a dress-up the cut is computed, except for a detail: a section view (9) with a section
  // gets a result, while a detail view (11) ends with no capping and S_OK.
  if (!dressUp) {
    QorIVynCaptureSection_var section(capture);
    if (viewType != kDetailView && section) {
      QorMathPlane* plane = nullptr;
      QorVynSectionProfile profile;
      section->GetSectionGeometry(plane, profile);
      // The section may have no plane of its own; the capture's 3D position then supplies it.
      if (!plane) {
        QorIZebPosition3D_var position(capture);
        if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
        position->GetPlane(plane);
        if (VYN_NULL(plane, "")) return E_UNEXPECTED;
      }
      m_tree.SetSectionResult(new QorVynSectionResult);
      m_tree.sectionResult->SetCapture(capture->GetImpl());
      m_tree.sectionResult->SetSectionDressUpSpecMgr(nullptr);
      m_tree.sectionResult->SetParams(plane, profile, sectioned, 0, 0);
      delete plane;
      // The capture and parameters must be set before the run, and the capping is read only after
      // it.
      m_tree.sectionResult->Run();
      capping = m_tree.sectionResult->GetCappingRep();
    }
  } else if (QorIVynSectionDressUp_var(dressUp)) {
    // ReleaseCappingRep pairs this GetRep with an UnreferenceRep on the same visualisation.
    if (QorIVisu_var visu = m_policy.DressUpVisuOf(dressUp)) capping = visu->GetRep();
  }
  if (capping) m_tree.cappingRep = QorRepWeakRef::Of(capping);
  // The capping stays recorded even when there is no dress-up bag to put it in.
  if (m_tree.cappingRep && m_tree.sectionDressUpRep) {
    QorRep* bag = RepOf(m_tree.sectionDressUpRep);
    QorRep* cappingRep = RepOf(m_tree.cappingRep);
    if (VYN_NULL(bag, "") || VYN_NULL(cappingRep, "")) return E_UNEXPECTED;
    AddTo(bag, cappingRep);
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseCappingRep() {
  if (!m_tree.cappingRep) return S_OK;
  if (RepOf(m_tree.cappingRep)) {
    const QorBaseUnknown_var capture = GetCurrentCapture();
    if (!QorIVynCapture_var(capture)) return S_OK;
    // With the setting non-zero, a detail view (11) skips the unreferencing and only forgets the
    // capping; with the setting at 1, a section view (9) still unreferences it.
    if (!(s_cappingPerfo.Value() != 0 && ViewTypeOf(capture) == kDetailView)) {
      QorBaseUnknown_var dressUp;
      FindSectionDressUp(dressUp, capture);
      // A capping computed by a section result has no dress-up behind it, so nothing is
      // unreferenced here.
      if (QorIVynSectionDressUp_var(dressUp)) {
        if (QorIVisu_var visu = m_policy.DressUpVisuOf(dressUp)) visu->UnreferenceRep();
      }
    }
  }
  Forget(m_tree.cappingRep);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildViewAnnotationsRep() {
  QorRep* dressUp = RepOf(m_tree.sectionDressUpRep);
  if (VYN_NULL(dressUp, "")) return E_UNEXPECTED;
  Forget(m_tree.viewAnnotationsRep);
  const QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return S_OK;
  // The bag is filled first and goes under the section dress-up bag only once it is complete; until
  // then the creation reference keeps it.
  QorVyn3DBagRep* bag = QorVyn3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  // Gives up the creation reference on every way out; after a failure nothing in this method keeps
  // the bag, after success the dress-up bag does.
  struct Drop {
    QorRep* rep;
    ~Drop() { rep->Release(); }
  } drop{bag};
  m_tree.viewAnnotationsRep = QorRepWeakRef::Of(bag);
  if (VYN_NULL(m_tree.viewAnnotationsRep, "")) return E_UNEXPECTED;
  QorIVynCoreViewFeatAccess_var featAccess(capture);
  if (VYN_NULL(featAccess, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var attributes(featAccess->GetCoreViewFeature());
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  const QorISpecAttrKey_var key = attributes->GetAttrKey("ChildrenList");
  if (VYN_NULL(key, "")) return E_UNEXPECTED;
  const int count = attributes->GetListSize(key);
  // The list is numbered from 1: a size of 3 reads items 1, 2 and 3, and a size of 0 still
  // attaches an empty bag.
  for (int i = 1; i <= count; ++i) {
    const QorISpecObject_var child = attributes->GetSpecObject(key, i);
    // An empty entry is skipped, whereas a child that cannot be added abandons the whole bag.
    if (!child) continue;
    if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(QorBaseUnknown_var(child->GetImpl()), bag, false), ""))
      return E_UNEXPECTED;
  }
  AddTo(dressUp, bag);
  return S_OK;
}
