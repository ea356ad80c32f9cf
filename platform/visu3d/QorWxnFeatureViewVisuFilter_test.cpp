// The authored view feature's visualisation filter: no filter until one is set, the listeners told
// of each change in order, kept weakly and once each.
#include "QorFeatObject.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The log shared by the listeners of a test, in call order across all of them; this is what lets a
// test check the order between two listeners. SetUp empties it, since it outlives each test.
std::vector<std::string> g_told;

std::string Label(QorBaseUnknown* iObject) { return iObject ? QorOMRecorder::Label(iObject) : std::string("null"); }

// Logs each notification as "<own label> <event> <filter label>", for example "first attached A".
// The view argument is ignored, so these tests do not check which view is passed.
class FilterListenerStandIn : public QorIWxnViewVisuFilterListener {
  QOR_DECLARE_CLASS(FilterListenerStandIn)
 public:
  void OnVisuFilterChanging(QorBaseUnknown*, QorBaseUnknown* iFilter) override { Tell("changing", iFilter); }
  void OnVisuFilterAttached(QorBaseUnknown*, QorBaseUnknown* iFilter) override { Tell("attached", iFilter); }
  void OnVisuFilterDetached(QorBaseUnknown*, QorBaseUnknown* iFilter) override { Tell("detached", iFilter); }
  void OnVisuFilterCleared(QorBaseUnknown*, QorBaseUnknown* iFilter) override { Tell("cleared", iFilter); }
  void OnVisuFilterModified(QorBaseUnknown*, QorBaseUnknown* iFilter) override { Tell("modified", iFilter); }

 private:
  void Tell(const char* iWhat, QorBaseUnknown* iFilter) {
    g_told.push_back(Label(GetImpl()) + " " + iWhat + " " + Label(iFilter));
  }
};
QOR_IMPLEMENT_CLASS(FilterListenerStandIn, TypeOfClass_Implementation, QorIWxnViewVisuFilterListener, "QorNull")

QorBaseUnknown_var NewListener(const char* iLabel) {
  auto* listener = new FilterListenerStandIn;
  QorBaseUnknown_var held(listener);
  // The handle has its own reference by now; giving back the one from new leaves the handle as
  // sole owner, so the object goes away with its last handle.
  listener->Release();
  QorOMRecorder::SetLabel(held, iLabel);
  return held;
}

class FeatureViewVisuFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_told.clear();
    // The baseline is taken before the test body creates anything.
    live = QorOMRuntime::LiveObjects();
  }
  // The handles local to the test body are destroyed before this runs, so a reference left over on
  // a feature, filter or listener shows up as a higher count.
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), live); }
  long live = 0;
};

TEST_F(FeatureViewVisuFilterTest, EveryAuthoredViewFeatureAnswersWithNoFilterAtFirst) {
  for (const char* lateType : {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"}) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(lateType);
    QorIWxnViewVisuFilter_var view(feature);
    ASSERT_TRUE(view) << lateType;
    // Starts as a non-null address, so the null check below proves that GetVisuFilter writes its
    // output even when it answers S_FALSE.
    void* filter = &feature;
    EXPECT_EQ(view->GetVisuFilter(IID_QorBaseUnknown, &filter), S_FALSE) << lateType;
    EXPECT_EQ(filter, nullptr) << lateType;
    EXPECT_EQ(view->UpdateVisuFilter(), S_FALSE) << lateType;
  }
  // A feature of another type does not answer the interface, which shows that the extension is
  // tied to the listed types only.
  EXPECT_FALSE(QorIWxnViewVisuFilter_var(QorFeatObject::CreateFeature("QorVynOtherFeature")));
}

TEST_F(FeatureViewVisuFilterTest, ListenersAreToldOfEachChangeInOrder) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorVynCoreViewFeature");
  QorIWxnViewVisuFilter_var view(feature);
  ASSERT_TRUE(view);
  QorBaseUnknown_var first = NewListener("first"), second = NewListener("second");
  QorBaseUnknown_var filterA = NewListener("A"), filterB = NewListener("B");  // any object can be a filter
  EXPECT_EQ(view->AddListener(first), S_OK);
  EXPECT_EQ(view->AddListener(second), S_OK);
  EXPECT_EQ(view->AddListener(first), S_FALSE);  // once each

  EXPECT_EQ(view->SetVisuFilter(filterA), S_OK);
  // Both listeners hear "changing" before either hears "attached", because the filter is swapped
  // between two passes over the listeners. The first "changing" carries null, the filter being
  // replaced, and no "detached" comes since there was none.
  EXPECT_EQ(g_told, (std::vector<std::string>{"first changing null", "second changing null", "first attached A",
                                              "second attached A"}));
  void* given = nullptr;
  EXPECT_EQ(view->GetVisuFilter(IID_QorBaseUnknown, &given), S_OK);
  ASSERT_EQ(given, filterA.Get());
  // GetVisuFilter answers through QueryInterface, which adds a reference for the caller; without
  // this release the count in TearDown would not match.
  static_cast<QorBaseUnknown*>(given)->Release();

  g_told.clear();
  // Setting the current filter again is no change: S_FALSE, and the log stays empty.
  EXPECT_EQ(view->SetVisuFilter(filterA), S_FALSE);
  EXPECT_TRUE(g_told.empty());
  EXPECT_EQ(view->RemoveListener(second), S_OK);
  EXPECT_EQ(view->RemoveListener(second), S_FALSE);
  EXPECT_EQ(view->SetVisuFilter(filterB), S_OK);
  EXPECT_EQ(view->UpdateVisuFilter(), S_OK);
  EXPECT_EQ(view->SetVisuFilter(nullptr), S_OK);
  // Only the first listener is left. "changing", "detached" and "cleared" name the filter that
  // leaves, "attached" the one that arrives: A to B logs three entries, the update one, and
  // clearing B two, with "cleared" in place of "detached".
  EXPECT_EQ(g_told, (std::vector<std::string>{"first changing A", "first detached A", "first attached B",
                                              "first modified B", "first changing B", "first cleared B"}));
}

TEST_F(FeatureViewVisuFilterTest, AListenerIsHeldWeaklyAndAnObjectThatCannotListenIsRefused) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorVynCoreCaptureFeature");
  QorIWxnViewVisuFilter_var view(feature);
  ASSERT_TRUE(view);
  QorBaseUnknown_var filter = QorFeatObject::CreateFeature("QorVynOtherFeature");
  EXPECT_EQ(view->AddListener(filter), E_INVALIDARG);  // no QorIWxnViewVisuFilterListener
  EXPECT_EQ(view->AddListener(nullptr), E_INVALIDARG);
  {
    // The handle is the only owner, so the listener dies at the end of this block while the view
    // still has its weak entry.
    QorBaseUnknown_var gone = NewListener("gone");
    EXPECT_EQ(view->AddListener(gone), S_OK);
  }  // the view does not keep its listener alive (the fixture checks for leaks)
  EXPECT_EQ(view->SetVisuFilter(filter), S_OK);
  // The dead entry is pruned before the notification, so setting the filter succeeds and nobody is
  // told.
  EXPECT_TRUE(g_told.empty());
  EXPECT_EQ(view->SetVisuFilter(nullptr), S_OK);
}

}  // namespace
