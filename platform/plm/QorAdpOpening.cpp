// PLM opening: completion parameters, loading rules, the opener and its component data.
#include "QorAdpProtectedOpener.h"
#include "QorAdpTestSwitches.h"
#include "QorIAdpErrorMonitor.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOMRecorder.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorPLMComponent.h"
#include "QorPLMComponentData.h"
#include "QorPLMSession.h"

#include <mutex>

#define QOR_ADP_IID(n)                                                                   \
  {                                                                                      \
    0x47310100u + (n), 0x2D5E, 0x4A90, { 0xB3, 0x47, 0x31, 0x4F, 0x00, 0x00, 0x00, (n) } \
  }

QOR_DEFINE_INTERFACE(QorIAdpProtectedCompletionParameters, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ADP_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorIAdpProtectedCompletionParameters)
QOR_DEFINE_INTERFACE(QorIAdpErrorMonitor, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ADP_IID(0x02))
QOR_PLATFORM_REGISTER_INTERFACE(QorIAdpErrorMonitor)

const CLSID CLSID_QorBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// ---- switches ------------------------------------------------------------------------------------

QorFailureSwitch QorAdpTestSwitches::Authoring("QorAdpProtectedCompletionParametersFactory::Authoring");
QorFailureSwitch QorAdpTestSwitches::ApplyPredefinedRules("QorOmbLoadingModeRuleSet::ApplyPredefinedRules");
QorFailureSwitch QorAdpTestSwitches::AddElement("QorAdpProtectedOpener::AddElement");
QorFailureSwitch QorAdpTestSwitches::CompleteAndOpen("QorAdpProtectedOpener::CompleteAndOpen");
QorFailureSwitch QorAdpTestSwitches::GetComponent("QorPLMComponentData::GetComponent");

void QorAdpTestSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&Authoring, &ApplyPredefinedRules, &AddElement, &CompleteAndOpen, &GetComponent})
    s->Reset();
}

// ---- completion parameters -------------------------------------------------------------------------

/// The parameter object of the factory: a small component of its own.
class QorAdpCompletionParameters : public QorIAdpProtectedCompletionParameters {
  QOR_DECLARE_CLASS(QorAdpCompletionParameters)
 public:
  HRESULT GetName(QorUnicodeString& oName) override {
    oName = m_name;
    return S_OK;
  }
  int CompletesInstantiatedReferences() override { return m_completesReferences ? 1 : 0; }

  QorUnicodeString m_name;
  bool m_completesReferences = false;
};
QOR_IMPLEMENT_CLASS(QorAdpCompletionParameters, TypeOfClass_Implementation, QorIAdpProtectedCompletionParameters,
                    "QorNull")

QorIAdpProtectedCompletionParameters_var QorAdpProtectedCompletionParametersFactory::Authoring() {
  if (QorAdpTestSwitches::Authoring.ShouldFail()) return QorIAdpProtectedCompletionParameters_var();
  auto* parameters = static_cast<QorAdpCompletionParameters*>(QorAdpCompletionParameters::CreateItself());
  if (!parameters) return QorIAdpProtectedCompletionParameters_var();
  parameters->m_name = "Authoring";
  parameters->m_completesReferences = true;
  QorIAdpProtectedCompletionParameters_var handle(parameters);
  parameters->Release();
  return handle;
}

// ---- loading rules -----------------------------------------------------------------------------------

HRESULT QorOmbLoadingModeRuleSet::ApplyPredefinedRules(int iMode) {
  if (QorAdpTestSwitches::ApplyPredefinedRules.ShouldFail()) return E_FAIL;
  if (iMode != kStructure && iMode != kContent) return E_INVALIDARG;
  m_mode = iMode;
  return S_OK;
}

std::string QorOmbLoadingModeRuleSet::Describe() const {
  return m_mode == kNoRule ? "none" : "mode " + std::to_string(m_mode);
}

// ---- component data -----------------------------------------------------------------------------------

QorPLMComponentData::QorPLMComponentData() = default;
QorPLMComponentData::~QorPLMComponentData() = default;

HRESULT QorPLMComponentData::GetComponent(const QorIAdpPLMIdentificator_var& iIdentifier, const CLSID& iInterface,
                                          QorBaseUnknown_var& oComponent) const {
  oComponent = nullptr;
  if (!iIdentifier) return E_INVALIDARG;
  if (QorAdpTestSwitches::GetComponent.ShouldFail()) return E_FAIL;
  QorUnicodeString text;
  if (FAILED(iIdentifier->GetIdentifierText(text))) return E_FAIL;
  for (int i = 0; i < static_cast<int>(m_identifiers.size()); ++i) {
    if (m_identifiers[i] != text.str()) continue;
    void* answer = nullptr;
    if (FAILED(m_components[i + 1]->QueryInterface(iInterface, &answer)) || !answer) return E_NOINTERFACE;
    QorBaseUnknown* object = static_cast<QorBaseUnknown*>(answer);
    oComponent = object;
    object->Release();
    return S_OK;
  }
  return E_FAIL;
}

void QorPLMComponentData::Add(const std::string& iIdentifier, QorBaseUnknown* iComponent) {
  if (!iComponent) return;
  for (const std::string& known : m_identifiers)
    if (known == iIdentifier) return;
  m_identifiers.push_back(iIdentifier);
  m_components.Append(QorBaseUnknown_var(iComponent->GetImpl()));
}

