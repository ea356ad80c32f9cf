// Alternative streams of the representation references of views and sheets (view streams and
// background view representations).
#pragma once

#include "frame/QorVynExport.h"

#include "print/QorVynAlternativeStreamAdapter.h"

/// Asks the platform, at most once per object, to generate the "SVG" alternative stream, and
/// streams through the feature container of the view.
class ExportedByVynModeler QorVynViewRepRefExtIVynAlternativeStream : public QorVynAlternativeStreamAdapter {
  QOR_DECLARE_CLASS(QorVynViewRepRefExtIVynAlternativeStream)
 public:
  QorVynViewRepRefExtIVynAlternativeStream();
  ~QorVynViewRepRefExtIVynAlternativeStream() override;

  /// Only "svg" (exactly) generates: the platform streams "SVG" under the loadable-data key
  /// "ALTERNATIVE". S_FALSE without a feature container or once a generation succeeded; E_FAIL
  /// for another format, without format management or key; E_UNEXPECTED after a check without
  /// feature-container access; else the platform's answer.
  HRESULT GenerateAlternativeRep(const QorUnicodeString& iFormat) override;
  /// The alternative stream of the view's feature container: S_OK; E_FAIL when the container has
  /// none; E_UNEXPECTED after a check without access or container.
  HRESULT GetViewFeatContStream(QorIVynAlternativeStream_var& oStream) override;

  /// Generations that succeeded on this object (0 or 1).
  int GenerationCount() const { return m_generationCount; }

 private:
  int m_generationCount = 0;
};
