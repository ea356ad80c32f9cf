/*
 * Drives the background listener through its three observer interfaces and reads the outcome from
 * recorded model events, undo calls and check lines. The fixture makes a document, positions its
 * first view and takes that view's background before each test, then lets go of the background
 * before the document. Tests clear the recorder between steps, so that Sent() shows just what the
 * latest step produced. The path copies of the layout view background are tested at the end with
 * the same fixture.
 */
#include "VynTestKit.h"

#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "QorIRyxViewPositioningObserver.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZeb3DClippingObserver.h"
#include "QorOMRecorder.h"
#include "QorZebTestSwitches.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class BackgroundListenerTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    ASSERT_EQ(VynKit::PositionOn(doc->view1, doc->Session().CreateReference("PCCMemNMVReference")), S_OK);
    background = QorIVynViewAssocPlane3DBackgroundContextPriv_var(doc->view1)->GetVisuBackground(0);
    ASSERT_TRUE(background);
    // Whatever the preparation above recorded must not count as the test's own.
    QorOMRecorder::Clear();
  }
  void TearDown() override {
    background = nullptr;
    // The context and its background hold each other until the background is deactivated.
    QorIVynViewAssocPlane3DBackgroundContextPriv_var(doc->view1)->DeactivateVisuBackground();
    // The deactivation above still goes through doc->view1, so the document can only go after it.
    doc.reset();
    VynKitTest::TearDown();
  }
  /// What reached the background's model events.
  Strings Sent() {
    Strings sent;
    // Only the type name is kept, together with the closing bracket: a text ending in ",
    // QorZebModifyMatrix)" gives "QorZebModifyMatrix)", which is why the expected strings carry
    // the bracket.
    for (const std::string& text : QorOMRecorder::Texts("modelevent"))
      if (text.rfind("Dispatch(", 0) == 0) sent.push_back(text.substr(text.rfind(", ") + 2));
    return sent;
  }
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var background;
};

TEST_F(BackgroundListenerTest, EachPositioningOperationSendsOneMatrixModification) {
  QorIRyxViewPositioningObserver_var observer(background);
  ASSERT_TRUE(observer);
  observer->OnPositionModified(doc->viewInstance1);
  EXPECT_EQ(Sent(), Strings{"QorZebModifyMatrix)"});
  QorOMRecorder::Clear();
  observer->OnAngleModified(doc->viewInstance1);
  observer->OnScaleModified(doc->viewInstance1);
  EXPECT_EQ(Sent(), (Strings{"QorZebModifyMatrix)", "QorZebModifyMatrix)"}));
  EXPECT_EQ(QorOMRecorder::Texts("undo").size(), 2u);
}

TEST_F(BackgroundListenerTest, ClippingOperationsSendTheirKindAndTheLastTwoStopOnAnUndoFailure) {
  QorIWxnClippingObserver_var observer(background);
  ASSERT_TRUE(observer);
  observer->OnClippingModified5(nullptr);
  EXPECT_EQ(Sent(), Strings{"QorWxnModifyClipping)"});
  QorOMRecorder::Clear();
  // The switch is set again before each call that has to fail; kind 6 must send its modification
  // all the same.
  QorZebTestSwitches::DispatchZebModificationEvent.FailNext();
  observer->OnClippingModified6(nullptr);
  EXPECT_EQ(Sent().size(), 1u);
  QorOMRecorder::Clear();
  QorZebTestSwitches::DispatchZebModificationEvent.FailNext();
  observer->OnClippingModified7(nullptr);
  QorZebTestSwitches::DispatchZebModificationEvent.FailNext();
  observer->OnClippingModified8(nullptr);
  EXPECT_TRUE(Sent().empty());
  // Kinds 7 and 8 report one failed check each; kind 6 does not test the undo result and so adds
  // no line.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
}

TEST_F(BackgroundListenerTest, ThreeDClippingSendsTwoKindsAndRefusesTheRest) {
  QorIZeb3DClippingObserver_var observer(background);
  ASSERT_TRUE(observer);
  observer->On3DClippingModified0(doc->view1);
  observer->On3DClippingModified7(doc->view1);
  EXPECT_EQ(Sent(), (Strings{"QorZebModify3DClipping)", "QorZebModify3DClipping)"}));
  QorOMRecorder::Clear();
  observer->OnSetBreakoutProperties(doc->view1);
  observer->OnSetSAG3D(doc->view1);
  EXPECT_TRUE(Sent().empty());
  // The text is the start that both refusal messages share, so one count covers the two calls.
  EXPECT_EQ(VynKit::CountCheckLines("", "Call to QorEVynAssocPlaneBackgroundListe"), 2);
  QorZebTestSwitches::DispatchZebModificationEvent.FailNext();
  observer->On3DClippingModified0(doc->view1);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

#include "visu2d/QorEZebLayoutViewBackground.h"

#include "QorPathElement.h"

#include <memory>

namespace {

TEST_F(BackgroundListenerTest, TheLayoutViewBackgroundGivesANewCopyOfItsPathAtEachCall) {
  auto* none = new QorEZebLayoutViewBackground(nullptr);
  QorPathElement* untouched = nullptr;
  EXPECT_EQ(none->GetBackgroundPath(untouched), E_UNEXPECTED);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
  none->Release();

  QorPathElement path;
  path.AddChildElement(doc->layout);
  path.AddChildElement(doc->sheet1);
  auto* held = new QorEZebLayoutViewBackground(&path);
  QorPathElement* first = nullptr;
  QorPathElement* second = nullptr;
  ASSERT_EQ(held->GetBackgroundPath(first), S_OK);
  ASSERT_EQ(held->GetBackgroundPath(second), S_OK);
  // Each returned path belongs to the caller; the two pointers delete them when the test ends.
  std::unique_ptr<QorPathElement> a(first), b(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(VynKit::Labels(first->GetElements()), (Strings{"Layout.1", "Sheet.1"}));
  held->Release();
}

}  // namespace
