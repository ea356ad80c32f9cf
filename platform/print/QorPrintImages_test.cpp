// Print images and the print scene: compositions and their descriptions, image arrays, the print
// toolbox's records and failures, the render technology, and the PNG of a rendered image, read back
// with libpng's reader.
#include "QorPrintImages.h"
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorIZebPrintArea.h"
#include "QorKsr.h"
#include "QorPrintEngine.h"
#include "QorPrintRender.h"
#include "QorPrintScene.h"
#include "QorPrintTestSwitches.h"
#include "QorPrintables.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVyn3DBagReps.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The RGB pixels of a PNG file, read back with libpng's reader.
bool ReadPNG(const std::string& iPath, int& oWidth, int& oHeight, std::vector<unsigned char>& oPixels) {
  // The simplified libpng API checks the version before it reads, so the structure must be zeroed
  // and the version set first.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath.c_str())) return false;
  // The format must be set between the two reads: it sets both the buffer size and the conversion.
  // A page of 200 by 100 pixels in RGB takes 200 * 100 * 3 = 60000 bytes.
  image.format = PNG_FORMAT_RGB;
  oPixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed rows, top row first, which the pixel lookup in the
  // page test relies on.
  if (!png_image_finish_read(&image, nullptr, oPixels.data(), 0, nullptr)) return false;
  oWidth = static_cast<int>(image.width);
  oHeight = static_cast<int>(image.height);
  return true;
}

/// An object with a print area of 100 by 50 millimetres.
class PrintAreaObject : public QorIZebPrintArea {
  QOR_DECLARE_CLASS(PrintAreaObject)
 public:
  // The page test depends on these numbers: at 2 pixels per millimetre they must give a page of
  // 200 by 100 pixels.
  HRESULT GetPrintArea(double* ioArea) override {
    ioArea[0] = 0.0;
    ioArea[1] = 0.0;
    ioArea[2] = 100.0;
    ioArea[3] = 50.0;
    return S_OK;
  }
  // Accepts the area and ignores it, so the paper size cannot drift during a test.
  HRESULT SetPrintArea(double*) override { return S_OK; }
  HRESULT GetPrintAreaActivation(bool* oActive) override {
    *oActive = true;
    return S_OK;
  }
  HRESULT SetPrintAreaActivation(bool) override { return S_OK; }
};

// Fixture that makes leaks fail the test: it notes how many representations and images are alive
// before the body and expects the same counts afterwards. It also clears the process-wide state
// the tests change, namely failure switches, recorded toolbox calls and the render technology
// answer.
class PrintImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorZebPrintToolbox::ResetCalls();
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qorprintimages.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_folder = pattern;
    // Baselines instead of zero, since objects alive before the test are not its leaks.
    m_reps = QorRep::LiveReps();
    m_images = QorPrintImage::LiveImages();
  }
  void TearDown() override {
    fs::remove_all(m_folder);
    QorFailureSwitch::ResetEverySwitch();
    // Removes the answer a test may have installed; left in place it would decide the technology
    // in later tests of the same process.
    QorPrintSetBestRenderTechnologyForTests(nullptr);
    // The test body has returned by now, so its local scenes and supports are already destroyed
    // and only real leaks remain in the count.
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
    EXPECT_EQ(QorPrintImage::LiveImages(), m_images);
  }
  fs::path m_folder;
  long m_reps = 0;
  long m_images = 0;
};

