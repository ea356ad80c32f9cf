// The 3D box clipping and the 2D background settings of views, instances and captures: what reaches the
// core view feature of the view, and what a caller sees when that feature cannot be had.
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIWxnBckgndVisuGet.h"
#include "QorIWxnBckgndVisuSet.h"
#include "QorIWxnClipping.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZeb3DClippingObservable.h"
#include "QorIZeb3DClippingPrivate.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorIZebBreakoutModificationSender.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorWxnFeatureBckgndVisu.h"
#include "QorZeb3DClippingAdapter.h"
#include "VynKitBuilders.h"
#include "VynTestKit.h"
#include "placement/QorVynView3DClippingAdapter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

/// Counts the box and breakout changes it is told of.
class BoxClippingTestObserver : public QorIZeb3DClippingObserver {
  // Records two of the callbacks and leaves the others empty, so that `told` holds box and
  // breakout notices alone, in order of arrival, and can be compared as a whole.
  QOR_DECLARE_CLASS(BoxClippingTestObserver)
 public:
  void On3DClippingModified0(const QorBaseUnknown_var& iObject) override { Told("box", iObject); }
  void OnSetClipINorOUT(const QorBaseUnknown_var&) override {}
  void OnSetSAG3D(const QorBaseUnknown_var&) override {}
  void OnSetSpaceObjectLink(const QorBaseUnknown_var&, int) override {}
  void OnRemoveSpaceObjectLink(const QorBaseUnknown_var&, int) override {}
  void OnRemoveAllSpaceObjectLink(const QorBaseUnknown_var&) override {}
  void OnVolumeResultErrorStatusChange(const QorBaseUnknown_var&, int, int, int) override {}
  void On3DClippingModified7(const QorBaseUnknown_var& iObject) override { Told("breakouts", iObject); }
  void OnSetBreakoutProperties(const QorBaseUnknown_var&) override {}

  std::vector<std::string> told;

 private:
  // The label is that of the object handed to the callback. This lets a case tell a notice sent by
  // the view's feature from one sent by the instance or the capture.
  void Told(const char* iWhat, const QorBaseUnknown_var& iObject) {
    told.push_back(std::string(iWhat) + " of " + QorOMRecorder::Label(iObject));
  }
};
QOR_IMPLEMENT_CLASS(BoxClippingTestObserver, TypeOfClass_Implementation, QorIZeb3DClippingObserver, "QorNull")

