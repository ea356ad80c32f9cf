/*
 * Finds a capture's annotation style set in two hops, from the capture to its core view feature
 * and from there to the feature's style aggregate.
 */
#include "layout/QorEVynCaptureAnnStyleSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIAnnStyleAggregate.h"
#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureAnnStyleSet, TypeOfClass_StatelessExtension, QorIAnnStyleSet, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIAnnStyleSet, QorEVynCaptureAnnStyleSet)

QorEVynCaptureAnnStyleSet::QorEVynCaptureAnnStyleSet() = default;
QorEVynCaptureAnnStyleSet::~QorEVynCaptureAnnStyleSet() = default;

HRESULT QorEVynCaptureAnnStyleSet::GetStyleSet(QorBaseUnknown_var& oStyleSet) {
  QorIVynCoreViewFeatAccess_var featureAccess(GetImpl());
  if (VYN_NULL(featureAccess, "NULL handler")) return E_UNEXPECTED;
  // A missing feature needs no check of its own: it leaves this handler null, just as a feature
  // without the aggregate does.
  QorIAnnStyleAggregate_var styles(featureAccess->GetCoreViewFeature());
  if (VYN_NULL(styles, "NULL handler")) return E_UNEXPECTED;
  return styles->GetStyleSet(oStyleSet);
}
