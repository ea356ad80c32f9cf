// A BVK object that writes itself into a byte stream.
#pragma once

#include "QorIByteStream.h"
#include "QorOMClassKit.h"

#define QorIZebBvkStream_OPS(X)                                                         \
  /** position 1: writes the object into the output; E_INVALIDARG for a null output. */ \
  X(HRESULT, StreamInto, (QorIByteStream * iOutput), (iOutput))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkStream, QorBaseUnknown, QorIZebBvkStream_OPS)
