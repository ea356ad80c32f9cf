/*
 * Plays a view's visualisation filter from data and functions set by a test. Listeners are kept as
 * recorder labels, property queries go to the scripted functions, and each iterator request hands
 * out a new iterator over a copy of the matching list.
 */
#include "VynFilterDoubles.h"

#include "QorOMRecorder.h"

#include <algorithm>
#include <utility>

QOR_IMPLEMENT_CLASS(VynViewFilterAccess, TypeOfClass_Implementation, QorIWxnVisuFilterAccess, "QorNull")
// A filter of the platform answers both of its interfaces.
QOR_PLATFORM_REGISTER_TIE(QorIWxnVisuFilterAccess2, VynViewFilterAccess)

namespace {
/// An iterator over a list of items.
class VynViewFilterIterator : public QorIWxnIterator {
  QOR_DECLARE_CLASS(VynViewFilterIterator)
 public:
  std::vector<QorBaseUnknown_var> items;
  HRESULT Next(QorBaseUnknown_var& oNext) override {
    // Past the end the output is cleared as well, so the caller is not left with the previous
    // item.
    if (m_at >= items.size()) {
      oNext = nullptr;
      return E_FAIL;
    }
    oNext = items[m_at++];
    return S_OK;
  }
  void Destroy(int) override {}

 private:
  std::size_t m_at = 0;
};
QOR_IMPLEMENT_CLASS(VynViewFilterIterator, TypeOfClass_Implementation, QorIWxnIterator, "QorNull")
}  // namespace

QorIWxnIterator_var VynKit::NewFilterIterator(const std::vector<QorBaseUnknown_var>& iItems) {
  auto* iterator = new VynViewFilterIterator;
  iterator->items = iItems;
  QorIWxnIterator_var handle(iterator);
  // Drops the reference from new; the handle has its own and becomes the sole owner.
  iterator->Release();
  return handle;
}

VynViewFilterAccess* VynViewFilterAccess::New(QorBaseUnknown_var& oHeld, int iFilterMode) {
  auto* filter = new VynViewFilterAccess;
  filter->filterMode = iFilterMode;
  oHeld = QorBaseUnknown_var(filter);
  filter->Release();  // the handle keeps the one reference
  return filter;
}

HRESULT VynViewFilterAccess::AddListener(QorBaseUnknown* iListener) {
  // Counted before the duplicate check: adding one listener twice gives a balance of 2 but a
  // single label, and one removal then leaves a balance of 1 and no label.
  ++listenerBalance;
  const std::string label = QorOMRecorder::Label(iListener);
  // Listeners are compared by label, not by pointer, and the filter stores no reference to them.
  if (std::find(listeners.begin(), listeners.end(), label) != listeners.end()) return S_FALSE;
  listeners.push_back(label);
  return S_OK;
}

HRESULT VynViewFilterAccess::RemoveListener(QorBaseUnknown* iListener) {
  --listenerBalance;
  auto found = std::find(listeners.begin(), listeners.end(), QorOMRecorder::Label(iListener));
  if (found == listeners.end()) return S_FALSE;
  listeners.erase(found);
  return S_OK;
}

HRESULT VynViewFilterAccess::GetObjectFlag(QorBaseUnknown* iObject, int iIndex, bool& ioFlag) {
  return flag ? flag(iObject, iIndex, ioFlag) : S_OK;
}

HRESULT VynViewFilterAccess::GetObjectTriple(QorBaseUnknown* iObject, int& oA, int& oB, int& oC, int& oSet) {
  return triple ? triple(iObject, oA, oB, oC, oSet) : S_OK;
}

HRESULT VynViewFilterAccess::GetObjectValue(QorBaseUnknown* iObject, int& oValue, int& oSet) {
  return value ? value(iObject, oValue, oSet) : S_OK;
}

void VynViewFilterAccess::AnswerEveryObject(std::function<bool(int iIndex)> iFlag, std::array<int, 3> iTriple,
                                            int iValue) {
  // The function is moved into the lambda, so it outlives this call. It must not be empty, since
  // calling an empty std::function throws. All three scripts set here replace earlier ones.
  flag = [iFlag = std::move(iFlag)](QorBaseUnknown*, int iIndex, bool& ioFlag) {
    ioFlag = iFlag(iIndex);
    return S_OK;
  };
  triple = [iTriple](QorBaseUnknown*, int& oA, int& oB, int& oC, int& oSet) {
    oA = iTriple[0];
    oB = iTriple[1];
    oC = iTriple[2];
    oSet = 1;
    return S_OK;
  };
  value = [iValue](QorBaseUnknown*, int& oValue, int& oSet) {
    oValue = iValue;
    oSet = 1;
    return S_OK;
  };
}

HRESULT VynViewFilterAccess::GetObjectIterator(QorIWxnIterator_var& oIterator, int, int) {
  // On failure the caller's iterator is left as it was.
  if (iteratorsFail) return E_FAIL;
  // The items are copied, so later changes to the list do not reach an iterator already given out.
  oIterator = VynKit::NewFilterIterator(listed);
  return S_OK;
}

HRESULT VynViewFilterAccess::GetOtherObjectIterator(QorIWxnIterator_var& oIterator, int, int) {
  if (iteratorsFail) return E_FAIL;
  oIterator = VynKit::NewFilterIterator(others);
  return S_OK;
}
