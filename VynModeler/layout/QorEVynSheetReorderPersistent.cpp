#include "layout/QorEVynSheetReorderPersistent.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMEntity.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetReorderPersistent, TypeOfClass_StatelessExtension, QorVynReorderPersistentAdapter,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(PLMIReorderPersistent, QorEVynSheetReorderPersistent)

QorEVynSheetReorderPersistent::QorEVynSheetReorderPersistent() = default;
QorEVynSheetReorderPersistent::~QorEVynSheetReorderPersistent() = default;

HRESULT QorEVynSheetReorderPersistent::GetAggregatingEntity(QorBaseUnknown_var& oEntity) {
  oEntity = nullptr;
  QorIVynPLMEntity_var entity(this);  // asked through the sheet component
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  oEntity = entity->GetPLMComponent();
  if (VYN_NULL(oEntity, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}
