// The features of a capture's applicative content, as its view root gives them.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureFeatAccess_OPS(X)                                      \
  /** position 1 of the interface. */                                        \
  X(HRESULT, GetCaptureFeature1, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 2 of the interface. */                                        \
  X(HRESULT, GetCaptureFeature2, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 3 of the interface. */                                        \
  X(HRESULT, GetCaptureFeature3, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 4 of the interface. */                                        \
  X(HRESULT, GetCaptureFeature4, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 5 of the interface. */                                        \
  X(HRESULT, GetCaptureFeature5, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 10 of the interface. */                                       \
  X(HRESULT, GetCaptureFeature10, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 11 of the interface. */                                       \
  X(HRESULT, GetCaptureFeature11, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureFeatAccess, QorBaseUnknown, QorIVynCaptureFeatAccess_OPS)
