#include "annotations/QorVynRerouteToolbox.h"

#include "frame/QorVynCheck.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIPLMNavReference.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"

QorIPLMComponent_var QorVynRerouteToolbox::NewProductComponent(QorBaseUnknown* iNewProduct) {
  QorIPLMNavReference_var reference(iNewProduct);
  if (VYN_NULL(reference, "")) return QorIPLMComponent_var();
  QorIPLMComponent_var component(iNewProduct);
  if (VYN_NULL(component, "")) return QorIPLMComponent_var();
  return component;
}

HRESULT QorVynRerouteToolbox::ReplaceDAG(QorBaseUnknown* iObject, QorBaseUnknown* iOld, QorBaseUnknown* iNew) {
  QorUFOServiceOutput* output = nullptr;
  HRESULT hr = QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(iObject ? iObject->GetImpl() : nullptr, iOld,
                                                                       iNew, &output);
  if (output) output->Release();
  return hr;
}

HRESULT QorVynRerouteToolbox::ReplaceAnnotatedProduct(QorBaseUnknown* iObject, QorBaseUnknown* iNewProduct,
                                                      bool& oReplaced) {
  oReplaced = false;
  VYNIVisuAccess_var visu(iObject);
  if (VYN_NULL(visu, "")) return E_UNEXPECTED;
  QorIVynAnnotatedProductAccess_var productAccess(iObject);
  if (VYN_NULL(productAccess, "NULL handler")) return E_UNEXPECTED;

  QorBaseUnknown_var product;
  {
    QorOmbLifeCycleRootsBag bag;
    productAccess->GetAnnotatedProduct(product, bag);
  }
  QorIPLMNavReference_var oldReference(product);
  if (VYN_NULL(oldReference, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent_var oldComponent(product);
  if (VYN_NULL(oldComponent, "")) return E_UNEXPECTED;

  QorIPLMComponent_var newComponent = NewProductComponent(iNewProduct);
  if (!newComponent) return E_UNEXPECTED;

  if (oldComponent->IsEqual(newComponent)) return S_FALSE;
  oReplaced = true;
  return ReplaceDAG(iObject, oldComponent, newComponent);
}
