// Thumbnails of sheets: the layout's image of the sheet of a number, and the sheet's own image on
// the background colour of the drafting options; their sizes, contents, failures and PNG form.
#include "layout/QorEVynLayoutSheetThumbnail.h"
#include "layout/QorEVynSheetThumbnail.h"

#include "QorCoreComponent.h"
#include "QorI2DGeoVisu.h"
#include "QorISheetThumbnail.h"
#include "QorOMSystem.h"
#include "QorSysSettingRepository.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebSystemTestSwitches.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <unistd.h>

using namespace VynKit;

namespace {

// A colour with int channels, because unsigned char values would be streamed as characters. The
// two friend operators let EXPECT_EQ compare whole pixels and print them as, for example,
// "0,64,255" when a check fails.
struct Pixel {
  int red, green, blue;
  friend bool operator==(const Pixel& a, const Pixel& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  }
  friend std::ostream& operator<<(std::ostream& o, const Pixel& p) {
    return o << p.red << "," << p.green << "," << p.blue;
  }
};

/// The sheet's frame, drawn in the colour of an inactive sheet: its lines 5 (shade) and 10 (inner
/// border) units inside the sheet's edge.
constexpr Pixel kFrame{2, 2, 2};

/// The pixel of the image under a point of the sheet (the sheet's y goes up, the image's down).
Pixel At(const QorPixelImage& iImage, double iX, double iY) {
  // Starting from black keeps a read that writes nothing from passing as the frame colour 2,2,2 or
  // as white.
  unsigned char r = 0, g = 0, b = 0;
  // In an image 297 high, the sheet point (10, 100) is read at column 10, row 197. A y of 0 would
  // give row 297, one below the last row, so callers pass points above the sheet's lower edge.
  iImage.GetPixel(static_cast<int>(iX), static_cast<int>(iImage.GetHeight() - iY), r, g, b);
  return {r, g, b};
}

// Each test starts with one layout holding two sheets. The order in which the instances are placed
// gives the numbers that the layout's text refers to, so sheet1 is number 1 and sheet2 number 2.
class ThumbnailTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    layout = NewLayout();
    sheet1 = NewSheet();
    sheet2 = NewSheet();
    SetSize(sheet1, 210.9, 297.5, 0);
    SetSize(sheet2, 297, 210, 1);  // turned: it lies 210 x 297
    sheetInstance1 = NewSheetInstance(sheet1, layout);
    sheetInstance2 = NewSheetInstance(sheet2, layout);
  }
  void TearDown() override {
    // The handles are members and would otherwise be destroyed only with the fixture, after the
    // base TearDown has run, so they let go of their objects first.
    for (QorBaseUnknown_var* h : {&layout, &sheet1, &sheet2, &sheetInstance1, &sheetInstance2}) *h = nullptr;
    VynSessionTest::TearDown();
  }
  // Writes straight into the sheet's data without checking the values, which lets the tests below
  // store a negative width, NaN or infinity. Orientation 1 swaps the sides when the sheet is
  // drawn.
  static void SetSize(QorBaseUnknown* iSheet, double iWidth, double iHeight, int iOrientation) {
    QorCoreSheetData& data = QorCoreComponent::Of(iSheet)->Sheet();
    data.width = iWidth;
    data.height = iHeight;
    data.orientation = iOrientation;
  }
  // The caller owns the image. A null result means either that the object lacks the thumbnail
  // interface or that the drawing failed, so tests of failures also look at the check lines.
  static std::unique_ptr<QorPixelImage> LayoutImage(QorBaseUnknown* iLayout, const char* iText) {
    QorISheetThumbnail_var thumbnail(iLayout);
    return std::unique_ptr<QorPixelImage>(thumbnail ? thumbnail->GetSheetThumbnail(iText) : nullptr);
  }
  // The sheet draws itself and needs no number: the text passed here holds none, and the layout
  // would refuse such a text.
  static std::unique_ptr<QorPixelImage> SheetImage(QorBaseUnknown* iSheet) {
    QorISheetThumbnail_var thumbnail(iSheet);
    return std::unique_ptr<QorPixelImage>(thumbnail ? thumbnail->GetSheetThumbnail("ignored") : nullptr);
  }
  static void SetBackground(int iRed, int iGreen, int iBlue) {
    const int values[3] = {iRed, iGreen, iBlue};
    QorSysSettingRepository::GetRepository("DraftingOptions")->WriteAttr("BackgroundColor", values, 3);
  }

  QorBaseUnknown_var layout, sheet1, sheet2, sheetInstance1, sheetInstance2;
};

