#include "VynFilterDoubles.h"

#include "QorOMRecorder.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(VynViewFilterAccess, TypeOfClass_Implementation, QorIWxnVisuFilterAccess, "QorNull")
// A filter of the platform answers both of its interfaces.
QOR_PLATFORM_REGISTER_TIE(QorIWxnVisuFilterAccess2, VynViewFilterAccess)

namespace {
/// An iterator over nothing.
class VynViewFilterEmptyIterator : public QorIWxnIterator {
  QOR_DECLARE_CLASS(VynViewFilterEmptyIterator)
 public:
  HRESULT Next(QorBaseUnknown_var& oNext) override {
    oNext = nullptr;
    return E_FAIL;
  }
  void Destroy(int) override {}
};
QOR_IMPLEMENT_CLASS(VynViewFilterEmptyIterator, TypeOfClass_Implementation, QorIWxnIterator, "QorNull")

HRESULT NewEmptyIterator(QorIWxnIterator_var& oIterator) {
  auto* iterator = new VynViewFilterEmptyIterator;
  oIterator = QorIWxnIterator_var(iterator);
  iterator->Release();
  return S_OK;
}
}  // namespace

VynViewFilterAccess* VynViewFilterAccess::New(QorBaseUnknown_var& oHeld, int iFilterMode) {
  auto* filter = new VynViewFilterAccess;
  filter->filterMode = iFilterMode;
  oHeld = QorBaseUnknown_var(filter);
  filter->Release();  // the handle keeps the one reference
  return filter;
}

HRESULT VynViewFilterAccess::AddListener(QorBaseUnknown* iListener) {
  const std::string label = QorOMRecorder::Label(iListener);
  if (std::find(listeners.begin(), listeners.end(), label) != listeners.end()) return S_FALSE;
  listeners.push_back(label);
  return S_OK;
}

HRESULT VynViewFilterAccess::RemoveListener(QorBaseUnknown* iListener) {
  auto found = std::find(listeners.begin(), listeners.end(), QorOMRecorder::Label(iListener));
  if (found == listeners.end()) return S_FALSE;
  listeners.erase(found);
  return S_OK;
}

HRESULT VynViewFilterAccess::GetObjectIterator(QorIWxnIterator_var& oIterator, int, int) {
  return NewEmptyIterator(oIterator);
}

HRESULT VynViewFilterAccess::GetOtherObjectIterator(QorIWxnIterator_var& oIterator, int, int) {
  return NewEmptyIterator(oIterator);
}