/// A clipping adapter of another library that keeps the adapter's refusal of the root product.
class BoxClippingTestDerived : public QorVynView3DClippingAdapter {
  // Answers a null owner, so there is no feature to ask and the calls made on it show what the
  // adapter answers by itself.
  QOR_DECLARE_CLASS(BoxClippingTestDerived)
 public:
  QorBaseUnknown_var GetClippingOwner() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(BoxClippingTestDerived, TypeOfClass_Implementation, QorVynView3DClippingAdapter, "QorNull")

QorBaseUnknown_var CoreViewFeatureOf(QorBaseUnknown* iView) {
  return QorIVynCoreViewFeatAccess_var(iView)->GetCoreViewFeature();
}

// The origin and one point on each axis, at 10, 20 and 30. The fourth is the one on the Z axis,
// which the first case replaces to vary the depth.
const QorMathPoint kCorners[4] = {QorMathPoint(0, 0, 0), QorMathPoint(10, 0, 0), QorMathPoint(0, 20, 0),
                                  QorMathPoint(0, 0, 30)};
const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType kParallelepiped = QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped;

class ViewClippingTest : public VynKitTest {};

TEST_F(ViewClippingTest, EveryKindOfViewReachesTheBoxOfTheViewItShows) {
  VynTestDocument doc;
  QorBaseUnknown_var locationPlan = VynKit::NewView("LocationPlanView");
  QorBaseUnknown_var locationPlanInstance = VynKit::PlaceViewDegrees(locationPlan, doc.sheet2, 1, 2, 0, 1);
  ASSERT_TRUE(locationPlanInstance);
  // `object` is what the calls go through and `view` the one whose feature must hold the result.
  // Both are raw pointers, kept alive by `doc` and by the two location-plan handles above.
  const struct {
    const char* kind;
    QorBaseUnknown* object;
    QorBaseUnknown* view;
  } cases[] = {{"view", doc.view1, doc.view1},
               {"view instance", doc.viewInstance1, doc.view1},
               {"location-plan view", locationPlan, locationPlan},
               {"location-plan instance", locationPlanInstance, locationPlan},
               {"capture", doc.capture, doc.capture},
               {"capture instance", doc.captureOnSheet, doc.capture}};
  // Raised by one before each use, so the six rows write 31 to 36. The view gets 31 and its
  // instance 32 on the same box, so a write that did not arrive would still read 31.
  double depth = 30.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    QorIZeb3DBoxClipping_var box(c.object);
    ASSERT_TRUE(box);
    // A box of its own depth: an instance and its view share one box, which would stay in place.
    depth += 1.0;
    const QorMathPoint top(0, 0, depth);
    ASSERT_EQ(box->SetBoxObject(kCorners[0], kCorners[1], kCorners[2], top, kParallelepiped), S_OK);
    // Read on the view's own feature: the box lives there, under the modeler's information name.
    QorBaseUnknown_var feature = CoreViewFeatureOf(c.view);
    QorMathPoint read[4];
    // Starts as undefined, so the type compared below must have been written by the read.
    QorIZeb3DBoxClipping::QorZeb3DBoxClippingType type = QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
    EXPECT_EQ(QorIZeb3DBoxClipping_var(feature)->GetBoxObject(read[0], read[1], read[2], read[3], type), S_OK);
    EXPECT_EQ(read[3].GetZ(), depth);
    EXPECT_EQ(type, kParallelepiped);
    EXPECT_TRUE(QorZeb3DClippingTestHooks::InfoOf(feature, "Clipping3DInfo"));
    // The activation served by the platform adapter lands on the same feature.
    ASSERT_TRUE(SUCCEEDED(QorIZeb3DClipping_var(c.object)->SetActivation(1)));
    EXPECT_EQ(QorIZeb3DClipping_var(feature)->GetActivation(), 1);
    EXPECT_TRUE(SUCCEEDED(box->SetBoxActivation(1)));
    EXPECT_EQ(box->GetBoxActivation(), 1);
    EXPECT_EQ(box->IsBoxClippingAvailable(), 1);
    EXPECT_EQ(QorIZebBreakoutClippingManager_var(c.object)->IsBreakoutAvailable(), 1);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // MBD views and their instances have no 3D box clipping.
  for (QorBaseUnknown* mbd : {doc.mbdView.Get(), doc.mbdViewInstance.Get()}) {
    EXPECT_FALSE(QorIZeb3DClipping_var(mbd));
    EXPECT_FALSE(QorIZeb3DBoxClipping_var(mbd));
    EXPECT_FALSE(QorIZebBreakoutClippingManager_var(mbd));
  }
}

TEST_F(ViewClippingTest, AnObserverOfACaptureInstanceIsToldByTheCapturesFeatureAlone) {
  VynTestDocument doc;
  // The object starts with the reference of its creator. The handle takes one of its own and
  // `Release` gives the first back, so from then on `observer` is valid for as long as a reference
  // such as the one in `handle` is held.
  auto* observer = new BoxClippingTestObserver;
  QorIZeb3DClippingObserver_var handle(observer);
  observer->Release();
  ASSERT_EQ(QorIZeb3DClippingObservable_var(doc.captureOnSheet)->AddObserver(handle), S_OK);
  // Gives the feature a name of its own, so that the recorded texts prove who sent them.
  QorOMRecorder::SetLabel(CoreViewFeatureOf(doc.capture), "CaptureFeature");

  // A change made on the feature itself reaches the observer, told by the feature.
  QorBaseUnknown_var feature = CoreViewFeatureOf(doc.capture);
  ASSERT_EQ(QorIZeb3DBoxClipping_var(feature)->SetBoxObject(kCorners[0], kCorners[1], kCorners[2], kCorners[3],
                                                            kParallelepiped),
            S_OK);
  EXPECT_EQ(observer->told, (std::vector<std::string>{"box of CaptureFeature"}));

  // A breakout added through the capture, then the breakout event: the feature tells, once each.
  QorMathPlane plane(QorMathPoint(0, 0, 5), QorMathVector(1, 0, 0), QorMathVector(0, 1, 0));
  // The profile holds pointers to these three points and not copies, so they have to stay in scope
  // as long as the list is used.
  QorMathPoint2D a(0, 0), b(5, 0), c(5, 5);
  QorListPtrQorMathPoint2D profile;
  profile.Append(&a);
  profile.Append(&b);
  profile.Append(&c);
  QorIZebBreakoutClippingManager_var breakouts(doc.capture);
  QorIZebBreakoutDescription_var breakout = breakouts->CreateBreakout(plane, profile);
  ASSERT_TRUE(breakout);
  EXPECT_EQ(breakouts->AddBreakout(breakout), S_OK);
  EXPECT_EQ(QorIZebBreakoutModificationSender_var(doc.captureOnSheet)->FireBreakoutModifEvent(), S_OK);
  QorListValQorBaseUnknown_var listed;
  EXPECT_EQ(QorIZebBreakoutClippingManager_var(doc.captureInstance)->GetBreakoutDescriptions(listed), S_OK);
  EXPECT_EQ(listed.Size(), 1);
  // One box notice from before, then one breakout notice for `AddBreakout` and one for the event
  // fired through the instance. Creating the breakout gives no notice, since it is not yet part of
  // the clipping.
  EXPECT_EQ(observer->told, (std::vector<std::string>{"box of CaptureFeature", "breakouts of CaptureFeature",
                                                      "breakouts of CaptureFeature"}));
  // Registered through the instance and removed through the capture: both reach the same feature,
  // so the removal finds the observer.
  EXPECT_EQ(QorIZeb3DClippingObservable_var(doc.capture)->RemoveObserver(handle), S_OK);
}

TEST_F(ViewClippingTest, TheAvailabilityIsTheFeaturesAndTheRootProductIsForwarded) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = CoreViewFeatureOf(doc.view1);
  // The two availabilities are switched off on the feature and read through the instance and the
  // view. A 0 can therefore come from the feature alone, as the adapter by itself answers 1, which
  // the end of this case shows.
  ASSERT_EQ(QorZeb3DClippingTestHooks::SetBoxClippingAvailable(feature, "Clipping3DInfo", false), S_OK);
  EXPECT_EQ(QorIZeb3DBoxClipping_var(doc.viewInstance1)->IsBoxClippingAvailable(), 0);
  ASSERT_EQ(QorZeb3DClippingTestHooks::SetBreakoutAvailable(feature, "Clipping3DInfo", false), S_OK);
  EXPECT_EQ(QorIZebBreakoutClippingManager_var(doc.view1)->IsBreakoutAvailable(), 0);

