#include "integration/QorVynExtIPLMNavRepReferenceAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIContainer.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPLMRepReference.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynExtIPLMNavRepReferenceAdapter, TypeOfClass_StatelessExtension,
                                 QorPLMNavRepReferenceAdapter, "QorNull")

QorVynExtIPLMNavRepReferenceAdapter::QorVynExtIPLMNavRepReferenceAdapter() = default;
QorVynExtIPLMNavRepReferenceAdapter::~QorVynExtIPLMNavRepReferenceAdapter() = default;

HRESULT QorVynExtIPLMNavRepReferenceAdapter::GetFeatContainerInterface(const VynFeatContInfo& iContainer,
                                                                       const IID& iIID, void** oObject) {
  if (VYN_NULL(oObject, "")) return E_UNEXPECTED;
  *oObject = nullptr;
  QorIVynCoreViewStreamFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorIContainer_var container;
  access->GetViewStreamFeatContainer(container, iContainer);
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  if (FAILED(container->QueryInterface(iIID, oObject)) || !*oObject) {
    *oObject = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}

HRESULT QorVynExtIPLMNavRepReferenceAdapter::PrepareRepresentation(int iMode) {
  QorIVynPLMRepReference_var representation(GetImpl());
  if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(representation->PrepareRepresentation(iMode), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynExtIPLMNavRepReferenceAdapter::ListExpectedRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances,
                                                                      int iExpected) {
  oInstances.RemoveAll();
  QorIVynPLMReference_var representation(GetImpl());
  if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(representation->ListInstances(instances), "")) return E_UNEXPECTED;
  if (VYN_FALSE(instances.Size() == iExpected, "")) return E_UNEXPECTED;
  if (iExpected == 0) return S_OK;
  if (VYN_NULL(instances[1], "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavRepInstance* navigation = QorQueryInterface<QorIPLMNavRepInstance>(instances[1]);
  if (VYN_FALSE(navigation, "")) return E_UNEXPECTED;
  oInstances.Append(navigation);
  return S_OK;
}
