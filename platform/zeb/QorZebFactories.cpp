// The PLM factory adapter, the core-factory bases, the components toolbox, the views-container
// adapter and the stand-in's switches.
#include "QorFeatObject.h"
#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIZebViewsContainer.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"

#include <atomic>
#include <cstdlib>

// ---- switches ------------------------------------------------------------------------------------

QorFailureSwitch QorZebTestSwitches::Build("QorZebPLMFactoryAdapter::Build");
// Makes SetParamCreationProxy return E_FAIL before it touches the proxy already held.
QorFailureSwitch QorZebTestSwitches::SetParamCreationProxy("QorZebPLMFactoryAdapter::SetParamCreationProxy");
// Consulted in operator new of the core factories, so a new-expression gives null instead of an
// object.
QorFailureSwitch QorZebTestSwitches::CoreFactoryAllocation("QorZebCoreFactory::operator new");
QorFailureSwitch QorZebTestSwitches::ListDatabaseInstances("QorZebPLMComponentsToolbox::ListDatabaseInstances");
QorFailureSwitch QorZebTestSwitches::ListSessionInstances("QorZebPLMComponentsToolbox::ListSessionInstances");
QorFailureSwitch QorZebTestSwitches::DispatchZebModificationEvent(
    "QorZebModelerUndoRedoServices::DispatchZebModificationEvent");
// Also covers FindOrOpenInVisuMode, which goes through FindOrOpen.
QorFailureSwitch QorZebTestSwitches::FindOrOpen("QorZebPLMComponentsToolbox::FindOrOpen");

// Brings the switches and the visualization events toolbox back to their initial state, so that
// nothing set by one test reaches the next.
void QorZebTestSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&Build, &SetParamCreationProxy, &CoreFactoryAllocation, &ListDatabaseInstances,
                              &ListSessionInstances, &FindOrOpen, &DispatchZebModificationEvent})
    s->Reset();
  // Connections and the delivery hook live in the toolbox, not in a switch, so the loop above does
  // not clear them.
  QorZebVisuEventsToolbox::ForgetConnections();
  QorZebVisuEventsToolbox::SetDelivery(nullptr);
}

// ---- core factory bases -------------------------------------------------------------------------

namespace {
// Storage blocks handed out by operator new and not yet given back. A factory on the stack or
// inside another object is not counted.
std::atomic<int> g_liveFactories{0};
}

QorZebCoreFactory::QorZebCoreFactory() = default;
QorZebCoreFactory::~QorZebCoreFactory() = default;

// Because it is noexcept, a null result makes the new-expression skip the constructor and yield
// null, so callers test the pointer instead of catching bad_alloc. A size of 0 is raised to 1,
// since malloc(0) may itself return null.
void* QorZebCoreFactory::operator new(std::size_t iSize) noexcept {
  if (QorZebTestSwitches::CoreFactoryAllocation.ShouldFail()) return nullptr;
  void* storage = std::malloc(iSize ? iSize : 1);
  if (storage) ++g_liveFactories;
  return storage;
}

// Null returns before the counter is touched, so LiveFactories falls only for storage that
// operator new counted.
void QorZebCoreFactory::operator delete(void* iStorage) noexcept {
  if (!iStorage) return;
  --g_liveFactories;
  std::free(iStorage);
}

int QorZebCoreFactory::LiveFactories() { return g_liveFactories.load(); }

// Keeps the implementation objects rather than the interface pointers passed in, so GetReference
// and GetParent give the component itself even when the caller passed an interface handle. Null
// stays null.
QorZebCoreInstanceFactory::QorZebCoreInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent)
    : m_reference(iReference ? iReference->GetImpl() : nullptr), m_parent(iParent ? iParent->GetImpl() : nullptr) {}
QorZebCoreInstanceFactory::~QorZebCoreInstanceFactory() = default;
QorBaseUnknown_var QorZebCoreInstanceFactory::GetReference() { return m_reference; }
QorBaseUnknown_var QorZebCoreInstanceFactory::GetParent() { return m_parent; }

// ---- PLM factory adapter ------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebPLMFactoryAdapter, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorZebPLMFactoryAdapter::QorZebPLMFactoryAdapter() = default;

// Gives back the references that the two setters took.
QorZebPLMFactoryAdapter::~QorZebPLMFactoryAdapter() {
  if (m_type) m_type->Release();
  if (m_proxy) m_proxy->Release();
}

