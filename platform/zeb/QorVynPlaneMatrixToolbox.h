// The view library's conversions between the 3D matrix of a view and the plane of the view.
//
// A view's 3D matrix carries the view's own axis system into the product's space: its translation
// is the origin of the view, the images of X and Y span the plane of the view and the image of Z
// is the direction the view is seen along.
#pragma once

#include "QorFailureSwitch.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"

#include <string>
#include <vector>

/// One call of the toolbox, as a test reads it back.
struct QOR_OM_EXPORT QorVynPlaneMatrixCall {
  std::string operation;  ///< "EvalPlaneFrom3DMatrix" or "Eval3DMatrixFromPlane"
  double tolerance = 0.0;
  bool inversion = false;  ///< Eval3DMatrixFromPlane only
  bool capture = false;
  int selector = 0;
};

class QOR_OM_EXPORT QorVynPlaneMatrixToolbox {
 public:
  /// The plane of a view's 3D matrix, allocated in oPlane for the caller (null first, and on
  /// failure): its origin is the translation, its directions the images of X and Y. For a capture
  /// (iIsCapture non-zero) whose matrix is indirect, the second direction is reversed so that the
  /// plane's normal follows the image of Z. The selector -1 asks for the view's own axes (the only
  /// choice this library offers; any other value is taken as -1). oStatus: 0 the plane follows the
  /// matrix, 2 the second direction was reversed, 1 the matrix spans no plane (the images of X and Y
  /// are parallel within the tolerance: E_FAIL). E_INVALIDARG for a negative tolerance; E_FAIL while
  /// the switch is set.
  static HRESULT EvalPlaneFrom3DMatrix(QorMathTransformation iMatrix, double iTolerance, unsigned char iIsCapture,
                                       int iSelector, QorMathPlane*& oPlane, int& oStatus);
  /// The 3D matrix of a view that lies on a plane: origin, first and second directions and normal of
  /// the plane as images of O, X, Y and Z; an inverted plane (iInversion non-zero) keeps its first
  /// direction and reverses the second one and the normal. The capture flag and the selector (1 for
  /// the plane of an MBD view, else -1) are kept in the call record: this library places every kind
  /// of view alike. E_FAIL for an invalid plane or while the switch is set (oMatrix unchanged);
  /// E_INVALIDARG for a negative tolerance.
  static HRESULT Eval3DMatrixFromPlane(const QorMathPlane& iPlane, double iTolerance, unsigned char iInversion,
                                       unsigned char iIsCapture, int iSelector, QorMathTransformation& oMatrix);

  /// The calls made since the last ClearCalls, in order.
  static std::vector<QorVynPlaneMatrixCall> Calls();
  static void ClearCalls();

  static QorFailureSwitch EvalPlaneFrom3DMatrixSwitch;
  static QorFailureSwitch Eval3DMatrixFromPlaneSwitch;
};
