// The 2D-layout filter interfaces and the delegating filter strategy.
#include "QorIFiltersObservable.h"
#include "QorIWxnFilterAppliContextFactory.h"
#include "QorIWxnFilterStrategy.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterFactory.h"
#include "QorIWxnVisuFilters.h"
#include "QorZebFilterStrategyDelegate.h"

// Builds the interface identifier from N, which goes into the first field and the last byte: 0x03
// gives 0x7D2A0403 and a final 0x03. Each interface needs its own N, since a repeated one would
// give two interfaces the same identifier, and N must fit in one byte.
#define QOR_WXN_FILTER_INTERFACE(I, N)                                                                       \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME,                                               \
                       {0x7D2A0400u + (N), 0x5746, 0x4C54, {0x91, 0x2E, 0x08, 0x00, 0x00, 0x00, 0x01, (N)}}) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_WXN_FILTER_INTERFACE(QorIWxnFilterAppliContextFactory, 0x01)
QOR_WXN_FILTER_INTERFACE(QorIWxnVisuFilterFactory, 0x02)
QOR_WXN_FILTER_INTERFACE(QorIWxnFilterStrategy, 0x03)
QOR_WXN_FILTER_INTERFACE(QorIWxnViewVisuFilter, 0x04)
QOR_WXN_FILTER_INTERFACE(QorIWxnVisuFilters, 0x05)
QOR_WXN_FILTER_INTERFACE(QorIFiltersObservable, 0x06)

HRESULT QorZebFilterStrategyDelegate::GetValidProduct(QorBaseUnknown* iProduct, QorBaseUnknown_var& oValid) {
  // The delegate is asked for anew on each call, so a change takes effect at the next one; the
  // local handle holds it during the call.
  QorIWxnFilterStrategy_var strategy = GetDelegateStrategy();
  return strategy ? strategy->GetValidProduct(iProduct, oValid) : E_FAIL;
}

HRESULT QorZebFilterStrategyDelegate::CreatePathFromPath(QorBaseUnknown* iPath, QorBaseUnknown_var& oPath) {
  // With no delegate, oPath is left as the caller passed it.
  QorIWxnFilterStrategy_var strategy = GetDelegateStrategy();
  return strategy ? strategy->CreatePathFromPath(iPath, oPath) : E_FAIL;
}

HRESULT QorZebFilterStrategyDelegate::CheckASMLink(QorBaseUnknown* iLink) {
  // A caller cannot tell a missing delegate from one that itself answers E_FAIL.
  QorIWxnFilterStrategy_var strategy = GetDelegateStrategy();
  return strategy ? strategy->CheckASMLink(iLink) : E_FAIL;
}

HRESULT QorZebFilterStrategyDelegate::GetContext(QorBaseUnknown_var& oContext) {
  // The context comes from the delegate; GetStrategyOwner plays no part in these four operations.
  QorIWxnFilterStrategy_var strategy = GetDelegateStrategy();
  return strategy ? strategy->GetContext(oContext) : E_FAIL;
}
