/*
 * Answers the platform's clipping adapter with fixed values and refuses to name a root product; it
 * holds no state.
 */
#include "placement/QorVynView3DClippingAdapter.h"

#include "frame/QorVynCheck.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynView3DClippingAdapter, TypeOfClass_Implementation, QorZeb3DClippingAdapter,
                                 "QorNull")

QorVynView3DClippingAdapter::QorVynView3DClippingAdapter() = default;
QorVynView3DClippingAdapter::~QorVynView3DClippingAdapter() = default;

// The pointer is to a string literal: it stays valid for the whole run and must not be freed.
const char* QorVynView3DClippingAdapter::GetClippingInfoName() { return "Clipping3DInfo"; }

HRESULT QorVynView3DClippingAdapter::GetRootProduct(QorBaseUnknown_var&) {
  VYN_FAILED("Call to GetRootProduct not allowed \n");
  return E_NOTIMPL;
}

unsigned char QorVynView3DClippingAdapter::IsBoxClippingAvailable() { return 1; }

unsigned char QorVynView3DClippingAdapter::IsBreakoutAvailable() { return IsBoxClippingAvailable(); }
