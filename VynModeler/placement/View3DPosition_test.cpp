// The 3D position of views: the public side over the core view feature, its guard against views
// driven by a starter, the private side's propagation to followers and notification, listeners.
#include "VynTestKit.h"

#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynViewSetAccessor.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"

#include "QorFeatObject.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOsmExternalServices.h"
#include "QorSpecObjectUpdates.h"
#include "QorVynPlaneMatrixToolbox.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Combines a turn about the Z direction, in radians, with a translation. With angle 0 the result
// is the bare translation, so `Placed(3, 4, 5, 0)` gives a plane with its origin at (3, 4, 5).
QorMathTransformation Placed(double iX, double iY, double iZ, double iRadians) {
  return QorMathTransformation::Translation(QorMathVector(iX, iY, iZ)) *
         QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0.0, 0.0, 1.0), iRadians);
}

// Reads the matrix at the core view, past the position interfaces that the cases check. The result
// code is not looked at, so the view must have a core view; after a failed read the caller would
// get the matrix as that call left it.
QorMathTransformation CoreMatrix(QorBaseUnknown* iView) {
  QorMathTransformation matrix;
  QorIVynCoreView_var(iView)->Get3DMatrix(matrix);
  return matrix;
}

/// Counts the events of a position listener.
std::vector<std::string> g_heard;
// Writes to the global `g_heard` because the session creates the object and the test holds no
// pointer to this class. The list keeps the order of the events as well as their number.
class HeardListener : public QorIVynView3DPositionListener {
  QOR_DECLARE_CLASS(HeardListener)
 public:
  HRESULT On3DPositionAboutToChange() override { return Hear("about to change"); }
  HRESULT On3DPositionModified() override { return Hear("modified"); }
  HRESULT On3DPositionDisconnected() override { return Hear("disconnected"); }
  HRESULT On3DPositionReconnected() override { return Hear("reconnected"); }

 private:
  static HRESULT Hear(const char* iWhat) {
    g_heard.emplace_back(iWhat);
    return S_OK;
  }
};
// The last argument is the type this extension belongs to; the listener case creates its object
// under the same name, and the two must stay equal.
QOR_IMPLEMENT_CLASS(HeardListener, TypeOfClass_StatelessExtension, QorIVynView3DPositionListener, "PosTestNone")

class View3DPositionTest : public VynSessionTest {
 protected:
  // `g_heard` is global and outlives a test, so it is emptied both here and in `TearDown`. The
  // toolbox calls are dropped after the base has set up its session.
  void SetUp() override {
    VynSessionTest::SetUp();
    g_heard.clear();
    QorVynPlaneMatrixToolbox::ClearCalls();
  }
  void TearDown() override {
    g_heard.clear();
    VynSessionTest::TearDown();
  }
  // A view and its core view feature both answer the private position interface, with different
  // behaviour for listeners. This helper gets the feature's side.
  static QorBaseUnknown_var CoreViewFeature(QorBaseUnknown* iView) {
    return QorIVynCoreViewFeatAccess_var(iView)->GetCoreViewFeature();
  }
  // Keeps the entries of kind "notify" in the order they were recorded and drops the rest, so that
  // dispatches of other kinds do not disturb the exact comparison.
  static std::vector<std::string> Notifications() {
    std::vector<std::string> out;
    for (const QorOMEvent& event : QorOMRecorder::Events())
      if (event.kind == "notify") out.push_back(event.ToString());
    return out;
  }
};

}  // namespace

