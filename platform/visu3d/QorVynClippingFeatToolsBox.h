// The feature library's geometry of clipping profiles.
#pragma once

#include "QorListVal.h"
#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"

class QOR_OM_EXPORT QorVynClippingFeatToolsBox {
 public:
  /// Samples the profile (the polyline of the defining points) at iSampling points spread evenly
  /// along it, ends included, and gives the plane's normal. Records "clipping"
  /// "GetPointsAndNormalFromProfile(<points>, <sampling>)". E_INVALIDARG for a null plane, fewer than
  /// two points or a sampling below 2.
  static HRESULT GetPointsAndNormalFromProfile(QorMathPlane* iPlane, QorListVal<QorMathPoint> iPoints, int iSampling,
                                               QorListVal<QorMathPoint>& oSamples, QorMathVector& oNormal);
};
