/*
 * Gives the 3D bag classes their creation, filter ownership and teardown, measures 2D content
 * placed in space, and hands out weak references and text dumps of a tree. The modeler's bag kinds
 * inherit their filter handling, release included, from one common base. Each CreateRep asks a
 * shared test switch first, so callers must be ready for null. The dump reaches children through
 * virtual calls that the 2D carrier overrides, so its 2D content is listed as well.
 */
#include "QorVyn3DBagReps.h"

#include "Qor2DRep.h"
#include "QorVisuTestSwitches.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <set>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(Qor3DFilterBagRep, TypeOfClass_Implementation, Qor3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVyn3DBagRep, TypeOfClass_Implementation, Qor3DFilterBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAnnotationSetLikeBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAnnotatedProductBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSupportPlaneBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynMBDBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynLayoutBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynCaptureBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAnnotationSetBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorRyxFMB3DBagRep, TypeOfClass_Implementation, QorVyn3DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(Qor2DTo3DRep, TypeOfClass_Implementation, Qor3DBagRep, "QorNull")

Qor3DFilterBagRep::Qor3DFilterBagRep() = default;
Qor3DFilterBagRep::~Qor3DFilterBagRep() { EmptyFilters(); }
Qor3DFilterBagRep* Qor3DFilterBagRep::CreateRep() {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new Qor3DFilterBagRep;
}

// The duplicate test keeps one reference per filter: adding the same filter twice gives S_OK, then
// S_FALSE without a second AddRef, so a single RemoveFilter balances both calls.
HRESULT Qor3DFilterBagRep::AddFilter(QorVisFilter* iFilter) {
  if (!iFilter) return E_INVALIDARG;
  if (HasFilter(iFilter)) return S_FALSE;
  iFilter->AddRef();
  m_filters.push_back(iFilter);
  return S_OK;
}

// Null needs no test of its own: AddFilter refuses it, so the search cannot find it and the answer
// is S_FALSE.
HRESULT Qor3DFilterBagRep::RemoveFilter(QorVisFilter* iFilter) {
  auto found = std::find(m_filters.begin(), m_filters.end(), iFilter);
  if (found == m_filters.end()) return S_FALSE;
  // The entry goes before the reference, since Release may destroy the filter and the list must
  // not point to it then.
  m_filters.erase(found);
  iFilter->Release();
  return S_OK;
}

void Qor3DFilterBagRep::EmptyFilters() {
  std::vector<QorVisFilter*> filters;
  // Swapping leaves the bag empty before the first Release, so code set off by a dying filter
  // neither sees released entries nor disturbs this loop.
  filters.swap(m_filters);
  for (QorVisFilter* filter : filters) filter->Release();
}

void Qor3DFilterBagRep::GetGraphicAttributeSet(unsigned char oBytes[8]) const {
  for (int i = 0; i < 8; ++i) oBytes[i] = m_attributes[i];
}

void Qor3DFilterBagRep::SetGraphicAttributeSet(const unsigned char iBytes[8]) {
  for (int i = 0; i < 8; ++i) m_attributes[i] = iBytes[i];
}

bool Qor3DFilterBagRep::HasFilter(const QorVisFilter* iFilter) const {
  return std::find(m_filters.begin(), m_filters.end(), iFilter) != m_filters.end();
}

#define QOR_VYN_BAG_KIND_BODY(C, BASE)                               \
  C::C() = default;                                                  \
  C::~C() = default;                                                 \
  C* C::CreateRep() {                                                \
    if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr; \
    return new C;                                                    \
  }
QOR_VYN_BAG_KIND_BODY(QorVyn3DBagRep, Qor3DFilterBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynAnnotationSetLikeBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynAnnotatedProductBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynSupportPlaneBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynAnnotationSetBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynMBDBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynSheetBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynLayoutBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorVynCaptureBagRep, QorVyn3DBagRep)
QOR_VYN_BAG_KIND_BODY(QorRyxFMB3DBagRep, QorVyn3DBagRep)

Qor2DTo3DRep::Qor2DTo3DRep() = default;
Qor2DTo3DRep::~Qor2DTo3DRep() = default;
Qor2DTo3DRep* Qor2DTo3DRep::CreateRep() {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new Qor2DTo3DRep;
}

