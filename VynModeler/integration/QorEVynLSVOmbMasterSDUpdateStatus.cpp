#include "integration/QorEVynLSVOmbMasterSDUpdateStatus.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMClientCoreRepReference.h"
#include "QorIVynPLMEntity.h"

QOR_IMPLEMENT_CLASS(QorEVynLSVOmbMasterSDUpdateStatus, TypeOfClass_StatelessExtension, QorIOmbMasterSDUpdateStatus,
                    "PCCMemVYNBackgroundViewRep", "PCCMemVYNViewStream", "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIOmbMasterSDUpdateStatus, QorEVynLSVOmbMasterSDUpdateStatus)

QorEVynLSVOmbMasterSDUpdateStatus::QorEVynLSVOmbMasterSDUpdateStatus() = default;
QorEVynLSVOmbMasterSDUpdateStatus::~QorEVynLSVOmbMasterSDUpdateStatus() = default;

HRESULT QorEVynLSVOmbMasterSDUpdateStatus::GetUpdateStatus(int& oValue) {
  oValue = 2;
  QorIVynPLMEntity_var entity(GetImpl());
  if (VYN_NULL(entity, "")) return E_UNEXPECTED;
  QorIPLMClientCoreRepReference_var clientCore(entity->GetPLMComponent());
  if (VYN_NULL(clientCore, "")) return E_UNEXPECTED;
  QorUnicodeString status;
  if (VYN_FAILED_HR(clientCore->GetUpdateStatus(status), "")) return E_UNEXPECTED;
  if (status == "MustBeRebuilt") {
    oValue = 0;
  } else if (status == "UpdateToDate") {
    oValue = 1;
  } else if (status == "NotApplicable") {
    oValue = 2;
  } else {
    VYN_FAILED("Unexpected update status!");
    return E_UNEXPECTED;
  }
  return S_OK;
}

int QorEVynLSVOmbMasterSDUpdateStatus::GetUpdateStatusValue() {
  int value = 2;
  if (VYN_FAILED_HR(GetUpdateStatus(value), "")) return 2;
  return value;
}
