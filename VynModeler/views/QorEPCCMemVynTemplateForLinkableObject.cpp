/*
 * Answers the linkable-object protocol for text, table, label and detail templates. Naming,
 * identification, modification and locator queries go to the platform's service class, with the
 * template's component as the first argument. The document is found differently, through the
 * template's access to its layer and filter definitions. No state is kept between calls.
 */
#include "views/QorEPCCMemVynTemplateForLinkableObject.h"

#include "frame/QorVynRegistration.h"

#include "QorDocument.h"
#include "QorLinkableServicesForCInstance.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"

QOR_IMPLEMENT_CLASS(QorEPCCMemVynTemplateForLinkableObject, TypeOfClass_StatelessExtension, QorLinkableObjectAdapter,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
VYN_REGISTER_BOA(QorILinkableObject, QorEPCCMemVynTemplateForLinkableObject)

QorEPCCMemVynTemplateForLinkableObject::QorEPCCMemVynTemplateForLinkableObject() = default;
QorEPCCMemVynTemplateForLinkableObject::~QorEPCCMemVynTemplateForLinkableObject() = default;

QorBaseUnknown* QorEPCCMemVynTemplateForLinkableObject::GetNamingContext(const char* iContextName) {
  return QorLinkableServicesForCInstance::GetNamingContext(GetImpl(), iContextName);
}

void QorEPCCMemVynTemplateForLinkableObject::GetIdentifier(_SEQUENCE_octet& oIdentifier, unsigned char& oGiven) {
  QorLinkableServicesForCInstance::GetIdentifier(GetImpl(), oIdentifier, oGiven);
}

QorDocument* QorEPCCMemVynTemplateForLinkableObject::GetDocument() {
  QorIVynLayersAndFiltersDefinitionAccess_var access(GetImpl());
  if (!access) return nullptr;
  QorBaseUnknown* definition = nullptr;
  // The returned code is not read: definition starts as null, and the test that follows decides
  // whether an answer came.
  access->GetLayersAndFiltersDefinition(definition);
  // The kind must be tested before the cast, since static_cast verifies nothing at run time and a
  // definition that is no document would otherwise be used as one.
  if (!definition || !definition->IsAKindOf(QorDocument::ClassName())) return nullptr;
  return static_cast<QorDocument*>(definition->GetImpl());
}

_SEQUENCE_octet QorEPCCMemVynTemplateForLinkableObject::GetLastModificationId() {
  return QorLinkableServicesForCInstance::GetLastModificationId(GetImpl());
}

_SEQUENCE_octet QorEPCCMemVynTemplateForLinkableObject::GetLocatorType() {
  return QorLinkableServicesForCInstance::GetLocatorType(GetImpl());
}

_SEQUENCE_octet QorEPCCMemVynTemplateForLinkableObject::GetAdditionalInfos() {
  return QorLinkableServicesForCInstance::GetAdditionalInfos(GetImpl());
}
