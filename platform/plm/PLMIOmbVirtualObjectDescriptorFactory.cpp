#include "PLMIOmbVirtualObjectDescriptorFactory.h"

#include "QorPLMVirtualObjectDescriptor.h"

QOR_DEFINE_INTERFACE(PLMIOmbVirtualObjectDescriptorFactory, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x4C3A5123, 0x0D01, 0x4F1A, {0x9B, 0x51, 0x23, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(PLMIOmbVirtualObjectDescriptorFactory)

QOR_IMPLEMENT_CLASS(QorPLMVirtualObjectDescriptorFactory, TypeOfClass_Implementation,
                    PLMIOmbVirtualObjectDescriptorFactory, "QorNull")
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::RegisterFunctionCreation(
    kPLMOmbVirtualObjectDescriptorFactory, &QorPLMVirtualObjectDescriptorFactory::CreateItself))

QorFailureSwitch QorPLMVirtualObjectDescriptorFactory::CreateDescriptorSwitch(
    "PLMIOmbVirtualObjectDescriptorFactory::CreateDescriptor");

QorPLMVirtualObjectDescriptorFactory::QorPLMVirtualObjectDescriptorFactory() = default;
QorPLMVirtualObjectDescriptorFactory::~QorPLMVirtualObjectDescriptorFactory() = default;

HRESULT QorPLMVirtualObjectDescriptorFactory::CreateDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) {
  oDescriptor = nullptr;
  if (CreateDescriptorSwitch.ShouldFail()) return E_FAIL;
  oDescriptor = QorPLMVirtualObjectDescriptor::Create(QorListValQorBaseUnknown_var());
  return oDescriptor ? S_OK : E_FAIL;
}
