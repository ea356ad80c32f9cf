// The SVG and KSR streams of a view, written by its feature container.
#pragma once

#include "frame/QorVynExport.h"

#include "print/QorVynAlternativeStreamAdapter.h"

/// Prints the print representation of the view's core view feature into a KSR file, or into an SVG
/// file completed by the view's XML description; representations that are no view (symbol
/// libraries, symbol-reference sets) write an empty KSR and no SVG.
class ExportedByVynModeler QorVynFeatContExtIVynAlternativeStream : public QorVynAlternativeStreamAdapter {
  QOR_DECLARE_CLASS(QorVynFeatContExtIVynAlternativeStream)
 public:
  QorVynFeatContExtIVynAlternativeStream();
  ~QorVynFeatContExtIVynAlternativeStream() override;

  /// "ksr" or "SVG" (exactly; E_INVALIDARG after a check otherwise) into the file at the path. A
  /// writer's failure is the answer, also for a description that could not be parsed back. The
  /// file is replaced only by a whole stream (for "SVG": printed and described); after any failure
  /// an existing file is left as it was.
  HRESULT Stream(const QorUnicodeString& iFormat, const QorUnicodeString& iPath) override;
};
