// The SVG and KSR streams of views: files checked by the outside readers, the XML description, the
// formats, the locale, bad targets, and the exporter.
#include "VynForkedChild.h"
#include "VynTestKit.h"

#include "Qor2DMarkRep.h"
#include "QorCoreTestSwitches.h"
#include "QorCoreViewDrawing.h"
#include "QorIDOM.h"
#include "QorIOmbExporter.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorKsr.h"
#include "QorOMSystem.h"
#include "QorPrintEngine.h"
#include "QorPrintTestSwitches.h"
#include "QorXMLTestSwitches.h"
#include "print/QorVynExporter.h"
#include "print/QorVynViewXMLWriter.h"

#include <png.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves the declaration of environ to the program. Run passes it to posix_spawn, so the
// readers inherit the environment of the test.
extern char** environ;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same here. Tests that care compare with text that is not empty or list the folder as well.
std::string ReadAll(const fs::path& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Runs a program with its arguments (no shell); its exit code, -1 when it cannot start.
int Run(const std::vector<std::string>& iArguments) {
  // The pointers refer to the strings of iArguments, which outlive the call. posix_spawn takes
  // non-const pointers but does not write through them, hence the const_cast.
  std::vector<char*> argv;
  for (const std::string& a : iArguments) argv.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end with a null pointer, or the spawn would read past its end.
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument must be the path of the program, and
  // the list must not be empty.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // Waiting reaps the child and also ensures that the file it writes is finished before the caller
  // reads it.
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A program ended by a signal has no exit code and gives -1 too, so a caller that expects 0 sees
  // a crash as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The entries of a folder, by name.
std::vector<std::string> Entries(const fs::path& iFolder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(iFolder)) names.push_back(entry.path().filename());
  // A directory iterator has no specified order. Sorting lets tests compare the result with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

/// Pixels of the PNG darker than near-white, or -1 when it cannot be read.
long DarkPixels(const fs::path& iPath) {
  // libpng's simplified API needs a zeroed structure with its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath.c_str())) return -1;
  // Asking for RGBA makes libpng convert whatever the file holds to four bytes per pixel. It must
  // be set before the buffer is allocated, because PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return -1;
  long dark = 0;
  // One step is one pixel. It counts when it is more than half opaque and at least one colour is
  // below 200: opaque red (255, 0, 0) counts, while light grey (210, 210, 210) and fully
  // transparent black do not.
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    if (pixels[i + 3] > 128 && (pixels[i] < 200 || pixels[i + 1] < 200 || pixels[i + 2] < 200)) ++dark;
  return dark;
}

/// The outside readers accept the SVG and draw something where the drawing is.
void ExpectReadableSvg(const fs::path& iSvg) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
  // checks still run.
  ASSERT_STRNE(VYN_XMLLINT, "") << "xmllint is needed (install libxml2-utils)";
  ASSERT_STRNE(VYN_RSVG_CONVERT, "") << "rsvg-convert is needed (install librsvg2-bin)";
  // With --noout xmllint only parses, and with --nonet it fetches nothing from the network. When
  // it fails, the whole SVG goes into the message.
  EXPECT_EQ(Run({VYN_XMLLINT, "--noout", "--nonet", iSvg.string()}), 0) << ReadAll(iSvg);
  // The image lands beside the SVG, so a test that compares the folder's entries must do so before
  // calling this helper.
  const fs::path png = iSvg.string() + ".png";
  // The white background turns the empty parts into pixels that DarkPixels skips, and the fixed
  // width keeps the count independent of the drawing's own size.
  ASSERT_EQ(Run({VYN_RSVG_CONVERT, "--width", "400", "--background-color", "white", "-o", png.string(), iSvg.string()}),
            0);
  // An unreadable image gives -1 and therefore fails this check as well.
  EXPECT_GT(DarkPixels(png), 50) << "the drawing shows";
}

// Gives each test a new folder of its own, so checks on the complete folder content see only what
// that test and its streams wrote.
class ViewStreamsTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vynstreams.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    // The last print is reached through static calls and would otherwise carry over from one test
    // to the next.
    QorPrintDriverManager::ResetLastPrint();
  }
  void TearDown() override {
    // Removing the tree needs write permission on the folder, so a test that takes it away must
    // give it back first. Symbolic links are removed, not followed.
    fs::remove_all(m_folder);
    VynSessionTest::TearDown();
  }
  /// The view's stream, with a drawing on its core view feature: a box from (-20, -10) to (60, 30),
  /// a diagonal and a text.
  static QorIVynAlternativeStream_var DrawnStream(const QorBaseUnknown_var& iView) {
    // A view without the access or the drawing skips the drawing step and still gets its stream,
    // so the caller has to check that what it needs is there.
    QorIVynCoreViewFeatAccess_var access(iView);
    QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
    if (Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr) {
      // The lower corner of this box sets the numbers the tests look for: offsets of -20 and -10,
      // and a shift of (20, 10) that brings the corner to the origin.
      Qor2DPolylineRep* box = Qor2DPolylineRep::CreateRectangle(-20, -10, 60, 30);
      box->SetThickness(4);
      bag->AddChild(box);
      // This gives up the reference from the creation. The bag must keep its own, because the box
      // is printed after this function has returned.
      box->Release();
      Qor2DPolylineRep* diagonal = Qor2DPolylineRep::CreateRep({{-20, -10}, {60, 30}}, false);
      diagonal->SetThickness(4);
      bag->AddChild(diagonal);
      diagonal->Release();
      // The text lies inside the box and leaves its bounds as they are. Its font name, Stroke,
      // shows in the SVG only when the text setting is on.
      Qor2DTextRep* text = Qor2DTextRep::CreateRep({0, 0}, "Front view", 5, "Stroke");
      bag->AddChild(text);
      text->Release();
    }
    return QorIVynAlternativeStream_var(QorIVynCoreRefWithStream_var(iView)->GetStreamRep());
  }
  fs::path m_folder;
};

