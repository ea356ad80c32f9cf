// Identifiers, meta objects and handles of the PLM stand-in's interfaces.
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "PLMIReplaceReference.h"
#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpPLMType.h"
#include "QorIAlias.h"
#include "QorIImmNavigateFactory.h"
#include "QorIOmbMasterSDUpdateStatus.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIPLMClientCoreEntity.h"
#include "QorIPLMClientCoreRepReference.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIPLMComponent.h"
#include "QorIPLMDocumentedReference.h"
#include "QorIPLMNavEntity.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPLMRepReference.h"
#include "QorPLMInternal.h"

#define QOR_PLM_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PLM_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_PLM_INTERFACE(QorIVynPLMInstance, 0x01)
QOR_PLM_INTERFACE(QorIVynPLMReference, 0x02)
QOR_PLM_INTERFACE(QorIVynPLMEntity, 0x03)
QOR_PLM_INTERFACE(QorIVynPLMRepReference, 0x04)
QOR_PLM_INTERFACE(QorIPLMClientCoreEntity, 0x05)
QOR_PLM_INTERFACE(QorIPLMClientCoreRepReference, 0x06)
QOR_PLM_INTERFACE(QorIPLMClientCoreSpecializedEntity, 0x07)
QOR_PLM_INTERFACE(QorIAdpPLMIdentificator, 0x08)
QOR_PLM_INTERFACE(QorIPLMComponent, 0x09)
QOR_PLM_INTERFACE(QorIOmbRepRefFormatManagement, 0x0A)
QOR_PLM_INTERFACE(QorIOmbMasterSDUpdateStatus, 0x0B)
QOR_PLM_INTERFACE(PLMIOmbVirtualObjectDescriptor, 0x0C)
QOR_PLM_INTERFACE(QorIImmNavigateFactory, 0x0D)
QOR_PLM_INTERFACE(QorIPLMNavEntity, 0x0E)
QOR_PLM_INTERFACE(QorIPLMNavInstance, 0x0F)
QOR_PLM_INTERFACE(QorIPLMNavReference, 0x10)
QOR_PLM_INTERFACE(QorIPLMNavRepInstance, 0x11)
QOR_PLM_INTERFACE(QorIPLMNavRepReference, 0x12)
QOR_PLM_INTERFACE(QorIPLMNavOccurrence, 0x13)
QOR_PLM_INTERFACE(QorIPLMDocumentedReference, 0x14)
QOR_PLM_INTERFACE(PLMIReplaceReference, 0x15)
QOR_PLM_INTERFACE(QorIAdpPLMType, 0x16)
QOR_PLM_INTERFACE(QorIAlias, 0x40)
