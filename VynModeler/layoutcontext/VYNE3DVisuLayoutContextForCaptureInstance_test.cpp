/*
 * Checks the layout contexts of a capture instance on a sheet, display and print, against those of
 * the capture it shows. Asking the instance's context for its rep makes it hand its annotation set
 * and itself, as father, to the capture's context and put the capture's rep into its own bag. The
 * tests then compare the two sides: bag content, placement, frame, rep paths and the reaction to
 * notifications. The contexts sit on the document's components, so the fixture releases their reps
 * before it drops the document.
 */
#include "VynHandedContext.h"
#include "VynTestKit.h"

#include "QorExtIVisu.h"
#include "QorIVisProperties.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "VYNI3DVisu.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {
// A null handler gives the text "null", so a missing set or father compares in a HandedContext
// just as a present one does.
std::string Name(const QorBaseUnknown_var& iObject) { return iObject ? QorOMRecorder::Label(iObject) : "null"; }

/// A frame-status notification of a derived kind.
class DerivedFrameStatus : public QorModifyViewFrameStatus {
  // The class gets a metaobject of its own: it is still a kind of its base, but a test for the
  // exact class fails. ModificationsByKind depends on that difference.
  QOR_DECLARE_CLASS(DerivedFrameStatus)
 public:
  using QorModifyViewFrameStatus::QorModifyViewFrameStatus;
};
}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(DerivedFrameStatus, TypeOfClass_Implementation, QorModifyViewFrameStatus, "QorNull")

namespace {

using VynKit::HandedContext;
using VynKit::HandedTo;

/// The kit's document, its capture's annotation set annotating a product, with the real layout
/// contexts of the capture instance and of the capture.
class CaptureInstanceLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
  }
  void TearDown() override {
    {
      // The block's own list of handlers ends with the block, so it keeps no component alive when
      // the document is reset further down.
      const std::vector<QorBaseUnknown_var> components = doc->Session().Components();
      for (const QorBaseUnknown_var& object : components) {
        // Display and print are separate contexts with separate reps, so both are released. A
        // component that has no such context gives a null handler and is passed over.
        if (VYNI3DVisuLayoutContext_var display{object}) display->UnreferenceRep();
        if (VYNI3DVisuLayoutContextPrint_var printed{object}) printed->UnreferenceRep();
      }
    }
    // The product belongs to the document's world, so its handler is emptied before the document
    // goes.
    product = QorBaseUnknown_var();
    doc.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
};

TEST_F(CaptureInstanceLayoutContextTest, TheBagCarriesTheInstanceTransformationAndHoldsTheCapturesRep) {
  VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
  ASSERT_TRUE(instance);
  // The set is given before the first GiveRep, because building the bag is what passes it on to
  // the capture.
  ASSERT_EQ(instance->SetAnnotationSet(doc->annotationSet), S_OK);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynCaptureBagRep");
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  ASSERT_EQ(bag->GetChildCount(), 1);
  // Children are counted from 1, so this is the bag's single child.
  EXPECT_EQ(bag->GetChild(1), capture->GetRep());
  // The capture's context got the instance's set and the instance as its father.
  EXPECT_EQ(HandedTo(capture), (HandedContext{Name(doc->annotationSet), Name(doc->captureOnSheet)}));
  QorMathTransformation placement;
  VYNE3DVisuAdapter::ComputePosition2DTransformation(doc->captureOnSheet, placement);
  EXPECT_TRUE(static_cast<Qor3DBagRep*>(bag)->GetMatrix() == placement);
  // The frame is the capture's.
  ASSERT_NE(capture->GetLayoutRep(), nullptr);
  EXPECT_EQ(instance->GetLayoutRep(), capture->GetLayoutRep());

  // A path inside the capture: the instance bag, then what the capture makes of the path below the
  // instance.
  QorPathElement below;
  below.AddChildElement(doc->supplementalGeometry);
  below.InitToTopElement();
  QorRepPath expected;
  // The capture's own answer is kept instead of assuming S_OK: what matters is that the instance
  // returns the same result for the longer path.
  const HRESULT resolved = capture->BuildRepPath(below, expected);
  ASSERT_GE(expected.GetSize(), 1);
  EXPECT_EQ(expected.GetRep(1), capture->GetRep());
  QorPathElement path;
  path.AddChildElement(doc->sheet1, doc->captureOnSheet);
  path.AddChildElement(doc->supplementalGeometry);
  path.InitToTopElement();
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), resolved);
  // The instance adds one rep in front: a capture path of n reps comes back with n + 1, and rep i
  // of it is found at i + 1.
  ASSERT_EQ(reps.GetSize(), expected.GetSize() + 1);
  EXPECT_EQ(reps.GetRep(1), bag);
  for (int i = 1; i <= expected.GetSize(); ++i) EXPECT_EQ(reps.GetRep(i + 1), expected.GetRep(i)) << i;
}

