// The visualisation side of a capture: fifteen operations.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureVisu_OPS(X)                                                                                    \
  /** position 1 */ X(HRESULT, GetViewMode, (int& oMode), (oMode))                                                   \
  /** position 2 */ X(HRESULT, GetRepViewMode, (int& oMode), (oMode))                                                \
  /** position 3: whether the capture's visualisation is active; false without core view feature. */                 \
  X(unsigned char, IsVisuActive, (), ())                                                                             \
  /** position 4 */ X(HRESULT, RefreshVisu, (), ())                                                                  \
  /** position 5 */ X(HRESULT, GetPlaneObjectsOption, (int& oOption), (oOption))                                     \
  /** position 6 */ X(HRESULT, SetPlaneObjectsOption, (int iOption), (iOption))                                      \
  /** position 7 */ X(HRESULT, SetViewMode, (int iMode), (iMode))                                                    \
  /** position 8 */ X(HRESULT, SetRepViewMode, (int iMode), (iMode))                                                 \
  /** position 9 */ X(HRESULT, SetVisuOrigin, (QorBaseUnknown * iSupport, double iX, double iY), (iSupport, iX, iY)) \
  /** position 10 */ X(HRESULT, SetVisuContext, (QorBaseUnknown * iFirst, QorBaseUnknown * iSecond, int iOption),    \
                       (iFirst, iSecond, iOption))                                                                   \
  /** position 11 */ X(HRESULT, ResetVisu, (), ())                                                                   \
  /** position 12 */ X(HRESULT, SetVisuFlags, (int iFlags), (iFlags))                                                \
  /** position 13 */ X(HRESULT, GetVisuBackground, (QorBaseUnknown_var & oBackground), (oBackground))                \
  /** position 14: the capture's frame flag. */                                                                      \
  X(HRESULT, GetFrameVisibility, (unsigned char& oFlag), (oFlag))                                                    \
  /** position 15: sets the capture's frame flag. */                                                                 \
  X(HRESULT, SetFrameVisibility, (unsigned char iFlag), (iFlag))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynCaptureVisu, QorBaseUnknown)
/// The plane-objects setting is the plane-objects option (position 5).
HRESULT GetPlaneObjectsSetting(int& oSetting) { return GetPlaneObjectsOption(oSetting); }
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynCaptureVisu, QorBaseUnknown, QorIVynCaptureVisu_OPS)
