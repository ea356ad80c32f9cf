// Failure switches of the 3D display stand-ins (tests).
#pragma once

#include "QorFailureSwitch.h"

struct QOR_OM_EXPORT QorVisu3DTestSwitches {
  /// QorVisAnnotation::Create makes nothing.
  static QorFailureSwitch CreateAnnotation;
  /// QorWxnBgndEmbeddedCell::Create answers null.
  static QorFailureSwitch CreateCell;
  /// QorWxnBgndEmbeddedCell::GetFilterStrategy answers null.
  static QorFailureSwitch GetFilterStrategy;
  /// The cell makes no representation (context, MBD view, supplemental geometry).
  static QorFailureSwitch CellRep;
  /// QorWxnBgndEmbeddedCell::AddSupplementalGeometry answers S_OK with no representation (a
  /// geometry the cell does not show).
  static QorFailureSwitch UnrepresentedGeometry;
};
