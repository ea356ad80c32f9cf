// The print engine: SVG of a representation tree with the parameters applied, KSR round trips, and
// refused targets.
#include "QorKsr.h"
#include "QorPrintEngine.h"
#include "QorPrintNumbers.h"
#include "QorPrintTestSwitches.h"

#include "Qor2DCustomRep.h"
#include "Qor2DMarkRep.h"
#include "Qor3DRep.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class PrintTest : public ::testing::Test {
 protected:
  // Switches and the last print outlive a test, so both are cleared first. The number of live
  // representations is kept as the baseline for TearDown.
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorPrintDriverManager::ResetLastPrint();
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array, not
    // a string literal.
    char pattern[] = "/tmp/qorprint.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    m_live = QorRep::LiveReps();
  }
  // Switches are reset again so that an unspent failure cannot reach a later test. The counts
  // catch leaks: each test has to destroy its trees and release its generator before it ends.
  void TearDown() override {
    fs::remove_all(m_folder);
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorRep::LiveReps(), m_live);
    EXPECT_EQ(QorPrintGenerator::LiveGenerators(), 0);
  }
  /// A bag (moved) holding a filled square, an open polyline, separate segments, a point and a text.
  static Qor2DBagRep* Drawing() {
    // The parent holds its own reference to a child, so each child is released once added and
    // lives as long as the root. The caller gets the root and must destroy it.
    Qor2DBagRep* root = Qor2DBagRep::CreateRep();
    Qor2DBagRep* moved = Qor2DBagRep::CreateRep();
    moved->SetMatrix(QorMathTransformation2D(1, 0, 0, 1, 10, 5));
    root->AddChild(moved);
    moved->Release();
    // Spans x from -20 to 30 and y from -10 to 40, a side of 50; the bag's shift by (10, 5)
    // carries it to -10..40 and -5..45.
    Qor2DPolylineRep* square = Qor2DPolylineRep::CreateRectangle(-20, -10, 30, 40, true);
    square->SetColor(255, 0, 0);
    moved->AddChild(square);
    square->Release();
    Qor2DPolylineRep* open = Qor2DPolylineRep::CreateRep({{0, 0}, {5.5, 2.25}, {8, 9}}, false);
    root->AddChild(open);
    open->Release();
    Qor2DCustomRep* custom = Qor2DCustomRep::CreateRep();
    // Four points taken in pairs, so two separate segments: (0, 0) to (1, 1) and (2, 2) to (3,
    // 0.5).
    const float segments[] = {0, 0, 1, 1, 2, 2, 3, 0.5f};
    custom->AddGP(new Qor2DLineGP(segments, 4, 1, 0), QorGraphicAttributeSet());
    root->AddChild(custom);
    custom->Release();
    Qor2DPointRep* point = Qor2DPointRep::CreateRep({1, 2}, 1);
    root->AddChild(point);
    point->Release();
    Qor2DTextRep* text = Qor2DTextRep::CreateRep({2, 3}, "A<&>\"b\"", 2.5, "Stroke");
    root->AddChild(text);
    text->Release();
    return root;
  }
  fs::path m_folder;
  long m_live = 0;
};

