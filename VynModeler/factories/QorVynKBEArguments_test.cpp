// The knowledge-context arguments of the factories: standard, sheet style and orientation.
#include "factories/QorVynKBEArguments.h"
#include "QorDrwStandardRep.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorZebKBENewAttributes.h"
#include "VynDraftingTest.h"
#include "factories/QorVynFormat.h"

namespace {

using Fmt = QorIVynSheetFormat;
using Names = QorZebKBENewAttributes;

// Gives each test a context that already has a proxy, because the object reader refuses a context
// without one.
class KBEArgumentsTest : public VynDraftingTest {
 protected:
  void SetUp() override {
    VynDraftingTest::SetUp();
    m_proxy = QorKBEInstance::Make("Sheet.new", nullptr);
    m_context.SetProxy(m_proxy);
  }
  void TearDown() override {
    // The context is emptied first so that it no longer holds the proxy or any argument when the
    // base class tears down the session.
    m_context = QorInstanciationContext();
    m_proxy = nullptr;
    VynDraftingTest::TearDown();
  }
  QorIInstance_var m_proxy;
  QorInstanciationContext m_context;
};

// Builds a 10 by 10 format in which just the type and the orientation vary, the two properties
// that the compatibility cases combine.
QorIVynSheetFormat_var Format(Fmt::FmtType type, Fmt::FmtOrientationType orientation) {
  QorVynFormat* format = QorVynFormat::CreateVynFormat("F", 10, 10, type, orientation);
  QorIVynSheetFormat_var handle(format);
  // Gives back the count that came with the creation; the handle keeps the format alive from here
  // on.
  format->Release();
  return handle;
}

TEST_F(KBEArgumentsTest, AnAbsentTextGivesNoLogAPresentNullOneNullHandler) {
  m_context.SetTextArgument(Names::ZEB_STANDARD, "ISO");
  m_context.SetArgument(Names::ZEB_SHEETSTYLE, nullptr);
  m_context.SetTextArgument(Names::ZEB_SHEETORIENT, "Portrait");
  // The text stays set, but its retrieval now answers S_FALSE. The reader insists on S_OK, so
  // "Portrait" must not come back and no line may be logged.
  m_context.SetArgumentResult(Names::ZEB_SHEETORIENT, S_FALSE);
  struct Case {
    const QorUnicodeString* name;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {&Names::ZEB_STANDARD, "ISO", {}},
      {&Names::ZEB_STANDARDREP, "", {}},                           // absent
      {&Names::ZEB_SHEETSTYLE, "", {"ON POINTER |NULL handler"}},  // present, no value
      {&Names::ZEB_SHEETORIENT, "", {}},                           // cannot be read
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that a line left by one argument is not counted for the next.
    ClearTraces();
    EXPECT_EQ(QorVynFactoryToolbox::GetStringArgument(&m_context, *c.name), c.text) << c.name->str();
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << c.name->str();
  }
  ClearTraces();
  EXPECT_TRUE(QorVynFactoryToolbox::GetStringArgument(nullptr, Names::ZEB_STANDARD).IsEmpty());
  // Nothing follows the bar because the check of the context passes an empty text, unlike the
  // check of the value, which passes "NULL handler".
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |"});
}

TEST_F(KBEArgumentsTest, AnObjectArgumentNeedsAProxy) {
  QorIInstance_var held = QorKBEInstance::Make("Held", nullptr);
  m_context.SetObjectArgument(Names::ZEB_STANDARDREP, held);
  EXPECT_TRUE(QorVynFactoryToolbox::GetObjectArgument(&m_context, Names::ZEB_STANDARDREP)->IsEqual(held));
  ClearTraces();
  EXPECT_TRUE(QorVynFactoryToolbox::GetObjectArgument(&m_context, Names::ZEB_STANDARD).IsNull());
  EXPECT_TRUE(QorOMLog::Errors().empty()) << "absent: no log";
  // The argument is now present with a null value, where a moment ago it was absent: the result is
  // the same null handle, but this time with a check line.
  m_context.SetArgument(Names::ZEB_STANDARD, nullptr);
  EXPECT_TRUE(QorVynFactoryToolbox::GetObjectArgument(&m_context, Names::ZEB_STANDARD).IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});