  // The extension forwards the root product: the master object set through it.
  QorIZeb3DClippingPrivate_var clippingPrivate(doc.viewInstance1);
  // The root product read next is the master object set here. A view other than the one shown by
  // the instance is used, so that a forwarded answer cannot be mixed up with the instance's own
  // view.
  EXPECT_EQ(clippingPrivate->SetMasterObj(doc.view2), S_OK);
  QorBaseUnknown_var root;
  EXPECT_EQ(clippingPrivate->GetRootProduct(root), S_OK);
  EXPECT_TRUE(root && root->IsEqual(doc.view2));
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // A class of another library that keeps the adapter's answer refuses it, and answers TRUE itself.
  auto* derived = new BoxClippingTestDerived;
  QorBaseUnknown_var derivedHandle(static_cast<QorBaseUnknown*>(derived));
  derived->Release();
  // Filled beforehand to show that the refused call leaves the caller's handle as it was instead
  // of emptying it.
  QorBaseUnknown_var untouched(doc.view1);
  EXPECT_EQ(derived->GetRootProduct(untouched), E_NOTIMPL);
  EXPECT_TRUE(untouched && untouched->IsEqual(doc.view1));
  EXPECT_EQ(VynKit::CountCheckLines("", "Call to GetRootProduct not allowed \n"), 1);
  EXPECT_STREQ(derived->GetClippingInfoName(), "Clipping3DInfo");
  EXPECT_EQ(derived->IsBoxClippingAvailable(), 1);
  EXPECT_EQ(derived->IsBreakoutAvailable(), 1);
}

