/*
 * Registers a stateless extension of PCCMemVYNLayout for PLMIReorderPersistent and supplies the
 * inherited adapter with the entity to work on, reached by asking the layout for QorIVynPLMEntity
 * and that for its PLM component.
 */
#include "layout/QorEVynLayoutReorderPersistent.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMEntity.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutReorderPersistent, TypeOfClass_StatelessExtension, QorVynReorderPersistentAdapter,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(PLMIReorderPersistent, QorEVynLayoutReorderPersistent)

QorEVynLayoutReorderPersistent::QorEVynLayoutReorderPersistent() = default;
QorEVynLayoutReorderPersistent::~QorEVynLayoutReorderPersistent() = default;

HRESULT QorEVynLayoutReorderPersistent::GetAggregatingEntity(QorBaseUnknown_var& oEntity) {
  // Cleared first, so a failed lookup cannot leave the caller with an earlier value.
  oEntity = nullptr;
  QorIVynPLMEntity_var entity(this);  // asked through the layout component
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  oEntity = entity->GetPLMComponent();
  if (VYN_NULL(oEntity, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}
