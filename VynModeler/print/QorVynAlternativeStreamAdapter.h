// Base of the library's implementations of the alternative streams of a view ("ksr", "SVG").
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAlternativeStream.h"

/// Streams through the alternative stream of the view's feature container, which GetViewFeatContStream
/// gives; the base itself gives none, so a class that keeps the base's GetViewFeatContStream
/// answers E_NOTIMPL to Stream after the format check.
class ExportedByVynModeler QorVynAlternativeStreamAdapter : public QorIVynAlternativeStream {
 public:
  ~QorVynAlternativeStreamAdapter() override;
  QorVynAlternativeStreamAdapter(const QorVynAlternativeStreamAdapter&) = delete;
  QorVynAlternativeStreamAdapter& operator=(const QorVynAlternativeStreamAdapter&) = delete;

  /// Writes the format ("ksr" or "SVG", exactly) to the file through the feature container's
  /// stream: E_INVALIDARG after a check for any other format; GetViewFeatContStream's answer when
  /// it fails or gives no stream.
  HRESULT Stream(const QorUnicodeString& iFormat, const QorUnicodeString& iPath) override;
  /// E_NOTIMPL.
  HRESULT GenerateAlternativeRep(const QorUnicodeString& iFormat) override;
  /// E_NOTIMPL.
  HRESULT GetViewFeatContStream(QorIVynAlternativeStream_var& oStream) override;

 protected:
  QorVynAlternativeStreamAdapter();
};
