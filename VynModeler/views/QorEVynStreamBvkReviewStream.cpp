/*
 * Writes the BVK object behind a stream component into a byte stream given by the caller. The
 * component leads to a provider, the provider to the object, and the object writes itself; each
 * link is checked before the next is used.
 */
#include "views/QorEVynStreamBvkReviewStream.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIZebBvkObjectProvider.h"
#include "QorIZebBvkStream.h"

QOR_IMPLEMENT_CLASS(QorEVynStreamBvkReviewStream, TypeOfClass_StatelessExtension, QorIVynBvkReviewStream,
                    "PCCMemVYNStream")
VYN_REGISTER_BOA(QorIVynBvkReviewStream, QorEVynStreamBvkReviewStream)

QorEVynStreamBvkReviewStream::QorEVynStreamBvkReviewStream() = default;
QorEVynStreamBvkReviewStream::~QorEVynStreamBvkReviewStream() = default;

HRESULT QorEVynStreamBvkReviewStream::StreamForReview(QorIByteStream* iOutput) {
  if (VYN_NULL(iOutput, "")) return E_UNEXPECTED;
  QorIZebBvkObjectProvider_var provider(GetImpl());
  if (VYN_NULL(provider, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkStream_var bvk(provider->GetBvkObject());
  if (VYN_NULL(bvk, "NULL handler")) return E_UNEXPECTED;
  // The write's own failure code is replaced by E_UNEXPECTED.
  if (VYN_FAILED_HR(bvk->StreamInto(iOutput), "")) return E_UNEXPECTED;
  return S_OK;
}