void QorPLMComponentData::Clear() {
  m_identifiers.clear();
  m_components.RemoveAll();
}

// ---- opener --------------------------------------------------------------------------------------------

namespace {
std::mutex& HandlersLock() {
  static std::mutex lock;
  return lock;
}
std::vector<QorAdpProtectedOpener::OpenHandler>& Handlers() {
  static std::vector<QorAdpProtectedOpener::OpenHandler> handlers;
  return handlers;
}

std::string TextOf(const QorIAdpPLMIdentificator_var& iIdentifier) {
  QorUnicodeString text;
  if (!iIdentifier || FAILED(iIdentifier->GetIdentifierText(text))) return std::string();
  return text.str();
}

bool IsInstance(QorPLMComponent* iComponent) {
  return iComponent->Kind() == QorPLMKind::Instance || iComponent->Kind() == QorPLMKind::RepInstance;
}

/// Appends the component once (components compared by identity).
void AppendOnce(QorListValQorBaseUnknown_var& ioList, QorBaseUnknown* iComponent) {
  if (!iComponent) return;
  for (const QorBaseUnknown_var& known : ioList)
    if (known.Get() == iComponent) return;
  ioList.Append(QorBaseUnknown_var(iComponent));
}
}  // namespace

QorAdpProtectedOpener::QorAdpProtectedOpener(const QorIAdpProtectedCompletionParameters_var& iParameters,
                                             QorIAdpErrorMonitor* iMonitor)
    : m_parameters(iParameters), m_monitor(iMonitor) {}

QorAdpProtectedOpener::~QorAdpProtectedOpener() = default;

HRESULT QorAdpProtectedOpener::AddElement(const QorIAdpPLMIdentificator_var& iIdentifier) {
  if (!iIdentifier) return E_INVALIDARG;
  if (QorAdpTestSwitches::AddElement.ShouldFail()) return E_FAIL;
  m_elements.push_back(iIdentifier);
  return S_OK;
}

void QorAdpProtectedOpener::Report(const std::string& iMessage) {
  if (m_monitor) m_monitor->AddError(QorUnicodeString(iMessage));
}

void QorAdpProtectedOpener::AddOpenHandler(OpenHandler iHandler) {
  if (!iHandler) return;
  std::lock_guard<std::mutex> guard(HandlersLock());
  for (OpenHandler known : Handlers())
    if (known == iHandler) return;
  Handlers().push_back(iHandler);
}

HRESULT QorAdpProtectedOpener::CompleteAndOpen(QorPLMComponentData& oData, QorOmbLifeCycleRootsBag& ioBag,
                                               const QorOmbLoadingModeRuleSet& iRules) {
  QorPLMSession* session = QorPLMSession::Current();
  QorUnicodeString parametersName("none");
  if (m_parameters) m_parameters->GetName(parametersName);

  // The elements, resolved in the database before anything is opened.
  QorListValQorBaseUnknown_var elements;
  std::string labels;
  bool resolved = true;
  for (const QorIAdpPLMIdentificator_var& identifier : m_elements) {
    const std::string text = TextOf(identifier);
    QorBaseUnknown_var component = session->Find(text);
    if (!labels.empty()) labels += ", ";
    labels += component ? QorOMRecorder::Label(component) : text;
    if (!component) {
      Report(text + ": unknown");
      resolved = false;
    } else if (!QorPLMComponent::Of(component)->IsStoredInDatabase()) {
      Report(text + ": not stored in the database");
      resolved = false;
    } else {
      elements.Append(component);
    }
  }
  QorOMRecorder::Record("open",
                        "CompleteAndOpen(" + labels + "; " + iRules.Describe() + "; " + parametersName.str() + ")");
  if (QorAdpTestSwitches::CompleteAndOpen.ShouldFail()) {
    Report("opening failed");
    return E_FAIL;
  }
  if (m_elements.empty()) {
    Report("nothing to open");
    return E_FAIL;
  }
  if (!resolved) return E_FAIL;

  // The elements, their children by the rules, then the references of the instances.
  QorListValQorBaseUnknown_var opened;
  for (const QorBaseUnknown_var& element : elements) {
    AppendOnce(opened, element);
    QorPLMComponent* component = QorPLMComponent::Of(element);
    QorListValQorBaseUnknown_var children;
    if (iRules.OpensInstances()) component->ListChildren(QorPLMCoreType::Instance, children);
    if (iRules.OpensContent()) {
      component->ListChildren(QorPLMCoreType::RepInstance, children);
      component->ListChildren(QorPLMCoreType::Connection, children);
    }
    for (const QorBaseUnknown_var& child : children) AppendOnce(opened, child);
  }
  if (m_parameters && m_parameters->CompletesInstantiatedReferences()) {
    const int count = opened.Size();
    for (int i = 1; i <= count; ++i) {
      QorPLMComponent* component = QorPLMComponent::Of(opened[i]);
      if (component && IsInstance(component)) AppendOnce(opened, component->GetReference());
    }
  }

  std::vector<OpenHandler> handlers;
  {
    std::lock_guard<std::mutex> guard(HandlersLock());
    handlers = Handlers();
  }
  for (const QorBaseUnknown_var& object : opened) {
    QorPLMComponent* component = QorPLMComponent::Of(object);
    if (!component) continue;
    component->SetLoadedInSession(true);
    ioBag.InsertRoot(object);
    oData.Add(component->Identifier(), object);
    for (OpenHandler handler : handlers) handler(object, iRules);
  }
  return S_OK;
}
