#include "layout/QorEVynSheetVynLayersAndFiltersDefinitionAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreSheet.h"

// The adapter has no meta object of its own: the interface is the meta base.
QOR_IMPLEMENT_CLASS(QorEVynSheetVynLayersAndFiltersDefinitionAccess, TypeOfClass_DataExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynLayersAndFiltersDefinitionAccess, QorEVynSheetVynLayersAndFiltersDefinitionAccess)

QorEVynSheetVynLayersAndFiltersDefinitionAccess::QorEVynSheetVynLayersAndFiltersDefinitionAccess() = default;
QorEVynSheetVynLayersAndFiltersDefinitionAccess::~QorEVynSheetVynLayersAndFiltersDefinitionAccess() = default;

HRESULT QorEVynSheetVynLayersAndFiltersDefinitionAccess::GetViewFeature(QorIVynCoreViewFeatAccess_var& oViewFeature) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  oViewFeature = core->GetStream();
  return S_OK;
}
