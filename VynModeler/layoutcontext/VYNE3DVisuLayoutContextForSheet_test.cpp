#include "VynDoubles.h"
#include "VynHandedContext.h"
#include "VynTestKit.h"

#include "Qor2DCustomRep.h"
#include "Qor2DRep.h"
#include "QorDelete.h"
#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorIRyxSheetFormat.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebSheetFormat.h"
#include "QorModify.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorTransientPathElementRep.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebFrameReps.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynSheetActivateBackground.h"
#include "interfaces/VYNIVisuAccess.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;
std::string Name(const QorBaseUnknown* iObject) {
  return iObject ? QorOMRecorder::Label(QorBaseUnknown_var(const_cast<QorBaseUnknown*>(iObject))) : "null";
}
std::string Name(const QorBaseUnknown_var& iObject) { return Name(static_cast<const QorBaseUnknown*>(iObject)); }

using VynKit::HandedContext;
using VynKit::HandedTo;
}  // namespace

namespace {

/// The two parts of a sheet bag.
struct SheetParts {
  Qor3DFilterBagRep* part3D = nullptr;
  Qor2DTo3DRep* carrier = nullptr;
  Qor2DBagRep* bag2D = nullptr;
  QorZebSheetFrameGradient* frame = nullptr;
};

/// The 2D displays of a sheet's background view: the view's, then its authoring view's.
std::vector<QorI2DGeoVisu_var> BackgroundDisplays(const QorBaseUnknown_var& iSheet) {
  QorIVynBackgroundViewAccess_var access(iSheet);
  if (!access) return {};
  return {QorI2DGeoVisu_var(QorBaseUnknown_var(access->GetBackgroundZebView())),
          QorI2DGeoVisu_var(QorBaseUnknown_var(access->GetBackgroundAuthView()))};
}

/// The representation that a sheet's background view shows in 2D, null when it has none yet (lent:
/// its display holds it).
QorRep* BackgroundRep(const QorBaseUnknown_var& iSheet) {
  const std::vector<QorI2DGeoVisu_var> displays = BackgroundDisplays(iSheet);
  return displays.empty() || !displays[0] ? nullptr : displays[0]->GetRep();
}

SheetParts PartsOf(QorRep* iSheetBag) {
  SheetParts parts;
  for (int i = 1; iSheetBag && i <= iSheetBag->GetChildCount(); ++i) {
    QorRep* child = iSheetBag->GetChild(i);
    if (auto* carrier = dynamic_cast<Qor2DTo3DRep*>(child))
      parts.carrier = carrier;
    else if (auto* part = dynamic_cast<QorVyn3DBagRep*>(child))
      parts.part3D = part;
  }
  if (parts.carrier && parts.carrier->GetChildCount() == 1)
    parts.bag2D = dynamic_cast<Qor2DBagRep*>(parts.carrier->GetChild(1));
  for (int i = 1; parts.bag2D && i <= parts.bag2D->GetChildCount(); ++i)
    if (auto* frame = dynamic_cast<QorZebSheetFrameGradient*>(parts.bag2D->GetChild(i))) parts.frame = frame;
  return parts;
}

/// The colour index of every primitive of the frame.
std::vector<unsigned int> FrameColors(const QorZebSheetFrameGradient* iFrame) {
  std::vector<unsigned int> colors;
  for (int i = 1; iFrame && i <= iFrame->GetGPSize(); ++i) {
    QorGraphicAttributeSet set;
    iFrame->GetAttribut(i, set);
    colors.push_back(set.GetColorIndex());
  }
  return colors;
}

class SheetLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    for (const QorBaseUnknown_var& paper : {doc->sheet1, doc->sheet2})
      ASSERT_EQ(QorIRyxSheetFormat_var(paper)->SetSheetFormatByName("ISO A4 Landscape"), S_OK);
    sheet = VYNI3DVisuLayoutContext_var(doc->sheet1);
  }
  void TearDown() override {
    // Every layout context of the document forgets what it shows before the document goes.
    {
      const std::vector<QorBaseUnknown_var> components = doc->Session().Components();
      for (const QorBaseUnknown_var& object : components) {
        if (VYNI3DVisuLayoutContext_var display{object}) display->UnreferenceRep();
        if (VYNI3DVisuLayoutContextPrint_var printed{object}) printed->UnreferenceRep();
      }
    }
    sheet = VYNI3DVisuLayoutContext_var();
    product = QorBaseUnknown_var();
    doc.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  VYNI3DVisuLayoutContext_var sheet;
};