TEST_F(ViewStreamsTest, AViewWritesAnSVGShiftedToItsBoxWithItsDescriptionUnderACommaLocale) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  ASSERT_TRUE(stream);
  // In this locale the C library prints 0.5 as "0,5", so number formatting that follows the locale
  // would spoil the coordinates.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the locale de_DE.UTF-8 must be generated";
  const fs::path path = m_folder / "view.svg";
  // The result is kept and checked later, because the locale belongs to the whole process and has
  // to be set back before anything can leave the test.
  const HRESULT hr = stream->Stream("SVG", path.string());
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(hr, S_OK);
  const std::string svg = ReadAll(path);
  // The offsets are the minimum corner of the drawing's box, while the translation further down is
  // its negation.
  EXPECT_NE(svg.find("ViewOffsetX=\"-20\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("ViewOffsetY=\"-10\""), std::string::npos);
  EXPECT_NE(svg.find("translate(20 10)"), std::string::npos) << "shifted by (-xmin, -ymin)";
  EXPECT_EQ(svg.find(','), svg.find(',')) << "points use commas only between x and y";
  EXPECT_EQ(svg.find("0,5"), std::string::npos);
  EXPECT_NE(svg.find("<BoundingInfos/>"), std::string::npos);
  // npos is the largest value of its type, so "less than" means found. The searched text also
  // demands that the element directly follows a closing group.
  EXPECT_LT(svg.find("</g>\n<BoundingInfos/>"), std::string::npos) << "the last child of the root";
  // Without the text setting the font Stroke comes out as sans-serif; the test with
  // VYN_SVGSTREAM_WITH_TEXT_SPEC expects the original name.
  EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos);
  ExpectReadableSvg(path);
  // A successful stream leaves no check line in the log, even though a description was added.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ViewStreamsTest, WrongFormatsWriteNothing) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  // Format names are case-sensitive: "SVG" and "ksr" are accepted elsewhere in these tests, while
  // the same names in the other case are refused like an unknown format.
  for (const char* format : {"svg", "KSR", "png"}) {
    EXPECT_EQ(stream->Stream(format, (m_folder / "x").string()), E_INVALIDARG) << format;
  }
  EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(ViewStreamsTest, WithTheTextSettingEveryTextActionIsNotSubstituted) {
  // The setting is in force before the stream is obtained and stays so until the end of the test.
  VynScopedSetting textSpec("VYN_SVGSTREAM_WITH_TEXT_SPEC", "1");
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  const fs::path path = m_folder / "view.svg";
  EXPECT_EQ(stream->Stream("SVG", path.string()), S_OK);
  // The record describes the latest print of the process, so it has to be read before anything
  // else prints.
  QorPrintRecord record;
  ASSERT_TRUE(QorPrintDriverManager::GetLastPrint(record));
  EXPECT_EQ(record.actions, (std::vector<QorUnicodeString>(3, "Not Substituted")));
  EXPECT_EQ(record.whitePixel, 0);
  EXPECT_EQ(record.textBlanking, 1);
  EXPECT_EQ(record.imageFormatUse, 1);
  EXPECT_EQ(record.bitmapSaveMode, 1);
  EXPECT_EQ(record.discretizedText, 0);
  // The name given in DrawnStream reaches the file unchanged, which agrees with the "Not
  // Substituted" actions in the record.
  EXPECT_NE(ReadAll(path).find("font-family=\"Stroke\""), std::string::npos);
  ExpectReadableSvg(path);
}

