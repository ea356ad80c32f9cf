// Printing sheets, sheet instances and layouts: which image a sheet prints through, its scene, the
// view mode and render code, the stroke-font ratio, the batch print of layouts, the KSR dump, the
// PNG of a printed sheet (read back with libpng) and the release of images stopped early.
#include "print/QorVynSheetExtIPrint.h"

#include "VynTestKit.h"

#include "Qor2DRep.h"
#include "QorCoreComponent.h"
#include "QorCoreViewDrawing.h"
#include "QorDrwStandard.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorIZebSheetFormat.h"
#include "QorIZebTolvarOwnerPriv.h"
#include "QorKsr.h"
#include "QorOMSystem.h"
#include "QorPrintRender.h"
#include "QorPrintScene.h"
#include "QorPrintSettings.h"
#include "QorPrintTestSwitches.h"
#include "QorVisuTestSwitches.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSheetEditorViewModeForPrint.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

/// Sets a standard's stroke-font ratio for a scope.
class ScopedStrokeFontRatio {
 public:
  // Remembers what the standard had before the test's ratio goes in. The lookup comes before
  // SetValue; the other way round it would find iRatio itself and the destructor would leave the
  // test's value behind.
  ScopedStrokeFontRatio(const char* iStandard, double iRatio) : m_standard(iStandard) {
    m_had = QorDrwStandardParameters::FindSetValue(m_standard, kName, m_old);
    QorDrwStandardParameters::SetValue(m_standard, kName, iRatio);
  }
  ~ScopedStrokeFontRatio() {
    // A standard that had no value of its own gets the parameter removed. Writing m_old back would
    // turn its 0.0 into an explicit ratio, which is not the same state as unset.
    if (m_had)
      QorDrwStandardParameters::SetValue(m_standard, kName, m_old);
    else
      QorDrwStandardParameters::UnsetValue(m_standard, kName);
  }

 private:
  static constexpr const char* kName = "General.StrokeFontPrintRatio";
  QorUnicodeString m_standard;
  bool m_had = false;
  double m_old = 0.0;
};

// Counts live representations and images at set-up and compares them at tear-down, so a test that
// keeps an image, or a background still holding its views, fails here even when its own
// expectations hold. Tests that print views therefore end by deactivating the backgrounds.
class SheetPrintTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorZebPrintToolbox::ResetCalls();
    m_reps = QorRep::LiveReps();
    m_images = QorPrintImage::LiveImages();
    m_ratio = QorPrintPropertiesManager::GetStrokeFontPrintRatio();
  }
  void TearDown() override {
    // The installed function can be a lambda that refers to a local of the test, so it must not
    // stay in place once the test body has returned.
    QorPrintSetBestRenderTechnologyForTests(nullptr);
    // The ratio belongs to the static properties manager, not to an image, and some tests leave it
    // changed; without this the next test would start from their value.
    QorPrintPropertiesManager::SetStrokeFontPrintRatio(m_ratio);
    EXPECT_EQ(QorPrintImage::LiveImages(), m_images);
    VynSessionTest::TearDown();
    // Compared after the base tear-down, unlike the images above, so that representations which
    // the session releases on its way out are not counted as leaks.
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
  }
  /// The image through QorIPrintable, owned here.
  static std::unique_ptr<QorPrintImage> Print(const QorBaseUnknown_var& iObject) {
    // Null stands both for an object without QorIPrintable and for an image that could not be
    // made; the caller cannot tell the two apart.
    QorIPrintable_var printable(iObject);
    return std::unique_ptr<QorPrintImage>(printable ? printable->GetImage() : nullptr);
  }
  /// The view mode that the last 3D support was prepared with.
  static int LastViewMode() {
    // The loop overwrites the mode at each match, so the latest Init3DSupport since SetUp reset
    // the calls wins. -1 means that no 3D support was prepared at all.
    int mode = -1;
    for (const QorZebPrintToolboxCall& call : QorZebPrintToolbox::GetCalls())
      if (call.operation == "Init3DSupport") mode = static_cast<int>(call.numbers[3]);  // after the paper
    return mode;
  }
  long m_reps = 0;
  long m_images = 0;
  double m_ratio = 1.0;
};

/// The views' backgrounds on their associative planes, made when a sheet is printed, hold their
/// views until they are deactivated.
void DeactivateBackgrounds(std::initializer_list<QorBaseUnknown*> iSheets) {
  // Sheets without a views container give an empty list and view instances without a background
  // context are skipped, so a sheet can be passed whatever it holds. The answer of the
  // deactivation is ignored, because a view for which no background was made answers S_FALSE.
  for (QorBaseUnknown* sheet : iSheets) {
    QorIVynViewsContainer_var views(sheet);
    QorListValQorBaseUnknown_var instances = views ? views->GetViewInstances() : QorListValQorBaseUnknown_var();
    // These lists are numbered from 1 to Size().
    for (int i = 1; i <= instances.Size(); ++i)
      if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instances[i]}) context->DeactivateVisuBackground();
  }
}

