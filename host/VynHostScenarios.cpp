// The host's scenarios: what the platform's other libraries do with the modeler once it is loaded.
// Built as a library of its own that links the modeler, as a command library of the platform
// would; the host program loads it after the modeler.
#include "VynHostDocument.h"
#include "VynHostFormats.h"
#include "VynHostPlacement.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"
#include "VynHostThumbnails.h"
#include "VynHostVisu2D.h"

#include "QorOMRecorder.h"
#include "QorPLMSession.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<VynHostSectionEntry>& Sections() {
  static std::vector<VynHostSectionEntry> sections;
  return sections;
}

std::string& OutputFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

bool VynHostAddSection(const VynHostSectionEntry& iEntry) {
  if (iEntry.run) Sections().push_back(iEntry);
  return true;
}

std::string VynHostOutputFolder() { return OutputFolder(); }

std::vector<VynHostSectionEntry> VynHostSectionsInOrder() {
  std::vector<VynHostSectionEntry> sections = Sections();
  std::stable_sort(sections.begin(), sections.end(),
                   [](const VynHostSectionEntry& a, const VynHostSectionEntry& b) { return a.order < b.order; });
  return sections;
}

namespace {

int RunDocument(std::ostream& out, const std::string& iThumbnailFolder) {
  out << "\n== Document\n"
         "The host's document, built through the core library and walked through the modeler's interfaces.\n";
  QorOMRecorder::Clear();
  QorPLMSession session;
  QorBaseUnknown_var layout = VynHostBuildDocument();
  if (!layout) {
    out << "no document\n";
    return 1;
  }
  VynHostPrintDocumentTree(out, layout);
  out << "-- events of the two changes made after the build (a frame change, a modification of a view)\n";
  VynHostPrintRecordedEvents(out);

  out << "\n== Sheet formats\n";
  QorOMRecorder::Clear();
  VynHostApplyAndPrintFormats(out, layout);

  out << "\n== 2D visualisation\n"
         "Each sheet's 2D representation as the modeler builds it: bags, matrices, frames, colours.\n";
  QorOMRecorder::Clear();
  int visuFailures = VynHostPrint2DVisualisation(out, layout);

  out << "\n== Thumbnails\n"
         "The sheets' images as PNG files, one per sheet instance and one per sheet, written into "
      << iThumbnailFolder << ".\n";
  QorOMRecorder::Clear();
  int thumbnailFailures = VynHostWriteThumbnails(out, layout, iThumbnailFolder);

  out << "\n== Placement\n";
  QorOMRecorder::Clear();
  VynHostPrintPlacements(out, layout);
  return thumbnailFailures != 0 || visuFailures != 0 ? 1 : 0;
}

}  // namespace

/// Runs every scenario and prints it, writing the thumbnails into the folder (made when missing);
/// answers the number of scenarios that did not go as expected.
extern "C" __attribute__((visibility("default"))) int VynHostRunScenarios(const char* iThumbnailFolder) {
  if (!iThumbnailFolder || !*iThumbnailFolder) {
    std::cout << "no folder for the thumbnails\n";
    return 1;
  }
  OutputFolder() = iThumbnailFolder;
  int failures = RunDocument(std::cout, iThumbnailFolder);
  for (const VynHostSectionEntry& section : VynHostSectionsInOrder()) {
    std::cout << "\n== " << section.title << "\n";
    if (section.description) std::cout << section.description << "\n";
    QorOMRecorder::Clear();
    failures += section.run(std::cout) != 0 ? 1 : 0;
    // A check line the section did not print is shown here, never dropped.
    VynHostPrintChecks(std::cout);
  }
  return failures;
}
