#include "QorZebTolvarOwnerPrivAdapter.h"

#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorOMInterned.h"
#include "QorZebPropertyInternal.h"

QOR_DEFINE_INTERFACE(QorIZebTolvarOwnerPriv, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_PROPERTY_IID(0x04))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebTolvarOwnerPriv)

QorFailureSwitch QorZebTolvarOwnerPrivAdapter::IsWoSVODValidSwitch("QorZebTolvarOwnerPrivAdapter::IsWoSVODValid");

QorZebTolvarOwnerPrivAdapter::QorZebTolvarOwnerPrivAdapter() : m_keyName(&QorOMInterned::Empty()) {}
QorZebTolvarOwnerPrivAdapter::~QorZebTolvarOwnerPrivAdapter() = default;

HRESULT QorZebTolvarOwnerPrivAdapter::_GetTolvar(QorBaseUnknown_var& oTolvar, bool iCreate) {
  oTolvar = nullptr;
  QorBaseUnknown_var owner = GetTolvarOwnerFeature();
  const char* name = GetTolvarName();
  if (!owner || !name || !*name) return E_FAIL;
  QorBaseUnknown* ownerImpl = owner->GetImpl();
  const bool sameKey = m_key && m_keyOwner.Get().Get() == ownerImpl && *m_keyName == name;
  // The last lookup found no Tolvar on this feature and no feature attribute changed since: a
  // reprint does not read the owner feature's attributes again.
  if (!iCreate && sameKey && m_emptyAt == QorFeatAttributes::ValuesGeneration()) return S_FALSE;
  QorISpecAttrAccess_var access(owner);
  if (!access) return E_FAIL;
  // A feature gives a key for the attributes it has only: the attribute is declared on the owner
  // feature the first time it is missing. The key is kept for the next lookup on the same feature.
  if (!sameKey) {
    m_key = nullptr;
    m_emptyAt = 0;
    QorISpecAttrKey_var key = access->GetAttrKey(name);
    if (!key) {
      if (FAILED(QorFeatAttributes::DeclareOn(owner, name, QorSpecAttrKind::Component))) return E_FAIL;
      key = access->GetAttrKey(name);
      if (!key) return E_FAIL;
    }
    m_key = key;
    m_keyOwner = ownerImpl;
    m_keyName = &QorOMInterned::Text(name);
  }
  const QorISpecAttrKey_var& key = m_key;
  const std::uint64_t generation = QorFeatAttributes::ValuesGeneration();
  if (QorISpecObject_var held = access->GetSpecObject(key, 0)) {
    oTolvar = held->GetImpl();
    return iCreate ? S_FALSE : S_OK;  // found: nothing made
  }
  m_emptyAt = generation;
  if (!iCreate) return S_FALSE;
  QorBaseUnknown_var tolvar = QorFeatObject::CreateFeature("QorZebTolvar", "Tolvar");
  if (!tolvar || FAILED(access->SetSpecObject(key, QorISpecObject_var(tolvar), 0, 0))) return E_FAIL;
  oTolvar = tolvar;
  return S_OK;
}

HRESULT QorZebTolvarOwnerPrivAdapter::GetTolvar(QorBaseUnknown_var& oTolvar) { return _GetTolvar(oTolvar, false); }

HRESULT QorZebTolvarOwnerPrivAdapter::CreateAndStoreTolvar(QorBaseUnknown_var& oTolvar) {
  return _GetTolvar(oTolvar, true);
}

HRESULT QorZebTolvarOwnerPrivAdapter::InitDisplayTolvar() {
  QorBaseUnknown_var tolvar;
  if (FAILED(GetTolvar(tolvar)) || !tolvar) return E_FAIL;
  m_initialised = true;
  return S_OK;
}

HRESULT QorZebTolvarOwnerPrivAdapter::DisplayTolvar() {
  if (!m_initialised) return E_FAIL;
  m_shown = true;
  return S_OK;
}

HRESULT QorZebTolvarOwnerPrivAdapter::HideTolvar() {
  if (!m_initialised) return E_FAIL;
  m_shown = false;
  return S_OK;
}

bool QorZebTolvarOwnerPrivAdapter::IsWoSVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  if (IsWoSVODValidSwitch.ShouldFail()) return false;
  return iDescriptor != nullptr;
}

bool QorZebTolvarOwnerPrivAdapter::IsOwnerVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  return IsWoSVODValid(iDescriptor);
}

QorBaseUnknown_var QorZebTolvarOwnerPrivAdapter::GetTolvarOwnerComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorZebTolvarOwnerPrivAdapter::GetTolvarDisplayComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorZebTolvarOwnerPrivAdapter::GetTolvarContextComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorZebTolvarOwnerPrivAdapter::GetTolvarLinkComponent() { return QorBaseUnknown_var(GetImpl()); }
QorBaseUnknown_var QorZebTolvarOwnerPrivAdapter::GetTolvarOwnerFeature() { return QorBaseUnknown_var(); }
const char* QorZebTolvarOwnerPrivAdapter::GetExternalTolvarName() { return "TolvarExternal"; }
const char* QorZebTolvarOwnerPrivAdapter::GetTolvarName() { return "Tolvar"; }
