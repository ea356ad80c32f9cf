// Content loading of the core's references and the presentation relation of its connections.
#include "QorCoreContentLoading.h"

#include "QorAdpProtectedOpener.h"
#include "QorCoreComponent.h"
#include "QorOMRecorder.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorPLMSession.h"
#include "QorZebPLMPresentations.h"

#include <string>

namespace {
// The mark goes in front of the usage, so the old text survives behind it: "X" becomes
// "Unloaded:X", and cutting the 9 characters of the mark gives "X" back.
const std::string kUnloaded = "Unloaded:";

// Decides for the whole file what has content: a core component of kind Reference or RepReference
// that has a stream. Everything else gives null.
QorCoreComponent* ReferenceWithStream(QorBaseUnknown* iObject) {
  QorCoreComponent* c = QorCoreComponent::Of(iObject);
  if (!c || (c->Kind() != QorPLMKind::Reference && c->Kind() != QorPLMKind::RepReference)) return nullptr;
  return c->GetStream() ? c : nullptr;
}

// With start position 0, rfind can match only at the very beginning, so the mark inside a usage
// text does not count.
bool IsUnloaded(QorCoreComponent* c) { return c->GetContainerInfo().ContainerUsage.str().rfind(kUnloaded, 0) == 0; }

// Called by the opener for opened objects; rules without content loading, and objects that are not
// marked as unloaded, pass through untouched.
void OnOpened(QorBaseUnknown* iOpened, const QorOmbLoadingModeRuleSet& iRules) {
  if (!iRules.OpensContent()) return;
  QorCoreComponent* c = ReferenceWithStream(iOpened);
  if (c && IsUnloaded(c)) QorCoreContentLoading::LoadContent(c);
}

HRESULT FindPresenting(QorBaseUnknown* iPresented, QorListValQorBaseUnknown_var& ioPresenting) {
  return QorCoreContentLoading::ListPresentingComponents(iPresented, ioPresenting);
}

// The constant exists for the side effects of its initializer, which registers both callbacks
// while the library's static objects are set up.
[[maybe_unused]] const bool g_installed = [] {
  QorAdpProtectedOpener::AddOpenHandler(&OnOpened);
  QorZebPLMPresentations::SetFinder(&FindPresenting);
  return true;
}();
}  // namespace

HRESULT QorCoreContentLoading::UnloadContent(QorBaseUnknown* iReference) {
  if (!iReference) return E_INVALIDARG;
  QorCoreComponent* c = ReferenceWithStream(iReference);
  if (!c) return E_FAIL;
  // Without this check a second unload would give "Unloaded:Unloaded:X", and a single LoadContent
  // would leave the reference still unloaded.
  if (IsUnloaded(c)) return S_FALSE;
  QorUnicodeString& usage = c->ContainerInfo().ContainerUsage;
  usage = QorUnicodeString(kUnloaded + usage.str());
  return S_OK;
}

HRESULT QorCoreContentLoading::LoadContent(QorBaseUnknown* iReference) {
  if (!iReference) return E_INVALIDARG;
  QorCoreComponent* c = ReferenceWithStream(iReference);
  if (!c) return E_FAIL;
  if (!IsUnloaded(c)) return S_FALSE;
  QorUnicodeString& usage = c->ContainerInfo().ContainerUsage;
  usage = QorUnicodeString(usage.str().substr(kUnloaded.size()));
  // Reached only when a mark was really removed, so repeated loads add no further events.
  QorOMRecorder::Record("open", "LoadContent(" + QorOMRecorder::Label(c) + ")");
  return S_OK;
}

bool QorCoreContentLoading::IsContentLoaded(QorBaseUnknown* iReference) {
  QorCoreComponent* c = ReferenceWithStream(iReference);
  // Objects that have no content to unload answer true as well; only the mark makes the answer
  // false.
  return !c || !IsUnloaded(c);
}

HRESULT QorCoreContentLoading::ListPresentingComponents(QorBaseUnknown* iPresented,
                                                        QorListValQorBaseUnknown_var& ioPresenting) {
  if (!iPresented) return E_INVALIDARG;
  // Targets are compared by pointer below, so the argument is first reduced to its implementation
  // object, whichever interface the caller passed.
  QorBaseUnknown* presented = iPresented->GetImpl();
  QorListValQorBaseUnknown_var found;
  for (const QorBaseUnknown_var& component : QorPLMSession::Current()->Components()) {
    QorCoreComponent* c = QorCoreComponent::Of(component);
    if (!c || c->LateType() != "PCCMemVYNAnnotatedVynLayoutCnt" || !c->HasConnectionTarget()) continue;
    if (c->GetConnectionTarget().Get() != presented) continue;
    QorBaseUnknown_var owner = c->GetFather();
    // Locate answers a position counted from 1, and 0 for an absent owner. Only this call's
    // results are checked, so an owner already in the caller's list is appended again.
    if (!owner || found.Locate(owner) > 0) continue;
    found.Append(owner);
  }
  ioPresenting.Append(found);
  return S_OK;
}
