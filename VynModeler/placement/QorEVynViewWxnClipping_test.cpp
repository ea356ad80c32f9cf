// The 2D clipping of the kit's views, instances and captures: every setting reaches the clipping of
// the core view feature by name, clipping is always available, capping for captures.
#include "QorFeatObject.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"
#include "QorOMSystem.h"
#include "QorWxnFeatureClipping.h"
#include "VynActivationDoubles.h"
#include "VynKitBuilders.h"
#include "VynTestKit.h"
#include "frame/QorVynSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

/// An observer of clippings: a feature of a late type of its own, which the fixture makes answer.
QorBaseUnknown_var MakeObserver() { return QorFeatObject::CreateFeature("ClippingTestObserver"); }

// Gives the tests observers that answer the clipping observer interface, and undoes the
// process-wide state they may change: the feature clippings, the environment variable and the
// stored settings. Without this a test could pass or fail depending on which one ran before it.
class ViewWxnClippingTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_observers.Add<QorIWxnClippingObserver, VynClippingObserverDouble>("ClippingTestObserver");
  }
  void TearDown() override {
    m_observers.Clear();
    // Also clears the forced failure of AddClippingObserver, which the observer test leaves
    // switched on.
    QorWxnFeatureClipping::ResetAll();
    ::unsetenv("QOR_VYN_ACTIVATE_CAPPING");
    // Needed as well as removing the variable, because a setting already read keeps its value.
    QorVynSettings::ResetForTests();
    VynKitTest::TearDown();
  }

 private:
  VynKit::Doubles m_observers;
};

/// Every forwarded operation, called by name with arguments of its shape.
struct Forwarded {
  // Used only in the failure messages, to tell which operation of the list went wrong.
  const char* name;
  std::function<HRESULT(QorIWxnClipping&)> call;
};

// Lists 23 operations; adding and removing an observer are left out because they need a real
// observer, and have tests of their own. One dummy pointer serves for inputs and outputs alike,
// since only the forwarding is tested. The lambdas copy the pointers and not what they point to,
// so the caller's variables must outlive the list.
std::vector<Forwarded> EveryForwardedOperation(void* iArgument, unsigned char* oFlag) {
  return {
      {"SetClippingMode", [](QorIWxnClipping& c) { return c.SetClippingMode(1); }},
      {"SetClippingProfile", [=](QorIWxnClipping& c) { return c.SetClippingProfile(iArgument); }},
      {"SetClippingProfileOffset", [=](QorIWxnClipping& c) { return c.SetClippingProfileOffset(iArgument, 2.5); }},
      {"GetClippingProfile", [=](QorIWxnClipping& c) { return c.GetClippingProfile(iArgument); }},
      {"SetClippingFrame", [=](QorIWxnClipping& c) { return c.SetClippingFrame(iArgument, iArgument); }},
      {"GetClippingFrame", [=](QorIWxnClipping& c) { return c.GetClippingFrame(iArgument); }},
      {"SetClippingContext", [=](QorIWxnClipping& c) { return c.SetClippingContext(iArgument); }},
      {"RemoveClippingProfile", [=](QorIWxnClipping& c) { return c.RemoveClippingProfile(iArgument); }},
      {"SetClippingDirection", [=](QorIWxnClipping& c) { return c.SetClippingDirection(0, 0, 1, iArgument); }},
      {"GetClippingDirection", [=](QorIWxnClipping& c) { return c.GetClippingDirection(iArgument); }},
      {"GetClippingBounds",
       [=](QorIWxnClipping& c) { return c.GetClippingBounds(iArgument, iArgument, iArgument, iArgument); }},
      {"IsClippingActive", [=](QorIWxnClipping& c) { return c.IsClippingActive(oFlag); }},
      {"SetClippingLineStyle", [=](QorIWxnClipping& c) { return c.SetClippingLineStyle(iArgument); }},
      {"SetClippingLineThickness", [](QorIWxnClipping& c) { return c.SetClippingLineThickness(0.35); }},
      {"GetClippingLineStyle", [=](QorIWxnClipping& c) { return c.GetClippingLineStyle(iArgument); }},
      {"SetCappingHatching", [=](QorIWxnClipping& c) { return c.SetCappingHatching(iArgument); }},
      {"SetCappingActive", [](QorIWxnClipping& c) { return c.SetCappingActive(1); }},
      {"GetCappingHatching", [=](QorIWxnClipping& c) { return c.GetCappingHatching(iArgument); }},
      {"SetCappingHatchingScale", [](QorIWxnClipping& c) { return c.SetCappingHatchingScale(2.0); }},
      {"GetCappingHatchingScale", [=](QorIWxnClipping& c) { return c.GetCappingHatchingScale(iArgument); }},
      {"SetCappingColor", [=](QorIWxnClipping& c) { return c.SetCappingColor(iArgument); }},
      {"SetClippingActive", [](QorIWxnClipping& c) { return c.SetClippingActive(1); }},
      {"GetCappingColor", [=](QorIWxnClipping& c) { return c.GetCappingColor(iArgument); }},
  };
}

