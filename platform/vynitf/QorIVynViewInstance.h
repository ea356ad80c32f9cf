// A view instance: a view placed under a sheet or another father.
#pragma once

#include "QorIVynSheet.h"
#include "QorIVynView.h"

#define QorIVynViewInstance_OPS(X)    \
  X(QorIVynView_var, GetView, (), ()) \
  X(QorIVynSheet_var, GetSheet, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynViewInstance, QorBaseUnknown, QorIVynViewInstance_OPS)
