#include "VynHostPrinting.h"
#include "VynHostReportText.h"

#include "VynHostDocument.h"
#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "Qor2DMarkRep.h"
#include "Qor2DRep.h"
#include "QorCoreViewDrawing.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxStandard.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebViewMakeUp.h"
#include "QorKBEObjects.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPrintImages.h"
#include "QorPrintRender.h"
#include "QorPrintSettings.h"
#include "QorPrintables.h"
#include "QorVynCoreFactories.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

VYN_HOST_SECTION(
    92, "Printing",
    "Each sheet's background view gets a border and a title block, each view a small drawing (an outline,\n"
    "a bore with its centre lines, its name) and each view instance its place; a view is added to the sheet\n"
    "without one. The layout is printed in batch, every sheet instance then the list (2, 1): each image is\n"
    "described and rendered to a PNG on its sheet's paper, followed by where the border, the title block\n"
    "and each view instance's view lie there, with any frame drawn around the view.",
    VynHostRunPrinting);

namespace {

/// Pixels a millimetre of the rendered pages.
constexpr double kPixelsPerMM = 2.0;

/// The print engine's description of an image, indented, its bare codes told what they are: the
/// render code is the rendering the sheet's print chose for its view mode, and a culling precision
/// of -1 culls nothing.
void PrintIndented(std::ostream& oStream, const std::string& iText) {
  std::size_t start = 0;
  while (start < iText.size()) {
    const std::size_t end = iText.find('\n', start);
    std::string line = iText.substr(start, end - start);
    if (const std::size_t at = line.find("render code "); at != std::string::npos)
      line += " (the rendering chosen for the view mode)";
    if (const std::size_t at = line.find(" culling -1 "); at != std::string::npos)
      line.replace(at, 12, " culling precision -1 (none) ");
    else if (const std::size_t other = line.find(" culling "); other != std::string::npos)
      line.replace(other, 9, " culling precision ");
    oStream << "    " << line << "\n";
    start = end == std::string::npos ? iText.size() : end + 1;
  }
}

/// The view instances of the sheets of the sheet instances.
QorListValQorBaseUnknown_var PlacedViews(const QorListValQorBaseUnknown_var& iSheetInstances) {
  QorListValQorBaseUnknown_var placed;
  for (int i = 1; i <= iSheetInstances.Size(); ++i) {
    QorIVynSheetInstance_var instance(iSheetInstances[i]);
    QorIVynViewsContainer_var views(instance ? QorBaseUnknown_var(instance->GetSheet()) : QorBaseUnknown_var());
    if (views) placed.Append(views->GetViewInstances());
  }
  return placed;
}

/// What a view shows: a shape of its width and height at its origin, with the two diagonals.
struct Content {
  double width, height;
};

/// Where a view instance goes on its sheet (millimetres, y up from the bottom edge; degrees).
struct Place {
  double x, y, angle, scale;
};

/// The views of the first sheet in the order of their instances there (the front view is placed
/// twice), then the view added to the second sheet; near the top left of each sheet lies the
/// first view, so that the page shows which way up it is printed; none reaches the title block.
const Content kContents[] = {{60, 35}, {30, 50}, {40, 25}};
const Place kFirstSheet[] = {{20, 150, 0, 1}, {200, 120, 0, 1}, {130, 20, 90, 0.5}, {230, 60, 0, 1}};
const Content kAddedContent{80, 50};
const Place kAddedPlace{25, 330, 0, 1};

/// Adds a text to the drawing the core keeps for a view's core view feature: what the view shows
/// besides its 2D shapes. The anchor is the left end of the text's baseline.
bool AddText(const QorBaseUnknown_var& iView, double iX, double iY, const std::string& iText, double iHeight) {
  QorIVynCoreViewFeatAccess_var access(iView);
  QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr;
  Qor2DTextRep* text = bag ? Qor2DTextRep::CreateRep(QorMathPoint2D(iX, iY), iText, iHeight) : nullptr;
  if (!text) return false;
  bag->AddChild(text);
  text->Release();  // the drawing holds it
  return true;
}

/// Draws a view's content through the view's 2D shape factory: the part's outline of the content's
/// width and height at the view's origin, a bore in its middle with its two centre lines, and the
/// view's name above the bore.
bool Draw(std::ostream& oStream, const QorBaseUnknown_var& iView, const Content& iContent) {
  QorIVyn2DShapeFactory_var shapes(iView);
  const double w = iContent.width, h = iContent.height, radius = std::min(w, h) / 5.0;
  const double centre[2] = {w / 2, h / 2};
  const double reach = radius + 0.2 * std::min(w, h);
  const double left[2] = {w / 2 - reach, h / 2}, right[2] = {w / 2 + reach, h / 2};
  const double bottom[2] = {w / 2, h / 2 - reach}, top[2] = {w / 2, h / 2 + reach};
  const std::string name = VynHostLabel(iView);
  const double textHeight = std::min(3.0, (w - 4.0) / (0.6 * static_cast<double>(name.size())));
  const bool drawn = shapes && shapes->Create2DShape(QorMathTransformation2D(), w, h) &&
                     shapes->CreateArcCircle(centre, radius, 0.0, 0.0) && shapes->CreateLine(left, right) &&
                     shapes->CreateLine(bottom, top) && AddText(iView, 2.0, h - 2.0 - textHeight, name, textHeight);
  oStream << "  " << name << ": an outline of " << VynHostNumber(w) << " x " << VynHostNumber(h)
          << " mm with a bore of radius " << VynHostNumber(radius) << " mm, its centre lines and the view's name"
          << (drawn ? "" : " NOT drawn") << "\n";
  return drawn;
}

/// The ISO A-series name of a sheet's size, as it lies.
std::string FormatName(const QorVynSheetSize& iSize) {
  const double shorter = std::min(iSize.width, iSize.height), longer = std::max(iSize.width, iSize.height);
  static const struct {
    const char* name;
    double shorter, longer;
  } kSeries[] = {{"A0", 841, 1189}, {"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}};
  for (const auto& format : kSeries)
    if (std::fabs(shorter - format.shorter) < 0.5 && std::fabs(longer - format.longer) < 0.5)
      return std::string("ISO ") + format.name + (iSize.width >= iSize.height ? " Landscape" : " Portrait");
  return "custom " + VynHostNumber(iSize.width) + " x " + VynHostNumber(iSize.height);
}

/// The name of a sheet's drafting standard, "ISO" when it has none.
std::string StandardName(const QorBaseUnknown_var& iSheet) {
  QorIRyxElementWithStandard_var element(iSheet);
  QorIRyxStandard* standard = nullptr;
  if (!element || FAILED(element->GetStandard(&standard)) || !standard) return "ISO";
  QorUnicodeString name;
  standard->GetStandardName(name);
  standard->Release();
  return name.str().empty() ? std::string("ISO") : name.str();
}

/// The border and the title block of a sheet: the border 10 mm inside the sheet's edges, the title
/// block in its lower right corner.
constexpr double kBorder = 10.0, kTitleWidth = 120.0, kTitleRow = 8.0, kTitleRows = 4, kTitleLabels = 30.0;

Qor2DBoundingBox TitleBlock(const QorVynSheetSize& iSize) {
  return Qor2DBoundingBox(iSize.width - kBorder - kTitleWidth, kBorder, iSize.width - kBorder,
                          kBorder + kTitleRow * kTitleRows);
}

/// Draws the sheet's background view: its border and its title block (the sheet's name, format,
/// scale and standard), as 2D content of the background view the core keeps with the sheet.
bool DrawBackground(std::ostream& oStream, const QorBaseUnknown_var& iSheet) {
  QorIVynSheet_var sheet(iSheet);
  QorIVynCoreSheet_var core(iSheet);
  QorBaseUnknown_var background = core ? core->GetStream() : QorBaseUnknown_var();
  QorIVyn2DShapeFactory_var shapes(background);
  if (!sheet || !shapes) {
    oStream << "  " << VynHostLabel(iSheet) << ": no background view to draw\n";
    return false;
  }
  const QorVynSheetSize size = sheet->GetSheetSize();
  const Qor2DBoundingBox title = TitleBlock(size);
  bool drawn = shapes->Create2DShape(QorMathTransformation2D(1, 0, 0, 1, kBorder, kBorder), size.width - 2 * kBorder,
                                     size.height - 2 * kBorder) &&
               shapes->Create2DShape(QorMathTransformation2D(1, 0, 0, 1, title.GetXMin(), title.GetYMin()), kTitleWidth,
                                     kTitleRow * kTitleRows);
  for (int row = 1; row < kTitleRows; ++row) {
    const double start[2] = {title.GetXMin(), title.GetYMin() + row * kTitleRow};
    const double end[2] = {title.GetXMax(), start[1]};
    drawn = drawn && shapes->CreateLine(start, end);
  }
  const double divideFrom[2] = {title.GetXMin() + kTitleLabels, title.GetYMin()};
  const double divideTo[2] = {divideFrom[0], title.GetYMax()};
  drawn = drawn && shapes->CreateLine(divideFrom, divideTo);
  const std::string rows[][2] = {{"SHEET", VynHostLabel(iSheet)},
                                 {"FORMAT", FormatName(size)},
                                 {"SCALE", "1:1"},
                                 {"STANDARD", StandardName(iSheet)}};
  for (int row = 0; row < kTitleRows; ++row) {
    const double baseline = title.GetYMax() - (row + 1) * kTitleRow + 2.5;
    drawn = drawn && AddText(background, title.GetXMin() + 2.0, baseline, rows[row][0], 3.0) &&
            AddText(background, title.GetXMin() + kTitleLabels + 2.0, baseline, rows[row][1], 3.0);
  }
  oStream << "  " << VynHostLabel(iSheet) << ": a border 10 mm inside its edges and a title block of "
          << VynHostNumber(kTitleWidth) << " x " << VynHostNumber(kTitleRow * kTitleRows) << " mm (" << rows[0][1]
          << ", " << rows[1][1] << ", scale " << rows[2][1] << ", " << rows[3][1] << ") on its background view"
          << (drawn ? "" : " NOT drawn") << "\n";
  return drawn;
}

/// Places a view or capture instance through its make-up; a capture instance, which its make-up
/// refuses (its node of a group capture places it), is placed in its core as the platform does.
bool PlaceInstance(std::ostream& oStream, const QorBaseUnknown_var& iInstance, const Place& iPlace) {
  QorVynMakeup makeup(iPlace.x, iPlace.y, iPlace.scale, iPlace.angle);
  QorIVynWorkingViewInstance_var working(iInstance);
  bool placed = working && SUCCEEDED(working->SetMakeup(makeup));
  if (!placed) {
    if (QorIVynCoreViewInstance_var core{iInstance}) {
      core->SetX(iPlace.x);
      core->SetY(iPlace.y);
      core->SetAngle(iPlace.angle * QorDegToRad);
      core->SetScale(iPlace.scale);
      placed = true;
    }
  }
  oStream << "  " << VynHostLabel(iInstance) << " placed at (" << VynHostNumber(iPlace.x) << ", "
          << VynHostNumber(iPlace.y) << "), angle " << VynHostNumber(iPlace.angle) << ", scale "
          << VynHostNumber(iPlace.scale) << (placed ? "" : " NOT placed") << "\n";
  return placed;
}

/// The box of a view's content as its place puts it on the sheet.
Qor2DBoundingBox PlacedContent(const Content& iContent, const Place& iPlace) {
  const double a = iPlace.angle * QorDegToRad, c = iPlace.scale * std::cos(a), s = iPlace.scale * std::sin(a);
  const QorMathTransformation2D placement(c, s, -s, c, iPlace.x, iPlace.y);
  Qor2DBoundingBox box;
  for (double x : {0.0, iContent.width})
    for (double y : {0.0, iContent.height}) {
      const QorMathPoint2D p = placement * QorMathPoint2D(x, y);
      box.Add(Qor2DBoundingBox(p.GetX(), p.GetY(), p.GetX(), p.GetY()));
    }
  return box;
}

/// The content and place given to each view instance, by the instance's component.
struct Arranged {
  QorBaseUnknown_var instance;
  Content content;
  Place place;
};

/// Gives every view of the sheets its content and every instance its place, adding a view to the
/// sheet that has none; answers what was placed.
std::vector<Arranged> Arrange(std::ostream& oStream, VynHostExpectations& ioExpect,
                              const QorListValQorBaseUnknown_var& iSheetInstances) {
  std::vector<Arranged> arranged;
  QorIVynSheetInstance_var first(iSheetInstances[1]), second(iSheetInstances[2]);
  QorIVynViewsContainer_var firstViews(first ? QorBaseUnknown_var(first->GetSheet()) : QorBaseUnknown_var());
  QorListValQorBaseUnknown_var instances = firstViews ? firstViews->GetViewInstances() : QorListValQorBaseUnknown_var();
  // Each sheet's background first: its border and title block.
  for (const QorIVynSheetInstance_var& placed : {first, second})
    ioExpect.Check(placed && DrawBackground(oStream, QorBaseUnknown_var(placed->GetSheet())),
                   "every sheet's background view gets its border and title block");
  ioExpect.Check(instances.Size() == static_cast<int>(std::size(kFirstSheet)),
                 "the first sheet places " + std::to_string(std::size(kFirstSheet)) + " view instances");
  std::vector<QorBaseUnknown*> drawn;  // the views drawn, the k-th with the k-th content
  for (int i = 1; i <= instances.Size() && i <= static_cast<int>(std::size(kFirstSheet)); ++i) {
    QorIVynPLMInstance_var instance(instances[i]);
    QorBaseUnknown_var view = instance ? instance->GetReference() : QorBaseUnknown_var();
    if (!view) continue;
    auto known = std::find(drawn.begin(), drawn.end(), view->GetImpl());
    if (known == drawn.end()) {
      if (drawn.size() == std::size(kContents)) {
        ioExpect.Check(false, "the first sheet places " + std::to_string(std::size(kContents)) + " views");
        continue;
      }
      ioExpect.Check(Draw(oStream, view, kContents[drawn.size()]), "every view of the first sheet is drawn");
      known = drawn.insert(drawn.end(), view->GetImpl());
    }
    const Content& content = kContents[static_cast<std::size_t>(known - drawn.begin())];
    const Place& place = kFirstSheet[i - 1];
    ioExpect.Check(PlaceInstance(oStream, instances[i], place), "every view instance is placed");
    arranged.push_back({instances[i], content, place});
  }

  // The second sheet has no view: one is added, drawn and placed.
  QorBaseUnknown_var sheet = second ? QorBaseUnknown_var(second->GetSheet()) : QorBaseUnknown_var();
  QorVynCoreViewFactory views;
  QorBaseUnknown_var view = views.BuildComponent(QorKBEType::Make("VYNView"), nullptr);
  QorVynCoreViewInstFactory placing(view, sheet);
  QorBaseUnknown_var added = view && sheet ? placing.BuildComponent(nullptr, nullptr) : QorBaseUnknown_var();
  oStream << "  " << VynHostLabel(sheet) << " gets " << VynHostLabel(view) << " through " << VynHostLabel(added)
          << "\n";
  ioExpect.Check(added && Draw(oStream, view, kAddedContent) && PlaceInstance(oStream, added, kAddedPlace),
                 "the view added to the second sheet is drawn and placed");
  if (added) arranged.push_back({added, kAddedContent, kAddedPlace});
  return arranged;
}

std::string Box(const Qor2DBoundingBox& iBox) {
  return "x " + VynHostNumber(iBox.GetXMin()) + " to " + VynHostNumber(iBox.GetXMax()) + ", y " +
         VynHostNumber(iBox.GetYMin()) + " to " + VynHostNumber(iBox.GetYMax()) + " mm";
}

/// Prints a page written with its paper, then, for each view instance of the printed sheet, where
/// its place puts its content and the frame its print drew. Checks that every frame drawn lies on
/// the paper around that content.
void PrintPage(std::ostream& oStream, VynHostExpectations& ioExpect, const std::string& iFile, int iWidth, int iHeight,
               const QorBaseUnknown_var& iSheet, const std::vector<Arranged>& iArranged) {
  QorIVynSheet_var sheet(iSheet);
  QorIVynViewsContainer_var views(iSheet);
  const QorVynSheetSize paper = sheet ? sheet->GetSheetSize() : QorVynSheetSize{};
  oStream << "  " << iFile << ": " << iWidth << " x " << iHeight << " pixels, paper " << VynHostNumber(paper.width)
          << " x " << VynHostNumber(paper.height) << " mm\n";
  // What the background view shows on the page: the border's lines and the title block.
  oStream << "    the border lies at "
          << Box(Qor2DBoundingBox(kBorder, kBorder, paper.width - kBorder, paper.height - kBorder)) << "\n";
  oStream << "    the title block lies at " << Box(TitleBlock(paper)) << "\n";
  const QorListValQorBaseUnknown_var instances = views ? views->GetViewInstances() : QorListValQorBaseUnknown_var();
  ioExpect.Check(instances.Size() > 0, "the sheet of " + iFile + " places views");
  for (const QorBaseUnknown_var& instance : instances) {
    const std::string label = VynHostLabel(instance);
    auto arranged = std::find_if(iArranged.begin(), iArranged.end(), [&](const Arranged& a) {
      return instance && a.instance->GetImpl() == instance->GetImpl();
    });
    if (arranged == iArranged.end()) {
      ioExpect.Check(false, label + " of " + iFile + " was placed");
      continue;
    }
    const Qor2DBoundingBox content = PlacedContent(arranged->content, arranged->place);
    oStream << "    " << label << " shows its view at " << Box(content);
    QorIVynCaptureInstanceFrameBoundingBox_var framed(instance);
    std::unique_ptr<Qor2DBoundingBox> frame(framed ? framed->GetFrameBoundingBox() : nullptr);
    const bool drawn = frame && !frame->IsEmpty() && frame->GetWidth() > 0.0 && frame->GetHeight() > 0.0;
    oStream << (drawn ? ", framed at " + Box(*frame) : std::string(", without frame")) << "\n";
    ioExpect.Check(drawn, "the frame of " + label + " is drawn on " + iFile);
    if (!drawn) continue;
    const double e = 1e-6;
    ioExpect.Check(frame->GetXMin() >= -e && frame->GetYMin() >= -e && frame->GetXMax() <= paper.width + e &&
                       frame->GetYMax() <= paper.height + e,
                   "the frame of " + label + " lies on the paper of " + iFile);
    ioExpect.Check(frame->GetXMin() < content.GetXMin() && frame->GetYMin() < content.GetYMin() &&
                       frame->GetXMax() > content.GetXMax() && frame->GetYMax() > content.GetYMax(),
                   "the frame of " + label + " surrounds its content where it was placed");
  }
}

/// The views' backgrounds on their associative planes, made for the print, hold their views until
/// they are deactivated.
void DeactivateBackgrounds(const QorListValQorBaseUnknown_var& iPlaced) {
  for (int k = 1; k <= iPlaced.Size(); ++k)
    if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{iPlaced[k]}) context->DeactivateVisuBackground();
}

}  // namespace

int VynHostRunPrinting(std::ostream& oStream) {
  VynHostExpectations expect(oStream);
  const std::string folder = VynHostOutputFolder() + "/print";
  ::mkdir(folder.c_str(), 0777);
  // The print and the thumbnails after it tell the end of the story on a document of their own: the
  // frames of a view instance keep the size they had when its sheet was first shown, so the sheets
  // are drawn before anything shows them.
  VynHostEndStory();
  QorBaseUnknown_var layout = VynHostStoryLayout();
  QorIBatchPrintable_var batch(layout);
  QorIVynSheetsContainer_var sheets(layout);
  expect.Check(batch && sheets, "the layout answers its batch print and its sheets");
  if (!batch || !sheets) return expect.Failures();
  QorListValQorBaseUnknown_var instances = sheets->GetSheetInstances();
  expect.Check(instances.Size() >= 2, "the layout has two sheet instances at least");
  if (instances.Size() < 2) return expect.Failures();
  const std::vector<Arranged> arranged = Arrange(oStream, expect, instances);
  // The views show their frames on paper.
  QorListValQorBaseUnknown_var placed = PlacedViews(instances);
  for (int k = 1; k <= placed.Size(); ++k)
    if (QorIZebViewMakeUp_var makeUp{placed[k]}) makeUp->SetFrameVisibility(1);
  QorOMRecorder::Clear();
  VynHostPrintChecks(oStream);
  int count = 0;
  batch->GetImageCount(count);
  oStream << "  the layout has " << count << " images to print\n";
  expect.Check(count == instances.Size() && count >= 2, "one image per sheet instance, at least two");
  for (int k = 1; k <= count; ++k) {
    QorUnicodeString name;
    const HRESULT result = batch->GetImageName(k, name);
    oStream << "  image name " << k << ": " << (SUCCEEDED(result) ? name.str() : VynHostResult(result)) << "\n";
  }

  struct Request {
    const char* name;
    QorRawCollint numbers;
    std::vector<int> printed;  // the sheet instances printed, in order
  } requests[] = {{"all", {-1}, {}}, {"two-one", {2, 1}, {2, 1}}};
  for (int k = 1; k <= count; ++k) requests[0].printed.push_back(k);
  for (Request& request : requests) {
    QorPrintVisuParameters parameters;
    parameters.SetImageNumList(request.numbers);
    QorPrintImage** images = batch->GetImage(&parameters);
    const int size = QorPrintImageArraySize(images);
    oStream << "  batch \"" << request.name << "\": " << size << " images\n";
    expect.Check(images && size == static_cast<int>(request.printed.size()),
                 std::string("the batch \"") + request.name + "\" gives one image per sheet instance asked");
    for (int i = 0; i < size; ++i) {
      QorPrintImage* image = images[i];
      if (!image) {
        oStream << "  image " << i + 1 << ": none\n";
        expect.Check(false, "every sheet instance gives its image");
        continue;
      }
      QorUnicodeString name;
      batch->GetImageName(request.printed[static_cast<std::size_t>(i)], name);
      expect.Check(image->GetDescription().str() == "Print of " + name.str(),
                   "image " + std::to_string(i + 1) + " is the sheet instance asked, in the order asked");
      PrintIndented(oStream, image->Describe());
      const std::string file = std::string(request.name) + "-" + std::to_string(i + 1) + ".png";
      int width = 0, height = 0;
      const HRESULT written = QorPrintWriteImagePNG(image, folder + "/" + file, kPixelsPerMM, &width, &height);
      expect.Check(SUCCEEDED(written), "the image " + file + " is rendered");
      QorIVynSheetInstance_var printed(instances[request.printed[static_cast<std::size_t>(i)]]);
      if (SUCCEEDED(written))
        PrintPage(oStream, expect, "print/" + file, width, height,
                  printed ? QorBaseUnknown_var(printed->GetSheet()) : QorBaseUnknown_var(), arranged);
    }
    QorPrintDeleteImageArray(images);
  }
  VynHostPrintStep(oStream);
  DeactivateBackgrounds(placed);
  return expect.Failures();
}
