#include "QorInstantiateComponent.h"

#include "QorBaseUnknown.h"
#include "QorOMDictionary.h"

QorFailureSwitch QorInstantiateComponentSwitches::Instantiate("QorInstantiateComponent");

HRESULT QorInstantiateComponent(const char* iName, const IID& iIID, void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  if (!iName) return E_INVALIDARG;
  if (QorInstantiateComponentSwitches::Instantiate.ShouldFail()) return E_FAIL;
  QorBaseUnknown* component = QorOMRuntime::CreateByName(iName);
  if (!component) return E_FAIL;
  HRESULT hr = component->QueryInterface(iIID, oObject);
  component->Release();  // the creation reference: the answer, if any, now holds the component
  if (FAILED(hr) || !*oObject) {
    *oObject = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}