TEST_F(ViewClippingTest, WithoutACoreViewFeatureEveryOperationAnswersItsNeutralValueAndTheNextCallLooksAgain) {
  VynTestDocument doc;
  // The handles are taken while the feature can still be reached, and the same ones serve after
  // the block. The feature is looked up at the time of a call and not when the interface is asked
  // for.
  QorIZeb3DBoxClipping_var box(doc.viewInstance1);
  QorIZeb3DClippingObservable_var observable(doc.viewInstance1);
  QorIZeb3DClippingPrivate_var clippingPrivate(doc.viewInstance1);
  QorIZebBreakoutClippingManager_var breakouts(doc.viewInstance1);
  QorIZebBreakoutModificationSender_var sender(doc.viewInstance1);
  QorIZeb3DClipping_var clipping(doc.viewInstance1);
  ASSERT_TRUE(box && observable && clippingPrivate && breakouts && sender && clipping);
  {
    // Lasts to the end of this block. From here the view no longer gives access to its core view
    // feature, while the extensions themselves still answer.
    auto noAccess = VynKit::Refusal("PCCMemVYNView", IID_QorIVynCoreViewFeatAccess);
    QorMathPoint p[4];
    QorIZeb3DBoxClipping::QorZeb3DBoxClippingType type = QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
    QorBaseUnknown_var object;
    QorListValQorBaseUnknown_var list;
    QorIZeb3DClippingObserver_var nobody;
    QorIZebBreakoutDescription_var noBreakout;
    // The lambdas capture the locals by reference and run inside this block, while the refusal and
    // those locals exist.
    const std::vector<std::pair<const char*, std::function<HRESULT()>>> operations = {
        {"SetBoxObject", [&] { return box->SetBoxObject(p[0], p[1], p[2], p[3], kParallelepiped); }},
        {"GetBoxObject", [&] { return box->GetBoxObject(p[0], p[1], p[2], p[3], type); }},
        {"SetBoxActivation", [&] { return box->SetBoxActivation(1); }},
        {"AddObserver", [&] { return observable->AddObserver(nobody); }},
        {"RemoveObserver", [&] { return observable->RemoveObserver(nobody); }},
        {"GetSpaceObjectDescription", [&] { return clippingPrivate->GetSpaceObjectDescription(1, object); }},
        {"SetVolumeResultErrorStatus", [&] { return clippingPrivate->SetVolumeResultErrorStatus(1, 2, 3); }},
        {"GetRootProduct", [&] { return clippingPrivate->GetRootProduct(object); }},
        {"SetMasterObj", [&] { return clippingPrivate->SetMasterObj(object); }},
        {"IsolateFromVolumeLink", [&] { return clippingPrivate->IsolateFromVolumeLink(); }},
        {"IsIsolatedFromVolumeLink", [&] { return clippingPrivate->IsIsolatedFromVolumeLink(); }},
        {"RemoveAllVolumeResults", [&] { return clippingPrivate->RemoveAllVolumeResults(); }},
        {"AddBreakout", [&] { return breakouts->AddBreakout(noBreakout); }},
        {"RemoveBreakout", [&] { return breakouts->RemoveBreakout(noBreakout); }},
        {"GetBreakoutDescriptions", [&] { return breakouts->GetBreakoutDescriptions(list); }},
        {"FireBreakoutModifEvent", [&] { return sender->FireBreakoutModifEvent(); }},
    };
    for (const auto& [name, call] : operations) {
      // Cleared before each call, so that an operation cannot pass on the check line of the one
      // before it. At least one line is asked for, as an operation may log more than one.
      QorOMLog::Clear();
      EXPECT_EQ(call(), E_UNEXPECTED) << name;
      EXPECT_GE(VynKit::CheckLines(VynKit::kNullHandler), 1) << name;
    }
    // These have no HRESULT to fail with, so the missing feature shows as 0, or as a null
    // breakout. A caller cannot tell that 0 from a feature that is there but switched off.
    EXPECT_EQ(box->GetBoxActivation(), 0);
    EXPECT_EQ(box->IsBoxClippingAvailable(), 0);
    EXPECT_EQ(breakouts->IsBreakoutAvailable(), 0);
    QorMathPlane plane(QorMathPoint(0, 0, 0), QorMathVector(1, 0, 0), QorMathVector(0, 1, 0));
    EXPECT_FALSE(breakouts->CreateBreakout(plane, QorListPtrQorMathPoint2D()));
    // The platform adapter's own operations have no owner: writers fail, readers give the defaults.
    EXPECT_EQ(clipping->SetActivation(1), E_FAIL);
    EXPECT_EQ(clipping->GetActivation(), 0);
  }
  // The feature can be had again: nothing was kept of the failed lookups.
  EXPECT_EQ(box->SetBoxActivation(1), S_OK);
  EXPECT_EQ(QorIZeb3DBoxClipping_var(CoreViewFeatureOf(doc.view1))->GetBoxActivation(), 1);
}