TEST_F(SheetLayoutContextTest, TheSheetBagHoldsTheCaptureInstancesAndTheFramedTwoDPartBelowThem) {
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->SetAnnotationSet(doc->annotationSet), S_OK);
  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynSheetBagRep");
  EXPECT_EQ(sheet->GetLayoutRep(), nullptr);
  const SheetParts parts = PartsOf(bag);
  ASSERT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(bag->GetChild(1), parts.part3D);
  EXPECT_EQ(bag->GetChild(2), parts.carrier);
  // The 3D part: the one capture instance of the sheet (the plain view instance is left out).
  VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
  ASSERT_NE(parts.part3D, nullptr);
  ASSERT_EQ(parts.part3D->GetChildCount(), 1);
  EXPECT_EQ(parts.part3D->GetChild(1), instance->GetRep());
  // The capture instance got the sheet's context; the capture got it from the instance.
  EXPECT_EQ(HandedTo(VYNI3DVisuLayoutContext_var(doc->capture)),
            (HandedContext{Name(doc->annotationSet), Name(doc->captureOnSheet)}));
  QorBaseUnknown_var father;
  instance->GetFather(father);
  EXPECT_EQ(Name(father), Name(doc->sheet1));
  // The 2D part lies at the bottom of the 3D content.
  ASSERT_NE(parts.carrier, nullptr);
  EXPECT_EQ(parts.carrier->Get2DPriorityAsZ(), 1);
  EXPECT_EQ(parts.carrier->Get2DAdvancedPriority(), 1);
  QorMathPointf lower, upper;
  VYNE3DVisuAdapter::ComputeBoundingBox(parts.part3D, lower, upper);
  EXPECT_LE(lower.z, upper.z);
  EXPECT_TRUE(parts.carrier->GetMatrix() == QorMathTransformation::Translation(QorMathVector(0, 0, lower.z)));
  ASSERT_NE(parts.bag2D, nullptr);
  EXPECT_EQ(parts.bag2D->GetVisualPriority(), 21);
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), 0);  // the sheet left the drawing context
  EXPECT_NE(parts.frame, nullptr);
  // The 2D part holds the sheet's background view as it shows in 2D, then the frame.
  QorRep* background = BackgroundRep(doc->sheet1);
  ASSERT_NE(background, nullptr);
  ASSERT_EQ(parts.bag2D->GetChildCount(), 2);
  EXPECT_EQ(parts.bag2D->GetChild(1), background);
  EXPECT_EQ(parts.bag2D->GetChild(2), parts.frame);
}

