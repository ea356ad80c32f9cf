// The session state of a layout: its current sheet instance, current annotation set, displayed
// sheet instances, a sheet state and a display mode (implemented by the library on layouts).
#pragma once

#include "QorIVynAnnotationSet.h"
#include "QorIVynSheetInstance.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynLayoutSession_OPS(X)                                                                        \
  /** position 1: the current sheet instance; null when none is set or it is gone. */                      \
  X(QorIVynSheetInstance_var, GetCurrentSheet, (), ())                                                     \
  /** position 2: makes the sheet instance current (null allowed) and announces it. */                     \
  X(void, SetCurrentSheet, (QorIVynSheetInstance_var iSheetInstance), (iSheetInstance))                    \
  /** position 3 */ X(void, SetSheetState, (int iState), (iState))                                         \
  /** position 4 */ X(int, GetSheetState, (), ())                                                          \
  /** position 5: the current annotation set; null when none is set or it is gone. */                      \
  X(QorIVynAnnotationSet_var, GetCurrentAnnotationSet, (), ())                                             \
  /** position 6: makes an annotation set that presents the layout current (null clears). */               \
  X(HRESULT, SetCurrentAnnotationSet, (QorIVynAnnotationSet_var iAnnotationSet), (iAnnotationSet))         \
  /** position 7: empties the list, then appends the displayed sheet instances still alive. */             \
  X(HRESULT, GetDisplayedSheets, (QorListValQorBaseUnknown_var & oSheetInstances), (oSheetInstances))      \
  /** position 8: the displayed sheet instances, each one of the layout's. */                              \
  X(HRESULT, SetDisplayedSheets, (const QorListValQorBaseUnknown_var& iSheetInstances), (iSheetInstances)) \
  /** position 9 */ X(int, GetDisplayMode, (), ())                                                         \
  /** position 10 */ X(HRESULT, SetDisplayMode, (const int& iMode), (iMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynLayoutSession, QorBaseUnknown, QorIVynLayoutSession_OPS)
