/*
 * Keeps a node of the PLM graph as weak links at both ends: a child knows its father and the
 * father lists the child; an instance knows its reference and the reference lists the instance.
 * AddChild, AddInstance and the matching removals change both ends together, while the link
 * setters and the entry appenders write one end. Listings go through AppendLive, which leaves out
 * objects that are gone. Rarely used data sits in a block that setters make when needed and
 * readers may find absent.
 */
#include "QorPLMComponent.h"

#include "QorPLMSession.h"

QOR_IMPLEMENT_CLASS(QorPLMComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorPLMComponent::QorPLMComponent() = default;
QorPLMComponent::~QorPLMComponent() = default;

QorPLMComponent::Cold& QorPLMComponent::MakeCold() {
  if (!m_cold) m_cold = std::make_unique<Cold>();
  return *m_cold;
}

// The text must equal the initial updateStatus of Cold; otherwise writing an unrelated attribute,
// which makes the block, would change the status that is read.
const QorUnicodeString& QorPLMComponent::UpdateStatus() const {
  static const QorUnicodeString upToDate("UpdateToDate");
  return m_cold ? m_cold->updateStatus : upToDate;
}

// The cast is made on the implementation object, since the pointer given may be one of its
// interfaces; an implementation of another class gives null.
QorPLMComponent* QorPLMComponent::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorPLMComponent*>(iObject->GetImpl());
}

int QorPLMComponent::CoreType() const {
  switch (m_kind) {
    case QorPLMKind::Instance:
      return QorPLMCoreType::Instance;
    case QorPLMKind::RepReference:
      return QorPLMCoreType::RepReference;
    case QorPLMKind::RepInstance:
      return QorPLMCoreType::RepInstance;
    case QorPLMKind::Connection:
      return QorPLMCoreType::Connection;
    // Foreign components answer as references, as does any value without a case of its own.
    case QorPLMKind::Reference:
    case QorPLMKind::Foreign:
    default:
      return QorPLMCoreType::Reference;
  }
}

QorBaseUnknown_var QorPLMComponent::GetFather() const { return m_father.Get(); }
QorBaseUnknown_var QorPLMComponent::GetReference() const { return m_reference.Get(); }

// An entry put in as null is listed as a null handle, while one whose object has died is skipped.
// The weak reference is null in both cases, so the flag has to tell them apart.
void QorPLMComponent::AppendLive(const Entry& iEntry, QorListValQorBaseUnknown_var& ioList) {
  if (iEntry.explicitNull) {
    ioList.Append(QorBaseUnknown_var());
  } else if (QorBaseUnknown_var object = iEntry.object.Get()) {
    ioList.Append(object);
  }
}

void QorPLMComponent::ListChildren(int iCoreType, QorListValQorBaseUnknown_var& ioChildren) const {
  for (const ChildEntries& children : m_children)
    if (children.coreType == iCoreType) children.entries.ForEach([&](const Entry& e) { AppendLive(e, ioChildren); });
}

void QorPLMComponent::ListInstances(QorListValQorBaseUnknown_var& ioInstances) const {
  for (const Entry& e : m_instances) AppendLive(e, ioInstances);
}

// Builds the whole list to count it, so it follows the rules of ListChildren and costs as much.
int QorPLMComponent::ChildCount(int iCoreType) const {
  QorListValQorBaseUnknown_var children;
  ListChildren(iCoreType, children);
  return children.Size();
}

// Makes the list on first use of a type. The result points into a vector, so use it before another
// core type is added.
QorPLMStableEntries<QorPLMComponent::Entry>& QorPLMComponent::ChildrenOfType(int iCoreType) {
  for (ChildEntries& children : m_children)
    if (children.coreType == iCoreType) return children.entries;
  m_children.push_back({iCoreType, {}});
  return m_children.back().entries;
}

void QorPLMComponent::AddChild(QorBaseUnknown* iChild, int iCoreType) {
  QorPLMComponent* child = Of(iChild);
  if (!child) return;
  // The child leaves its previous father first, even when that is this component: adding it again
  // moves it to the end instead of listing it twice.
  if (QorPLMComponent* previous = Of(child->GetFather())) previous->RemoveChild(child);
  ChildrenOfType(iCoreType).push_back({QorBaseUnknown_WR(child), false});
  child->m_father = this;
}

void QorPLMComponent::AddInstance(QorBaseUnknown* iInstance) {
  QorPLMComponent* instance = Of(iInstance);
  if (!instance) return;
  if (QorPLMComponent* previous = Of(instance->GetReference())) previous->RemoveInstance(instance);
  m_instances.push_back({QorBaseUnknown_WR(instance), false});
  // Set after the removal above, because RemoveInstance clears this link.
  instance->m_reference = this;
}

namespace {
// Whether an entry lists the component (an explicit null entry lists none).
template <class Entry>
bool Lists(const Entry& iEntry, QorBaseUnknown* iImpl) {
  if (iEntry.explicitNull) return false;
  QorBaseUnknown_var object = iEntry.object.Get();
  // A dead object gives a null handle and so matches nothing.
  return object && object->GetImpl() == iImpl;
}

template <class Entry>
void EraseComponent(std::vector<Entry>& entries, QorBaseUnknown* impl) {
  std::erase_if(entries, [impl](const Entry& e) { return Lists(e, impl); });
}
}  // namespace

