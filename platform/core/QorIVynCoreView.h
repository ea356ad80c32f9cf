// The core view: what the core library stores for a view (views, diagrams, location plans,
// captures, MBD views, result views), and the version of a core view.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

class QorMathTransformation;

// Setters and the scale-status read have failure switches of their names in QorCoreTestSwitches.
#define QorIVynCoreView_OPS(X)                                                                            \
  /** position 1: the view's stream object (its view stream representation). */                           \
  X(QorBaseUnknown_var, GetStream, (), ())                                                                \
  /** position 2: writes the frame value (1 = frame hidden). */                                           \
  X(HRESULT, SetFrameValue, (int iFrameValue), (iFrameValue))                                             \
  /** position 3: the frame value. */                                                                     \
  X(int, GetFrameValue, (), ())                                                                           \
  /** Scale status: 0 undecided, 1 the view holds its scale, 2 its instance holds it. */                  \
  X(HRESULT, SetScaleStatus, (int& iStatus), (iStatus))                                                   \
  X(HRESULT, GetScaleStatus, (int& oStatus), (oStatus))                                                   \
  X(HRESULT, SetScale, (double iScale), (iScale))                                                         \
  X(HRESULT, GetScale, (double& oScale), (oScale))                                                        \
  /** Position observers of the view (QorIRyxViewPositioningObserver objects), once each, kept weakly. */ \
  X(HRESULT, AddPositionObserver, (QorBaseUnknown * iObserver), (iObserver))                              \
  X(HRESULT, RemovePositionObserver, (QorBaseUnknown * iObserver), (iObserver))                           \
  X(HRESULT, ListPositionObservers, (QorListValQorBaseUnknown_var & oObservers), (oObservers))            \
  /** The view's 3D matrix (identity at creation). */                                                     \
  X(HRESULT, Get3DMatrix, (QorMathTransformation & oMatrix), (oMatrix))                                   \
  X(HRESULT, Set3DMatrix, (const QorMathTransformation& iMatrix), (iMatrix))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynCoreView, QorBaseUnknown)
/// Frame status: the core view's frame value (any value but ViewFrameHidden shows the frame), also
/// given to the core view factory.
enum ViewFrameStatus : int { ViewFrameShown = 0, ViewFrameHidden = 1 };
/// Scale status: who holds the view's scale.
enum ScaleStatus : int { ScaleUndecided = 0, ScaleOnView = 1, ScaleOnInstance = 2 };
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynCoreView, QorBaseUnknown, QorIVynCoreView_OPS)

#define QorIVynVersion_OPS(X)                                                      \
  /** Sets the version number (failure switch QorCoreTestSwitches::SetVersion). */ \
  X(HRESULT, SetVersion, (int iVersion), (iVersion))                               \
  X(HRESULT, GetVersion, (int& oVersion), (oVersion))

/// Answered by core views unless the component withholds it.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynVersion, QorBaseUnknown, QorIVynVersion_OPS)
