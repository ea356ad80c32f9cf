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

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

/// Sets a standard's stroke-font ratio for a scope.
class ScopedStrokeFontRatio {
 public:
  ScopedStrokeFontRatio(const char* iStandard, double iRatio) : m_standard(iStandard) {
    m_had = QorDrwStandardParameters::FindSetValue(m_standard, kName, m_old);
    QorDrwStandardParameters::SetValue(m_standard, kName, iRatio);
  }
  ~ScopedStrokeFontRatio() {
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
    QorPrintSetBestRenderTechnologyForTests(nullptr);
    QorPrintPropertiesManager::SetStrokeFontPrintRatio(m_ratio);
    EXPECT_EQ(QorPrintImage::LiveImages(), m_images);
    VynSessionTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
  }
  /// The image through QorIPrintable, owned here.
  static std::unique_ptr<QorPrintImage> Print(const QorBaseUnknown_var& iObject) {
    QorIPrintable_var printable(iObject);
    return std::unique_ptr<QorPrintImage>(printable ? printable->GetImage() : nullptr);
  }
  /// The view mode that the last 3D support was prepared with.
  static int LastViewMode() {
    int mode = -1;
    for (const QorZebPrintToolboxCall& call : QorZebPrintToolbox::GetCalls())
      if (call.operation == "Init3DSupport") mode = static_cast<int>(call.numbers[1]);
    return mode;
  }
  long m_reps = 0;
  long m_images = 0;
  double m_ratio = 1.0;
};

/// The views' backgrounds on their associative planes, made when a sheet is printed, hold their
/// views until they are deactivated.
void DeactivateBackgrounds(std::initializer_list<QorBaseUnknown*> iSheets) {
  for (QorBaseUnknown* sheet : iSheets) {
    QorIVynViewsContainer_var views(sheet);
    QorListValQorBaseUnknown_var instances = views ? views->GetViewInstances() : QorListValQorBaseUnknown_var();
    for (int i = 1; i <= instances.Size(); ++i)
      if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instances[i]}) context->DeactivateVisuBackground();
  }
}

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
    std::unique_ptr<VynScopedSetting> newVisu;
    if (c.newVisu) newVisu = std::make_unique<VynScopedSetting>("QOR_PRINT_VYN_NEW_VISU", "1");
    QorVynSettings::ResetForTests();
    std::unique_ptr<QorPrintImage> image = Print(QorBaseUnknown_var(c.sheet));
    ASSERT_NE(image, nullptr) << c.name << ::testing::PrintToString(VynKit::CheckLineTexts());
    EXPECT_EQ(image->GetVariant(), c.variant) << c.name;
    EXPECT_EQ(image->GetTitle(), "Title") << c.name;
    EXPECT_FALSE(image->GetDescription().IsEmpty()) << c.name;
    if (const QorVynSheetPrintScene* scene = SceneOf(image.get())) {
      EXPECT_TRUE(scene->IsComplete()) << c.name << ::testing::PrintToString(VynKit::CheckLineTexts());
      EXPECT_EQ(scene->GetInterfaceList().Size(), c.interfaces) << c.name;
      if (c.interfaces == 4) EXPECT_EQ(scene->GetInterfaceList()[1], IID_QorIZebPrintGeoVisu) << c.name;
      EXPECT_EQ(scene->GetImageCount(), c.interfaces == 4 || std::string(c.variant) == "sheet mixed" ? 2 : 1);
    } else {
      EXPECT_EQ(dynamic_cast<QorPrintCompositionImage*>(image.get()), nullptr) << c.name;
      EXPECT_NE(dynamic_cast<QorPrintSupportImage*>(image.get()), nullptr) << c.name;
    }
  }
  DeactivateBackgrounds({doc.sheet1, doc.sheet2, captures});
}

TEST_F(SheetPrintTest, TheViewModeIsThreeOrWithoutSmoothEdgesAndTheEditorChangesOnlyThePrintablesImages) {
  VynTestDocument doc;
  QorBaseUnknown_var captures = VynKit::NewSheet();
  QorBaseUnknown_var placed = VynKit::PlaceViewDegrees(doc.capture, captures, 10, 10, 0, 1);
  struct Case {
    const char* value;  // null: unset
    int mode;
  } cases[] = {{nullptr, 3}, {"0", 3}, {"1", 0x2001}, {"12", 0x2001}};
  for (const Case& c : cases) {
    std::unique_ptr<VynScopedSetting> setting;
    if (c.value) setting = std::make_unique<VynScopedSetting>("VYN_VIEW_WITHOUT_SMOOTH_EDGE_QMV", c.value);
    QorVynSettings::ResetForTests();
    EXPECT_EQ(QorVynSheetPrintAdapter::DefaultViewMode(), c.mode) << (c.value ? c.value : "unset");
  }
  QorVynSettings::ResetForTests();
  QorIVynSheetEditorViewModeForPrint_var editor(captures);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->SetViewMode(0x41), S_OK);
  EXPECT_NE(Print(captures), nullptr);
  EXPECT_EQ(LastViewMode(), 0x41);
  // The batch printable of the same sheet keeps its own default.
  QorPrintVisuParameters parameters;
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
    int technology, code;
  } cases[] = {{0, 7}, {1, 2}, {2, 2}, {3, 4}, {9, 2}, {-1, 2}};
  for (const Case& c : cases) {
    QorPrintSetBestRenderTechnologyForTests([&c](QorSupport*) { return c.technology; });
    EXPECT_EQ(QorVynSheetPrintAdapter::ComputePrintRenderCode(3), c.code) << c.technology;
  }
  EXPECT_EQ(VynKit::CountCheckLines("", "Invalid returned value!"), 2);
}