/// A print scene over an object of 100 by 50: a 3D support, a framing 2D viewpoint and a main 3D
/// viewpoint holding a light, a red filled box (2D, carried into space at x 10..30, y 10..20) and a
/// blue 3D line from (50, 25) to (90, 25).
struct Scene {
  QorBaseUnknown_var object;
  QorSupport support{0, 0, nullptr};
  Qor2DViewpoint framing;
  Qor3DViewpoint space;
  Scene() {
    // The handle holds its own reference, so the one from `new` is released at once and the object
    // lives exactly as long as the handle.
    object = QorBaseUnknown_var(new PrintAreaObject);
    object->Release();
    // The next three steps build on each other: the support gets its paper from the object, the
    // framing viewpoint is fitted to the print area, and the 3D viewpoint is then derived from
    // that framing. Deriving it earlier would use an unframed viewpoint.
    QorZebPrintToolbox::Init3DSupport(object, &support, 2, 3, 0, 10);
    QorZebPrintToolbox::ReframeViewpointOnPrintArea(object, &support, &framing, 2);
    space.SetMain3DViewpoint(1);
    QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(&framing, &support, &space);
    // The light is one of the three main representations that the description test counts.
    Qor3DLightSourceRep* light =
        Qor3DLightSourceRep::CreateRep(0, 0, QorMathOf, QorMathDirectionf(0.38f, 0.15f, 0.9f), 180.0f);
    space.AddRep(light);
    light->Release();
    Qor2DPolylineRep* box = Qor2DPolylineRep::CreateRectangle(0, 0, 20, 10, true);
    box->SetColor(255, 0, 0);
    Qor2DTo3DRep* carrier = Qor2DTo3DRep::CreateRep();
    carrier->AddChild(box);
    // The carrier keeps the box alive from here; without this release the live count in TearDown
    // would be one too high.
    box->Release();
    // Moves the box corner (20, 10) to (30, 20) on the page. The depth of -5 does not show,
    // because rendering looks at the plane from above.
    carrier->SetMatrix(Qor4x4Matrix(QorMathVectorf(10.0f, 10.0f, -5.0f)));
    space.AddRep(carrier);
    carrier->Release();
    Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({{50, 25, 3}, {90, 25, 3}}, false);
    line->SetColor(0, 0, 255);
    space.AddRep(line);
    line->Release();
    // The framing viewpoint is added first, yet the description lists the 3D one first, so its
    // text does not simply follow the order of these calls.
    support.AddViewpoint(&framing, 1);
    support.AddViewpoint(&space, 1);
    support.Set2DLayoutPrintMode(0);
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(PrintAreaObject, TypeOfClass_Implementation, QorIZebPrintArea, "QorNull")

TEST_F(PrintImagesTest, ACompositionTakesItsImagesOverAndDescribesThem) {
  Scene scene;
  auto* composition = new QorPrintCompositionImage;
  composition->SetTitle("Title");
  composition->SetDescription("Print of a \"box\"");
  auto* sub = new QorPrintSupportImage(&scene.support, &scene.framing, 7);
  // From here the composition owns the image, and the test must not delete it itself.
  EXPECT_EQ(composition->AddImage(sub, 0.0f, 0.0f, 1.0f, 0, 0), S_OK);
  // A second entry for the same image would have it deleted twice by the composition.
  EXPECT_EQ(composition->AddImage(sub, 0.0f, 0.0f, 1.0f, 0, 0), E_INVALIDARG);
  EXPECT_EQ(composition->AddImage(nullptr, 0.0f, 0.0f, 1.0f, 0, 0), E_INVALIDARG);
  // A composition inside itself would never end when described, rendered or deleted, as these walk
  // down the sub-images.
  EXPECT_EQ(composition->AddImage(composition, 0.0f, 0.0f, 1.0f, 0, 0), E_INVALIDARG);
  EXPECT_EQ(composition->GetImageCount(), 1);
  // The quotes in the description come out escaped. The nested image is indented by four spaces,
  // two levels below the composition. View mode 0x3 and the 100 x 50 paper come from the scene's
  // Init3DSupport call, and the 3 main representations are the light, the carrier and the line.
  EXPECT_EQ(composition->Describe(),
            "image composition title \"Title\" description \"Print of a \\\"box\\\"\" stroke-font ratio 1\n"
            "  sub-images 1\n"
            "  sub-image 1 at 0 0 scale 1\n"
            "    image support title \"\" description \"\" stroke-font ratio 1\n"
            "      render code 7\n"
            "      support 3D view mode 0x3 layout print mode 0 culling -1 paper 100 x 50\n"
            "        viewpoint 3D main representations 3\n"
            "        viewpoint 2D framing representations 0\n"
            "      frame 0 0 100 50\n");
  // Deletes the image, so afterwards `sub` is only an address that matches nothing held and must
  // not be followed.
  EXPECT_EQ(composition->ReleaseImage(sub), S_OK);
  EXPECT_EQ(composition->ReleaseImage(sub), S_FALSE);
  // Leaves one image inside, so that the destructor has something to delete; TearDown's image
  // count would show it if it stayed alive.
  composition->AddImage(new QorPrintSupportImage(&scene.support, &scene.framing, 2), 0.0f, 0.0f, 1.0f, 0, 0);
  delete composition;  // deletes the image it still holds
}

TEST_F(PrintImagesTest, ImagesCarryTheStrokeFontRatioInForceAndArraysKnowTheirSize) {
  // The ratio is shared by the whole process, so the old value is kept and put back before any
  // check can fail.
  double before = QorPrintPropertiesManager::GetStrokeFontPrintRatio();
  QorPrintPropertiesManager::SetStrokeFontPrintRatio(0.5);
  auto* image = new QorPrintCompositionImage;
  QorPrintPropertiesManager::SetStrokeFontPrintRatio(before);
  // Still 0.5 although the setting is already restored: the image takes the ratio when it is made
  // and does not follow later changes.
  EXPECT_EQ(image->GetStrokeFontPrintRatio(), 0.5);

  QorPrintImage** array = QorPrintAllocImageArray(3);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(QorPrintImageArraySize(array), 3);
  EXPECT_EQ(array[0], nullptr);
  EXPECT_EQ(array[2], nullptr);
  // Only the middle entry is filled, so the deletion below must pass over the null entries on both
  // sides and still delete the image.
  array[1] = image;
  QorPrintDeleteImageArray(array);
  EXPECT_EQ(QorPrintAllocImageArray(-1), nullptr);
  EXPECT_EQ(QorPrintImageArraySize(nullptr), 0);

  QorPrintTestSwitches::ImageAllocation.FailNext(1);
  // The image's operator new is noexcept, so when it returns null the constructor is not run and
  // the whole expression is null. Code that makes images has to test for that.
  EXPECT_EQ(new QorPrintCompositionImage, nullptr);
}

TEST_F(PrintImagesTest, TheToolboxRecordsItsArgumentsAndFailsUnderItsSwitches) {
  QorSupport support(0, 0, nullptr), sized(0, 0, nullptr), flat(0, 0, nullptr);
  Qor2DViewpoint viewpoint;
  // The first support gets its paper through a null object, the other two through explicit sizes,
  // which covers both forms of the call.
  EXPECT_EQ(QorZebPrintToolbox::Init3DSupport(QorBaseUnknown_var(), &support, 2, 0x2001, 1, 10), S_OK);
  EXPECT_EQ(QorZebPrintToolbox::Init3DSupport(QorBaseUnknown_var(), 420.0f, 297.0f, &sized, 1, 11, 0, 10), S_OK);
  EXPECT_EQ(QorZebPrintToolbox::Init2DSupport(QorBaseUnknown_var(), 60.0f, 40.0f, &flat, 1, 11, 10), S_OK);
  // The explicit form frames from the origin, hence the maxima of 60 and 40 checked below.
  EXPECT_EQ(QorZebPrintToolbox::ReframeViewpointOnPrintArea(60.0f, 40.0f, &flat, &viewpoint), S_OK);
  // An object without format or print area prints on A4.
  EXPECT_EQ(support.GetPrintDimension(), 3);
  EXPECT_EQ(support.GetPrintPaperWidth(), 210.0);
  EXPECT_EQ(support.GetPrintPaperHeight(), 297.0);
  EXPECT_EQ(support.GetViewMode(), 0x2001);
  EXPECT_EQ(sized.GetPrintPaperWidth(), 420.0);
  EXPECT_EQ(flat.GetPrintDimension(), 2);
  EXPECT_EQ(viewpoint.GetFrame().GetXMax(), 60.0);
  EXPECT_EQ(viewpoint.GetFrame().GetYMax(), 40.0);

  std::vector<QorZebPrintToolboxCall> calls = QorZebPrintToolbox::GetCalls();
  // View mode calls are left out of the comparison, so only the order of the four calls made above
  // counts.
  std::vector<std::string> operations;
  for (const auto& call : calls)
    if (call.operation != "SetViewModeOnSupport") operations.push_back(call.operation);
  EXPECT_EQ(operations, (std::vector<std::string>{"Init3DSupport", "Init3DSupport", "Init2DSupport",
                                                  "ReframeViewpointOnPrintArea"}));
  // Finds the first record for a support and an operation. If there is none it returns an empty
  // record, so the comparisons below fail with a readable difference and do not crash.
  auto find = [&](const QorSupport* s, const char* op) {
    for (const auto& call : calls)
      if (call.support == s && call.operation == op) return call;
    return QorZebPrintToolboxCall{};
  };
  // The numbers are the numeric arguments in call order. The sized form puts the width and height
  // first, so 420 and 297 lead its list.
  EXPECT_EQ(find(&support, "Init3DSupport").numbers, (std::vector<double>{2, 0x2001, 1, 10}));
  EXPECT_EQ(find(&sized, "Init3DSupport").numbers, (std::vector<double>{420, 297, 1, 11, 0, 10}));
  EXPECT_EQ(find(&flat, "Init2DSupport").numbers, (std::vector<double>{60, 40, 1, 11, 10}));
  EXPECT_EQ(find(&flat, "ReframeViewpointOnPrintArea").viewpoint, &viewpoint);

  QorSupport refused(0, 0, nullptr);
  struct Case {
    // Pairs a switch with the call it must break. The call is stored as a function so that it runs
    // only after the switch is armed.
    QorFailureSwitch& sw;
    std::function<HRESULT()> call;
  };
  Qor3DViewpoint space;
  Case cases[] = {
      {QorPrintTestSwitches::Init3DSupport,
       [&] { return QorZebPrintToolbox::Init3DSupport(QorBaseUnknown_var(), &refused, 2, 3, 0, 10); }},
      {QorPrintTestSwitches::Init2DSupport,
       [&] { return QorZebPrintToolbox::Init2DSupport(QorBaseUnknown_var(), &refused, 2, 11, 10); }},
      {QorPrintTestSwitches::ReframeViewpointOnPrintArea,
       [&] { return QorZebPrintToolbox::ReframeViewpointOnPrintArea(QorBaseUnknown_var(), &refused, &viewpoint, 2); }},
      {QorPrintTestSwitches::Setup3DVptEquivalent2DVpt,
       [&] { return QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(&viewpoint, &refused, &space); }},
  };
  for (Case& c : cases) {
    // Armed for a single call, so a switch cannot spill over into the next case.
    c.sw.FailNext(1);
    EXPECT_EQ(c.call(), E_FAIL) << c.sw.Name();
    // Failed calls are recorded too, with their result.
    EXPECT_EQ(QorZebPrintToolbox::GetCalls().back().result, E_FAIL) << c.sw.Name();
  }
  // The failed calls must leave their targets alone: the support has no print dimension yet, and
  // the viewpoint keeps the frame of 60 it got earlier.
  EXPECT_EQ(refused.GetPrintDimension(), 0);
  EXPECT_EQ(viewpoint.GetFrame().GetXMax(), 60.0);
  EXPECT_EQ(QorZebPrintToolbox::Init3DSupport(QorBaseUnknown_var(), nullptr, 2, 3, 0, 10), E_INVALIDARG);
}

TEST_F(PrintImagesTest, TheBestRenderTechnologyFollowsTheViewModeUnlessATestAnswers) {
  QorSupport support(1, 1, nullptr);
  struct Case {
    int mode, technology;
  } cases[] = {{1, 0}, {3, 3}, {0x2001, 1}};
  // Modes 1 and 0x2001 share their lowest bit but give 0 and 1, so the higher bit has to be taken
  // into account.
  for (const Case& c : cases) {
    QorZebPrintToolbox::SetViewModeOnSupport(&support, c.mode);
    EXPECT_EQ(QorPrintGetBestRenderTechnologyForViewMode(&support), c.technology) << c.mode;
  }
  QorPrintSetBestRenderTechnologyForTests([](QorSupport*) { return 9; });
  // The support is still in mode 0x2001, which gave 1 above; 9 proves that the installed answer
  // wins.
  EXPECT_EQ(QorPrintGetBestRenderTechnologyForViewMode(&support), 9);
}

TEST_F(PrintImagesTest, TheLightAndTheMatrixKeepWhatTheyAreGiven) {
  Qor3DLightSourceRep* light =
      Qor3DLightSourceRep::CreateRep(0, 0, QorMathOf, QorMathDirectionf(0.38f, 0.15f, 0.9f), 180.0f);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->GetAngle(), 180.0f);
  // An empty box means that a light does not enlarge the extent of what it is placed with.
  EXPECT_TRUE(light->GetBoundingBox().IsEmpty());
  light->Release();
  QorPrintTestSwitches::CreateLight.FailNext(1);
  EXPECT_EQ(Qor3DLightSourceRep::CreateRep(0, 0, QorMathOf, QorMathDirectionf(), 1.0f), nullptr);
  QorMathTransformation moved = Qor4x4Matrix(QorMathVectorf(1.0f, 2.0f, -3.0f));
  // The origin goes to (1, 2, -3); checking z shows that the depth survives the conversion from
  // matrix to transformation.
  QorMathPoint p = moved * QorMathPoint(0, 0, 0);
  EXPECT_EQ(p.GetZ(), -3.0);
}

TEST_F(PrintImagesTest, ARenderedImageShowsTheSceneOnItsPaper) {
  Scene scene;
  auto* composition = new QorPrintCompositionImage;
  composition->AddImage(new QorPrintSupportImage(&scene.support, &scene.framing, 2), 0.0f, 0.0f, 1.0f, 0, 0);
  std::string path = (m_folder / "page.png").string();
  int width = 0, height = 0;
  ASSERT_EQ(QorPrintWriteImagePNG(composition, path, 2.0, &width, &height), S_OK);
  // The file is complete, so the composition and its support image can go before the pixels are
  // read back.
  delete composition;
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 100);

