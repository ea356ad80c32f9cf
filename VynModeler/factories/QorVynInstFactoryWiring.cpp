/*
 * Wires a new instance in two phases: both references are fetched and checked first, and only then
 * are the events connected and the father told of its child.
 */
#include "factories/QorVynInstFactoryWiring.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorZebVisuEventsToolbox.h"
#include "frame/QorVynCheck.h"

namespace {
// Takes over the reference that a navigation call handed out.
QorIPLMNavReference_var Adopt(QorIPLMNavReference* iHandedOut) {
  QorIPLMNavReference_var held(iHandedOut);
  // The handle holds a count of its own, so the one that came with the pointer is given back here;
  // otherwise the reference would never be freed.
  if (iHandedOut) iHandedOut->Release();
  return held;
}
}  // namespace

HRESULT QorVynInstFactoryWiring::WireToReferenceAndFather(QorBaseUnknown* iInstance) {
  QorIPLMNavInstance_var navigation(iInstance);
  if (VYN_NULL(navigation, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavReference* handedOut = nullptr;
  HRESULT hr = navigation->GetInstantiatedReference(&handedOut);
  // Adopted before hr is checked, so a pointer handed out by a failing call is released too.
  QorIPLMNavReference_var reference = Adopt(handedOut);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  // Cleared so that a call leaving its output untouched cannot make Adopt release the first
  // reference again.
  handedOut = nullptr;
  hr = navigation->GetAggregatingReference(&handedOut);
  QorIPLMNavReference_var father = Adopt(handedOut);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;

  QorBaseUnknown_var instance(iInstance);
  QorZebVisuEventsToolbox::Connect(instance->GetImpl(), reference->GetImpl());
  QorZebVisuEventsToolbox::Connect(father->GetImpl(), instance->GetImpl());
  QorZebVisuEventsToolbox::DispatchModifyAddChild(QorBaseUnknown_var(father), instance);
  return S_OK;
}