TEST_F(SheetPrintTest, TheStrokeFontRatioOfTheStandardIsGivenAndSetBeforeABatchImage) {
  VynTestDocument doc;
  struct Case {
    double ratio;
    HRESULT result;
  } cases[] = {{0.5, S_OK}, {1.0, S_FALSE}, {0.0, S_FALSE}, {-0.25, S_FALSE}};
  for (const Case& c : cases) {
    ScopedStrokeFontRatio ratio("ISO", c.ratio);
    for (QorBaseUnknown* object : {doc.sheet1.Get(), doc.sheetInstance1.Get()}) {
      double value = 7.0;
      EXPECT_EQ(QorIPrintDraftingInformations_var(object)->GetStrokeFontPrintRatio(value), c.result) << c.ratio;
      EXPECT_EQ(value, c.ratio);
    }
    QorPrintPropertiesManager::SetStrokeFontPrintRatio(0.9);
    QorPrintVisuParameters parameters;
    QorPrintImage** batch = QorIBatchPrintable_var(doc.sheetInstance1)->GetImage(&parameters);
    ASSERT_EQ(QorPrintImageArraySize(batch), 1);
    ASSERT_NE(batch[0], nullptr);
    EXPECT_EQ(batch[0]->GetStrokeFontPrintRatio(), c.ratio);  // set before the image was made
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
  parameters.SetImageNumList(QorRawCollint{});
  EXPECT_EQ(batch->GetImage(&parameters), nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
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
  float values[4] = {1.5f, 2.5f, 3.5f, 4.5f};
  EXPECT_EQ(drafting->GetImageSize(values[0], values[1], values[2], values[3]), S_OK);
  EXPECT_EQ(values[3], 4.5f);
  QorUnicodeString name, same;
  EXPECT_EQ(drafting->GetImageName(name), S_OK);
  EXPECT_EQ(printables->GetImageName(5, same), S_OK);
  EXPECT_EQ(name, same);
  QorPrintTestSwitches::GetImageName.FailNext(1);
  EXPECT_EQ(printables->GetImageName(1, name), E_UNEXPECTED);
  DeactivateBackgrounds({doc.sheet2});
}

TEST_F(SheetPrintTest, ALayoutPrintsTheSheetInstancesAskedForInTheOrderAsked) {
  VynTestSession session;
  QorBaseUnknown_var layout = VynKit::NewLayout();
  std::vector<QorBaseUnknown_var> instances;
  for (int i = 0; i < 3; ++i) instances.push_back(VynKit::NewSheetInstance(VynKit::NewSheet(), layout));
  std::vector<std::string> names;
  for (const QorBaseUnknown_var& instance : instances) {
    QorUnicodeString description;
    QorIPrintable_var printable(instance);
    std::unique_ptr<QorPrintImage> image(printable->GetImage());
    names.push_back(image->GetDescription().str());
  }
  QorIBatchPrintable_var batch(layout);
  ASSERT_TRUE(batch);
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
  EXPECT_EQ(printed({3, 1}), (std::vector<std::string>{names[2], names[0]}));
  EXPECT_EQ(printed({-1}), names);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
  // Numbers that name no sheet instance are left out, each with a check.
  EXPECT_EQ(printed({0, 2, 4, -1}), (std::vector<std::string>{names[1]}));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "Illegal argument"), 3);
  // -2 alone is an empty request.
  EXPECT_EQ(printed({-2}), (std::vector<std::string>{"no array"}));
  EXPECT_EQ(printed({}), (std::vector<std::string>{"no array"}));
  EXPECT_EQ(batch->GetImage(nullptr), nullptr);

  int count = 0;
  EXPECT_EQ(batch->GetImageCount(count), S_OK);
  EXPECT_EQ(count, 3);
  QorUnicodeString name;
  EXPECT_EQ(batch->GetImageName(0, name), E_UNEXPECTED);
  EXPECT_EQ(batch->GetImageName(4, name), E_UNEXPECTED);
  EXPECT_EQ(batch->GetImageName(2, name), S_OK);
  EXPECT_EQ("Print of " + name.str(), names[1]);

  // A first sheet instance without a batch printable stops the request.
  QorBaseUnknown_var other = VynKit::NewLayout();
  QorBaseUnknown_var view = VynKit::NewView();
  QorCoreComponent::Of(other)->AppendContainerEntry(view);
  QorBaseUnknown_var second = VynKit::NewSheetInstance(VynKit::NewSheet(), other);
  QorPrintVisuParameters asked;
  asked.SetImageNumList(QorRawCollint{2});
  QorOMLog::Clear();
  EXPECT_EQ(QorIBatchPrintable_var(other)->GetImage(&asked), nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);

  QorBaseUnknown_var bare = VynKit::NewLayout();
  EXPECT_EQ(QorIBatchPrintable_var(bare)->GetImageCount(count), S_OK);
  EXPECT_EQ(count, 0);
  QorPrintVisuParameters all;
  EXPECT_EQ(QorIBatchPrintable_var(bare)->GetImage(&all), nullptr);
}

TEST_F(SheetPrintTest, ALayoutRequestLeavesTheStrokeFontRatioItFound) {
  VynTestDocument doc;
  ScopedStrokeFontRatio ratio("ISO", 0.5);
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
