// The features of a capture's applicative content, as its view root gives them.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one feature the capture's representation is computed from (null when
// there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureFeatAccess_OPS(X)                                                       \
  /** position 1: the feature of the capture's view text. */                                  \
  X(HRESULT, GetViewTextFeature, (QorBaseUnknown_var & oObject), (oObject))                   \
  /** position 2: the feature of its callouts. */                                             \
  X(HRESULT, GetCalloutsFeature, (QorBaseUnknown_var & oObject), (oObject))                   \
  /** position 3: the feature of its camera. */                                               \
  X(HRESULT, GetCameraFeature, (QorBaseUnknown_var & oObject), (oObject))                     \
  /** position 4: the feature of its view filter. */                                          \
  X(HRESULT, GetViewFilterFeature, (QorBaseUnknown_var & oObject), (oObject))                 \
  /** position 5: the feature of its product display. */                                      \
  X(HRESULT, GetProductDisplayFeature, (QorBaseUnknown_var & oObject), (oObject))             \
  /** position 10: the feature of its annotation style. */                                    \
  X(HRESULT, GetAnnotationStyleFeature, (QorBaseUnknown_var & oObject), (oObject))            \
  /** position 11: the feature of its displayed planes. */                                    \
  X(HRESULT, GetDisplayedPlanesFeature, (QorBaseUnknown_var & oObject), (oObject))            \
  /** position 12: the capture's own feature, recomputed when the capture is placed again. */ \
  X(HRESULT, GetCaptureFeature, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureFeatAccess, QorBaseUnknown, QorIVynCaptureFeatAccess_OPS)
