// The presentation relation of PLM objects, read through the finder of the library that keeps it.
#include "QorZebPLMPresentations.h"

#include "QorPLMComponent.h"
#include "QorZebPLMComponentsToolbox.h"

#include <atomic>

namespace {
std::atomic<QorZebPLMPresentations::Finder> g_finder{nullptr};
}  // namespace

QorFailureSwitch QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations(
    "QorZebPLMComponentsToolbox::GetPLMIDListOfPresentations");

void QorZebPresentationsTestSwitches::ResetAll() { GetPLMIDListOfPresentations.Reset(); }

void QorZebPLMPresentations::SetFinder(Finder iFinder) { g_finder.store(iFinder); }

HRESULT QorZebPLMPresentations::GetPLMIDListOfPresentations(QorIAdpPLMIdentificator* iPresented,
                                                            QorListVal<QorIAdpPLMIdentificator_var>& oIdentifiers) {
  if (!iPresented) return E_INVALIDARG;
  if (QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.ShouldFail()) return E_FAIL;
  Finder finder = g_finder.load();
  if (!finder) return E_FAIL;
  QorBaseUnknown_var presented = QorZebPLMComponentsToolbox::FindInSession(iPresented);
  if (!presented) return E_FAIL;
  QorListValQorBaseUnknown_var presenting;
  if (FAILED(finder(presented, presenting))) return E_FAIL;
  QorListVal<QorIAdpPLMIdentificator_var> identifiers;
  for (const QorBaseUnknown_var& component : presenting) {
    QorIAdpPLMIdentificator_var identifier = QorZebPLMComponentsToolbox::GetAdpId(component);
    if (identifier) identifiers.Append(identifier);
  }
  oIdentifiers = identifiers;
  return S_OK;
}
