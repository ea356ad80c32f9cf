#include "layout/QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess.h"

#include "frame/QorVynRegistration.h"

// The adapter has no meta object of its own: the interface is the meta base.
QOR_IMPLEMENT_CLASS(QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess, TypeOfClass_StatelessExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIVynLayersAndFiltersDefinitionAccess, QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess)

using SheetInstanceAccess = QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess;
SheetInstanceAccess::QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess() = default;
SheetInstanceAccess::~QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess() = default;
