/*
 * Answers and changes where a view's scale is held by translating the integer status of its core
 * view into a boolean. Both operations read the core status first, and its value picks the path: a
 * decided status is handled here, while an undecided one is handed to the same interface on the
 * core view feature through FeatureAccess. The class keeps no state of its own, so each call reads
 * the core view again.
 */
#include "visu2d/QorEVynViewVynScaleStatusAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynViewVynScaleStatusAccess, TypeOfClass_StatelessExtension, QorIVynScaleStatusAccess,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemMBDView",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemRYXResultView")
VYN_REGISTER_BOA(QorIVynScaleStatusAccess, QorEVynViewVynScaleStatusAccess)

namespace {
// Scale status stored on a core view: 0 undecided (the core view feature answers), 1 held by the
// view, 2 held by the view instance.
constexpr int kUndecided = 0;
constexpr int kOnView = 1;
constexpr int kOnInstance = 2;
}  // namespace

// Goes in two hops, from the view to its core view feature and from there to that feature's own
// scale status access. A null result has already been reported, so callers just turn it into
// E_UNEXPECTED.
QorIVynScaleStatusAccess_var QorEVynViewVynScaleStatusAccess::FeatureAccess() {
  QorIVynCoreViewFeatAccess_var featureAccess(GetImpl());
  if (VYN_NULL(featureAccess, "NULL handler")) return QorIVynScaleStatusAccess_var();
  QorIVynScaleStatusAccess_var access(featureAccess->GetCoreViewFeature());
  if (VYN_NULL(access, "NULL handler")) return QorIVynScaleStatusAccess_var();
  return access;
}

HRESULT QorEVynViewVynScaleStatusAccess::GetScaleStatus(bool& oOnView) {
  QorIVynCoreView_var coreView(GetImpl());
  if (VYN_NULL(coreView, "NULL handler")) return E_UNEXPECTED;
  int status = kUndecided;
  if (VYN_FAILED_HR(coreView->GetScaleStatus(status), "")) return E_UNEXPECTED;
  switch (status) {
    case kOnView:
      oOnView = true;
      return S_OK;
    case kOnInstance:
      oOnView = false;
      return S_OK;
    case kUndecided: {
      QorIVynScaleStatusAccess_var access = FeatureAccess();
      return access ? access->GetScaleStatus(oOnView) : E_UNEXPECTED;
    }
    default:
      // An unknown status such as 3 is reported, yet gives S_OK with oOnView as the caller left
      // it, so callers should initialise it.
      VYN_FAILED("Unexpected value as Scale Status");
      return S_OK;
  }
}

HRESULT QorEVynViewVynScaleStatusAccess::SetScaleStatus(const bool& iOnView) {
  QorIVynCoreView_var coreView(GetImpl());
  if (VYN_NULL(coreView, "NULL handler")) return E_UNEXPECTED;
  int status = kUndecided;
  if (VYN_FAILED_HR(coreView->GetScaleStatus(status), "")) return E_UNEXPECTED;
  if (status == kUndecided) {
    QorIVynScaleStatusAccess_var access = FeatureAccess();
    return access ? access->SetScaleStatus(iOnView) : E_UNEXPECTED;
  }
  // With status 1 or 2, asking for false succeeds without a write. Asking for true writes 1 again
  // over 1, but gives E_FAIL over 2.
  if (!iOnView) return S_OK;
  if (status == kOnInstance) {
    VYN_FAILED("Unexpected set we are already on instance");
    return E_FAIL;
  }
  int onView = kOnView;
  // A write the core refuses is reported: the caller would otherwise take the view as holding its
  // scale while its status is unchanged.
  if (VYN_FAILED_HR(coreView->SetScaleStatus(onView), "")) return E_UNEXPECTED;
  return S_OK;
}
