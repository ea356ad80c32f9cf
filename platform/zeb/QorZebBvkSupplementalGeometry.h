// The factory of BVK supplemental geometries, and the members of feature containers that carry a
// BVK object of their own ("QorZebSupplementalGeometryMember" features).
#pragma once

#include "QorFailureSwitch.h"
#include "QorIZebBvkSupplementalGeometry.h"
#include "QorOMHandle.h"

/// A BVK supplemental geometry is a BVK object of the stand-in (QorZebBvkObject) of late type
/// "QorZebBvkSupplementalGeometry": it answers QorIZebBvkSupplementalGeometry, QorIZebBvkKSRObject
/// (name and representation; failure switches QorZebBvkTestSwitches::SetName and SetGraphicRep),
/// QorIZebBvkObject (the BVK objects it holds; failure switch
/// QorZebBvkSupplementalGeometryTestSwitches::AddBvkObject) and QorIZebBvkStream (its JSON record,
/// documented with QorZebBvkObject; failure switch QorZebBvkTestSwitches::StreamInto).
class QOR_OM_EXPORT QorZebBvkSupplementalGeometryServices {
 public:
  /// A new, empty BVK supplemental geometry; null while
  /// QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry is set or the
  /// allocation fails.
  static QorIZebBvkSupplementalGeometry_var CreateZebBvkSupplementalGeometry();
};

class QOR_OM_EXPORT QorZebBvkSupplementalGeometryTestSwitches {
 public:
  static QorFailureSwitch CreateZebBvkSupplementalGeometry;
  static QorFailureSwitch AddBvkObject;
  static void ResetAll();
};

class QOR_OM_EXPORT QorZebBvkSupplementalGeometryTestHooks {
 public:
  /// A new member feature ("QorZebSupplementalGeometryMember") added to a feature container; it
  /// answers QorIZebBvkSupplementalGeometryObject with a BVK object ("QorZebBvkObject", named after
  /// the member's label, made at the first request) or, when iYieldsObject is false, with none.
  /// Null when the container is none.
  static QorBaseUnknown_var AddMember(QorBaseUnknown* iFeatContainer, bool iYieldsObject = true);
};