// Takes the new reference before dropping the old one, so setting the type already held cannot
// destroy it in between. Null clears the type.
HRESULT QorZebPLMFactoryAdapter::SetParamCreationType(QorIType* iType) {
  if (iType) iType->AddRef();
  if (m_type) m_type->Release();
  m_type = iType;
  return S_OK;
}

HRESULT QorZebPLMFactoryAdapter::SetParamCreationProxy(QorIInstance* iProxy) {
  // Tested before any change, so a failed call leaves the earlier proxy in place.
  if (QorZebTestSwitches::SetParamCreationProxy.ShouldFail()) return E_FAIL;
  if (iProxy) iProxy->AddRef();
  if (m_proxy) m_proxy->Release();
  m_proxy = iProxy;
  return S_OK;
}

// Passes the held type and proxy to the core factory supplied by the derived class. Either may be
// null, and both stay set, so a second Build uses the same parameters. The answer is empty when
// the switch fires or there is no core factory.
QorBaseUnknown_var QorZebPLMFactoryAdapter::Build() {
  if (QorZebTestSwitches::Build.ShouldFail()) return QorBaseUnknown_var();
  QorZebCoreFactory* core = GetCoreFactory();
  if (!core) return QorBaseUnknown_var();
  return core->BuildComponent(m_type, m_proxy);
}

// ---- PLM components toolbox --------------------------------------------------------------------

QorBaseUnknown_var QorZebPLMComponentsToolbox::GetPLMRepresentation(const QorBaseUnknown_var& iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  if (!feature) return QorBaseUnknown_var();
  // A representation set on the feature itself wins over the owner of its container.
  if (QorBaseUnknown_var representation = feature->GetRepresentation()) return representation;
  if (feature->IsContainer()) return feature->GetOwner();
  // A member feature is represented by its container's owner; a feature in no container and
  // without its own representation gives an empty handle.
  QorFeatObject* container = QorFeatObject::Of(feature->GetContainer());
  return container ? container->GetOwner() : QorBaseUnknown_var();
}

QorIAdpPLMIdentificator_var QorZebPLMComponentsToolbox::GetAdpId(QorBaseUnknown* iObject) {
  QorPLMComponent* component = QorPLMComponent::Of(iObject);
  // Foreign objects are known to the session but have no PLM identifier, so they are answered like
  // non-components.
  if (!component || component->Kind() == QorPLMKind::Foreign) return QorIAdpPLMIdentificator_var();
  return QorPLMMakeIdentificatorOf(component);
}

// Looks the component up by the identifier's text. A null identifier and one that cannot give its
// text are both answered as not found.
QorBaseUnknown_var QorZebPLMComponentsToolbox::FindInSession(QorIAdpPLMIdentificator* iIdentifier) {
  if (!iIdentifier) return QorBaseUnknown_var();
  QorUnicodeString text;
  if (FAILED(iIdentifier->GetIdentifierText(text))) return QorBaseUnknown_var();
  return QorPLMSession::Current()->Find(text.str());
}

