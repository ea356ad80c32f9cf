// Identifiers of the 3D clipping interfaces.
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZeb3DClippingObservable.h"
#include "QorIZeb3DClippingObserver.h"
#include "QorIZeb3DClippingPrivate.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorIZebBreakoutDescription.h"
#include "QorIZebBreakoutModificationSender.h"

#define QOR_ZEB_CLIPPING_IID(n)                                                          \
  {                                                                                      \
    0x3DC10000u + (n), 0x5A3B, 0x4C1F, { 0x8E, 0x3D, 0xC1, 0x1B, 0x00, 0x00, 0x00, (n) } \
  }

QOR_DEFINE_INTERFACE(QorIZeb3DClipping, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb3DClipping)
QOR_DEFINE_INTERFACE(QorIZeb3DBoxClipping, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x02))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb3DBoxClipping)
QOR_DEFINE_INTERFACE(QorIZeb3DClippingObservable, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x03))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb3DClippingObservable)
QOR_DEFINE_INTERFACE(QorIZeb3DClippingObserver, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x04))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb3DClippingObserver)
QOR_DEFINE_INTERFACE(QorIZeb3DClippingPrivate, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x05))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb3DClippingPrivate)
QOR_DEFINE_INTERFACE(QorIZebBreakoutClippingManager, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x06))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebBreakoutClippingManager)
QOR_DEFINE_INTERFACE(QorIZebBreakoutDescription, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x07))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebBreakoutDescription)
QOR_DEFINE_INTERFACE(QorIZebBreakoutModificationSender, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_CLIPPING_IID(0x08))
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebBreakoutModificationSender)
