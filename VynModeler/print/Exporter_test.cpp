// The exporter: the KSR buffer of a supplemental geometry's 3D representation written into the
// platform's stream, the review stream, and the stream descriptors of symbol libraries.
#include "VynTestKit.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIByteStream.h"
#include "QorIOmbExporter.h"
#include "QorIVynCoreStreams.h"
#include "QorKsr.h"
#include "QorOMSystem.h"
#include "QorPrintTestSwitches.h"
#include "QorVisuTestSwitches.h"
#include "QorZebBvkTestSwitches.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynBvkReviewStream.h"
#include "print/QorVynExporter.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The review stream of another library's object, which writes its record in two pieces.
class ExportPiecesReview : public QorIVynBvkReviewStream {
  QOR_DECLARE_CLASS(ExportPiecesReview)
 public:
  HRESULT StreamForReview(QorIByteStream* iOutput) override {
    if (!iOutput) return E_UNEXPECTED;
    // The count 7 takes in the trailing blank but no terminating null, so the second piece belongs
    // at offset 7 and the whole record is 7 + 6 = 13 bytes. A failed first write ends the record,
    // so the second piece never lands without it.
    if (FAILED(iOutput->Write("review ", 7))) return E_FAIL;
    return iOutput->Write("stream", 6);
  }
};
QOR_IMPLEMENT_CLASS(ExportPiecesReview, TypeOfClass_StatelessExtension, QorIVynBvkReviewStream, "QorVynTestNone")

std::string ReadAll(const fs::path& iPath) {
  // A file that cannot be opened reads as an empty string, not as an error. Comparing the result
  // with non-empty text therefore also shows that the file is there.
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Gives each test its own temporary folder and exporter, and compares the number of live
// representations before and after. A test that keeps a representation past its body fails in
// TearDown, even when its own expectations hold.
class ExporterTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vynexport.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    m_exporter = static_cast<QorVynExporter*>(QorVynExporter::CreateItself());
    // The baseline is taken as the last step, so whatever the session and exporter set up
    // beforehand is not counted as a leak.
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    m_exporter->Release();
    m_doubles.Clear();
    fs::remove_all(m_folder);
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
    VynSessionTest::TearDown();
  }
  /// The KSR text of the tree that a supplemental geometry's own 3D visualisation builds (asked of
  /// another geometry, so that the exported one is left as it was).
  static std::string ExpectedKsr() {
    QorBaseUnknown_var geometry = VynKit::NewSupplementalGeometry();
    QorI3DGeoVisu_var visu(geometry);
    EXPECT_TRUE(visu);
    // The EXPECT macros do not leave the function, and the ASSERT ones cannot be used where a
    // value is returned, so each null is followed by an explicit return.
    if (!visu) return std::string();
    QorRep* tree = visu->BuildRep();
    EXPECT_NE(tree, nullptr);
    if (!tree) return std::string();
    // The text is taken while the tree is still referenced. Afterwards both the visualisation's
    // reference and the one held here are given up, or the tree would still count as live in
    // TearDown.
    std::string text = QorKsrText(tree, 63);
    visu->UnreferenceRep();
    tree->Release();
    return text;
  }
  /// A symbol library: a shape representation.
  static QorBaseUnknown_var SymbolLibraryRep() {
    return QorVynFactories::VynSymbolLibraryFactory()->BuildVynSymbolLibrary();
  }
  HRESULT Describe(QorBaseUnknown* iRep, const char* iFormat, const fs::path& iPath) {
    return m_exporter->ExportStreamDescriptor(iRep, iFormat, "AuthoringVisu", iPath.string());
  }

  fs::path m_folder;
  QorVynExporter* m_exporter = nullptr;
  VynKit::Doubles m_doubles;
  long m_liveReps = 0;
};

