/*
 * Finds, creates, links and lists view-set features for the extensions derived from this class.
 * Most link operations begin at GetRootFeature, which turns a sheet, capture or feature into the
 * feature that holds the links; ReadRootLink, WriteLink and UnsetRootLink then work on one named
 * attribute. Creating and attaching are separate steps: an Instantiate method gives a loose
 * feature, and a Set or Add method must follow to hang it in the structure. Navigation results are
 * often dropped, because those methods null their output first and the next null check catches the
 * failure. The only member state is a weak reference to the father feature.
 */
#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynReleaseEntries.h"

#include "PLMIOmbVirtualObjectDescriptorFactory.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorInstantiateComponent.h"
#include "QorOsmSUHandler.h"
#include "QorZebPLMComponentsToolbox.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <string>

QOR_IMPLEMENT_CLASS(QorVynViewSetFeatAdapter, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

namespace {
constexpr char kNoAttribute[] = "This feature doesnt have the requested attribute";

/// A handle on a raw interface pointer handed out with a reference; the raw reference is dropped.
template <class I>
QorBaseUnknown_var Adopt(I* iObject) {
  // The handle takes its own reference before the raw one is released; in the other order the
  // object could be destroyed in between. A null pointer gives a null handle and no release.
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(iObject));
  if (iObject) iObject->Release();
  return handle;
}

/// The aggregating reference of a representation instance; null (logged) when it cannot be read.
QorBaseUnknown_var AggregatingReferenceOf(const QorIPLMNavRepInstance_var& iInstance) {
  QorIPLMNavReference* father = nullptr;
  HRESULT hr = iInstance->GetAggregatingReference(&father);
  // Adopted before the result is judged, so a reference handed out along with a failing result is
  // still released.
  QorBaseUnknown_var handle = Adopt(father);
  if (VYN_FAILED_HR(hr, "")) return QorBaseUnknown_var();
  if (VYN_NULL(handle, "NULL handler")) return QorBaseUnknown_var();
  return handle;
}

/// The one representation instance of a representation reference; null (logged) otherwise.
QorIPLMNavRepInstance_var SingleRepInstanceOf(const QorIPLMNavRepReference_var& iReference) {
  QorListPtrQorIPLMNavRepInstance instances;
  HRESULT hr = iReference->ListRepInstances(instances);
  QorIPLMNavRepInstance_var single;
  // The list counts from 1, so instances[1] is the first entry. With no instance or several,
  // single stays null and the check below reports it.
  if (SUCCEEDED(hr) && instances.Size() == 1) single = instances[1];
  // Released on success and failure alike, and only after single has taken its own hold on the
  // instance.
  VynReleaseEntries(instances);
  if (VYN_FAILED_HR(hr, "")) return QorIPLMNavRepInstance_var();
  if (VYN_NULL(single, "NULL handler")) return QorIPLMNavRepInstance_var();
  return single;
}

// Compares through IsEqual and not by pointer, since two interface pointers on one component may
// differ in address. Two nulls do not count as the same.
bool SameComponent(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }
}  // namespace

QorVynViewSetFeatAdapter::QorVynViewSetFeatAdapter() = default;
QorVynViewSetFeatAdapter::~QorVynViewSetFeatAdapter() = default;

// With this default CopyGroupNodeList gives no value and ListChildNodes an empty list, so a
// derived class must override it before either can give nodes.
HRESULT QorVynViewSetFeatAdapter::GetGroupCapture(QorIVynGroupCapture_var&) { return E_NOTIMPL; }

bool QorVynViewSetFeatAdapter::IsProjectionViewType(int iViewType) {
  // Relies on the enumeration running without gaps from the front to the rear view: by the
  // header's numbers 1 and 6 pass, while 0 and 7 do not.
  return iViewType >= VynFrontView && iViewType <= VynRearView;
}

bool QorVynViewSetFeatAdapter::IsGroupableViewType(int iViewType) {
  // The detail view is tested apart because its value does not follow that of the section view: 9
  // passes by the range, 10 is refused and 11 passes by the second test.
  return (iViewType >= VynFrontView && iViewType <= VynSectionView) || iViewType == VynDetailView;
}

