/*
 * Defines and registers the operation-free standard interface under drafting identifier 2.
 */
#include "QorIDrwStandard.h"

#include "QorDraftingInternal.h"

QOR_DEFINE_INTERFACE(QorIDrwStandard, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(2))
QOR_PLATFORM_REGISTER_INTERFACE(QorIDrwStandard)
