#include "QorIPLMNavRepOccurrence.h"

#include "QorPLMInternal.h"

QOR_DEFINE_INTERFACE(QorIPLMNavRepOccurrence, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PLM_IID(0x40))
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMNavRepOccurrence)
