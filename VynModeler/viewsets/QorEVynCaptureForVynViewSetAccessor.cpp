#include "viewsets/QorEVynCaptureForVynViewSetAccessor.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIOmbRelation.h"
#include "QorIPLMComponent.h"
#include "QorIVynPLMInstance.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorZebProtectedServices.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynPrimaryViewSet.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"

#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynCaptureForVynViewSetAccessor, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter,
                    "PCCMemVYNCapture", "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIVynViewSetAccessor, QorEVynCaptureForVynViewSetAccessor)

namespace {
/// The names under which the relation of a stored view-set link is found.
const QorUnicodeString kViewSetLinkRelation("VYN_ViewSetLink");
const QorUnicodeString kDefaultRelation("Default");

/// The view types whose captures are listed as followers: the projections and the isometric view.
bool IsListedFollowerType(int iViewType) {
  return QorVynViewSetFeatAdapter::IsProjectionViewType(iViewType) || iViewType == VynIsometricView;
}
}  // namespace

QorEVynCaptureForVynViewSetAccessor::QorEVynCaptureForVynViewSetAccessor() = default;
QorEVynCaptureForVynViewSetAccessor::~QorEVynCaptureForVynViewSetAccessor() = default;

QorIVynCapture_var QorEVynCaptureForVynViewSetAccessor::TheCapture() {
  QorBaseUnknown_var object(GetImpl());
  if (QorIVynPLMInstance_var instance{object}) object = instance->GetReference();
  QorIVynCapture_var capture(object);
  if (VYN_NULL(capture, "NULL handler")) return QorIVynCapture_var();
  return capture;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::LookUpViewSet(QorBaseUnknown_var& oViewSet) {
  oViewSet = nullptr;
  if (!m_viewSet) {
    QorIVynCapture_var capture = TheCapture();
    if (!capture) return E_UNEXPECTED;
    QorIVynViewSetFeatFactory_var factory(capture);
    if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var found;
    if (VYN_FAILED_HR(factory->GetPrimaryViewSet(found), "")) return E_UNEXPECTED;
    if (found) m_viewSet = found;
  }
  oViewSet = m_viewSet;
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::PrimaryInEffect(const QorBaseUnknown_var& iViewSet,
                                                             QorBaseUnknown_var& oPrimary) {
  oPrimary = nullptr;
  if (!iViewSet) return kNoViewSet;
  if (QorIVynPrimaryViewSet_var{iViewSet}) {
    oPrimary = iViewSet;
    return S_OK;
  }
  QorIVynLinkedViewSet_var linked(iViewSet);
  if (VYN_NULL(linked, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var target;
  if (VYN_FAILED_HR(linked->GetPrimaryViewSet(target), "")) return E_UNEXPECTED;
  if (VYN_NULL(QorIVynPrimaryViewSet_var(target), "NULL handler")) return E_UNEXPECTED;
  oPrimary = QorBaseUnknown_var(target);
  return S_OK;
}

unsigned char QorEVynCaptureForVynViewSetAccessor::HasPrimaryViewSet() {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return 0;
  return QorIVynPrimaryViewSet_var(viewSet) ? 1 : 0;
}

unsigned char QorEVynCaptureForVynViewSetAccessor::HasViewSet() {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return 0;
  return (QorIVynPrimaryViewSet_var(viewSet) || QorIVynLinkedViewSet_var(viewSet)) ? 1 : 0;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::CreatePrimaryViewSet() {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return E_UNEXPECTED;
  if (viewSet) return kViewSetExists;
  QorIVynCapture_var capture = TheCapture();
  if (!capture) return E_UNEXPECTED;
  if (!IsProjectionViewType(capture->GetViewType())) return kViewTypeNotAllowed;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "") || VYN_FALSE(!viewSet, "")) return E_UNEXPECTED;
  QorIVynViewSetFeatFactory_var factory(capture);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIVynPrimaryViewSet_var primary;
  if (VYN_FAILED_HR(factory->CreatePrimaryViewSet(primary), "") || VYN_NULL(primary, "NULL handler"))
    return E_UNEXPECTED;
  m_viewSet = QorBaseUnknown_var(primary);
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::CreateLinkedViewSet(const QorBaseUnknown_var& iPrimaryCapture) {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return E_UNEXPECTED;
  if (viewSet) return kViewSetExists;
  QorIVynViewSetFeatFactory_var otherFactory(iPrimaryCapture);
  if (VYN_NULL(otherFactory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var otherViewSet;
  if (VYN_FAILED_HR(otherFactory->GetPrimaryViewSet(otherViewSet), "")) return E_UNEXPECTED;
  if (!QorIVynPrimaryViewSet_var{otherViewSet}) return kNoPrimaryViewSetToFollow;

  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "") || VYN_FALSE(!viewSet, "")) return E_UNEXPECTED;
  QorIVynCapture_var capture = TheCapture();
  QorIVynViewSetFeatFactory_var factory(capture);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIVynLinkedViewSet_var linked;
  if (VYN_FAILED_HR(factory->CreateLinkedViewSet(linked), "") || VYN_NULL(linked, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(linked->LinkToPrimaryViewSet(iPrimaryCapture), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::GetPrimaryCapture(QorIVynCapture_var& oCapture) {
  oCapture = nullptr;
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return E_UNEXPECTED;
  if (!viewSet) return S_OK;
  QorIVynCapture_var capture;
  if (QorIVynPrimaryViewSet_var primary{viewSet}) {
    if (VYN_FAILED_HR(primary->GetCapture(capture), "")) return E_UNEXPECTED;
  } else if (QorIVynLinkedViewSet_var linked{viewSet}) {
    if (VYN_FAILED_HR(linked->GetLinkedCapture(capture), "")) return E_UNEXPECTED;
  }
  oCapture = capture;
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::GetLinkedCaptures(QorListValQorBaseUnknown_var& ioCaptures) {
  QorIVynCapture_var primaryCapture;
  const HRESULT hr = GetPrimaryCapture(primaryCapture);
  if (FAILED(hr)) return hr;
  QorBaseUnknown_var viewSet;
  LookUpViewSet(viewSet);
  QorBaseUnknown_var primary;
  const HRESULT inEffect = PrimaryInEffect(viewSet, primary);
  if (FAILED(inEffect)) return inEffect;
  QorIPLMNavRepReference_var representation;
  GetRepReference(representation, primary);
  if (!representation) return E_UNEXPECTED;
  QorIVynCapture_var owner;
  GetCapture(owner, primary);
  if (owner) ioCaptures.Append(QorBaseUnknown_var(owner));
  QorIPLMComponent_var component(representation);
  if (VYN_NULL(component, "NULL handler")) return E_UNEXPECTED;
  std::unique_ptr<QorOmbRelationSnapshotIterator> relations(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, nullptr));
  if (VYN_NULL(relations, "NULL handler")) return E_UNEXPECTED;
  while (QorIOmbRelation* raw = relations->Next()) {
    QorIOmbRelation_var relation(raw);
    raw->Release();
    QorUnicodeString name;
    if (VYN_FAILED_HR(relation->GetRelationName(name), "")) continue;
    if (name != kViewSetLinkRelation && name != kDefaultRelation) continue;
    QorBaseUnknown_var end;
    if (VYN_FAILED_HR(relation->GetOtherEnd(end), "")) continue;
    QorIVynCapture_var follower;
    GetCapture(follower, end);
    if (follower && IsListedFollowerType(follower->GetViewType())) ioCaptures.Append(QorBaseUnknown_var(follower));
  }
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::RemoveLinkedViewSet() {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return E_UNEXPECTED;
  if (!viewSet) return kNoViewSet;
  if (QorIVynPrimaryViewSet_var{viewSet}) return kPrimaryViewSet;
  QorIVynLinkedViewSet_var linked(viewSet);
  if (!linked) return kNoViewSet;
  if (VYN_FAILED_HR(linked->RemoveLink(), "")) return E_UNEXPECTED;
  QorIVynViewSetFeatFactory_var factory{QorBaseUnknown_var(GetImpl())};
  if (!factory) factory = QorIVynViewSetFeatFactory_var(TheCapture());
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(factory->RemoveViewSetLinks(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(QorZebProtectedServices::DeleteSpec(viewSet), "")) return E_UNEXPECTED;
  m_viewSet = nullptr;
  return S_OK;
}

// ---- the view box of the primary view set in effect ------------------------------------------------

template <class Op>
HRESULT QorEVynCaptureForVynViewSetAccessor::ForwardToPrimary(Op iOperation) {
  QorBaseUnknown_var viewSet;
  if (VYN_FAILED_HR(LookUpViewSet(viewSet), "")) return E_UNEXPECTED;
  if (!viewSet) return kNoViewSet;
  QorBaseUnknown_var primary;
  const HRESULT hr = PrimaryInEffect(viewSet, primary);
  if (FAILED(hr)) return hr;
  if (VYN_FAILED_HR(iOperation(QorIVynPrimaryViewSet_var(primary)), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynCaptureForVynViewSetAccessor::UpdateViewBox() {
  return ForwardToPrimary([](const QorIVynPrimaryViewSet_var& p) { return p->UpdateViewBox(); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::SetViewBoxOrientation(const QorMath3x3Matrix& iOrientation) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->SetViewBoxOrientation(iOrientation); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::SetViewBoxPosition(const QorMathPoint& iPosition) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->SetViewBoxPosition(iPosition); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::SetViewBoxDimension(int iAxis, double iValue) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->SetViewBoxDimension(iAxis, iValue); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::SetViewBoxPosMode(int iMode) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->SetViewBoxPosMode(iMode); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::GetViewBoxDimension(int iAxis, double& oValue) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->GetViewBoxDimension(iAxis, oValue); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::GetViewBoxOrientation(QorMath3x3Matrix& oOrientation) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->GetViewBoxOrientation(oOrientation); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::GetViewBoxPosition(QorMathPoint& oPosition) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->GetViewBoxPosition(oPosition); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::GetViewBoxPosMode(int& oMode) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->GetViewBoxPosMode(oMode); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::SetViewBox(const QorIZebViewBox_var& iViewBox) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->SetViewBox(iViewBox); });
}
HRESULT QorEVynCaptureForVynViewSetAccessor::GetViewBox(QorIZebViewBox_var& oViewBox) {
  return ForwardToPrimary([&](const QorIVynPrimaryViewSet_var& p) { return p->GetViewBox(oViewBox); });
}