TEST_F(CaptureInstanceLayoutContextTest, ModificationsByKind) {
  VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  QorModify early(doc->captureOnSheet);
  // Without a rep there is nothing to redo, yet the modification counts as handled.
  EXPECT_EQ(instance->ModifyRep(early), 1);  // nothing built yet
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  // Kept to prove below that even a refill puts the same capture rep back and not a new one.
  QorRep* captureRep = bag->GetChild(1);
  struct Case {
    const char* what;
    const QorNotification* notification;
    int answer;
    bool reachesCapture;  // the capture's context redoes its frame
    bool refills;         // the capture's context is handed the instance's context again
  };
  QorZebModifyMatrix moved(doc->captureOnSheet);
  QorDbiModifyCurrentCapture currentCapture(doc->captureOnSheet, doc->capture);
  QorModifyViewFrameStatus frameStatus(doc->captureOnSheet);
  DerivedFrameStatus derivedFrameStatus(doc->captureOnSheet);
  QorModify generic(doc->captureOnSheet);
  const Case cases[] = {
      {"a 2D placement change re-places only", &moved, 1, false, false},
      {"a current-capture change is the capture's", &currentCapture, 1, false, false},
      {"an exact frame status is forwarded", &frameStatus, 1, true, false},
      {"a derived frame status goes to the platform", &derivedFrameStatus, 0, false, false},
      {"a generic modification refills", &generic, 1, false, true},
  };
  // The cases run one after the other on the same contexts, so the father is reset and the frame
  // read afresh at the start of each.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The capture's context is given another father, and its frame is kept alive so that a new
    // one cannot take its address.
    ASSERT_EQ(capture->SetFather(doc->captureInstance), S_OK);
    QorRep* frame = capture->GetLayoutRep();
    ASSERT_NE(frame, nullptr);
    frame->AddRef();
    EXPECT_EQ(instance->ModifyRep(*c.notification), c.answer);
    EXPECT_EQ(capture->GetLayoutRep() != frame, c.reachesCapture);
    // Only a refill makes the instance the father again. After the generic modification the name
    // is that of captureOnSheet; in the other four cases the captureInstance given above is still
    // there.
    EXPECT_EQ(HandedTo(capture).father, Name(c.refills ? doc->captureOnSheet : doc->captureInstance));
    EXPECT_EQ(instance->GetRep(), bag);
    ASSERT_EQ(bag->GetChildCount(), 1);
    EXPECT_EQ(bag->GetChild(1), captureRep);
    // Pairs with the AddRef above, once the addresses have been compared.
    frame->Release();
  }
}

TEST_F(CaptureInstanceLayoutContextTest, InPrintTheCapturesOwnSetIsUsedWhenTheInstanceHasNone) {
  VYNI3DVisuLayoutContextPrint_var printed(doc->captureOnSheet);
  VYNI3DVisuLayoutContextPrint_var printedCapture(doc->capture);
  ASSERT_TRUE(printed && printedCapture);
  QorBaseUnknown_var none, own;
  // Having no set is no failure: the call answers S_OK and leaves the handler null.
  ASSERT_EQ(printed->GetAnnotationSet(none), S_OK);
  ASSERT_FALSE(none);
  ASSERT_EQ(printedCapture->GetAnnotationSet(own), S_OK);
  ASSERT_TRUE(own);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  // The instance has no set to pass on, so the capture's context keeps its own, while the father
  // is handed over all the same.
  EXPECT_EQ(HandedTo(printedCapture), (HandedContext{Name(own), Name(doc->captureOnSheet)}));
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), printedCapture->GetRep());
  // Nothing of the display flavour was built.
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc->capture)->GetRep(), nullptr);
}

TEST_F(CaptureInstanceLayoutContextTest, InPrintAShowAttributeOfOneGivesAnEmptyBag) {
  QorIVisProperties_var properties(doc->captureOnSheet);
  if (!properties) GTEST_SKIP() << "capture instances carry no graphic properties here";
  QorVisPropertiesValues hidden;
  hidden.SetShow(1);
  ASSERT_EQ(properties->SetPropertiesAtt(hidden, QorVisPropertyShow, 0, 0, 0), S_OK);
  VYNI3DVisuLayoutContextPrint_var printed(doc->captureOnSheet);
  // The attribute is set before this first request, since the bag is filled when it is built.
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  // The bag itself exists, so a caller still gets a rep; it just holds no capture.
  EXPECT_EQ(bag->GetChildCount(), 0);
}

}  // namespace
