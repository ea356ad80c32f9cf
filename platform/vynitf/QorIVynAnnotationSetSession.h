// The session state of an annotation set: current capture, current MBD views, current layout and two
// display modes (implemented by the library on annotation sets).
#pragma once

#include "QorIMBDView.h"
#include "QorIVynCapture.h"
#include "QorIVynLayout.h"
#include "QorOMClassKit.h"

#define QorIVynAnnotationSetSession_OPS(X)                                                   \
  /** position 1 */ X(QorIVynCapture_var, GetCurrentCapture, (), ())                         \
  /** position 2 */ X(HRESULT, SetCurrentCapture, (QorIVynCapture_var iCapture), (iCapture)) \
  /** position 3 */ X(QorIMBDView_var, GetCurrentMBDView, (), ())                            \
  /** position 4 */ X(HRESULT, SetCurrentMBDView, (QorIMBDView_var iView), (iView))          \
  /** position 5 */ X(QorIMBDView_var, GetSecondCurrentMBDView, (), ())                      \
  /** position 6 */ X(HRESULT, SetSecondCurrentMBDView, (QorIMBDView_var iView), (iView))    \
  /** position 7: the current layout among those that present the set; null when none. */    \
  X(QorIVynLayout_var, GetCurrentLayout, (), ())                                             \
  /** position 8: makes a presenting layout current (null allowed). */                       \
  X(HRESULT, SetCurrentLayout, (QorIVynLayout_var iLayout), (iLayout))                       \
  /** position 9 */ X(HRESULT, SetVisuMode, (const int& iMode), (iMode))                     \
  /** position 10 */ X(int, GetVisuMode, (), ())                                             \
  /** position 11 */ X(HRESULT, SetGhostMode, (const int& iMode), (iMode))                   \
  /** position 12 */ X(int, GetGhostMode, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSetSession, QorBaseUnknown, QorIVynAnnotationSetSession_OPS)
