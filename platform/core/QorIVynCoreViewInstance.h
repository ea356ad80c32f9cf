// The core view instance: the placement of a placed view (X, Y in sheet units, scale, angle in
// RADIANS), its position observers and its three display modes.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

// Setters have failure switches of their names in QorCoreTestSwitches (E_FAIL, nothing written).
#define QorIVynCoreViewInstance_OPS(X)                                                             \
  /** position 1 */ X(HRESULT, SetX, (double iX), (iX))                                            \
  /** position 2 */ X(double, GetX, (), ())                                                        \
  /** position 3 */ X(HRESULT, SetY, (double iY), (iY))                                            \
  /** position 4 */ X(double, GetY, (), ())                                                        \
  /** position 5 */ X(HRESULT, SetScale, (double iScale), (iScale))                                \
  /** position 6 */ X(double, GetScale, (), ())                                                    \
  /** position 7: the angle in radians. */ X(HRESULT, SetAngle, (double iRadians), (iRadians))     \
  /** position 8: the angle in radians. */ X(double, GetAngle, (), ())                             \
  /** position 9: registers a position observer (once each, kept weakly). */                       \
  X(HRESULT, AddPositionObserver, (QorBaseUnknown * iObserver), (iObserver))                       \
  /** position 10 */ X(HRESULT, RemovePositionObserver, (QorBaseUnknown * iObserver), (iObserver)) \
  /** position 11: appends the observers in registration order. */                                 \
  X(HRESULT, ListPositionObservers, (QorListValQorBaseUnknown_var & ioObservers), (ioObservers))   \
  X(HRESULT, GetCutMode, (bool& oMode), (oMode))                                                   \
  X(HRESULT, SetCutMode, (bool iMode), (iMode))                                                    \
  X(HRESULT, GetSelectionMode, (bool& oMode), (oMode))                                             \
  X(HRESULT, SetSelectionMode, (bool iMode), (iMode))                                              \
  X(HRESULT, GetHideShowMode, (bool& oMode), (oMode))                                              \
  X(HRESULT, SetHideShowMode, (bool iMode), (iMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewInstance, QorBaseUnknown, QorIVynCoreViewInstance_OPS)
