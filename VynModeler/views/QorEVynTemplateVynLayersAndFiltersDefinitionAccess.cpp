/*
 * Finds the document of a 2D template's feature container and lends it to the caller. The first
 * successful call stores the document in a weak reference, and later calls answer from it without
 * going through the container again.
 */
#include "views/QorEVynTemplateVynLayersAndFiltersDefinitionAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorDocument.h"
#include "QorILinkableObject.h"
#include "QorIVynCoreFeatContAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynTemplateVynLayersAndFiltersDefinitionAccess, TypeOfClass_DataExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate",
                    "PCCMemVYNLabelTemplate", "PCCMemVYNDetailTemplate")
VYN_REGISTER_BOA(QorIVynLayersAndFiltersDefinitionAccess, QorEVynTemplateVynLayersAndFiltersDefinitionAccess)

QorEVynTemplateVynLayersAndFiltersDefinitionAccess::QorEVynTemplateVynLayersAndFiltersDefinitionAccess() = default;
QorEVynTemplateVynLayersAndFiltersDefinitionAccess::~QorEVynTemplateVynLayersAndFiltersDefinitionAccess() = default;

HRESULT QorEVynTemplateVynLayersAndFiltersDefinitionAccess::GetLayersAndFiltersDefinition(
    QorBaseUnknown*& oDefinition) {
  // The weak reference gives null before the first lookup and once the document is gone; either
  // case leads to a fresh lookup.
  if (QorBaseUnknown_var cached = m_definition.Get()) {
    oDefinition = cached;
    return S_OK;
  }
  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorILinkableObject_var linkable(access->GetFeatContainer());
  if (VYN_NULL(linkable, "NULL handler")) return E_UNEXPECTED;
  QorDocument* document = linkable->GetDocument();
  // Storing before the test is harmless: a null document just leaves the cache empty for the next
  // call.
  m_definition = document;
  if (VYN_NULL(document, "NULL handler")) return E_UNEXPECTED;
  oDefinition = document;
  return S_OK;
}
