/*
 * Defines and registers the drafting standard interface under drafting identifier 1.
 */
#include "QorIRyxStandard.h"

#include "QorDraftingInternal.h"

QOR_DEFINE_INTERFACE(QorIRyxStandard, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(1))
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxStandard)
