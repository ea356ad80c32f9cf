/*
 * Tells whether the scale of a view is held on the view itself, and moves it there for a view that
 * is still undecided. UpdateScaleStatus reads the core view's status, then the flag on the core
 * view feature. When the flag is off, FindOneInstance looks for the view's instance and
 * TakeOverInstance fetches its scale and observers. The core view's status is written last, so a
 * run that fails before that leaves the view undecided and the next call starts over.
 */
#include "placement/QorEVynViewVynScaleStatus.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIAdpPLMIdentificator.h"
#include "QorIPLMComponent.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynViewVynScaleStatus, TypeOfClass_StatelessExtension, QorIVynViewScaleStatus, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemMBDView",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemRYXResultView")
VYN_REGISTER_BOA(QorIVynViewScaleStatus, QorEVynViewVynScaleStatus)

namespace {

/// The view's one instance, in session first, else in the database; null when it has none.
/// E_UNEXPECTED after a check, also when the view has more than one.
HRESULT FindOneInstance(QorBaseUnknown* iView, QorBaseUnknown_var& oFound) {
  QorIVynPLMReference_var reference(iView);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent_var component(reference);
  if (VYN_NULL(component, "NULL handler")) return E_UNEXPECTED;
  QorIAdpPLMIdentificator_var identifier;
  component->GetAdpID(identifier);
  if (VYN_NULL(identifier, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var databaseInstances, sessionInstances;
  HRESULT hr = QorZebPLMComponentsToolbox::ListDatabaseInstances(identifier, databaseInstances);
  // The view can take over only one scale, so several instances are refused. Both lists must pass:
  // two instances in the database are refused even when just one is in session.
  if (VYN_FALSE(SUCCEEDED(hr) && databaseInstances.Size() <= 1, "")) return E_UNEXPECTED;
  hr = QorZebPLMComponentsToolbox::ListSessionInstances(component, sessionInstances);
  if (VYN_FALSE(SUCCEEDED(hr) && sessionInstances.Size() <= 1, "")) return E_UNEXPECTED;
  // These lists count from 1. With one instance in each list the session's wins; with none in
  // session and one in the database the latter is taken; with none in either the handle is null
  // and the answer is still S_OK.
  oFound = sessionInstances.Size() == 1    ? sessionInstances[1]
           : databaseInstances.Size() == 1 ? databaseInstances[1]
                                           : QorBaseUnknown_var();
  return S_OK;
}

/// The instance's scale, and its position observers added to the view. E_UNEXPECTED after a check.
HRESULT TakeOverInstance(QorBaseUnknown* iView, const QorBaseUnknown_var& iInstance, double& oScale) {
  QorIRyxViewPositioning_var instance(iInstance);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  // Written before the later checks, so on a failure the output may already hold the instance's
  // scale; UpdateScaleStatus returns then without using it.
  oScale = instance->GetScale();
  QorIVynCoreViewInstance_var placement(instance);
  if (VYN_NULL(placement, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var observers;
  if (VYN_FAILED_HR(placement->ListPositionObservers(observers), "")) return E_UNEXPECTED;
  QorIRyxViewPositioning_var viewPositioning(iView);
  if (VYN_NULL(viewPositioning, "NULL handler")) return E_UNEXPECTED;
  // An observer that cannot be moved is skipped; it stays on the instance as every other does.
  for (const QorBaseUnknown_var& entry : observers) {
    QorIRyxViewPositioningObserver_var observer(entry);
    if (VYN_NULL(observer, "NULL handler")) continue;
    VYN_FAILED_HR(viewPositioning->AddViewPosObserver(observer), "");
  }
  return S_OK;
}

}  // namespace

QorEVynViewVynScaleStatus::QorEVynViewVynScaleStatus() = default;
QorEVynViewVynScaleStatus::~QorEVynViewVynScaleStatus() = default;

// A 0 means either that the scale is not on the view or that the status could not be read; only
// the logged check tells them apart.
unsigned char QorEVynViewVynScaleStatus::GetScaleStatus() {
  QorIVynScaleStatusAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return 0;
  bool onView = false;
  if (VYN_FAILED_HR(access->GetScaleStatus(onView), "")) return 0;
  return onView ? 1 : 0;
}

HRESULT QorEVynViewVynScaleStatus::UpdateScaleStatus() {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  int status = QorIVynCoreView::ScaleUndecided;
  if (VYN_FAILED_HR(view->GetScaleStatus(status), "")) return E_UNEXPECTED;
  // Already decided: nothing is written, and S_FALSE tells the caller so. This makes repeated
  // calls harmless.
  if (status != QorIVynCoreView::ScaleUndecided) return S_FALSE;

  QorIVynCoreViewFeatAccess_var featAccess(this);
  if (VYN_NULL(featAccess, "NULL handler")) return E_UNEXPECTED;
  QorIVynScaleStatusAccess_var featureStatus(featAccess->GetCoreViewFeature());
  if (VYN_NULL(featureStatus, "NULL handler")) return E_UNEXPECTED;
  bool onView = false;
  if (VYN_FAILED_HR(featureStatus->GetScaleStatus(onView), "")) return E_UNEXPECTED;

  int decided = QorIVynCoreView::ScaleOnView;
  // The feature already says the scale is on the view, so only the core view's status has to catch
  // up; no instance is searched and the scale stays as it is.
  if (onView) {
    if (VYN_FAILED_HR(view->SetScaleStatus(decided), "")) return E_UNEXPECTED;
    return S_OK;
  }

  // The scale sits on the view's one instance: the instance's scale and observers move to the view.
  QorBaseUnknown_var found;
  if (const HRESULT looked = FindOneInstance(this, found); looked != S_OK) return looked;
  // The scale a view without any instance ends up with.
  double scale = 1.0;
  if (found) {
    if (const HRESULT taken = TakeOverInstance(this, found, scale); taken != S_OK) return taken;
  }

  // The scale must go in before the flag. Were the flag set first and SetScale then failed, the
  // next call would take the onView branch above and mark the view as decided without ever copying
  // the instance's scale.
  if (VYN_FAILED_HR(view->SetScale(scale), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(featureStatus->SetScaleStatus(true), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(view->SetScaleStatus(decided), "")) return E_UNEXPECTED;
  return S_OK;
}