void Qor2DTo3DRep::Destroy() {
  // The 2D children sit in a list of this class, so they are dropped here; the base call comes
  // last and no member is touched after it.
  m_2DChildren.RemoveAll();
  Qor3DBagRep::Destroy();
}

// Example: a line from (0, 0) to (10, 5) under a translation of (1, 2, -50) adds the corners (0,
// 0, 0) and (10, 5, 0), and the result runs from (1, 2, -50) to (11, 7, -50).
Qor3DBoundingBox Qor2DTo3DRep::GetBoundingBox() const {
  Qor3DBoundingBox box;
  for (QorRep* child : m_2DChildren.All()) {
    // The cast relies on AddChild, which admits 2D representations only.
    const Qor2DBoundingBox flat = static_cast<Qor2DRep*>(child)->GetBoundingBox();
    // An empty child has no extent to add; when all are empty, the result stays empty.
    if (flat.IsEmpty()) continue;
    box.Add(QorMathPoint(flat.GetXMin(), flat.GetYMin(), 0.0));
    box.Add(QorMathPoint(flat.GetXMax(), flat.GetYMax(), 0.0));
  }
  return box.Transformed(GetMatrix());
}
#undef QOR_VYN_BAG_KIND_BODY

namespace {
std::atomic<long> g_liveWeakRefs{0};
}

QorRepWeakRef::QorRepWeakRef(QorRep* iRep) : m_rep(iRep) { ++g_liveWeakRefs; }
QorRepWeakRef::~QorRepWeakRef() { --g_liveWeakRefs; }
QorRepWeakRef* QorRepWeakRef::Of(QorRep* iRep) { return iRep ? new QorRepWeakRef(iRep) : nullptr; }
void QorRepWeakRef::Release() {
  if (--m_count == 0) delete this;
}
// The handle taken here ends with the call, so the returned pointer carries no reference: a caller
// that keeps it must AddRef it.
QorRep* QorRepWeakRef::GetRep() const {
  QorBaseUnknown_var held = m_rep.Get();
  return static_cast<QorRep*>(static_cast<QorBaseUnknown*>(held));
}
long QorRepWeakRef::LiveWeakRefs() { return g_liveWeakRefs.load(); }

void QorSetShowMode(QorRep* iRep, int iMode, int) {
  if (iRep) iRep->SetShow(iMode == 0);
}

std::string QorDumpRepTree(const QorRep* iRoot, std::string (*iName)(const QorRep*)) {
  std::string text;
  std::set<const QorRep*> seen;
  std::function<void(const QorRep*, int)> dump = [&](const QorRep* iRep, int iDepth) {
    text += std::string(2 * iDepth, ' ') + (iRep ? iRep->IsA() : "null");
    if (iRep && iName) {
      const std::string name = iName(iRep);
      if (!name.empty()) text += " " + name;
    }
    if (!iRep) {
      text += "\n";
      return;
    }
    // The node is marked before its children are walked, so a cycle ends here just like a shared
    // child; its class and label are already written by then.
    if (!seen.insert(iRep).second) {
      text += " (again)\n";
      return;
    }
    if (!iRep->IsShown()) text += " hidden";
    if (iRep->IsAKindOf("Qor3DBagRep")) {
      const QorMathTransformation& matrix = static_cast<const Qor3DBagRep*>(iRep)->GetMatrix();
      if (!matrix.IsIdentity(1e-12)) {
        double c[12];
        matrix.GetCoefficients(c, 12);
        // Twelve %g numbers take at most 13 characters each, as in -1.23457e-308, so with 27
        // characters of fixed text the line needs 183 and the terminator.
        char numbers[256];
        std::snprintf(numbers, sizeof numbers, " matrix (%g %g %g | %g %g %g | %g %g %g | %g %g %g)", c[0], c[1], c[2],
                      c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]);
        text += numbers;
      }
    }
    if (iRep->IsAKindOf("Qor3DFilterBagRep")) {
      for (const QorVisFilter* filter : static_cast<const Qor3DFilterBagRep*>(iRep)->GetFilters())
        text += " [" + filter->Describe() + "]";
    }
    text += "\n";
    // Child indices start at 1, and the last one equals the count.
    for (int i = 1; i <= iRep->GetChildCount(); ++i) dump(iRep->GetChild(i), iDepth + 1);
  };
  dump(iRoot, 0);
  return text;
}
