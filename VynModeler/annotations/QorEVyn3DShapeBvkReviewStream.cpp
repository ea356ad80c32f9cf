#include "annotations/QorEVyn3DShapeBvkReviewStream.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIByteStream.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkSupplementalGeometryProvider.h"

QOR_IMPLEMENT_CLASS(QorEVyn3DShapeBvkReviewStream, TypeOfClass_StatelessExtension, QorIVynBvkReviewStream,
                    "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIVynBvkReviewStream, QorEVyn3DShapeBvkReviewStream)

HRESULT QorEVyn3DShapeBvkReviewStream::StreamForReview(QorIByteStream* iOutput) {
  if (VYN_NULL(iOutput, "")) return E_UNEXPECTED;
  QorIZebBvkSupplementalGeometryProvider_var provider(GetImpl());
  if (VYN_NULL(provider, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkSupplementalGeometry_var geometry = provider->CreateZebBvkSupplementalGeometry();
  if (VYN_NULL(geometry, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkStream_var stream(geometry);
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(stream->StreamInto(iOutput), "")) return E_UNEXPECTED;
  return S_OK;
}
