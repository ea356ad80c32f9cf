// The section of a capture: a plane or a profile of (point, direction) pairs cutting its product, and
// the capture-detail interface through which a detail capture borrows the section it details.
#pragma once

#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"
#include "QorOMClassKit.h"

#include <utility>
#include <vector>

/// One pair of a section profile: a point and the direction of the cut there.
using QorVynSectionPair = std::pair<QorMathPoint, QorMathVector>;
using QorVynSectionProfile = std::vector<QorVynSectionPair>;

#define QorIVynCaptureSection_OPS(X)                                                                            \
  /** The kind of section (callers preset 2, which makes no section filter). */                                 \
  X(HRESULT, GetSectionType, (int& ioType), (ioType))                                                           \
  /** The section plane (new, the caller deletes it; may be null) and the profile. */                           \
  X(HRESULT, GetSectionGeometry, (QorMathPlane * &oPlane, QorVynSectionProfile & oProfile), (oPlane, oProfile)) \
  /** Whether the profile is prolonged before its first point. */                                               \
  X(HRESULT, GetStartExtension, (bool& oExtended), (oExtended))                                                 \
  /** Whether the profile is prolonged after its last point. */                                                 \
  X(HRESULT, GetEndExtension, (bool& oExtended), (oExtended))                                                   \
  /** True when the capture's display takes no section filter. */                                               \
  X(bool, SkipsSectionFilter, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureSection, QorBaseUnknown, QorIVynCaptureSection_OPS)

#define QorIVynCaptureDetailPriv_OPS(X)                                                  \
  /** The object whose section a detail of this capture shows (null when none). */       \
  X(HRESULT, GetDetailSection, (QorBaseUnknown_var & oSection), (oSection))              \
  /** The object whose view filter governs a detail of this capture (null when none). */ \
  X(HRESULT, GetDetailSource, (QorBaseUnknown_var & oSource), (oSource))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureDetailPriv, QorBaseUnknown, QorIVynCaptureDetailPriv_OPS)
