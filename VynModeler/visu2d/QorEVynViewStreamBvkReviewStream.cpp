/*
 * Writes a representation's BVK view into a byte stream by climbing from the representation to its
 * one instance, to the view above it and to that view's BVK provider. Each step needs the handle
 * of the one before, and the first failure ends the walk.
 */
#include "visu2d/QorEVynViewStreamBvkReviewStream.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkViewProvider.h"

QOR_IMPLEMENT_CLASS(QorEVynViewStreamBvkReviewStream, TypeOfClass_StatelessExtension, QorIVynBvkReviewStream,
                    "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIVynBvkReviewStream, QorEVynViewStreamBvkReviewStream)

QorEVynViewStreamBvkReviewStream::QorEVynViewStreamBvkReviewStream() = default;
QorEVynViewStreamBvkReviewStream::~QorEVynViewStreamBvkReviewStream() = default;

HRESULT QorEVynViewStreamBvkReviewStream::StreamForReview(QorIByteStream* iOutput) {
  if (VYN_NULL(iOutput, "")) return E_UNEXPECTED;
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return E_UNEXPECTED;
  // The count must be exactly one: with none there is no father to ask, and with two the view
  // would be ambiguous.
  if (VYN_FALSE(instances.Size() == 1, "")) return E_UNEXPECTED;

  // The list counts from 1, so this is the only entry.
  QorIVynPLMInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var view = instance->GetFather();
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkViewProvider_var provider(view);
  if (VYN_NULL(provider, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkView_var bvkView = provider->CreateZebBvkView(QorBaseUnknown_var(reference));
  if (VYN_NULL(bvkView, "NULL handler")) return E_UNEXPECTED;
  QorIZebBvkStream_var stream(bvkView);
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  // The output is first used here, so earlier failures leave it untouched. A failure code of the
  // stream itself is replaced by E_UNEXPECTED.
  if (VYN_FAILED_HR(stream->StreamInto(iOutput), "")) return E_UNEXPECTED;
  return S_OK;
}