TEST_F(View3DPositionTest, ViewsAndInstancesShareTheMatrixOfTheCoreViewFeature) {
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var view = VynKit::NewView();
  QorBaseUnknown_var instance = VynKit::NewViewInstance(view, sheet);
  QorIVynView3DPosition_var onView(view), onInstance(instance);
  ASSERT_TRUE(onView);
  ASSERT_TRUE(onInstance);

  // Translation and angle are all different from zero, so a part that got lost on the way would
  // show. The matrix is written on the instance and read on the view.
  const QorMathTransformation m = Placed(10.0, -4.0, 2.5, 0.7);
  EXPECT_EQ(onInstance->Set3DMatrix(m), S_OK);
  QorMathTransformation read;
  EXPECT_EQ(onView->Get3DMatrix(read), S_OK);
  EXPECT_TRUE(read.IsEqualTo(m, 1e-12));
  // One store: the core view answers what the public and private sides wrote.
  EXPECT_TRUE(CoreMatrix(view).IsEqualTo(m, 1e-12));
  QorMathTransformation priv;
  EXPECT_EQ(QorIVynView3DPositionPrivate_var(CoreViewFeature(view))->Get3DMatrix(priv), S_OK);
  EXPECT_TRUE(priv.IsEqualTo(m, 1e-12));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(View3DPositionTest, ListenersRegisterWithTheCoreViewFeatureAndHearEachWrite) {
  QorBaseUnknown_var view = VynKit::NewView();
  QorBaseUnknown_var listenerObject = Session().CreateForeign("PosTestNone");
  // The double is set up before the listener interface is asked for, because the object gets that
  // interface from it.
  auto listener = VynKit::Double<QorIVynView3DPositionListener, HeardListener>("PosTestNone");
  QorIVynView3DPositionListener_var heard(listenerObject);
  ASSERT_TRUE(heard);

  QorIVynView3DPositionPrivate_var featureSide(CoreViewFeature(view));
  EXPECT_EQ(featureSide->AddPositionListener(heard), S_OK);
  EXPECT_EQ(QorIVynView3DPosition_var(view)->Set3DMatrix(Placed(1.0, 2.0, 3.0, 0.0)), S_OK);
  // The whole list is compared: one write gives two events, first the announcement and then the
  // change, and neither of them twice.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"about to change", "modified"}));

  // The PLM object's own private side refuses listeners.
  QorIVynView3DPositionPrivate_var plmSide(view);
  EXPECT_EQ(plmSide->AddPositionListener(heard), E_NOTIMPL);
  EXPECT_EQ(plmSide->RemovePositionListener(heard), E_NOTIMPL);
  EXPECT_EQ(VynKit::CountCheckLines("", "Not implemented on PLM View"), 2);

  EXPECT_EQ(featureSide->RemovePositionListener(heard), S_OK);
  // Emptied after the removal, then followed by a write of a different matrix, so the silence
  // cannot come from an unchanged position.
  g_heard.clear();
  QorIVynView3DPosition_var(view)->Set3DMatrix(Placed(0.0, 0.0, 1.0, 0.0));
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(View3DPositionTest, AViewDrivenByAStarterRefusesAPublicWriteEvenOfTheIdentity) {
  QorBaseUnknown_var view = VynKit::NewView();
  const QorMathTransformation before = Placed(5.0, 0.0, 0.0, 0.3);
  // The position has to be written before the starter exists, since the public side refuses it
  // from then on.
  ASSERT_EQ(QorIVynView3DPosition_var(view)->Set3DMatrix(before), S_OK);
  QorBaseUnknown_var starter;
  ASSERT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(starter), S_OK);

  // The identity is tried as well, so that the refusal is seen not to depend on the matrix.
  // S_FALSE is a success code: a caller that tests with `SUCCEEDED` takes the refused write for a
  // done one and has to compare the code itself.
  for (const QorMathTransformation& m : {QorMathTransformation(), Placed(1.0, 1.0, 1.0, 1.0)}) {
    EXPECT_EQ(QorIVynView3DPosition_var(view)->Set3DMatrix(m), S_FALSE);
    EXPECT_TRUE(CoreMatrix(view).IsEqualTo(before, 1e-12));
  }
  // The private side writes whatever drives the view.
  EXPECT_EQ(QorIVynView3DPositionPrivate_var(view)->Set3DMatrix(QorMathTransformation()), S_OK);
  EXPECT_TRUE(CoreMatrix(view).IsIdentity());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(View3DPositionTest, ACaptureFollowingAnotherRefusesAPublicWrite) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorIVynLinkedViewSet_var linked;
  // Linking the capture is enough to have it refuse a public write, as a starter does for a view.
  // The capture was not moved before, so its matrix is still the identity.
  ASSERT_EQ(QorIVynViewSetFeatFactory_var(capture)->CreateLinkedViewSet(linked), S_OK);
  EXPECT_EQ(QorIVynView3DPosition_var(capture)->Set3DMatrix(Placed(1.0, 0.0, 0.0, 0.0)), S_FALSE);
  EXPECT_TRUE(CoreMatrix(capture).IsIdentity());
}

TEST_F(View3DPositionTest, TheMatrixNotificationFollowsTheConnectSettingForCapturesOnly) {
  struct Case {
    const char* setting;
    int toCapture;
  };
  // The setting counts as on when it is above zero: unset, "0" and "-1" give no notification, "1"
  // and "3" give one.
  const Case cases[] = {{nullptr, 0}, {"0", 0}, {"-1", 0}, {"1", 1}, {"3", 1}};
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var view = VynKit::NewView();
  const std::string toCapture =
      "notify DispatchNotification(" + QorOMRecorder::Label(capture) + ", QorZebModifyMatrix3D)";
  for (const Case& c : cases) {
    // Bound to the loop body, so one row's value is gone before the next row sets its own.
    VynScopedSetting setting("VYN_VIEW_CONNECT_QMV", c.setting);
    QorOMRecorder::Clear();
    // The same matrix is written in each round. In the rows "1" and "3" it is already in place,
    // and the notification is still expected: it follows the write and not a change of value.
    EXPECT_EQ(QorIVynView3DPositionPrivate_var(capture)->Set3DMatrix(Placed(1.0, 2.0, 0.0, 0.0)), S_OK);
    EXPECT_EQ(QorIVynView3DPositionPrivate_var(view)->Set3DMatrix(Placed(1.0, 2.0, 0.0, 0.0)), S_OK);
    // Built by count, so it is empty for 0 and holds the capture's text once for 1. The write on
    // the plain view has to add nothing in either case.
    const std::vector<std::string> expected(c.toCapture, toCapture);
    EXPECT_EQ(Notifications(), expected) << (c.setting ? c.setting : "unset");
  }
}

TEST_F(View3DPositionTest, ThePlaneOfAViewAsksTheToolboxWithTheCaptureFlagOfItsKind) {
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var view = VynKit::NewView();
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var mbdView = VynKit::NewView("MBDView");
  struct Case {
    const char* name;
    QorBaseUnknown_var object;
    bool capture;
  };
  // The flag follows the kind of the view and not whether the object is an instance: an instance
  // passes the flag of the view it shows. An MBD view counts as a capture here.
  const Case cases[] = {{"view", view, false},
                        {"view instance", VynKit::NewViewInstance(view, sheet), false},
                        {"capture", capture, true},
                        {"capture instance", VynKit::NewViewInstance(capture, sheet), true},
                        {"MBD view", mbdView, true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.object) << c.name;
    QorIVynView3DPosition_var(c.object)->Set3DMatrix(Placed(3.0, 4.0, 5.0, 0.0));
    // Cleared after the matrix is written, so that the single call counted below is the one made
    // by `GetPlane`.
    QorVynPlaneMatrixToolbox::ClearCalls();
    QorMathPlane* plane = nullptr;
    EXPECT_EQ(QorIZebPosition3D_var(c.object)->GetPlane(plane), S_OK) << c.name;
    ASSERT_NE(plane, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(plane->GetOrigin().GetX(), 3.0) << c.name;
    EXPECT_DOUBLE_EQ(plane->GetOrigin().GetZ(), 5.0) << c.name;
    // `GetPlane` hands the plane over to the caller, who deletes it. This is done before the next
    // ASSERT, which could otherwise leave the test with the plane still allocated.
    delete plane;
    const std::vector<QorVynPlaneMatrixCall> calls = QorVynPlaneMatrixToolbox::Calls();
    ASSERT_EQ(calls.size(), 1u) << c.name;
    EXPECT_EQ(calls[0].capture, c.capture) << c.name;
    EXPECT_EQ(calls[0].selector, -1) << c.name;
    EXPECT_DOUBLE_EQ(calls[0].tolerance, 1e-6) << c.name;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(View3DPositionTest, AToolboxFailureHandsOutTheDefaultPlane) {
  QorBaseUnknown_var view = VynKit::NewView();
  QorIVynView3DPosition_var(view)->Set3DMatrix(Placed(3.0, 4.0, 5.0, 0.0));
  QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrixSwitch.FailNext();
  // A failed call still gives the caller a plane to delete, so the error code must not be taken to
  // mean a null output. Its origin has X at 0 and not at the 3 of the view's matrix, so it is the
  // default plane.
  QorMathPlane* plane = nullptr;
  EXPECT_EQ(QorIVynView3DPosition_var(view)->GetPlane(plane), E_UNEXPECTED);
  ASSERT_NE(plane, nullptr);
  EXPECT_DOUBLE_EQ(plane->GetOrigin().GetX(), 0.0);
  delete plane;
  EXPECT_EQ(VynKit::ReadCheckLines().size(), 1u);
}

TEST_F(View3DPositionTest, AWriteOnAPrimaryCaptureCarriesItsFollowersAlong) {
  QorBaseUnknown_var primary = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var follower = VynKit::NewView("VYNCapture");
  VynViewType top = VynTopView, left = VynLeftView;
  ASSERT_EQ(QorIVynCapture_var(primary)->SetViewType(top), S_OK);
  ASSERT_EQ(QorIVynCapture_var(follower)->SetViewType(left), S_OK);
  // The primary set and its box come first, with dimensions 10, 20 and 30 for the axes 0, 1 and 2,
  // because linking the follower already places it on a face of that box.
  QorIVynViewSetAccessor_var primarySets(primary);
  ASSERT_EQ(primarySets->CreatePrimaryViewSet(), S_OK);
  for (int axis : {0, 1, 2}) ASSERT_EQ(primarySets->SetViewBoxDimension(axis, 10.0 * (axis + 1)), S_OK);
  ASSERT_EQ(QorIVynViewSetAccessor_var(follower)->CreateLinkedViewSet(primary), S_OK);
  // Read right after the linking and kept as the position the follower has to come back to. It
  // must not be the identity, or a follower that was never placed could pass.
  const QorMathTransformation onItsFace = CoreMatrix(follower);
  ASSERT_FALSE(onItsFace.IsIdentity());

  // The follower is moved off its face behind the view sets' back.
  ASSERT_EQ(QorIVynCoreView_var(follower)->Set3DMatrix(Placed(7.0, 0.0, 0.0, 0.0)), S_OK);
  QorIVynAppliStarter_var starter;
  // The follower's starter is its linked view set. It is fetched here because it is the object
  // whose link is marked out of date further down.
  ASSERT_EQ(QorIVynAppliStarterAccess_var(follower)->GetAppliStarter(starter), S_OK);
  ASSERT_TRUE(QorIVynLinkedViewSet_var(starter));
  // The capture features of both are up to date.
  QorBaseUnknown_var followerFeature, primaryFeature;
  ASSERT_EQ(QorIVynCaptureFeatAccess_var(follower)->GetCaptureFeature(followerFeature), S_OK);
  ASSERT_EQ(QorIVynCaptureFeatAccess_var(primary)->GetCaptureFeature(primaryFeature), S_OK);
  ASSERT_TRUE(followerFeature && primaryFeature);
  // Both features are set up to date first, so that the later 0 on the follower's feature can be
  // put down to the write on the primary.
  QorSpecObjectUpdates::SetUpToDate(followerFeature, 1);
  QorSpecObjectUpdates::SetUpToDate(primaryFeature, 1);

  // While its link is up to date, a write of the primary's matrix leaves the follower alone; once the
  // platform has marked the link out of date, the write puts the follower back on the face of the box.
  // Either write marks the primary's core view feature out of date.
  EXPECT_EQ(QorIVynView3DPositionPrivate_var(primary)->Set3DMatrix(Placed(1.0, 2.0, 3.0, 0.5)), S_OK);
  EXPECT_TRUE(CoreMatrix(primary).IsEqualTo(Placed(1.0, 2.0, 3.0, 0.5), 1e-12));
  EXPECT_TRUE(CoreMatrix(follower).IsEqualTo(Placed(7.0, 0.0, 0.0, 0.0), 1e-12));
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(CoreViewFeature(primary)), 0);
  // The follower's capture feature is to be recomputed; the primary's own is not touched.
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(followerFeature), 0);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(primaryFeature), 1);
  ASSERT_EQ(QorOsmExternalServices::MarkOutOfDate(starter, "VYNViewSetLink"), S_OK);
  // The matrix is the one the primary already has. What brings the follower back is the state of
  // its link and not a new position of the primary.
  EXPECT_EQ(QorIVynView3DPositionPrivate_var(primary)->Set3DMatrix(Placed(1.0, 2.0, 3.0, 0.5)), S_OK);
  EXPECT_TRUE(CoreMatrix(follower).IsEqualTo(onItsFace, 1e-12));

  // A follower's own write carries nobody along.
  EXPECT_EQ(QorIVynView3DPositionPrivate_var(follower)->Set3DMatrix(Placed(5.0, 0.0, 0.0, 0.0)), S_OK);
  EXPECT_TRUE(CoreMatrix(primary).IsEqualTo(Placed(1.0, 2.0, 3.0, 0.5), 1e-12));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}