TEST_F(ViewWxnClippingTest, EverySettingReachesTheCoreViewFeatureOfEveryKindOfView) {
  VynTestDocument doc;
  int argument = 0;
  // 7 is neither of the two answers 0 and 1, so a flag that was never written can be told apart.
  unsigned char flag = 7;
  const struct {
    const char* kind;
    QorBaseUnknown* object;
  } objects[] = {{"view", doc.view1},
                 {"view instance", doc.viewInstance1},
                 {"capture", doc.capture},
                 {"capture instance", doc.captureOnSheet},
                 {"MBD view", doc.mbdView}};
  for (const auto& object : objects) {
    QorIWxnClipping_var clipping(object.object);
    // ASSERT and not EXPECT, because the handle is dereferenced in the loop that follows.
    ASSERT_TRUE(clipping) << object.kind;
    for (const Forwarded& operation : EveryForwardedOperation(&argument, &flag))
      EXPECT_EQ(operation.call(*clipping), S_OK) << object.kind << ": " << operation.name;
  }
  // The flag holds the answer of the last object, the MBD view. In the list IsClippingActive comes
  // before SetClippingActive(1), so that view is asked before it is switched on.
  EXPECT_EQ(flag, 0) << "the core view feature's answer is written through";
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // A refusal of the core view feature comes back unchanged and is not logged by the extension.
  QorIWxnClipping_var clipping(doc.viewInstance1);
  // E_INVALIDARG can only come from the feature: the forwarder's own failure is E_UNEXPECTED.
  EXPECT_EQ(clipping->IsClippingActive(nullptr), E_INVALIDARG);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The extension itself is found on such an instance, so the handle is valid, and each forwarded
// call has to fail on its own at the missing target.
TEST_F(ViewWxnClippingTest, AnMBDViewInstanceHasNoCoreViewFeatureToForwardTo) {
  VynTestDocument doc;
  QorIWxnClipping_var clipping(doc.mbdViewInstance);
  ASSERT_TRUE(clipping);
  int argument = 0;
  unsigned char flag = 7;
  for (const Forwarded& operation : EveryForwardedOperation(&argument, &flag)) {
    // Cleared for each operation, so that a check raised by an earlier one cannot satisfy the
    // count.
    QorOMLog::Clear();
    EXPECT_EQ(operation.call(*clipping), E_UNEXPECTED) << operation.name;
    // At least one and not exactly one, because the steps of the lookup may add checks to the
    // forwarder's own.
    EXPECT_GE(VynKit::CheckLines(VynKit::kNullHandler), 1) << operation.name;
  }
  // A call without a target returns before anything is written, so the caller's 7 is still there.
  EXPECT_EQ(flag, 7);
  QorBaseUnknown_var observer = MakeObserver();
  EXPECT_EQ(clipping->AddClippingObserver(QorIWxnClippingObserver_var(observer)), E_UNEXPECTED);
  EXPECT_EQ(clipping->RemoveClippingObserver(QorIWxnClippingObserver_var(observer)), E_UNEXPECTED);

  // Clipping is available all the same: the answer needs no lookup.
  unsigned char available = 0;
  // Drops the checks of the failed calls above, so that the empty log below speaks for this
  // question alone.
  QorOMLog::Clear();
  EXPECT_EQ(clipping->IsClippingAvailable(available), S_OK);
  EXPECT_EQ(available, 1);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ViewWxnClippingTest, AnObserverOfACaptureInstanceIsRegisteredOnItsCapturesCoreViewFeature) {
  VynTestDocument doc;
  // The feature is taken from the capture, while the observer is added through the instance on the
  // sheet. Finding it in this feature's list shows that both lead to the same one.
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.capture)->GetCoreViewFeature();
  ASSERT_TRUE(feature);
  QorBaseUnknown_var observer = MakeObserver();
  QorIWxnClipping_var clipping(doc.captureOnSheet);
  ASSERT_EQ(clipping->AddClippingObserver(QorIWxnClippingObserver_var(observer)), S_OK);
  QorListValQorBaseUnknown_var observers = QorWxnFeatureClipping::ObserversOf(feature);
  // ASSERT guards the access to entry 1 below, the first one, as these lists count from 1.
  ASSERT_EQ(observers.Size(), 1);
  EXPECT_TRUE(observers[1]->IsEqual(observer));
  EXPECT_EQ(clipping->RemoveClippingObserver(QorIWxnClippingObserver_var(observer)), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(feature).Size(), 0);

  QorWxnFeatureClipping::SetFailAddClippingObserver(true);
  // E_FAIL must come back as it is and not be turned into the E_UNEXPECTED kept for a missing
  // target.
  EXPECT_EQ(clipping->AddClippingObserver(QorIWxnClippingObserver_var(observer)), E_FAIL);
}