TEST_F(SheetLayoutContextTest, TheFrameHasTheSheetsSizeAfterTheOrientationSwapAndShowsOnlyWhenBothModesSayShown) {
  QorIVynSheet_var vynSheet(doc->sheet1);
  ASSERT_TRUE(vynSheet);
  ASSERT_EQ(vynSheet->SetOrientation(QorIVynSheet::Landscape), S_OK);
  const QorVynSheetSize landscape = vynSheet->GetSheetSize();
  ASSERT_NE(landscape.width, landscape.height);
  struct Case {
    const char* what;
    QorIVynSheet::Orientation orientation;
    QorIVynSheet::FrameMode frameMode;
    bool formatHides;  // hidden through the sheet's format
    bool shown;
    double width, height;
  };
  const Case cases[] = {
      {"landscape", QorIVynSheet::Landscape, QorIVynSheet::FrameShown, false, true, landscape.width, landscape.height},
      {"portrait swaps the sides", QorIVynSheet::Portrait, QorIVynSheet::FrameShown, false, true, landscape.height,
       landscape.width},
      {"the sheet's frame mode hides it", QorIVynSheet::Landscape, QorIVynSheet::FrameHidden, false, false, 0, 0},
      {"the format hides it", QorIVynSheet::Landscape, QorIVynSheet::FrameShown, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(vynSheet->SetOrientation(c.orientation), S_OK);
    ASSERT_EQ(vynSheet->SetFrameMode(c.frameMode), S_OK);
    if (c.formatHides) ASSERT_EQ(QorIZebSheetFormat_var(doc->sheet1)->SetFrameMode(QorRyxFrameHidden), S_OK);
    sheet->UnreferenceRep();
    QorRep* bag = sheet->GiveRep();
    ASSERT_NE(bag, nullptr);
    const SheetParts parts = PartsOf(bag);
    ASSERT_NE(parts.bag2D, nullptr);
    EXPECT_EQ(parts.frame != nullptr, c.shown);
    if (parts.frame) {
      EXPECT_EQ(parts.frame->GetWidth(), static_cast<float>(c.width));
      EXPECT_EQ(parts.frame->GetHeight(), static_cast<float>(c.height));
    }
  }
}

TEST_F(SheetLayoutContextTest, BackgroundActivationSwapsThePickModesAndColoursTheFrame) {
  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  SheetParts parts = PartsOf(bag);
  ASSERT_TRUE(parts.part3D && parts.bag2D && parts.frame);
  EXPECT_EQ(parts.bag2D->GetPickMode(), 1u);
  EXPECT_EQ(parts.part3D->GetPickMode(), 0);
  EXPECT_EQ(FrameColors(parts.frame), std::vector<unsigned int>(parts.frame->GetGPSize(), 253));

  QorIVynSheetActivateBackground_var background(doc->sheet1);
  ASSERT_TRUE(background);
  struct Case {
    const char* what;
    bool active;
    int viewMode;
    unsigned int pick2D;
    int pick3D;
    unsigned int color;
  };
  const Case cases[] = {
      {"activated: the view mode", true, 7, 0, 1, 7},
      {"a view mode of 255 is kept", true, 255, 0, 1, 255},
      {"a view mode above 255 gives 253", true, 300, 0, 1, 253},
      {"deactivated: 253 again", false, 7, 1, 0, 253},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(background->SetViewMode(c.viewMode), S_OK);
    // The change is announced on the sheet and reaches its layout context.
    if (background->IsActive() == c.active)
      QorZebVisuEventsToolbox::DispatchModify(doc->sheet1, IID_QorIVynSheetActivateBackground);
    else
      ASSERT_EQ(background->SetActive(c.active, true), S_OK);
    EXPECT_EQ(sheet->GetRep(), bag);
    EXPECT_EQ(parts.bag2D->GetPickMode(), c.pick2D);
    EXPECT_EQ(parts.part3D->GetPickMode(), c.pick3D);
    EXPECT_EQ(FrameColors(parts.frame), std::vector<unsigned int>(parts.frame->GetGPSize(), c.color));
  }
}

TEST_F(SheetLayoutContextTest, ModificationsRebuildOnlyThePartsTheyTouch) {
  QorModify early(doc->sheet1);
  EXPECT_EQ(sheet->ModifyRep(early), 0);  // nothing built yet
  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorRep* background = BackgroundRep(doc->sheet1);  // the background view's, which no sheet change touches
  ASSERT_NE(background, nullptr);
  // A second capture on the sheet, not yet shown.
  QorBaseUnknown_var second = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var secondInstance = VynKit::PlaceViewDegrees(second, doc->sheet1, 50, 0);
  ASSERT_TRUE(secondInstance);

  QorDbiModifyAddChild addedView(doc->sheet1, doc->viewInstance1);
  QorDbiModifyAddChild addedCapture(doc->sheet1, secondInstance);
  QorDbiModifyRemoveChild removed(doc->sheet1, doc->viewInstance1);
  QorZebModifyFrame frame(doc->sheet1);
  QorModify generic(doc->sheet1);
  QorDelete deleted(doc->sheet1);
  struct Case {
    const char* what;
    const QorNotification* notification;
    int answer;
    bool newBag, new3DPart, newFrame;
    int instancesShown;
    bool refiltered;  // the capture's filters are applied again
  };
  const Case cases[] = {
      {"an added view instance changes nothing", &addedView, 1, false, false, false, 1, false},
      {"an added capture instance rebuilds the 3D part", &addedCapture, 1, false, true, false, 2, false},
      {"a removed child rebuilds the 3D part", &removed, 1, false, true, false, 2, false},
      {"a frame change replaces only the frame", &frame, 1, false, false, true, 2, false},
      {"a generic modification rebuilds the 3D part and re-applies the filters", &generic, 1, false, true, false, 2,
       true},
      {"a deletion rebuilds everything", &deleted, 1, true, true, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SheetParts before = PartsOf(sheet->GetRep());
    QorRep* bagBefore = sheet->GetRep();
    bagBefore->AddRef();
    before.part3D->AddRef();  // kept alive, so that a new part cannot take its address
    before.frame->AddRef();
    // A filter of no one's on the capture's product bag: gone only when the capture's filters are
    // applied again.
    auto* productBag =
        dynamic_cast<Qor3DFilterBagRep*>(VYNI3DVisuLayoutContext_var(doc->capture)->GetAnnotatedProductRep());
    ASSERT_NE(productBag, nullptr);
    QorVisAnnotation* marker = nullptr;
    QorVisAnnotationStrategy* strategy = new QorVisAnnotationStrategy("test");
    QorVisAnnotation::Create(marker, strategy, 0);
    strategy->Release();
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(productBag->AddFilter(marker), S_OK);
    EXPECT_EQ(sheet->ModifyRep(*c.notification), c.answer);
    QorRep* bagAfter = sheet->GetRep();
    const SheetParts after = PartsOf(bagAfter);
    EXPECT_EQ(bagAfter != bagBefore, c.newBag);
    EXPECT_EQ(after.part3D != before.part3D, c.new3DPart);
    EXPECT_EQ(after.frame != before.frame, c.newFrame);
    ASSERT_NE(after.part3D, nullptr);
    EXPECT_EQ(after.part3D->GetChildCount(), c.instancesShown);
    ASSERT_NE(after.frame, nullptr);
    ASSERT_EQ(bagAfter->GetChildCount(), 2);  // the 3D part first, the 2D part under it last
    EXPECT_EQ(bagAfter->GetChild(1), after.part3D);
    EXPECT_EQ(bagAfter->GetChild(2), after.carrier);
    EXPECT_EQ(after.carrier->GetChildCount(), 1);
    // The background view's own display, then one frame: neither is ever there twice.
    ASSERT_EQ(after.bag2D->GetChildCount(), 2);
    EXPECT_EQ(after.bag2D->GetChild(1), background);
    EXPECT_EQ(after.bag2D->GetChild(2), after.frame);
    auto* productBagAfter =
        dynamic_cast<Qor3DFilterBagRep*>(VYNI3DVisuLayoutContext_var(doc->capture)->GetAnnotatedProductRep());
    ASSERT_NE(productBagAfter, nullptr);
    EXPECT_EQ(!productBagAfter->HasFilter(marker), c.refiltered);
    productBagAfter->RemoveFilter(marker);
    marker->Release();
    before.frame->Release();
    before.part3D->Release();
    bagBefore->Release();
  }
}

TEST_F(SheetLayoutContextTest, AFailedOrRepeatedBuildLeavesNothingBehind) {
  VYNI3DVisuLayoutContext_var instance(doc->captureOnSheet);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  // The sheet shows its background view through the view's own 2D display, which holds what it
  // shows until it is forgotten, like the capture instance's and the capture's.
  const std::vector<QorI2DGeoVisu_var> background = BackgroundDisplays(doc->sheet1);
  ASSERT_EQ(background.size(), 2u);
  ASSERT_TRUE(background[0] && background[1]);
  auto forgetBelow = [&] {
    instance->UnreferenceRep();
    capture->UnreferenceRep();
    for (const QorI2DGeoVisu_var& display : background) display->UnreferenceRep();
    // The 3D displays the capture's picture showed (the views of its annotation set).
    for (const QorBaseUnknown_var& object : doc->Session().Components())
      if (VYNI3DVisu_var shown{object}) shown->UnreferenceRep();
  };
  // The background view's feature keeps its drawing from its first showing on, and the product
  // keeps what it first showed: one whole build and its forgetting come first.
  ASSERT_NE(background[0]->GiveRep(), nullptr);
  ASSERT_NE(sheet->GiveRep(), nullptr);
  sheet->UnreferenceRep();
  forgetBelow();
  const long reps = QorRep::LiveReps();
  const long weakRefs = QorRepWeakRef::LiveWeakRefs();
  struct Case {
    const char* what;
    QorFailureSwitch* failing;
  };
  const Case cases[] = {
      {"the sheet cannot enter the drawing context", &QorVisuTestSwitches::PushObjectInContext},
      {"the sheet cannot leave the drawing context", &QorVisuTestSwitches::PopObjectInContext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.failing->FailNext();
    EXPECT_EQ(sheet->GiveRep(), nullptr);
    EXPECT_EQ(sheet->GetRep(), nullptr);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
    // A sheet the platform could not take out of its drawing context stays there.
    while (QorZebCurrentContextServices::GetDepth() > 0) QorZebCurrentContextServices::PopObjectInContext();
    forgetBelow();
    EXPECT_EQ(QorRep::LiveReps(), reps);
    EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), weakRefs);
    // The next build makes a whole sheet bag.
    QorRep* bag = sheet->GiveRep();
    ASSERT_NE(bag, nullptr);
    EXPECT_NE(PartsOf(bag).frame, nullptr);
    sheet->UnreferenceRep();
    forgetBelow();
    EXPECT_EQ(QorRep::LiveReps(), reps);
    VynKitTest::ClearTraces();
  }
  // Two builds in a row, each bag handed out: once both are given back nothing is left.
  QorRep* first = sheet->BuildRep();
  QorRep* second = sheet->BuildRep();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(sheet->GetRep(), second);
  first->Release();
  second->Release();
  sheet->UnreferenceRep();
  forgetBelow();
  EXPECT_EQ(QorRep::LiveReps(), reps);
  EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), weakRefs);
}

