// The host's scenarios: what the platform's other libraries do with the modeler once it is loaded.
// Built as a library of its own that links the modeler, as a command library of the platform
// would; the host program loads it after the modeler.
#include "VynHostDocument.h"
#include "VynHostFormats.h"
#include "VynHostPlacement.h"
#include "VynHostRoad.h"
#include "VynHostSessions.h"
#include "VynHostThumbnails.h"

#include "QorOMRecorder.h"
#include "QorPLMSession.h"

#include <iostream>

namespace {

int RunDocument(std::ostream& out) {
  out << "\n== Document (built through the core library, walked through the modeler's interfaces)\n";
  QorOMRecorder::Clear();
  QorPLMSession session;
  QorBaseUnknown_var layout = VynHostBuildDocument();
  if (!layout) {
    out << "no document\n";
    return 1;
  }
  VynHostPrintDocumentTree(out, layout);
  out << "-- events\n";
  VynHostPrintRecordedEvents(out);

  out << "\n== Sheet formats\n";
  QorOMRecorder::Clear();
  VynHostApplyAndPrintFormats(out, layout);

  out << "\n== Thumbnails\n";
  QorOMRecorder::Clear();
  int thumbnailFailures = VynHostWriteThumbnails(out, layout, "thumbnails");

  out << "\n== Placement\n";
  QorOMRecorder::Clear();
  VynHostPrintPlacements(out, layout);
  return thumbnailFailures != 0 ? 1 : 0;
}

}  // namespace

/// Runs every scenario and prints it; answers the number of scenarios that did not go as expected.
extern "C" __attribute__((visibility("default"))) int VynHostRunScenarios() {
  int failures = RunDocument(std::cout);
  std::cout << "\n== Typical road (through the modeler's factories)\n";
  failures += VynHostRunTypicalRoad(std::cout) != 0 ? 1 : 0;
  std::cout << "\n== Layout sessions and loaders\n";
  failures += VynHostRunSessions(std::cout) != 0 ? 1 : 0;
  return failures;
}
