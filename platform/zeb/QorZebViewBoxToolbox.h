// Static services of the drawing infrastructure over view boxes (see QorZebViewBox.h for the box's
// geometry and the sides of a view).
#pragma once

#include "QorIZebViewBox.h"
#include "QorMathPlane.h"

/// The sides of a view, as the toolbox numbers them.
class QOR_OM_EXPORT QorVynViewEnum {
 public:
  enum VynViewSide : int { Right = 0, Top = 1, Left = 2, Bottom = 3 };
};

/// The services work on the boxes the toolbox makes (QorZebViewBox); another object given as box is
/// refused like a null box.
class QOR_OM_EXPORT QorZebViewBoxToolbox {
 public:
  /// A new box with the default content in oBox (one reference for the caller, who releases it).
  /// E_FAIL and null while QorZebViewBoxTestSwitches::CreateDbiViewBoxParam is set.
  static HRESULT CreateDbiViewBoxParam(QorIZebViewBox*& oBox);
  /// The projection view type on the side of the view iPrimary (1..6). E_INVALIDARG (unchanged) for
  /// a null box, another view type or a side outside 0..3.
  static HRESULT GetRelatedViewType(QorIZebViewBox* iBox, VynViewType iPrimary, QorVynViewEnum::VynViewSide iSide,
                                    VynViewType& oRelated);
  /// Makes the view on the side of the box's primary view the primary view (the view above it
  /// following). E_INVALIDARG for a null box or a side outside 0..3.
  static HRESULT SelectPrimaryView(QorIZebViewBox* iBox, QorVynViewEnum::VynViewSide iSide);
  /// The box's primary view type and its projection plane. E_INVALIDARG (unchanged) for a null box.
  static HRESULT GetPrimaryViewProp(QorIZebViewBox* iBox, VynViewType& oPrimary, QorMathPlane& oPlane);
  /// The projection plane of a view type in the box. E_INVALIDARG (unchanged) for a null box or a
  /// type that is no projection type (1..6).
  static HRESULT GetPlaneFromProjectionType(QorIZebViewBox* iBox, VynViewType iType, QorMathPlane& oPlane);
};