// ---- the layout's thumbnails ----------------------------------------------------------------------

TEST_F(ThumbnailTest, TheLayoutDrawsTheSheetOfTheNumberTheTextGives) {
  // Leading blanks and text after the number do not matter, so " 2 sheets" means 2. Numbers start
  // at 1 and the layout holds two sheets, so 0, 3 and -1 are out of range. Width and height count
  // only in rows that are drawn.
  struct Case {
    const char* text;
    bool drawn;
    int width, height;
  } cases[] = {
      {"1", true, 210, 297},  // 210.9 x 297.5 is truncated
      {"2", true, 210, 297},  // a turned 297 x 210 sheet lies 210 x 297
      {" 2 sheets", true, 210, 297},
      {"0", false, 0, 0},
      {"3", false, 0, 0},
      {"-1", false, 0, 0},
      {"two", false, 0, 0},
      {"", false, 0, 0},
      {"99999999999999999999", false, 0, 0},  // no int: not read
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    std::unique_ptr<QorPixelImage> image = LayoutImage(layout, c.text);
    ASSERT_EQ(image != nullptr, c.drawn) << c.text;
    if (c.drawn) {
      EXPECT_EQ(image->GetWidth(), c.width) << c.text;
      EXPECT_EQ(image->GetHeight(), c.height) << c.text;
      EXPECT_EQ(image->GetFormat(), QorPixelFormat_RGB24);
      EXPECT_TRUE(QorOMLog::Errors().empty()) << c.text;
    } else {
      // A text that names no sheet costs exactly one error, and it is a kBoolFalse line. An entry
      // that exists but leads to no sheet writes kNullHandler lines instead.
      EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.text;
      EXPECT_EQ(CheckLines(kBoolFalse), 1) << c.text;
    }
  }
}

TEST_F(ThumbnailTest, TheLayoutsImageShowsTheSheetsRepresentationOnWhite) {
  SetBackground(0, 0, 255);  // the layout uses no background colour of its own
  std::unique_ptr<QorPixelImage> image = LayoutImage(layout, "1");
  ASSERT_TRUE(image);
  EXPECT_EQ(At(*image, 5, 100), kFrame);                  // the frame's shade line
  EXPECT_EQ(At(*image, 10, 100), kFrame);                 // its inner border
  EXPECT_EQ(At(*image, 2, 100), (Pixel{255, 255, 255}));  // between the lines
  EXPECT_EQ(At(*image, 100, 100), (Pixel{255, 255, 255}));
  // The attachment is undone: the sheet's visualisation forgot its representation.
  EXPECT_EQ(QorI2DGeoVisu_var(sheet1)->GetRep(), nullptr);
}

TEST_F(ThumbnailTest, SheetsOfTheLayoutThatCannotBeReachedGiveNoImage) {
  QorCoreComponent* core = QorCoreComponent::Of(layout);
  // Appended after the two real instances, the three bad entries become numbers 3, 4 and 5: a null
  // entry, a view, and a sheet instance created with null in place of its sheet.
  core->AppendContainerEntry(nullptr);
  QorBaseUnknown_var view = NewView();
  core->AppendContainerEntry(view);
  QorBaseUnknown_var orphan = Session().CreateInstance("PCCMemVYNSheetInstance", nullptr, layout);
  core->AppendContainerEntry(orphan);
  for (const char* text : {"3", "4", "5"}) {
    QorOMLog::Clear();
    EXPECT_FALSE(LayoutImage(layout, text)) << text;
    EXPECT_GE(CheckLines(kNullHandler), 1) << text;
    // No kBoolFalse line may appear, which shows that the number itself was accepted and the
    // failure came from the entry behind it.
    EXPECT_EQ(CheckLines(kBoolFalse), 0) << text;
  }
}