TEST_F(SheetLayoutContextTest, APickedOccurrenceGivesOnePathPerCaptureInstanceThatShowsIt) {
  // The capture placed a second time on the sheet.
  QorBaseUnknown_var again = VynKit::PlaceViewDegrees(doc->capture, doc->sheet1, 100, 0);
  ASSERT_TRUE(again);
  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorRep* part = PartsOf(bag).part3D;
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  QorPathElement path;
  path.AddChildElement(doc->sheet1, doc->captureOnSheet);
  path.AddChildElement(doc->capture, occurrence);
  path.InitToTopElement();

  // What the capture itself makes of the part of the path below its instances.
  QorPathElement below;
  below.AddChildElement(occurrence);
  below.InitToTopElement();
  QorRepPath inCapture;
  ASSERT_EQ(VYNI3DVisuLayoutContext_var(doc->capture)->BuildHighlightLook(below, inCapture), S_OK);
  ASSERT_GE(inCapture.GetSize(), 1);

  QorRepPath reps;
  EXPECT_EQ(sheet->BuildHighlightLook(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  const QorBaseUnknown_var instances[] = {doc->captureOnSheet, again};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    auto* through = dynamic_cast<QorTransientPathElementRep*>(reps.GetRep(i));
    ASSERT_NE(through, nullptr);
    const QorRepPath& inner = through->GetPath();
    ASSERT_EQ(inner.GetSize(), 3 + inCapture.GetSize());
    EXPECT_EQ(inner.GetRep(1), bag);
    EXPECT_EQ(inner.GetRep(2), part);
    EXPECT_EQ(inner.GetRep(3), VYNI3DVisuLayoutContext_var(instances[i - 1])->GetRep());
    for (int j = 1; j <= inCapture.GetSize(); ++j) EXPECT_EQ(inner.GetRep(3 + j), inCapture.GetRep(j)) << j;
  }

  // No instance resolves it (the capture has no layout context to ask): nothing to highlight, and
  // that is no failure.
  VynKit::Doubles refusal;
  refusal.Refuse("PCCMemVYNCapture", IID_VYNI3DVisuLayoutContext);
  QorRepPath none;
  EXPECT_EQ(sheet->BuildHighlightLook(path, none), S_OK);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);  // one per instance
  VynKitTest::ClearTraces();
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(SheetLayoutContextTest, APickedCaptureInstanceOfElsewhereGoesThroughThisSheetsInstanceOfItsCapture) {
  QorRepPath early;
  QorPathElement any;
  any.AddChildElement(doc->sheet1);
  EXPECT_EQ(sheet->BuildRepPath(any, early), E_FAIL);  // nothing built yet

  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  // The sheet itself picked: its bag, once.
  QorRepPath own;
  EXPECT_EQ(sheet->BuildRepPath(any, own), S_OK);
  ASSERT_EQ(own.GetSize(), 1);
  EXPECT_EQ(own.GetRep(1), bag);
  // The capture's instance in the annotation set, picked: the sheet's own instance of the capture.
  QorPathElement elsewhere;
  elsewhere.AddChildElement(doc->captureInstance, doc->capture);
  elsewhere.InitToTopElement();
  // The capture is given the path below the instance: the capture itself.
  QorPathElement below;
  below.AddChildElement(doc->capture);
  below.InitToTopElement();
  QorRepPath inCapture;
  ASSERT_EQ(VYNI3DVisuLayoutContext_var(doc->capture)->BuildRepPath(below, inCapture), S_OK);
  ASSERT_GE(inCapture.GetSize(), 1);
  QorRepPath reps;
  EXPECT_EQ(sheet->BuildRepPath(elsewhere, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 3 + inCapture.GetSize());
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), PartsOf(bag).part3D);
  EXPECT_EQ(reps.GetRep(3), VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->GetRep());
  for (int j = 1; j <= inCapture.GetSize(); ++j) EXPECT_EQ(reps.GetRep(3 + j), inCapture.GetRep(j)) << j;

  // A capture that is not placed on this sheet.
  QorBaseUnknown_var other = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var otherInstance = VynKit::PlaceViewDegrees(other, doc->sheet2);
  QorPathElement foreign;
  foreign.AddChildElement(otherInstance, other);
  QorRepPath none;
  EXPECT_EQ(sheet->BuildRepPath(foreign, none), E_FAIL);
}

