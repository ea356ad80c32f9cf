// Identifiers, meta objects and handles of the feature stand-in's interfaces.
#include "QorFeatInternal.h"
#include "QorIContainer.h"
#include "QorISpecAttrKey.h"
#include "QorISpecObject.h"

// The number fills the first and last field of the identifier, so each interface needs one of its
// own: 0x02 gives 0x72A00002 with a last byte of 0x02, 0x40 gives 0x72A00040 with 0x40.
QOR_DEFINE_INTERFACE(QorIContainer, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_FEAT_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorIContainer)
QOR_DEFINE_INTERFACE(QorISpecObject, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_FEAT_IID(0x02))
QOR_PLATFORM_REGISTER_INTERFACE(QorISpecObject)
QOR_DEFINE_INTERFACE(QorISpecObjectChildren, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_FEAT_IID(0x40))
QOR_PLATFORM_REGISTER_INTERFACE(QorISpecObjectChildren)
QOR_DEFINE_INTERFACE(QorISpecAttrKey, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_FEAT_IID(0x03))
QOR_PLATFORM_REGISTER_INTERFACE(QorISpecAttrKey)