TEST_F(ThumbnailTest, TheLayoutsListsAreNeverFilled) {
  QorISheetThumbnail_var thumbnail(layout);
  // The lists start with one and two elements so that a call that cleared or filled them would
  // show in their sizes.
  std::vector<ZebSheetInfo> infos(1);
  QorOmxVector<QorPixelImage*> images;
  std::vector<QorUnicodeString> names(2);
  EXPECT_EQ(thumbnail->GetAllSheetsInfos(infos), E_NOTIMPL);
  EXPECT_EQ(infos.size(), 1u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(thumbnail->GetAllSheetsThumbnails(images, names), E_FAIL);
  EXPECT_TRUE(images.empty());
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(CheckLines(": This method is deprecated. [File: VynModeler/layout/QorEVynLayoutSheetThumbnail.cpp"), 1);
}

// ---- the sheet's thumbnail ------------------------------------------------------------------------

TEST_F(ThumbnailTest, TheSheetDrawsItselfOnTheBackgroundOfTheDraftingOptions) {
  struct Case {
    const char* what;
    bool stored;
    int red, green, blue;
    Pixel background;
  } cases[] = {
      {"no colour stored: white", false, 0, 0, 0, {255, 255, 255}},
      {"a colour", true, 0, 64, 255, {0, 64, 255}},
      {"values outside 0..255 are clamped", true, 300, -5, 128, {255, 0, 128}},
  };
  for (const Case& c : cases) {
    // Drops the colour stored by the preceding row, so each row sees only its own setting.
    QorSysSettingRepository::ResetAll();
    if (c.stored) SetBackground(c.red, c.green, c.blue);
    std::unique_ptr<QorPixelImage> image = SheetImage(sheet1);
    ASSERT_TRUE(image) << c.what;
    EXPECT_EQ(image->GetWidth(), 210);
    EXPECT_EQ(image->GetHeight(), 297);
    // The point (100, 100) lies away from the frame lines and shows the plain background. In the
    // last row 300 becomes 255, -5 becomes 0 and 128 stays.
    EXPECT_EQ(At(*image, 100, 100), c.background) << c.what;
    EXPECT_EQ(At(*image, 10, 100), kFrame) << c.what;
  }
  std::unique_ptr<QorPixelImage> turned = SheetImage(sheet2);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->GetWidth(), 210);
  EXPECT_EQ(turned->GetHeight(), 297);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(QorI2DGeoVisu_var(sheet1)->GetRep(), nullptr);
}

TEST_F(ThumbnailTest, TheSheetIsDrawnWithoutDraftingOptionsAndWithAPlacedViewThatIsNoViewInstance) {
  // Without the repository its defaults hold: the background is white, and nothing is told.
  SetBackground(0, 0, 255);
  // The blue stored just before makes the white result below meaningful: it shows that the stored
  // colour is no longer used.
  QorSysSettingRepository::Forget("DraftingOptions");
  std::unique_ptr<QorPixelImage> image = SheetImage(sheet1);
  ASSERT_TRUE(image);
  EXPECT_EQ(At(*image, 100, 100), (Pixel{255, 255, 255}));
  EXPECT_EQ(At(*image, 10, 100), kFrame);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // SetBackground writes through the repository it looks up, so the reset has to come before its
  // next call below.
  QorSysSettingRepository::ResetAll();

  // A placed element that is no view instance is told once and left out; the sheet is drawn on
  // the background of the drafting options.
  QorOMLog::Clear();
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var placed = NewViewInstance(view, sheet1);
  EXPECT_TRUE(SheetImage(sheet1));                           // a view instance is fine
  QorCoreComponent::Of(sheet1)->AppendContainerEntry(view);  // a view is not
  SetBackground(0, 64, 255);
  image = SheetImage(sheet1);
  ASSERT_TRUE(image);
  EXPECT_EQ(At(*image, 100, 100), (Pixel{0, 64, 255}));
  // The log has not been cleared since before the first of these two drawings, so the single line
  // also shows that the real view instance caused none.
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(QorI2DGeoVisu_var(sheet1)->GetRep(), nullptr);
  QorSysSettingRepository::ResetAll();

  std::vector<ZebSheetInfo> infos(1);
  QorOmxVector<QorPixelImage*> images;
  std::vector<QorUnicodeString> names(1);
  QorISheetThumbnail_var thumbnail(sheet1);
  EXPECT_EQ(thumbnail->GetAllSheetsInfos(infos), E_NOTIMPL);
  EXPECT_EQ(thumbnail->GetAllSheetsThumbnails(images, names), E_NOTIMPL);
  EXPECT_EQ(infos.size(), 1u);
  EXPECT_EQ(names.size(), 1u);
}

// ---- failures of the drawing, for both ------------------------------------------------------------

