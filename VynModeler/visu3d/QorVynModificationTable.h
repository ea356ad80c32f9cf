// The modification table of the 3D adapter family: what a modification delivered to a display asks it
// to do. Three modifications are answered first, each on its own road; every other one runs the works
// its rows name, in the order of the table, and a modification no row names goes to the platform.
#pragma once

#include "frame/QorVynExport.h"

#include <vector>

class QorNotification;

class ExportedByVynModeler QorVynModificationTable {
 public:
  /// The modifications answered before the table, each on a road of its own.
  enum class First {
    None,
    ChildAdded,                  // exactly an add-child: the added child's branch
    DisplayedSupportPlaneAdded,  // exactly a displayed support plane: the support-plane filters
    CurrentCaptureChanged,       // a kind of current-capture change: the capture's filters
  };
  /// The works of the table's rows.
  enum class Work {
    Refresh,                         // the filters and bags refreshed
    RebuildFiltersAndRefresh,        // the capture's filters built again and put on the bags
    RebuildProductFilterAndRefresh,  // the capture's product filter built again, then the refresh
    RebuildSupportPlanes,            // the support-plane bag built again, then the refresh
    Reroute,                         // the product bag takes the cell's context representation again
    Acknowledge,                     // handled: nothing to do
    GhostMode,                       // the ghost bag made or its mode applied; ends the dispatch
  };

  static First FirstOf(const QorNotification& iNotification);
  /// The works the modification asks for, in the table's order; none when no row names it.
  static std::vector<Work> WorksFor(const QorNotification& iNotification);
};
