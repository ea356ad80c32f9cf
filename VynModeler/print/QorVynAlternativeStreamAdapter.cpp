/*
 * Checks the requested format, then forwards the streaming to the object that the overridable
 * GetViewFeatContStream supplies.
 */
#include "print/QorVynAlternativeStreamAdapter.h"

#include "frame/QorVynCheck.h"

QorVynAlternativeStreamAdapter::QorVynAlternativeStreamAdapter() = default;

QorVynAlternativeStreamAdapter::~QorVynAlternativeStreamAdapter() = default;

HRESULT QorVynAlternativeStreamAdapter::Stream(const QorUnicodeString& iFormat, const QorUnicodeString& iPath) {
  if (iFormat != "ksr" && iFormat != "SVG") {
    VYN_FAILED_BOOL("");
    return E_INVALIDARG;
  }
  QorIVynAlternativeStream_var containerStream;
  HRESULT hr = GetViewFeatContStream(containerStream);
  // A success code without a stream is returned unchanged, so S_OK can also mean that nothing was
  // written.
  if (FAILED(hr) || !containerStream) return hr;
  return containerStream->Stream(iFormat, iPath);
}

HRESULT QorVynAlternativeStreamAdapter::GenerateAlternativeRep(const QorUnicodeString&) { return E_NOTIMPL; }

HRESULT QorVynAlternativeStreamAdapter::GetViewFeatContStream(QorIVynAlternativeStream_var&) { return E_NOTIMPL; }
