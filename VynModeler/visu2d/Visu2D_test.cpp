// The 2D visualisation of sheets, views and placed instances: the sheet's bags and frame, the
// background activation, the placement, frame and grid of placed instances, and the thumbnails
// drawn from the sheet's real representation.
#include "interfaces/QorIVynGridSettings.h"
#include "interfaces/QorIVynSheetActivateBackground.h"

#include "Qor2DCustomRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIRyxSheetFormat.h"
#include "QorISheetThumbnail.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetSession.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZebSheetFormat.h"
#include "QorIZebViewMakeUp.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPixelImage.h"
#include "QorRyxBase2DGrid.h"
#include "QorZebFrameReps.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "QorZebVisuEventsToolbox.h"
#include "VynDoubles.h"
#include "VynTestKit.h"
#include "interfaces/QorIVynActivateLook.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Null covers two cases, a sheet without a 2D visualisation and a representation that is not a
// bag, so the tests assert on the result before they use it.
Qor2DBagRep* SheetRep(QorBaseUnknown* iSheet) {
  QorI2DGeoVisu_var visu(iSheet);
  return visu ? dynamic_cast<Qor2DBagRep*>(visu->GiveRep()) : nullptr;
}

/// Gives the sheet an A4 landscape format (297 x 210) and shows or hides its frame.
void ShowSheetFrame(QorBaseUnknown* iSheet, bool iShown) {
  // ASSERT_ macros return from the enclosing function, which must therefore be void. A failure
  // here ends this helper only: the calling test records the failure and goes on.
  ASSERT_EQ(QorIRyxSheetFormat_var(iSheet)->SetSheetFormatByName("ISO A4 Landscape"), S_OK);
  QorIZebSheetFormat_var format(iSheet);
  ASSERT_TRUE(format);
  ASSERT_EQ(format->SetFrameMode(iShown ? QorRyxFrameShown : QorRyxFrameHidden), S_OK);
}

Qor2DRep* FrameOf(QorRep* iBag) {
  // Children are numbered from 1 to GetChildCount() inclusive. The class name check is what makes
  // the static_cast valid, and the first match wins.
  for (int i = 1; i <= iBag->GetChildCount(); ++i)
    if (iBag->GetChild(i)->IsAKindOf("MyFrameRep")) return static_cast<Qor2DRep*>(iBag->GetChild(i));
  return nullptr;
}

}  // namespace

namespace {

// Relies on the recorder's text form: rfind with position 0 matches only at the very start of the
// string, so an event that merely mentions the dispatch further on is not counted.
int CountModifyDispatches() {
  int count = 0;
  for (const std::string& event : VynKit::RecordedEvents())
    if (event.rfind("notify DispatchModify(", 0) == 0) ++count;
  return count;
}

class Visu2DTest : public VynKitTest {};

}  // namespace

TEST_F(Visu2DTest, ASheetShowsItsBackgroundItsViewsInOrderAndItsFrame) {
  VynTestDocument doc;
  ShowSheetFrame(doc.sheet1, true);
  Qor2DBagRep* root = SheetRep(doc.sheet1);
  ASSERT_NE(root, nullptr);
  // The order of the children is the drawing structure the other tests also rely on: 1 is the
  // background, 2 the bag of views, 3 the frame. Without a frame the count drops to 2 and the
  // first two keep their places.
  ASSERT_EQ(root->GetChildCount(), 3);
  EXPECT_EQ(root->GetVisualPriority(), 21);
  auto* views = dynamic_cast<Qor2DBagRep*>(root->GetChild(2));
  ASSERT_NE(views, nullptr);
  ASSERT_EQ(views->GetChildCount(), 2);
  // The bag holds the very representations of the placed instances, compared by pointer, in the
  // order viewInstance1 then captureOnSheet.
  EXPECT_EQ(views->GetChild(1), QorI2DGeoVisu_var(doc.viewInstance1)->GetRep());
  EXPECT_EQ(views->GetChild(2), QorI2DGeoVisu_var(doc.captureOnSheet)->GetRep());
  EXPECT_TRUE(root->GetChild(3)->IsAKindOf("QorZebSheetFrameGradient"));

  // Frame mode off: no frame at the next build; "QOR_OSF_LA" is read at each build.
  QorI2DGeoVisu_var(doc.sheet1)->UnreferenceRep();
  ShowSheetFrame(doc.sheet1, false);
  // The pointer is fetched again because the earlier one belongs to the representation given up by
  // UnreferenceRep. Without that call GiveRep would have no reason to build anew and the changed
  // frame mode would not show.
  ASSERT_NE(root = SheetRep(doc.sheet1), nullptr);
  EXPECT_EQ(root->GetChildCount(), 2);
  QorI2DGeoVisu_var(doc.sheet1)->UnreferenceRep();
  ShowSheetFrame(doc.sheet1, true);
  // Set before SheetRep builds, and in force until the test ends. It turns the third child from
  // the gradient frame into QorZebSheetFrameRep.
  VynScopedSetting plain("QOR_OSF_LA", "");
  ASSERT_NE(root = SheetRep(doc.sheet1), nullptr);
  ASSERT_EQ(root->GetChildCount(), 3);
  EXPECT_TRUE(root->GetChild(3)->IsAKindOf("QorZebSheetFrameRep"));
  QorI2DGeoVisu_var(doc.sheet1)->UnreferenceRep();
  // With the representation just given up there is nothing left to update, yet the modification is
  // still answered with 1.
  EXPECT_EQ(QorI2DGeoVisu_var(doc.sheet1)->ModifyRep(QorModify(doc.sheet1.Get())), 1);
}

