/*
 * Tests the layout context of a capture, display and print, on a kit document whose 2D content is
 * drawn by a double. The fixture shows the capture through its instance on sheet 1 and reaches the
 * context object itself by its class name, so that tests can look at bags, frame and root
 * directly. To tell a rebuilt rep from one left alone, tests put a mark on it, a pick mode of 77
 * or a wrong matrix, and see whether the mark survives. Reps and doubles are released in a fixed
 * order at the end, the document between them.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "interfaces/VYNIVisuAccess.h"
#include "layoutcontext/VYNE3DVisuLayoutContextForCapture.h"

#include "Qor2DCustomRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorCaptureFrameStandIns.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorExtIVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynView3DPosition.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorTransientPathElementRep.h"
#include "QorVisu3DTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "QorZebSupportPlanes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

/// An add-child notification of a derived kind.
class CaptureCtxDerivedAddChild : public QorDbiModifyAddChild {
  // Gives the derived kind its own metaobject. ModifyRep compares that exactly for add-child, so
  // this class must end in the fallback.
  QOR_DECLARE_CLASS(CaptureCtxDerivedAddChild)
 public:
  using QorDbiModifyAddChild::QorDbiModifyAddChild;
};
}  // namespace
QOR_IMPLEMENT_CLASS_NULL_CREATOR(CaptureCtxDerivedAddChild, TypeOfClass_Implementation, QorDbiModifyAddChild, "QorNull")

// An annotation text of a view.
class CaptureCtxViewText : public QorIAnnViewText {
  QOR_DECLARE_CLASS(CaptureCtxViewText)
};
QOR_IMPLEMENT_CLASS(CaptureCtxViewText, TypeOfClass_DataExtension, QorIAnnViewText, "CaptureCtxViewText")

// A product occurrence shown by a visualisation of its own (its representation given by the test).
class CaptureCtxOccurrenceVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(CaptureCtxOccurrenceVisu)
};
// The component named here is created by no test, so the extension shows nothing until a test ties
// it to the type of an occurrence.
QOR_IMPLEMENT_CLASS(CaptureCtxOccurrenceVisu, TypeOfClass_DataExtension, QorExtIVisu, "CaptureCtxNone")
QOR_OM_DEFINE_TIE(QorIVisu, CaptureCtxOccurrenceVisu, TypeOfClass_LinkedTie)

namespace {

// Looks through the extensions present on the capture for the exact class name. Null means that
// the context has not been made yet, so a test must show the picture before it asks.
VYNE3DVisuLayoutContextForCapture* ContextOf(QorBaseUnknown* iCapture, bool iPrint) {
  const char* name = iPrint ? "VYNE3DVisuLayoutContextPrintForCapture" : "VYNE3DVisuLayoutContextForCapture";
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iCapture))
    if (std::string(extension->IsA()) == name) return static_cast<VYNE3DVisuLayoutContextForCapture*>(extension);
  return nullptr;
}

QorMathTransformation Inverse(const QorMathTransformation& iMatrix) {
  QorMathTransformation inverse;
  iMatrix.ComputeInverse(inverse);
  return inverse;
}

bool SameMatrix(const QorMathTransformation& iFirst, const QorMathTransformation& iSecond) {
  // Twelve coefficients: nine for the axes, then three for the translation. The tolerance absorbs
  // the rounding of an inverse.
  double a[12], b[12];
  iFirst.GetCoefficients(a, 12);
  iSecond.GetCoefficients(b, 12);
  for (int i = 0; i < 12; ++i)
    if (std::fabs(a[i] - b[i]) > 1e-9) return false;
  return true;
}

QorMathTransformation Translation(double iX, double iY, double iZ) {
  // Identity axes followed by the offset: Translation(3, 4, 5) holds 3, 4 and 5 at indices 9, 10
  // and 11.
  const double coefficients[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, iX, iY, iZ};
  QorMathTransformation matrix;
  matrix.SetCoefficients(coefficients, 12);
  return matrix;
}

/// The document's capture shown through its instance on sheet 1, with a cell (its annotation set
/// annotates a product) and a 2D content object.
class CaptureContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    // The 2D content object of the captures: its visualisation draws a rectangle.
    m_visus.script.twoDRep = VynKit::Rectangle2D(0, 0, 2, 1);
    // The doubles are registered before the document is made, so its objects find them from the
    // start.
    m_visus.AnswerOn(VynVisu::TwoD, "CaptureCtxContent");
    m_doubles.Add<QorIAnnViewText, CaptureCtxViewText>("CaptureCtxViewText");
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    content = doc->NewForeign("CaptureCtxContent");
    Feature()->SetSlot("2DContentObject", content);
    // A position other than the identity makes the inverse, a move by (-3, -4, -5), differ both
    // from the position and from no placement.
    ASSERT_EQ(QorIVynView3DPosition_var(doc->capture)->Set3DMatrix(Translation(3, 4, 5)), S_OK);
  }
  void TearDown() override {
    // The instance comes before the capture, because its bag holds the capture's rep.
    for (QorBaseUnknown* object : {doc->captureOnSheet.Get(), doc->capture.Get()}) {
      if (VYNI3DVisuLayoutContext_var display{object}) display->UnreferenceRep();
      if (VYNI3DVisuLayoutContextPrint_var print{object}) print->UnreferenceRep();
    }
    QorZebColorToolbox::ResetForTests();
    // Objects made by the tests go before the document they were made in, and the doubles are
    // cleared only once the document no longer uses them.
    held.clear();
    content = nullptr;
    product = nullptr;
    doc.reset();
    m_doubles.Clear();
    m_visus.Clear();
    VynKitTest::TearDown();
  }
  QorCoreFeature* Feature() { return QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture)); }
  /// Shows the capture through its instance on sheet 1; the capture's display context.
  VYNE3DVisuLayoutContextForCapture* Show() {
    VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
    // Going through the instance makes it hand itself to the capture's context as father, which a
    // direct GiveRep on the capture would not do.
    if (!instance || !instance->GiveRep()) return nullptr;
    return ContextOf(doc->capture, false);
  }
  QorMathTransformation Position() {
    QorMathTransformation matrix;
    QorIVynView3DPosition_var(doc->capture)->Get3DMatrix(matrix);
    return matrix;
  }
  /// Replaces the measured content of the capture by a polyline of space, then has the frame redone.
  Qor2DCustomRep* FrameAround(const std::vector<QorMathPoint>& iPoints) {
    VYNE3DVisuLayoutContextForCapture* context = ContextOf(doc->capture, false);
    // The 3D part and the 2D content are emptied, so the polyline is all there is to measure. With
    // no points given, the measured box is all zero.
    static_cast<Qor3DBagRep*>(context->Get3DPartRep())->RemoveAllChildren();
    static_cast<Qor2DBagRep*>(context->Get2DContentRep())->RemoveAllChildren();
    auto* bag = static_cast<Qor3DBagRep*>(context->GetRep());
    // Takes out the line of an earlier call; otherwise the frame would surround both.
    if (m_line) bag->RemoveChild(m_line);
    m_line = nullptr;
    if (!iPoints.empty()) {
      m_line = Qor3DPolylineRep::CreateRep(iPoints, false);
      bag->AddChild(m_line);
      m_line->Release();  // the capture bag's now
    }
    // The current-capture change redoes the frame and nothing else, so the emptied bags are not
    // filled again before the measurement.
    QorDbiModifyCurrentCapture current(doc->annotationSet, doc->capture);
    EXPECT_EQ(context->ModifyRep(current), 1);
    return static_cast<Qor2DCustomRep*>(context->GetLayoutRep());
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  QorBaseUnknown_var content;
  // Objects that must live until the end of the test; TearDown clears them before the document.
  std::vector<QorBaseUnknown_var> held;
  VynKit::Doubles m_doubles;
  VynVisus m_visus;
  QorRep* m_line = nullptr;  // the content measured by FrameAround (held by the capture bag)
};

TEST_F(CaptureContextTest, TheTreeHoldsThePlacedThreeDPartThenTheTwoDPartWithFrameAndContent) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  QorRep* bag = context->GetRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynCaptureBagRep");
  ASSERT_EQ(bag->GetChildCount(), 2);
  // 3D part: the inverse of the capture's 3D position over the adapter's root.
  QorRep* part = bag->GetChild(1);
  EXPECT_EQ(part, context->Get3DPartRep());
  EXPECT_STREQ(part->IsA(), "QorVyn3DBagRep");
  // Guards the next check: with an identity position the inverse would be the same matrix and
  // would prove nothing.
  EXPECT_FALSE(SameMatrix(Position(), QorMathTransformation()));
  // The 3D part carries the inverse, which brings the model into the capture's own axes.
  EXPECT_TRUE(SameMatrix(static_cast<Qor3DBagRep*>(part)->GetMatrix(), Inverse(Position())));
  ASSERT_EQ(part->GetChildCount(), 1);
  EXPECT_EQ(part->GetChild(1), context->GetRootRep());
  EXPECT_STREQ(part->GetChild(1)->IsA(), "QorVynAnnotationSetLikeBagRep");
  // 2D part: at the content's lowest z, the frame bag with the frame, then the content bag.
  auto* mixed = static_cast<Qor2DTo3DRep*>(bag->GetChild(2));
  EXPECT_EQ(mixed, context->Get2DTo3DRep());
  EXPECT_STREQ(mixed->IsA(), "Qor2DTo3DRep");
  // These settings belong to the 2D-to-3D rep that carries both the frame bag and the content bag.
  EXPECT_EQ(mixed->Get2DPriorityAsZ(), 1);
  EXPECT_EQ(mixed->Get2DAdvancedPriority(), 1);
  ASSERT_EQ(mixed->GetChildCount(), 2);
  EXPECT_EQ(mixed->GetChild(1), context->GetFrameBagRep());
  ASSERT_EQ(mixed->GetChild(1)->GetChildCount(), 1);
  EXPECT_EQ(mixed->GetChild(1)->GetChild(1), context->GetLayoutRep());
  EXPECT_STREQ(context->GetLayoutRep()->IsA(), "Qor2DCustomRep");
  QorRep* contentBag = mixed->GetChild(2);
  EXPECT_EQ(contentBag, context->Get2DContentRep());
  ASSERT_EQ(contentBag->GetChildCount(), 1);
  EXPECT_STREQ(contentBag->GetChild(1)->IsA(), "Qor2DPolylineRep");
  EXPECT_TRUE(context->IsRepComplete());
  // The father is the capture instance; its frame mini-box controller was given the capture.
  QorBaseUnknown_var father;
  context->GetFather(father);
  EXPECT_EQ(father->GetImpl(), doc->captureOnSheet->GetImpl());
}

TEST_F(CaptureContextTest, TheFatherFrameControllerIsGivenTheCaptureWhoseContentFramesTheInstance) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  // The controller measures the capture and not the instance, so the boxes below follow the
  // capture's content.
  EXPECT_EQ(QorRyxFrameMiniBoxProviders::MeasuredOf(doc->captureOnSheet).Get(), doc->capture->GetImpl());

  // The instance's mini-box is the capture's framed content in the capture's own axes (the capture
  // sits at (3, 4, 5)): first the product's context point at the model's origin, then with a line
  // from (13, 24) to (43, 64) in the model.
  QorIRyxFrameMiniBoxProvider_var miniBox(doc->captureOnSheet);
  ASSERT_TRUE(miniBox);
  std::unique_ptr<Qor2DBoundingBox> box(miniBox->GetFrameMiniBoxInMatrix(Position()));
  ASSERT_NE(box, nullptr);
  // The product's point at the model's origin, seen from a capture at (3, 4), lies at (-3, -4). A
  // single point gives equal corners.
  EXPECT_TRUE(*box == Qor2DBoundingBox(-3, -4, -3, -4));
  // The line is hung under the bag whose content is measured for the instance's frame.
  auto* framed = dynamic_cast<Qor3DBagRep*>(context->GetClippedRep());
  ASSERT_NE(framed, nullptr);
  Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({QorMathPoint(13, 24, 5), QorMathPoint(43, 64, 9)}, false);
  framed->AddChild(line);
  line->Release();  // the framed bag's now
  box.reset(miniBox->GetFrameMiniBoxInMatrix(Position()));
  ASSERT_NE(box, nullptr);
  // The far end (43, 64) less (3, 4) gives (40, 60). The low corner still comes from the origin
  // point, as the line's near end (10, 20) lies inside.
  EXPECT_TRUE(*box == Qor2DBoundingBox(-3, -4, 40, 60));
  box.reset(miniBox->GetFrameMiniBox());
  ASSERT_NE(box, nullptr);
  // Without a matrix the box stays in model axes, from the origin to (43, 64).
  EXPECT_TRUE(*box == Qor2DBoundingBox(0, 0, 43, 64));
  // None of the requests above may have logged a failed check in the capture context's own source.
  for (const VynCheckLine& checked : VynKit::ReadCheckLines())
    EXPECT_EQ(checked.file.find("VYNE3DVisuLayoutContextForCapture.cpp"), std::string::npos) << checked.line;
}

TEST_F(CaptureContextTest, TheFrameLiesAroundTheContentWithItsMargins) {
  ASSERT_NE(Show(), nullptr);
  struct Case {
    const char* what;
    std::vector<QorMathPoint> content;
    float x1, y1, x2, y2, z;
  };
  // In the first case x runs from 0 - 4 to 10 + 4 and y from 0 - 10 to 100 + 10. The depth is the
  // lowest z of the content, -7 and not 3. The empty content has margins of 4 around the origin.
  const Case cases[] = {
      {"10 wide and 100 high: margins 4 (the floor) and 10",
       {QorMathPoint(0, 0, -7), QorMathPoint(10, 100, 3)},
       -4,
       -10,
       14,
       110,
       -7},
      {"an all-zero box: 4 all round", {}, -4, -4, 4, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Qor2DCustomRep* frame = FrameAround(c.content);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetGPSize(), 1);
    auto* lines = dynamic_cast<Qor2DLineGP*>(frame->GetGP(0));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetType(), 1);
    // The lines are stored as pairs of points, one pair for each side, so every corner appears
    // twice: eight points for four sides.
    const std::vector<QorMathPoint2D> expected = {{c.x1, c.y1}, {c.x1, c.y2}, {c.x1, c.y2}, {c.x2, c.y2},
                                                  {c.x2, c.y2}, {c.x2, c.y1}, {c.x2, c.y1}, {c.x1, c.y1}};
    ASSERT_EQ(lines->GetPoints().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_DOUBLE_EQ(lines->GetPoints()[i].GetX(), expected[i].GetX()) << i;
      EXPECT_DOUBLE_EQ(lines->GetPoints()[i].GetY(), expected[i].GetY()) << i;
    }
    EXPECT_TRUE(frame->GetBoundingElement() == Qor2DBoundingBox(c.x1, c.y1, c.x2, c.y2));
    // The frame itself is flat; its depth is in the matrix of the 2D-to-3D rep, which holds just a
    // shift in z.
    auto* mixed = static_cast<Qor3DBagRep*>(ContextOf(doc->capture, false)->Get2DTo3DRep());
    EXPECT_TRUE(SameMatrix(mixed->GetMatrix(), Translation(0, 0, c.z)));
  }
}

TEST_F(CaptureContextTest, TheCornerSettingRoundsTheFrame) {
  // Set before the picture is built and put back when the test ends, so other tests keep the
  // square frame.
  VynScopedSetting corners("QOR_VYN_CORNER_FRAME", "1");
  ASSERT_NE(Show(), nullptr);
  Qor2DCustomRep* frame = FrameAround({QorMathPoint(0, 0, 0), QorMathPoint(10, 100, 0)});
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetGPSize(), 1);
  auto* rounded = dynamic_cast<Qor2DRectangleWithCornersGP*>(frame->GetGP(0));
  ASSERT_NE(rounded, nullptr);
  // The rounding changes the shape but not the margins: the corners are those of the square frame
  // around a 10 by 100 content.
  EXPECT_TRUE(rounded->GetFirstCorner() == QorMathPoint2Df(-4, -10));
  EXPECT_TRUE(rounded->GetSecondCorner() == QorMathPoint2Df(14, 110));
}

TEST_F(CaptureContextTest, TheFrameColourGoesWholeToTheRepAndOnlyBelow256IntoTheAttributes) {
  ASSERT_NE(Show(), nullptr);
  // Red is taken above 255 on purpose, while green and blue fit into a byte.
  QorZebColorToolbox::SetColorForTests(300, 20, 30);
  Qor2DCustomRep* frame = FrameAround({QorMathPoint(0, 0, 0), QorMathPoint(1, 1, 0)});
  ASSERT_NE(frame, nullptr);
  int r = 0, g = 0, b = 0, a = 0;
  // The rep keeps the colour as whole numbers, so 300 comes back unchanged, with a full alpha.
  ASSERT_TRUE(frame->GetColorRGBA(r, g, b, a));
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{300, 20, 30, 255}));
  QorGraphicAttributeSet attributes;
  ASSERT_EQ(frame->GetAttribut(1, attributes), S_OK);
  // In memory order: 00 04 04 FF, FF b g r.
  EXPECT_EQ(attributes.GetWord(0), 0xFF040400u);
  // Read from the low byte: FF, then 1E for blue 30, 14 for green 20 and 00 for red. A red of 300
  // is left out altogether; cut to its low byte it would have been 2C.
  EXPECT_EQ(attributes.GetWord(1), 0x00141EFFu);
}

TEST_F(CaptureContextTest, ANoteViewInLayoutModeOneBuildsItsFrameWithoutShowingIt) {
  Feature()->viewType = 20;
  // Builds the chain of fathers from the instance over the sheet and the sheet instance to the
  // layout, whose session holds the display mode.
  VYNI3DVisuLayoutContext_var(doc->sheet1)->SetFather(doc->sheetInstance1);
  VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->SetFather(doc->sheet1);
  VYNI3DVisuLayoutContext_var(doc->sheetInstance1)->SetFather(doc->layout);
  QorIVynLayoutSession_var session(doc->layout);
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(session->SetDisplayMode(mode), S_OK);
    // Both contexts are released on each turn. Otherwise Show would return the picture built under
    // the former mode.
    VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->UnreferenceRep();
    VYNI3DVisuLayoutContext_var(doc->capture)->UnreferenceRep();
    VYNE3DVisuLayoutContextForCapture* context = Show();
    ASSERT_NE(context, nullptr);
    // The frame exists in both modes, so it can still be measured; the mode only decides whether
    // the frame bag holds it.
    ASSERT_NE(context->GetLayoutRep(), nullptr);
    EXPECT_EQ(context->GetFrameBagRep()->GetChildCount(), mode == 1 ? 0 : 1);
  }
}

TEST_F(CaptureContextTest, ThePrintPictureShowsTheDisplayTreeAndNeverItsFrame) {
  VYNE3DVisuLayoutContextForCapture* display = Show();
  ASSERT_NE(display, nullptr);
  VYNI3DVisuLayoutContextPrint_var printed(doc->capture);
  ASSERT_TRUE(printed);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  VYNE3DVisuLayoutContextForCapture* print = ContextOf(doc->capture, true);
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->IsPrintContext());
  ASSERT_EQ(print->Get3DPartRep()->GetChildCount(), 1);
  // Print builds no root of its own: its 3D part holds the one of the display context.
  EXPECT_EQ(print->Get3DPartRep()->GetChild(1), display->GetRootRep());
  EXPECT_NE(print->GetLayoutRep(), nullptr);
  // The frame was built, as the line above shows, but it is not put into the bag that would draw
  // it.
  EXPECT_EQ(print->GetFrameBagRep()->GetChildCount(), 0);
  // The bags it shows are the display's.
  EXPECT_EQ(printed->GetClippedRep(), display->GetClippedRep());
  EXPECT_EQ(printed->GetSectionedRep(), display->GetSectionedRep());
  // An empty frame bag does not make the tree incomplete, so the print picture is not built again
  // at each request.
  EXPECT_TRUE(print->IsRepComplete());
}

TEST_F(CaptureContextTest, AnAnnotationSetThatDoesNotInstantiateTheCaptureIsRefused) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  // The first set given may reset the picture, so it is settled before the mark is put on the 3D
  // part.
  ASSERT_EQ(capture->SetAnnotationSet(doc->annotationSet), S_OK);
  capture->GiveRep();  // builds again what the new set reset
  QorRep* part = context->Get3DPartRep();
  ASSERT_NE(part, nullptr);
  part->SetPickMode(77);
  QorBaseUnknown_var other = VynKit::NewAnnotationSet();
  // S_FALSE is a success code, so a refusal is seen only by comparing with S_OK. The former set
  // stays in place.
  EXPECT_EQ(capture->SetAnnotationSet(other), S_FALSE);
  QorBaseUnknown_var set;
  capture->GetAnnotationSet(set);
  EXPECT_EQ(set->GetImpl(), doc->annotationSet->GetImpl());
  // Giving the set that is already there resets nothing: the same 3D part with its mark is found
  // below.
  EXPECT_EQ(capture->SetAnnotationSet(doc->annotationSet), S_OK);
  ASSERT_EQ(context->Get3DPartRep(), part);
  EXPECT_EQ(part->GetPickMode(), 77u);
}

TEST_F(CaptureContextTest, AResetPictureIsBuiltAgainAtTheNextRequest) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(context->ResetRep(), S_OK);
  // The reset drops the parts at once; they come back with the next GiveRep and not before.
  EXPECT_EQ(context->Get3DPartRep(), nullptr);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  QorRep* bag = capture->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(context->IsRepComplete());
  ASSERT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(bag->GetChild(1), context->Get3DPartRep());
  // A second request finds a complete tree and returns the same bag instead of building another.
  EXPECT_EQ(capture->GiveRep(), bag);
}

TEST_F(CaptureContextTest, TheFrameIsBuiltOnDemandAndTheWholeTreeWhenItIsIncomplete) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  // A frame weak reference set: that frame, built again by nobody once it is gone.
  QorRep* frame = context->GetLayoutRep();
  ASSERT_NE(frame, nullptr);
  // Leaving the bag does not end the frame, since the extension holds a reference of its own.
  static_cast<Qor2DBagRep*>(context->GetFrameBagRep())->RemoveChild(frame);
  EXPECT_EQ(context->GetLayoutRep(), frame);  // still held by the extension
  // Removing the frame through the context clears both the bag and the extension's reference,
  // which opens the way to a new one.
  ASSERT_EQ(context->RemoveFrameRep(), S_OK);
  EXPECT_EQ(context->GetFrameBagRep()->GetChildCount(), 0);
  // No frame yet on a complete tree: the frame alone.
  QorRep* part = context->Get3DPartRep();
  ASSERT_NE(context->GetLayoutRep(), nullptr);
  // The same 3D part shows that a complete tree got just its frame and was not rebuilt.
  EXPECT_EQ(context->Get3DPartRep(), part);
  EXPECT_EQ(context->GetFrameBagRep()->GetChildCount(), 1);
  // No frame on a tree whose 3D part died: everything again.
  ASSERT_EQ(context->RemoveFrameRep(), S_OK);
  // The capture bag held the 3D part, so taking it out ends it, and the weak reference then reads
  // null. The pointer must not be used after this.
  static_cast<Qor3DBagRep*>(context->GetRep())->RemoveChild(part);
  ASSERT_EQ(context->Get3DPartRep(), nullptr);
  ASSERT_NE(context->GetLayoutRep(), nullptr);
  // Compared with null and not with the old part, as a new rep may be given the address of the
  // dead one.
  EXPECT_NE(context->Get3DPartRep(), nullptr);
  EXPECT_TRUE(context->IsRepComplete());
}

TEST_F(CaptureContextTest, AContentBagWithoutChildIsNotRemoved) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  auto* contentBag = static_cast<Qor2DBagRep*>(context->Get2DContentRep());
  ASSERT_NE(contentBag, nullptr);
  contentBag->RemoveAllChildren();
  ClearTraces();
  // Removing the content expects a child to take out. Without one the call fails, logs a single
  // check and leaves the bag where it was.
  EXPECT_EQ(context->Remove2DContentRep(), E_UNEXPECTED);
  EXPECT_EQ(context->Get2DContentRep(), contentBag);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(CaptureContextTest, TracesFollowTheirLevel) {
  struct Case {
    const char* level;
    Strings traces;
  };
  // Each level adds to the one before: unset gives no trace, 1 gives the constructor's and 4 the
  // build's as well.
  const Case cases[] = {
      {nullptr, {}},
      {"1", {"QorSysBftier(999, VYNE3DVisuLayoutContextForCapture::VYNE3DVisuLayoutContextForCapture)"}},
      {"4",
       {"QorSysBftier(999, VYNE3DVisuLayoutContextForCapture::VYNE3DVisuLayoutContextForCapture)",
        "QorSysBftier(999, VYNE3DVisuLayoutContextForCapture::BuildRep)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level ? c.level : "unset");
    VynScopedSetting level("VYN_NEW_VISU_TRACES", c.level);
    // Each turn needs a document of its own: the context is constructed once per capture, and its
    // constructor trace must fall under the level set on this turn.
    VynTestDocument other;
    QorIVynAnnotatedProductAccess_var(other.annotationSet)->SetAnnotatedProduct(product);
    // Drops whatever creating the document traced, so what follows comes from the context.
    ClearTraces();
    VYNI3DVisuLayoutContext_var capture(other.capture);
    ASSERT_TRUE(capture);
    capture->GiveRep();
    Strings mine;
    // Other classes trace too; only texts that name the capture's context are compared.
    for (const std::string& text : QorOMRecorder::Texts("trace"))
      if (text.find("VYNE3DVisuLayoutContextForCapture::") != std::string::npos) mine.push_back(text);
    EXPECT_EQ(mine, c.traces);
    // The picture is released before the local document goes out of scope.
    capture->UnreferenceRep();
  }
}

TEST_F(CaptureContextTest, ARepeatedBuildRefillsTheSameBagAndKeepsNoReferenceToWhatItReplaces) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  QorRep* bag = context->GetRep();
  QorRep* part = context->Get3DPartRep();
  part->SetPickMode(77);
  // Both counts are taken with the full picture shown; a reference forgotten by the second build
  // would raise them.
  const long weakRefs = QorRepWeakRef::LiveWeakRefs();
  const long reps = QorRep::LiveReps();
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  QorRep* again = capture->BuildRep();
  // The bag is the same object with new content, so whoever holds it, such as the instance, need
  // not be told.
  ASSERT_EQ(again, bag);
  // BuildRep hands over a reference; it is given back before the live reps are counted.
  again->Release();
  EXPECT_EQ(capture->GetRep(), bag);
  EXPECT_TRUE(context->IsRepComplete());
  ASSERT_NE(context->Get3DPartRep(), nullptr);
  EXPECT_EQ(context->Get3DPartRep()->GetPickMode(), 1u);  // a new 3D part
  EXPECT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), weakRefs);
  EXPECT_EQ(QorRep::LiveReps(), reps);
  // The instance goes on showing the picture.
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->GetRep()->GetChild(1), bag);
}

TEST_F(CaptureContextTest, AnInstanceNotDrawnIn2DGivesTheBoxesOfItsCapturesPictureWhereItIsPlaced) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  ClearTraces();
  auto* frame = static_cast<Qor2DRep*>(context->GetLayoutRep());
  ASSERT_NE(frame, nullptr);
  // Copied before the boxes are asked for, as the measurement may not depend on the frame staying
  // as it is.
  const Qor2DBoundingBox own = frame->GetBoundingElement();
  ASSERT_FALSE(own.IsEmpty());
  QorIVynCaptureInstanceFrameBoundingBox_var frameBox(doc->captureOnSheet);
  QorIVynCaptureBoundingBox_var captureBox(doc->captureOnSheet);
  ASSERT_TRUE(frameBox);
  ASSERT_TRUE(captureBox);
  QorMathTransformation placement;
  ASSERT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(doc->captureOnSheet, placement), S_OK);
  double coefficients[12];
  placement.GetCoefficients(coefficients, 12);
  // The last three of the twelve coefficients are the translation; x and y place the instance on
  // the sheet.
  const double x = coefficients[9], y = coefficients[10];
  std::unique_ptr<Qor2DBoundingBox> box(frameBox->GetFrameBoundingBox());
  ASSERT_NE(box, nullptr);
  // The expected box is the frame's own box moved by the placement: both corners get the same x
  // and y.
  EXPECT_TRUE(*box == Qor2DBoundingBox(x + own.GetXMin(), y + own.GetYMin(), x + own.GetXMax(), y + own.GetYMax()));
  // The capture's content: the annotated product as the capture's 3D position places it.
  QorMathPointf low(0, 0, 0), high(0, 0, 0);
  // An independent measurement: the product's rep is put under the capture's position in a
  // temporary bag.
  Qor3DBagRep* measured = Qor3DBagRep::CreateRep();
  measured->SetMatrix(Position());
  measured->AddChild(context->GetAnnotatedProductRep());
  const HRESULT measure = VYNE3DVisuAdapter::ComputeBoundingBox(measured, low, high);
  // Destroyed before the result is asserted, since a failing ASSERT would leave the test and keep
  // the bag alive.
  measured->Destroy();
  ASSERT_EQ(measure, S_OK);
  std::unique_ptr<Qor2DBoundingBox> content(captureBox->GetCaptureBoundingBox());
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(*content == Qor2DBoundingBox(x + low.x, y + low.y, x + high.x, y + high.y));
  std::unique_ptr<Qor2DBoundingBox> total(captureBox->GetTotalBoundingBox());
  ASSERT_NE(total, nullptr);
  // In this picture the content alone makes up the total, so both boxes agree.
  EXPECT_TRUE(*total == *content);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// ---- modifications ---------------------------------------------------------------------------------

TEST_F(CaptureContextTest, EachModificationRedoesItsPart) {
  // The plane is made on the view and not displayed by the capture, so only the add-child rule
  // applies to it.
  QorBaseUnknown_var plane(
      QorZebSupportPlanes::AddSheetMetalSupportPlane(QorCoreTestHooks::CoreViewFeatureOf(doc->mbdView), 0));
  ASSERT_TRUE(plane);
  QorZebModifyMatrix3D moved3D(doc->capture);
  QorDbiModifyCurrentCapture current(doc->annotationSet, doc->capture);
  QorDbiModifyCurrentLayout layout(doc->annotationSet, doc->layout);
  QorZebModifyViewType viewType(doc->capture);
  QorDbiModifyAddChild planeAdded(doc->capture, plane);
  CaptureCtxDerivedAddChild derivedAdded(doc->capture, doc->captureOnSheet);
  QorDbiModifyAddChild instanceAdded(doc->sheet1, doc->captureOnSheet);
  QorZebModifyMatrix moved(doc->capture);
  QorZebModifyFrame otherFrame(doc->sheet1);
  QorZebModifyFrame ownFrame(doc->capture);
  QorZebModifyFormat unknown(doc->capture);
  struct Case {
    const char* what;
    const QorNotification* notification;
    int answer;
    bool placement, frame, everything, instancePlaced;
    bool untraced;  // no code-666 trace
  };
  // The cases share one context and run in this order. The unhandled kind must stay last, as its
  // traces are read after the loop.
  const Case cases[] = {
      {"3D matrix: placement and frame", &moved3D, 1, true, true, false, false, true},
      {"current capture: the frame only", &current, 1, false, true, false, false, true},
      {"current layout: everything", &layout, 1, true, true, true, false, true},
      {"view type: everything", &viewType, 1, true, true, true, false, true},
      {"a support plane added: filters, then the fallback", &planeAdded, 1, true, true, false, false, true},
      {"a subclass of add-child: the fallback", &derivedAdded, 0, true, true, false, false, false},
      {"an instance of the capture added: nothing", &instanceAdded, 1, false, false, false, false, true},
      {"2D matrix: the instances on sheets re-place their bags", &moved, 1, false, false, false, true, true},
      {"frame of another object: nothing", &otherFrame, 1, false, false, false, false, true},
      {"frame of the capture: placement and frame", &ownFrame, 1, true, true, false, false, true},
      {"a kind nobody handles: the fallback, 0 and traced", &unknown, 0, true, true, false, false, false},
  };
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  // The matrix the 3D part must have again whenever a case redoes the placement.
  const QorMathTransformation placed = Inverse(Position());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* part = static_cast<Qor3DBagRep*>(context->Get3DPartRep());
    ASSERT_NE(part, nullptr);
    // The wrong matrix shows whether the placement was redone, the pick mode whether the part
    // itself was replaced. Updating the matrix alone keeps the mark.
    part->SetMatrix(Translation(1, 2, 3));
    part->SetPickMode(77);
    ASSERT_NE(context->GetLayoutRep(), nullptr);
    context->GetLayoutRep()->SetPickMode(77);
    auto* instanceBag = static_cast<Qor3DBagRep*>(VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->GetRep());
    ASSERT_NE(instanceBag, nullptr);
    const QorMathTransformation instancePlacement = instanceBag->GetMatrix();
    // The instance's bag also gets a wrong matrix. Only the 2D move, forwarded to the instances on
    // sheets, must put the right one back.
    instanceBag->SetMatrix(Translation(5, 5, 5));
    // Cleared just before the call, so that the traces belong to this notification alone.
    ClearTraces();

    EXPECT_EQ(context->ModifyRep(*c.notification), c.answer);

    ASSERT_NE(context->Get3DPartRep(), nullptr);
    // Read again, since a full rebuild has replaced the part marked above.
    auto* partAfter = static_cast<Qor3DBagRep*>(context->Get3DPartRep());
    EXPECT_EQ(partAfter->GetPickMode() != 77u, c.everything);
    EXPECT_EQ(SameMatrix(partAfter->GetMatrix(), placed), c.placement);
    ASSERT_NE(context->GetLayoutRep(), nullptr);
    // A lost mark means a new frame; the old one would still carry 77.
    EXPECT_EQ(context->GetLayoutRep()->GetPickMode() != 77u, c.frame);
    EXPECT_EQ(SameMatrix(instanceBag->GetMatrix(), instancePlacement), c.instancePlaced);
    EXPECT_EQ(QorOMRecorder::Texts("trace").empty(), c.untraced);
    // Puts the instance back where it was for the cases that do not re-place it.
    instanceBag->SetMatrix(instancePlacement);
    // The instance shows the picture, rebuilt or not.
    EXPECT_EQ(instanceBag->GetChild(1), context->GetRep());
  }
  // The last case: neither the adapter nor the platform handles it.
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (Strings{"QorSysBftier(666, VYNE3DVisuAdapter::ModifyRep)",
                     "QorSysBftier(666, VYNE3DVisuLayoutContextForCapture::ModifyRep)"}));
}

TEST_F(CaptureContextTest, AnAnnotationPutInAPlaneRedoesThePictureWhenItsOwnPlaneIsDisplayed) {
  // The capture is placed in the view, and the placement is kept alive until the end of the test.
  held.push_back(VynKit::PlaceViewRadians(doc->mbdView, doc->capture));
  QorIZebSupportPlaneManager_var planes(doc->mbdView);
  ASSERT_TRUE(planes);
  const QorBaseUnknown_var shown(planes->AddSupportPlane(nullptr)->GetImpl());
  const QorBaseUnknown_var hidden(planes->AddSupportPlane(nullptr)->GetImpl());
  // Just one of the two planes is displayed, so the other serves as the counter-example.
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(doc->capture)->AddDisplayedSupportPlane(shown), S_OK);
  struct Case {
    const char* what;
    QorBaseUnknown* put;    // what the modification names; null: an annotation placed on the plane below
    QorBaseUnknown* plane;  // the annotation's support plane
    bool redone;
  };
  const Case cases[] = {
      {"the displayed plane itself", shown.Get(), nullptr, true},
      {"a plane not displayed", hidden.Get(), nullptr, false},
      {"an annotation on the displayed plane", nullptr, shown.Get(), true},
      {"an annotation on a plane not displayed", nullptr, hidden.Get(), false},
      {"an annotation on no plane", nullptr, nullptr, false},
  };
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  const QorMathTransformation placed = Inverse(Position());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created in each case, but named by the notification only when no plane is given directly.
    // With a null plane it is an annotation on no plane.
    const QorBaseUnknown_var annotation = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, c.plane);
    auto* part = static_cast<Qor3DBagRep*>(context->Get3DPartRep());
    ASSERT_NE(part, nullptr);
    part->SetMatrix(Translation(1, 2, 3));
    ASSERT_NE(context->GetLayoutRep(), nullptr);
    context->GetLayoutRep()->SetPickMode(77);
    QorDbiModifyInSupportPlane put(doc->capture, c.put ? c.put : annotation.Get());
    // The notification counts as handled in all five cases; whether something was redone shows
    // only in the marks.
    EXPECT_EQ(context->ModifyRep(put), 1);
    EXPECT_EQ(SameMatrix(static_cast<Qor3DBagRep*>(context->Get3DPartRep())->GetMatrix(), placed), c.redone);
    ASSERT_NE(context->GetLayoutRep(), nullptr);
    EXPECT_EQ(context->GetLayoutRep()->GetPickMode() != 77u, c.redone);
  }
}

TEST_F(CaptureContextTest, AnIncompleteTreeHandlesNoModification) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  QorZebModifyFrame ownFrame(doc->capture);
  // The frame bag dies with the 2D part taken out of the capture bag.
  static_cast<Qor3DBagRep*>(context->GetRep())->RemoveChild(context->Get2DTo3DRep());
  EXPECT_EQ(context->GetFrameBagRep(), nullptr);
  // On a complete tree the same notification answers 1. Here the guard at the start of ModifyRep
  // ends the call.
  EXPECT_EQ(context->ModifyRep(ownFrame), 0);
}

// ---- paths, filters, unreferencing ------------------------------------------------------------------

TEST_F(CaptureContextTest, RepPathsByPickedElement) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  // The capture's own view text: another one is not displayed by it.
  QorBaseUnknown_var text = doc->NewForeign("CaptureCtxViewText");
  // Set as the capture's own text, so that the picked text passes the test for displayed elements.
  Feature()->SetSlot("ViewText", text);
  QorRep* bag = context->GetRep();
  QorRep* contentBag = context->Get2DContentRep();
  ASSERT_NE(contentBag, nullptr);
  QorRep* contentRep = contentBag->GetChild(1);
  VYNI3DVisuLayoutContext_var capture(doc->capture);

  QorPathElement atCapture;
  atCapture.AddChildElement(doc->capture);
  QorRepPath reps;
  EXPECT_EQ(capture->BuildRepPath(atCapture, reps), S_OK);
  // The path ends at the capture, so the capture bag is the whole answer.
  EXPECT_EQ(reps.GetSize(), 1);
  EXPECT_EQ(reps.GetRep(1), bag);

  QorPathElement toText;
  toText.AddChildElement(doc->capture, text);
  // Path and highlight take different entries but must give the same four reps for a text.
  for (const int highlight : {0, 1}) {
    QorRepPath textReps;
    EXPECT_EQ(highlight ? capture->BuildHighlightLook(toText, textReps) : capture->BuildRepPath(toText, textReps),
              S_OK);
    ASSERT_EQ(textReps.GetSize(), 4);
    EXPECT_EQ(textReps.GetRep(1), bag);
    EXPECT_EQ(textReps.GetRep(2), context->Get2DTo3DRep());
    EXPECT_EQ(textReps.GetRep(3), contentBag);
    EXPECT_EQ(textReps.GetRep(4), contentRep);
  }

  // Through the capture instance, the path below it.
  QorPathElement fromSheet;
  fromSheet.AddChildElement(doc->sheet1, doc->captureOnSheet);
  fromSheet.AddChildElement(text);
  fromSheet.InitToTopElement();
  QorRepPath viaInstance;
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->BuildRepPath(fromSheet, viaInstance), S_OK);
  // The four reps of the direct path with the instance's bag in front, which moves the capture bag
  // to place 2 and the content to place 5.
  ASSERT_EQ(viaInstance.GetSize(), 5);
  EXPECT_EQ(viaInstance.GetRep(2), bag);
  EXPECT_EQ(viaInstance.GetRep(5), contentRep);

  // A content bag holding two children cannot tell which one shows the text.
  Qor2DPolylineRep* second = Qor2DPolylineRep::CreateRectangle(0, 0, 1, 1);
  static_cast<Qor2DBagRep*>(contentBag)->AddChild(second);
  second->Release();
  QorRepPath ambiguous;
  // The test for a single child fails only after the content bag was added, so the call reports an
  // error instead of choosing a child.
  EXPECT_EQ(capture->BuildRepPath(toText, ambiguous), E_UNEXPECTED);
  // Taken out again, so that the next part of the test starts from the normal content.
  static_cast<Qor2DBagRep*>(contentBag)->RemoveChild(second);

  // A supplemental geometry the cell does not show: the reps down to the support planes, then E_FAIL.
  QorVisu3DTestSwitches::UnrepresentedGeometry.FailAlways();
  held.push_back(VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture));
  QorPathElement toGeometry;
  // Capture, instance and geometry: the instance is the element picked, and the geometry is found
  // through its reference.
  toGeometry.AddChildElement(doc->capture, held.back());
  toGeometry.AddChildElement(doc->supplementalGeometry);
  QorRepPath geometryReps;
  EXPECT_EQ(capture->BuildRepPath(toGeometry, geometryReps), E_FAIL);
  // The reps collected before the failure stay in the path, so their number and order are checked
  // as well.
  ASSERT_EQ(geometryReps.GetSize(), 4);
  EXPECT_EQ(geometryReps.GetRep(1), bag);
  EXPECT_EQ(geometryReps.GetRep(2), context->Get3DPartRep());
  EXPECT_EQ(geometryReps.GetRep(3), context->GetRootRep());
  EXPECT_EQ(geometryReps.GetRep(4), context->GetSupportPlaneRep());
}

TEST_F(CaptureContextTest, LayoutRepPathsOfPlanesAndGeometryShownByTheCell) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
  QorPathElement toGeometry;
  toGeometry.AddChildElement(doc->capture, doc->supplementalGeometry);
  // Placed on a sheet: the geometry's rep as the cell shows it.
  ASSERT_EQ(instance->SetFather(doc->sheet1), S_OK);
  QorRepPath reps;
  EXPECT_EQ(capture->BuildLayoutRepPath(toGeometry, reps), S_OK);
  // No view lies in the path, and none is looked for with a geometry, so the geometry's rep stands
  // alone.
  ASSERT_EQ(reps.GetSize(), 1);
  QorRep* shown = nullptr;
  // Asking the cell again gives the rep it already shows, which serves as the expected value.
  ASSERT_EQ(VYNIVisuAccess_var(doc->capture)
                ->GetBackgroundEmbeddedCell()
                ->AddSupplementalGeometry(doc->supplementalGeometry, shown),
            S_OK);
  EXPECT_EQ(reps.GetRep(1), shown);
  // An instance placed right under a layout: no path.
  ASSERT_EQ(instance->SetFather(doc->layout), S_OK);
  QorRepPath none;
  EXPECT_EQ(capture->BuildLayoutRepPath(toGeometry, none), E_FAIL);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(CaptureContextTest, UnreferencedTheContextUpdatesNoFilter) {
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  QorRep* bag = context->GetRep();
  // The extra reference keeps the bag alive after the context lets it go, so its tree can still be
  // compared.
  bag->AddRef();
  const std::string before = QorDumpRepTree(bag);
  context->UnreferenceRep();
  EXPECT_EQ(context->GetRep(), nullptr);
  EXPECT_EQ(context->Get3DPartRep(), nullptr);
  ClearTraces();
  // With the reference to the capture bag gone, the call returns at once. It neither touches the
  // old tree nor builds a new one.
  EXPECT_EQ(context->UpdateFilters(), S_OK);
  EXPECT_EQ(QorDumpRepTree(bag), before);
  EXPECT_EQ(context->GetRep(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  bag->Release();
}

TEST_F(CaptureContextTest, AnOccurrenceOfACapturePlacedTwiceOnASheetGivesTwoTransientPaths) {
  // A second instance of the same capture on the same sheet, moved by 50, gives the occurrence two
  // places.
  held.push_back(VynKit::PlaceViewDegrees(doc->capture, doc->sheet1, 50, 0));
  VYNE3DVisuLayoutContextForCapture* context = Show();
  ASSERT_NE(context, nullptr);
  // The second instance needs its own bag before a path can start there.
  VYNI3DVisuLayoutContext_var(held.back())->GiveRep();
  // The root occurrence is shown by a visualisation of its own: the cell's context representation.
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->capture)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  // The tie is added to the late type at run time, which is what lets the occurrence answer
  // QorIVisu on the next line.
  m_doubles.AddTie<QorIVisu, &CreateTIEQorIVisuCaptureCtxOccurrenceVisu>(QorOMRuntime::LateTypeOf(occurrence));
  QorIVisu_var occurrenceVisu(occurrence);
  ASSERT_TRUE(occurrenceVisu);
  occurrenceVisu->SetVisuRep(context->GetContextRep());
  // What the sheet does for an element shown by each of its capture instances.
  QorRepPath transients;
  for (const QorBaseUnknown_var& instance : {doc->captureOnSheet, held.back()}) {
    QorPathElement path;
    path.AddChildElement(doc->sheet1, instance);
    path.AddChildElement(occurrence);
    path.InitToTopElement();
    QorRepPath reps;
    ASSERT_EQ(VYNI3DVisuLayoutContext_var(instance)->BuildRepPath(path, reps), S_OK);
    // Both paths end at the same rep, since the capture's picture is shared by its instances.
    EXPECT_EQ(reps.GetLeaf(), context->GetContextRep());
    QorTransientPathElementRep* transient = QorTransientPathElementRep::CreateRep(reps, 1);
    ASSERT_NE(transient, nullptr);
    transients.AddRep(transient);
    // The list keeps the transient alive, so the creation reference is given back.
    transient->Release();
  }
  ASSERT_EQ(transients.GetSize(), 2);
  // The first rep of each path is the bag of its own instance. If they were equal, both highlights
  // would appear at one place.
  EXPECT_NE(static_cast<QorTransientPathElementRep*>(transients.GetRep(1))->GetPath().GetRep(1),
            static_cast<QorTransientPathElementRep*>(transients.GetRep(2))->GetPath().GetRep(1));
  // The occurrence lets go of the shared context rep before TearDown releases the picture and
  // clears the doubles.
  occurrenceVisu->UnreferenceRep();
}

}  // namespace
