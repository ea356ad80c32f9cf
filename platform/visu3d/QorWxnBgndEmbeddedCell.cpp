/*
 * Supplies the representations by which a product occurrence and the planes, geometries and views
 * placed with it are displayed, and maps between those representations and their objects. The
 * context representation is made on first demand and lent by count; the occurrence shows by it
 * while a loan is open. Other representations are made once per component and found again by it.
 * Path building goes from object to representation, pick decoding the other way, both over the
 * same kept list.
 */
#include "QorWxnBgndEmbeddedCell.h"

#include "Qor3DRep.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorProductOccurrenceVisu.h"
#include "QorRepIdentificators.h"
#include "QorRepPath.h"
#include "QorVisu3DTestSwitches.h"

#include <atomic>

namespace {
std::atomic<long> g_liveCells{0};

// Lists an object once per component: two interface pointers with the same GetImpl count as one,
// and the second gives S_FALSE.
HRESULT AddOnce(QorListValQorBaseUnknown_var& ioList, QorBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  QorBaseUnknown* component = iObject->GetImpl();
  for (const QorBaseUnknown_var& element : ioList)
    if (element && element->GetImpl() == component) return S_FALSE;
  ioList.Append(QorBaseUnknown_var(component));
  return S_OK;
}
}  // namespace

QorWxnBgndEmbeddedCell* QorWxnBgndEmbeddedCell::Create(QorBaseUnknown* iOccurrence) {
  return Create(iOccurrence, ContextPoint);
}

QorWxnBgndEmbeddedCell* QorWxnBgndEmbeddedCell::Create(QorBaseUnknown* iOccurrence, ContextRepKind iKind) {
  // Null is refused here because the constructor calls GetImpl on the occurrence without a test.
  if (!iOccurrence || QorVisu3DTestSwitches::CreateCell.ShouldFail()) return nullptr;
  return new QorWxnBgndEmbeddedCell(iOccurrence, iKind);
}

QorWxnBgndEmbeddedCell::QorWxnBgndEmbeddedCell(QorBaseUnknown* iOccurrence, ContextRepKind iKind)
    : m_occurrence(iOccurrence->GetImpl()), m_kind(iKind) {
  ++g_liveCells;
}
QorWxnBgndEmbeddedCell::~QorWxnBgndEmbeddedCell() {
  // The occurrence must stop showing by the representation before the cell gives up its reference,
  // while the pointer still means something.
  QorProductOccurrenceVisu::StopShowingBy(m_occurrence.Get().Get(), m_contextRep);
  if (m_contextRep) m_contextRep->Release();
  for (KeptRep& kept : m_reps) kept.rep->Release();
  --g_liveCells;
}

namespace {
QorRep* NewPointRep(const std::string& iLabel) {
  Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
  if (rep) QorOMRecorder::SetLabel(rep, iLabel);
  return rep;
}
}  // namespace

// Despite the name, no reference is added for the caller: the cell keeps its own and counts a
// loan. Each successful call is to be matched by ReleaseContextRep, not by Release on the
// representation.
QorRep* QorWxnBgndEmbeddedCell::AddRefContextRep() {
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return nullptr;
  if (!m_contextRep) {
    const std::string label = "context rep of " + QorOMRecorder::Label(m_occurrence.Get());
    m_contextRep = NewPointRep(label);
    if (m_contextRep && m_kind == ContextBag) {
      Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
      if (bag) {
        bag->AddChild(m_contextRep);
        QorOMRecorder::SetLabel(bag, label);
      }
      // The creation reference of the point is given back, since the bag now carries the point as
      // its child. If no bag could be made, the context representation becomes null and the call
      // returns null, so a later call tries again.
      m_contextRep->Release();
      m_contextRep = bag;
    }
    QorRepIdentificators::Set(m_contextRep, m_occurrence.Get());
  }
  if (!m_contextRep) return nullptr;
  ++m_loans;
  // The product's occurrence shows by what its cells lend.
  QorProductOccurrenceVisu::ShowBy(m_occurrence.Get().Get(), m_contextRep);
  return m_contextRep;
}

int QorWxnBgndEmbeddedCell::ReleaseContextRep() {
  // The count stops at 0, so a surplus release cannot turn the next loan into a count of 0. After
  // two loans the first release gives 1 and the occurrence still shows; the second gives 0 and
  // ends it. The representation itself is kept for the next loan.
  if (m_loans > 0) --m_loans;
  if (m_loans == 0) QorProductOccurrenceVisu::StopShowingBy(m_occurrence.Get().Get(), m_contextRep);
  return m_loans;
}

HRESULT QorWxnBgndEmbeddedCell::ConstructRepPath(int, const QorPathElement& iPath, QorRepPath& ioRepPath) {
  // Elements count from 1, so the index equal to the size is the leaf. A leaf with a kept
  // representation gets that one; otherwise the context representation stands in.
  if (QorBaseUnknown* leaf = iPath.GetElement(iPath.GetSize()))
    for (KeptRep& kept : m_reps)
      if (kept.object.Get().Get() == leaf->GetImpl()) {
        ioRepPath.AddRep(kept.rep);
        return S_OK;
      }
  // The context representation joins a path only while it is lent, even though the cell still
  // holds it.
  if (!m_contextRep || m_loans == 0) return E_FAIL;
  ioRepPath.AddRep(m_contextRep);
  return S_OK;
}