TEST_F(Visu2DTest, BackgroundActivationSetsPickModesAndFrameColour) {
  // One combination of inputs (active, viewMode, plainFrame) followed by the pick modes and the
  // frame colour index expected from it.
  struct Row {
    bool active;
    int viewMode;
    bool plainFrame;
    unsigned backgroundPick, viewsPick;
    int colour;
  };
  // The two pick modes swap with the flag: 1 and 0 while inactive, 0 and 1 while active. The
  // colour is 253 while inactive whatever the frame. When active, view mode 5 gives the gradient
  // frame colour 5, whereas 300 leaves it at 253; the plain frame does take 300.
  const Row rows[] = {
      {false, 5, false, 1, 0, 253},  {false, 5, true, 1, 0, 253},  {true, 5, false, 0, 1, 5},
      {true, 300, false, 0, 1, 253}, {true, 300, true, 0, 1, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.active) + " " + std::to_string(row.viewMode) + " " +
                 std::to_string(row.plainFrame));
    // A new session for each row, so that neither the activation flag nor a built representation
    // carries over from the row before.
    VynTestSession session;
    QorBaseUnknown_var sheet = session.NewSheet();
    ShowSheetFrame(sheet, true);
    std::unique_ptr<VynScopedSetting> plain;
    // Held by pointer because only some rows need it. It must exist before SheetRep below, since
    // the kind of frame is chosen during the build, and it ends with the row.
    if (row.plainFrame) plain = std::make_unique<VynScopedSetting>("QOR_OSF_LA", "");
    Qor2DBagRep* root = SheetRep(sheet);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), 3);
    QorIVynSheetActivateBackground_var activation(sheet);
    ASSERT_TRUE(activation);
    activation->SetViewMode(row.viewMode);
    // Changed without notification, then re-applied by the modification keyed by the interface.
    ASSERT_EQ(activation->SetActive(row.active, false), S_OK);
    EXPECT_EQ(QorI2DGeoVisu_var(sheet)->ModifyRep(QorModify(sheet.Get(), IID_QorIVynSheetActivateBackground)), 1);
    EXPECT_EQ(root->GetChild(1)->GetPickMode(), row.backgroundPick);
    EXPECT_EQ(root->GetChild(2)->GetPickMode(), row.viewsPick);
    auto* frame = root->GetChild(3);
    // The two kinds of frame keep their colour in different places: a custom representation has
    // one attribute set for each of its primitives, the other a single set for the whole
    // representation.
    if (auto* custom = dynamic_cast<Qor2DCustomRep*>(frame)) {
      // Without this check a frame with no primitives would skip the loop and pass without any
      // colour being compared.
      ASSERT_GT(custom->GetGPSize(), 0);
      for (int i = 1; i <= custom->GetGPSize(); ++i) {
        QorGraphicAttributeSet set;
        ASSERT_EQ(custom->GetAttribut(i, set), S_OK);
        EXPECT_EQ(static_cast<int>(set.GetColorIndex()), row.colour);
      }
    } else {
      EXPECT_EQ(frame->GetGraphicAttributes().colorIndex, row.colour);
    }
    // The session interface must report the same state as the activation extension, as 1 or 0.
    EXPECT_EQ(QorIVynSheetSession_var(sheet)->IsBackgroundActive(), row.active ? 1 : 0);
  }
}

