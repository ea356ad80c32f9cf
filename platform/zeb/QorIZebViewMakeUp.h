// The make-up of a placed view as the drawing infrastructure reads and writes it: scale, angle
// (degrees), position and the visibility of the view frame.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebViewMakeUp_OPS(X)                                    \
  X(HRESULT, GetScale, (double& oScale), (oScale))                  \
  X(HRESULT, GetAngle, (double& oDegrees), (oDegrees))              \
  X(HRESULT, GetPosition, (double& oX, double& oY), (oX, oY))       \
  X(HRESULT, SetScale, (double iScale), (iScale))                   \
  X(HRESULT, SetAngle, (double iDegrees), (iDegrees))               \
  X(HRESULT, SetPosition, (double iX, double iY), (iX, iY))         \
  /** 1 when the frame is shown, 0 when hidden */                   \
  X(HRESULT, IsFrameVisible, (unsigned char& oVisible), (oVisible)) \
  /** only 1 shows the frame; any other value hides it */           \
  X(HRESULT, SetFrameVisibility, (unsigned char iVisible), (iVisible))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebViewMakeUp, QorBaseUnknown, QorIZebViewMakeUp_OPS)
