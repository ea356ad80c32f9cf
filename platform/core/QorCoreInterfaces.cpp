// Identifiers, meta objects and handles of the core's interfaces.
#include "QorCoreInternal.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynScaleStatusAccess.h"

// N goes into the identifier twice, added to its first field and as its last byte: 0x0A gives
// 0x75A0000A and a final 0x0A. It must therefore fit in one byte and be different for each
// interface.
#define QOR_CORE_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// The numbers run from 0x01 to 0x14 without a gap, so the next interface takes 0x15. Changing a
// number changes the identifier of that interface, and code built with the old one would no longer
// match it.
QOR_CORE_INTERFACE(QorIVynCoreSheet, 0x01)
QOR_CORE_INTERFACE(QorIVynCoreView, 0x02)
QOR_CORE_INTERFACE(QorIVynVersion, 0x03)
QOR_CORE_INTERFACE(QorIVynCoreViewInstance, 0x04)
QOR_CORE_INTERFACE(QorIVynScaleStatusAccess, 0x05)
QOR_CORE_INTERFACE(QorIVynCoreSheetsContainer, 0x06)
QOR_CORE_INTERFACE(QorIVynCoreViewsContainer, 0x07)
QOR_CORE_INTERFACE(QorIVynCoreLayout, 0x08)
QOR_CORE_INTERFACE(QorIVynCoreAnnotationSet, 0x09)
QOR_CORE_INTERFACE(QorIVynCoreFeatContAccess, 0x0A)
QOR_CORE_INTERFACE(QorIVynCoreFeatContainerInfo, 0x0B)
QOR_CORE_INTERFACE(QorIVynCoreViewStreamFeatContAccess, 0x0C)
QOR_CORE_INTERFACE(QorIVynCoreAuthViewsContainer, 0x0D)
QOR_CORE_INTERFACE(QorIVynCoreAuthView, 0x0E)
QOR_CORE_INTERFACE(QorIVynCoreRefWithStream, 0x0F)
QOR_CORE_INTERFACE(QorIVynCoreViewStream, 0x10)
QOR_CORE_INTERFACE(QorIVynCoreViewStreamInstance, 0x11)
QOR_CORE_INTERFACE(QorIVynCorePresentationCnt, 0x12)
QOR_CORE_INTERFACE(QorIVynCoreAnnotatedProductCnt, 0x13)
QOR_CORE_INTERFACE(QorIVynCoreAnnotatedVynLayoutCnt, 0x14)