TEST_F(Visu2DTest, AnActivationChangeIsAnnouncedOnceAndAFailedOneKeepsTheOldFlag) {
  VynTestSession session;
  QorBaseUnknown_var sheet = session.NewSheet();
  QorIVynSheetActivateBackground_var activation(sheet);
  ASSERT_TRUE(activation);
  EXPECT_EQ(activation->SetActive(true, true), S_OK);
  EXPECT_EQ(activation->SetActive(true, true), S_OK);  // the same flag: nothing sent
  // Two calls with the notification asked for, but a single dispatch: the second call finds the
  // flag already true.
  EXPECT_EQ(CountModifyDispatches(), 1);

  // Without a session nothing is kept, so the extension and the session never disagree.
  auto noSession = VynKit::Refusal("PCCMemVYNSheet", IID_QorIVynSheetSession);
  QorBaseUnknown_var lonely = session.NewSheet();
  QorIVynSheetActivateBackground_var lonelyActivation(lonely);
  EXPECT_EQ(lonelyActivation->SetActive(true, true), E_UNEXPECTED);
  EXPECT_FALSE(lonelyActivation->IsActive());
  // Still the one dispatch from the first sheet, so the refused activation announced nothing.
  EXPECT_EQ(CountModifyDispatches(), 1);
  // The single check line comes from the missing session; the two successful calls on the first
  // sheet left none.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |NULL handler"}));
}

TEST_F(Visu2DTest, APlacedCaptureIsPlacedByItsCoreInstanceAndFollowsMatrixModifications) {
  VynTestDocument doc;
  // Position (30, 40), angle -π/2 and scale 2. The negative angle makes the test cover the way
  // angles are reported back.
  QorBaseUnknown_var instance = VynKit::PlaceViewRadians(doc.capture, doc.sheet2, 30.0, 40.0, -kPi / 2, 2.0);
  ASSERT_TRUE(instance);
  QorI2DGeoVisu_var visu(instance);
  ASSERT_TRUE(visu);
  auto* bag = dynamic_cast<Qor2DBagRep*>(visu->GiveRep());
  ASSERT_NE(bag, nullptr);
  const double a = 3 * kPi / 2;  // -π/2 is reported as 3π/2
  // With a = 3π/2 the cosine is 0 and the sine -1, so the coefficients are about 0, -2, 2, 0 and
  // the translation is 30, 40.
  const QorMathTransformation2D expected(2 * std::cos(a), 2 * std::sin(a), -2 * std::sin(a), 2 * std::cos(a), 30, 40);
  EXPECT_TRUE(bag->GetMatrix().IsEqualTo(expected, 1e-9));

  // The instance's background, once the capture is positioned on a product, is told the matrix
  // modification too (capture instances give their background at once with the setting at 0).
  VynScopedSetting newVisu("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV", "0");
  QorBaseUnknown_var product = VynKit::NewProduct();
  VynKit::PositionOnProduct(doc.capture, product);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(instance);
  ASSERT_TRUE(context);
  QorBaseUnknown_var background = context->GetVisuBackground(0);
  ASSERT_TRUE(background);
  // Drops what the build and the positioning recorded, so that the count below covers the
  // modification alone.
  QorOMRecorder::Clear();
  // Overwrites the placement on purpose: the comparison after ModifyRep can then succeed only if
  // the modification has put the matrix back.
  bag->SetMatrix(QorMathTransformation2D());
  EXPECT_EQ(visu->ModifyRep(QorZebModifyMatrix(instance.Get())), 1);
  EXPECT_TRUE(bag->GetMatrix().IsEqualTo(expected, 1e-5));
  const std::vector<std::string> told = QorOMRecorder::Texts("modelevent");
  // The whole text is compared, label included, so a dispatch to some other object does not count,
  // and a second one to the background would fail the test.
  EXPECT_EQ(
      std::count(told.begin(), told.end(), "Dispatch(" + QorOMRecorder::Label(background) + ", QorZebModifyMatrix)"),
      1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  EXPECT_EQ(context->DeactivateVisuBackground(), S_OK);
}

TEST_F(Visu2DTest, TheFrameMarginIsATenthOfTheContentAndAtLeastFour) {
  struct Row {
    double width, margin;
  };
  // The margin is the larger of 4 and a tenth of the width: 20 gives 2, raised to 4, and 100 gives
  // 10.
  for (const Row row : {Row{20.0, 4.0}, Row{100.0, 10.0}}) {
    VynTestDocument doc;
    QorBaseUnknown_var instance = VynKit::PlaceViewDegrees(doc.view2, doc.sheet2, 0, 0, 0, 1);
    ASSERT_EQ(QorIZebViewMakeUp_var(instance)->SetFrameVisibility(1), S_OK);
    QorI2DGeoVisu_var visu(instance);
    auto* bag = dynamic_cast<Qor2DBagRep*>(visu->GiveRep());
    ASSERT_NE(bag, nullptr);
    Qor2DPolylineRep* content = Qor2DPolylineRep::CreateRectangle(0, 0, row.width, row.width);
    bag->AddChild(content);
    // The bag keeps the rectangle after AddChild, so the reference from its creation can be given
    // up here.
    content->Release();
    // The content was added after the representation had been built, so the frame has to be worked
    // out again before its box is read.
    EXPECT_EQ(visu->ModifyRep(QorModifyViewFrameStatus(instance.Get())), 1);
    // The caller owns the returned box. For width 100 it runs from -10 to 110 in x, for width 20
    // from -4 to 24.
    std::unique_ptr<Qor2DBoundingBox> box(QorIVynCaptureInstanceFrameBoundingBox_var(instance)->GetFrameBoundingBox());
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->GetXMin(), -row.margin, 1e-5);
    EXPECT_NEAR(box->GetXMax(), row.width + row.margin, 1e-5);
    EXPECT_NEAR(box->GetYMin(), -row.margin, 1e-5);
  }
}

