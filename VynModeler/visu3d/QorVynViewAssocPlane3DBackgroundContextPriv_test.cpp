/*
 * Drives the background context through its interface on the views, captures and instances of a
 * small test document. The tests follow a background from making to deactivation, cover the cases
 * in which none is given, and compare the transformations and the make-up. A test that wants a
 * background from GetVisuBackground first positions the view or capture against a reference,
 * because without one the answer is null.
 */
#include "VynTestKit.h"

#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "QorIVynView3DPositionPrivate.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorZebPLMComponentsToolbox.h"

#include <string>
#include <vector>

namespace {

std::vector<double> Coefficients(const QorMathTransformation& iTransformation) {
  // GetCoefficients writes into a plain array, so the vector has its full size of 12 beforehand:
  // three axes of three numbers, then the origin.
  std::vector<double> c(12);
  iTransformation.GetCoefficients(c.data());
  return c;
}

class BackgroundContextTest : public VynKitTest {};

TEST_F(BackgroundContextTest, ActivationMakesOneBackgroundAndASecondOneIsRefused) {
  VynTestDocument doc;
  ASSERT_EQ(VynKit::PositionOn(doc.view1, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.view1);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->ActivateVisuBackground(), S_OK);
  QorBaseUnknown_var first = context->GetVisuBackground(0);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->IsA(), "QorVynAssocPlaneBackground");
  EXPECT_EQ(context->ActivateVisuBackground(), S_FALSE);
  EXPECT_EQ(context->GetVisuBackground(0).Get(), first.Get());
  EXPECT_EQ(context->HideVisuBackground(), S_OK);
  EXPECT_FALSE(static_cast<QorVynAssocPlaneBackground*>(first.Get())->IsShown());
  EXPECT_EQ(context->ShowVisuBackground(), S_OK);
  // The test lets go of its own handle first, so it does not keep the background alive beyond the
  // deactivation.
  first = nullptr;
  EXPECT_EQ(context->DeactivateVisuBackground(), S_OK);
  EXPECT_EQ(context->DeactivateVisuBackground(), S_FALSE);
  EXPECT_EQ(context->HideVisuBackground(), E_FAIL);
  EXPECT_EQ(context->ShowVisuBackground(), E_FAIL);
}

TEST_F(BackgroundContextTest, ACaptureGetsABackgroundOnlyWhenForcedUnlessTheSettingIsOff) {
  struct Case {
    const char* setting;
    int force;
    bool made;
  };
  // An unset setting acts as switched on: force 0 gives the capture nothing. With "0" both force
  // values give a background.
  for (const Case& c : {Case{nullptr, 0, false}, Case{nullptr, 1, true}, Case{"0", 0, true}, Case{"0", 1, true}}) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "unset") + " force " + std::to_string(c.force));
    VynScopedSetting setting("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV", c.setting);
    // A new document for each case means a new context, so no background or kept capture flag
    // carries over from the case before.
    VynTestDocument doc;
    ASSERT_EQ(VynKit::PositionOn(doc.capture, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.capture);
    ASSERT_TRUE(context);
    EXPECT_EQ(static_cast<bool>(context->GetVisuBackground(c.force)), c.made);
    // Made but not activated: deactivation finds it, activation does not make another.
    EXPECT_EQ(context->ActivateVisuBackground(), c.made ? S_FALSE : S_OK);
    // Whichever of the two calls made the background, it is dropped before the document goes.
    context->DeactivateVisuBackground();
  }
}

TEST_F(BackgroundContextTest, AViewPositionedAgainstNothingHasNoBackgroundUntilItIsPositioned) {
  VynTestDocument doc;
  // The reference and the instance are served by different extension classes, so both are asked.
  // Force 1 lifts the refusal for captures but not the need for a position.
  for (QorBaseUnknown* object : {doc.view1.Get(), doc.viewInstance1.Get()}) {
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(object);
    ASSERT_TRUE(context);
    EXPECT_FALSE(context->GetVisuBackground(0)) << QorOMRecorder::Label(object);
    EXPECT_FALSE(context->GetVisuBackground(1)) << QorOMRecorder::Label(object);
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << "a view without background is no failure";
  // Positioning the view is enough for its instance, because the instance asks the core view
  // feature of that view.
  ASSERT_EQ(VynKit::PositionOn(doc.view1, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.viewInstance1);
  EXPECT_TRUE(context->GetVisuBackground(0));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  context->DeactivateVisuBackground();
}

TEST_F(BackgroundContextTest, TheInstanceTransformationTurnsAsThePlacementDoes) {
  VynTestDocument doc;
  struct Case {
    double angleDegrees;
    std::vector<double> expected;
  };
  // The scale of 2 shows in all three axes. At 90 degrees the first axis (2, 0, 0) turns to (0, 2,
  // 0) and the second (0, 2, 0) to (-2, 0, 0), while the origin stays at (10, 20, 0).
  for (const Case& c :
       {Case{0.0, {2, 0, 0, 0, 2, 0, 0, 0, 2, 10, 20, 0}}, Case{90.0, {0, 2, 0, -2, 0, 0, 0, 0, 2, 10, 20, 0}}}) {
    SCOPED_TRACE(c.angleDegrees);
    QorBaseUnknown_var instance = VynKit::PlaceViewDegrees(doc.view2, doc.sheet2, 10, 20, c.angleDegrees, 2);
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(instance);
    ASSERT_TRUE(context);
    QorMathTransformation transformation;
    ASSERT_EQ(context->GetBackground3DTransformation(transformation), S_OK);
    const std::vector<double> got = Coefficients(transformation);
    // The tolerance is needed because the cosine of 90 degrees in radians comes out as a tiny
    // number and not as exactly 0.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << i;
  }
}

TEST_F(BackgroundContextTest, AReferenceNeedsExactlyOneInstanceAndHasTheDefaultMakeup) {
  VynTestDocument doc;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.view1);
  QorMathTransformation transformation;
  // View.1 is placed once on Sheet.1; a second placement makes it ambiguous.
  EXPECT_EQ(context->GetBackground3DTransformation(transformation), S_OK);
  QorBaseUnknown_var second = VynKit::PlaceViewDegrees(doc.view1, doc.sheet2);
  EXPECT_EQ(context->GetBackground3DTransformation(transformation), E_UNEXPECTED);
  // The one check line comes from the test on the number of instances, which is now 2.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  const QorVynMakeup makeup = context->GetViewInstanceMakeup();
  EXPECT_EQ(makeup.x, 0.0);
  EXPECT_EQ(makeup.y, 0.0);
  EXPECT_EQ(makeup.angle, 0.0);
  EXPECT_EQ(makeup.scale, 1.0);
  EXPECT_FALSE(context->GetViewInstance());
  EXPECT_EQ(context->GetContextObject().Get(), doc.view1->GetImpl());
}

}  // namespace
