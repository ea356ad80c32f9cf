// The 3D annotation interfaces: the marker of the feature that holds the 3D annotations of an
// annotation set, an MBD view or a 3D shape, annotations placed in 3D, view texts and callouts.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynAnnotationSetFeat_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSetFeat, QorBaseUnknown, QorIVynAnnotationSetFeat_OPS)

#define QorIAnn3DPosition_OPS(X)                                                      \
  /** The support plane the annotation is placed on; null (and S_FALSE) when none. */ \
  X(HRESULT, GetSupportPlane, (QorBaseUnknown_var & oSupportPlane), (oSupportPlane))
/// An annotation placed in 3D.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnn3DPosition, QorBaseUnknown, QorIAnn3DPosition_OPS)

#define QorIAnnViewText_OPS(X)
/// Marker of the annotation text of a view (made by QorIAnnViewTextFactory).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnViewText, QorBaseUnknown, QorIAnnViewText_OPS)

#define QorIAnnCallout_OPS(X)
/// Marker of a callout of a view (the mark of a section, detail or clipping on another view).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnCallout, QorBaseUnknown, QorIAnnCallout_OPS)