QorBaseUnknown_var QorZebPLMComponentsToolbox::FindOrOpen(QorOmbLifeCycleRootsBag& ioBag,
                                                          QorIAdpPLMIdentificator* iIdentifier, int) {
  // Tested here and not in FindInSession, so plain session lookups still work while this switch is
  // set.
  if (QorZebTestSwitches::FindOrOpen.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var found = FindInSession(iIdentifier);
  // Only a component that was found becomes a root of the bag; a miss leaves the bag unchanged.
  if (found) ioBag.InsertRoot(found);
  return found;
}

QorBaseUnknown_var QorZebPLMComponentsToolbox::FindOrOpenInVisuMode(QorOmbLifeCycleRootsBag& ioBag,
                                                                    QorIAdpPLMIdentificator* iIdentifier) {
  return FindOrOpen(ioBag, iIdentifier, 0);
}

namespace {
// Shared by both listings: iFlag is the member predicate that decides which instances are kept.
// With one instance loaded and another only stored, IsLoadedInSession keeps the first and
// IsStoredInDatabase the second. The output is emptied first, and the order of ListInstances is
// kept.
void InstancesWhere(QorPLMComponent* iReference, bool (QorPLMComponent::*iFlag)() const,
                    QorListValQorBaseUnknown_var& oInstances) {
  oInstances.RemoveAll();
  QorListValQorBaseUnknown_var all;
  iReference->ListInstances(all);
  for (const QorBaseUnknown_var& instance : all) {
    QorPLMComponent* component = QorPLMComponent::Of(instance);
    if (component && (component->*iFlag)()) oInstances.Append(instance);
  }
}
}  // namespace

HRESULT QorZebPLMComponentsToolbox::ListDatabaseInstances(QorIAdpPLMIdentificator* iIdentifier,
                                                          QorListValQorBaseUnknown_var& oInstances) {
  // Checked before the switch, so a null identifier gives E_INVALIDARG even while the switch is
  // set.
  if (!iIdentifier) return E_INVALIDARG;
  if (QorZebTestSwitches::ListDatabaseInstances.ShouldFail()) return E_FAIL;
  QorPLMComponent* reference = QorPLMComponent::Of(FindInSession(iIdentifier));
  // The reference must already be in the session. On this and the earlier failures oInstances
  // keeps its old content, because only InstancesWhere empties it.
  if (!reference) return E_FAIL;
  InstancesWhere(reference, &QorPLMComponent::IsStoredInDatabase, oInstances);
  return S_OK;
}

HRESULT QorZebPLMComponentsToolbox::ListSessionInstances(QorIPLMComponent* iReference,
                                                         QorListValQorBaseUnknown_var& oInstances) {
  if (!iReference) return E_INVALIDARG;
  if (QorZebTestSwitches::ListSessionInstances.ShouldFail()) return E_FAIL;
  QorPLMComponent* reference = QorPLMComponent::Of(iReference);
  if (!reference) return E_FAIL;
  // Differs from the database listing only in the predicate, and in taking the reference directly
  // instead of an identifier.
  InstancesWhere(reference, &QorPLMComponent::IsLoadedInSession, oInstances);
  return S_OK;
}

// ---- views-container adapter ------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebViewsContainerAdapter, TypeOfClass_StatelessExtension, QorIZebViewsContainer,
                                 "QorNull")

QorZebViewsContainerAdapter::QorZebViewsContainerAdapter() = default;
QorZebViewsContainerAdapter::~QorZebViewsContainerAdapter() = default;

namespace {
// Keeps the elements that answer iFilter, in their order, and skips null entries, so callers may
// dereference what is kept.
void Filter(const QorListValQorBaseUnknown_var& iAll, const IID& iFilter, QorListValQorBaseUnknown_var& oKept) {
  for (const QorBaseUnknown_var& element : iAll) {
    if (!element) continue;
    void* answer = nullptr;
    if (SUCCEEDED(element->QueryInterface(iFilter, &answer)) && answer) {
      // QueryInterface added a reference that is needed only for the test; the element itself is
      // appended, not the interface pointer.
      static_cast<QorBaseUnknown*>(answer)->Release();
      oKept.Append(element);
    }
  }
}
}  // namespace

// Filters what the derived class returns from GetAllViews. The result is built in a local list, so
// oViews changes only on success.
HRESULT QorZebViewsContainerAdapter::GetViewList(QorListValQorBaseUnknown_var& oViews, const IID& iFilter) {
  QorListValQorBaseUnknown_var all;
  HRESULT hr = GetAllViews(all);
  if (FAILED(hr)) return hr;
  QorListValQorBaseUnknown_var kept;
  Filter(all, iFilter, kept);
  oViews = kept;
  return S_OK;
}

// The number is 1-based and counts within the filtered list, so one view can have different
// numbers under different filters. For a list of a foreign object and an instance, the instance is
// 2 under IID_QorBaseUnknown but 1 under a filter the foreign object does not answer.
HRESULT QorZebViewsContainerAdapter::GetViewNumber(const QorBaseUnknown_var& iView, int& oNumber, const IID& iFilter) {
  if (!iView) return E_INVALIDARG;
  QorListValQorBaseUnknown_var views;
  HRESULT hr = GetViewList(views, iFilter);
  if (FAILED(hr)) return hr;
  QorBaseUnknown* impl = iView->GetImpl();
  for (int i = 1; i <= views.Size(); ++i) {
    // Implementations are compared because the caller may pass any interface handle of the view.
    if (views[i]->GetImpl() == impl) {
      oNumber = i;
      return S_OK;
    }
  }
  // Not in the filtered list: a success code, with oNumber left as it was, so callers must compare
  // with S_OK rather than use SUCCEEDED.
  return S_FALSE;
}

HRESULT QorZebViewsContainerAdapter::GetNumberOfViews(int& oCount, const IID& iFilter) {
  QorListValQorBaseUnknown_var views;
  HRESULT hr = GetViewList(views, iFilter);
  // oCount is written only when the list could be made.
  if (FAILED(hr)) return hr;
  oCount = views.Size();
  return S_OK;
}
