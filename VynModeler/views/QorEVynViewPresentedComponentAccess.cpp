/*
 * Reads, stores and clears the link from a view to the component it presents. The three public
 * operations begin their attribute work with LinkAttribute, which goes from the view through
 * AuthoringFeature to the attribute access and key. Storing turns a descriptor into a universal
 * link, and reading turns the stored link back into a descriptor. No state is held between calls,
 * so each operation resolves the feature again.
 */
#include "views/QorEVynViewPresentedComponentAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAuthView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorSpecLinkServices.h"

QOR_IMPLEMENT_CLASS(QorEVynViewPresentedComponentAccess, TypeOfClass_StatelessExtension,
                    QorIVynPresentedComponentAccess, "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemMBDView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynPresentedComponentAccess, QorEVynViewPresentedComponentAccess)

namespace {
// Reading goes both through the attribute key and through QorSpecLinkServices by name, so both
// must use this one constant. With another name, links already stored under this one would no
// longer be found.
const char kRepresentedComponent[] = "RepresentedComponent";
}  // namespace

QorEVynViewPresentedComponentAccess::QorEVynViewPresentedComponentAccess() = default;
QorEVynViewPresentedComponentAccess::~QorEVynViewPresentedComponentAccess() = default;

QorBaseUnknown_var QorEVynViewPresentedComponentAccess::AuthoringFeature() {
  QorBaseUnknown* component = GetImpl();
  if (VYN_NULL(component, "")) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(component);
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorIVynAuthView_var authoring(access->GetCoreViewFeature());
  if (VYN_NULL(authoring, "NULL handler")) return QorBaseUnknown_var();
  // The handle is widened to the base type but still designates the object that answered as an
  // authored view.
  return QorBaseUnknown_var(authoring);
}

bool QorEVynViewPresentedComponentAccess::LinkAttribute(QorBaseUnknown_var& oFeature, QorISpecAttrAccess_var& oAccess,
                                                        QorISpecAttrKey_var& oKey) {
  // The feature is handed out along with access and key because GetPresentedComponent needs it
  // again to read the descriptor.
  oFeature = AuthoringFeature();
  if (VYN_NULL(oFeature, "NULL handler")) return false;
  oAccess = QorISpecAttrAccess_var(oFeature);
  if (VYN_NULL(oAccess, "NULL handler")) return false;
  oKey = oAccess->GetAttrKey(kRepresentedComponent);
  if (VYN_NULL(oKey, "NULL handler")) return false;
  return true;
}

PLMIOmbVirtualObjectDescriptor_var QorEVynViewPresentedComponentAccess::GetPresentedComponent() {
  QorBaseUnknown_var feature;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!LinkAttribute(feature, access, key)) return PLMIOmbVirtualObjectDescriptor_var();
  // An empty attribute is an ordinary state, so null is returned without a failed check.
  if (!access->IsValuated(key)) return PLMIOmbVirtualObjectDescriptor_var();
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  // The comparison is with S_OK itself, so another success code such as S_FALSE also gives null,
  // and again no check is reported.
  if (QorSpecLinkServices::GetVODescriptor(feature, kRepresentedComponent, 1, descriptor, 1, nullptr, nullptr) != S_OK)
    return PLMIOmbVirtualObjectDescriptor_var();
  return descriptor;
}

HRESULT QorEVynViewPresentedComponentAccess::SetPresentedComponent(QorBaseUnknown* iDescriptor) {
  if (VYN_NULL(iDescriptor, "NULL handler")) return E_UNEXPECTED;
  PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptor);
  if (VYN_NULL(descriptor, "NULL handler")) return E_UNEXPECTED;
  // The link is made before the attribute is looked up, so a descriptor that yields no link leaves
  // the stored one untouched.
  QorBaseUnknown_var link;
  QorOmbCuteUniversalLink::Create(descriptor, link, nullptr, nullptr, nullptr);  // the link tells, not the result
  if (VYN_NULL(link, "")) return E_UNEXPECTED;
  QorBaseUnknown_var feature;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!LinkAttribute(feature, access, key)) return E_UNEXPECTED;
  if (VYN_FAILED_HR(access->SetExternalObject(key, link, 0, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewPresentedComponentAccess::RemovePresentedComponent() {
  QorBaseUnknown_var feature;
  QorISpecAttrAccess_var access;
  QorISpecAttrKey_var key;
  if (!LinkAttribute(feature, access, key)) return E_UNEXPECTED;
  // There is no prior test for an empty attribute; what clearing one returns is up to
  // UnsetExternalObject.
  if (VYN_FAILED_HR(access->UnsetExternalObject(key, 0), "")) return E_UNEXPECTED;
  return S_OK;
}
