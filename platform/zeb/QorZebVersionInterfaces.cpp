// Identifiers, meta objects and handles of the version interfaces.
#include "QorIZebUpgrade.h"
#include "QorIZebVersion.h"
#include "QorZebPropertyInternal.h"

QOR_DEFINE_INTERFACE(QorIZebVersion, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_PROPERTY_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebVersion)
QOR_DEFINE_INTERFACE(QorIZebUpgrade, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_PROPERTY_IID(0x02))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebUpgrade)
