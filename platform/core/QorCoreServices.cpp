// Connections and their factories, the protected services, PLM attributes and the core's constants.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynCoreConnections.h"
#include "QorPLMSession.h"
#include "QorVynCorePLMAttributeServices.h"
#include "VynCoreParams.h"
#include "VynModelerDefinitions.h"

// Core component creation, attribute access, child listing and the connection objects live here. A
// factory keeps an owner and hands it with a late type to BuildConnection, which makes a component
// through QorCoreMake and links it under the owner. The extension registered for that late type
// then serves as the connection's interface. The extensions hold no state: their calls go through
// Core(this) to the component, where the target is kept, and shared helpers set, read, remove and
// clean up. A connection is built first and given its target afterwards; CleanUp deletes one that
// has none.
const VynFeatContInfo VynCoreParams::VIEW_FEATCONT("VynView", "ViewFeatCont", "Authoring");

const VynModelerTypeDescription VynModelerDefinitions::VYNLayout("VYNLayout", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNSheet("VYNSheet", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNView("VYNView", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNCapture("VYNCapture", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNAnnotationSet("VYNAnnotationSet", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNSupplementalGeometry("VYNSupplementalGeometry",
                                                                               QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNAbstractView("VYNAbstractView", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNCatalog("VYNCatalog", QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNAnnotatedProduct("VYNAnnotatedProduct",
                                                                           QorPLMCoreType::Reference);
const VynModelerTypeDescription VynModelerDefinitions::VYNSupplementalGeometryInstance(
    "VYNSupplementalGeometryInstance", QorPLMCoreType::Instance);
const VynModelerTypeDescription VynModelerDefinitions::VYNCaptureInstance("VYNCaptureInstance",
                                                                          QorPLMCoreType::Instance);
const QorUnicodeString VynModelerDefinitions::VynModeler01Key("VYNModeler01");
const QorUnicodeString VynModelerDefinitions::VynModeler02Key("VYNModeler02");
const QorString VynModelerDefinitions::VYNModelerName("VYNModeler");

// A null iSession falls back to the current session, so one must exist in that case. The new
// component gets its kind and late type from Adopt, not from its creation, and a failed creation
// gives a null handle before Adopt is reached.
QorBaseUnknown_var QorCoreMake(QorPLMKind iKind, const char* iLateType, QorPLMSession* iSession) {
  QorPLMSession* session = iSession ? iSession : QorPLMSession::Current();
  auto* component = static_cast<QorCoreComponent*>(QorCoreComponent::CreateItself());
  if (!component) return QorBaseUnknown_var();
  return session->Adopt(component, iKind, iLateType);
}

// ---- PLM attributes ----------------------------------------------------------------------------

HRESULT QorVynCorePLMAttributeServices::GetString(QorBaseUnknown* iComponent, const QorUnicodeString& iAttribute,
                                                  QorUnicodeString& oValue) {
  // Null is tested ahead of the failure switch, so it answers E_INVALIDARG even while a failure is
  // forced.
  if (!iComponent) return E_INVALIDARG;
  if (QorCoreTestSwitches::GetStringAttribute.ShouldFail()) return E_FAIL;
  QorPLMComponent* c = QorPLMComponent::Of(iComponent);
  if (!c) return E_FAIL;
  return c->GetAttribute(iAttribute.str(), oValue) ? S_OK : E_FAIL;
}

HRESULT QorVynCorePLMAttributeServices::SetString(QorBaseUnknown* iComponent, const QorUnicodeString& iAttribute,
                                                  const QorUnicodeString& iValue) {
  if (!iComponent) return E_INVALIDARG;
  QorCoreTrace("SetString", iComponent, iAttribute.str() + ", " + iValue.str());
  if (QorCoreTestSwitches::SetStringAttribute.ShouldFail()) return E_FAIL;
  QorPLMComponent* c = QorPLMComponent::Of(iComponent);
  if (!c) return E_FAIL;
  c->SetAttribute(iAttribute.str(), iValue);
  return S_OK;
}

// ---- protected services ------------------------------------------------------------------------

HRESULT QorVynCoreProtectedServices::ListPLMChildren(QorBaseUnknown* iReference, int iCoreType, const IID& iIID,
                                                     QorListValQorBaseUnknown_var& oChildren) {
  // Emptied before any check, so each error path leaves the caller with an empty list and not with
  // earlier content.
  oChildren.RemoveAll();
  if (!iReference) return E_INVALIDARG;
  if (QorCoreTestSwitches::ListPLMChildren.ShouldFail()) return E_FAIL;
  QorPLMComponent* reference = QorPLMComponent::Of(iReference);
  // Kinds other than Reference and RepReference, such as Connection, are refused with E_FAIL
  // instead of giving an empty list.
  if (!reference || (reference->Kind() != QorPLMKind::Reference && reference->Kind() != QorPLMKind::RepReference))
    return E_FAIL;
  QorListValQorBaseUnknown_var children;
  reference->ListChildren(iCoreType, children);
  for (const QorBaseUnknown_var& child : children) {
    if (!child) continue;
    void* answer = nullptr;
    // The query serves only as a filter. The count it adds is given back at once, and the list
    // receives the child itself, so callers must still ask it for iIID. With three children of
    // which two answer, the list holds two, in ListChildren's order.
    if (SUCCEEDED(child->QueryInterface(iIID, &answer)) && answer) {
      static_cast<QorBaseUnknown*>(answer)->Release();
      oChildren.Append(child);
    }
  }
  return S_OK;
}

// ---- connections ----------------------------------------------------------------------------

namespace {
QorCoreComponent* Core(const QorBaseUnknown* iExtension) { return QorCoreComponent::Of(iExtension->GetImpl()); }

// Refusals come back as a null handle, since there is no error code to return. The connection is
// made in the owner's session, and no target is set here.
QorBaseUnknown_var BuildConnection(const QorBaseUnknown_var& iOwner, const char* iLateType) {
  if (QorCoreTestSwitches::BuildConnection.ShouldFail()) return QorBaseUnknown_var();
  QorPLMComponent* owner = QorPLMComponent::Of(iOwner);
  if (!owner || (owner->Kind() != QorPLMKind::Reference && owner->Kind() != QorPLMKind::RepReference))
    return QorBaseUnknown_var();
  QorBaseUnknown_var connection = QorCoreMake(QorPLMKind::Connection, iLateType, owner->Session());
  QorPLMSession::Link(connection, nullptr, owner, QorPLMCoreType::Connection);
  return connection;
}

// Stores the target's implementation object, whichever interface pointer came in;
// DetachPresentedComponent compares against that same pointer. Checks run in a fixed order: no
// component E_UNEXPECTED, null target E_INVALIDARG, forced failure E_FAIL, and none of them
// changes the current target.
HRESULT SetTarget(QorCoreComponent* c, QorBaseUnknown* iTarget) {
  if (!c) return E_UNEXPECTED;
  if (!iTarget) return E_INVALIDARG;
  if (QorCoreTestSwitches::SetConnectionTarget.ShouldFail()) return E_FAIL;
  c->SetConnectionTarget(iTarget->GetImpl());
  return S_OK;
}

QorBaseUnknown_var GetTarget(QorCoreComponent* c, QorOmbLifeCycleRootsBag& ioBag) {
  if (!c || !c->HasConnectionTarget()) return QorBaseUnknown_var();
  QorBaseUnknown_var target = c->GetConnectionTarget();
  // The target is entered in the caller's bag on each successful read; without a target the bag
  // stays untouched.
  ioBag.InsertRoot(target);
  return target;
}

// Needs a non-null component; both callers test it first. S_FALSE means the component belongs to
// no session, so there was nothing to delete it from.
HRESULT DeleteConnection(QorCoreComponent* c) {
  QorPLMSession* session = c->Session();
  return session ? session->Delete(c) : S_FALSE;
}

HRESULT RemoveConnection(QorCoreComponent* c) {
  if (!c) return E_UNEXPECTED;
  // Recorded ahead of the switch and the deletion: a forced failure still leaves an entry, and the
  // label is taken while the component is still in its session.
  QorOMRecorder::Record("connection", "Remove(" + QorOMRecorder::Label(c) + ")");
  if (QorCoreTestSwitches::RemoveConnection.ShouldFail()) return E_FAIL;
  DeleteConnection(c);
  return S_OK;
}

HRESULT CleanUpConnection(QorCoreComponent* c) {
  if (!c) return E_UNEXPECTED;
  QorOMRecorder::Record("connection", "CleanUp(" + QorOMRecorder::Label(c) + ")");
  if (QorCoreTestSwitches::CleanUpConnection.ShouldFail()) return E_FAIL;
  // Only a connection without a target goes away. After RemoveProduct has cleared the target this
  // deletes the connection; with a target still set it does nothing and the answer is S_OK as
  // well.
  if (!c->HasConnectionTarget()) DeleteConnection(c);
  return S_OK;
}
}  // namespace

// Remove here deletes the whole connection, unlike the product and layout variants below, which
// clear the target and leave the connection for CleanUp.
class QorCorePresentationCntExt : public QorIVynCorePresentationCnt {
  QOR_DECLARE_CLASS(QorCorePresentationCntExt)
 public:
  HRESULT SetPresentation(QorBaseUnknown* iPresentation) override { return SetTarget(Core(this), iPresentation); }
  HRESULT GetPresentation(QorBaseUnknown_var& oPresentation, QorOmbLifeCycleRootsBag& ioBag) override {
    if (!Core(this)) return E_UNEXPECTED;
    oPresentation = GetTarget(Core(this), ioBag);
    return oPresentation ? S_OK : S_FALSE;
  }
  HRESULT Remove() override { return RemoveConnection(Core(this)); }
  int IsSet() override { return Core(this) && Core(this)->HasConnectionTarget() ? 1 : 0; }
  HRESULT CleanUp() override { return CleanUpConnection(Core(this)); }
};
QOR_IMPLEMENT_CLASS(QorCorePresentationCntExt, TypeOfClass_StatelessExtension, QorIVynCorePresentationCnt,
                    "PCCMemVYNPresentationCnt")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCorePresentationCnt, QorCorePresentationCntExt)

class QorCoreAnnotatedProductCntExt : public QorIVynCoreAnnotatedProductCnt {
  QOR_DECLARE_CLASS(QorCoreAnnotatedProductCntExt)
 public:
  HRESULT SetProduct(const QorBaseUnknown_var& iProduct) override { return SetTarget(Core(this), iProduct); }
  // A product stored in the database but not loaded in the session is only given by LoadProduct.
  QorBaseUnknown_var GetProduct(QorOmbLifeCycleRootsBag& ioBag) override {
    QorCoreComponent* c = Core(this);
    if (!c || !c->HasConnectionTarget()) return QorBaseUnknown_var();
    QorPLMComponent* product = QorPLMComponent::Of(c->GetConnectionTarget());
    // Null from this method can mean no target or a target that is not loaded; IsSet still gives 1
    // in the second case. A target that is no PLM component skips this test and is returned.
    if (product && !product->IsLoadedInSession()) return QorBaseUnknown_var();
    return GetTarget(c, ioBag);
  }
  HRESULT RemoveProduct() override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::RemoveConnection.ShouldFail()) return E_FAIL;
    // The connection component itself stays, so SetProduct can give it a new target; CleanUp is
    // what deletes it.
    c->ClearConnectionTarget();
    return S_OK;
  }
  int IsSet() override { return Core(this) && Core(this)->HasConnectionTarget() ? 1 : 0; }
  HRESULT CleanUp() override { return CleanUpConnection(Core(this)); }
  HRESULT LoadProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) override {
    if (!Core(this)) return E_UNEXPECTED;
    // No loaded test here, unlike GetProduct, so a target outside the session is returned too.
    oProduct = GetTarget(Core(this), ioBag);
    return oProduct ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreAnnotatedProductCntExt, TypeOfClass_StatelessExtension, QorIVynCoreAnnotatedProductCnt,
                    "PCCMemVYNAnnotatedProductCnt")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreAnnotatedProductCnt, QorCoreAnnotatedProductCntExt)

class QorCoreAnnotatedVynLayoutCntExt : public QorIVynCoreAnnotatedVynLayoutCnt {
  QOR_DECLARE_CLASS(QorCoreAnnotatedVynLayoutCntExt)
 public:
  HRESULT AttachPresentedComponent(const QorBaseUnknown_var& iComponent) override {
    return SetTarget(Core(this), iComponent);
  }
  QorBaseUnknown_var GetPresentedComponent(QorOmbLifeCycleRootsBag& ioBag) override {
    return GetTarget(Core(this), ioBag);
  }
  HRESULT DetachPresentedComponent(const QorBaseUnknown_var& iComponent) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (!iComponent) return E_INVALIDARG;
    if (QorCoreTestSwitches::RemoveConnection.ShouldFail()) return E_FAIL;
    // Identity is judged on implementation objects, so any interface of the attached component
    // matches. With A attached, a call with B answers S_FALSE and A stays.
    if (!c->HasConnectionTarget() || c->GetConnectionTarget().Get() != iComponent->GetImpl()) return S_FALSE;
    c->ClearConnectionTarget();
    return S_OK;
  }
  int IsSet() override { return Core(this) && Core(this)->HasConnectionTarget() ? 1 : 0; }
  HRESULT CleanUp() override { return CleanUpConnection(Core(this)); }
  HRESULT LoadPresentedComponent(QorBaseUnknown_var& oComponent, QorOmbLifeCycleRootsBag& ioBag) override {
    if (!Core(this)) return E_UNEXPECTED;
    oComponent = GetTarget(Core(this), ioBag);
    return oComponent ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreAnnotatedVynLayoutCntExt, TypeOfClass_StatelessExtension, QorIVynCoreAnnotatedVynLayoutCnt,
                    "PCCMemVYNAnnotatedVynLayoutCnt")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreAnnotatedVynLayoutCnt, QorCoreAnnotatedVynLayoutCntExt)

QorVynCorePresentationCntFactory::QorVynCorePresentationCntFactory(QorBaseUnknown* iPresentedReference)
    : m_owner(iPresentedReference ? iPresentedReference->GetImpl() : nullptr) {}
QorBaseUnknown_var QorVynCorePresentationCntFactory::BuildVynPresentationCnt() {
  // The late type must match the name the extension above is implemented for; with another name
  // the new connection would not get that extension.
  return BuildConnection(m_owner, "PCCMemVYNPresentationCnt");
}

QorVynCoreAnnotatedProductCntFactory::QorVynCoreAnnotatedProductCntFactory(QorBaseUnknown* iBaseReference)
    : m_owner(iBaseReference ? iBaseReference->GetImpl() : nullptr) {}
QorBaseUnknown_var QorVynCoreAnnotatedProductCntFactory::BuildVynAnnotatedProductCnt() {
  return BuildConnection(m_owner, "PCCMemVYNAnnotatedProductCnt");
}

QorVynCoreAnnotatedVynLayoutCntFactory::QorVynCoreAnnotatedVynLayoutCntFactory(QorBaseUnknown* iBaseReference)
    : m_owner(iBaseReference ? iBaseReference->GetImpl() : nullptr) {}
QorBaseUnknown_var QorVynCoreAnnotatedVynLayoutCntFactory::BuildVynAnnotatedVynLayoutCnt() {
  return BuildConnection(m_owner, "PCCMemVYNAnnotatedVynLayoutCnt");
}