// Null for an image that is no sheet scene, such as the support image; the tests use this to tell
// the two families apart.
const QorVynSheetPrintScene* SceneOf(const QorPrintImage* iImage) {
  return dynamic_cast<const QorVynSheetPrintScene*>(iImage);
}

}  // namespace

TEST_F(SheetPrintTest, TheViewInstancesChooseTheImageAndEveryImageIsTitled) {
  VynTestDocument doc;
  QorBaseUnknown_var empty = VynKit::NewSheet();
  QorBaseUnknown_var captures = VynKit::NewSheet();
  QorBaseUnknown_var placed = VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1);
  ASSERT_TRUE(placed);
  struct Case {
    // The sheets' content decides the variant: one view instance that is no capture is enough for
    // the mixed image, and so is an empty sheet. The new visualisation changes the result for
    // captures alone, as the last two rows show.
    const char* name;
    QorBaseUnknown* sheet;
    bool newVisu;
    const char* variant;
    int interfaces;  // entries of the 3D list; 0 for the single-representation image
  } cases[] = {
      {"no view instance", empty, false, "sheet mixed", 4},
      {"a view and a capture", doc.sheet1, false, "sheet mixed", 5},
      {"a view only", doc.sheet2, false, "sheet mixed", 4},
      {"captures only", captures, false, "sheet composition", 5},
      {"captures only, new visualisation", captures, true, "support", 0},
      {"no view instance, new visualisation", empty, true, "sheet mixed", 4},
  };
  for (const Case& c : cases) {
    // Declared ahead of the image, so the setting is still in force when the image of the same
    // iteration is destroyed.
    std::unique_ptr<VynScopedSetting> newVisu;
    if (c.newVisu) newVisu = std::make_unique<VynScopedSetting>("QOR_PRINT_VYN_NEW_VISU", "1");
    // The reset follows the change of setting, so that the print works with this row's value and
    // not with one kept from the row before.
    QorVynSettings::ResetForTests();
    std::unique_ptr<QorPrintImage> image = Print(QorBaseUnknown_var(c.sheet));
    ASSERT_NE(image, nullptr) << c.name << ::testing::PrintToString(VynKit::CheckLineTexts());
    EXPECT_EQ(image->GetVariant(), c.variant) << c.name;
    EXPECT_EQ(image->GetTitle(), "Title") << c.name;
    EXPECT_FALSE(image->GetDescription().IsEmpty()) << c.name;
    if (const QorVynSheetPrintScene* scene = SceneOf(image.get())) {
      EXPECT_TRUE(scene->IsComplete()) << c.name << ::testing::PrintToString(VynKit::CheckLineTexts());
      EXPECT_EQ(scene->GetInterfaceList().Size(), c.interfaces) << c.name;
      // The sheets with a capture have five entries, the others four. The first entry is checked
      // for the lists of four.
      if (c.interfaces == 4) EXPECT_EQ(scene->GetInterfaceList()[1], IID_QorIZebPrintGeoVisu) << c.name;
      // Two images for the mixed variant, one for the composition. The list length alone does not
      // decide: "a view and a capture" has five entries and two images, "captures only" five
      // entries and one image.
      EXPECT_EQ(scene->GetImageCount(), c.interfaces == 4 || std::string(c.variant) == "sheet mixed" ? 2 : 1);
    } else {
      EXPECT_EQ(dynamic_cast<QorPrintCompositionImage*>(image.get()), nullptr) << c.name;
      EXPECT_NE(dynamic_cast<QorPrintSupportImage*>(image.get()), nullptr) << c.name;
    }
  }
  // The empty sheet is not in the list: without view instances it has no background to deactivate.
  DeactivateBackgrounds({doc.sheet1, doc.sheet2, captures});
}