  QorInstanciationContext noProxy;
  // The argument itself is set, so the missing proxy is the one thing left to explain the null
  // results below.
  noProxy.SetObjectArgument(Names::ZEB_STANDARDREP, held);
  ClearTraces();
  EXPECT_TRUE(QorVynFactoryToolbox::GetObjectArgument(&noProxy, Names::ZEB_STANDARDREP).IsNull());
  EXPECT_TRUE(QorVynFactoryToolbox::GetStandardRep(&noProxy).IsNull());
  // One line for each of the two calls: GetStandardRep returns quietly once GetObjectArgument has
  // logged and given it nothing.
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (std::vector<std::string>{"ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
}

TEST_F(KBEArgumentsTest, TheOrientationArgumentCountsWhenPresentWhateverItHolds) {
  EXPECT_FALSE(QorVynFactoryToolbox::HasSheetOrientation(&m_context));
  m_context.SetArgument(Names::ZEB_SHEETORIENT, nullptr);
  EXPECT_TRUE(QorVynFactoryToolbox::HasSheetOrientation(&m_context));
  // A retrieval that fails counts as absent, although the argument was set just before.
  m_context.SetArgumentResult(Names::ZEB_SHEETORIENT, E_FAIL);
  EXPECT_FALSE(QorVynFactoryToolbox::HasSheetOrientation(&m_context));
  EXPECT_FALSE(QorVynFactoryToolbox::HasSheetOrientation(nullptr));
}

TEST_F(KBEArgumentsTest, TheStandardRepresentationMustBeAStandard) {
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ANSI");
  m_context.SetObjectArgument(Names::ZEB_STANDARDREP, rep);
  QorIRyxStandard_var standard = QorVynFactoryToolbox::GetStandardRep(&m_context);
  ASSERT_TRUE(standard);
  EXPECT_TRUE(standard->IsEqual(rep));

  // A real object, but one that does not answer as a standard. The conversion yields an empty
  // handle, which is logged as a false condition and not as a null pointer.
  QorIInstance_var notAStandard = QorKBEInstance::Make("Nope", nullptr);
  m_context.SetObjectArgument(Names::ZEB_STANDARDREP, notAStandard);
  ClearTraces();
  EXPECT_TRUE(QorVynFactoryToolbox::GetStandardRep(&m_context).IsNull());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});

  m_context.RemoveArgument(Names::ZEB_STANDARDREP);
  ClearTraces();
  EXPECT_TRUE(QorVynFactoryToolbox::GetStandardRep(&m_context).IsNull());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(KBEArgumentsTest, TheStandardsVersionComesFromTheAnnotationServices) {
  // Stale values on purpose: "before" and 9 must turn into an empty name and 0 although no
  // standard is named.
  QorUnicodeString name = "before";
  int version = 9;
  EXPECT_EQ(QorVynFactoryToolbox::GetStandardVersion(&m_context, name, version), S_FALSE);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(version, 0);

  m_context.SetTextArgument(Names::ZEB_STANDARD, "ISO");
  EXPECT_EQ(QorVynFactoryToolbox::GetStandardVersion(&m_context, name, version), S_OK);
  EXPECT_EQ(name, "ISO");
  EXPECT_EQ(version, 1);

  m_context.SetTextArgument(Names::ZEB_STANDARD, "NOSUCH");
  ClearTraces();
  EXPECT_EQ(QorVynFactoryToolbox::GetStandardVersion(&m_context, name, version), E_UNEXPECTED);
  // A single line, since GetStandardVersion returns the failure of ReadVersion without a check of
  // its own.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
}

TEST_F(KBEArgumentsTest, TheStandardSheetFormatIsTheLastSheetStyleOfThatName) {
  // The first and third entries share the name "Style". The loop copies index 0, then index 2 over
  // it, so the format must carry the name "Last" and the width 200 and not "First" and 100.
  DefineStandard("DUO", {},
                 {{"Style", {"First", 100, 50, 3}}, {"Other", {"Other", 1, 1, 3}}, {"Style", {"Last", 200, 80, 2}}});
  m_context.SetTextArgument(Names::ZEB_STANDARD, "DUO");
  m_context.SetTextArgument(Names::ZEB_SHEETSTYLE, "Style");
  QorIVynSheetFormat_var format = QorVynFactoryToolbox::GetStandardSheetFormat(&m_context);
  ASSERT_TRUE(format);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "Last");
  EXPECT_EQ(d.Width, 200);
  EXPECT_EQ(d.FormatType, Fmt::FmtStandard);
  EXPECT_EQ(d.Orientation, Fmt::FmtPortrait);
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // Reuses the same context with both arguments overwritten, which shows that nothing of the first
  // lookup is kept.
  m_context.SetTextArgument(Names::ZEB_STANDARD, "ISO");
  m_context.SetTextArgument(Names::ZEB_SHEETSTYLE, "ISO A3 Landscape");
  format = QorVynFactoryToolbox::GetStandardSheetFormat(&m_context);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->GetVynFormatProperties().Orientation, Fmt::FmtLandscape);
  EXPECT_EQ(format->GetVynFormatProperties().Width, 420);
}