// ---- instantiation -----------------------------------------------------------------------------------

HRESULT QorVynViewSetFeatAdapter::Instantiate(const char* iStartup, const QorBaseUnknown_var& iObject,
                                              QorBaseUnknown_var& oFeature) {
  // Static, so the catalog name is converted at the first call only and the copy is kept for later
  // ones.
  static const std::string catalog(VynName_VynModelerCoreFeat.ConvertToChar());
  QorIContainer_var container;
  // A failure leaves the container null, so the check below is enough and the result can be
  // dropped.
  GetFeatureContainer(container, iObject);
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  QorOsmSUHandler handler{QorUnicodeString(iStartup), QorUnicodeString(), QorUnicodeString(catalog)};
  QorISpecObject_var feature;
  handler.Instanciate(feature, QorBaseUnknown_var(container), QorUnicodeString());  // judged by the feature
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  oFeature = QorBaseUnknown_var(feature);
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::InstantiateMainViewSet(const QorBaseUnknown_var& iObject,
                                                         QorBaseUnknown_var& oFeature) {
  // The converted name lives in a static string, which keeps the c_str pointer valid for the whole
  // Instantiate call. The sibling methods below differ only in the startup they name.
  static const std::string startup(VynName_VynMainViewSet.ConvertToChar());
  return Instantiate(startup.c_str(), iObject, oFeature);
}

HRESULT QorVynViewSetFeatAdapter::InstantiateLinkedViewSet(const QorBaseUnknown_var& iObject,
                                                           QorBaseUnknown_var& oFeature) {
  static const std::string startup(VynName_VynLinkedViewSet.ConvertToChar());
  return Instantiate(startup.c_str(), iObject, oFeature);
}

HRESULT QorVynViewSetFeatAdapter::InstantiateGroupManagerViewSet(const QorBaseUnknown_var& iObject,
                                                                 QorBaseUnknown_var& oFeature) {
  static const std::string startup(VynName_VynGroupManagerViewSet.ConvertToChar());
  return Instantiate(startup.c_str(), iObject, oFeature);
}

HRESULT QorVynViewSetFeatAdapter::InstantiateGroupViewSet(const QorBaseUnknown_var& iObject,
                                                          QorBaseUnknown_var& oFeature) {
  static const std::string startup(VynName_VynGroupViewSet.ConvertToChar());
  return Instantiate(startup.c_str(), iObject, oFeature);
}

HRESULT QorVynViewSetFeatAdapter::InstantiateNodeViewSet(const QorBaseUnknown_var& iObject,
                                                         QorBaseUnknown_var& oFeature) {
  static const std::string startup(VynName_VynNodeViewSet.ConvertToChar());
  return Instantiate(startup.c_str(), iObject, oFeature);
}

// ---- attribute access ----------------------------------------------------------------------------------

HRESULT QorVynViewSetFeatAdapter::GetAttributeKey(QorISpecAttrKey_var& oKey, const QorISpecAttrAccess_var& iAccess,
                                                  const QorUnicodeString& iName) {
  // Cleared first, so that a caller reusing one key variable cannot go on with the key of an
  // earlier attribute.
  oKey = nullptr;
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  oKey = iAccess->GetAttrKey(iName);
  // S_FALSE passes a SUCCEEDED test, so a caller has to look at the key itself before using it.
  return oKey ? S_OK : S_FALSE;
}

HRESULT QorVynViewSetFeatAdapter::GetDoubleAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey,
                                                     double& oValue) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  // The key may have been obtained from another feature, so its presence is checked on this access
  // before the value is read.
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED(kNoAttribute);
    return E_FAIL;
  }
  oValue = iAccess->GetDouble(iKey, 0);
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::GetIntegerAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey,
                                                      int& oValue) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED(kNoAttribute);
    return E_FAIL;
  }
  oValue = iAccess->GetInteger(iKey, 0);
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::SetDoubleAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey,
                                                     double iValue) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  // Writing does not add attributes: a feature that lacks this one is refused here and stays
  // unchanged.
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED(kNoAttribute);
    return E_FAIL;
  }
  // The S_OK that follows means the attribute exists and the write was requested, not that the
  // platform accepted the value.
  iAccess->SetDouble(iKey, iValue, 0);
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::SetIntegerAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey,
                                                      int iValue) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED(kNoAttribute);
    return E_FAIL;
  }
  iAccess->SetInteger(iKey, iValue, 0);
  return S_OK;
}