// Makes the same image twice, through the adapter and by calling the constructor directly, and
// compares both the scenes and the check lines, so that the two ways cannot drift apart in how
// they read the view instances.
TEST_F(SheetPrintTest, AnImageMadeOnItsOwnReadsTheViewInstancesAsTheAdaptersChoiceDoes) {
  VynTestDocument doc;
  QorBaseUnknown_var captures = VynKit::NewSheet();
  ASSERT_TRUE(VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1));
  // The composition image takes its view mode as an argument. It gets the adapter's default, which
  // is also what the printable uses as long as no editor has set another mode.
  const int viewMode = QorVynSheetPrintAdapter::DefaultViewMode();
  struct Case {
    const char* name;
    QorBaseUnknown* sheet;
    // Returns a new image that the caller owns; the loop puts it into a unique_ptr at once.
    std::function<QorVynSheetPrintScene*(const QorBaseUnknown_var&)> make;
  } cases[] = {
      {"mixed", doc.sheet1, [](const QorBaseUnknown_var& o) { return new QorVynSheetMixedImage(o); }},
      {"composition", captures,
       [viewMode](const QorBaseUnknown_var& o) { return new QorVynSheetCompositionImage(o, viewMode); }},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var sheet(c.sheet);
    // The first print builds the sheet's print representation; the two images then see the same.
    Print(sheet).reset();
    // The log is emptied before each of the two images, so each set of lines belongs to one image.
    // The adapter's lines are copied out before the second clearing, which would otherwise lose
    // them.
    QorOMLog::Clear();
    std::unique_ptr<QorPrintImage> viaAdapter = Print(sheet);
    const std::vector<std::string> adapterLines = VynKit::CheckLineTexts();
    QorOMLog::Clear();
    std::unique_ptr<QorVynSheetPrintScene> own(c.make(sheet));
    // Points into viaAdapter, which therefore has to live until the comparisons are done.
    const QorVynSheetPrintScene* adapter = SceneOf(viaAdapter.get());
    ASSERT_NE(adapter, nullptr) << c.name;
    EXPECT_EQ(VynKit::CheckLineTexts(), adapterLines) << c.name;
    EXPECT_EQ(own->IsComplete(), adapter->IsComplete()) << c.name;
    EXPECT_EQ(own->GetVariant(), adapter->GetVariant()) << c.name;
    EXPECT_EQ(own->GetInterfaceList(), adapter->GetInterfaceList()) << c.name;
    EXPECT_EQ(own->GetImageCount(), adapter->GetImageCount()) << c.name;
  }
  DeactivateBackgrounds({doc.sheet1, captures});
}

TEST_F(SheetPrintTest, TheViewModeIsThreeOrWithoutSmoothEdgesAndTheEditorChangesOnlyThePrintablesImages) {
  VynTestDocument doc;
  QorBaseUnknown_var captures = VynKit::NewSheet();
  QorBaseUnknown_var placed = VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1);
  struct Case {
    const char* value;  // null: unset
    // Unset and "0" give 3, "1" and "12" give 0x2001: the setting is not matched against "1"
    // alone.
    int mode;
  } cases[] = {{nullptr, 3}, {"0", 3}, {"1", 0x2001}, {"12", 0x2001}};
  for (const Case& c : cases) {
    std::unique_ptr<VynScopedSetting> setting;
    if (c.value) setting = std::make_unique<VynScopedSetting>("VYN_VIEW_WITHOUT_SMOOTH_EDGE_QMV", c.value);
    QorVynSettings::ResetForTests();
    EXPECT_EQ(QorVynSheetPrintAdapter::DefaultViewMode(), c.mode) << (c.value ? c.value : "unset");
  }
  // The last row ran with "12". Its setting is gone by now, and this reset makes the settings
  // follow, since the checks below expect the default 3 and not 0x2001.
  QorVynSettings::ResetForTests();
  QorIVynSheetEditorViewModeForPrint_var editor(captures);
  ASSERT_TRUE(editor);
  // 0x41 is neither of the two defaults, so finding it in the recorded calls proves that the
  // editor's mode reached the 3D support.
  EXPECT_EQ(editor->SetViewMode(0x41), S_OK);
  // The image is destroyed at the end of this statement. LastViewMode reads the toolbox's recorded
  // calls, which outlive it.
  EXPECT_NE(Print(captures), nullptr);
  EXPECT_EQ(LastViewMode(), 0x41);
  // The batch printable of the same sheet keeps its own default.
  QorPrintVisuParameters parameters;
  // The array and its images belong to the caller and are given back with
  // QorPrintDeleteImageArray.
  QorPrintImage** batch = QorIBatchPrintable_var(captures)->GetImage(&parameters);
  QorPrintDeleteImageArray(batch);
  EXPECT_EQ(LastViewMode(), 3);
  // The mixed image takes the default whatever the editor set.
  QorIVynSheetEditorViewModeForPrint_var(doc.sheet1)->SetViewMode(0x41);
  EXPECT_NE(Print(doc.sheet1), nullptr);
  EXPECT_EQ(LastViewMode(), 3);
  DeactivateBackgrounds({doc.sheet1, captures});
}

TEST_F(SheetPrintTest, TheBestRenderTechnologyGivesTheRenderCode) {
  struct Case {
    // Technologies 0 to 3 have their own entry; 9 and -1 lie outside and fall back to code 2, the
    // same as 1 and 2. The code alone does not show the fallback, which is why the check lines are
    // counted after the loop.
    int technology, code;
  } cases[] = {{0, 7}, {1, 2}, {2, 2}, {3, 4}, {9, 2}, {-1, 2}};
  for (const Case& c : cases) {
    // The lambda refers to this iteration's row, so it is replaced at the next iteration and
    // removed in TearDown after the last one.
    QorPrintSetBestRenderTechnologyForTests([&c](QorSupport*) { return c.technology; });
    EXPECT_EQ(QorVynSheetPrintAdapter::ComputePrintRenderCode(3), c.code) << c.technology;
  }
  // One line for 9 and one for -1; the four known technologies add none.
  EXPECT_EQ(VynKit::CountCheckLines("", "Invalid returned value!"), 2);
}