TEST_F(KBEArgumentsTest, TheStandardSheetFormatFailsWithItsChecks) {
  // Its second list has an entry but its list of sheet styles is empty, so the version can be read
  // and the failure comes from the check that count is at least 1.
  DefineStandard("BARE", {{"Only", 100, 50, 3}}, {});
  // The cases stop at successive steps of the reader: the version, the style request, the count
  // and the name match. The name must match in full, so "A3" does not find "ISO A3 Landscape".
  struct Case {
    const char* standard;  // null: no argument
    const char* style;
    std::vector<std::string> lines;
  } cases[] = {
      {"NOSUCH", "X", {"BOOL IS FALSE|", "BOOL IS FALSE|"}},  // the version, then the format
      {nullptr, "X", {"BOOL IS FALSE|"}},                     // the services of the empty name
      {"BARE", "X", {"BOOL IS FALSE|"}},                      // no style at all
      {"ISO", "A3", {"ON POINTER |NULL handler"}},            // no style of that name
  };
  for (const Case& c : cases) {
    // Removed first, so that the case without a standard does not inherit "NOSUCH" from the case
    // before it.
    m_context.RemoveArgument(Names::ZEB_STANDARD);
    if (c.standard) m_context.SetTextArgument(Names::ZEB_STANDARD, c.standard);
    m_context.SetTextArgument(Names::ZEB_SHEETSTYLE, c.style);
    ClearTraces();
    EXPECT_TRUE(QorVynFactoryToolbox::GetStandardSheetFormat(&m_context).IsNull()) << (c.standard ? c.standard : "-");
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines) << (c.standard ? c.standard : "-");
  }
}

TEST_F(KBEArgumentsTest, TheCustomSheetFormatIsMadeFromTheStandardRepresentation) {
  // No standard representation is set yet, so the reader stops before it asks for a style.
  EXPECT_TRUE(QorVynFactoryToolbox::GetCustomSheetFormat(&m_context).IsNull());
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ISO");
  m_context.SetObjectArgument(Names::ZEB_STANDARDREP, rep);
  m_context.SetTextArgument(Names::ZEB_SHEETSTYLE, "ISO A4 Portrait");
  QorIVynSheetFormat_var format = QorVynFactoryToolbox::GetCustomSheetFormat(&m_context);
  ASSERT_TRUE(format);
  Fmt::VynFmtDescription d = format->GetVynFormatProperties();
  EXPECT_EQ(d.FormatName, "ISO A4 Portrait");
  // Tells this path apart from GetStandardSheetFormat, whose result has the type FmtStandard.
  EXPECT_EQ(d.FormatType, Fmt::FmtCustom);
  EXPECT_EQ(d.Orientation, Fmt::FmtPortrait);
}

TEST_F(KBEArgumentsTest, OrientationAndFormatAreIncompatibleOnlyForTwoPairs) {
  struct Case {
    int orientation;
    Fmt::FmtOrientationType formatOrientation;
    bool compatible;
  } cases[] = {
      {0, Fmt::FmtLandscape, true}, {0, Fmt::FmtPortrait, false},       {1, Fmt::FmtLandscape, false},
      {1, Fmt::FmtPortrait, true},  {0, Fmt::FmtOrientationOpen, true}, {1, Fmt::FmtOrientationOpen, true},
      {2, Fmt::FmtPortrait, true},  {-1, Fmt::FmtLandscape, true},
  };
  // Eight pairs run with two format types, 16 checks in all, since the format type must not
  // influence the answer. The handle returned by Format is a temporary that lives until the end of
  // the whole expression, so the raw pointer stays valid during the call.
  for (const Case& c : cases)
    for (Fmt::FmtType type : {Fmt::FmtStandard, Fmt::FmtCustom})
      EXPECT_EQ(QorVynFactoryToolbox::IsOrientationCompatible(c.orientation, Format(type, c.formatOrientation)),
                c.compatible)
          << c.orientation << " with " << c.formatOrientation << " (type " << type << ")";
  ClearTraces();
  EXPECT_FALSE(QorVynFactoryToolbox::IsOrientationCompatible(0, nullptr));
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |"});
}

}  // namespace
