/*
 * Finds the document by walking from the core view feature to its feature container, and remembers
 * it weakly so that later calls skip the walk.
 */
#include "layout/QorVynLayersAndFiltersDefinitionAccessAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorDocument.h"
#include "QorILinkableObject.h"
#include "QorISpecObject.h"
#include "QorIVynCoreFeatContAccess.h"

QorVynLayersAndFiltersDefinitionAccessAdapter::QorVynLayersAndFiltersDefinitionAccessAdapter() = default;
QorVynLayersAndFiltersDefinitionAccessAdapter::~QorVynLayersAndFiltersDefinitionAccessAdapter() = default;

HRESULT QorVynLayersAndFiltersDefinitionAccessAdapter::GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) {
  // The weak reference gives null once the document is gone, and the walk below is then made
  // again.
  if (QorBaseUnknown_var cached = m_definition.Get()) {
    oDefinition = cached;
    return S_OK;
  }
  QorIVynCoreViewFeatAccess_var viewFeature;
  if (VYN_FAILED_HR(GetViewFeature(viewFeature), "")) return E_UNEXPECTED;
  // Tested apart from the result, since a deriving class may succeed and still leave the handle
  // null.
  if (VYN_NULL(viewFeature, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreAuthView_var authView(viewFeature->GetCoreViewFeature());
  if (VYN_NULL(authView, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var spec(authView);
  if (VYN_NULL(spec, "NULL handler")) return E_UNEXPECTED;
  QorILinkableObject_var linkable(spec->GetFeatContainer());
  if (VYN_NULL(linkable, "NULL handler")) return E_UNEXPECTED;
  QorDocument* document = linkable->GetDocument();
  // Storing before the test is harmless for a null document: the cache stays empty and the next
  // call searches again.
  m_definition = document;
  if (VYN_NULL(document, "NULL handler")) return E_UNEXPECTED;
  oDefinition = document;
  return S_OK;
}
