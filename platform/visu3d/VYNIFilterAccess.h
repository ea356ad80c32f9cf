// The cached visualisation filters of a capture, declared by the drafting infrastructure and answered
// by the modeler on captures. Getters lend the filter (no reference added), valid until the matching
// reset or the end of the access; builds empty and refill a held filter in place.
#pragma once

#include "QorOMClassKit.h"
#include "QorVisFilter.h"

#define VYNIFilterAccess_OPS(X)                                     \
  X(QorVisAnnotation*, GetDisplayedElementsFilter, (), ())          \
  X(QorVisAnnotation*, GetDisplayedElementsFilter2, (), ())         \
  X(QorVisAnnotation*, GetProductFilter, (), ())                    \
  X(QorVisAnnotation*, GetPlaneObjectsFilter, (), ())               \
  X(QorVisAnnotation*, GetPlaneObjectsFilter2, (), ())              \
  X(QorVisAnnotation*, GetProductOccurrenceFilter, (), ())          \
  X(HRESULT, BuildDisplayedElementsFilter, (), ())                  \
  /** position 8: no effect, 0. */                                  \
  X(HRESULT, ReservedBuild8, (), ())                                \
  X(HRESULT, BuildProductFilter, (), ())                            \
  X(HRESULT, BuildPlaneObjectsFilter, (), ())                       \
  X(HRESULT, ClearPlaneObjectsFilter, (), ())                       \
  X(HRESULT, BuildProductOccurrenceFilter, (), ())                  \
  X(HRESULT, ResetDisplayedElementsFilter, (), ())                  \
  /** position 14: no effect, 0. */                                 \
  X(HRESULT, ReservedReset14, (), ())                               \
  X(HRESULT, ResetProductFilter, (), ())                            \
  X(HRESULT, ResetPlaneObjectsFilter, (), ())                       \
  /** position 17: no effect, 0. */                                 \
  X(HRESULT, ReservedReset17, (), ())                               \
  X(HRESULT, ResetProductOccurrenceFilter, (), ())                  \
  X(QorVisFilter*, GetSectionFilter, (), ())                        \
  X(HRESULT, ResetSectionFilter, (), ())                            \
  X(QorVisFilter*, GetClippingFilter, (), ())                       \
  X(HRESULT, ResetClippingFilter, (), ())                           \
  X(QorVisFilter*, GetReversedClippingFilter, (), ())               \
  X(HRESULT, ResetReversedClippingFilter, (), ())                   \
  X(QorVisAnnotation*, GetSecondaryDisplayedElementsFilter, (), ()) \
  X(HRESULT, BuildSecondaryDisplayedElementsFilter, (), ())         \
  X(HRESULT, ResetSecondaryDisplayedElementsFilter, (), ())         \
  X(QorVisAnnotation*, GetSecondaryPlaneObjectsFilter, (), ())      \
  X(HRESULT, BuildSecondaryPlaneObjectsFilter, (), ())              \
  X(HRESULT, ResetSecondaryPlaneObjectsFilter, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNIFilterAccess, QorBaseUnknown, VYNIFilterAccess_OPS)
