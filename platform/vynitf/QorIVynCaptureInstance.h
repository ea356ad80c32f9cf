// A capture instance: a capture placed under a father.
#pragma once

#include "QorIVynCapture.h"

#define QorIVynCaptureInstance_OPS(X) X(QorIVynCapture_var, GetCapture, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureInstance, QorBaseUnknown, QorIVynCaptureInstance_OPS)
