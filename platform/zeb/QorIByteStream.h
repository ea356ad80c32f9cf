// An output stream of bytes, as the platform's review and export services hand it to the objects
// they write.
#pragma once

#include "QorOMClassKit.h"

#define QorIByteStream_OPS(X)                                                                 \
  /** position 1: appends iLength bytes; E_INVALIDARG for null bytes or a negative length. */ \
  X(HRESULT, Write, (const char* iBytes, int iLength), (iBytes, iLength))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIByteStream, QorBaseUnknown, QorIByteStream_OPS)