// ---- 2D clipping and background settings --------------------------------------------------------------

TEST_F(ViewClippingTest, EveryClippingSettingReachesTheFeatureWithItsArguments) {
  VynTestDocument doc;
  QorOMRecorder::SetLabel(CoreViewFeatureOf(doc.capture), "CaptureFeature");
  QorIWxnClipping_var clipping(doc.captureOnSheet);
  // Its address serves as a recognisable pointer argument; the recorded texts show whether it was
  // passed on. The number itself plays no part in the comparison.
  int profile = 0;
  char pointer[32];
  // The way "%p" prints an address depends on the platform and the address on the run, so the
  // expected text is made here and not written as a literal.
  std::snprintf(pointer, sizeof pointer, "%p", static_cast<void*>(&profile));
  QorOMRecorder::Clear();
  EXPECT_EQ(clipping->SetClippingProfileOffset(&profile, 2.5), S_OK);
  EXPECT_EQ(clipping->SetClippingDirection(0, 0, 1, &profile), S_OK);
  EXPECT_EQ(clipping->SetCappingActive(1), S_OK);
  // The filter keeps the records of this kind. Comparing the whole list checks the order of the
  // calls, the arguments and that the feature was reached once per call.
  EXPECT_EQ(QorOMRecorder::Texts("wxn"),
            (std::vector<std::string>{"SetClippingProfileOffset(CaptureFeature, " + std::string(pointer) + ", 2.5)",
                                      "SetClippingDirection(CaptureFeature, 0, 0, 1, " + std::string(pointer) + ")",
                                      "SetCappingActive(CaptureFeature, 1)"}));
}

