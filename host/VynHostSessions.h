// The modeler's sessions and loaders, played as the platform's interactive session uses them: open
// the document's layout from its PLM identifier, change its current sheet (whose content is loaded
// into the session's bag) and its current annotation set, and follow the annotation set to the
// layouts that present it.
#pragma once

#include "QorOMTypes.h"
#include "VynHostReportText.h"

#include <ostream>
#include <string>

/// Runs in a PLM session of its own (dropped at the end): builds the host's document, takes it as
/// stored in the database and not yet in memory (the content of its second sheet unloaded), then
///   1. opens the layout through a QorVynLayoutLoader (structure rules, authoring parameters);
///   2. makes its second, then its first sheet instance current, then the first again (nothing);
///   3. makes the layout present the document's annotation set (a connection of its PLM data) and
///      sets it as the layout's current annotation set, then clears it;
///   4. opens the layouts that present the annotation set through a QorVynAnnotationSetLoader.
/// For each step it prints the result, the recorder's events and the roots of the bags involved.
/// While it runs the host gives layout loaders the session's bag (QorIVynSessionBagProvider).
/// The library must be loaded. Answers 0 when every step went as expected, else the number of steps
/// that did not.
int VynHostRunSessions(std::ostream& oStream);

/// Prints the events recorded since the last step and the check lines logged, then forgets both.
void VynHostPrintStep(std::ostream& oStream);

/// Counts the steps of a scenario that did not go as expected, printing each.
class VynHostExpectations {
 public:
  explicit VynHostExpectations(std::ostream& oStream) : m_stream(oStream) {}
  void Check(bool iHolds, const std::string& iWhat);
  int Failures() const { return m_failures; }

 private:
  std::ostream& m_stream;
  int m_failures = 0;
};
