// The drawing infrastructure's toolbox of viewers.
#pragma once

#include "QorOMTypes.h"

#include <vector>

class QorBaseUnknown;
class QorSupport;

class QOR_OM_EXPORT QorZebViewerToolbox {
 public:
  /// The drawing's line thicknesses, in millimetres, index 1 first.
  static const std::vector<float>& DrawingThicknesses();
  /// Gives the support the line thicknesses of the drawing of the object (a sheet, a view):
  /// DrawingThicknesses. E_INVALIDARG for a null support or object; failure switch
  /// QorVisuTestSwitches::ApplyThicknessAndLinetypesOnSupport (nothing changed).
  static HRESULT ApplyThicknessAndLinetypesOnSupport(QorSupport* ioSupport, QorBaseUnknown* iObject);
};
