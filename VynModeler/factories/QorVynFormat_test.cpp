// The sheet-format value and its read-only format interfaces.
#include "factories/QorVynFormat.h"
#include "QorIRyxFormat.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "VynDraftingTest.h"

#include <limits>
#include <string>

namespace {

using Fmt = QorIVynSheetFormat;

// A new format in a handle that holds its only reference.
QorIVynSheetFormat_var Make(const char* name, double width, double height, Fmt::FmtType type,
                            Fmt::FmtOrientationType orientation) {
  QorVynFormat* format = QorVynFormat::CreateVynFormat(name, width, height, type, orientation);
  QorIVynSheetFormat_var handle(format);
  if (format) format->Release();
  return handle;
}

QorVynFormat* ImplOf(QorIVynSheetFormat* format) { return dynamic_cast<QorVynFormat*>(format->GetImpl()); }

class VynFormatTest : public VynDraftingTest {};

TEST_F(VynFormatTest, CreationRefusesANonPositiveSizeWithOneCheck) {
  struct Case {
    double width, height;
    bool made;
  } cases[] = {{0, 10, false}, {10, 0, false}, {-1, -1, false}, {-5, 0, false}, {10, 20, true}, {0.001, 1e6, true}};
  for (const Case& c : cases) {
    ClearTraces();
    QorIVynSheetFormat_var format = Make("F", c.width, c.height, Fmt::FmtStandard, Fmt::FmtLandscape);
    EXPECT_EQ(!format.IsNull(), c.made) << c.width << " x " << c.height;
    if (c.made) {
      EXPECT_TRUE(QorOMLog::Errors().empty());
    } else {
      ASSERT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"}) << c.width << " x " << c.height;
      EXPECT_NE(QorOMLog::Errors()[0].find("VynModeler/factories/QorVynFormat.cpp"), std::string::npos);
    }
  }
}

TEST_F(VynFormatTest, PropertiesGiveTheFiveValuesBack) {
  QorIVynSheetFormat_var format = Make("ISO A3 Portrait", 420, 297, Fmt::FmtCustom, Fmt::FmtPortrait);
  ASSERT_TRUE(format);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "ISO A3 Portrait");
  EXPECT_EQ(d.Width, 420);
  EXPECT_EQ(d.Height, 297);
  EXPECT_EQ(d.FormatType, Fmt::FmtCustom);
  EXPECT_EQ(d.Orientation, Fmt::FmtPortrait);
  // The only way to make one is CreateVynFormat: the dictionary's creator answers null.
  EXPECT_EQ(QorVynFormat::CreateItself(), nullptr);
}

TEST_F(VynFormatTest, AStandardFormatRefusesItsSettersAndChangesNothing) {
  QorIVynSheetFormat_var format = Make("ISO A4 Landscape", 297, 210, Fmt::FmtStandard, Fmt::FmtLandscape);
  QorVynFormat* impl = ImplOf(format);
  ClearTraces();
  EXPECT_EQ(impl->SetFormatName("Mine"), S_FALSE);
  EXPECT_EQ(impl->SetFormatSize(1, 2), S_FALSE);
  EXPECT_EQ(impl->IsCustom(), 0);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "ISO A4 Landscape");
  EXPECT_EQ(d.Width, 297);
  EXPECT_EQ(d.Height, 210);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(VynFormatTest, ACustomFormatIsRenamedAndResizedButNeverToANonPositiveSize) {
  QorIVynSheetFormat_var format = Make("Mine", 100, 50, Fmt::FmtCustom, Fmt::FmtOrientationOpen);
  QorVynFormat* impl = ImplOf(format);
  ClearTraces();
  EXPECT_EQ(impl->SetFormatName("Poster"), S_OK);
  EXPECT_EQ(impl->SetFormatSize(-1, -1), E_INVALIDARG);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "Poster");
  EXPECT_EQ(d.Width, 100);
  EXPECT_EQ(d.Height, 50);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
}

// Every size that is not positive is refused, through the format and through its custom-format tie,
// with one check line and both sizes kept; a positive resize is stored.
TEST_F(VynFormatTest, AResizeToASizeThatIsNotPositiveIsRefusedAndStoresNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double width, height;
    HRESULT hr;
  } cases[] = {{-1, -1, E_INVALIDARG},  {0, 20, E_INVALIDARG},   {30, 0, E_INVALIDARG}, {30, -0.5, E_INVALIDARG},
               {nan, 20, E_INVALIDARG}, {30, nan, E_INVALIDARG}, {30, 1e-9, S_OK}};
  for (const Case& c : cases) {
    for (bool throughTie : {false, true}) {
      SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (throughTie ? " (tie)" : ""));
      QorIVynSheetFormat_var format = Make("Mine", 100, 50, Fmt::FmtCustom, Fmt::FmtOrientationOpen);
      ClearTraces();
      HRESULT hr = throughTie ? QorIZebCustomFormat_var(format)->SetFormatSize(c.width, c.height)
                              : ImplOf(format)->SetFormatSize(c.width, c.height);
      EXPECT_EQ(hr, c.hr);
      Fmt::VynFmtDescription d = format->GetVynFormatProperties();
      EXPECT_EQ(d.Width, c.hr == S_OK ? c.width : 100);
      EXPECT_EQ(d.Height, c.hr == S_OK ? c.height : 50);
      EXPECT_EQ(VynKit::CheckLineTexts(),
                c.hr == S_OK ? std::vector<std::string>{} : std::vector<std::string>{"BOOL IS FALSE|"});
    }
  }
}

