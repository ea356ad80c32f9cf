// Identifiers of the standard modeler's interfaces.
#include "QorDraftingInternal.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynStandardManager.h"
#include "QorIVynStandardRuntime.h"
#include "QorIVynStandardSwitchNotifier.h"
#include "QorIVynStdLinkManager.h"
#include "QorIVynStdLinkManagerOwner.h"
#include "QorIZebStandardRepAccess.h"
#include "QorIZebStdModifNotifListeners.h"

QOR_DEFINE_INTERFACE(QorIRyxElementWithStandard, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(10))
QOR_DEFINE_INTERFACE(QorIVynStandardManager, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(11))
QOR_DEFINE_INTERFACE(QorIZebStandardRepAccess, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(12))
QOR_DEFINE_INTERFACE(QorIVynStdLinkManagerOwner, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(13))
QOR_DEFINE_INTERFACE(QorIVynStdLinkManager, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(14))
QOR_DEFINE_INTERFACE(QorIVynStandardRuntime, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(15))
QOR_DEFINE_INTERFACE(QorIVynStandardSwitchNotifier, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(16))
QOR_DEFINE_INTERFACE(QorIZebStdModifNotifListeners, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(17))
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxElementWithStandard)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynStandardManager)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebStandardRepAccess)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynStdLinkManagerOwner)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynStdLinkManager)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynStandardRuntime)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynStandardSwitchNotifier)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebStdModifNotifListeners)
