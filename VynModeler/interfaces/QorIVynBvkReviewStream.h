// Writes an object into the platform's review stream.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

// Declared by the platform's libraries; only named here.
class QorIByteStream;

#define QorIVynBvkReviewStream_OPS(X)                                           \
  /** Writes the object to the output; E_UNEXPECTED when the output is null. */ \
  X(HRESULT, StreamForReview, (QorIByteStream * iOutput), (iOutput))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynBvkReviewStream, QorBaseUnknown, QorIVynBvkReviewStream_OPS)
