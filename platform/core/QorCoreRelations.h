// What the core's own data gives to the client core's relation browsing and DAG replace.
//
// When the core loads it installs, once:
// - a relation provider (QorOmbRelationalBrowseServices): every annotated-layout connection
//   ("PCCMemVYNAnnotatedVynLayoutCnt") whose target is a component gives one relation
//   "VYNIsAPresentationOf" that points from the connection at that component, in the session's order;
// - a link mover (QorPLMClientCoreSimulationDAGReplaceManager): on each node of a replaced DAG, the
//   connections aggregated under the node (core type 4) whose target is the old component are made to
//   target the new one.
#pragma once

#include "QorOmbRelationalBrowseServices.h"

#include <vector>

/// Name of the inverse relation that goes from a layout's annotated-layout connection to the
/// component the layout presents.
inline constexpr char kQorCorePresentationRelation[] = "VYNIsAPresentationOf";

class QOR_OM_EXPORT QorCoreRelations {
 public:
  /// The provider: appends the presentation relations that point at the target.
  static void ListPresentationRelations(QorBaseUnknown* iTarget, std::vector<QorOmbRelationRecord>& ioRelations);
  /// The mover: retargets the node's connections from the old component to the new one; answers how
  /// many it moved.
  static int MoveConnectionTargets(QorBaseUnknown* iNode, QorBaseUnknown* iOld, QorBaseUnknown* iNew);
};
