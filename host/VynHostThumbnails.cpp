// The host's thumbnails, through the platform's interfaces only.
#include "VynHostThumbnails.h"
#include "VynHostDocument.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIRyxViewPositioning.h"
#include "QorISheetThumbnail.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebSheetsContainer.h"
#include "QorIZebViewsContainer.h"
#include "QorOMRecorder.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

/// Writes the image (taken over) and prints the line of the file; false when it was not written.
bool Write(std::ostream& oStream, QorPixelImage* iImage, const std::filesystem::path& iPath) {
  // Owns the image from here on, so each return below frees it.
  std::unique_ptr<QorPixelImage> image(iImage);
  oStream << "  " << iPath.string() << ": ";
  if (!image) {
    oStream << "no image\n";
    return false;
  }
  if (FAILED(image->WritePNG(iPath.string()))) {
    oStream << "not written\n";
    return false;
  }
  // The error code overload does not throw. When the size cannot be read, 0 bytes are printed and
  // the file still counts as written.
  std::error_code error;
  auto bytes = std::filesystem::file_size(iPath, error);
  oStream << "PNG " << image->GetWidth() << " x " << image->GetHeight() << " pixels, " << (error ? 0 : bytes)
          << " bytes\n";
  return true;
}

}  // namespace

int VynHostWriteThumbnails(std::ostream& oStream, const QorBaseUnknown_var& iLayout, const std::string& iOutputFolder) {
  QorIZebSheetsContainer_var sheets(iLayout);
  QorISheetThumbnail_var layoutThumbnail(iLayout);
  QorListValQorBaseUnknown_var sheetInstances;
  // Without the sheet list there is no number of files to count, so the answer is 1.
  if (!sheets || !layoutThumbnail || FAILED(sheets->GetSheetList(sheetInstances))) {
    oStream << "  no sheets to draw\n";
    return 1;
  }
  // A folder that already exists is no error. When it cannot be made, the loops still run and each
  // image that fails to be written is counted.
  std::error_code error;
  std::filesystem::create_directories(iOutputFolder, error);
  if (error) oStream << "  cannot make the folder " << iOutputFolder << ": " << error.message() << "\n";
  const std::filesystem::path folder(iOutputFolder);

  int failures = 0;
  // Plain pointers, used to compare identities and never dereferenced; the layout's instances are
  // walked while they are in use.
  std::vector<QorBaseUnknown*> drawnSheets;
  // The list counts from 1, and the same number selects the layout's thumbnail and names the file.
  for (int number = 1; number <= sheetInstances.Size(); ++number) {
    QorIVynSheetInstance_var sheetInstance(sheetInstances[number]);
    QorIVynSheet_var sheet = sheetInstance ? sheetInstance->GetSheet() : nullptr;
    std::string name = "layout-sheet-" + std::to_string(number) + ".png";
    failures += Write(oStream, layoutThumbnail->GetSheetThumbnail(std::to_string(number)), folder / name) ? 0 : 1;
  }
  for (const QorBaseUnknown_var& element : sheetInstances) {
    QorIVynSheetInstance_var sheetInstance(element);
    QorIVynSheet_var sheet = sheetInstance ? sheetInstance->GetSheet() : nullptr;
    // An instance without a sheet gives no file in this pass and is not counted as a failure.
    if (!sheet) continue;
    // Sheets are compared by implementation object, since handles to one sheet may differ. With
    // instances of sheets A, B and A, the first loop writes three files and this one writes two.
    QorBaseUnknown* impl = sheet->GetImpl();
    bool seen = false;
    for (QorBaseUnknown* drawn : drawnSheets) seen = seen || drawn == impl;
    if (seen) continue;
    drawnSheets.push_back(impl);
    QorISheetThumbnail_var thumbnail(sheet);
    std::string name = VynHostLabel(sheet) + ".png";
    // A sheet without the thumbnail interface passes null on, which Write reports as no image and
    // which counts as a failure.
    failures += Write(oStream, thumbnail ? thumbnail->GetSheetThumbnail("") : nullptr, folder / name) ? 0 : 1;
  }
  return failures;
}

namespace {

// Makes no session or document of its own: it draws the story's layout, so it depends on the
// sections that build and finish it.
int RunThumbnails(std::ostream& oStream) {
  const std::string folder = VynHostOutputFolder();
  oStream << "The finished sheets' images as PNG files, one per sheet instance and one per sheet, written into "
          << folder << ".\n";
  return VynHostWriteThumbnails(oStream, VynHostStoryLayout(), folder);
}

}  // namespace

// After the print: the story's sheets are finished.
VYN_HOST_SECTION(95, "Thumbnails", nullptr, RunThumbnails)
