// The session state of a sheet while its layout is edited: the current annotation set of the sheet
// and whether its background is active (implemented by the library on sheets).
#pragma once

#include "QorIVynAnnotationSet.h"
#include "QorOMClassKit.h"

#define QorIVynSheetSession_OPS(X)                                                            \
  /** position 1: stores the background-activation flag. */                                   \
  X(HRESULT, SetBackgroundActive, (unsigned char iActive), (iActive))                         \
  /** position 2 */ X(unsigned char, IsBackgroundActive, (), ())                              \
  /** position 3: the sheet's current annotation set; null when none is set or it is gone. */ \
  X(QorIVynAnnotationSet_var, GetCurrentAnnotationSet, (), ())                                \
  /** position 4: makes an annotation set presented on a layout of the sheet current. */      \
  X(HRESULT, SetCurrentAnnotationSet, (QorIVynAnnotationSet_var iAnnotationSet), (iAnnotationSet))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSheetSession, QorBaseUnknown, QorIVynSheetSession_OPS)
