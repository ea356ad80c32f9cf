// The print area of a sheet (four doubles, passed by address) and its activation.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebPrintArea_OPS(X)                                  \
  X(HRESULT, GetPrintArea, (double* ioArea), (ioArea))           \
  X(HRESULT, SetPrintArea, (double* iArea), (iArea))             \
  X(HRESULT, GetPrintAreaActivation, (bool* oActive), (oActive)) \
  X(HRESULT, SetPrintAreaActivation, (bool iActive), (iActive))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebPrintArea, QorBaseUnknown, QorIZebPrintArea_OPS)
