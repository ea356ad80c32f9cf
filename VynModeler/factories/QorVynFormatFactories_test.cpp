// Makers of sheet formats: from values, from a sheet style, from a sheet, and from the standard
// formats of a sheet's drafting standard.
#include "factories/QorVynFormatFactories.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxFormat.h"
#include "QorIVynSheet.h"
#include "QorIVynStandardRuntime.h"
#include "QorIZebFormat.h"
#include "VynDraftingTest.h"

namespace {

using Fmt = QorIVynSheetFormat;

class FormatFactoriesTest : public VynDraftingTest {
 protected:
  void SetUp() override {
    VynDraftingTest::SetUp();
    DefineStandard("ONE", {{"Only", 100, 50, 3}});
    DefineStandard("NONE", {});
    DefineStandard("TWIN", {{"Twin", 100, 50, 3}, {"Twin", 200, 100, 2}, {"Other", 30, 20, 2}});
  }
  /// A sheet governed by the named standard (through its runtime standard).
  QorIVynSheet_var SheetOf(const char* standard, double width = 297, double height = 210) {
    QorBaseUnknown_var sheet = MakeSheet("ISO A4 Landscape", width, height);
    if (standard) QorIVynStandardRuntime_var(sheet)->SetStandardInfo(standard, -1);
    return QorIVynSheet_var(sheet);
  }
};

std::vector<std::string> Names(const QorListValQorBaseUnknown_var& formats) {
  std::vector<std::string> names;
  for (const QorBaseUnknown_var& f : formats)
    names.push_back(QorIVynSheetFormat_var(f)->GetVynFormatProperties().FormatName.str());
  return names;
}

TEST_F(FormatFactoriesTest, FromValuesRefusesANonPositiveSizeAndLeavesTheOrientationOpen) {
  struct Case {
    double width, height;
    bool made;
  } cases[] = {{0, 5, false}, {5, 0, false}, {-3, 5, false}, {5, 7, true}};
  for (const Case& c : cases) {
    ClearTraces();
    QorIVynSheetFormat_var format = QorVynFormatFactories::BuildVynSheetFormat("V", c.width, c.height, Fmt::FmtCustom);
    EXPECT_EQ(!format.IsNull(), c.made);
    if (!c.made) {
      EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
      continue;
    }
    Fmt::VynFmtDescription d = format->GetVynFormatProperties();
    EXPECT_EQ(d.FormatType, Fmt::FmtCustom);
    EXPECT_EQ(d.Orientation, Fmt::FmtOrientationOpen);
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
}

TEST_F(FormatFactoriesTest, FromASheetStyleAStandardFormatWithTheStylesOrientation) {
  struct Case {
    int code;
    Fmt::FmtOrientationType orientation;
  } cases[] = {{3, Fmt::FmtLandscape}, {2, Fmt::FmtPortrait}, {5, Fmt::FmtOrientationOpen}};
  for (const Case& c : cases) {
    QorDrwStdSheetStyle style("ISO A1 Style", QorDrwStdSheetFormat("ISO A1 Landscape", 841, 594, c.code));
    QorIVynSheetFormat_var format = QorVynFormatFactories::BuildVynSheetFormat(style);
    ASSERT_TRUE(format);
    Fmt::VynFmtDescription d = format->GetVynFormatProperties();
    EXPECT_EQ(d.FormatName, "ISO A1 Landscape");
    EXPECT_EQ(d.Width, 841);
    EXPECT_EQ(d.Height, 594);
    EXPECT_EQ(d.FormatType, Fmt::FmtStandard);
    EXPECT_EQ(d.Orientation, c.orientation);
  }
  ClearTraces();
  QorDrwStdSheetStyle flat("Flat", QorDrwStdSheetFormat("Flat", 0, 10, 3));
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormat(flat).IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"BOOL IS FALSE|", "ON POINTER |NULL handler"}));
}