TEST(PrintNumbers, FormatLikePrintfGInTheCLocaleWhateverTheLocale) {
  const char* locale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  ASSERT_NE(locale, nullptr) << "the locale de_DE.UTF-8 must be generated";
  char printed[64];
  // Proves that the locale took effect; otherwise the cases below could pass without testing
  // anything.
  std::snprintf(printed, sizeof printed, "%g", -0.5);
  EXPECT_STREQ(printed, "-0,5") << "the process formats with a comma now";
  // The texts follow %g with six significant digits: 1234567 rounds to 1.23457e+06, 0.0001 stays
  // in plain notation and 0.00001 changes to an exponent.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{-0.5, "-0.5"},     {-3.25, "-3.25"},         {0, "0"}, {1234567, "1.23457e+06"}, {0.0001, "0.0001"},
               {0.00001, "1e-05"}, {-123.456789, "-123.457"}};
  for (const Case& c : cases) EXPECT_EQ(QorPrintNumbers::FormatG(c.value), c.text);
  // The locale belongs to the process, so it is put back for later tests. The checks above are
  // EXPECT, which carry on after a failure, so this line is still reached.
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(PrintTest, TheSVGGeneratorWritesTheDrawingAtItsPositionWithTheGivenSettings) {
  Qor2DBagRep* drawing = Drawing();
  const Qor2DBoundingBox box = drawing->GetBoundingBox();
  QorPrintGenerator* generator = QorPrintDriverManager::GetGenerator("SVG");
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(QorPrintDriverManager::GetGenerator("svg"), nullptr);
  QorPrintSVGProperties* properties = generator->GetSVGProperties();
  ASSERT_NE(properties, nullptr);
  properties->SetSVGDiscretizedText(0);
  QorPrintParameters parameters;
  // The box starts at (-10, -5), so its negated corner moves the drawing by (10, 5) to the origin.
  // The translate(10 5) checked below comes from here, the matrix with 10 5 from the moved bag.
  parameters.SetPosition(static_cast<float>(-box.GetXMin()), static_cast<float>(-box.GetYMin()));
  parameters.SetImageFormatUse(1);
  parameters.SetTextBlanking(1);
  const fs::path path = m_folder / "d.svg";
  {
    QorPrintFileDevice device(path.string(), generator);
    EXPECT_NE(device.Print(drawing, parameters), 0);
  }
  generator->Release();
  const std::string svg = ReadAll(path);
  EXPECT_NE(svg.find("width=\"50\" height=\"50\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("translate(10 5)"), std::string::npos) << svg;
  EXPECT_NE(svg.find("matrix(1 0 0 1 10 5)"), std::string::npos);
  EXPECT_NE(svg.find("<polygon points=\"-20,-10 30,-10 30,40 -20,40\" fill=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("<polyline points=\"0,0 5.5,2.25 8,9\" fill=\"none\""), std::string::npos);
  EXPECT_NE(svg.find("M0 0L1 1M2 2L3 0.5"), std::string::npos);
  EXPECT_NE(svg.find(">A&lt;&amp;&gt;&quot;b&quot;</text>"), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos) << "substituted by default";
  EXPECT_NE(svg.find("<rect"), std::string::npos) << "text blanking";
  QorPrintRecord record;
  ASSERT_TRUE(QorPrintDriverManager::GetLastPrint(record));
  // Square, polyline, segments, point and text; the two bags do not count.
  EXPECT_EQ(record.primitives, 5);
  drawing->Destroy();
}

TEST_F(PrintTest, AFailedPrintLeavesTheTargetAsItWas) {
  Qor2DBagRep* drawing = Drawing();
  const fs::path path = m_folder / "d.svg";
  std::ofstream(path) << "old";
  QorPrintGenerator* generator = QorPrintDriverManager::GetGenerator("SVG");
  QorPrintParameters parameters;
  {
    QorPrintFileDevice device(path.string(), generator);
    // Spent by the next Print, so the two later calls are refused for their own reasons: a folder
    // that does not exist and a null drawing.
    QorPrintTestSwitches::Print.FailNext(1);
    EXPECT_EQ(device.Print(drawing, parameters), 0);
    QorPrintFileDevice missing((m_folder / "none" / "d.svg").string(), generator);
    EXPECT_EQ(missing.Print(drawing, parameters), 0);
    EXPECT_EQ(device.Print(nullptr, parameters), 0);
  }
  generator->Release();
  EXPECT_EQ(ReadAll(path), "old");
  // The single entry is the old file itself: no partial or temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
  drawing->Destroy();
}

TEST_F(PrintTest, AKsrFileReadsBackIntoTheSameTree) {
  Qor2DBagRep* drawing = Drawing();
  drawing->SetVisualPriority(21);
  drawing->SetPickMode(0);
  const fs::path path = m_folder / "d.ksr";
  ASSERT_EQ(QorWriteKsr(drawing, path.string().c_str(), QorKSRSetting(580), nullptr, 32), 0);
  const std::string written = ReadAll(path);
  EXPECT_EQ(written, QorKsrText(drawing, 580)) << "deterministic";
  QorRep* read = nullptr;
  int setting = 0;
  ASSERT_EQ(QorReadKsrFile(path.string().c_str(), read, &setting), 0);
  EXPECT_EQ(setting, 580);
  // Writing the tree that was read must give the same text, which compares all that the format
  // stores in one step.
  EXPECT_EQ(QorKsrText(read, 580), written);
  auto* bag = dynamic_cast<Qor2DBagRep*>(read);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 5);
  EXPECT_EQ(bag->GetVisualPriority(), 21);
  EXPECT_EQ(bag->GetBoundingBox(), drawing->GetBoundingBox());
  // Children are numbered from 1, so 5 is the text, which was added last.
  auto* text = dynamic_cast<Qor2DTextRep*>(bag->GetChild(5));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "A<&>\"b\"");
  read->Destroy();

  // In memory: the same bytes.
  char* buffer = nullptr;
  int size = 0;
  ASSERT_EQ(QorWriteKsr(drawing, buffer, size, 580, nullptr, 0), 0);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(size)), written);
  QorFreeKsrBuffer(buffer);
  drawing->Destroy();
}

TEST_F(PrintTest, KsrOfSpaceAndMalformedTexts) {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({{0, 0, 0}, {1, 2, 3.5}}, false);
  bag->AddChild(line);
  line->Release();
  const std::string text = QorKsrText(bag, 63);
  QorRep* read = nullptr;
  ASSERT_EQ(QorReadKsr(text.data(), text.size(), read), 0);
  EXPECT_EQ(QorKsrText(read, 63), text);
  read->Destroy();
  // In turn: an empty text, a different number after KSR, a text cut in half, 99999 children
  // announced with none following, and a 3D polyline as the child of a 2D bag.
  for (const std::string& bad : {std::string(""), std::string("KSR 2 1\nend\n"), text.substr(0, text.size() / 2),
                                 std::string("KSR 1 0\nbag2 0 0 0 1 1 -1 1 0 matrix 1 0 0 1 0 0 children 99999\nend"),
                                 std::string("KSR 1 0\nbag2 0 0 0 1 1 -1 1 0 matrix 1 0 0 1 0 0 children 1\n") +
                                     text.substr(text.find("poly3")) + "end\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(QorReadKsr(bad.data(), bad.size(), read), 1);
    // In the first round read still holds the address of the destroyed tree, so null shows that
    // the reader resets its output. A partly built tree left alive would show in TearDown's count.
    EXPECT_EQ(read, nullptr);
  }
  // Each refusal has its own code: 1 for this last argument, 2 for a folder as the target, 3 for
  // the forced failure. None of them may leave a file.
  EXPECT_EQ(QorWriteKsr(bag, (m_folder / "x.ksr").string().c_str(), QorKSRSetting(1), nullptr, 1), 1);
  EXPECT_EQ(QorWriteKsr(bag, m_folder.string().c_str(), QorKSRSetting(1), nullptr, 32), 2);
  QorPrintTestSwitches::WriteKsr.FailNext(1);
  EXPECT_EQ(QorWriteKsr(bag, (m_folder / "x.ksr").string().c_str(), QorKSRSetting(1), nullptr, 32), 3);
  EXPECT_TRUE(fs::is_empty(m_folder));
  bag->Destroy();
}

}  // namespace