void QorPLMComponent::RemoveChild(QorBaseUnknown* iChild) {
  if (!iChild) return;
  QorBaseUnknown* impl = iChild->GetImpl();
  // The core type is not given, so the lists of all types are searched.
  for (ChildEntries& children : m_children) children.entries.EraseIf([impl](const Entry& e) { return Lists(e, impl); });
  // The link is cleared just when it leads here; a child listed here whose father was set to
  // another component keeps that father.
  if (QorPLMComponent* child = Of(iChild))
    if (child->GetFather().Get() == this) child->m_father.Reset();
}

// Works as RemoveChild does: the list entry goes in any case, the reference link just when it
// leads here.
void QorPLMComponent::RemoveInstance(QorBaseUnknown* iInstance) {
  if (!iInstance) return;
  EraseComponent(m_instances, iInstance->GetImpl());
  if (QorPLMComponent* instance = Of(iInstance))
    if (instance->GetReference().Get() == this) instance->m_reference.Reset();
}

// The implementation object is stored, so the comparison with this in RemoveChild works whichever
// interface was passed.
void QorPLMComponent::SetFatherLink(QorBaseUnknown* iFather) {
  if (iFather)
    m_father = iFather->GetImpl();
  else
    m_father.Reset();
}

void QorPLMComponent::SetReferenceLink(QorBaseUnknown* iReference) {
  if (iReference)
    m_reference = iReference->GetImpl();
  else
    m_reference.Reset();
}

// The child's father link and earlier entries stay as they are, so one component can be listed
// twice or under several fathers.
void QorPLMComponent::AppendChildEntry(int iCoreType, QorBaseUnknown* iEntryOrNull) {
  Entry e;
  if (iEntryOrNull)
    e.object = iEntryOrNull->GetImpl();
  else
    e.explicitNull = true;
  ChildrenOfType(iCoreType).push_back(e);
}

void QorPLMComponent::AppendInstanceEntry(QorBaseUnknown* iEntryOrNull) {
  Entry e;
  if (iEntryOrNull)
    e.object = iEntryOrNull->GetImpl();
  else
    e.explicitNull = true;
  m_instances.push_back(e);
}

bool QorPLMComponent::GetAttribute(const std::string& iName, QorUnicodeString& oValue) const {
  if (!m_cold) return false;
  // When the name is not found, oValue keeps what the caller had in it.
  auto it = m_cold->attributes.find(iName);
  if (it == m_cold->attributes.end()) return false;
  oValue = it->second;
  return true;
}

void QorPLMComponent::SetAttribute(const std::string& iName, const QorUnicodeString& iValue) {
  MakeCold().attributes[iName] = iValue;
}

void QorPLMComponent::RemoveAttribute(const std::string& iName) {
  if (m_cold) m_cold->attributes.erase(iName);
}

// In mode Other a null answer means that the object given has died since, as the link is weak.
QorBaseUnknown_var QorPLMComponent::GetPLMComponent() const {
  switch (m_plmComponentMode) {
    case Delegate::Self:
      return QorBaseUnknown_var(const_cast<QorPLMComponent*>(this));
    case Delegate::Other:
      return m_cold ? m_cold->plmComponent.Get() : QorBaseUnknown_var();
    case Delegate::None:
    default:
      return QorBaseUnknown_var();
  }
}

// Null is a setting of its own, answering no component; ResetPLMComponent is what returns to the
// component itself.
void QorPLMComponent::SetPLMComponent(QorBaseUnknown* iOtherOrNull) {
  if (iOtherOrNull) {
    m_plmComponentMode = Delegate::Other;
    MakeCold().plmComponent = iOtherOrNull;
  } else {
    m_plmComponentMode = Delegate::None;
    // The link is dropped if the block exists; the block is not made just to hold a null.
    if (m_cold) m_cold->plmComponent.Reset();
  }
}

void QorPLMComponent::ResetPLMComponent() {
  m_plmComponentMode = Delegate::Self;
  if (m_cold) m_cold->plmComponent.Reset();
}

QorBaseUnknown_var QorPLMComponent::GetLookupTarget() const {
  switch (m_lookupMode) {
    case Delegate::Self:
      return QorBaseUnknown_var(const_cast<QorPLMComponent*>(this));
    case Delegate::Other:
      return m_cold ? m_cold->lookupTarget.Get() : QorBaseUnknown_var();
    case Delegate::None:
    default:
      return QorBaseUnknown_var();
  }
}

// Null selects no target, as in SetPLMComponent. Passing the component itself gives the same
// answer as the default mode.
void QorPLMComponent::SetLookupTarget(QorBaseUnknown* iOtherOrNull) {
  if (iOtherOrNull) {
    m_lookupMode = Delegate::Other;
    MakeCold().lookupTarget = iOtherOrNull;
  } else {
    m_lookupMode = Delegate::None;
    if (m_cold) m_cold->lookupTarget.Reset();
  }
}
