// Doubles of the neighbour extensions that placement calls (view of an instance, view marker,
// scale-status access and core-view-feature access of views, model events of instances, group
// captures), shared by the tests of placement, views and annotations.
#pragma once

#include "VynTestKit.h"

#include <memory>
#include <string>
#include <vector>

/// While it lives, the neighbours of the placement answer (a component that withholds one of these
/// interfaces, see QorWithholdingComponent, does not get it) on the late types of views, view
/// instances, captures and capture instances (they take precedence over any registered extension):
///   QorIVynViewInstance on instances: GetView is the instantiated reference as a view;
///   QorIVynView on views and captures;
///   QorIVynScaleStatusAccess on views: core scale status 1 -> true, 2 -> false, 0 -> the core view
///     feature's answer (like the view's own extension);
///   QorIVynCoreViewFeatAccess on views: the core view feature;
///   QorIModelEvents on instances: the platform's channel, which records its dispatches.
class QorVynPlacementNeighbours {
 public:
  /// Without scale-status access of views when iViewScaleStatusAccess is false.
  explicit QorVynPlacementNeighbours(bool iViewScaleStatusAccess = true);
  ~QorVynPlacementNeighbours();
  QorVynPlacementNeighbours(const QorVynPlacementNeighbours&) = delete;
  QorVynPlacementNeighbours& operator=(const QorVynPlacementNeighbours&) = delete;
  /// Makes the scale-status access of views fail (E_FAIL) from now on.
  static void FailViewScaleStatusAccess(bool iFail);

 private:
  VynKit::Doubles m_doubles;
};

/// While it lives, capture instances (and components of the late type "QorVynTestGroupNode") answer
/// the group-capture interfaces that their positioning calls: QorIVynNodeCapture,
/// QorIVynGroupCaptureAccessor and QorIVynNodeCapturePositioning. A capture instance is its own
/// node, outside any group until `Attach` puts it under a father; positioning type 1 snaps a node
/// onto the horizontal line through its father's origin, any other type leaves the point.
class QorVynPlacementGroups {
 public:
  QorVynPlacementGroups();
  ~QorVynPlacementGroups();
  QorVynPlacementGroups(const QorVynPlacementGroups&) = delete;
  QorVynPlacementGroups& operator=(const QorVynPlacementGroups&) = delete;
  /// Puts the child node under the father node (both then in the group) with a positioning type.
  static void Attach(QorBaseUnknown* iFather, QorBaseUnknown* iChild, int iPositioningType = 0);
  /// Links a node to a capture instance (null: the node has none). A capture instance is linked to
  /// itself unless said otherwise.
  static void Link(QorBaseUnknown* iNode, QorBaseUnknown* iCaptureInstanceOrNull);

 private:
  VynKit::Doubles m_doubles;
};

/// The matrix modifications dispatched since the recorder was cleared, as recorded:
/// "Dispatch(<label>, QorZebModifyMatrix)".
std::vector<std::string> QorVynPlacementMatrixDispatches();
