// Failure paths of the neighbour extensions that placement calls (scale-status access of views),
// shared by the tests of placement, views and annotations.
#pragma once

#include "VynTestKit.h"

#include <memory>
#include <string>
#include <vector>

/// The failure paths of the neighbours that placement calls: views and instances answer through the
/// library's own extensions (view of an instance, view marker, scale-status and core-view-feature
/// access, model events); while this object lives, the scale-status access of views can be taken away
/// (built with false) or made to fail (E_FAIL) on the late types of views, captures, MBD views and
/// location-plan views.
class QorVynPlacementNeighbours {
 public:
  /// Without scale-status access of views when iViewScaleStatusAccess is false.
  explicit QorVynPlacementNeighbours(bool iViewScaleStatusAccess = true);
  ~QorVynPlacementNeighbours();
  QorVynPlacementNeighbours(const QorVynPlacementNeighbours&) = delete;
  QorVynPlacementNeighbours& operator=(const QorVynPlacementNeighbours&) = delete;
  /// Makes the scale-status access of views fail (E_FAIL) from now on (true) or answer again (false);
  /// a component keeps the access it was first given, so this holds for views not asked before.
  static void FailViewScaleStatusAccess(bool iFail);

 private:
  VynKit::Doubles m_doubles;
};

/// The matrix modifications dispatched since the recorder was cleared, as recorded:
/// "Dispatch(<label>, QorZebModifyMatrix)".
std::vector<std::string> QorVynPlacementMatrixDispatches();