HRESULT QorWxnBgndEmbeddedCell::DecodeGraphic(const QorPickPath& iPick, QorPathElement& ioPath) {
  // The pick is read from its first representation on, and the first one this cell can resolve
  // decides the result.
  for (int i = 1; i <= iPick.GetSize(); ++i) {
    QorRep* rep = iPick.GetRep(i);
    if (!rep) continue;
    if (rep == m_contextRep) {
      QorBaseUnknown_var occurrence = m_occurrence.Get();
      // A vanished occurrence ends the decoding, whereas a kept representation whose object is
      // gone is passed over and the search goes on.
      if (!occurrence) return E_FAIL;
      ioPath.AddChildElement(occurrence);
      return S_OK;
    }
    for (KeptRep& kept : m_reps)
      if (kept.rep == rep)
        if (QorBaseUnknown_var object = kept.object.Get()) {
          ioPath.AddChildElement(object);
          return S_OK;
        }
  }
  return E_FAIL;
}

HRESULT QorWxnBgndEmbeddedCell::AddSupplementalGeometry(QorBaseUnknown* iGeometry, QorRep*& oRep) {
  oRep = nullptr;
  if (!iGeometry) return E_INVALIDARG;
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return E_FAIL;
  // The answer is ignored on purpose of repetition: adding the same geometry again leaves the list
  // as it is and returns the representation made before.
  AddOnce(m_geometries, iGeometry);
  // This is the one case of S_OK with a null oRep, so callers must test the pointer as well as the
  // result.
  if (QorVisu3DTestSwitches::UnrepresentedGeometry.ShouldFail()) return S_OK;
  oRep = RepFor(iGeometry->GetImpl());
  return oRep ? S_OK : E_FAIL;
}

HRESULT QorWxnBgndEmbeddedCell::AddSupportPlane(QorBaseUnknown* iPlane, QorRep*& oRep) {
  oRep = nullptr;
  if (!iPlane) return E_INVALIDARG;
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return E_FAIL;
  AddOnce(m_planes, iPlane);
  oRep = RepFor(iPlane->GetImpl());
  return oRep ? S_OK : E_FAIL;
}

// Drops what AddMBD made; a later AddMBD for the same view builds a new representation.
HRESULT QorWxnBgndEmbeddedCell::RemoveMBD(QorBaseUnknown* iView) {
  if (!iView) return E_INVALIDARG;
  QorBaseUnknown* component = iView->GetImpl();
  for (auto kept = m_reps.begin(); kept != m_reps.end(); ++kept) {
    if (kept->object.Get().Get() != component) continue;
    kept->rep->Release();
    // Erasing invalidates the iterator, so the method returns at once; one entry per component is
    // all RepFor creates.
    m_reps.erase(kept);
    return S_OK;
  }
  return S_FALSE;
}

// Expects the component from GetImpl, because entries are compared by that pointer. The list owns
// the representation and the caller gets it lent; the component is held weakly, so an entry does
// not keep its object alive.
QorRep* QorWxnBgndEmbeddedCell::RepFor(QorBaseUnknown* iComponent) {
  for (KeptRep& kept : m_reps)
    if (kept.object.Get().Get() == iComponent) return kept.rep;
  QorRep* rep = NewPointRep("rep of " + QorOMRecorder::Label(iComponent));
  if (rep) {
    m_reps.push_back({QorBaseUnknown_WR(iComponent), rep});
    QorRepIdentificators::Set(rep, iComponent);
  }
  return rep;
}

HRESULT QorWxnBgndEmbeddedCell::AddMBD(QorBaseUnknown* iView, QorRep*& oRep) {
  oRep = nullptr;
  if (!iView) return E_INVALIDARG;
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return E_FAIL;
  oRep = RepFor(iView->GetImpl());
  return oRep ? S_OK : E_FAIL;
}

void QorWxnBgndEmbeddedCell::Release() {
  if (--m_count == 0) delete this;
}

QorVisAnnotationStrategy* QorWxnBgndEmbeddedCell::GetFilterStrategy() {
  if (QorVisu3DTestSwitches::GetFilterStrategy.ShouldFail()) return nullptr;
  // Each call makes a new strategy, and the cell keeps no pointer to it.
  return new QorVisAnnotationStrategy(QorOMRecorder::Label(m_occurrence.Get()));
}

// The forms without oRep only list the object; no representation is made for it.
HRESULT QorWxnBgndEmbeddedCell::AddSupportPlane(QorBaseUnknown* iPlane) { return AddOnce(m_planes, iPlane); }
HRESULT QorWxnBgndEmbeddedCell::AddSupplementalGeometry(QorBaseUnknown* iGeometry) {
  return AddOnce(m_geometries, iGeometry);
}

long QorWxnBgndEmbeddedCell::LiveCells() { return g_liveCells.load(); }
