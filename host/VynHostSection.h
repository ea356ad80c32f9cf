// The sections of the host's scenarios after the document: each scenario file registers its own
// with one line, and the host runs them in the order of their numbers.
//
//   VYN_HOST_SECTION(40, "View sets", "A capture keeps the view box of its primary view set ...",
//                    VynHostRunViewSets);
//
// A null description leaves the section's first line to its run function.
#pragma once

#include <ostream>
#include <string>
#include <vector>

/// Runs a section and prints it; answers 0 when it went as expected.
using VynHostSectionRun = int (*)(std::ostream& oStream);

struct VynHostSectionEntry {
  int order = 0;
  const char* title = "";
  const char* description = nullptr;
  VynHostSectionRun run = nullptr;
};

/// Adds a section (at load); answers true so that it can initialise a static.
bool VynHostAddSection(const VynHostSectionEntry& iEntry);
/// Every section added, in the order of their numbers (equal numbers in the order added).
std::vector<VynHostSectionEntry> VynHostSectionsInOrder();
/// The folder the host writes into (its --out folder), made when missing; a section that writes
/// files puts them there or in a folder of its own inside it, never in the working directory.
std::string VynHostOutputFolder();

#define VYN_HOST_SECTION_NAME2(a, b) a##b
#define VYN_HOST_SECTION_NAME(a, b) VYN_HOST_SECTION_NAME2(a, b)
#define VYN_HOST_SECTION(order, title, description, run)                                                               \
  namespace {                                                                                                          \
  [[maybe_unused]] const bool VYN_HOST_SECTION_NAME(vynHostSection, __LINE__) = VynHostAddSection(VynHostSectionEntry{ \
      order, title, description, run});                                                                                \
  }
