// The detail side of a capture, and the detail object of a detail capture.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureDetailAccess_OPS(X)                                                     \
  /** position 1: makes the capture a detail of a parent capture. */                          \
  X(HRESULT, SetParentCapture, (QorBaseUnknown * iParentCapture), (iParentCapture))           \
  /** position 2: the capture's detail object; null when the capture is no detail capture. */ \
  X(HRESULT, GetCaptureDetail, (QorBaseUnknown_var & oDetail), (oDetail))                     \
  /** position 3: the parent capture of a detail capture; null otherwise. */                  \
  X(HRESULT, GetParentCapture, (QorBaseUnknown_var & oParentCapture), (oParentCapture))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureDetailAccess, QorBaseUnknown, QorIVynCaptureDetailAccess_OPS)

// The detail object of a detail capture. Its interface name and its first eight operations are the
// stand-in's own; what callers rely on is position 9, the parent object.
#define QorIVynCaptureDetail_OPS(X)                                                                \
  /** position 1 */ X(HRESULT, SetDetailDescriptor, (QorBaseUnknown * iDescriptor), (iDescriptor)) \
  /** position 2 */ X(QorBaseUnknown_var, GetDetailDescriptor, (), ())                             \
  /** position 3 */ X(HRESULT, SetDetailCenter, (double iX, double iY), (iX, iY))                  \
  /** position 4 */ X(HRESULT, GetDetailCenter, (double& oX, double& oY), (oX, oY))                \
  /** position 5 */ X(HRESULT, SetDetailRadius, (double iRadius), (iRadius))                       \
  /** position 6 */ X(HRESULT, GetDetailRadius, (double& oRadius), (oRadius))                      \
  /** position 7 */ X(HRESULT, SetDetailScale, (double iScale), (iScale))                          \
  /** position 8 */ X(HRESULT, GetDetailScale, (double& oScale), (oScale))                         \
  /** position 9: the parent object of the detail (the parent capture). */                         \
  X(QorBaseUnknown_var, GetParentObject, (), ())                                                   \
  /** position 10: marks the detail as defined by its profile. */                                  \
  X(HRESULT, SetDetailFlag, (bool iFlag), (iFlag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureDetail, QorBaseUnknown, QorIVynCaptureDetail_OPS)