TEST_F(FormatFactoriesTest, FromASheetItsCurrentFormatOrNothingWithoutAPositiveSize) {
  QorBaseUnknown_var custom = MakeSheet("Poster", 600, 900, true, 1);
  QorIVynSheetFormat_var format(QorVynFormatFactories::BuildVynSheetFormat(QorIVynSheet_var(custom)));
  ASSERT_TRUE(format);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "Poster");
  EXPECT_EQ(d.Width, 600);
  EXPECT_EQ(d.Height, 900);
  EXPECT_EQ(d.FormatType, Fmt::FmtCustom);
  EXPECT_EQ(d.Orientation, Fmt::FmtOrientationOpen);

  ClearTraces();
  QorBaseUnknown_var flat = MakeSheet("Flat", 0, 210);
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormat(QorIVynSheet_var(flat)).IsNull());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(FormatFactoriesTest, TheStandardFormatsOfASheetComeInTheStandardsOrderWithAnOpenOrientation) {
  QorListValQorBaseUnknown_var formats = QorVynFormatFactories::BuildVynSheetStdFormats(SheetOf(nullptr));
  ASSERT_EQ(formats.Size(), 10);
  EXPECT_EQ(Names(formats)[0], "ISO A0 Landscape");
  EXPECT_EQ(Names(formats)[9], "ISO A4 Portrait");
  for (const QorBaseUnknown_var& f : formats) {
    Fmt::VynFmtDescription d = QorIVynSheetFormat_var(f)->GetVynFormatProperties();
    EXPECT_EQ(d.FormatType, Fmt::FmtStandard);
    EXPECT_EQ(d.Orientation, Fmt::FmtOrientationOpen);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(Names(QorVynFormatFactories::BuildVynSheetStdFormats(SheetOf("TWIN"))),
            (std::vector<std::string>{"Twin", "Twin", "Other"}));
}

TEST_F(FormatFactoriesTest, TheStandardFormatsOfASheetFailWithOneCheckAndAnEmptyList) {
  struct Case {
    const char* what;
    QorIVynSheet_var sheet;
    bool failServices;
    std::vector<std::string> lines;
  } cases[] = {
      {"no sheet", nullptr, false, {"ON POINTER |"}},
      {"unknown standard", SheetOf("NOSUCH"), false, {"BOOL IS FALSE|"}},
      {"no array", SheetOf(nullptr), true, {"ON POINTER |"}},
      {"no record", SheetOf("NONE"), false, {"BOOL IS FALSE|"}},
  };
  for (Case& c : cases) {
    ClearTraces();
    if (c.failServices) QorDrwTestSwitches::GetSheetFormats.FailNext();
    EXPECT_EQ(QorVynFormatFactories::BuildVynSheetStdFormats(c.sheet).Size(), 0) << c.what;
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << c.what;
  }
  QorIVynSheet_var sheet = SheetOf(nullptr);
  auto noStandard = VynKit::Refusal("PCCMemVYNSheet", IID_QorIRyxElementWithStandard);
  ClearTraces();
  EXPECT_EQ(QorVynFormatFactories::BuildVynSheetStdFormats(sheet).Size(), 0);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
}

TEST_F(FormatFactoriesTest, ByNameTheFirstStandardFormatOfThatNameAsItsRyxFormat) {
  QorBaseUnknown_var found = QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf(nullptr), "ISO A3 Portrait");
  QorIRyxFormat_var ryx(found);
  ASSERT_TRUE(ryx);
  EXPECT_TRUE(found.Get() == static_cast<QorBaseUnknown*>(ryx.Get())) << "answered as its QorIRyxFormat";
  QorUnicodeString name;
  int code = -1;
  ryx->GetName(name);
  ryx->GetOrientation(code);
  EXPECT_EQ(name, "ISO A3 Portrait");
  EXPECT_EQ(code, 0) << "the standard formats of a sheet leave the orientation open";

  QorBaseUnknown_var twin = QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf("TWIN"), "Twin");
  double width = 0;
  QorIRyxFormat_var(twin)->GetWidth(width);
  EXPECT_EQ(width, 100) << "the first of two formats of one name";

  ClearTraces();
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf(nullptr), "A4").IsNull());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(FormatFactoriesTest, ByNameOneStandardFormatIsEnough) {
  ClearTraces();
  QorIRyxFormat_var only(QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf("ONE"), "Only"));
  ASSERT_TRUE(only);
  QorUnicodeString name;
  double width = 0, height = 0;
  only->GetName(name);
  only->GetWidth(width);
  only->GetHeight(height);
  EXPECT_EQ(name, "Only");
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 50);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Another name is simply not there; a standard without formats is a failure of its own.
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf("ONE"), "Other").IsNull());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormatFromName(SheetOf("NONE"), "Only").IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"BOOL IS FALSE|", "BOOL IS FALSE|"}));
  ClearTraces();
  EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetFormatFromName(nullptr, "Only").IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |"});
}

TEST_F(FormatFactoriesTest, ACustomFormatOfAStandardKeepsTheRecordsValuesAndOrientation) {
  QorIVynSheetFormat_var custom = QorVynFormatFactories::BuildVynSheetCustomFormat(
      QorDrwStandardCatalog::GetStandard("ISO", -1), "ISO A2 Portrait");
  ASSERT_TRUE(custom);
  Fmt::VynFmtDescription d = custom->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "ISO A2 Portrait");
  EXPECT_EQ(d.Width, 594);
  EXPECT_EQ(d.Height, 420);
  EXPECT_EQ(d.FormatType, Fmt::FmtCustom);
  EXPECT_EQ(d.Orientation, Fmt::FmtPortrait);

  QorIVynSheetFormat_var twin =
      QorVynFormatFactories::BuildVynSheetCustomFormat(QorDrwStandardCatalog::GetStandard("TWIN", -1), "Twin");
  EXPECT_EQ(twin->GetVynFormatProperties().Width, 100);
  EXPECT_EQ(twin->GetVynFormatProperties().Orientation, Fmt::FmtLandscape);

  struct Case {
    const char* standard;
    const char* name;
    bool failServices;
    std::vector<std::string> lines;
  } cases[] = {
      {nullptr, "ISO A2 Portrait", false, {"ON POINTER |NULL handler"}},
      {"ISO", "A2", false, {"ON POINTER |NULL handler"}},
      {"NONE", "A2", false, {"BOOL IS FALSE|"}},
      {"ISO", "ISO A2 Portrait", true, {"ON POINTER |"}},
  };
  for (const Case& c : cases) {
    ClearTraces();
    if (c.failServices) QorDrwTestSwitches::GetSheetFormats.FailNext();
    QorIRyxStandard_var standard = c.standard ? QorDrwStandardCatalog::GetStandard(c.standard, -1) : nullptr;
    EXPECT_TRUE(QorVynFormatFactories::BuildVynSheetCustomFormat(standard, c.name).IsNull()) << c.name;
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << c.name;
  }
}

}  // namespace
