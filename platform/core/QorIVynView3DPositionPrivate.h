// The private side of the 3D position of a view: reads and writes without the public side's
// guards, and the registration of position listeners.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorIVynView3DPositionListener.h"
#include "QorOMClassKit.h"

class QorMathTransformation;

#define QorIVynView3DPositionPrivate_OPS(X)                                                             \
  X(HRESULT, GetPositionReferenceId, (QorIAdpPLMIdentificator_var & oId), (oId))                        \
  X(HRESULT, Get3DMatrix, (QorMathTransformation & oMatrix), (oMatrix))                                 \
  X(HRESULT, SetPositionReferenceId, (const QorIAdpPLMIdentificator_var& iId), (iId))                   \
  X(HRESULT, Set3DMatrix, (const QorMathTransformation& iMatrix), (iMatrix))                            \
  X(HRESULT, AddPositionListener, (const QorIVynView3DPositionListener_var& iListener), (iListener))    \
  X(HRESULT, RemovePositionListener, (const QorIVynView3DPositionListener_var& iListener), (iListener)) \
  /** The core view feature of the view; null on failure. */                                            \
  X(QorBaseUnknown_var, GetCoreViewFeature, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynView3DPositionPrivate, QorBaseUnknown, QorIVynView3DPositionPrivate_OPS)