TEST_F(Visu2DTest, ACaptureFrameIsAnEightPointRectangleRedWhileItsLookIsActive) {
  for (unsigned char look : {1, 0}) {
    VynTestDocument doc;
    ASSERT_EQ(QorIZebViewMakeUp_var(doc.captureOnSheet)->SetFrameVisibility(1), S_OK);
    // The look is set before the representation is built and before the frame status modification
    // that the frame is read after.
    QorIVynActivateLook_var(doc.captureOnSheet)->SetActivateLook(look);
    QorI2DGeoVisu_var visu(doc.captureOnSheet);
    QorRep* bag = visu->GiveRep();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(visu->ModifyRep(QorModifyViewFrameStatus(doc.captureOnSheet.Get())), 1);
    auto* frame = dynamic_cast<QorZebViewFrameRep*>(FrameOf(bag));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetGPSize(), 1);
    // Primitives are numbered from 0 here, unlike the children of a bag, which start at 1.
    auto* line = dynamic_cast<Qor2DLineGP*>(frame->GetGP(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPointCount(), 8);
    const ColorRGB c = frame->GetNormalFrameColor();
    if (look)
      EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}), (std::vector<int>{213, 65, 65}));
    else
      EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}), (std::vector<int>{65, 173, 213}));
  }
}

TEST_F(Visu2DTest, AGridFollowsTheScaleAndTheStepsWhileTheLookIsActive) {
  VynScopedSetting grid("HASGRID", "0");
  VynTestDocument doc;
  QorBaseUnknown_var instance = VynKit::PlaceViewRadians(doc.capture, doc.sheet2, 0, 0, 0, 3.0);
  QorIVynActivateLook_var(instance)->SetActivateLook(1);
  QorIVynGridSettings_var steps(instance);
  ASSERT_TRUE(steps);
  // A step of 0.1 is refused and leaves the first step as it was: the first subdivisions below
  // still read 10, while the accepted second step reads 4.
  EXPECT_EQ(steps->SetFirstGridStep(0.1), E_UNEXPECTED);
  EXPECT_EQ(steps->SetSecondGridStep(4.0), S_OK);
  ASSERT_NE(QorI2DGeoVisu_var(instance)->GiveRep(), nullptr);
  std::vector<QorRyxBase2DGrid*> grids = QorRyxBase2DGrid::LiveGrids();
  ASSERT_EQ(grids.size(), 1u);
  EXPECT_TRUE(grids[0]->IsShown());
  // The placement scale of 3 enters the spacing: 10 x 3 = 30.
  EXPECT_DOUBLE_EQ(grids[0]->GetShownFirstSpacing(), 30.0);
  EXPECT_EQ(grids[0]->GetShownFirstSubdivisions(), 10);
  EXPECT_EQ(grids[0]->GetShownSecondSubdivisions(), 4);
  // The one check line belongs to the refused step of 0.1; building the grid added none.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"BOOL IS FALSE|"}));
  QorI2DGeoVisu_var(instance)->UnreferenceRep();
  // Giving up the representation must also end the grid, or it would stay in the list of live
  // grids.
  EXPECT_TRUE(QorRyxBase2DGrid::LiveGrids().empty());
}

