// The section dress-up of a capture: the feature that draws the cut faces of a section in its own way.
// Callers only test that an object is one; its displays give the capping (QorVynSectionDressUp.h).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynSectionDressUp_OPS(X)

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSectionDressUp, QorBaseUnknown, QorIVynSectionDressUp_OPS)
