/*
 * Keeps the graph of features and containers and answers for it through the modeler's interfaces.
 * Links downward (members, children, slots) are counted, links upward (owner, container, father)
 * are weak, so a child never keeps its parent alive; the add and remove methods change both ends
 * together. New objects pass through Adopt, whose late type decides which extension answers for
 * them. The extensions have no state and find their object with Of(GetImpl()) on each call. At the
 * end, a resolver tells the client core which PLM component holds a feature.
 */
#include "QorFeatObject.h"

#include "QorIBuild.h"
#include "QorIPLMComponent.h"

#include "QorFeatTestSwitches.h"
#include "QorIContainer.h"
#include "QorISpecObject.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorSpecObjectExt.h"

#include <algorithm>
#include <map>
#include <mutex>

QOR_IMPLEMENT_CLASS(QorFeatObject, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorFeatObject::QorFeatObject() = default;
QorFeatObject::~QorFeatObject() = default;

// Goes through GetImpl so that a pointer to any interface of the component works, then casts,
// which gives null for other classes. No reference is added: the result is good only while the
// caller holds the object.
QorFeatObject* QorFeatObject::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorFeatObject*>(iObject->GetImpl());
}

namespace {
// Counts per late type, starting at 1: the first two unlabelled features of type "X" become "X.1"
// and "X.2". The lock is needed because all threads share the map.
std::string NextLabel(const std::string& iLateType) {
  static std::mutex lock;
  static auto* ranks = new std::map<std::string, int>;  // lives to the end of the process
  std::lock_guard guard(lock);
  return iLateType + "." + std::to_string(++(*ranks)[iLateType]);
}

}  // namespace

// Expects an object that still has its creation reference and gives it back in a handle. Null goes
// through as a null handle, so the callers need not check what CreateItself returned.
QorBaseUnknown_var QorFeatObject::Adopt(QorFeatObject* iNew, bool iContainer, const char* iLateType, const char* iRole,
                                        QorBaseUnknown* iOwner, const char* iLabel) {
  if (!iNew) return QorBaseUnknown_var();
  // A null or empty late type falls back to the kind base itself, which then needs no base
  // declared below.
  std::string lateType = iLateType && *iLateType ? iLateType : (iContainer ? "QorFeatContainer" : "QorFeatFeature");
  QorOMRuntime::SetLateType(iNew, lateType.c_str());
  // Features answer QorISpecObject and containers QorIContainer through these kind bases.
  if (lateType != "QorFeatContainer" && lateType != "QorFeatFeature")
    QorOMRuntime::DeclareLateTypeBase(lateType.c_str(), iContainer ? "QorFeatContainer" : "QorFeatFeature");
  iNew->m_container = iContainer;
  iNew->m_lateType = &QorOMInterned::Text(lateType);
  iNew->m_role = &QorOMInterned::Text(iRole ? iRole : "");
  if (iOwner) iNew->m_owner = iOwner->GetImpl();
  QorOMRecorder::SetLabel(iNew, iLabel && *iLabel ? std::string(iLabel) : NextLabel(lateType));
  // The handle must take its reference before the Release below; the other way round the count
  // would reach zero and destroy the new object.
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(iNew));
  iNew->Release();  // the creation reference: the handle is now the holder
  return handle;
}

QorBaseUnknown_var QorFeatObject::CreateFeature(const char* iLateType, const char* iRole, const char* iLabel) {
  return Adopt(static_cast<QorFeatObject*>(CreateItself()), false, iLateType, iRole, nullptr, iLabel);
}

QorBaseUnknown_var QorFeatObject::CreateContainer(const char* iLateType, QorBaseUnknown* iOwner, const char* iLabel) {
  return Adopt(static_cast<QorFeatObject*>(CreateItself()), true, iLateType, "", iOwner, iLabel);
}

// A feature is a member of one container at most: adding it here takes it out of its previous one.
// S_FALSE means that it is a member already.
HRESULT QorFeatObject::AddMember(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = Of(iFeature);
  if (!feature || feature == this) return E_INVALIDARG;
  if (!m_container) return E_UNEXPECTED;
  // Also keeps the feature alive during the move, when the previous container lets go of it.
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(feature));
  if (m_members.Locate(handle)) return S_FALSE;
  // Has to come before the new container is recorded, because RemoveMember clears that same field.
  if (QorFeatObject* previous = Of(feature->GetContainer())) previous->RemoveMember(feature);
  m_members.Append(handle);
  feature->m_containerOf = this;
  return S_OK;
}

