// The view-set feature types of the modeler's core catalog "VynModelerCore.feat", and the holder
// attributes that attach them to captures and sheets.
//
// Startups (each a feature type of its own; a feature made from one has the startup's name as its
// late type) with the attributes every feature of the type has:
//   "VynMainViewSet"          "ViewBoxOrientationMatrix", "ViewBoxPosition", "ViewBoxDim" (doubles),
//                             "ViewBoxPosMode" (integer)
//   "VynLinkedViewSet"        "VYNViewSetLink" (external link to the primary view set of another capture)
//   "VynGroupManagerViewSet"  "GroupsViewSet" (aggregated list of group view sets)
//   "VynGroupViewSet"         "NodesViewSet" (aggregated list of node view sets)
//   "VynNodeViewSet"          "X", "Y" (doubles), "PositioningType" (integer), "FatherNode" (a node held
//                             by reference), "VYNViewSetNodeLink" (external link to a capture instance)
// Holders:
//   "MainViewSet"             on the core view features of captures ("QorVynCoreCaptureFeature"),
//                             aggregating the capture's primary view set
//   "GroupViewSetManager"     on the root features of sheets ("QorVynCoreViewFeature", the type of a
//                             sheet's core view feature), aggregating the sheet's group-capture manager
// ("ApplicativeStarter", the holder of a linked view set, is declared with the core view features by
// the core library.)
//
// The three view-box attributes hold their values one at a time (the feature modeler's double kind);
// they become lists of doubles when the modeler offers that kind.
//
// Everything is declared when the library loads; `Declare` may be called again and changes nothing.
#pragma once

#include "QorOMTypes.h"

class QOR_OM_EXPORT QorOsmViewSetCatalog {
 public:
  /// Declares the five startups, their attributes and the two holder attributes.
  static void Declare();
};
