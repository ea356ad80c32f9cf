#include "QorWxnBgndEmbeddedCell.h"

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
QorWxnBgndEmbeddedCell::~QorWxnBgndEmbeddedCell() { --g_liveCells; }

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
