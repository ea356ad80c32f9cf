#include "annotations/QorEVynLayoutReroute.h"

#include "annotations/QorVynRerouteToolbox.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynPresentationSet.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutReroute, TypeOfClass_StatelessExtension, QorIVynReroute, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIVynReroute, QorEVynLayoutReroute)

QorEVynLayoutReroute::QorEVynLayoutReroute() = default;
QorEVynLayoutReroute::~QorEVynLayoutReroute() = default;

HRESULT QorEVynLayoutReroute::Reroute(QorBaseUnknown* iNewProduct) {
  QorBaseUnknown* layout = GetImpl();
  QorIVynPresentationSet_var presentations(layout);
  if (VYN_NULL(presentations, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var presented;
  {
    QorOmbLifeCycleRootsBag bag;
    presentations->GetPresentedComponentList(presented, bag);
  }
  if (!QorVynRerouteToolbox::NewProductComponent(iNewProduct)) return E_UNEXPECTED;

  // The old product is read before anything is rerouted.
  QorIPLMComponent_var oldComponent;
  if (presented.Size() > 0) {
    QorIVynAnnotatedProductAccess_var productAccess(presented[1]);
    if (VYN_NULL(productAccess, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var product;
    {
      QorOmbLifeCycleRootsBag bag;
      productAccess->GetAnnotatedProduct(product, bag);
    }
    oldComponent = product;
    if (VYN_NULL(oldComponent, "")) return E_UNEXPECTED;
  }

  // A presented component that fails its reroute stops neither the others nor the layout's own
  // replace, but the caller is told: the first such failure is the answer.
  HRESULT firstFailure = S_OK;
  for (const QorBaseUnknown_var& component : presented) {
    QorIVynReroute_var reroute(component);
    if (!reroute) continue;
    const HRESULT rerouted = reroute->Reroute(iNewProduct);
    if (FAILED(rerouted) && SUCCEEDED(firstFailure)) firstFailure = rerouted;
  }
  if (presented.Size() == 0) return S_OK;

  QorIPLMComponent_var newComponent(iNewProduct);
  if (VYN_NULL(newComponent, "")) return E_UNEXPECTED;
  const HRESULT replaced = QorVynRerouteToolbox::ReplaceDAG(layout, oldComponent, newComponent);
  return FAILED(firstFailure) ? firstFailure : replaced;
}
