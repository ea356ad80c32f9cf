// The display name of an object of the object model (its alias), as the user sees it.
//
// The PLM session's modeler components answer it with the name written in their PLM attribute
// "PLM_ExternalID", else with their label ("Capture.1"); foreign components do not answer.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAlias_OPS(X)               \
  /** position 1: the display name. */ \
  X(QorUnicodeString, GetAlias, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAlias, QorBaseUnknown, QorIAlias_OPS)