TEST_F(SheetPrintTest, TheStrokeFontRatioOfTheStandardIsGivenAndSetBeforeABatchImage) {
  VynTestDocument doc;
  struct Case {
    // S_OK is given for 0.5 alone; 1.0, 0.0 and -0.25 give S_FALSE. The value is written in all
    // four cases, so a caller has to look at the result before using it.
    double ratio;
    HRESULT result;
  } cases[] = {{0.5, S_OK}, {1.0, S_FALSE}, {0.0, S_FALSE}, {-0.25, S_FALSE}};
  for (const Case& c : cases) {
    ScopedStrokeFontRatio ratio("ISO", c.ratio);
    for (QorBaseUnknown* object : {doc.sheet1.Get(), doc.sheetInstance1.Get()}) {
      // 7.0 is no ratio of the table, so a value left unwritten on S_FALSE would show.
      double value = 7.0;
      EXPECT_EQ(QorIPrintDraftingInformations_var(object)->GetStrokeFontPrintRatio(value), c.result) << c.ratio;
      EXPECT_EQ(value, c.ratio);
    }
    // 0.9 is not in the table either: whatever the image and the manager hold afterwards was put
    // there by the batch request.
    QorPrintPropertiesManager::SetStrokeFontPrintRatio(0.9);
    QorPrintVisuParameters parameters;
    QorPrintImage** batch = QorIBatchPrintable_var(doc.sheetInstance1)->GetImage(&parameters);
    ASSERT_EQ(QorPrintImageArraySize(batch), 1);
    ASSERT_NE(batch[0], nullptr);
    EXPECT_EQ(batch[0]->GetStrokeFontPrintRatio(), c.ratio);  // set before the image was made
    // The batch of a sheet instance leaves the standard's ratio on the manager, even 0.0 or -0.25.
    // A layout's request puts the earlier ratio back, as a later test checks.
    EXPECT_EQ(QorPrintPropertiesManager::GetStrokeFontPrintRatio(), c.ratio);
    QorPrintDeleteImageArray(batch);
  }
  int kind = -1;
  EXPECT_EQ(QorIPrintDraftingInformations_var(doc.sheet1)->GetDraftingKind(kind), S_OK);
  EXPECT_EQ(kind, 0);
  DeactivateBackgrounds({doc.sheet1});
}

TEST_F(SheetPrintTest, TheBatchOfASheetNeedsANumberListAndGivesOneImage) {
  VynTestDocument doc;
  QorIBatchPrintable_var batch(doc.sheet2);
  ASSERT_TRUE(batch);
  QorPrintVisuParameters parameters;
  // A list that is set but empty is refused with a check. Passing no parameters at all, further
  // down, is accepted.
  parameters.SetImageNumList(QorRawCollint{});
  EXPECT_EQ(batch->GetImage(&parameters), nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  // Two numbers, neither of them 1, still give a single image: for a sheet the list must hold
  // something, but what it holds does not select anything.
  parameters.SetImageNumList(QorRawCollint{4, 7});
  QorPrintImage** images = batch->GetImage(&parameters);
  EXPECT_EQ(QorPrintImageArraySize(images), 1);
  QorPrintDeleteImageArray(images);
  images = batch->GetImage(nullptr);
  EXPECT_EQ(QorPrintImageArraySize(images), 1);
  QorPrintDeleteImageArray(images);
  int count = 0;
  EXPECT_EQ(batch->GetImageCount(count), S_OK);
  EXPECT_EQ(count, 1);
  DeactivateBackgrounds({doc.sheet2});
}

TEST_F(SheetPrintTest, ThePrintablesGiveOneImageAtIndexOne) {
  VynTestDocument doc;
  QorIPrintables_var printables(doc.sheet2);
  ASSERT_TRUE(printables);
  // The valid range is 1 to 1, so 0 and 2 test both of its ends; each gives null and one check.
  for (int index : {0, 2}) EXPECT_EQ(printables->GetImage(index, nullptr), nullptr) << index;
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
  std::unique_ptr<QorPrintImage> image(printables->GetImage(1, nullptr));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetVariant(), "sheet mixed");
  int count = 0, preview = 0;
  EXPECT_EQ(printables->GetImageCount(count), S_OK);
  EXPECT_EQ(printables->GetPreviewImageCount(preview), S_OK);
  EXPECT_EQ(count + preview, 2);
  QorIPrintableDrafting_var drafting(doc.sheet2);
  // S_OK does not mean that a size was written: the fourth value comes back as it went in.
  float values[4] = {1.5f, 2.5f, 3.5f, 4.5f};
  EXPECT_EQ(drafting->GetImageSize(values[0], values[1], values[2], values[3]), S_OK);
  EXPECT_EQ(values[3], 4.5f);
  QorUnicodeString name, same;
  EXPECT_EQ(drafting->GetImageName(name), S_OK);
  // Index 5 names no image, yet the name is given and is the same as the drafting interface's.
  // Unlike GetImage, the name does not depend on the index.
  EXPECT_EQ(printables->GetImageName(5, same), S_OK);
  EXPECT_EQ(name, same);
  // Makes the next name request fail once, to see that the failure reaches the caller as
  // E_UNEXPECTED and not as an empty name with S_OK.
  QorPrintTestSwitches::GetImageName.FailNext(1);
  EXPECT_EQ(printables->GetImageName(1, name), E_UNEXPECTED);
  DeactivateBackgrounds({doc.sheet2});
}