TEST_F(ViewClippingTest, BackgroundSettingsAreTheFeaturesAndItsRefusalsComeBackUnchanged) {
  VynTestDocument doc;
  // Written through the capture instance, read through the capture: one feature.
  QorIWxnBckgndVisuSet_var set(doc.captureOnSheet);
  QorIWxnBckgndVisuGet_var get(doc.capture);
  ASSERT_TRUE(set && get);
  EXPECT_EQ(set->SetBackgroundColor(0x11223344u), S_OK);
  // The same colour a second time gives S_FALSE. The extension has to pass this code on and must
  // not turn it into S_OK or into a failure.
  EXPECT_EQ(set->SetBackgroundColor(0x11223344u), S_FALSE) << "the feature's own answer";
  EXPECT_EQ(set->SetBackgroundVisibility(0), S_OK);
  EXPECT_EQ(set->SetBackgroundPickability(0), S_OK);
  EXPECT_EQ(set->SetBackgroundDisplayMode(4), S_OK);
  // The refused 5 must leave the 4 written before it in place, which the read below confirms.
  EXPECT_EQ(set->SetBackgroundDisplayMode(5), E_INVALIDARG);
  unsigned int color = 0;
  // Preset to 9, so that the zeros expected below must have been written by the getters.
  unsigned char shown = 9, pickable = 9;
  int mode = 0, defaultMode = 0;
  EXPECT_EQ(get->GetBackgroundColor(color), S_OK);
  EXPECT_EQ(get->GetBackgroundVisibility(shown), S_OK);
  EXPECT_EQ(get->GetBackgroundPickability(pickable), S_OK);
  EXPECT_EQ(get->GetBackgroundDisplayMode(mode), S_OK);
  EXPECT_EQ(get->GetDefaultBackgroundDisplayMode(defaultMode), S_OK);
  EXPECT_EQ(color, 0x11223344u);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(pickable, 0);
  EXPECT_EQ(mode, 4);
  EXPECT_EQ(defaultMode, 2);
  // The failure is set by operation name through a static call and not on one object, so it would
  // stay on after this case. `ResetAll` below takes it back.
  QorWxnFeatureBckgndVisu::SetFailOperation("GetBackgroundColor", true);
  EXPECT_EQ(QorIWxnBckgndVisuGet_var(doc.view1)->GetBackgroundColor(color), E_FAIL);
  QorWxnFeatureBckgndVisu::ResetAll();
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// MBD view instances answer the clipping and background interfaces, yet no view can be reached from
// them: every forwarded call answers E_UNEXPECTED after its check, and nothing breaks.
TEST_F(ViewClippingTest, AnMBDViewInstanceAnswersEveryBackgroundCallWithItsFailureCode) {
  VynTestDocument doc;
  QorIWxnBckgndVisuGet_var get(doc.mbdViewInstance);
  QorIWxnBckgndVisuSet_var set(doc.mbdViewInstance);
  ASSERT_TRUE(get && set);
  // Preset to 7. The getters all fail on this instance, and the comparisons after the loop show
  // that none of them wrote to its output.
  unsigned int color = 7;
  unsigned char flag = 7;
  int mode = 7;
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> operations = {
      {"GetBackgroundColor", [&] { return get->GetBackgroundColor(color); }},
      {"GetBackgroundVisibility", [&] { return get->GetBackgroundVisibility(flag); }},
      {"GetBackgroundPickability", [&] { return get->GetBackgroundPickability(flag); }},
      {"GetBackgroundDisplayMode", [&] { return get->GetBackgroundDisplayMode(mode); }},
      {"GetDefaultBackgroundDisplayMode", [&] { return get->GetDefaultBackgroundDisplayMode(mode); }},
      {"SetBackgroundColor", [&] { return set->SetBackgroundColor(color); }},
      {"SetBackgroundVisibility", [&] { return set->SetBackgroundVisibility(1); }},
      {"SetBackgroundPickability", [&] { return set->SetBackgroundPickability(1); }},
      {"SetBackgroundDisplayMode", [&] { return set->SetBackgroundDisplayMode(1); }},
  };
  // The four setters are held to the same answer as the getters: E_UNEXPECTED and at least one
  // null-handler line of their own, as the log is emptied before each call.
  for (const auto& [name, call] : operations) {
    QorOMLog::Clear();
    EXPECT_EQ(call(), E_UNEXPECTED) << name;
    EXPECT_GE(VynKit::CheckLines(VynKit::kNullHandler), 1) << name;
  }
  EXPECT_EQ(color, 7u);
  EXPECT_EQ(flag, 7);
  EXPECT_EQ(mode, 7);
  // The MBD view itself reaches its feature.
  EXPECT_EQ(QorIWxnBckgndVisuGet_var(doc.mbdView)->GetBackgroundDisplayMode(mode), S_OK);
}

}  // namespace