TEST_F(ThumbnailTest, EveryFailureOfTheDrawingGivesNoImageAndLeavesNothingBehind) {
  // Each row names the switch that makes one step of the drawing fail and a piece of the check
  // line expected from it.
  struct Case {
    const char* what;
    QorFailureSwitch* failing;
    const char* line;
  } cases[] = {
      {"no visualisation manager", &QorVisuTestSwitches::GetVisManager, kNullHandler},
      {"the attachment fails", &QorVisuTestSwitches::AttachTo, ": Failed to build rep ["},
      {"no thicknesses", &QorVisuTestSwitches::ApplyThicknessAndLinetypesOnSupport, kBoolFalse},
      {"no image", &QorVisuTestSwitches::PixelImageAllocation, "ON POINTER :  ["},
      {"no off-screen support", &QorVisuTestSwitches::CreateSupport, "ON POINTER :  ["},
      {"the detachment fails", &QorVisuTestSwitches::DetachFrom, kBoolFalse},
  };
  for (const Case& c : cases) {
    for (bool fromLayout : {true, false}) {
      QorOMLog::Clear();
      c.failing->FailNext();
      std::unique_ptr<QorPixelImage> image = fromLayout ? LayoutImage(layout, "1") : SheetImage(sheet1);
      // Disarms the switch even if the drawing never reached it, so that a pending failure cannot
      // spill over into the next run.
      c.failing->Reset();
      EXPECT_FALSE(image) << c.what << (fromLayout ? " (layout)" : " (sheet)");
      EXPECT_GE(CheckLines(c.line), 1) << c.what << (fromLayout ? " (layout)" : " (sheet)");
    }
  }
}

TEST_F(ThumbnailTest, ASheetWithoutTwoDVisualisationOrWithoutSizeIsNotDrawn) {
  {
    // The refusal lasts as long as this object, so the block ends it before the size checks, which
    // need the sheet's visualisation again. The log is not cleared between the two drawings, hence
    // the counts 1 and then 2.
    auto withoutVisu = Refusal("PCCMemVYNSheet", IID_QorI2DGeoVisu);
    EXPECT_FALSE(LayoutImage(layout, "2"));
    EXPECT_EQ(CheckLines(": Failed to build rep ["), 1);
    EXPECT_FALSE(SheetImage(sheet2));
    EXPECT_EQ(CheckLines(": Failed to build rep ["), 2);
  }

  // A sheet of no size: no image can be drawn.
  QorOMLog::Clear();
  SetSize(sheet1, -3, 297, 0);
  EXPECT_FALSE(LayoutImage(layout, "1"));
  // A width of -3 still converts to an int and fails only when the image is to be made; this one
  // drawing writes both lines.
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 2);
  // Sizes that are no pixel count at all.
  for (double width : {1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    QorOMLog::Clear();
    SetSize(sheet1, width, 297, 0);
    EXPECT_FALSE(LayoutImage(layout, "1")) << width;
    EXPECT_FALSE(SheetImage(sheet1)) << width;
    // These widths have no int value, and converting them would be undefined in C++. They end in
    // kBoolFalse lines instead, two over the layout's and the sheet's drawing together.
    EXPECT_EQ(CheckLines(kBoolFalse), 2) << width;
  }
  EXPECT_EQ(QorI2DGeoVisu_var(sheet1)->GetRep(), nullptr);
}

TEST_F(ThumbnailTest, AThumbnailWrittenAsPNGIsReadByOutsideTools) {
  std::unique_ptr<QorPixelImage> image = SheetImage(sheet1);
  ASSERT_TRUE(image);
  const char* dir = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp, and the process id keeps test runs going on at
  // the same time from sharing a file.
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/vyn-thumbnail-" + std::to_string(getpid()) + ".png";
  ASSERT_EQ(image->WritePNG(path), S_OK);
  // The outside tools are optional: where one is not installed its check is skipped and the test
  // can still pass. The checks use EXPECT, so a failure still reaches the removal of the file at
  // the end.
  if (std::system("command -v file > /dev/null 2>&1") == 0) {
    std::string command = "file -b '" + path + "' | grep -q 'PNG image data, 210 x 297'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  if (std::system("command -v python3 > /dev/null 2>&1") == 0) {
    // Reads the first 24 bytes: the 8-byte PNG signature, the length and type of the first chunk,
    // then width and height as big-endian 32-bit numbers at offsets 16 and 20. The doubled
    // backslashes leave single ones for Python, which the shell's double quotes pass on unchanged.
    std::string command =
        "python3 -c \"import struct,sys; d=open(sys.argv[1],'rb').read(24); "
        "sys.exit(0 if d[:8]==b'\\x89PNG\\r\\n\\x1a\\n' and struct.unpack('>II', d[16:24])==(210,297) else 1)\" '" +
        path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  std::remove(path.c_str());
}

}  // namespace