TEST_F(VynFormatTest, OnlyACustomFormatAnswersTheCustomFormatInterface) {
  QorIVynSheetFormat_var standard = Make("S", 10, 10, Fmt::FmtStandard, Fmt::FmtLandscape);
  QorIVynSheetFormat_var custom = Make("C", 10, 10, Fmt::FmtCustom, Fmt::FmtLandscape);
  EXPECT_TRUE(QorIZebCustomFormat_var(standard).IsNull());
  QorIZebCustomFormat_var renamer(custom);
  ASSERT_TRUE(renamer);
  // The tie forwards to the format's own setters.
  EXPECT_EQ(renamer->SetFormatName("C2"), S_OK);
  EXPECT_EQ(renamer->SetFormatSize(30, 40), S_OK);
  Fmt::VynFmtDescription d = custom->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "C2");
  EXPECT_EQ(d.Width, 30);
  EXPECT_EQ(d.Height, 40);
  EXPECT_TRUE(renamer->IsEqual(custom));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(VynFormatTest, QorIsAZebCustomFormatAnswersOneOnlyForACustomFormat) {
  QorIVynSheetFormat_var standard = Make("S", 10, 10, Fmt::FmtStandard, Fmt::FmtLandscape);
  QorIVynSheetFormat_var custom = Make("C", 10, 10, Fmt::FmtCustom, Fmt::FmtLandscape);
  EXPECT_EQ(QorIsAZebCustomFormat(nullptr), 0);
  EXPECT_EQ(QorIsAZebCustomFormat(ImplOf(standard)), 0);
  EXPECT_EQ(QorIsAZebCustomFormat(ImplOf(custom)), 1);
}

TEST_F(VynFormatTest, BothFormatInterfacesGiveTheValuesAndThePlatformOrientationCode) {
  struct Case {
    Fmt::FmtOrientationType orientation;
    int code;
  } cases[] = {{Fmt::FmtLandscape, 3},
               {Fmt::FmtPortrait, 2},
               {Fmt::FmtOrientationOpen, 0},
               {static_cast<Fmt::FmtOrientationType>(7), 0}};
  for (const Case& c : cases) {
    QorIVynSheetFormat_var format = Make("ISO A2 Landscape", 594, 420, Fmt::FmtStandard, c.orientation);
    QorIZebFormat_var zeb(format);
    QorIRyxFormat_var ryx(format);
    ASSERT_TRUE(zeb && ryx);
    int zebCode = -1, ryxCode = -1;
    EXPECT_EQ(zeb->GetOrientation(zebCode), S_OK);
    EXPECT_EQ(ryx->GetOrientation(ryxCode), S_OK);
    EXPECT_EQ(zebCode, c.code) << c.orientation;
    EXPECT_EQ(ryxCode, c.code) << c.orientation;

    QorUnicodeString zebName, ryxName;
    double w = 0, h = 0, zw = 0, zh = 0, rw = 0, rh = 0;
    EXPECT_EQ(zeb->GetName(zebName), S_OK);
    EXPECT_EQ(zeb->GetSize(w, h), S_OK);
    EXPECT_EQ(zeb->GetWidth(zw), S_OK);
    EXPECT_EQ(zeb->GetHeight(zh), S_OK);
    EXPECT_EQ(ryx->GetName(ryxName), S_OK);
    EXPECT_EQ(ryx->GetWidth(rw), S_OK);
    EXPECT_EQ(ryx->GetHeight(rh), S_OK);
    EXPECT_EQ(zebName, "ISO A2 Landscape");
    EXPECT_EQ(ryxName, "ISO A2 Landscape");
    EXPECT_EQ(w, 594);
    EXPECT_EQ(h, 420);
    EXPECT_EQ(zw, 594);
    EXPECT_EQ(zh, 420);
    EXPECT_EQ(rw, 594);
    EXPECT_EQ(rh, 420);
  }
}

TEST_F(VynFormatTest, OrientationCodesTranslateBothWays) {
  struct Case {
    int code;
    Fmt::FmtOrientationType orientation;
  } cases[] = {{3, Fmt::FmtLandscape},       {2, Fmt::FmtPortrait},        {0, Fmt::FmtOrientationOpen},
               {1, Fmt::FmtOrientationOpen}, {4, Fmt::FmtOrientationOpen}, {-1, Fmt::FmtOrientationOpen}};
  for (const Case& c : cases) EXPECT_EQ(QorVynFormat::OrientationFromCode(c.code), c.orientation) << c.code;
  EXPECT_EQ(QorVynFormat::CodeFromOrientation(Fmt::FmtLandscape), 3);
  EXPECT_EQ(QorVynFormat::CodeFromOrientation(Fmt::FmtPortrait), 2);
  EXPECT_EQ(QorVynFormat::CodeFromOrientation(Fmt::FmtOrientationOpen), 0);
}

}  // namespace
