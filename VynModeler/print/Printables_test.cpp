// The printables that the print engine and other libraries ask for: the print interfaces of 2D
// templates, the capture printable, the background printable of a view instance and the print
// toolbox. An image whose construction stops is still given and frees what it made (the sanitizer
// suite runs these tests).
#include "VynActivationDoubles.h"
#include "VynDraftingTest.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "QorI3DGeoVisu.h"
#include "QorIAlias.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVisu.h"
#include "QorIZebPrintArea.h"
#include "QorPLMComponent.h"
#include "QorPrintImages.h"
#include "QorPrintScene.h"
#include "QorPrintTestSwitches.h"
#include "QorPrintables.h"
#include "QorVisuTestSwitches.h"
#include "QorVynCoreTemplates.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "print/QorVyn2DTemplateExtIPrint.h"
#include "print/QorVynCapturePrintable.h"
#include "print/QorVynPrintToolbox.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Each type here is run through the image and area test, and WithTemplatePrintVisu registers a
// print visualisation for each, so a new template type added to this list is covered by both.
const char* const kTemplateTypes[] = {"PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                                      "PCCMemVYNDetailTemplate"};

// A drafting standard whose stroke-font ratio the test sets (none: the value is missing).
double g_ratio = 0.0;
// When false, GetParameterValue fails before it writes its output, which imitates a standard that
// lacks the value. The stub reads this and g_ratio at call time, so a test can change them after
// the standard has been handed out.
bool g_hasRatio = true;
// The macro takes care of the interface's operations, which leaves PrintablesStandard with just
// the one override that these tests need.
class PrintablesStandardStub : public QorIRyxStandard {
  VYN_STUB_OPERATIONS(QorIRyxStandard)
};
class PrintablesStandard : public PrintablesStandardStub {
  QOR_DECLARE_CLASS(PrintablesStandard)
 public:
  // Answers a single parameter name. For another name, or with g_hasRatio off, it returns E_FAIL
  // and leaves oValue as the caller set it. The range of the value is not judged here, so a test
  // can feed in 1.5 or -0.5.
  HRESULT GetParameterValue(const char* iName, double& oValue, int) override {
    if (!g_hasRatio || std::string(iName) != "General.StrokeFontPrintRatio") return E_FAIL;
    oValue = g_ratio;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(PrintablesStandard, TypeOfClass_Implementation, QorIRyxStandard, "QorNull")

/// What a test learns of an image: its sub-images and title; the image is deleted.
struct ImageSeen {
  // The defaults describe a request that gave no image. A subImages of -1 also remains for an
  // image that is no composition, while 0 means a composition was made but nothing was put into
  // it. The tests of stopped constructions expect exactly that 0.
  bool made = false;
  int subImages = -1;
  std::string title;
};
// Takes ownership of the image. The title and the count are copied out before the delete, so the
// result stays valid afterwards. Every image a test obtains has to end here or be deleted by the
// test, because TearDown compares the number of live images.
ImageSeen SeeAndDelete(QorPrintImage* iImage) {
  ImageSeen seen;
  if (!iImage) return seen;
  seen.made = true;
  if (auto* composition = dynamic_cast<QorPrintCompositionImage*>(iImage))
    seen.subImages = composition->GetImageCount();
  seen.title = iImage->GetTitle().str();
  delete iImage;
  return seen;
}

/// The numbers the print toolbox received in its calls of one operation.
std::vector<std::vector<double>> ToolboxNumbers(const std::string& iOperation) {
  // One inner list per matching call, in call order, covering what was recorded since the last
  // ResetCalls. Tests check the outer size first and then the numbers of the single call.
  std::vector<std::vector<double>> numbers;
  for (const QorZebPrintToolboxCall& call : QorZebPrintToolbox::GetCalls())
    if (call.operation == iOperation) numbers.push_back(call.numbers);
  return numbers;
}

/// Drops the visu background that a view instance made on demand, at the end of the scope.
struct BackgroundDropped {
  // Declare it after the VynTestDocument and before the printable. Locals are destroyed in reverse
  // order, so the printable's handle goes first, then the background is deactivated, and the
  // document is still there at that point.
  explicit BackgroundDropped(const QorBaseUnknown_var& iInstance) : instance(iInstance) {}
  ~BackgroundDropped() {
    if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instance}) context->DeactivateVisuBackground();
  }
  QorBaseUnknown_var instance;
};

// Adds a leak check to each test: live images and representations are counted in SetUp and must be
// back at those counts in TearDown. This is how the tests of images that stop early show that
// their parts were freed.
class PrintablesTest : public VynDraftingTest {
 protected:
  void SetUp() override {
    VynDraftingTest::SetUp();
    QorZebPrintToolbox::ResetCalls();
    // The counts are taken as a baseline instead of being expected to be zero, so objects that
    // were already alive before the test do not disturb the comparison.
    m_liveReps = QorRep::LiveReps();
    m_liveImages = QorPrintImage::LiveImages();
    // The ratio settings are globals and outlive a test, so they are put back here. Otherwise the
    // missing value set at the end of the ratio test would carry over to a later one.
    g_ratio = 0.0;
    g_hasRatio = true;
  }
  void TearDown() override {
    m_doubles.Clear();
    QorZebPrintToolbox::ResetCalls();
    EXPECT_EQ(QorPrintImage::LiveImages(), m_liveImages) << "images leaked";
    VynDraftingTest::TearDown();
    // Compared after the base class's TearDown, unlike the images, so that representations
    // released only there are not reported as leaks.
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }
  /// Templates get a print visualisation (this library registers none for them), giving a new 2D
  /// bag.
  void WithTemplatePrintVisu() {
    // Registered through m_doubles, so m_doubles.Clear() takes the visualisations away again. The
    // test of incomplete images uses this to begin each case without one.
    for (const char* type : kTemplateTypes) VynKit::AddVisu(m_doubles, VynVisu::Print, type);
  }

  VynKit::Doubles m_doubles;
  long m_liveReps = 0;
  long m_liveImages = 0;
};

// ---------------------------------------------------------------------------------------------
// 2D templates

TEST_F(PrintablesTest, ATemplateGivesOneImageOfIndexOneAndAFixedArea) {
  WithTemplatePrintVisu();
  for (const char* type : kTemplateTypes) {
    SCOPED_TRACE(type);
    QorBaseUnknown_var component = QorVynCoreTemplates::CreateTemplate(type);
    QorIPrintables_var printables(component);
    ASSERT_TRUE(printables);
    ClearTraces();
    // Image indices start at 1 and a template has a single image, so 0 and 2 are the nearest wrong
    // values on either side. Each gives null and logs one failed check, hence the 2 below.
    EXPECT_FALSE(printables->GetImage(0, nullptr));
    EXPECT_FALSE(printables->GetImage(2, nullptr));
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
    const ImageSeen seen = SeeAndDelete(printables->GetImage(1, nullptr));
    EXPECT_TRUE(seen.made);
    EXPECT_EQ(seen.subImages, 1);
    EXPECT_EQ(seen.title, "Title");
    int count = 0;
    EXPECT_EQ(printables->GetImageCount(count), S_OK);
    EXPECT_EQ(count, 1);
    // Set back to 0 so that the 1 expected next must come from GetPreviewImageCount and not from
    // the call before.
    count = 0;
    EXPECT_EQ(printables->GetPreviewImageCount(count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(SeeAndDelete(QorIPrintable_var(component)->GetImage()).made);
    EXPECT_TRUE(SeeAndDelete(QorIPrintableDrafting_var(component)->GetImage()).made);

    // Starting from -1 shows that all four values are written, including the two that come out as
    // 0.0.
    double area[4] = {-1, -1, -1, -1};
    QorIZebPrintArea_var printArea(component);
    ASSERT_TRUE(printArea);
    EXPECT_EQ(printArea->GetPrintArea(area), S_OK);
    EXPECT_EQ(std::vector<double>(area, area + 4), (std::vector<double>{0.0, 0.0, 208.0, 208.0}));
    double slot[4] = {-1, -1, -1, -1};
    EXPECT_EQ(QorIPrintableDrafting_var(component)->GetImageArea(&slot[0], &slot[1], &slot[2], &slot[3]), S_OK);
    EXPECT_EQ(std::vector<double>(slot, slot + 4), (std::vector<double>{0.0, 0.0, 208.0, 208.0}));
    bool active = false;
    EXPECT_EQ(printArea->GetPrintAreaActivation(&active), S_OK);
    EXPECT_TRUE(active);
    ClearTraces();
    EXPECT_EQ(printArea->GetPrintArea(nullptr), E_UNEXPECTED);
    // One null pointer among the four is enough to fail the call, even though the other three are
    // valid.
    EXPECT_EQ(QorIPrintableDrafting_var(component)->GetImageArea(&slot[0], &slot[1], &slot[2], nullptr), E_UNEXPECTED);
    EXPECT_EQ(printArea->GetPrintAreaActivation(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 3);
  }
}

TEST_F(PrintablesTest, ATemplateIsNamedByItsAliasAndWithoutOneTheNameFails) {
  QorBaseUnknown_var component = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate");
  QorUnicodeString name("untouched");
  {
    // Modeler components have an alias; a template that answers none cannot be named.
    auto noAlias = VynKit::Refusal("PCCMemVYNTableTemplate", IID_QorIAlias);
    // Both naming interfaces depend on the alias. With it refused, each call logs one null
    // handler, which makes two, and the caller's text keeps its old value.
    EXPECT_EQ(QorIPrintableDrafting_var(component)->GetImageName(name), E_UNEXPECTED);
    EXPECT_EQ(QorIPrintables_var(component)->GetImageName(1, name), E_UNEXPECTED);
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);
  }

  // The alias of a modeler component is its external identifier.
  QorPLMComponent::Of(component)->SetAttribute("PLM_ExternalID", "Title block");
  EXPECT_EQ(QorIPrintableDrafting_var(component)->GetImageName(name), S_OK);
  EXPECT_EQ(name, "Title block");
  // Emptied first, otherwise the name left by the previous call would satisfy the comparison.
  name = QorUnicodeString();
  EXPECT_EQ(QorIPrintables_var(component)->GetImageName(7, name), S_OK) << "whatever the index";
  EXPECT_EQ(name, "Title block");
}

TEST_F(PrintablesTest, AnIncompleteTemplateImageIsStillGivenAndSaysWhy) {
  // Each case stops the construction at a different step. The first needs no switch: without the
  // registered doubles the template has no print visualisation.
  struct Case {
    const char* name;
    bool printVisu;
    QorFailureSwitch* fails;
  } cases[] = {
      {"no print visualisation", false, nullptr},
      {"support not prepared", true, &QorPrintTestSwitches::Init2DSupport},
      {"no visualisation manager", true, &QorVisuTestSwitches::GetVisManager},
      {"attachment refused", true, &QorVisuTestSwitches::AttachTo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Doubles outlive a loop pass, so those of the previous case have to go before this one
    // decides whether it wants a print visualisation.
    m_doubles.Clear();
    if (c.printVisu) WithTemplatePrintVisu();
    QorBaseUnknown_var component = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    ClearTraces();
    // Armed only after the component exists and the traces are cleared, so the failure is meant
    // for GetImage. The Reset afterwards keeps a failure that was not used up from reaching the
    // next case.
    if (c.fails) c.fails->FailNext();
    const ImageSeen seen = SeeAndDelete(QorIPrintable_var(component)->GetImage());
    if (c.fails) c.fails->Reset();
    EXPECT_TRUE(seen.made) << "one image per request";
    // The caller gets a composition without sub-images instead of null, and the title is set all
    // the same. Callers therefore cannot tell from the pointer alone that the construction
    // stopped.
    EXPECT_EQ(seen.subImages, 0);
    EXPECT_EQ(seen.title, "Title");
    EXPECT_GE(VynKit::ReadCheckLines().size(), 1u) << "the reason is logged";
  }
}

TEST_F(PrintablesTest, TheStrokeFontRatioOfTheTemplatesStandardCountsInsideZeroToOne) {
  QorBaseUnknown_var component = QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate");
  QorIPrintDraftingInformations_var informations(component);
  ASSERT_TRUE(informations);
  int kind = -1;
  EXPECT_EQ(informations->GetDraftingKind(kind), S_OK);
  EXPECT_EQ(kind, 0);
  double ratio = -1.0;
  // On failure the output is set to zero and not left alone: ratio goes in as -1.0 and comes out
  // as 0.0.
  EXPECT_EQ(informations->GetStrokeFontPrintRatio(ratio), E_UNEXPECTED) << "no standard";
  EXPECT_EQ(ratio, 0.0);

  VynScriptedElementWithStandard element({"PCCMemVYNLabelTemplate"});
  // From here on the label template has a standard. The script makes a new PrintablesStandard for
  // each request, and they all share the two globals above.
  element.script.standard = [](QorIRyxStandard** oStandard) {
    *oStandard = static_cast<QorIRyxStandard*>(PrintablesStandard::CreateItself());
    return *oStandard ? S_OK : E_FAIL;
  };
  // Both bounds are excluded: 0.7 gives S_OK, while 0.0 and 1.0 give S_FALSE just as -0.5 and 1.5
  // do.
  struct Case {
    double value;
    HRESULT expected;
  } cases[] = {{0.7, S_OK}, {1.0, S_FALSE}, {0.0, S_FALSE}, {-0.5, S_FALSE}, {1.5, S_FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    g_ratio = c.value;
    EXPECT_EQ(informations->GetStrokeFontPrintRatio(ratio), c.expected);
    // The value is handed over unclamped even with S_FALSE, so 1.5 comes back as 1.5. A caller has
    // to look at the return code, since a success test that accepts S_FALSE would let such a ratio
    // through.
    EXPECT_EQ(ratio, c.value);
  }
  // A standard that lacks the parameter ends like having no standard at all: E_UNEXPECTED and a
  // ratio of 0.0, not S_FALSE.
  g_hasRatio = false;
  ratio = -1.0;
  EXPECT_EQ(informations->GetStrokeFontPrintRatio(ratio), E_UNEXPECTED);
  EXPECT_EQ(ratio, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Captures

TEST_F(PrintablesTest, ACapturePrintableNeedsACaptureAndGivesOneSupportImage) {
  VynTestDocument doc;
  ClearTraces();
  // A view is a valid object but no capture, so it is turned down just like an empty handle, with
  // one logged line for each.
  EXPECT_FALSE(QorVynPrintToolbox::GetCapturePrintableObject(doc.view1, 100.0f, 50.0f));
  EXPECT_FALSE(QorVynPrintToolbox::GetCapturePrintableObject(QorBaseUnknown_var(), 100.0f, 50.0f));
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);

  QorBaseUnknown* made = QorVynPrintToolbox::GetCapturePrintableObject(doc.capture, 100.0f, 50.0f);
  ASSERT_TRUE(made);
  QorBaseUnknown_var printable(made);
  // The toolbox returns a pointer that already carries a reference for the caller. The handle has
  // taken its own, so the returned one is given back here; without this the printable would
  // outlive the test.
  made->Release();
  QorIPrintable_var asPrintable(printable);
  ASSERT_TRUE(asPrintable);
  ClearTraces();
  const ImageSeen seen = SeeAndDelete(asPrintable->GetImage());
  EXPECT_TRUE(seen.made);
  EXPECT_EQ(seen.subImages, 1) << "no background to attach, the image is whole";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // The sizes reach the toolbox unchanged and in their order.
  const auto init2D = ToolboxNumbers("Init2DSupport");
  ASSERT_EQ(init2D.size(), 1u);
  // Width and height come first. They differ on purpose of the check: swapped sizes would show as
  // 50, 100.
  EXPECT_EQ(init2D[0], (std::vector<double>{100.0, 50.0, 1, 11, 10}));
  const auto reframe = ToolboxNumbers("ReframeViewpointOnPrintArea");
  ASSERT_EQ(reframe.size(), 1u);
  EXPECT_EQ(reframe[0], (std::vector<double>{100.0, 50.0}));
}

TEST_F(PrintablesTest, AnEmptyCaptureHandleGivesNoImage) {
  // Built directly, because GetCapturePrintableObject would already refuse the empty handle. The
  // constructor accepts it and GetImage reports it, giving null here and not the empty image that
  // a later failure gives.
  QorVynCapturePrintable printable(QorIVynCapture_var(), 10.0f, 10.0f);
  EXPECT_FALSE(printable.GetImage());
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
}

TEST_F(PrintablesTest, TheAmbientFlagOfACaptureFollowsTheOldAmbientLightSetting) {
  VynTestDocument doc;
  // Only whether the setting exists counts, not its text: null leaves it unset and gives 0.0,
  // while the empty text and "0" switch the flag on just as "yes" does.
  for (const char* value : {static_cast<const char*>(nullptr), "", "0", "yes"}) {
    SCOPED_TRACE(value ? value : "(unset)");
    VynScopedSetting setting("QOR_WXN_PRINT_OLD_AMBIENT_LIGHT", value);
    QorZebPrintToolbox::ResetCalls();
    QorVynCapturePrintable printable(QorIVynCapture_var(doc.capture), 210.0f, 297.0f);
    SeeAndDelete(printable.GetImage());
    const auto init3D = ToolboxNumbers("Init3DSupport");
    ASSERT_EQ(init3D.size(), 1u);
    // The flag is the fifth number, after the two sizes, 1 and 11. The calls were reset in this
    // pass, so exactly one Init3DSupport is recorded.
    EXPECT_EQ(init3D[0], (std::vector<double>{210.0, 297.0, 1, 11, value ? 1.0 : 0.0, 10}));
  }
}

TEST_F(PrintablesTest, ACaptureImageThatStopsEarlyIsGivenWithoutSubImageAndFreesItsParts) {
  VynTestDocument doc;
  struct Case {
    const char* name;
    QorFailureSwitch* fails;
    bool withoutContext;
  } cases[] = {
      {"no background context", nullptr, true},
      {"2D support", &QorPrintTestSwitches::Init2DSupport, false},
      {"3D support", &QorPrintTestSwitches::Init3DSupport, false},
      {"framing", &QorPrintTestSwitches::ReframeViewpointOnPrintArea, false},
      {"3D viewpoint", &QorPrintTestSwitches::Setup3DVptEquivalent2DVpt, false},
      {"light", &QorPrintTestSwitches::CreateLight, false},
      {"visualisation manager", &QorVisuTestSwitches::GetVisManager, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_doubles.Clear();
    // Refusing the interface makes the capture look as if it had no background context. The Clear
    // at the start of the next pass lifts the refusal again.
    if (c.withoutContext) m_doubles.Refuse("PCCMemVYNCapture", IID_QorIVynViewAssocPlane3DBackgroundContextPriv);
    QorVynCapturePrintable printable(QorIVynCapture_var(doc.capture), 100.0f, 100.0f);
    ClearTraces();
    if (c.fails) c.fails->FailNext();
    const ImageSeen seen = SeeAndDelete(printable.GetImage());
    if (c.fails) c.fails->Reset();
    EXPECT_TRUE(seen.made) << "one image per request";
    // Zero holds even for the late steps: a support that was already prepared is not handed over
    // half done. Whether its parts were freed is seen in TearDown, for all cases together.
    EXPECT_EQ(seen.subImages, 0);
    EXPECT_GE(VynKit::ReadCheckLines().size(), 1u) << "the reason is logged";
  }
}

// ---------------------------------------------------------------------------------------------
// Sheet backgrounds and the toolbox

TEST_F(PrintablesTest, BackgroundPrintParametersTakeTheSheetSize) {
  QorBaseUnknown_var sheet = MakeSheet("ISO A3 Landscape", 420.0, 297.0);
  QorBaseUnknown_var instance = MakeSheetInstance(sheet);
  // An instance must lead to the same parameters as its reference sheet, so both go through
  // identical checks.
  for (const QorBaseUnknown_var& object : {sheet, instance}) {
    for (bool noHiddenLines : {false, true}) {
      SCOPED_TRACE(noHiddenLines ? "QOR_NO_HLR_IN_DXF" : "default");
      VynScopedSetting setting("QOR_NO_HLR_IN_DXF", noHiddenLines ? "1" : nullptr);
      const QorPrintParameters parameters = QorVynPrintToolbox::GetBackGroundPrintParameters(object);
      EXPECT_EQ(parameters.GetCurrentForm()->GetWidth(), 420.0f);
      EXPECT_EQ(parameters.GetCurrentForm()->GetHeight(), 297.0f);
      EXPECT_EQ(parameters.GetCurrentForm()->GetUnit(), 0);
      EXPECT_EQ(parameters.GetScale(), 1.0f);
      EXPECT_EQ(parameters.GetMapToPaper(), 1);
      EXPECT_TRUE(parameters.GetMargins() == (QorPrintMargins{0.0f, 0.0f, 0.0f, 0.0f}));
      EXPECT_EQ(parameters.GetTextBlanking(), 0);
      // The setting changes the render mode alone: 4 when it is unset, 0 when it is "1". The form,
      // scale and margins above are expected to be the same in both passes.
      EXPECT_EQ(parameters.GetVisuParameters()->GetPrintRenderMode(), noHiddenLines ? 0 : 4);
    }
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(PrintablesTest, BackgroundPrintParametersOfANonSheetAreTheDefaults) {
  VynTestDocument doc;
  // Compared with a default-constructed object instead of fixed numbers, so the test still holds
  // if the platform's defaults change.
  const QorPrintParameters defaults;
  const QorPrintParameters parameters = QorVynPrintToolbox::GetBackGroundPrintParameters(doc.view1);
  EXPECT_EQ(parameters.GetMapToPaper(), defaults.GetMapToPaper());
  EXPECT_EQ(parameters.GetScale(), defaults.GetScale());
  EXPECT_TRUE(parameters.GetMargins() == defaults.GetMargins());
  EXPECT_EQ(parameters.GetCurrentForm()->GetWidth(), defaults.GetCurrentForm()->GetWidth());
  EXPECT_EQ(parameters.GetTextBlanking(), defaults.GetTextBlanking());
  EXPECT_EQ(parameters.GetVisuParameters()->GetPrintRenderMode(), defaults.GetVisuParameters()->GetPrintRenderMode());
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

TEST_F(PrintablesTest, AViewInstanceGivesABackgroundPrintableOfItsSheet) {
  VynTestDocument doc;
  ClearTraces();
  EXPECT_FALSE(QorVynPrintToolbox::GetBackgroundPrintableObject(doc.view1));
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1) << "not an instance";

  ClearTraces();
  {
    // The refusal lasts for this block only. The same instance must answer the interface again
    // further down, where its background is wanted.
    auto refused = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIVynViewAssocPlane3DBackgroundContextPriv);
    EXPECT_FALSE(QorVynPrintToolbox::GetBackgroundPrintableObject(doc.viewInstance1));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << "no background context: silently none";

  // A view positioned on a product: its instance has a background to show.
  QorBaseUnknown_var product = VynKit::NewProduct();
  VynKit::PositionOnProduct(doc.view1, product);
  BackgroundDropped dropped(doc.viewInstance1);
  QorBaseUnknown* made = QorVynPrintToolbox::GetBackgroundPrintableObject(doc.viewInstance1);
  ASSERT_TRUE(made);
  QorBaseUnknown_var printable(made);
  made->Release();
  QorIPrintable_var asPrintable(printable);
  ASSERT_TRUE(asPrintable);
  ClearTraces();
  // Cleared after the printable was made, so what is counted below comes from GetImage alone.
  QorZebPrintToolbox::ResetCalls();
  const ImageSeen seen = SeeAndDelete(asPrintable->GetImage());
  EXPECT_TRUE(seen.made);
  EXPECT_EQ(seen.subImages, 1) << "the background attached";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  const auto init3D = ToolboxNumbers("Init3DSupport");
  ASSERT_EQ(init3D.size(), 1u);
  // No sizes lead the list, unlike the capture's call, because the sheet itself is passed as the
  // object. The ambient flag is the third number here and stays 0.
  EXPECT_EQ(init3D[0], (std::vector<double>{1, 11, 0, 10}));
  int toSheet = 0;
  for (const QorZebPrintToolboxCall& call : QorZebPrintToolbox::GetCalls())
    if (call.operation == "Init2DSupport" || call.operation == "Init3DSupport" ||
        call.operation == "ReframeViewpointOnPrintArea") {
      // Implementations are compared, since two pointers to the same sheet may be different
      // interfaces of it.
      EXPECT_EQ(static_cast<const QorBaseUnknown*>(call.object)->GetImpl(), doc.sheet1->GetImpl())
          << call.operation << " is given the instance's sheet";
      ++toSheet;
    }
  // One call each of the three operations. The total also keeps the loop from passing when no call
  // matched.
  EXPECT_EQ(toSheet, 3);
}

TEST_F(PrintablesTest, ABackgroundImageThatStopsEarlyIsGivenAndFreesItsParts) {
  VynTestDocument doc;
  ASSERT_EQ(VynKit::PositionOn(doc.view1, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
  BackgroundDropped dropped(doc.viewInstance1);
  QorBaseUnknown* made = QorVynPrintToolbox::GetBackgroundPrintableObject(doc.viewInstance1);
  ASSERT_TRUE(made);
  QorBaseUnknown_var printable(made);
  made->Release();
  // One printable serves all seven requests, so a stopped construction must leave nothing behind
  // in it that would disturb the next. AttachTo is in this list because, unlike the capture above,
  // this instance has a background to attach.
  for (QorFailureSwitch* fails :
       {&QorPrintTestSwitches::Init2DSupport, &QorPrintTestSwitches::Init3DSupport,
        &QorPrintTestSwitches::ReframeViewpointOnPrintArea, &QorPrintTestSwitches::Setup3DVptEquivalent2DVpt,
        &QorPrintTestSwitches::CreateLight, &QorVisuTestSwitches::GetVisManager, &QorVisuTestSwitches::AttachTo}) {
    SCOPED_TRACE(fails->Name());
    ClearTraces();
    fails->FailNext();
    const ImageSeen seen = SeeAndDelete(QorIPrintable_var(printable)->GetImage());
    fails->Reset();
    EXPECT_TRUE(seen.made);
    EXPECT_EQ(seen.subImages, 0);
    EXPECT_GE(VynKit::ReadCheckLines().size(), 1u);
  }
}

}  // namespace
