// The 2D-layout library's visualisation filter of a view (a platform object), shared by the tests
// that give a view a filter: it keeps the labels of its listeners in registration order and lists
// no object (its QorIWxnVisuFilterAccess2 iterators end at once).
//
//   QorBaseUnknown_var held;
//   VynViewFilterAccess* filter = VynViewFilterAccess::New(held);
//   QorIWxnViewVisuFilter_var(doc.view1)->SetVisuFilter(held);
//   EXPECT_EQ(filter->listeners, std::vector<std::string>{"Background#1"});
#pragma once

#include "QorIWxnVisuFilterAccess.h"

#include <string>
#include <vector>

class VynViewFilterAccess : public QorIWxnVisuFilterAccess {
  QOR_DECLARE_CLASS(VynViewFilterAccess)
 public:
  /// A new filter; the handle holds it, the pointer is lent.
  static VynViewFilterAccess* New(QorBaseUnknown_var& oHeld, int iFilterMode = 1);

  /// Lists the listener's label once; S_FALSE when it is listed already.
  HRESULT AddListener(QorBaseUnknown* iListener) override;
  /// Removes the listener's label; S_FALSE when it is not listed.
  HRESULT RemoveListener(QorBaseUnknown* iListener) override;
  int GetFilterMode() override { return filterMode; }
  HRESULT GetObjectFlag(QorBaseUnknown*, int, bool&) override { return S_OK; }
  HRESULT GetObjectTriple(QorBaseUnknown*, int&, int&, int&, int&) override { return S_OK; }
  HRESULT GetObjectValue(QorBaseUnknown*, int&, int&) override { return S_OK; }

  HRESULT GetObjectIterator(QorIWxnIterator_var& oIterator, int, int);
  HRESULT GetOtherObjectIterator(QorIWxnIterator_var& oIterator, int, int);

  std::vector<std::string> listeners;
  int filterMode = 1;
};
