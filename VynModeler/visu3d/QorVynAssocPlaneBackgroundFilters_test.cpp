// The background of an associative-plane view: the annotation filters it makes from its view's
// visual filter, and the callbacks of that filter.
#include "visu3d/QorVynAssocPlaneBackgroundRepSupport_test.h"

#include "QorFilterModifications.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorPathElement.h"
#include "QorVisFilter.h"
#include "QorWxnVisuHashObject.h"

#include <string>
#include <vector>

namespace {

// Flips the fixture's fourth flag between two passes and checks which annotation filter takes the
// support plane's link. With the flag false the link lands in filter 2, with it true in filter 3,
// and the filter passed over describes an empty list. The product's link stays in filter 1 both
// times.
TEST_F(BackgroundRepTest, TheVisualFilterGoesToTheProductOrToTheSupportPlaneFilterOfItsFlag) {
  QorBaseUnknown_var part = doc->Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var onPlane = doc->Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var plane = doc->Session().CreateReference("PCCMemNMVReference");
  // The path only serves as input to the factory and dies with the lambda; the link returned is
  // what the scripted filter lists.
  const auto link = [](std::vector<QorBaseUnknown*> iPath) {
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    return QorWxnFilterLinks::CreateASMLinkFromPath(nullptr, &path);
  };
  filter->listed = {link({product, part}), link({doc->mbdView, plane, onPlane})};
  filter->others = filter->listed;
  const auto L = [](const QorBaseUnknown_var& iObject) { return QorOMRecorder::Label(iObject); };
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  // The product link has -1 in its last six places, while the plane link below shows there the 4 0
  // 0 and the 9 that the fixture scripts for every object.
  const std::string productPath =
      "annotation mode 1: [root occurrence of " + L(product) + ", " + L(part) + "] {1 0 1 0 0 -1 -1 -1 -1 -1 -1}";
  const std::string planePath =
      "[" + L(doc->mbdView) + ", " + L(plane) + ", " + L(onPlane) + "] {1 0 1 0 0 4 0 0 1 9 1}";
  struct Case {
    bool flag4;
    std::string second, third;
  };
  // The plane link's text is the same in both cases, so a failure here points to the choice of
  // filter and not to the link.
  for (const Case& c : {Case{false, "annotation mode 1: " + planePath, "annotation mode 3:"},
                        Case{true, "annotation mode 1:", "annotation mode 3: " + planePath}}) {
    SCOPED_TRACE(c.flag4);
    g_flag4 = c.flag4;
    // The first pass has no representation yet and builds one. The second keeps it and sends a
    // filter change, so the flag has to be read again on modification and not just at the build.
    if (!visu->GetRep())
      ASSERT_TRUE(visu->GiveRep());
    else
      visu->ModifyRep(QorModifyFilterChanged(background->GetImpl(), QorIWxnVisuFilterAccess_var(accessHandle)));
    EXPECT_EQ(Bg()->GetAnnotationFilter(1)->Describe(), productPath);
    EXPECT_EQ(Bg()->GetAnnotationFilter(2)->Describe(), c.second);
    EXPECT_EQ(Bg()->GetAnnotationFilter(3)->Describe(), c.third);
  }
  // Without visual filter the three filters and the store go, and nothing new comes.
  ASSERT_EQ(QorIWxnViewVisuFilter_var(doc->view2)->SetVisuFilter(nullptr), S_OK);
  // The notification carries a null access, in step with the view, whose filter was taken away
  // just before.
  visu->ModifyRep(QorModifyFilterChanged(background->GetImpl(), QorIWxnVisuFilterAccess_var()));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Bg()->GetAnnotationFilter(i), nullptr) << i;
  EXPECT_EQ(QorWxnVisuHashObject::LiveStores(), 0);
  // The filter access lives until TearDown, longer than part, plane and onPlane, so the links made
  // on them are dropped here.
  filter->listed.clear();
  filter->others.clear();
}

// Calls the listener methods of the background directly, first with an object that is no filter
// access and then with a real one, and compares the listener balance and the recorded
// notifications.
TEST_F(BackgroundRepTest, FilterCallbacksDispatchOnTheBackgroundAndAnAccessWithoutItsInterfaceIsLogged) {
  Open(doc->view2, VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2));
  ASSERT_TRUE(visu->GiveRep());
  QorIWxnViewVisuFilterListener_var viewListener(background);
  QorIWxnVisuFilterAccessListener_var accessListener(background);
  ASSERT_TRUE(viewListener && accessListener);
  ClearTraces();
  // Opening has already registered the background, so the balance is compared with this starting
  // value and not with zero.
  const int accessListeners = filter->listenerBalance;
  // The view itself is passed where a filter access is expected: one line is logged, nothing is
  // dispatched and no listener is added.
  viewListener->OnVisuFilterAttached(nullptr, doc->view2);  // no filter access
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  EXPECT_EQ(filter->listenerBalance, accessListeners);
  ClearTraces();
  viewListener->OnVisuFilterAttached(nullptr, accessHandle);
  EXPECT_EQ(filter->listenerBalance, accessListeners + 1);
  viewListener->OnVisuFilterDetached(nullptr, accessHandle);
  EXPECT_EQ(filter->listenerBalance, accessListeners);
  viewListener->OnVisuFilterCleared(nullptr, nullptr);
  viewListener->OnVisuFilterModified(nullptr, accessHandle);
  accessListener->OnFilterObjectAdded(accessHandle, product);
  accessListener->OnFilterObjectRemoved(accessHandle, product);
  accessListener->OnFilterObjectPropertiesChanged(accessHandle, product, QorIWxnVisuFilterAccess::ProductFilter, 1);
  const std::string on = "DispatchNotification(" + QorOMRecorder::Label(background) + ", ";
  // The order counts. The attach, detach, clear and modify calls leave three
  // QorModifyFilterChanged between them, and the three object callbacks then leave one
  // notification each.
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            (Strings{on + "QorModifyFilterChanged)", on + "QorModifyFilterChanged)", on + "QorModifyFilterChanged)",
                     on + "QorModifyFilterObjectAdded)", on + "QorModifyFilterObjectRemoved)",
                     on + "QorModifyFilterObjectPropertiesChanged)"}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

}  // namespace
