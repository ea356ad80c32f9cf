/*
 * Defines and registers the text factory interface under drafting identifier 4.
 */
#include "QorIAnnViewTextFactory.h"

#include "QorDraftingInternal.h"

QOR_DEFINE_INTERFACE(QorIAnnViewTextFactory, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(4))
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnnViewTextFactory)