TEST_F(ViewWxnClippingTest, CappingIsAvailableForCapturesAndForOtherViewsOnlyWithTheSetting) {
  VynTestDocument doc;
  ::unsetenv("QOR_VYN_ACTIVATE_CAPPING");
  // The setting may have been read already, so the stored value must be dropped after each change
  // of the variable; otherwise the old answer would stay.
  QorVynSettings::ResetForTests();
  const struct {
    const char* kind;
    QorBaseUnknown* object;
    // The answer expected while the variable is absent. With it present, the second loop expects 1
    // for all five kinds.
    unsigned char unset;
  } cases[] = {{"capture", doc.capture, 1},
               {"capture instance", doc.captureOnSheet, 1},
               {"view", doc.view1, 0},
               {"view instance", doc.viewInstance1, 0},
               {"MBD view", doc.mbdView, 0}};
  for (const auto& c : cases) {
    // Starts at 9, which is no valid answer, so the comparison also shows that the output was
    // written.
    unsigned char available = 9;
    EXPECT_EQ(QorIWxnClipping_var(c.object)->IsCappingAvailable(available), S_OK) << c.kind;
    EXPECT_EQ(available, c.unset) << c.kind;
  }
  // Present, even empty, is on.
  ::setenv("QOR_VYN_ACTIVATE_CAPPING", "", 1);
  // The first loop has read the setting as absent, so without this reset the views would still
  // answer 0.
  QorVynSettings::ResetForTests();
  for (const auto& c : cases) {
    unsigned char available = 9;
    EXPECT_EQ(QorIWxnClipping_var(c.object)->IsCappingAvailable(available), S_OK) << c.kind;
    EXPECT_EQ(available, 1) << c.kind;
  }
}

}  // namespace