TEST_F(SheetPrintTest, ALayoutPrintsTheSheetInstancesAskedForInTheOrderAsked) {
  VynTestSession session;
  QorBaseUnknown_var layout = VynKit::NewLayout();
  std::vector<QorBaseUnknown_var> instances;
  // The order of creation gives the numbers used below: instances[0] is sheet instance 1,
  // instances[2] is sheet instance 3.
  for (int i = 0; i < 3; ++i) instances.push_back(VynKit::NewSheetInstance(VynKit::NewSheet(), layout));
  std::vector<std::string> names;
  // Prints each sheet instance on its own first. The descriptions then identify the images of a
  // batch, whose order could not be told from the pointers.
  for (const QorBaseUnknown_var& instance : instances) {
    QorUnicodeString description;
    QorIPrintable_var printable(instance);
    std::unique_ptr<QorPrintImage> image(printable->GetImage());
    names.push_back(image->GetDescription().str());
  }
  QorIBatchPrintable_var batch(layout);
  ASSERT_TRUE(batch);
  // Tells three outcomes apart: the descriptions in array order, "null" for an empty entry, and
  // "no array" when the request gave nothing. The descriptions are copied before the array is
  // deleted; after that the pointer is only compared with null.
  auto printed = [&](std::initializer_list<int> iNumbers) {
    QorPrintVisuParameters parameters;
    parameters.SetImageNumList(QorRawCollint(iNumbers));
    QorPrintImage** images = batch->GetImage(&parameters);
    std::vector<std::string> descriptions;
    for (int i = 0; i < QorPrintImageArraySize(images); ++i)
      descriptions.push_back(images[i] ? images[i]->GetDescription().str() : "null");
    QorPrintDeleteImageArray(images);
    return images ? descriptions : std::vector<std::string>{"no array"};
  };
  // 3 then 1 gives names[2] then names[0]: the order of the request counts, not the order in the
  // layout.
  EXPECT_EQ(printed({3, 1}), (std::vector<std::string>{names[2], names[0]}));
  // -1 on its own asks for all the sheet instances, in the layout's order.
  EXPECT_EQ(printed({-1}), names);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
  // Numbers that name no sheet instance are left out, each with a check.
  EXPECT_EQ(printed({0, 2, 4, -1}), (std::vector<std::string>{names[1]}));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "Illegal argument"), 3);
  // -2 alone is an empty request.
  EXPECT_EQ(printed({-2}), (std::vector<std::string>{"no array"}));
  EXPECT_EQ(printed({}), (std::vector<std::string>{"no array"}));
  // Without parameters a layout gives nothing, whereas a sheet gives its image.
  EXPECT_EQ(batch->GetImage(nullptr), nullptr);

  int count = 0;
  EXPECT_EQ(batch->GetImageCount(count), S_OK);
  EXPECT_EQ(count, 3);
  QorUnicodeString name;
  EXPECT_EQ(batch->GetImageName(0, name), E_UNEXPECTED);
  EXPECT_EQ(batch->GetImageName(4, name), E_UNEXPECTED);
  EXPECT_EQ(batch->GetImageName(2, name), S_OK);
  // A sheet instance's description is "Print of " followed by its name, which ties name number 2
  // to the image made from the second instance.
  EXPECT_EQ("Print of " + name.str(), names[1]);

  // A first sheet instance without a batch printable stops the request.
  QorBaseUnknown_var other = VynKit::NewLayout();
  QorBaseUnknown_var view = VynKit::NewView();
  // The view goes in ahead of the sheet instance and so becomes the layout's first entry. The
  // request below asks for 2, the real sheet instance, and is refused all the same.
  QorCoreComponent::Of(other)->AppendContainerEntry(view);
  QorBaseUnknown_var second = VynKit::NewSheetInstance(VynKit::NewSheet(), other);
  QorPrintVisuParameters asked;
  asked.SetImageNumList(QorRawCollint{2});
  // The requests above may have left check lines; the count below must see this one alone.
  QorOMLog::Clear();
  EXPECT_EQ(QorIBatchPrintable_var(other)->GetImage(&asked), nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);

  QorBaseUnknown_var bare = VynKit::NewLayout();
  EXPECT_EQ(QorIBatchPrintable_var(bare)->GetImageCount(count), S_OK);
  EXPECT_EQ(count, 0);
  QorPrintVisuParameters all;
  EXPECT_EQ(QorIBatchPrintable_var(bare)->GetImage(&all), nullptr);
}

