// Marker of the feature that recognises the unfolded pattern of a sheet-metal part: a child of the
// root feature of the part's "QorPrtCont" container.
#pragma once

#include "QorOMClassKit.h"

#define VYNIUnfoldedPatternRecognition_OPS(X)

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNIUnfoldedPatternRecognition, QorBaseUnknown, VYNIUnfoldedPatternRecognition_OPS)
