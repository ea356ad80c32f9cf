// The 2D-layout library's visualisation filter of a view (a platform object), shared by the tests
// that give a view a filter: it keeps the labels of its listeners in registration order, lists the
// objects a test gives it (none by default) through its QorIWxnVisuFilterAccess2 iterators, and
// answers the properties of an object as the test scripts them (S_OK, the outputs untouched, when
// unscripted).
//
//   QorBaseUnknown_var held;
//   VynViewFilterAccess* filter = VynViewFilterAccess::New(held);
//   QorIWxnViewVisuFilter_var(doc.view1)->SetVisuFilter(held);
//   EXPECT_EQ(filter->listeners, std::vector<std::string>{"Background#1"});
//   filter->listed = {product};
//   filter->flag = [](QorBaseUnknown*, int iIndex, bool& ioFlag) { ioFlag = iIndex != 1; return S_OK; };
//   filter->AnswerEveryObject([](int iIndex) { return iIndex != 1; }, {4, 0, 0}, 9);
#pragma once

#include "QorIWxnVisuFilterAccess.h"

#include <array>
#include <functional>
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
  HRESULT GetObjectFlag(QorBaseUnknown* iObject, int iIndex, bool& ioFlag) override;
  HRESULT GetObjectTriple(QorBaseUnknown* iObject, int& oA, int& oB, int& oC, int& oSet) override;
  HRESULT GetObjectValue(QorBaseUnknown* iObject, int& oValue, int& oSet) override;

  /// Scripts the same answers for every object: each flag as `iFlag` gives it by its index, the
  /// triple `iTriple` and the value `iValue`, the last two answered as set.
  void AnswerEveryObject(std::function<bool(int iIndex)> iFlag, std::array<int, 3> iTriple, int iValue);

  /// Iterators over `listed` and over `others`; E_FAIL while `iteratorsFail`.
  HRESULT GetObjectIterator(QorIWxnIterator_var& oIterator, int, int);
  HRESULT GetOtherObjectIterator(QorIWxnIterator_var& oIterator, int, int);

  std::vector<std::string> listeners;
  /// Listeners added less listeners removed, every call counted.
  int listenerBalance = 0;
  int filterMode = 1;
  std::vector<QorBaseUnknown_var> listed;
  std::vector<QorBaseUnknown_var> others;
  bool iteratorsFail = false;
  std::function<HRESULT(QorBaseUnknown* iObject, int iIndex, bool& ioFlag)> flag;
  std::function<HRESULT(QorBaseUnknown* iObject, int& oA, int& oB, int& oC, int& oSet)> triple;
  std::function<HRESULT(QorBaseUnknown* iObject, int& oValue, int& oSet)> value;
};

namespace VynKit {
/// An iterator of the 2D-layout library over the items, in order; E_FAIL past the last.
QorIWxnIterator_var NewFilterIterator(const std::vector<QorBaseUnknown_var>& iItems = {});
}  // namespace VynKit