// Only a view positioned against a product has a background to print behind it.
TEST_F(SheetPrintTest, AViewPositionedAgainstNothingPrintsWithoutBackgroundAndWithoutCheckLine) {
  VynTestDocument doc;
  // Kept for the whole test as a probe: DeactivateVisuBackground answers S_FALSE when there was
  // nothing to deactivate and S_OK when a print had made a background.
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.viewInstance2);
  ASSERT_TRUE(context);
  QorIBatchPrintable_var batch(doc.layout);
  ASSERT_TRUE(batch);
  auto print = [&] {
    QorPrintVisuParameters parameters;
    parameters.SetImageNumList(QorRawCollint({2}));
    QorPrintImage** images = batch->GetImage(&parameters);
    // Read before the deletion, which ends the array.
    const int count = QorPrintImageArraySize(images);
    QorPrintDeleteImageArray(images);
    return count;
  };
  ClearTraces();
  EXPECT_EQ(print(), 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
  EXPECT_EQ(context->DeactivateVisuBackground(), S_FALSE) << "no background was made";

  // Positioning the view is the one thing that changes between the two prints, so the different
  // answer of the probe comes from it.
  ASSERT_EQ(VynKit::PositionOn(doc.view2, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
  EXPECT_EQ(print(), 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
  // This call also takes the background down, so the test needs no DeactivateBackgrounds at its
  // end.
  EXPECT_EQ(context->DeactivateVisuBackground(), S_OK) << "the positioned view's background was printed";
}

TEST_F(SheetPrintTest, ALayoutRequestLeavesTheStrokeFontRatioItFound) {
  VynTestDocument doc;
  ScopedStrokeFontRatio ratio("ISO", 0.5);
  // Three values are in play: the images must carry the standard's 0.5, while the manager must be
  // back at 0.9 once the request is over.
  QorPrintPropertiesManager::SetStrokeFontPrintRatio(0.9);
  QorPrintVisuParameters parameters;
  QorPrintImage** images = QorIBatchPrintable_var(doc.layout)->GetImage(&parameters);
  ASSERT_EQ(QorPrintImageArraySize(images), 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(images[i], nullptr);
    EXPECT_EQ(images[i]->GetStrokeFontPrintRatio(), 0.5);
  }
  QorPrintDeleteImageArray(images);
  EXPECT_EQ(QorPrintPropertiesManager::GetStrokeFontPrintRatio(), 0.9);
  DeactivateBackgrounds({doc.sheet1, doc.sheet2});
}

namespace {

/// The RGB pixels of a PNG file, read back with libpng's reader.
bool ReadPNG(const std::string& iPath, int& oWidth, int& oHeight, std::vector<unsigned char>& oPixels) {
  // libpng's simplified reader: the structure must be zeroed and carry the version before the
  // first call. The final call releases libpng's own data whether it succeeds or not, so there is
  // no png_image_free here.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath.c_str())) return false;
  // Set between the two calls: beginning the read fills in the file's own format, and
  // PNG_IMAGE_SIZE works from the format that stands in the structure. RGB takes 3 bytes a pixel,
  // and the row stride 0 below means rows without padding, top row first.
  image.format = PNG_FORMAT_RGB;
  oPixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, oPixels.data(), 0, nullptr)) return false;
  oWidth = static_cast<int>(image.width);
  oHeight = static_cast<int>(image.height);
  return true;
}

/// A filled square of the side, at the origin of the view's own drawing, in the colour.
void DrawSquare(const QorBaseUnknown_var& iView, double iSide, int iRed, int iGreen, int iBlue) {
  // A missing interface along the way ends in a null bag, and the assertion reports it. In a
  // helper, ASSERT leaves the helper alone; the calling test goes on.
  QorIVynCoreViewFeatAccess_var access(iView);
  QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr;
  ASSERT_NE(bag, nullptr);
  Qor2DPolylineRep* square = Qor2DPolylineRep::CreateRectangle(0, 0, iSide, iSide, true);
  square->SetColor(iRed, iGreen, iBlue);
  bag->AddChild(square);
  // Gives up the reference got at creation. The bag keeps the square, and holding on to it here
  // would upset the count in TearDown.
  square->Release();
}

/// A temporary folder, the working directory while it lives.
class ScopedWorkingFolder {
 public:
  // If no folder can be made, m_folder stays empty and the change of directory throws, so nothing
  // is written into the directory the tests were started from.
  ScopedWorkingFolder() {
    char pattern[] = "/tmp/vynprint.XXXXXX";
    if (::mkdtemp(pattern)) m_folder = pattern;
    m_previous = fs::current_path();
    fs::current_path(m_folder);
  }
  ~ScopedWorkingFolder() {
    // Leaves the folder before removing it, so the process is not left standing in a deleted
    // directory.
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }
  const fs::path& Path() const { return m_folder; }

 private:
  fs::path m_folder, m_previous;
};

}  // namespace

TEST_F(SheetPrintTest, ThePNGOfAPrintedSheetShowsTheViewsWhereTheirMakeUpPutsThem) {
  VynTestSession session;
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->SetSheetFormatByName("ISO A4 Portrait"), S_OK);
  double width = 0.0, height = 0.0;
  ASSERT_EQ(QorIZebSheetFormat_var(sheet)->GetSheetSize(width, height), S_OK);
  // The product is the same whichever side is the width; the pixel checks below work with the
  // width and height read here.
  ASSERT_EQ(width * height, 210.0 * 297.0);
  QorBaseUnknown_var view1 = VynKit::NewView(), view2 = VynKit::NewView();
  DrawSquare(view1, 20, 255, 0, 0);
  DrawSquare(view2, 10, 0, 0, 255);
  // View 1 is placed at (60, 50), unturned at scale 1. View 2 goes to (200, 120), turned by 90
  // degrees at scale 2, so that position, turn and scale each move pixels that are checked below.
  QorBaseUnknown_var at1 = VynKit::PlaceViewDegrees(view1, sheet, 60, 50, 0, 1);
  QorBaseUnknown_var at2 = VynKit::PlaceViewDegrees(view2, sheet, 200, 120, 90, 2);
  ASSERT_TRUE(at1 && at2);
  std::unique_ptr<QorPrintImage> image = Print(sheet);
  ASSERT_NE(image, nullptr);
  ScopedWorkingFolder folder;
  const std::string path = (folder.Path() / "sheet.png").string();
  int w = 0, h = 0;
  ASSERT_EQ(QorPrintWriteImagePNG(image.get(), path, 2.0, &w, &h), S_OK);
  // The image goes first, then the backgrounds; the pixels are read from the file, so neither is
  // needed any more.
  image.reset();
  DeactivateBackgrounds({sheet});

  int pw = 0, ph = 0;
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(ReadPNG(path, pw, ph, pixels));
  EXPECT_EQ(pw, w);
  EXPECT_EQ(ph, h);
  EXPECT_EQ(pw, static_cast<int>(std::lround(width * 2.0)));  // the sheet's proportions, 2 pixels a millimetre
  EXPECT_EQ(ph, static_cast<int>(std::lround(height * 2.0)));
  // Millimetres on the sheet (y up) to the colour of the pixel there.
  auto at = [&](double x, double y) {
    // Rows run from the top of the sheet while y runs up. On a sheet 210 by 297, the point (70,
    // 60) is column 140 and row 594 - 120 = 474. y must be above 0, since 0 would give the row
    // just past the last one.
    const int px = static_cast<int>(x * 2.0), py = static_cast<int>(ph - y * 2.0);
    const unsigned char* p = &pixels[3 * (static_cast<std::size_t>(py) * static_cast<std::size_t>(pw) + px)];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  const std::vector<int> red{255, 0, 0}, blue{0, 0, 255}, white{255, 255, 255};
  EXPECT_EQ(at(70, 60), red);  // view 1: (60, 50) to (80, 70)
  // 5 mm to the right of view 1; at scale 2 the square would reach x = 100 and cover this point.
  EXPECT_EQ(at(85, 60), white);
  EXPECT_EQ(at(190, 130), blue);  // view 2 turned a quarter and doubled: (180, 120) to (200, 140)
  // Without the quarter turn, view 2 would cover x from 200 to 220 and this point would be blue.
  EXPECT_EQ(at(210, 130), white);
  EXPECT_EQ(at(width - 5, height - 5), white);
}

TEST_F(SheetPrintTest, TheKsrDumpIsWrittenWholeUnderItsNameAndNeverThroughALink) {
  VynTestDocument doc;
  QorBaseUnknown_var captures = VynKit::NewSheet();
  QorBaseUnknown_var placed = VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1);
  VynScopedSetting newVisu("QOR_PRINT_VYN_NEW_VISU", "1");
  VynScopedSetting dump("VYN_VIEW_PRINT_KSR", "any value");
  QorVynSettings::ResetForTests();
  // Changes the working directory before the print, because the dump is expected under its bare
  // name in the current directory.
  ScopedWorkingFolder folder;
  const fs::path file = folder.Path() / "print_sheet.ksr";
  std::unique_ptr<QorPrintImage> image = Print(captures);
  ASSERT_NE(image, nullptr) << ::testing::PrintToString(VynKit::CheckLineTexts());
  EXPECT_EQ(image->GetVariant(), "support");
  // Checked while the image is still alive: the dump is written during the print, not when the
  // image is destroyed.
  ASSERT_TRUE(fs::is_regular_file(file));
  // The dump is read back, with 0 as success, so a truncated file would not pass for a good one.
  // What was read belongs to the test and has to be released for the count in TearDown.
  QorRep* read = nullptr;
  EXPECT_EQ(QorReadKsrFile(file.string().c_str(), read), 0) << std::ifstream(file).rdbuf();
  if (read) read->Release();
  image.reset();

  // A link standing under the name is left alone, and so is what it points to.
  fs::remove(file);
  const fs::path target = folder.Path() / "elsewhere.txt";
  std::ofstream(target) << "keep";
  fs::create_symlink(target, file);
  QorOMLog::Clear();
  // A dump that cannot be written does not cost the user the image; the print still succeeds and
  // one check line reports the file.
  image = Print(captures);
  ASSERT_NE(image, nullptr);
  image.reset();
  // is_symlink looks at the link itself. A file renamed over the name would have replaced the link
  // and left the target intact, which the content check alone would not notice.
  EXPECT_TRUE(fs::is_symlink(file));
  std::ifstream kept(target);
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "keep");
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "print_sheet.ksr not written"), 1);
  // A global that this fixture's own TearDown does not touch, so the test empties it itself.
  VynName_PrintKsrDumpPath = QorUnicodeString();
  DeactivateBackgrounds({captures});
}

