/*
 * Finds the stored link of an external-link attribute and has that link make the descriptor,
 * checking attribute kind, failure switch and link in that order.
 */
#include "QorSpecLinkServices.h"

#include "QorFeatAttributes.h"
#include "QorFeatTestSwitches.h"
#include "QorOmbCuteUniversalLink.h"

HRESULT QorSpecLinkServices::GetVODescriptor(QorBaseUnknown* iFeature, const QorUnicodeString& iLinkName, int iPosition,
                                             PLMIOmbVirtualObjectDescriptor_var& oDescriptor, unsigned char, void*,
                                             void*) {
  oDescriptor = nullptr;
  QorSpecAttrKind kind;
  if (!QorFeatAttributes::KindOf(iFeature, iLinkName, kind) || kind != QorSpecAttrKind::ExternalLink)
    return E_INVALIDARG;
  if (QorFeatTestSwitches::GetVODescriptor.ShouldFail()) return E_FAIL;
  QorOmbCuteUniversalLink* link =
      QorOmbCuteUniversalLink::Of(QorFeatAttributes::GetStoredLink(iFeature, iLinkName, iPosition));
  // An attribute of the right kind with no link at this position answers S_FALSE, which passes
  // SUCCEEDED, so callers must also test oDescriptor.
  if (!link) return S_FALSE;
  oDescriptor = link->MakeDescriptor();
  return oDescriptor ? S_OK : E_FAIL;
}
