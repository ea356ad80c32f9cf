/*
 * Gives the interface for action notices its base, library name and fixed identifier, then
 * registers it.
 */
#include "QorIPLMClientCoreInformSEOnAction.h"

QOR_DEFINE_INTERFACE(QorIPLMClientCoreInformSEOnAction, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x7F3A4E01u, 0x2B61, 0x4C0E, {0x8D, 0x52, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMClientCoreInformSEOnAction)
