/*
 * Answers requests for alternative streams on view stream objects. One method has the platform
 * generate an SVG stream of the object itself; the other hands out the stream interface of the
 * view's feature container. Both begin with the same feature-container access but take a missing
 * container differently: nothing to generate for the first, an error for the second. A count of
 * successes, kept per object, ends further generation.
 */
#include "print/QorVynViewRepRefExtIVynAlternativeStream.h"

#include "QorIContainer.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIVynCoreFeatContAccess.h"
#include "VynCoreParams.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynViewRepRefExtIVynAlternativeStream, TypeOfClass_DataExtension, QorIVynAlternativeStream,
                    "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIVynAlternativeStream, QorVynViewRepRefExtIVynAlternativeStream)

QorVynViewRepRefExtIVynAlternativeStream::QorVynViewRepRefExtIVynAlternativeStream() = default;

QorVynViewRepRefExtIVynAlternativeStream::~QorVynViewRepRefExtIVynAlternativeStream() = default;

HRESULT QorVynViewRepRefExtIVynAlternativeStream::GenerateAlternativeRep(const QorUnicodeString& iFormat) {
  QorIVynCoreViewStreamFeatContAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorIContainer_var container;
  access->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT);
  // This comes before the format test, so without a container even "png" gives S_FALSE and not
  // E_FAIL.
  if (!container) return S_FALSE;
  if (iFormat != "svg") return E_FAIL;
  if (m_generationCount != 0) return S_FALSE;  // asked at most once per object
  QorIOmbRepRefFormatManagement_var formatManagement(this);
  if (!formatManagement) return E_FAIL;
  QorOmbLoadableDataUniqueKey* key = nullptr;
  if (FAILED(QorOmbLoadableDataUniqueKey::Create(key, QorOmbStreamDescriptorFormat_AuthoringVisu, "ALTERNATIVE",
                                                 iFormat, 1)) ||
      !key) {
    delete key;
    return E_FAIL;
  }
  HRESULT hr = formatManagement->GenerateStream(key, "SVG", 0, 0);
  // SUCCEEDED also takes S_FALSE, so such an answer from the platform uses up the object's one
  // generation.
  if (SUCCEEDED(hr)) ++m_generationCount;
  delete key;
  return hr;
}

HRESULT QorVynViewRepRefExtIVynAlternativeStream::GetViewFeatContStream(QorIVynAlternativeStream_var& oStream) {
  QorIVynCoreViewStreamFeatContAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorIContainer_var container;
  access->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT);
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  QorIVynAlternativeStream_var containerStream(container);
  if (!containerStream) return E_FAIL;
  // Written on success only; after a failure the caller's handler still holds what it held before.
  oStream = containerStream;
  return S_OK;
}
