/*
 * Makes, finds and unlinks the view set of a capture, which can sit in either of two links: a
 * linked view set as applicative starter, or a primary one as main view set. Creation looks for a
 * held feature first, then instantiates a new one and stores it, and takes it out again when
 * storing fails. Nothing is cached here: each call reads the links afresh through the inherited
 * helpers.
 */
#include "placement/QorEVynViewSetFeatFactory.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "LifeCycleObject.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynViewSetFeatFactory, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter, "PCCMemVYNCapture")
VYN_REGISTER_TIE(QorIVynViewSetFeatFactory, QorEVynViewSetFeatFactory)
VYN_REGISTER_TIE(QorIVynAppliStarterAccess, QorEVynViewSetFeatFactory)

QorEVynViewSetFeatFactory::QorEVynViewSetFeatFactory() = default;
QorEVynViewSetFeatFactory::~QorEVynViewSetFeatFactory() = default;

// Called when the link could not be written: without the removal the new feature would stay in the
// model with nothing pointing to it. The failure is logged even when the feature has no life cycle
// to remove it by.
void QorEVynViewSetFeatFactory::DropUnstored(const QorBaseUnknown_var& iFeature) {
  if (LifeCycleObject_var lifeCycle{iFeature}) lifeCycle->Remove(0);
  VYN_FAILED("Store Starter FAILED");
}

HRESULT QorEVynViewSetFeatFactory::GetPrimaryViewSet(QorBaseUnknown_var& oViewSet) {
  oViewSet = nullptr;
  QorBaseUnknown_var capture(GetImpl());
  QorISpecObject_var starter;
  GetApplicativeStarter(starter, capture);
  // A starter of another kind does not end the search; the main view set is still tried.
  if (QorIVynLinkedViewSet_var{starter}) {
    oViewSet = QorBaseUnknown_var(starter);
    return S_OK;
  }
  QorISpecObject_var main;
  GetMainViewSet(main, capture);
  if (QorIVynPrimaryViewSet_var{main}) oViewSet = QorBaseUnknown_var(main);
  return S_OK;
}

HRESULT QorEVynViewSetFeatFactory::RemoveViewSetLinks() {
  QorBaseUnknown_var capture(GetImpl());
  HRESULT hr = UnsetApplicativeStarter(capture);
  // Only S_FALSE, nothing to clear, leads on to the main view set. One call thus clears at most
  // one link: a capture with both keeps its main view set until a second call.
  if (hr != S_FALSE) return hr;
  return UnsetMainViewSet(capture);
}

HRESULT QorEVynViewSetFeatFactory::CreateLinkedViewSet(QorIVynLinkedViewSet_var& oLinkedViewSet) {
  QorBaseUnknown_var capture(GetImpl());
  QorISpecObject_var starter;
  GetApplicativeStarter(starter, capture);
  if (starter) {
    QorIVynLinkedViewSet_var linked(starter);
    // The link is taken by something else, and nothing has been created yet, so there is nothing
    // to undo.
    if (!linked) return kStarterOfAnotherKind;
    oLinkedViewSet = linked;
    return S_FALSE;
  }
  QorBaseUnknown_var feature;
  HRESULT hr = InstantiateLinkedViewSet(capture, feature);
  // A success without a feature counts as a failure too, since there would be nothing to store.
  if (VYN_FALSE(SUCCEEDED(hr) && feature, "")) return E_UNEXPECTED;
  if (FAILED(SetApplicativeStarter(capture, feature))) {
    DropUnstored(feature);
    oLinkedViewSet = nullptr;
    return E_UNEXPECTED;
  }
  oLinkedViewSet = QorIVynLinkedViewSet_var(feature);
  return S_OK;
}

HRESULT QorEVynViewSetFeatFactory::CreatePrimaryViewSet(QorIVynPrimaryViewSet_var& oPrimaryViewSet) {
  QorBaseUnknown_var capture(GetImpl());
  // A primary view set held already stays: replacing it would leave the old feature unattached.
  QorISpecObject_var held;
  GetMainViewSet(held, capture);
  if (QorIVynPrimaryViewSet_var{held}) return kViewSetExists;
  QorBaseUnknown_var feature;
  HRESULT hr = InstantiateMainViewSet(capture, feature);
  if (VYN_FALSE(SUCCEEDED(hr) && feature, "")) return E_UNEXPECTED;
  if (FAILED(SetMainViewSet(capture, feature))) {
    DropUnstored(feature);
    oPrimaryViewSet = nullptr;
    return E_UNEXPECTED;
  }
  QorIVynPrimaryViewSet_var primary(feature);
  if (VYN_NULL(primary, "NULL handler")) return E_UNEXPECTED;
  oPrimaryViewSet = primary;
  return S_OK;
}

HRESULT QorEVynViewSetFeatFactory::GetAppliStarter(QorIVynAppliStarter_var& oStarter) {
  QorISpecObject_var starter;
  GetApplicativeStarter(starter, QorBaseUnknown_var(GetImpl()));
  oStarter = QorIVynAppliStarter_var(starter);
  return S_OK;
}

HRESULT QorEVynViewSetFeatFactory::UnsetAppliStarter() {
  QorBaseUnknown_var capture(GetImpl());
  QorISpecObject_var held;
  GetApplicativeStarter(held, capture);
  QorIVynAppliStarter_var starter(held);
  if (VYN_NULL(starter, "NULL handler")) return E_UNEXPECTED;
  // Accepts S_FALSE as well as S_OK; only a failure code trips the check.
  if (VYN_FALSE(UnsetApplicativeStarter(capture) >= 0, "")) return E_UNEXPECTED;
  return S_OK;
}
