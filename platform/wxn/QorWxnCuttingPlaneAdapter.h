// Base of the extensions that answer the cutting plane of a view: it builds the plane from the
// answers of its hooks.
#pragma once

#include "QorIZebCuttingPlane.h"
#include "QorMathTransformation.h"

/// The cutting plane is the XY plane of the view carried by the view's 3D transformation: its
/// origin is the image of (0, 0, 0), its directions the images of the X and Y axes, its normal the
/// image of Z's side. When the first hook answers true the plane is turned over (second direction
/// and normal reversed), so that the cut keeps the other side.
class QOR_OM_EXPORT QorWxnCuttingPlaneAdapter : public QorIZebCuttingPlane {
 public:
  QorWxnCuttingPlaneAdapter();
  ~QorWxnCuttingPlaneAdapter() override;

  /// Writes the plane and answers S_OK; E_FAIL with the plane unchanged when the transformation
  /// flattens the XY plane (its first two axes do not span a plane).
  HRESULT GetCuttingPlane(QorMathPlane& oPlane) override;

  /// First hook: true to turn the plane over.
  virtual bool IsCuttingPlaneReversed() = 0;
  /// Second hook: the 3D transformation of the view that gives the plane.
  virtual QorMathTransformation GetView3DTransformation() = 0;
  /// Third hook: the view whose transformation is used; null by default (the adapter does not need it).
  virtual QorBaseUnknown_var GetCuttingPlaneView();
};
