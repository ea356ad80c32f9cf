// The host's scenarios: what the platform's other libraries do with the modeler once it is loaded.
// Built as a library of its own that links the modeler, as a command library of the platform
// would; the host program loads it after the modeler.
#include "VynHostDocument.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorOMRecorder.h"

#include <algorithm>
#include <iostream>
#include <sstream>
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

/// Runs every section and prints it, writing the host's files into the output folder (made by the
/// host program); answers the number of sections that did not go as expected.
extern "C" __attribute__((visibility("default"))) int VynHostRunScenarios(const char* iOutputFolder) {
  if (!iOutputFolder || !*iOutputFolder) {
    std::cout << "no output folder\n";
    return 1;
  }
  OutputFolder() = iOutputFolder;
  int failures = 0;
  for (const VynHostSectionEntry& section : VynHostSectionsInOrder()) {
    std::ostringstream text;
    text << "\n== " << section.title << "\n";
    if (section.description) text << section.description << "\n";
    QorOMRecorder::Clear();
    failures += section.run(text) != 0 ? 1 : 0;
    // A check line the section did not print is shown here, never dropped.
    VynHostPrintChecks(text);
    VynHostWriteWrapped(std::cout, text.str());
  }
  VynHostEndStory();
  return failures;
}