namespace {
/// The RGB pixels of a PNG file, read back with libpng's reader.
bool ReadPNG(const std::string& iPath, int& oWidth, int& oHeight, std::vector<unsigned char>& oPixels) {
  png_image image{};
  // libpng's simplified reader wants the version filled in before the first call. The format is
  // chosen after the header has been read, and PNG_IMAGE_SIZE depends on it, so this order
  // matters.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  oPixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first, 3 bytes a pixel. The width and
  // height are written only once the read has succeeded.
  if (!png_image_finish_read(&image, nullptr, oPixels.data(), 0, nullptr)) return false;
  oWidth = static_cast<int>(image.width);
  oHeight = static_cast<int>(image.height);
  return true;
}
}  // namespace

TEST_F(Visu2DTest, ASheetThumbnailShowsThePlacedViewFramesWhereTheirMakeUpPutsThem) {
  VynTestSession session;
  QorBaseUnknown_var sheet = session.NewSheet();
  // With the sheet's own frame hidden, the sampled pixels show only the view frames and the sheet.
  ShowSheetFrame(sheet, false);
  QorBaseUnknown_var view1 = session.NewView(), view2 = session.NewView();
  QorBaseUnknown_var at1 = VynKit::PlaceViewDegrees(view1, sheet, 60, 50, 0, 1);
  QorBaseUnknown_var at2 = VynKit::PlaceViewDegrees(view2, sheet, 200, 120, 0, 1);
  for (QorBaseUnknown* instance : {at1.Get(), at2.Get()})
    ASSERT_EQ(QorIZebViewMakeUp_var(instance)->SetFrameVisibility(1), S_OK);
  QorISheetThumbnail_var thumbnails(sheet);
  ASSERT_TRUE(thumbnails);
  std::unique_ptr<QorPixelImage> image(thumbnails->GetSheetThumbnail(QorUnicodeString()));
  ASSERT_NE(image, nullptr) << ::testing::PrintToString(VynKit::CheckLineTexts());
  const char* dir = std::getenv("TMPDIR");
  // The process id keeps test runs that share a temporary directory from overwriting each other's
  // file.
  const std::string path = std::string(dir && *dir ? dir : "/tmp") + "/vyn-visu2d-" + std::to_string(getpid()) + ".png";
  ASSERT_EQ(image->WritePNG(path), S_OK);
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  ASSERT_TRUE(ReadPNG(path, width, height, pixels));
  std::remove(path.c_str());
  ASSERT_EQ(width, image->GetWidth());
  // An empty view's frame is the stored 10 x 10 box at the view's origin with margins of 4: its left
  // edge runs at x - 4, drawn blue; the middle of the frame is the sheet's white.
  auto pixel = [&](double x, double y) {
    // Sheet y runs upwards and PNG rows run downwards, one pixel to a unit: in an image of 210
    // rows, y = 50 is row 159. There is no bounds check, so callers must stay inside the sheet.
    const int px = static_cast<int>(std::lround(x)), py = height - 1 - static_cast<int>(std::lround(y));
    const unsigned char* p = &pixels[static_cast<std::size_t>((py * width + px) * 3)];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  auto blueNear = [&](double x, double y) {
    // Accepts the colour anywhere in the 3 x 3 pixels around the point, since the line may land
    // one pixel off after rounding.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (pixel(x + dx, y + dy) == std::vector<int>{65, 173, 213}) return true;
    return false;
  };
  // For the view at (60, 50) the edges are sought at x = 56 and x = 74 (60 + 10 + 4), both at y =
  // 55, and the middle at (65, 55).
  for (auto [x, y] : {std::pair<double, double>{60, 50}, {200, 120}}) {
    EXPECT_TRUE(blueNear(x - 4, y + 5)) << x << ", " << y;
    EXPECT_TRUE(blueNear(x + 14, y + 5)) << x << ", " << y;
    EXPECT_EQ(pixel(x + 5, y + 5), (std::vector<int>{255, 255, 255}));
  }
  // A point well away from both frames, to show that the white is the sheet's and not just the
  // inside of a frame.
  EXPECT_EQ(pixel(130, 200), (std::vector<int>{255, 255, 255}));
}