HRESULT QorFeatObject::RemoveMember(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = Of(iFeature);
  if (!feature) return E_INVALIDARG;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(feature));  // keeps it alive for this call
  if (!m_members.RemoveValue(handle)) return S_FALSE;
  feature->m_containerOf.Reset();
  // Slots count their object too, so one that still names the feature would keep it alive after
  // its removal. Several slots may hold it, hence no stop at the first.
  for (auto it = m_slots.begin(); it != m_slots.end();) {
    if (it->second.Get() == feature)
      it = m_slots.erase(it);
    else
      ++it;
  }
  return S_OK;
}

QorBaseUnknown_var QorFeatObject::FindMember(const std::string& iRole) const {
  for (const QorBaseUnknown_var& member : m_members)
    if (QorFeatObject* object = Of(member))
      if (object->Role() == iRole) return member;
  return QorBaseUnknown_var();
}

// Compares the texts and not the addresses, since the name passed in need not be the interned one.
QorBaseUnknown_var QorFeatObject::GetSlot(const std::string& iName) const {
  for (const auto& [name, object] : m_slots)
    if (*name == iName) return object;
  return QorBaseUnknown_var();
}

// Null removes the slot, so an empty slot and one never set look the same to GetSlot.
void QorFeatObject::SetSlot(const std::string& iName, QorBaseUnknown* iObjectOrNull) {
  auto slot = std::find_if(m_slots.begin(), m_slots.end(), [&](const auto& s) { return *s.first == iName; });
  if (!iObjectOrNull) {
    if (slot != m_slots.end()) m_slots.erase(slot);
  } else if (slot != m_slots.end()) {
    // The implementation object is stored, whichever interface was passed in; RemoveMember relies
    // on this when it compares slots with a feature.
    slot->second = QorBaseUnknown_var(iObjectOrNull->GetImpl());
  } else {
    m_slots.emplace_back(&QorOMInterned::Text(iName), QorBaseUnknown_var(iObjectOrNull->GetImpl()));
  }
}

HRESULT QorFeatObject::AddChildFeature(QorBaseUnknown* iChild) {
  QorFeatObject* child = Of(iChild);
  if (!child || child->m_container || m_container) return E_INVALIDARG;
  // Starts at this feature, so it refuses the feature itself as well as its fathers. With A
  // holding B and B holding C, adding A to C climbs C, B, A and stops there; without this the
  // counted lists would form a ring that is never released.
  for (QorBaseUnknown_var up(static_cast<QorBaseUnknown*>(this)); up; up = Of(up)->GetFather())
    if (Of(up) == child) return E_INVALIDARG;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(child));
  if (m_children.Locate(handle)) return S_FALSE;
  // Before the new father is set, for the same reason as in AddMember: the removal clears the
  // field.
  if (QorFeatObject* previous = Of(child->GetFather())) previous->RemoveChildFeature(child);
  m_children.Append(handle);
  child->m_father = this;
  return S_OK;
}

HRESULT QorFeatObject::RemoveChildFeature(QorBaseUnknown* iChild) {
  QorFeatObject* child = Of(iChild);
  if (!child) return E_INVALIDARG;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(child));  // keeps it alive for this call
  if (!m_children.RemoveValue(handle)) return S_FALSE;
  child->m_father.Reset();
  return S_OK;
}

// On false the output keeps what the caller had in it.
bool QorFeatObject::GetAttribute(const std::string& iName, QorUnicodeString& oValue) const {
  if (!m_attributes) return false;
  auto it = m_attributes->find(iName);
  if (it == m_attributes->end()) return false;
  oValue = it->second;
  return true;
}

void QorFeatObject::SetAttribute(const std::string& iName, const QorUnicodeString& iValue) {
  if (!m_attributes) m_attributes = std::make_unique<std::map<std::string, QorUnicodeString>>();
  (*m_attributes)[iName] = iValue;
}

