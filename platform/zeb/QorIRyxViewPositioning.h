// The 2D placement of a view on its sheet, as the drafting modeler reads and writes it: origin,
// rotation angle (degrees), scale, the values as knowledge literals, and the observers of changes.
#pragma once

#include "QorIHvlParm.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorMathPoint2D.h"
#include "QorOMClassKit.h"

/// Angles are in degrees in every operation of this interface.
#define QorIRyxViewPositioning_OPS(X)                                                          \
  X(QorMathPoint2D, GetOrigin, (), ())                                                         \
  X(HRESULT, SetOrigin, (const QorMathPoint2D& iOrigin), (iOrigin))                            \
  X(double, GetAngle, (), ())                                                                  \
  X(HRESULT, SetAngle, (double iDegrees), (iDegrees))                                          \
  X(double, GetScale, (), ())                                                                  \
  X(HRESULT, SetScale, (double iScale), (iScale))                                              \
  X(QorIHvlParm_var, GetXAsLiteral, (), ())                                                    \
  X(QorIHvlParm_var, GetYAsLiteral, (), ())                                                    \
  X(QorIHvlParm_var, GetAngleAsLiteral, (), ())                                                \
  X(QorIHvlParm_var, GetScaleAsLiteral, (), ())                                                \
  X(HRESULT, AddViewPosObserver, (QorIRyxViewPositioningObserver * iObserver), (iObserver))    \
  X(HRESULT, RemoveViewPosObserver, (QorIRyxViewPositioningObserver * iObserver), (iObserver)) \
  X(HRESULT, GetAngle, (double& oDegrees), (oDegrees))                                         \
  X(HRESULT, GetScale, (double& oScale), (oScale))                                             \
  X(HRESULT, GetPosition, (double& oX, double& oY), (oX, oY))                                  \
  X(HRESULT, SetPosition, (double iX, double iY), (iX, iY))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxViewPositioning, QorBaseUnknown, QorIRyxViewPositioning_OPS)
