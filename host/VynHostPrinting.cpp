#include "VynHostPrinting.h"

#include "VynHostDocument.h"
#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorIVynSheetInstance.h"
#include "QorIZebViewMakeUp.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPrintImages.h"
#include "QorPrintRender.h"
#include "QorPrintSettings.h"
#include "QorPrintables.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <sys/stat.h>

#include <string>
#include <vector>

VYN_HOST_SECTION(92, "Printing",
                 "The layout is printed in batch, every sheet instance then the list (2, 1); each image is "
                 "described and rendered to a PNG on its sheet's paper",
                 VynHostRunPrinting);

namespace {

/// Pixels a millimetre of the rendered pages.
constexpr double kPixelsPerMM = 2.0;

void PrintIndented(std::ostream& oStream, const std::string& iText) {
  std::size_t start = 0;
  while (start < iText.size()) {
    const std::size_t end = iText.find('\n', start);
    oStream << "    " << iText.substr(start, end - start) << "\n";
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
  QorPLMSession session;
  QorBaseUnknown_var layout = VynHostBuildDocument();
  QorIBatchPrintable_var batch(layout);
  QorIVynSheetsContainer_var sheets(layout);
  expect.Check(batch && sheets, "the layout answers its batch print and its sheets");
  if (!batch || !sheets) return expect.Failures();
  QorListValQorBaseUnknown_var instances = sheets->GetSheetInstances();
  // The views show their frames on paper.
  QorListValQorBaseUnknown_var placed = PlacedViews(instances);
  for (int k = 1; k <= placed.Size(); ++k)
    if (QorIZebViewMakeUp_var makeUp{placed[k]}) makeUp->SetFrameVisibility(1);
  QorOMRecorder::Clear();
  QorOMLog::Clear();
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
      if (SUCCEEDED(written)) oStream << "  print/" << file << ": " << width << " x " << height << " pixels\n";
    }
    QorPrintDeleteImageArray(images);
  }
  VynHostPrintStep(oStream);
  DeactivateBackgrounds(placed);
  return expect.Failures();
}