// ---- the feature modeler's interfaces on features and containers --------------------------------

class QorFeatSpecObjectExt : public QorISpecObject {
  QOR_DECLARE_CLASS(QorFeatSpecObjectExt)
 public:
  QorBaseUnknown_var GetFather() override {
    QorFeatObject* f = QorFeatObject::Of(GetImpl());
    return f ? f->GetFather() : QorBaseUnknown_var();
  }
  HRESULT GetSpecType(QorUnicodeString& oType) override {
    QorFeatObject* f = QorFeatObject::Of(GetImpl());
    if (!f) return E_UNEXPECTED;
    oType = f->LateType();
    return S_OK;
  }
  QorBaseUnknown_var GetFeatContainer() override {
    QorFeatObject* f = QorFeatObject::Of(GetImpl());
    return f ? f->GetContainer() : QorBaseUnknown_var();
  }
  // Building is optional: a feature that does not answer QorIBuild counts as built.
  HRESULT Build() override {
    QorIBuild_var build(GetImpl());
    return build ? build->Build() : S_OK;
  }
  void Remove(const QorBaseUnknown_var& iObject, int iFlag) override { QorSpecObjectExt::BaseRemove(iObject, iFlag); }
  int CanRemove(const QorBaseUnknown_var& iObject) override { return QorSpecObjectExt::BaseCanRemove(iObject); }
  HRESULT Update(const QorBaseUnknown_var&) override { return S_OK; }
};
// Bound to the kind base, so it serves each late type that Adopt put under "QorFeatFeature" and no
// container.
QOR_IMPLEMENT_CLASS(QorFeatSpecObjectExt, TypeOfClass_StatelessExtension, QorISpecObject, "QorFeatFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorISpecObject, QorFeatSpecObjectExt)

class QorFeatChildrenExt : public QorISpecObjectChildren {
  QOR_DECLARE_CLASS(QorFeatChildrenExt)
 public:
  HRESULT ListChildren(QorListValQorBaseUnknown_var& ioChildren) override {
    QorFeatObject* f = QorFeatObject::Of(GetImpl());
    if (!f) return E_UNEXPECTED;
    // Asked before anything is appended, so a forced failure leaves the caller's list as it was.
    if (QorFeatTestSwitches::ListChildren.ShouldFail()) return E_FAIL;
    // Adds to the list without clearing it: entries the caller already had stay in front.
    ioChildren.Append(f->ChildFeatures());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorFeatChildrenExt, TypeOfClass_StatelessExtension, QorISpecObjectChildren, "QorFeatFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorISpecObjectChildren, QorFeatChildrenExt)

class QorFeatContainerExt : public QorIContainer {
  QOR_DECLARE_CLASS(QorFeatContainerExt)
 public:
  HRESULT ListMembers(QorListValQorBaseUnknown_var& ioMembers) override {
    QorFeatObject* c = QorFeatObject::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    ioMembers.Append(c->Members());
    return S_OK;
  }
  QorBaseUnknown_var GetContainerOwner() override {
    QorFeatObject* c = QorFeatObject::Of(GetImpl());
    return c ? c->GetOwner() : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorFeatContainerExt, TypeOfClass_StatelessExtension, QorIContainer, "QorFeatContainer")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIContainer, QorFeatContainerExt)

// ---- holder of a feature for the client core ----------------------------------------------------

namespace {
// The PLM component that holds a feature: the representation it stands for, else the owner of the
// feature container it is a member of (the owner itself for a container).
QorBaseUnknown_var HolderOf(QorBaseUnknown* iObject) {
  QorFeatObject* feature = QorFeatObject::Of(iObject);
  if (!feature) return QorBaseUnknown_var();
  // The representation wins even when the feature also sits in a container.
  if (QorBaseUnknown_var representation = feature->GetRepresentation()) return representation;
  if (feature->IsContainer()) return feature->GetOwner();
  QorFeatObject* container = QorFeatObject::Of(feature->GetContainer());
  // A feature without representation and container has no holder, and the result is null.
  return container ? container->GetOwner() : QorBaseUnknown_var();
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(QorPLMComponentInterfacesServices::SetHolderResolver(&HolderOf))