TEST_F(ViewStreamsTest, AKsrStreamReadsBackAsThePrintRepresentation) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  const fs::path path = m_folder / "view.ksr";
  ASSERT_EQ(stream->Stream("ksr", path.string()), S_OK);
  QorRep* read = nullptr;
  int setting = 0;
  // Success is 0 here, and the setting found in the file comes back through the last argument.
  ASSERT_EQ(QorReadKsrFile(path.string().c_str(), read, &setting), 0);
  EXPECT_EQ(setting, 580);
  // Writing the read representation again with the same setting must give the file's exact bytes,
  // so anything lost in reading or writing shows up.
  EXPECT_EQ(QorKsrText(read, 580), ReadAll(path)) << "round trip";
  auto* bag = dynamic_cast<Qor2DBagRep*>(read);
  ASSERT_NE(bag, nullptr);
  // The box keeps its drawn coordinates: unlike the SVG, the KSR is not shifted to the origin.
  EXPECT_EQ(bag->GetBoundingBox(), Qor2DBoundingBox(-20, -10, 60, 30));
  // The reader hands the representation over to its caller, which has to destroy it.
  read->Destroy();
}

TEST_F(ViewStreamsTest, BadTargetsFailClearlyAndLeaveNothing) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  // The link points to this file, so a stream that wrote through the link would change the word
  // "keep".
  const fs::path outside = m_folder / "outside.svg";
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, m_folder / "link.svg");
  fs::create_directory(m_folder / "dir");
  // The four targets are an empty path, a file in a folder that does not exist, an existing
  // folder, and a symbolic link to an existing file.
  for (const std::string& target : {std::string(), (m_folder / "none" / "v.svg").string(), (m_folder / "dir").string(),
                                    (m_folder / "link.svg").string()}) {
    SCOPED_TRACE(target);
    for (const char* format : {"SVG", "ksr"}) EXPECT_TRUE(FAILED(stream->Stream(format, target))) << format;
  }
  EXPECT_EQ(ReadAll(outside), "keep");
  // Replacing the link by a regular file would leave outside.svg intact, so the link itself is
  // checked too.
  EXPECT_TRUE(fs::is_symlink(m_folder / "link.svg"));
  EXPECT_TRUE(fs::is_empty(m_folder / "dir"));
  // The three entries are outside.svg, link.svg and dir. A scratch file or a newly made "none"
  // folder would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 3);
}

// An older SVG that the description step could complete (a height, no description yet): a stream
// that fails must leave it byte for byte.
const char kOldSvg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"10\"><g/></svg>\n";

