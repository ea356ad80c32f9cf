#include "QorWxnBgndEmbeddedCell.h"

#include "Qor3DRep.h"
#include "QorOMRecorder.h"
#include "QorVisu3DTestSwitches.h"

#include <atomic>

namespace {
std::atomic<long> g_liveCells{0};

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
  if (!iOccurrence || QorVisu3DTestSwitches::CreateCell.ShouldFail()) return nullptr;
  return new QorWxnBgndEmbeddedCell(iOccurrence);
}

QorWxnBgndEmbeddedCell::QorWxnBgndEmbeddedCell(QorBaseUnknown* iOccurrence) : m_occurrence(iOccurrence->GetImpl()) {
  ++g_liveCells;
}
QorWxnBgndEmbeddedCell::~QorWxnBgndEmbeddedCell() {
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

QorRep* QorWxnBgndEmbeddedCell::AddRefContextRep() {
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return nullptr;
  if (!m_contextRep) m_contextRep = NewPointRep("context rep of " + QorOMRecorder::Label(m_occurrence.Get()));
  if (m_contextRep) ++m_loans;
  return m_contextRep;
}

void QorWxnBgndEmbeddedCell::ReleaseContextRep() {
  if (m_loans > 0) --m_loans;
}

HRESULT QorWxnBgndEmbeddedCell::AddSupplementalGeometry(QorBaseUnknown* iGeometry, QorRep*& oRep) {
  oRep = nullptr;
  if (!iGeometry) return E_INVALIDARG;
  if (QorVisu3DTestSwitches::CellRep.ShouldFail()) return E_FAIL;
  AddOnce(m_geometries, iGeometry);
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

HRESULT QorWxnBgndEmbeddedCell::RemoveMBD(QorBaseUnknown* iView) {
  if (!iView) return E_INVALIDARG;
  QorBaseUnknown* component = iView->GetImpl();
  for (auto kept = m_reps.begin(); kept != m_reps.end(); ++kept) {
    if (kept->object.Get().Get() != component) continue;
    kept->rep->Release();
    m_reps.erase(kept);
    return S_OK;
  }
  return S_FALSE;
}

QorRep* QorWxnBgndEmbeddedCell::RepFor(QorBaseUnknown* iComponent) {
  for (KeptRep& kept : m_reps)
    if (kept.object.Get().Get() == iComponent) return kept.rep;
  QorRep* rep = NewPointRep("rep of " + QorOMRecorder::Label(iComponent));
  if (rep) m_reps.push_back({QorBaseUnknown_WR(iComponent), rep});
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
  return new QorVisAnnotationStrategy(QorOMRecorder::Label(m_occurrence.Get()));
}

HRESULT QorWxnBgndEmbeddedCell::AddSupportPlane(QorBaseUnknown* iPlane) { return AddOnce(m_planes, iPlane); }
HRESULT QorWxnBgndEmbeddedCell::AddSupplementalGeometry(QorBaseUnknown* iGeometry) {
  return AddOnce(m_geometries, iGeometry);
}

long QorWxnBgndEmbeddedCell::LiveCells() { return g_liveCells.load(); }
