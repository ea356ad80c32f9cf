/*
 * Keeps an integer status as decimal text in one attribute of the component behind an interface
 * pointer and parses it back on reading, so both methods depend on the same attribute name.
 */
#include "QorPLMClientCoreRepRefServices.h"

#include "QorPLMComponent.h"

#include <cstdlib>
#include <string>

namespace {
constexpr char kStatusAttribute[] = "RepRefStatus";
}  // namespace

HRESULT QorPLMClientCoreRepRefServices::SetRepRefStatus(QorBaseUnknown* iRepReference, int iStatus) {
  QorPLMComponent* component = QorPLMComponent::Of(iRepReference);
  if (!component) return E_INVALIDARG;
  component->SetAttribute(kStatusAttribute, QorUnicodeString(std::to_string(iStatus)));
  return S_OK;
}

HRESULT QorPLMClientCoreRepRefServices::GetRepRefStatus(QorBaseUnknown* iRepReference, int& oStatus) {
  oStatus = -1;
  QorPLMComponent* component = QorPLMComponent::Of(iRepReference);
  if (!component) return E_INVALIDARG;
  QorUnicodeString text;
  // Never written differs from written as 0: it leaves -1 in oStatus and answers S_FALSE.
  if (!component->GetAttribute(kStatusAttribute, text)) return S_FALSE;
  oStatus = std::atoi(text.ConvertToChar());
  return S_OK;
}