TEST_F(SheetPrintTest, AnImageStoppedEarlyIsReturnedSaysWhyAndReleasesWhatItMade) {
  VynTestDocument doc;
  QorBaseUnknown_var captures = VynKit::NewSheet();
  QorBaseUnknown_var placed = VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1);
  struct Case {
    // A reference, because the loop has to act on the shared switch and not on a copy.
    // Init3DSupport appears twice, for a mixed sheet and for one with captures alone, which print
    // through different image classes.
    QorFailureSwitch& fails;
    QorBaseUnknown* sheet;
    const char* reason;
  } cases[] = {
      {QorPrintTestSwitches::Init2DSupport, doc.sheet1, "2D support"},
      {QorPrintTestSwitches::Init3DSupport, doc.sheet1, "3D support"},
      {QorPrintTestSwitches::Init3DSupport, captures, "3D support"},
      {QorPrintTestSwitches::ReframeViewpointOnPrintArea, doc.sheet2, "framing viewpoint"},
      {QorPrintTestSwitches::Setup3DVptEquivalent2DVpt, captures, "3D viewpoint"},
      {QorPrintTestSwitches::CreateLight, doc.sheet2, "light"},
      {QorVisuTestSwitches::GetVisManager, captures, "manager"},
  };
  for (const Case& c : cases) {
    // Taken for each row, so that a leak is reported with the step that caused it.
    const long reps = QorRep::LiveReps();
    QorOMLog::Clear();
    c.fails.FailAlways();
    std::unique_ptr<QorPrintImage> image = Print(QorBaseUnknown_var(c.sheet));
    // Switched back before the first ASSERT, which could otherwise leave the test with the failure
    // still on for the tests that follow.
    c.fails.Reset();
    ASSERT_NE(image, nullptr) << c.reason;
    const QorVynSheetPrintScene* scene = SceneOf(image.get());
    ASSERT_NE(scene, nullptr) << c.reason;
    EXPECT_FALSE(scene->IsComplete()) << c.reason;
    // A stopped image is still a scene with its title, but holds no image, and IsComplete tells it
    // from a finished one.
    EXPECT_EQ(scene->GetImageCount(), 0) << c.reason;
    EXPECT_EQ(image->GetTitle(), "Title") << c.reason;
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", std::string("Print image stopped: ") + c.reason), 1)
        << c.reason << ::testing::PrintToString(VynKit::CheckLineTexts());
    image.reset();
    EXPECT_EQ(QorRep::LiveReps(), reps) << c.reason;
  }
  // Only a failed allocation of the image itself gives none.
  QorPrintTestSwitches::ImageAllocation.FailNext(1);
  EXPECT_EQ(Print(doc.sheet1), nullptr);
  DeactivateBackgrounds({doc.sheet1, doc.sheet2, captures});
}

