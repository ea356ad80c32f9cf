/*
 * Implements the reference counting of filters and strategies, and the path storage of annotation
 * filters. An object starts with a count of one and deletes itself when Release brings it to zero.
 * AddPath breaks a path into weak references and GetPath rebuilds it from the components still
 * alive; Describe goes through GetPath, so its text can shrink as components go.
 */
#include "QorVisFilter.h"

#include "QorOMRecorder.h"
#include "QorVisu3DTestSwitches.h"

#include <atomic>
#include <utility>

QorFailureSwitch QorVisu3DTestSwitches::CreateAnnotation("QorVisAnnotation::Create");
QorFailureSwitch QorVisu3DTestSwitches::CreateCell("QorWxnBgndEmbeddedCell::Create");
QorFailureSwitch QorVisu3DTestSwitches::GetFilterStrategy("QorWxnBgndEmbeddedCell::GetFilterStrategy");
QorFailureSwitch QorVisu3DTestSwitches::CellRep("QorWxnBgndEmbeddedCell::CellRep");
QorFailureSwitch QorVisu3DTestSwitches::UnrepresentedGeometry("QorWxnBgndEmbeddedCell::UnrepresentedGeometry");

namespace {
std::atomic<long> g_liveFilters{0};
}

QorVisFilter::QorVisFilter() { ++g_liveFilters; }
QorVisFilter::~QorVisFilter() { --g_liveFilters; }
void QorVisFilter::Release() {
  // The virtual destructor lets a derived filter give back what it holds, as QorVisAnnotation does
  // with its strategy. The filter must not be touched after its last Release.
  if (--m_count == 0) delete this;
}
long QorVisFilter::LiveFilters() { return g_liveFilters.load(); }

QorVisAnnotationStrategy::QorVisAnnotationStrategy(const std::string& iOwner) : m_owner(iOwner) {}
QorVisAnnotationStrategy::~QorVisAnnotationStrategy() = default;
void QorVisAnnotationStrategy::Release() {
  if (--m_count == 0) delete this;
}

QorVisAnnotation::QorVisAnnotation(QorVisAnnotationStrategy* iStrategy, int iMode)
    : m_strategy(iStrategy), m_mode(iMode) {
  // The annotation takes its own reference, given back in the destructor, so the caller still has
  // to release the one it holds. A null strategy is accepted.
  if (m_strategy) m_strategy->AddRef();
}
QorVisAnnotation::~QorVisAnnotation() {
  if (m_strategy) m_strategy->Release();
}

void QorVisAnnotation::Create(QorVisAnnotation*& ioField, QorVisAnnotationStrategy* iStrategy, int iMode) {
  if (ioField) return;
  if (QorVisu3DTestSwitches::CreateAnnotation.ShouldFail()) return;
  ioField = new QorVisAnnotation(iStrategy, iMode);
}

void QorVisAnnotation::AddPath(const QorPathElement& iPath, bool iUncut, std::vector<int> iProperties) {
  Entry entry{{}, iUncut, std::move(iProperties)};
  for (int i = 1; i <= iPath.GetSize(); ++i) entry.elements.emplace_back(iPath.GetElement(i));
  m_paths.push_back(std::move(entry));
}

QorPathElement QorVisAnnotation::GetPath(int iIndex) const {
  QorPathElement path;
  // Indices start at 1, and at() throws for one out of range, 0 included. A component that has
  // gone is skipped without leaving a gap: [A, B, C] reads [A, C] once B is gone.
  for (const QorBaseUnknown_WR& element : m_paths.at(iIndex - 1).elements)
    if (QorBaseUnknown_var held = element.Get()) path.AddChildElement(held);
  return path;
}

std::string QorVisAnnotation::Describe() const {
  std::string text = "annotation mode " + std::to_string(m_mode) + ":";
  for (int i = 1; i <= GetPathCount(); ++i) {
    text += " " + QorDescribePath(GetPath(i)) + (IsUncut(i) ? " uncut" : "");
    // Braces appear only when there are properties: 3 and 5 give " {3 5}", a plain path gives
    // nothing.
    if (!GetProperties(i).empty()) {
      text += " {";
      for (std::size_t k = 0; k < GetProperties(i).size(); ++k) {
        if (k) text += ' ';
        text += std::to_string(GetProperties(i)[k]);
      }
      text += "}";
    }
  }
  return text;
}

std::string QorDescribePath(const QorPathElement& iPath) {
  std::string text = "[";
  for (int i = 1; i <= iPath.GetSize(); ++i) {
    if (i > 1) text += ", ";
    text += QorOMRecorder::Label(iPath.GetElement(i));
  }
  return text + "]";
}
