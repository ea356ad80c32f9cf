// The lightweight alternative representation of a view or sheet stream (implemented by the library).
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QorIVynAlternativeStream;

#define QorIVynAlternativeStream_OPS(X)                                                                  \
  X(HRESULT, Stream, (const QorUnicodeString& iFormat, const QorUnicodeString& iPath), (iFormat, iPath)) \
  X(HRESULT, GenerateAlternativeRep, (const QorUnicodeString& iFormat), (iFormat))                       \
  X(HRESULT, GetViewFeatContStream, (QorHandle<QorIVynAlternativeStream> & oStream), (oStream))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAlternativeStream, QorBaseUnknown, QorIVynAlternativeStream_OPS)
