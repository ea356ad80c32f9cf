// Threads as the object model allows them: several threads, each on a document of its own (built
// one thread at a time), query it, stream its views to SVG and KSR, print its sheet to PNG and draw
// thumbnails, round after round, while another thread stands test doubles in and out. Every round
// must give what one thread alone gives; the sanitizers (ThreadSanitizer in the tsan preset) and the
// debug builds' thread checks watch the rest.
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "Qor2DRep.h"
#include "QorCoreViewDrawing.h"
#include "QorIAlias.h"
#include "QorISheetThumbnail.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIZebSheetFormat.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPrintImages.h"
#include "QorPrintRender.h"
#include "QorPrintables.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

// The double that the doubles thread stands in and out: a display name for a foreign component.
class StressAlias : public QorIAlias {
  QOR_DECLARE_CLASS(StressAlias)
 public:
  QorUnicodeString GetAlias() override { return "stood in"; }
};
QOR_IMPLEMENT_CLASS(StressAlias, TypeOfClass_StatelessExtension, QorIAlias, "QorVynStressNone")

namespace {

constexpr int kWorkers = 8;
constexpr int kRounds = 20;
/// The doubles thread swaps until the workers are done, at most this often.
constexpr int kMaxSwaps = 1000000;

std::string ReadAll(const fs::path& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The size of a PNG file and its RGB pixels, read back with libpng's reader; empty when unreadable.
std::string DecodePNG(const fs::path& iPath) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath.c_str())) return "";
  image.format = PNG_FORMAT_RGB;
  std::string pixels(PNG_IMAGE_SIZE(image), '\0');
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return "";
  return std::to_string(image.width) + "x" + std::to_string(image.height) + ":" + pixels;
}

/// What the platform's 2D visualisation of a core view feature builds: a bag with the feature's
/// drawing.
QorRep* DrawingRep(QorBaseUnknown* iFeature) {
  Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
  QorICoreViewDrawing_var drawing(iFeature);
  if (Qor2DBagRep* content = bag && drawing ? drawing->GetDrawing() : nullptr) bag->AddChild(content);
  return bag;
}

/// A filled square of the side at the origin of the view's drawing.
void DrawSquare(const QorBaseUnknown_var& iView, double iSide, int iRed, int iGreen, int iBlue) {
  QorIVynCoreViewFeatAccess_var access(iView);
  QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr;
  if (!bag) return;
  Qor2DPolylineRep* square = Qor2DPolylineRep::CreateRectangle(0, 0, iSide, iSide, true);
  square->SetColor(iRed, iGreen, iBlue);
  bag->AddChild(square);
  square->Release();
}

/// A layout with one ISO A4 sheet that places two drawn views, in a session of its own.
struct StressDocument {
  StressDocument() {
    sheet = VynKit::NewSheet();
    layout = VynKit::NewLayout();
    sheetInstance = VynKit::NewSheetInstance(sheet, layout);
    if (QorIZebSheetFormat_var format{sheet}) formatSet = SUCCEEDED(format->SetSheetFormatByName("ISO A4 Portrait"));
    front = VynKit::NewView();
    side = VynKit::NewView();
    DrawSquare(front, 20, 255, 0, 0);
    DrawSquare(side, 10, 0, 0, 255);
    frontInstance = VynKit::PlaceViewDegrees(front, sheet, 60, 50, 0, 1);
    sideInstance = VynKit::PlaceViewDegrees(side, sheet, 200, 120, 90, 2);
  }
  ~StressDocument() {
    for (QorBaseUnknown_var* h : {&sideInstance, &frontInstance, &side, &front, &sheetInstance, &layout, &sheet})
      *h = nullptr;
  }

  VynTestSession session;  // made first, dropped last
  QorBaseUnknown_var sheet, layout, sheetInstance, front, side, frontInstance, sideInstance;
  bool formatSet = false;
};

/// What one round gives.
struct Round {
  std::string query;  // the labels the containers list
  std::string svg, ksr;
  std::string printed, layoutThumbnail, sheetThumbnail;  // decoded PNGs
  bool operator==(const Round&) const = default;
};

std::string Labels(const QorListValQorBaseUnknown_var& iList) {
  std::string labels;
  for (const QorBaseUnknown_var& element : iList) {
    labels += QorOMRecorder::Label(element);
    QorIVynPLMInstance_var instance(element);
    if (QorBaseUnknown_var reference = instance ? instance->GetReference() : QorBaseUnknown_var())
      labels += "->" + QorOMRecorder::Label(reference);
    labels += " ";
  }
  return labels;
}

/// Writes a pixel image (taken over) as PNG and decodes it.
std::string ThumbnailPNG(QorPixelImage* iImage, const fs::path& iPath) {
  std::unique_ptr<QorPixelImage> image(iImage);
  if (!image || FAILED(image->WritePNG(iPath.string()))) return "";
  return DecodePNG(iPath);
}

