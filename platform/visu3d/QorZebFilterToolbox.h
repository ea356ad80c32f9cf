// The drawing infrastructure's services that fill visualisation filters with paths of components.
#pragma once

#include "QorPathElement.h"
#include "QorVisFilter.h"

class QOR_OM_EXPORT QorZebFilterToolbox {
 public:
  /// Adds a copy of the path to the filter. The five integers are the path's options (0 for a plain
  /// path) and the six after them its sub-element indexes (-1 for none); the eleven are kept with
  /// the path as its properties. E_INVALIDARG for a null filter or path, or an empty path.
  static HRESULT AddPathToVisFilter(QorVisAnnotation* iFilter, QorPathElement* iPath, int iOption1, int iOption2,
                                    int iOption3, int iOption4, int iOption5, int iIndex1, int iIndex2, int iIndex3,
                                    int iIndex4, int iIndex5, int iIndex6);
  /// A path of the view filter with its display properties: four flags, the uncut value (non-zero:
  /// not cut by sections), an option, the three-part value and its validity, the single value and its
  /// validity. The properties are kept with the path.
  static HRESULT AddPathToVisFilterWithUncut(QorVisAnnotation* iFilter, QorPathElement* iPath, int iFlag0, int iFlag1,
                                             int iFlag2, int iFlag3, int iUncut, int iOption, int iTriple1,
                                             int iTriple2, int iTriple3, int iTripleSet, int iValue, int iValueSet);
};