TEST_F(SheetLayoutContextTest, ThePrintChainRunsThroughThePrintFlavoursDownToTheCaptureInstances) {
  VYNI3DVisuLayoutContextPrint_var layout(doc->layout);
  VYNI3DVisuLayoutContextPrint_var instance(doc->sheetInstance1);
  VYNI3DVisuLayoutContextPrint_var printedSheet(doc->sheet1);
  VYNI3DVisuLayoutContextPrint_var printedCapture(doc->captureOnSheet);
  ASSERT_TRUE(layout && instance && printedSheet && printedCapture);
  QorIVynLayoutSession_var(doc->layout)->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance1));
  // The sheet has its own context annotation set (from its display in the layout); the instance
  // has none.
  ASSERT_EQ(sheet->SetAnnotationSet(doc->annotationSet), S_OK);

  QorRep* layoutBag = layout->GiveRep();
  ASSERT_NE(layoutBag, nullptr);
  ASSERT_EQ(layoutBag->GetChildCount(), 1);
  EXPECT_EQ(layoutBag->GetChild(1), instance->GetRootRep());
  QorRep* instanceBag = instance->GetRootRep();
  ASSERT_EQ(instanceBag->GetChildCount(), 1);
  EXPECT_EQ(instanceBag->GetChild(1), printedSheet->GetRep());
  const SheetParts parts = PartsOf(printedSheet->GetRep());
  ASSERT_NE(parts.part3D, nullptr);
  ASSERT_EQ(parts.part3D->GetChildCount(), 1);
  EXPECT_EQ(parts.part3D->GetChild(1), printedCapture->GetRep());
  // Nothing of the display flavours was built.
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc->sheet1)->GetRep(), nullptr);
  EXPECT_EQ(VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->GetRep(), nullptr);
  // The sheet's own set reached the capture through the printed instance.
  QorBaseUnknown_var set;
  printedCapture->GetAnnotationSet(set);
  EXPECT_EQ(Name(set), Name(doc->annotationSet));
  EXPECT_EQ(HandedTo(VYNI3DVisuLayoutContextPrint_var(doc->capture)),
            (HandedContext{Name(doc->annotationSet), Name(doc->captureOnSheet)}));
}