  int w = 0, h = 0;
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(ReadPNG(path, w, h, pixels));
  ASSERT_EQ(w, 200);
  ASSERT_EQ(h, 100);
  // Millimetres (x up from the left, y up from the bottom) to a pixel's colour.
  auto at = [&](double x, double y) {
    // PNG rows run downwards while millimetres run upwards, so y is flipped. For (20, 15) the
    // column is 40 and the row 100 - 30 = 70, which gives the index 3 * (70 * 200 + 40) = 42120. A
    // y of 0 would give row 100, one past the last, so points must lie above the bottom edge.
    int px = static_cast<int>(x * 2.0), py = static_cast<int>(h - y * 2.0);
    std::size_t i = 3 * (static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px));
    return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  EXPECT_EQ(at(20, 15), (std::vector<int>{255, 0, 0}));  // inside the box
  EXPECT_EQ(at(70, 25), (std::vector<int>{0, 0, 255}));  // on the line
  EXPECT_EQ(at(5, 45), (std::vector<int>{255, 255, 255}));
  // Right of the box, which ends at x 30, and below the line at y 25: the fill must not spill
  // over.
  EXPECT_EQ(at(40, 15), (std::vector<int>{255, 255, 255}));

  // No framed support: nothing to render.
  QorPrintCompositionImage empty;
  QorPixelImage* none = nullptr;
  // An empty composition is a valid argument but yields no page, hence E_FAIL; a null image is
  // refused earlier as a bad argument. The output is null in both cases.
  EXPECT_EQ(QorPrintRenderImage(&empty, 2.0, none), E_FAIL);
  EXPECT_EQ(QorPrintRenderImage(nullptr, 2.0, none), E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
}

TEST_F(PrintImagesTest, PrintParametersStartFromTheirDefaults) {
  QorPrintParameters parameters;
  EXPECT_EQ(parameters.GetMapToPaper(), 0);
  EXPECT_EQ(parameters.GetScale(), 1.0f);
  QorRawCollint numbers;
  parameters.GetVisuParameters()->GetImageNumList(numbers);
  ASSERT_EQ(numbers.Size(), 1);
  EXPECT_EQ(numbers[1], -1);
  // The list is 1-based with one entry, and reading past its end gives 0.
  EXPECT_EQ(numbers[2], 0);
  parameters.SetMargins(0, 0, 0, 0);
  parameters.GetCurrentForm()->SetSize(420.0f, 297.0f, 0);
  // Copied after the form and the margins were changed, so the checks show that the copy carries
  // the changed values and not the defaults.
  QorPrintParameters copy = parameters;
  EXPECT_EQ(copy.GetCurrentForm()->GetWidth(), 420.0f);
  EXPECT_EQ(copy.GetMargins(), (QorPrintMargins{0, 0, 0, 0}));
}

TEST_F(PrintImagesTest, TwoDDrawingsCarriedIntoSpaceReadBackFromKsr) {
  Qor2DTo3DRep* carrier = Qor2DTo3DRep::CreateRep();
  Qor2DPolylineRep* box = Qor2DPolylineRep::CreateRectangle(0, 0, 20, 10, true);
  carrier->AddChild(box);
  box->Release();
  carrier->Set2DPriorityAsZ(1);
  carrier->SetMatrix(Qor4x4Matrix(QorMathVectorf(0.0f, 0.0f, -2.5f)));
  // Taken before reading, as the reference for the second writing below.
  const std::string text = QorKsrText(carrier, 575);
  QorRep* read = nullptr;
  ASSERT_EQ(QorReadKsr(text.data(), text.size(), read), 0) << text;
  auto* back = dynamic_cast<Qor2DTo3DRep*>(read);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetChildCount(), 1);
  EXPECT_EQ(back->Get2DPriorityAsZ(), 1);
  // Comparing the texts also covers what is not checked singly, such as the box and the matrix, as
  // far as the format writes them.
  EXPECT_EQ(QorKsrText(back, 575), text);
  // `back` is the same object as `read` under another type, so one release is enough.
  read->Release();
  carrier->Release();
}
