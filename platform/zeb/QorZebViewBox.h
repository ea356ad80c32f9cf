// The drawing infrastructure's view box: an oriented box and the primary-view setting from which the
// planes of the six principal projection views are derived.
//
// The box has three axes (the columns of its orientation, in space), three dimensions along them and
// a position point: the centre of the box in position mode 0, its corner of least coordinates along
// the three axes in mode 1. Each projection view type 1..6 lies on one face, seen from outside:
//
//   type         face    first, second direction (box axes X, Y, Z)   normal
//   1 front      -Y      X, Z                                          -Y
//   2 left       -X      -Y, Z                                         -X
//   3 right      +X      Y, Z                                          +X
//   4 top        +Z      X, Y                                          +Z
//   5 bottom     -Z      X, -Y                                         -Z
//   6 rear       +Y      -X, Z                                         +Y
//
// The plane of a face passes through the face's centre. The view on side 0, 1, 2 or 3 of a view is
// the view whose face lies on its right (first direction), above it (second direction), on its left
// and below it: around the front lie right, top, left and bottom.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIZebViewBox.h"
#include "QorMathPlane.h"

/// The box object: a component of its own, made by `QorZebViewBoxToolbox::CreateDbiViewBoxParam`
/// with the default content (identity orientation, position at the origin, dimensions 0, position
/// mode 0, primary view front with the top view above it).
class QOR_OM_EXPORT QorZebViewBox : public QorIZebViewBox {
  QOR_DECLARE_CLASS(QorZebViewBox)
 public:
  QorZebViewBox();
  ~QorZebViewBox() override;

  /// The box object of any interface pointer of a box; null for anything else.
  static QorZebViewBox* Of(QorBaseUnknown* iObject);

  /// For tests: at its next `Update` the box takes this primary view and the view above it, as a
  /// recomputation for the view set would find them.
  void SetRecomputedPrimaryView(VynViewType iPrimary, VynViewType iAbove);

  /// Records "ViewBoxUpdate(<box>, <view set>)" (kind "trace"). E_INVALIDARG for a null view set.
  HRESULT Update(QorBaseUnknown* iViewSet) override;
  /// E_INVALIDARG (unchanged) for a singular matrix.
  HRESULT SetOrientation(const QorMath3x3Matrix& iOrientation) override;
  HRESULT SetPosition(const QorMathPoint& iPosition) override;
  /// E_INVALIDARG (unchanged) for an index outside 0..2 or a negative value.
  HRESULT SetDimension(int iIndex, double iValue) override;
  /// E_INVALIDARG (unchanged) unless both are projection types (1..6) on two adjacent faces.
  HRESULT SetPrimaryView(VynViewType iPrimary, VynViewType iAbove) override;
  /// E_INVALIDARG (unchanged) for a mode other than 0 and 1.
  HRESULT SetPositionMode(int iMode) override;
  HRESULT GetPrimaryView(VynViewType& oPrimary, VynViewType& oAbove) override;
  /// E_INVALIDARG (unchanged) for an index outside 0..2.
  HRESULT GetDimension(int iIndex, double& oValue) override;
  HRESULT GetOrientation(QorMath3x3Matrix& oOrientation) override;
  HRESULT GetPosition(QorMathPoint& oPosition) override;
  HRESULT GetPositionMode(int& oMode) override;

  /// The plane of a projection view type (1..6) in space; false for another type.
  bool PlaneOf(VynViewType iType, QorMathPlane& oPlane) const;
  /// The primary view and the view above it, as kept (no switch asked).
  VynViewType PrimaryView() const { return m_primary; }
  VynViewType ViewAbove() const { return m_above; }
  /// Takes a primary view and the view above it as given (the toolbox's selection).
  void TakePrimaryView(VynViewType iPrimary, VynViewType iAbove) {
    m_primary = iPrimary;
    m_above = iAbove;
  }

  /// True for the projection types 1..6.
  static bool IsProjectionType(int iType) { return iType >= VynFrontView && iType <= VynRearView; }
  /// The view on side 0..3 of a projection view; false for another type or side.
  static bool RelatedView(VynViewType iView, int iSide, VynViewType& oRelated);

 private:
  QorMath3x3Matrix m_orientation;
  QorMathPoint m_position;
  double m_dimensions[3] = {0.0, 0.0, 0.0};
  int m_positionMode = 0;
  VynViewType m_primary = VynFrontView;
  VynViewType m_above = VynTopView;
  bool m_hasRecomputation = false;
  VynViewType m_recomputedPrimary = VynFrontView;
  VynViewType m_recomputedAbove = VynTopView;
};

/// Failure switches of the view box and its toolbox: each makes the operation it is named after
/// answer E_FAIL with nothing written (CreateDbiViewBoxParam: no box).
class QOR_OM_EXPORT QorZebViewBoxTestSwitches {
 public:
  static QorFailureSwitch Update;
  static QorFailureSwitch SetOrientation;
  static QorFailureSwitch SetPosition;
  static QorFailureSwitch SetDimension;
  static QorFailureSwitch SetPrimaryView;
  static QorFailureSwitch SetPositionMode;
  static QorFailureSwitch GetPrimaryView;
  static QorFailureSwitch GetDimension;
  static QorFailureSwitch GetOrientation;
  static QorFailureSwitch GetPosition;
  static QorFailureSwitch GetPositionMode;
  static QorFailureSwitch CreateDbiViewBoxParam;
  static QorFailureSwitch GetRelatedViewType;
  static QorFailureSwitch SelectPrimaryView;
  static QorFailureSwitch GetPrimaryViewProp;
  static QorFailureSwitch GetPlaneFromProjectionType;
  /// Resets the switches above.
  static void ResetAll();
};