TEST_F(SheetLayoutContextTest, InPrintWithoutASetOfItsOwnTheSheetGivesEachCaptureInstanceItsOwn) {
  VYNI3DVisuLayoutContextPrint_var printedSheet(doc->sheet1);
  VYNI3DVisuLayoutContextPrint_var printedCapture(doc->captureOnSheet);
  QorBaseUnknown_var own;
  ASSERT_EQ(printedCapture->GetAnnotationSet(own), S_OK);
  ASSERT_NE(printedSheet->GiveRep(), nullptr);
  QorBaseUnknown_var set;
  printedCapture->GetAnnotationSet(set);
  EXPECT_EQ(Name(set), Name(own));
  // A capture instance without print flavour makes the print build fail, and nothing stays.
  VynKit::Doubles refusal;
  refusal.Refuse("PCCMemVYNCaptureInstance", IID_VYNI3DVisuLayoutContextPrint);
  printedSheet->UnreferenceRep();
  printedCapture->UnreferenceRep();
  QorBaseUnknown_var third = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var thirdInstance = VynKit::PlaceViewDegrees(third, doc->sheet1);
  EXPECT_EQ(printedSheet->GiveRep(), nullptr);
  EXPECT_EQ(printedSheet->GetRep(), nullptr);
}

TEST_F(SheetLayoutContextTest, TheLayoutFollowsTheRealSheetsThroughAddChildAndCurrentSheet) {
  QorIVynLayoutSession_var session(doc->layout);
  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance1));
  VYNI3DVisuLayoutContext_var layout(doc->layout);
  QorRep* layoutBag = layout->GiveRep();
  ASSERT_NE(layoutBag, nullptr);
  ASSERT_EQ(layoutBag->GetChildCount(), 1);
  VYNI3DVisuLayoutContext_var first(doc->sheetInstance1);
  EXPECT_EQ(layoutBag->GetChild(1), first->GetRootRep());
  EXPECT_EQ(first->GetRootRep()->GetChild(1), sheet->GetRep());
  QorBaseUnknown_var father;
  sheet->GetFather(father);
  EXPECT_EQ(Name(father), Name(doc->sheetInstance1));

  QorDbiModifyAddChild notAnInstance(doc->layout, doc->viewInstance1);
  EXPECT_EQ(layout->ModifyRep(notAnInstance), 0);
  EXPECT_EQ(layoutBag->GetChild(1), first->GetRootRep());

  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance2));
  QorDbiModifyCurrentSheet changed(doc->layout, doc->sheetInstance2);
  EXPECT_EQ(layout->ModifyRep(changed), 1);
  EXPECT_EQ(layout->GetRep(), layoutBag);
  ASSERT_EQ(layoutBag->GetChildCount(), 1);
  VYNI3DVisuLayoutContext_var second(doc->sheetInstance2);
  EXPECT_EQ(layoutBag->GetChild(1), second->GetRootRep());
  EXPECT_EQ(second->GetRootRep()->GetChild(1), VYNI3DVisuLayoutContext_var(doc->sheet2)->GetRep());
}

}  // namespace