TEST_F(ExporterTest, KsrOfASupplementalGeometryIsExactlyItsBufferBetweenOpenAndClose) {
  VynTestDocument doc;
  QorOmbMemoryOutputStream output;
  ASSERT_EQ(m_exporter->Export(doc.supplementalGeometry, "ksr", nullptr, &output), S_OK);
  const std::string expected = ExpectedKsr();
  EXPECT_EQ(output.Contents(), expected);
  // The recorded calls pin the order as well as the bytes: one open, a single write at offset 0
  // holding the whole buffer, then one close. A buffer written in several parts would fail here
  // even if the contents matched.
  EXPECT_EQ(output.Calls(),
            (std::vector<std::string>{"open 1 0 0 0", "write 0 " + std::to_string(expected.size()), "close 0"}));
  QorRep* read = nullptr;
  ASSERT_EQ(QorReadKsr(output.Contents().data(), output.Contents().size(), read), 0);
  // Both texts are made with the same second argument, 63, so they can be compared directly.
  EXPECT_EQ(QorKsrText(read, 63), expected) << "the buffer reads back as the same tree";
  read->Destroy();
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ExporterTest, AFailedKsrStepAnswersUnexpectedAndReleasesWhatItMade) {
  VynTestDocument doc;
  // Each row arranges one failure and lists the stream calls that may still happen. The short
  // write is noticed only after open and write, and no close follows; the other two fail before
  // the stream is opened, so their lists are empty.
  struct Row {
    const char* what;
    std::function<void(QorOmbMemoryOutputStream&)> arrange;
    std::vector<std::string> calls;
  };
  // The expected size is worked out while the table is built, before any switch is armed, so
  // ExpectedKsr cannot use up a failure meant for the export.
  const Row rows[] = {
      {"short write",
       [](QorOmbMemoryOutputStream& o) { o.SetShortWrite(true); },
       {"open 1 0 0 0", "write 0 " + std::to_string(ExpectedKsr().size())}},
      {"KSR writer", [](QorOmbMemoryOutputStream&) { QorPrintTestSwitches::WriteKsr.FailNext(); }, {}},
      {"attachment", [](QorOmbMemoryOutputStream&) { QorVisuTestSwitches::AttachTo.FailNext(); }, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    QorOMLog::Clear();
    // A new stream for each row keeps the short-write setting and the recorded calls of one row
    // out of the next.
    QorOmbMemoryOutputStream output;
    row.arrange(output);
    EXPECT_EQ(m_exporter->Export(doc.supplementalGeometry, "ksr", nullptr, &output), E_UNEXPECTED);
    EXPECT_EQ(output.Calls(), row.calls);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
    // Both switches are reset whichever row ran, so a failure that was armed but not reached
    // cannot hit the next row.
    QorPrintTestSwitches::WriteKsr.Reset();
    QorVisuTestSwitches::AttachTo.Reset();
  }
}

TEST_F(ExporterTest, NothingToExportInKsrIsNoError) {
  VynTestDocument doc;
  QorOmbMemoryOutputStream output;
  // No 3D visualisation of the geometry, then no visualisation manager.
  m_doubles.Refuse("PCCMemVYNSupplementalGeometry", IID_QorI3DGeoVisu);
  EXPECT_EQ(m_exporter->Export(doc.supplementalGeometry, "ksr", nullptr, &output), S_OK);
  // The visualisation is given back first, so that the second export gets past that step and ends
  // at the missing manager instead.
  m_doubles.Clear();
  QorVisuTestSwitches::GetVisManager.FailNext();
  EXPECT_EQ(m_exporter->Export(doc.supplementalGeometry, "ksr", nullptr, &output), S_OK);
  EXPECT_TRUE(output.Calls().empty());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// The lines the exporter itself writes.
std::vector<std::string> ExporterLines() {
  // Lines are picked by source file, so a test can check what the exporter reports even when code
  // below it logs the same failure too.
  std::vector<std::string> lines;
  for (const VynCheckLine& line : VynKit::ReadCheckLines())
    if (line.file.find("QorVynExporter.cpp") != std::string::npos) lines.push_back(line.KindAndText());
  return lines;
}

TEST_F(ExporterTest, BvkHandsThePlatformStreamToTheReviewStream) {
  VynTestDocument doc;
  // The 3D shape of the supplemental geometry writes its BVK record as its review stream.
  QorBaseUnknown_var shape = QorIVynCoreRefWithStream_var(doc.supplementalGeometry)->GetStreamRep();
  ASSERT_TRUE(QorIVynBvkReviewStream_var(shape));
  QorOmbMemoryOutputStream output;
  EXPECT_EQ(m_exporter->Export(shape, "BVK", nullptr, &output), S_OK);
  const std::string written = output.Contents();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(written.rfind("{\"bvk\":\"SupplementalGeometry\"", 0), 0u) << written;
  EXPECT_EQ(written.back(), '\n');
  // Unlike the KSR export, this path records no open or close on the stream, only the write.
  EXPECT_EQ(output.Calls(), (std::vector<std::string>{"write 0 " + std::to_string(written.size())}))
      << "the record goes at the start of the stream";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  QorZebBvkTestSwitches::StreamInto.FailNext();
  QorOmbMemoryOutputStream failed;
  EXPECT_EQ(m_exporter->Export(shape, "BVK", nullptr, &failed), E_UNEXPECTED);
  // The failure leaves nothing in the stream, so a caller does not find half a record.
  EXPECT_TRUE(failed.Contents().empty());
  EXPECT_EQ(ExporterLines(), std::vector<std::string>{"BOOL IS FALSE|"});

  // An object that writes no review stream.
  QorOMLog::Clear();
  m_doubles.Refuse("PCCMemVYNView", IID_QorIVynBvkReviewStream);
  // The stream from the first export is reused here because only the result and the logged line
  // are checked.
  EXPECT_EQ(m_exporter->Export(doc.view1, "BVK", nullptr, &output), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
}

TEST_F(ExporterTest, AReviewStreamWrittenInPiecesGoesOnAtTheEndOfThePlatformStream) {
  QorBaseUnknown_var object = Session().CreateForeign("ExportPiecesObject");
  m_doubles.Add<QorIVynBvkReviewStream, ExportPiecesReview>("ExportPiecesObject");
  QorOmbMemoryOutputStream output;
  EXPECT_EQ(m_exporter->Export(object, "BVK", nullptr, &output), S_OK);
  EXPECT_EQ(output.Contents(), "review stream");
  // The second write starts where the first ended: 7 bytes at offset 0, then 6 bytes at offset 7.
  // Were the offset not carried on, the second piece would overwrite the first.
  EXPECT_EQ(output.Calls(), (std::vector<std::string>{"write 0 7", "write 7 6"})) << "each write goes on at the end";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ExporterTest, ASymbolLibraryStreamsAnEmptyKsrAndNoSVG) {
  QorBaseUnknown_var library = SymbolLibraryRep();
  ASSERT_TRUE(library);
  const fs::path ksr = m_folder / "library.ksr";
  EXPECT_EQ(Describe(library, "ksr", ksr), S_OK);
  QorRep* read = nullptr;
  ASSERT_EQ(QorReadKsrFile(ksr.c_str(), read), 0);
  // The cast checks the kind of the root as well: an empty library still yields a readable file
  // with a 2D bag in it, not an empty file.
  auto* bag = dynamic_cast<Qor2DBagRep*>(read);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0) << "an empty bag";
  read->Destroy();
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  EXPECT_EQ(Describe(library, "SVG", m_folder / "library.svg"), E_FAIL);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"|Unknown authoring_visu type!"});
  // The unknown format is refused without leaving a file behind at the target path.
  EXPECT_FALSE(fs::exists(m_folder / "library.svg"));
}

TEST_F(ExporterTest, ASymbolLibraryWhoseKsrCannotBeWrittenReportsTheFailure) {
  QorBaseUnknown_var library = SymbolLibraryRep();
  const fs::path ksr = m_folder / "library.ksr";
  // The old content makes a too early opening visible: if the target were truncated before the KSR
  // is ready, the file would read back empty instead of "old".
  std::ofstream(ksr) << "old";
  QorPrintTestSwitches::WriteKsr.FailNext();
  EXPECT_EQ(Describe(library, "ksr", ksr), E_FAIL);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"|Cannot stream KSR"});
  EXPECT_EQ(ReadAll(ksr), "old") << "the old file is kept";
  // A target that cannot be written fails the same way.
  QorOMLog::Clear();
  // Nothing in the test creates the folder "none", so here the failure comes from the path and not
  // from a switch.
  EXPECT_EQ(Describe(library, "ksr", m_folder / "none" / "library.ksr"), E_FAIL);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"|Cannot stream KSR"});
}

}  // namespace
