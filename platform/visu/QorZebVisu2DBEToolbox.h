// The drawing infrastructure's measure of the 2D extent of an object.
#pragma once

#include "QorOMHandle.h"

class QorListOfIID;

class QOR_OM_EXPORT QorZebVisu2DBEToolbox {
 public:
  /// Attaches the object to a private 2D viewpoint through the first interface of the list that
  /// gives a 2D representation (as QorVisManager::AttachTo), measures the box of what the viewpoint
  /// shows (bag matrices applied), then detaches it again; the object's visualisation keeps its
  /// representation. S_OK with oHasBox 1 and the corners, or oHasBox 0 and the corners 0 when the
  /// representation is empty. E_INVALIDARG for a null object (outputs untouched); E_FAIL, with
  /// oHasBox 0 and the corners 0, when no visualisation manager is there or no interface of the
  /// list gives a representation.
  static HRESULT ComputeBoundingBox(const QorBaseUnknown_var& iObject, const QorListOfIID& iInterfaces, int& oHasBox,
                                    float& oXMin, float& oYMin, float& oXMax, float& oYMax);
};