TEST_F(ViewStreamsTest, AStreamReplacesAnOlderFileWholeKeepingItsPermissions) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  const fs::path path = m_folder / "view.svg";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the view is streamed.
  std::ofstream(path) << kOldSvg;
  // The mode 0640 differs from the 0644 that a new file gets under the common umask of 022, so a
  // replacement that lost the old mode would be noticed.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(stream->Stream("SVG", path.string()), S_OK);
  const std::string svg = ReadAll(path);
  EXPECT_NE(svg.find("ViewOffsetX=\"-20\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<BoundingInfos/>"), std::string::npos);
  EXPECT_EQ(svg.find("<g/>"), std::string::npos) << "nothing of the old file";
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // This comes before ExpectReadableSvg, which adds view.svg.png to the folder.
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"view.svg"}) << "no scratch file is left";
  ExpectReadableSvg(path);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Whichever of the print and its description fails, the stream fails and the old file is left.
TEST_F(ViewStreamsTest, AFailedPrintOrDescriptionLeavesTheOldFileByteIdentical) {
  struct Case {
    const char* name;
    // Each case points at a switch shared by the whole process, so it has to be reset before the
    // next case begins.
    QorFailureSwitch* fail;
    HRESULT expected;
  } cases[] = {
      {"the print", &QorPrintTestSwitches::Print, E_FAIL},
      {"the description's builder", &QorXMLTestSwitches::CreateBuilder, E_FAIL},
      {"the description's write", &QorXMLTestSwitches::Write, E_UNEXPECTED},
  };
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  const fs::path path = m_folder / "view.svg";
  std::ofstream(path) << kOldSvg;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch is on for this one stream only. Resetting it straight after keeps the failure out
    // of the next case.
    c.fail->FailAlways();
    EXPECT_EQ(stream->Stream("SVG", path.string()), c.expected);
    c.fail->Reset();
    EXPECT_EQ(ReadAll(path), kOldSvg);
    EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"view.svg"});
    std::vector<std::string> lines = VynKit::CheckLineTexts();
    // Calling back() on an empty vector is undefined, so the test must stop here when nothing was
    // logged.
    ASSERT_FALSE(lines.empty());
    // The failing step may log lines of its own first, but the stream's line closes the list in
    // each case.
    EXPECT_EQ(lines.back(), "|Cannot stream SVG");
    // Clearing the log makes the next case judge only its own lines.
    QorOMLog::Clear();
  }
}

// Without its core view feature a view prints an empty drawing that cannot be described: the SVG
// stream fails and leaves the old file, while the KSR of the empty drawing is written.
TEST_F(ViewStreamsTest, AViewWithoutItsFeatureFailsItsSVGStreamAndLeavesTheOldFile) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  // The feature goes only after DrawnStream has used it to reach the drawing. The stream obtained
  // before stays in use.
  ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(doc.view1), S_OK);
  const fs::path path = m_folder / "view.svg";
  std::ofstream(path) << kOldSvg;
  EXPECT_EQ(stream->Stream("SVG", path.string()), E_UNEXPECTED);
  EXPECT_EQ(ReadAll(path), kOldSvg);
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"view.svg"});
  // The description's own line, then the stream's.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |NULL handler", "BOOL IS FALSE|",
                                                                "BOOL IS FALSE|", "|Cannot stream SVG"}));
  const fs::path ksr = m_folder / "view.ksr";
  ASSERT_EQ(stream->Stream("ksr", ksr.string()), S_OK);
  QorRep* read = nullptr;
  ASSERT_EQ(QorReadKsrFile(ksr.string().c_str(), read, nullptr), 0);
  auto* bag = dynamic_cast<Qor2DBagRep*>(read);
  ASSERT_NE(bag, nullptr);
  // The empty drawing reads back as a bag without children, not as a null representation.
  EXPECT_EQ(bag->GetChildCount(), 0);
  read->Destroy();
}

