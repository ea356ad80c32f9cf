/*
 * Implements the storage behind core components and features. Rarely needed component data sits in
 * a block made at the first write, and readers answer a default when it is absent. Container
 * entries are weak, so a listing can be shorter than the number of entries appended. Features keep
 * a log of calls and optional preset results.
 */
#include "QorCoreComponent.h"

#include "QorCoreInternal.h"
#include "VynCoreParams.h"

QOR_IMPLEMENT_CLASS(QorCoreComponent, TypeOfClass_Implementation, QorPLMComponent, "QorNull")

QorCoreComponent::QorCoreComponent()
    : m_standardName(&QorOMInterned::Unicode({})), m_creationTypeName(m_standardName) {}
QorCoreComponent::~QorCoreComponent() = default;

const VynFeatContInfo& QorCoreComponent::GetContainerInfo() const {
  return m_cold && m_cold->containerInfo ? *m_cold->containerInfo : VynCoreParams::VIEW_FEATCONT;
}

// The first call copies the shared default, so changes stay with this component. Even a caller
// that changes nothing gives it a copy of its own.
VynFeatContInfo& QorCoreComponent::ContainerInfo() {
  Cold& cold = MakeCold();
  if (!cold.containerInfo) cold.containerInfo = std::make_unique<VynFeatContInfo>(VynCoreParams::VIEW_FEATCONT);
  return *cold.containerInfo;
}

const std::string& QorCoreComponent::GetScaleKind() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string none;
  return m_cold ? m_cold->scaleKind : none;
}

QorCoreComponent* QorCoreComponent::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorCoreComponent*>(iObject->GetImpl());
}

QorBaseUnknown_var QorCoreComponent::GetFeatContainer() const {
  if (m_container) return m_container;
  // Reads the stream's own container directly, so the search stops after one step.
  if (QorCoreComponent* stream = Of(GetStream())) return stream->m_container;
  return QorBaseUnknown_var();
}

// The flag separates a null the caller asked for from a weak reference whose object has gone; both
// would otherwise look alike.
void QorCoreComponent::AppendContainerEntry(QorBaseUnknown* iEntryOrNull) {
  Entry e;
  if (iEntryOrNull)
    e.object = iEntryOrNull->GetImpl();
  else
    e.explicitNull = true;
  MakeCold().entries.push_back(e);
}

// Removes every entry of the object, not just the first: A, null, A, B without A leaves null, B.
int QorCoreComponent::RemoveContainerEntries(QorBaseUnknown* iEntry) {
  if (!iEntry || !m_cold) return 0;
  QorBaseUnknown* impl = iEntry->GetImpl();
  return m_cold->entries.EraseIf([impl](const Entry& e) {
    if (e.explicitNull) return false;
    QorBaseUnknown_var object = e.object.Get();
    return object && object.Get() == impl;
  });
}

QorListValQorBaseUnknown_var QorCoreComponent::ContainerEntries() const {
  if (!m_cold) return QorListValQorBaseUnknown_var();
  // Made at its final size: a list grown entry by entry reallocates all along, which for the large
  // containers of a big document costs more than the walk itself.
  QorListValQorBaseUnknown_var list(static_cast<int>(m_cold->entries.size()));
  // Requested nulls keep their place and vanished objects are skipped: A, null, a vanished one, B
  // lists as A, null, B.
  m_cold->entries.ForEach([&list](const Entry& e) {
    if (e.explicitNull)
      list.Append(QorBaseUnknown_var());
    else if (QorBaseUnknown_var object = e.object.Get())
      list.Append(object);
  });
  return list;
}

// ---- features -------------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorCoreFeature, TypeOfClass_Implementation, QorFeatObject, "QorNull")

QorCoreFeature::QorCoreFeature() = default;
QorCoreFeature::~QorCoreFeature() = default;

QorCoreFeature* QorCoreFeature::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorCoreFeature*>(iObject->GetImpl());
}

QorBaseUnknown_var QorCoreFeature::Create(const char* iLateType, const char* iRole, const std::string& iLabel) {
  return QorFeatObject::Adopt(static_cast<QorFeatObject*>(CreateItself()), false, iLateType, iRole, nullptr,
                              iLabel.empty() ? nullptr : iLabel.c_str());
}

// The call is logged in any case, but reaches the recorder only while tracing is on.
void QorCoreFeature::AddCall(const std::string& iCall) {
  m_calls.push_back(iCall);
  if (QorCoreTestSwitches::IsTracing()) QorOMRecorder::Record("trace", QorOMRecorder::Label(this) + "." + iCall);
}

HRESULT QorCoreFeature::ResultOf(const std::string& iOperation) const {
  if (!m_results) return S_OK;
  auto it = m_results->find(iOperation);
  return it == m_results->end() ? S_OK : it->second;
}

// The map is made on the first preset; a second one for the same operation replaces the first.
void QorCoreFeature::SetResult(const std::string& iOperation, HRESULT iResult) {
  if (!m_results) m_results = std::make_unique<std::map<std::string, HRESULT>>();
  (*m_results)[iOperation] = iResult;
}
