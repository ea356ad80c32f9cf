// A query that answers a counted handle and the query's code together, so that asking a component
// for an interface and keeping the answer is one line with nothing left to release:
//
//   auto [reference, hr] = QorQueryHandle<QorIPLMClientCoreReference>(object);
//   if (FAILED(hr) || !reference) ...
#pragma once

#include "QorOMHandle.h"

/// The answer of a query: the handle holds the interface (null when the object does not answer),
/// `hr` is the code the query gave.
template <class I>
struct QorQueryAnswer {
  QorHandle<I> handle;
  HRESULT hr = E_NOINTERFACE;
};

/// Asks the object for I. The reference that `QueryInterface` gives the caller goes to the handle.
/// A null object answers E_NOINTERFACE without a query. A failed query leaves the handle null, also
/// when the object wrote an answer all the same (that answer is released).
template <class I>
QorQueryAnswer<I> QorQueryHandle(QorBaseUnknown* iObject) {
  QorQueryAnswer<I> answer;
  if (!iObject) return answer;
  void* raw = nullptr;
  answer.hr = iObject->QueryInterface(I::ClassId(), &raw);
  auto* object = static_cast<QorBaseUnknown*>(raw);
  if (!object) return answer;
  if (SUCCEEDED(answer.hr)) answer.handle = static_cast<I*>(object);
  object->Release();
  return answer;
}