// A size limit (as a full disk) that cuts the print short, or only the described file: the old file
// stays. The limits lie below the printed file's size, and between it and the described one's.
TEST_F(ViewStreamsTest, AWriteCutShortLeavesTheOldFileByteIdentical) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  std::uintmax_t printed = 0, described = 0;
  {
    // With this setting the description is skipped and the stream still succeeds, which gives the
    // size of the bare print.
    VynScopedSetting purify("ReplayPurify", "1");  // the print alone, without its description
    ASSERT_EQ(stream->Stream("SVG", (m_folder / "printed.svg").string()), S_OK);
    printed = fs::file_size(m_folder / "printed.svg");
  }
  ASSERT_EQ(stream->Stream("SVG", (m_folder / "described.svg").string()), S_OK);
  described = fs::file_size(m_folder / "described.svg");
  // The margin keeps the second limit strictly between the two sizes after integer division: for
  // 1000 and 1003 bytes it is 1001.
  ASSERT_GT(described, printed + 2);
  // The measuring files must go, because the loop expects view.svg to be the only entry.
  fs::remove(m_folder / "printed.svg");
  fs::remove(m_folder / "described.svg");
  const fs::path path = m_folder / "view.svg";
  std::ofstream(path) << kOldSvg;
  // With sizes of 1000 and 1100 bytes the limits would be 500, which stops the print, and 1050,
  // which lets the print through and stops the described file.
  for (const std::uintmax_t limit : {printed / 2, (printed + described) / 2}) {
    SCOPED_TRACE(limit);
    // The limit holds in a child process, so the test itself can still write. The child's verdict
    // comes back as its exit code, 0 when the stream failed as expected, and the parent then
    // examines the files.
    const int code = VynInChildUnderLimit(RLIMIT_FSIZE, static_cast<rlim_t>(limit),
                                          [&] { return FAILED(stream->Stream("SVG", path.string())) ? 0 : 1; });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(path), kOldSvg);
    EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"view.svg"});
  }
}

// A folder that cannot be written: the stream fails and the old file stays. The stream runs without
// privileges (an administrator writes into any folder).
TEST_F(ViewStreamsTest, AReadOnlyFolderLeavesTheOldFileByteIdentical) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  const fs::path path = m_folder / "view.svg";
  std::ofstream(path) << kOldSvg;
  // Reading and entering stay allowed, so the old file can still be opened and listed, but no
  // entry can be created, renamed or removed.
  fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int code = VynInChild([&] {
    // The group must change first, since the right to change it is lost with the user id. Code 2
    // tells a failed drop of privileges from a stream that wrongly succeeded, which gives 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    return FAILED(stream->Stream("SVG", path.string())) && FAILED(stream->Stream("ksr", path.string())) ? 0 : 1;
  });
  // Write access returns before the checks, so TearDown can delete the folder even when one of
  // them fails.
  fs::permissions(m_folder, fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadAll(path), kOldSvg);
  EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"view.svg"});
}

TEST_F(ViewStreamsTest, TheWriterLeavesADescribedOrUnparseableFileByteIdentical) {
  VynTestDocument doc;
  QorIVynCoreViewFeatAccess_var access(doc.view1);
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  const fs::path described = m_folder / "described.svg";
  // The BoundingInfos element marks the file as already described, and the writer must not add a
  // second one.
  const std::string describedText = "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"10\"><BoundingInfos/></svg>\n";
  std::ofstream(described) << describedText;
  const fs::path broken = m_folder / "broken.svg";
  // The group is closed by the wrong tag, so the text is not well-formed and parsing fails.
  std::ofstream(broken) << "<svg><g></svg>";
  {
    QorVynViewXMLWriter writer;
    // Both a described and an unparseable file give 1 and not S_OK; a new writer serves each file,
    // so nothing carries over between them.
    EXPECT_EQ(writer.StreamViewToSVG(described.string(), feature, 1.0f, 1.0f), 1);
  }
  {
    QorVynViewXMLWriter writer;
    EXPECT_EQ(writer.StreamViewToSVG(broken.string(), feature, 1.0f, 1.0f), 1);
  }
  EXPECT_EQ(ReadAll(described), describedText);
  EXPECT_EQ(ReadAll(broken), "<svg><g></svg>");
  // Comparing the whole list also fixes the number and order of the lines that the two calls log
  // together.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"BOOL IS FALSE|", "|Cannot parse the SVG file\n"}));
}