// ---- navigation ------------------------------------------------------------------------------------------

HRESULT QorVynViewSetFeatAdapter::GetFeatureContainer(QorIContainer_var& oContainer,
                                                      const QorBaseUnknown_var& iObject) {
  oContainer = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var feature(iObject);
  // A feature gives its own container directly. For an object that is no feature the root feature
  // stands in, and if none is found the handle stays null for the check below.
  if (!feature) {
    QorBaseUnknown_var root;
    GetRootFeature(root, iObject);
    feature = QorISpecObject_var(root);
  }
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  QorIContainer_var container(feature->GetFeatContainer());
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  oContainer = container;
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::GetRootFeature(QorBaseUnknown_var& oRoot, const QorBaseUnknown_var& iObject) {
  oRoot = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  // The tests run from sheet to core view access to plain feature and the first match decides, so
  // an object that answers several of these interfaces is handled by the earliest branch.
  if (QorIVynSheet_var{iObject}) {
    // A sheet: the core view feature of the reference that aggregates its background view.
    QorIVynBackgroundViewAccess_var background(iObject);
    if (VYN_NULL(background, "NULL handler")) return E_UNEXPECTED;
    QorIPLMNavRepInstance_var view(background->GetBackgroundZebView());
    if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var reference = AggregatingReferenceOf(view);
    if (!reference) return E_UNEXPECTED;
    QorIVynCoreViewFeatAccess_var access(reference);
    if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var feature = access->GetCoreViewFeature();
    if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
    oRoot = feature;
    return S_OK;
  }
  if (QorIVynCoreViewFeatAccess_var access{iObject}) {
    QorBaseUnknown_var feature = access->GetCoreViewFeature();
    if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
    oRoot = feature;
    return S_OK;
  }
  if (QorISpecObject_var{iObject}) {
    oRoot = GetFatherFeature();
    return oRoot ? S_OK : S_FALSE;
  }
  // Reached by an object of none of the three kinds. It is an error, whereas a feature without a
  // father ends in S_FALSE above.
  VYN_FAILED_POINTER("NULL handler");
  return E_UNEXPECTED;
}

QorBaseUnknown_var QorVynViewSetFeatAdapter::GetFatherFeature() {
  if (QorBaseUnknown_var cached = m_fatherFeature.Get()) return cached;
  QorISpecObject_var self(this);
  if (VYN_NULL(self, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var father = self->GetFather();
  // A missing father is not cached, so a new feature asked before it is attached finds its father
  // on a later call.
  if (!father) return QorBaseUnknown_var();
  QorBaseUnknown_var impl(father->GetImpl());
  m_fatherFeature = impl;
  return impl;
}

HRESULT QorVynViewSetFeatAdapter::GetRepReference(QorIPLMNavRepReference_var& oReference,
                                                  const QorBaseUnknown_var& iObject) {
  oReference = nullptr;
  QorBaseUnknown_var object = iObject ? iObject : GetFatherFeature();
  QorIPLMNavRepReference_var reference(QorZebPLMComponentsToolbox::GetPLMRepresentation(object));
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  oReference = reference;
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::GetRepInstance(QorIPLMNavRepInstance_var& oInstance,
                                                 const QorBaseUnknown_var& iObject) {
  oInstance = nullptr;
  QorIPLMNavRepReference_var reference(iObject);
  // An object that is itself a representation reference is used as it is; otherwise the
  // representation that holds it is looked up, and a failed lookup shows as a null reference
  // below.
  if (!reference) GetRepReference(reference, iObject);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavRepInstance_var instance = SingleRepInstanceOf(reference);
  if (!instance) return E_UNEXPECTED;
  oInstance = instance;
  return S_OK;
}

// Climbs from a representation instance to the reference that aggregates it and asks that
// reference for the capture interface. An object that is already an instance skips GetRepInstance,
// and with it the condition that the representation has exactly one instance.
HRESULT QorVynViewSetFeatAdapter::GetCapture(QorIVynCapture_var& oCapture, const QorBaseUnknown_var& iObject) {
  oCapture = nullptr;
  QorIPLMNavRepInstance_var instance(iObject);
  if (!instance) GetRepInstance(instance, iObject);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var reference = AggregatingReferenceOf(instance);
  if (!reference) return E_UNEXPECTED;
  QorIVynCapture_var capture(reference);
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  oCapture = capture;
  return S_OK;
}

// Works in two stages: the object is reduced to a reference or an instance, then the instance is
// followed up to the reference that aggregates it. A capture thus goes from its reference to its
// single instance and on to the sheet, while a capture instance enters at the second stage.
HRESULT QorVynViewSetFeatAdapter::GetSheet(QorIVynSheet_var& oSheet, const QorBaseUnknown_var& iObject) {
  oSheet = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (QorIVynSheet_var sheet{iObject}) {
    oSheet = sheet;
    return S_OK;
  }
  // Either conversion may give null, and the one that succeeds selects the stages below.
  QorBaseUnknown_var reference{QorIPLMNavReference_var(iObject)};
  QorBaseUnknown_var instance{QorIPLMNavInstance_var(iObject)};
  if (QorISpecObject_var{iObject}) {
    // A feature: the reference that aggregates its representation's single instance.
    QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(iObject));
    if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
    QorIPLMNavRepInstance_var single = SingleRepInstanceOf(representation);
    if (!single) return E_UNEXPECTED;
    QorBaseUnknown_var aggregating = AggregatingReferenceOf(single);
    if (!aggregating) return E_UNEXPECTED;
    // Replaces what the first conversion gave, so from here on a feature is handled like the
    // reference whose representation holds it.
    reference = QorBaseUnknown_var(QorIPLMNavReference_var(aggregating));
    if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  }
  if (reference) {
    // A feature held by a sheet's own representation ends here, since its reference is the sheet;
    // a capture's reference has to go on through its instances.
    if (QorIVynSheet_var sheet{reference}) {
      oSheet = sheet;
      return S_OK;
    }
    QorListPtrQorIPLMNavInstance instances;
    HRESULT hr = QorIPLMNavReference_var(reference)->ListNavInstances(instances);
    // With no instance, or with two that could lie on different sheets, there is no single answer:
    // instance keeps its earlier value and, if that is null, the method ends in S_FALSE without a
    // log.
    if (SUCCEEDED(hr) && instances.Size() == 1)
      instance = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(instances[1]));
    // Released before the result is judged, so the failing path gives the entries back as well;
    // instance has its own hold by now.
    VynReleaseEntries(instances);
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  }
  if (QorIPLMNavInstance_var navigation{instance}) {
    QorIPLMNavReference* father = nullptr;
    HRESULT hr = navigation->GetAggregatingReference(&father);
    QorBaseUnknown_var fatherHandle = Adopt(father);
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    // The aggregating reference need not be a sheet. For another kind the conversion gives null
    // and the answer is S_FALSE, not an error.
    oSheet = QorIVynSheet_var(fatherHandle);
    return oSheet ? S_OK : S_FALSE;
  }
  return S_FALSE;
}

int QorVynViewSetFeatAdapter::GetCaptureViewType() {
  QorIVynCapture_var capture;
  // The null object is handed down through GetCapture and GetRepInstance to GetRepReference, where
  // the father feature takes its place, so the capture is found from this extension's own feature.
  GetCapture(capture, QorBaseUnknown_var());
  // The front view doubles as the answer for a missing capture, and it passes both view type
  // checks above.
  if (VYN_NULL(capture, "NULL handler")) return VynFrontView;
  return capture->GetViewType();
}

PLMIOmbVirtualObjectDescriptor_var QorVynViewSetFeatAdapter::CreateVirtualObjectDescriptor() {
  void* answer = nullptr;
  // The creation result is not looked at: answer starts as null, so a failed creation shows in the
  // factory check. Adopt takes over the reference that comes back through the pointer.
  QorInstantiateComponent(kPLMOmbVirtualObjectDescriptorFactory, IID_PLMIOmbVirtualObjectDescriptorFactory, &answer);
  PLMIOmbVirtualObjectDescriptorFactory_var factory(Adopt(static_cast<QorBaseUnknown*>(answer)));
  if (VYN_NULL(factory, "NULL handler")) return PLMIOmbVirtualObjectDescriptor_var();
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  factory->CreateDescriptor(descriptor);
  if (VYN_NULL(descriptor, "NULL handler")) return PLMIOmbVirtualObjectDescriptor_var();
  return descriptor;
}

// ---- links held by the root feature -------------------------------------------------------------------

HRESULT QorVynViewSetFeatAdapter::ReadRootLink(QorISpecObject_var& oValue, const QorBaseUnknown_var& iObject,
                                               const QorUnicodeString& iLink) {
  oValue = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root;
  // If no root is found, root stays null, the access made from it is null too, and the link counts
  // as not set.
  GetRootFeature(root, iObject);
  QorISpecAttrAccess_var access(root);
  if (!access) return S_FALSE;
  QorISpecAttrKey_var key = access->GetAttrKey(iLink);
  if (!key) return S_FALSE;
  oValue = access->GetSpecObject(key, 0);
  return oValue ? S_OK : S_FALSE;
}

HRESULT QorVynViewSetFeatAdapter::GetMainViewSet(QorISpecObject_var& oViewSet, const QorBaseUnknown_var& iObject) {
  return ReadRootLink(oViewSet, iObject, VynName_MainViewSet);
}

HRESULT QorVynViewSetFeatAdapter::GetApplicativeStarter(QorISpecObject_var& oStarter,
                                                        const QorBaseUnknown_var& iObject) {
  return ReadRootLink(oStarter, iObject, VynName_ApplicativeStarter);
}

HRESULT QorVynViewSetFeatAdapter::GetGroupViewSetManager(QorISpecObject_var& oManager,
                                                         const QorBaseUnknown_var& iObject) {
  oManager = nullptr;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var feature(iObject);
  // An object that is no feature, such as a sheet, reaches its manager through the root link; for
  // a feature the answer follows from its own kind.
  if (!feature) return ReadRootLink(oManager, iObject, VynName_GroupViewSetManager);
  if (QorIVynGroupCapture_var{iObject}) {
    // The group's father; for this extension's own feature the cached one.
    QorISpecObject_var self(this);
    // GetFatherFeature speaks only for the feature this extension extends, so the comparison keeps
    // it from being used for another group, whose father is read directly.
    QorBaseUnknown_var father = SameComponent(self, iObject) ? GetFatherFeature() : feature->GetFather();
    oManager = QorISpecObject_var(father);
  } else if (QorIVynGroupCaptureManager_var{iObject}) {
    oManager = feature;
  }
  return oManager ? S_OK : S_FALSE;
}

HRESULT QorVynViewSetFeatAdapter::WriteLink(const QorBaseUnknown_var& iHolder, const QorBaseUnknown_var& iValue,
                                            const QorUnicodeString& iLink) {
  QorISpecAttrAccess_var access(iHolder);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var value(iValue);
  if (VYN_NULL(value, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(iLink);
  // On reading, a missing attribute means no link; here it is an error, since there is nowhere to
  // store the value.
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  // The same call serves single links and lists: it replaces the value of a single link and
  // appends to "GroupsViewSet" and "NodesViewSet", which AddGroupViewSet and AddNodeViewSet rely
  // on.
  if (VYN_FAILED_HR(access->SetSpecObject(key, value, 0, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::SetMainViewSet(const QorBaseUnknown_var& iObject,
                                                 const QorBaseUnknown_var& iViewSet) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iViewSet, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root;
  // A root that cannot be found stays null and is refused by the access check in WriteLink, so
  // nothing is written.
  GetRootFeature(root, iObject);
  return WriteLink(root, iViewSet, VynName_MainViewSet);
}

HRESULT QorVynViewSetFeatAdapter::SetApplicativeStarter(const QorBaseUnknown_var& iObject,
                                                        const QorBaseUnknown_var& iStarter) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iStarter, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root;
  GetRootFeature(root, iObject);
  return WriteLink(root, iStarter, VynName_ApplicativeStarter);
}

HRESULT QorVynViewSetFeatAdapter::SetGroupViewSetManager(const QorBaseUnknown_var& iObject,
                                                         const QorBaseUnknown_var& iManager) {
  // For a feature, GetRootFeature would answer this extension's father and the link would go
  // there, so features are turned away first. A null object converts to a null handle and goes on
  // to the logged check below.
  if (QorISpecObject_var{iObject}) return E_FAIL;
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iManager, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root;
  GetRootFeature(root, iObject);
  return WriteLink(root, iManager, VynName_GroupViewSetManager);
}

HRESULT QorVynViewSetFeatAdapter::UnsetRootLink(const QorBaseUnknown_var& iObject, const QorUnicodeString& iLink) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root;
  GetRootFeature(root, iObject);
  QorISpecAttrAccess_var access(root);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(iLink);
  // An absent or empty link is already in the wanted state. S_FALSE counts as success, so only a
  // caller that compares with S_OK notices that nothing was cleared.
  if (!key || !access->IsValuated(key)) return S_FALSE;
  if (VYN_FAILED_HR(access->Unset(key), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewSetFeatAdapter::UnsetMainViewSet(const QorBaseUnknown_var& iObject) {
  return UnsetRootLink(iObject, VynName_MainViewSet);
}

HRESULT QorVynViewSetFeatAdapter::UnsetApplicativeStarter(const QorBaseUnknown_var& iObject) {
  return UnsetRootLink(iObject, VynName_ApplicativeStarter);
}

// ---- lists ------------------------------------------------------------------------------------------------

std::optional<QorListValQorBaseUnknown_var> QorVynViewSetFeatAdapter::ReadList(const QorBaseUnknown_var& iHolder,
                                                                               const QorUnicodeString& iLink) {
  QorISpecAttrAccess_var access(iHolder);
  // No value says that the holder or the attribute could not be reached. Once the attribute is
  // found, its list is passed on even when empty, so callers can tell the two apart.
  if (!access) return std::nullopt;
  QorISpecAttrKey_var key = access->GetAttrKey(iLink);
  if (!key) return std::nullopt;
  return access->GetSpecObjectList(key, 0);
}

std::optional<QorListValQorBaseUnknown_var> QorVynViewSetFeatAdapter::GetGroupsViewSetList(
    const QorBaseUnknown_var& iObject) {
  if (VYN_NULL(iObject, "NULL handler")) return std::nullopt;
  QorISpecObject_var manager;
  // A sheet, a group or the manager itself can be given, as each leads to a manager here. Another
  // feature leaves it null, and ReadList then gives no value.
  GetGroupViewSetManager(manager, iObject);
  return ReadList(QorBaseUnknown_var(manager), VynName_GroupsViewSet);
}

HRESULT QorVynViewSetFeatAdapter::AddGroupViewSet(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iGroup) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iGroup, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var manager;
  GetGroupViewSetManager(manager, iObject);
  // No manager is made here. Without one the holder is null and WriteLink refuses, so the manager
  // has to be linked before the first group is added.
  return WriteLink(QorBaseUnknown_var(manager), iGroup, VynName_GroupsViewSet);
}

std::optional<QorListValQorBaseUnknown_var> QorVynViewSetFeatAdapter::GetNodesViewSetList(
    const QorBaseUnknown_var& iGroup) {
  if (VYN_NULL(iGroup, "NULL handler")) return std::nullopt;
  return ReadList(iGroup, VynName_NodesViewSet);
}

HRESULT QorVynViewSetFeatAdapter::AddNodeViewSet(const QorBaseUnknown_var& iGroup, const QorBaseUnknown_var& iNode) {
  if (VYN_NULL(iGroup, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iNode, "NULL handler")) return E_UNEXPECTED;
  return WriteLink(iGroup, iNode, VynName_NodesViewSet);
}

HRESULT QorVynViewSetFeatAdapter::RemoveNodeViewSetAt(const QorBaseUnknown_var& iGroup, int iPosition) {
  if (VYN_NULL(iGroup, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access(iGroup);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(VynName_NodesViewSet);
  if (!key || !access->IsValuated(key)) return S_FALSE;
  // The position is not checked here; a removal that the platform refuses comes back as
  // E_UNEXPECTED.
  if (VYN_FAILED_HR(access->RemoveFromList(key, iPosition), "")) return E_UNEXPECTED;
  return S_OK;
}

std::optional<QorListValQorBaseUnknown_var> QorVynViewSetFeatAdapter::CopyGroupNodeList() {
  QorIVynGroupCapture_var group;
  if (VYN_FAILED_HR(GetGroupCapture(group), "")) return std::nullopt;
  if (VYN_NULL(group, "NULL handler")) return std::nullopt;
  std::optional<QorListValQorBaseUnknown_var> nodes = GetNodesViewSetList(QorBaseUnknown_var(group));
  if (!nodes) return std::nullopt;
  QorListValQorBaseUnknown_var copy;
  copy.Append(*nodes);
  return copy;
}

// Walks the tree by father links: work starts with the node itself and grows by each descendant
// found, while oList gets the same entries without the start. Take B under A and C under B,
// starting at A with iRecursive set: the first pass appends B and the limit becomes 2, the pass
// for B appends C and the limit becomes 3, and the pass for C finds nothing, so oList holds B and
// C.
HRESULT QorVynViewSetFeatAdapter::ListChildNodes(int iRecursive, QorBaseUnknown_var iNode,
                                                 QorListValQorBaseUnknown_var& oList) {
  // Emptied before any check, so earlier contents do not survive a failure. The node is passed by
  // value and stays held even if it came from this very list.
  oList.RemoveAll();
  std::optional<QorListValQorBaseUnknown_var> all = CopyGroupNodeList();
  if (!all) return S_OK;
  QorIVynNodeCapture_var node(iNode);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var start;
  if (VYN_FAILED_HR(node->GetNodeCapture(start), "")) return E_UNEXPECTED;
  if (!start) return E_FAIL;
  QorListValQorBaseUnknown_var work;
  work.Append(start);
  // The start is in work from the beginning, so a ring does not list it: with A under B and B
  // under A, starting at A gives B alone.
  auto listed = [&work](QorBaseUnknown* iCandidate) {
    for (const QorBaseUnknown_var& entry : work)
      if (SameComponent(entry, iCandidate)) return true;
    return false;
  };
  // Without iRecursive the limit stays 1, so a single pass collects the direct children and stops.
  int limit = 1;
  for (int i = 1; i <= limit; ++i) {
    // A handle of its own, since work grows inside the loop and its entries may move.
    QorBaseUnknown_var levelFather = work[i];
    for (const QorBaseUnknown_var& candidate : *all) {
      QorIVynNodeCapture_var candidateNode(candidate);
      // One entry that is no node ends the whole listing, and oList then keeps what was found up
      // to that point.
      if (VYN_NULL(candidateNode, "NULL handler")) return E_UNEXPECTED;
      QorBaseUnknown_var father;
      if (VYN_FAILED_HR(candidateNode->GetFatherNode(father), "")) return E_UNEXPECTED;
      // A null father matches nothing, so a candidate without a father is passed over on each
      // level.
      if (!SameComponent(father, levelFather) || listed(candidate)) continue;
      work.Append(candidate);
      oList.Append(candidate);
    }
    if (iRecursive) limit = work.Size();
  }
  return S_OK;
}