namespace {

TEST_F(SheetLayoutContextTest, ASheetWithoutCaptureInstancesStillGetsItsTwoDPart) {
  VYNI3DVisuLayoutContext_var other(doc->sheet2);  // holds a view instance only
  QorRep* bag = other->GiveRep();
  ASSERT_NE(bag, nullptr);
  const SheetParts parts = PartsOf(bag);
  ASSERT_NE(parts.part3D, nullptr);
  EXPECT_EQ(parts.part3D->GetChildCount(), 0);
  ASSERT_NE(parts.carrier, nullptr);
  EXPECT_TRUE(parts.carrier->GetMatrix() == QorMathTransformation::Translation(QorMathVector(0, 0, 0)));
  EXPECT_NE(parts.frame, nullptr);
}

TEST_F(SheetLayoutContextTest, WithoutTheTraceLevelOnlyThePrintFlavourTracesItsBirthAndAnUnhandledModification) {
  QorOMRecorder::Clear();
  ASSERT_NE(sheet->GiveRep(), nullptr);
  VYNI3DVisuLayoutContextPrint_var printed(doc->sheet1);
  ASSERT_TRUE(printed);
  QorDbiModifyCurrentSheet unhandled(doc->sheet1, doc->sheetInstance1);
  EXPECT_EQ(sheet->ModifyRep(unhandled), 1);
  Strings traces;
  for (const std::string& text : QorOMRecorder::Texts("trace"))
    if (text.find("ForSheet::") != std::string::npos) traces.push_back(text);
  EXPECT_EQ(traces,
            (Strings{"QorSysBftier(999, VYNE3DVisuLayoutContextPrintForSheet::VYNE3DVisuLayoutContextPrintForSheet)",
                     "QorSysBftier(666, VYNE3DVisuLayoutContextForSheet::ModifyRep)"}));
}

/// The document's sheet with the real layout contexts all the way down: its capture's annotation
/// set annotates a product.
class SheetWithCapturesTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    ASSERT_EQ(QorIRyxSheetFormat_var(doc->sheet1)->SetSheetFormatByName("ISO A4 Landscape"), S_OK);
  }
  void TearDown() override {
    {
      const std::vector<QorBaseUnknown_var> components = doc->Session().Components();
      for (const QorBaseUnknown_var& object : components) {
        if (VYNI3DVisuLayoutContext_var display{object}) display->UnreferenceRep();
        if (VYNI3DVisuLayoutContextPrint_var printed{object}) printed->UnreferenceRep();
      }
    }
    product = QorBaseUnknown_var();
    doc.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
};

