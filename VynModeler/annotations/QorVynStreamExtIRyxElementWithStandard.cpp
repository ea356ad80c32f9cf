#include "annotations/QorVynStreamExtIRyxElementWithStandard.h"

#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynStreamExtIRyxElementWithStandard, TypeOfClass_StatelessExtension, QorIRyxElementWithStandard,
                    "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIRyxElementWithStandard, QorVynStreamExtIRyxElementWithStandard)

HRESULT QorVynStreamExtIRyxElementWithStandard::GetStandard(QorIRyxStandard** oStandard) {
  if (!oStandard || *oStandard) {
    VYN_FAILED_POINTER("");
    return E_UNEXPECTED;
  }
  QorIVynPLMReference_var reference(this);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return E_UNEXPECTED;
  if (VYN_FALSE(instances.Size() == 1, "")) return E_UNEXPECTED;
  QorIVynPLMInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIRyxElementWithStandard_var father(instance->GetFather());
  if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(father->GetStandard(oStandard), "")) return E_UNEXPECTED;
  return S_OK;
}
