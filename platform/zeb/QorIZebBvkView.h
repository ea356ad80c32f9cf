// A BVK view: the exportable description of the 2D content of one view.
#pragma once

#include "QorMathPlane.h"
#include "QorOMClassKit.h"

/// The clipping of a capture as a BVK view carries it.
struct ZebClippingInfo {
  /// 1 when the clipping keeps what lies outside its profile, else 0.
  int clipOutside = 0;
  /// The two modes the clipping gives (its profile kind, then its depth mode).
  int profileKind = 0;
  int depthMode = 0;
};

#define QorIZebBvkView_OPS(X)                                                                      \
  /** position 1: the two display options of the view (0, 0 until set). */                         \
  X(HRESULT, GetViewOptions, (int& oFirst, int& oSecond), (oFirst, oSecond))                       \
  /** position 2: sets the two display options. */                                                 \
  X(HRESULT, SetViewOptions, (int& iFirst, int& iSecond), (iFirst, iSecond))                       \
  /** position 3: copies the 2D transformation (six doubles: the 2x2 matrix, then the translation) \
      into oTransformation; S_FALSE when none was set; E_INVALIDARG for null. */                   \
  X(HRESULT, Get2DTransformation, (double* oTransformation), (oTransformation))                    \
  /** position 4: sets the 2D transformation from six doubles; E_INVALIDARG for null. */           \
  X(HRESULT, Set2DTransformation, (const double* iTransformation), (iTransformation))              \
  /** position 5: the section plane of a capture (origin and two directions). */                   \
  X(HRESULT, SetSectionPlane, (const QorMathPlane& iPlane), (iPlane))                              \
  /** position 6: the clipping of a capture. */                                                    \
  X(HRESULT, SetClippingInfo, (const ZebClippingInfo& iInfo), (iInfo))                             \
  /** position 7: the 3D representation of a capture's clipping or section (a QorRep, lent). */    \
  X(HRESULT, SetClipping3DRep, (QorBaseUnknown * iRep), (iRep))                                    \
  /** position 10: whether the capture's product is displayed (positions 8 and 9 are not used). */ \
  X(HRESULT, SetProductDisplay, (bool iDisplay), (iDisplay))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkView, QorBaseUnknown, QorIZebBvkView_OPS)
