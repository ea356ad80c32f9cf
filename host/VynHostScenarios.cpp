// The host's scenarios: what the platform's other libraries do with the modeler once it is loaded.
// Built as a library of its own that links the modeler, as a command library of the platform
// would; the host program loads it after the modeler.
#include "VynHostDocument.h"
#include "VynHostFormats.h"
#include "VynHostKnowledge.h"
#include "VynHostPlacement.h"
#include "VynHostRoad.h"
#include "VynHostSessions.h"
#include "VynHostThumbnails.h"

#include "QorOMRecorder.h"
#include "QorPLMSession.h"

#include <iostream>
#include <string>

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

  out << "\n== Thumbnails\n"
         "The sheets' images as PNG files, one per sheet instance and one per sheet, written into "
      << iThumbnailFolder << ".\n";
  QorOMRecorder::Clear();
  int thumbnailFailures = VynHostWriteThumbnails(out, layout, iThumbnailFolder);

  out << "\n== Placement\n";
  QorOMRecorder::Clear();
  VynHostPrintPlacements(out, layout);
  return thumbnailFailures != 0 ? 1 : 0;
}

}  // namespace

/// Runs every scenario and prints it, writing the thumbnails into the folder (made when missing);
/// answers the number of scenarios that did not go as expected.
extern "C" __attribute__((visibility("default"))) int VynHostRunScenarios(const char* iThumbnailFolder) {
  if (!iThumbnailFolder || !*iThumbnailFolder) {
    std::cout << "no folder for the thumbnails\n";
    return 1;
  }
  int failures = RunDocument(std::cout, iThumbnailFolder);
  std::cout << "\n== Typical road\n";
  failures += VynHostRunTypicalRoad(std::cout) != 0 ? 1 : 0;
  std::cout << "\n== Layout sessions and loaders\n";
  failures += VynHostRunSessions(std::cout) != 0 ? 1 : 0;
  std::cout << "\n== Knowledge and authoring\n"
            << "Objects made through the knowledge language's creation delegates, and its function package.\n";
  failures += VynHostRunKnowledge(std::cout) != 0 ? 1 : 0;
  return failures;
}