TEST_F(SheetWithCapturesTest, AnOccurrenceOfACapturePlacedTwiceIsHighlightedThroughBothInstances) {
  QorBaseUnknown_var again = VynKit::PlaceViewDegrees(doc->capture, doc->sheet1, 100, 0);
  ASSERT_TRUE(again);
  VYNI3DVisuLayoutContext_var sheet(doc->sheet1);
  QorRep* bag = sheet->GiveRep();
  ASSERT_NE(bag, nullptr);
  VYNI3DVisuLayoutContext_var capture(doc->capture);
  QorRep* productRep = capture->GetAnnotatedProductRep();
  ASSERT_NE(productRep, nullptr);
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->capture)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  // The occurrence's display shows the product inside the capture's picture.
  QorIVisu_var occurrenceVisu(occurrence);
  ASSERT_TRUE(occurrenceVisu);
  QorRep* shown = occurrenceVisu->GetRep();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(productRep->Contains(shown));

  QorPathElement path;
  path.AddChildElement(doc->sheet1, doc->captureOnSheet);
  path.AddChildElement(doc->capture, occurrence);
  path.InitToTopElement();
  QorRepPath reps;
  EXPECT_EQ(sheet->BuildHighlightLook(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  const QorBaseUnknown_var instances[] = {doc->captureOnSheet, again};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    auto* through = dynamic_cast<QorTransientPathElementRep*>(reps.GetRep(i));
    ASSERT_NE(through, nullptr);
    const QorRepPath& inner = through->GetPath();
    ASSERT_GE(inner.GetSize(), 4);
    EXPECT_EQ(inner.GetRep(1), bag);
    EXPECT_EQ(inner.GetRep(3), VYNI3DVisuLayoutContext_var(instances[i - 1])->GetRep());
    EXPECT_EQ(inner.GetRep(4), capture->GetRep());
    EXPECT_EQ(inner.GetLeaf(), shown);
  }
}

}  // namespace