/// One round on a document: every file goes into the folder.
Round RunRound(const StressDocument& iDoc, const fs::path& iFolder) {
  Round round;
  QorIVynSheetsContainer_var sheets(iDoc.layout);
  QorIVynViewsContainer_var views(iDoc.sheet);
  round.query = (sheets ? Labels(sheets->GetSheetInstances()) : "no sheets") + "| " +
                (views ? Labels(views->GetViewInstances()) : "no views");

  QorIVynCoreRefWithStream_var withStream(iDoc.front);
  QorIVynAlternativeStream_var stream(withStream ? withStream->GetStreamRep() : QorBaseUnknown_var());
  if (stream) {
    if (SUCCEEDED(stream->Stream("SVG", (iFolder / "front.svg").string()))) round.svg = ReadAll(iFolder / "front.svg");
    if (SUCCEEDED(stream->Stream("ksr", (iFolder / "front.ksr").string()))) round.ksr = ReadAll(iFolder / "front.ksr");
  }

  QorIPrintable_var printable(iDoc.sheet);
  std::unique_ptr<QorPrintImage> image(printable ? printable->GetImage() : nullptr);
  int width = 0, height = 0;
  if (image && SUCCEEDED(QorPrintWriteImagePNG(image.get(), (iFolder / "sheet.png").string(), 1.0, &width, &height)))
    round.printed = DecodePNG(iFolder / "sheet.png");
  image.reset();
  // The views' backgrounds, made for the print, hold their views until deactivated.
  for (const QorBaseUnknown_var& instance : views ? views->GetViewInstances() : QorListValQorBaseUnknown_var())
    if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instance}) context->DeactivateVisuBackground();

  QorISheetThumbnail_var layoutThumbnail(iDoc.layout), sheetThumbnail(iDoc.sheet);
  if (layoutThumbnail)
    round.layoutThumbnail = ThumbnailPNG(layoutThumbnail->GetSheetThumbnail("1"), iFolder / "layout-1.png");
  if (sheetThumbnail)
    round.sheetThumbnail = ThumbnailPNG(sheetThumbnail->GetSheetThumbnail(""), iFolder / "sheet-1.png");
  return round;
}

/// A temporary folder, removed with everything in it.
class ScopedFolder {
 public:
  ScopedFolder() {
    std::string pattern = (fs::temp_directory_path() / "vynstress.XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~ScopedFolder() {
    std::error_code error;
    if (!m_path.empty()) fs::remove_all(m_path, error);
  }
  const fs::path& Path() const { return m_path; }

 private:
  fs::path m_path;
};

class ThreadStressTest : public VynKitTest {
 protected:
  VynVisus m_visus;
};

TEST_F(ThreadStressTest, ThreadsOnDocumentsOfTheirOwnGetWhatOneThreadAloneGets) {
  m_visus.script.twoDRep = DrawingRep;
  m_visus.AnswerOn(VynVisu::TwoD, "QorVynCoreViewFeature");
  ScopedFolder folder;
  ASSERT_FALSE(folder.Path().empty());

  // What one thread alone gets, every part of it there.
  Round expected;
  {
    StressDocument doc;
    ASSERT_TRUE(doc.formatSet);
    fs::create_directories(folder.Path() / "alone");
    expected = RunRound(doc, folder.Path() / "alone");
  }
  EXPECT_EQ(expected.query, "SheetInstance.1->Sheet.1 | ViewInstance.1->View.1 ViewInstance.2->View.2 ");
  EXPECT_NE(expected.svg.find("<svg"), std::string::npos);
  EXPECT_FALSE(expected.ksr.empty());
  // The sheet lies 297 x 210 mm: one pixel a millimetre.
  EXPECT_EQ(expected.printed.substr(0, 8), "297x210:");
  EXPECT_EQ(expected.layoutThumbnail.substr(0, 8), "297x210:");
  EXPECT_EQ(expected.sheetThumbnail.substr(0, 8), "297x210:");
  // The views' neighbours that this document lacks log the same check lines at every round.
  const std::size_t linesOfARound = QorOMLog::Errors().size();

  // The foreign component the doubles thread asks, made before the threads start.
  VynTestSession own;
  QorBaseUnknown_var foreign = own.NewForeign("QorVynStressForeign");
  ASSERT_FALSE(QorIAlias_var(foreign));

  std::mutex building;  // documents are built and dropped one thread at a time
  std::barrier built(kWorkers), done(kWorkers);
  std::atomic<int> working{kWorkers};
  std::vector<std::vector<Round>> rounds(kWorkers);
  std::vector<std::thread> threads;
  for (int t = 0; t < kWorkers; ++t) {
    threads.emplace_back([&, t] {
      const fs::path mine = folder.Path() / ("thread-" + std::to_string(t));
      fs::create_directories(mine);
      std::unique_ptr<StressDocument> doc;
      {
        std::lock_guard lock(building);
        doc = std::make_unique<StressDocument>();
      }
      built.arrive_and_wait();
      for (int r = 0; r < kRounds; ++r) rounds[t].push_back(RunRound(*doc, mine));
      working.fetch_sub(1);
      done.arrive_and_wait();
      std::lock_guard lock(building);
      doc.reset();
    });
  }
  // Meanwhile the dictionary changes under the workers' lookups: a double stands in and out again,
  // and its own component answers through it.
  int swaps = 0, stoodIn = 0;
  threads.emplace_back([&] {
    for (; working.load() > 0 && swaps < kMaxSwaps; ++swaps) {
      auto alias = VynKit::Double<QorIAlias, StressAlias>("QorVynStressForeign");
      QorIAlias_var answered(foreign);
      if (answered && answered->GetAlias() == "stood in") ++stoodIn;
    }
  });
  for (std::thread& thread : threads) thread.join();

  RecordProperty("swaps", swaps);
  EXPECT_GT(swaps, 0);
  EXPECT_EQ(stoodIn, swaps);
  EXPECT_FALSE(QorIAlias_var(own.NewForeign("QorVynStressForeign"))) << "every double is out again";
  for (int t = 0; t < kWorkers; ++t) {
    ASSERT_EQ(rounds[t].size(), static_cast<std::size_t>(kRounds));
    for (int r = 0; r < kRounds; ++r) EXPECT_TRUE(rounds[t][r] == expected) << "thread " << t << ", round " << r;
  }
  EXPECT_TRUE(QorOMLog::Assertions().empty()) << "a thread check reported: " << QorOMLog::Assertions().front();
  EXPECT_EQ(QorOMLog::Errors().size(), linesOfARound * (1 + kWorkers * kRounds));
  foreign = nullptr;
}

}  // namespace