TEST_F(SheetPrintTest, AViewInstancesTolvarIsPreparedForItsOwnerAndAttached) {
  // Without a background on an associative plane, the Tolvar is the view instance's 3D content.
  auto noBackground = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIVynViewAssocPlane3DBackgroundContextPriv);
  VynTestDocument doc;
  QorIZebTolvarOwnerPriv_var owner(doc.viewInstance2);
  ASSERT_TRUE(owner);
  QorBaseUnknown_var tolvar;
  ASSERT_TRUE(SUCCEEDED(owner->CreateAndStoreTolvar(tolvar)) && tolvar);
  QorBaseUnknown_var display;
  // S_FALSE here, before any print, is the reference point: the S_OK further down then shows that
  // the print attached the display object.
  EXPECT_EQ(QorIZebTolvarPriv_var(tolvar)->GetDisplayObject(display), S_FALSE);
  std::unique_ptr<QorPrintImage> image = Print(doc.sheet2);
  ASSERT_NE(image, nullptr);
  // Asked while the image is still alive, as the Tolvar is shown through it.
  EXPECT_EQ(QorIZebTolvarPriv_var(tolvar)->GetDisplayObject(display), S_OK);
  EXPECT_TRUE(display);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "Tolvar not attached"), 0);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "No Tolvar display object"), 0);
}
