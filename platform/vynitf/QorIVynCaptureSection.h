// The section of a section capture.
//
// Only the operation the library calls is declared, with its position in the platform's interface.
#pragma once

#include "QorListVal.h"
#include "QorMathPlane.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"
#include "QorOMClassKit.h"

#include <utility>
#include <vector>

/// One pair of a section profile: a point and the direction of the cut there.
using QorVynSectionPair = std::pair<QorMathPoint, QorMathVector>;
using QorVynSectionProfile = std::vector<QorVynSectionPair>;

#define QorIVynCaptureSection_OPS(X)                                                               \
  /** position 18: the plane of the section, new for the caller (who deletes it), or null when the \
      section gives none; the section's profile elements are appended to the list. */              \
  X(HRESULT, GetSectionPlane, (QorMathPlane * &oPlane, QorListValQorBaseUnknown_var & oElements), (oPlane, oElements))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynCaptureSection, QorBaseUnknown)
// Further operations of the platform's interface that the 3D display calls; a section that does not
// give them answers E_NOTIMPL (no section filter, no profile).
/// The kind of section (callers preset 2, which makes no section filter).
virtual HRESULT GetSectionType(int& /*ioType*/) { return E_NOTIMPL; }
/// The section plane (new, the caller deletes it; may be null) and the profile of (point, direction)
/// pairs.
virtual HRESULT GetSectionGeometry(QorMathPlane*& oPlane, QorVynSectionProfile& /*oProfile*/) {
  oPlane = nullptr;
  return E_NOTIMPL;
}
/// Whether the profile is prolonged before its first point / after its last point.
virtual HRESULT GetStartExtension(bool& /*oExtended*/) { return E_NOTIMPL; }
virtual HRESULT GetEndExtension(bool& /*oExtended*/) { return E_NOTIMPL; }
/// True when the capture's display takes no section filter.
virtual bool SkipsSectionFilter() { return false; }
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynCaptureSection, QorBaseUnknown, QorIVynCaptureSection_OPS)
