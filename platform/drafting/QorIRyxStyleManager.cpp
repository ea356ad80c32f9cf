/*
 * Defines and registers the style manager interface under drafting identifier 3.
 */
#include "QorIRyxStyleManager.h"

#include "QorDraftingInternal.h"

QOR_DEFINE_INTERFACE(QorIRyxStyleManager, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(3))
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxStyleManager)