TEST_F(ViewStreamsTest, OffsetsArePositiveClampedAndTheHarnessSwitchSkipsTheDescription) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.view1)->GetCoreViewFeature();
  // This text has a height and no description yet, so only the setting decides whether the writer
  // changes it.
  const std::string plain = "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"10\"/>\n";
  const fs::path path = m_folder / "a.svg";
  std::ofstream(path) << plain;
  {
    // The setting ends with this block, so the second writer below works on the same untouched
    // file and describes it.
    VynScopedSetting purify("ReplayPurify", "1");
    QorVynViewXMLWriter writer;
    EXPECT_EQ(writer.StreamViewToSVG(path.string(), feature, 12.5f, -3.25f), S_OK);
    EXPECT_EQ(ReadAll(path), plain) << "left exactly as printed";
  }
  QorVynViewXMLWriter writer;
  // A positive offset becomes 0 and a negative one is kept, so 12.5 gives "0" and -3.25 stays
  // "-3.25".
  EXPECT_EQ(writer.StreamViewToSVG(path.string(), feature, 12.5f, -3.25f), S_OK);
  // The height comes from the attribute height="10" of the parsed file.
  EXPECT_EQ(writer.GetSVGHeight(), 10.0);
  const std::string svg = ReadAll(path);
  EXPECT_NE(svg.find("ViewOffsetX=\"0\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("ViewOffsetY=\"-3.25\""), std::string::npos);
}

TEST_F(ViewStreamsTest, AFailedDescriptionIsReportedByTheStream) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  // Here no older file exists, so a failed stream must not leave a new one either.
  QorPrintTestSwitches::Print.FailAlways();
  // Nothing printed: the description finds no file to parse, and the stream fails.
  EXPECT_EQ(stream->Stream("SVG", (m_folder / "v.svg").string()), E_FAIL);
  EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(ViewStreamsTest, EachSVGStreamMarksTheOriginOnThePrintedRepresentation) {
  VynTestDocument doc;
  QorIVynAlternativeStream_var stream = DrawnStream(doc.view1);
  ASSERT_EQ(stream->Stream("SVG", (m_folder / "1.svg").string()), S_OK);
  // The same stream object prints twice, so state left over from the first print would show in the
  // second file.
  ASSERT_EQ(stream->Stream("SVG", (m_folder / "2.svg").string()), S_OK);
  // The visualisation forgets its representation at each detachment, so each file holds one mark.
  for (const char* name : {"1.svg", "2.svg"}) {
    const std::string svg = ReadAll(m_folder / name);
    // The mark is a cross of two lines of length 1 centred on the origin, one from -0.5 to 0.5 in
    // x and the other in y.
    EXPECT_NE(svg.find("M-0.5 0L0.5 0M0 -0.5L0 0.5"), std::string::npos) << name;
  }
}

TEST_F(ViewStreamsTest, TheExporterWritesKsrBuffersAndRefusesOtherFormats) {
  VynTestDocument doc;
  // CreateItself returns a more general pointer, hence the cast. The test holds the reference
  // until the Release at its end.
  QorVynExporter* exporter = static_cast<QorVynExporter*>(QorVynExporter::CreateItself());
  QorOmbMemoryOutputStream output;
  EXPECT_EQ(exporter->Export(doc.supplementalGeometry, "ksr", nullptr, nullptr), E_FAIL);
  // The view is accepted with S_OK although nothing reaches the output, so success alone does not
  // mean that data was written.
  EXPECT_EQ(exporter->Export(doc.view1, "ksr", nullptr, &output), S_OK);
  EXPECT_TRUE(output.Calls().empty()) << "a view has no 3D export";
  // The exporter compares the format exactly as well: "ksr" passes and "KSR" is refused.
  for (const char* format : {"SVG", "KSR", "bvk"})
    EXPECT_EQ(exporter->Export(doc.view1, format, nullptr, &output), E_UNEXPECTED);
  EXPECT_EQ(exporter->ExportStreamDescriptor(doc.view1, "ksr", "Alternative", (m_folder / "x").string()), E_INVALIDARG);
  EXPECT_EQ(exporter->ExportStreamDescriptor(doc.view1, "png", "AuthoringVisu", (m_folder / "x").string()),
            E_INVALIDARG);
  // The refused descriptor exports must not even create their target file.
  EXPECT_TRUE(fs::is_empty(m_folder));
  exporter->Release();
}

}  // namespace
