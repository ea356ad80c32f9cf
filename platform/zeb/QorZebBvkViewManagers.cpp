// The interfaces of the BVK object managers that fill the BVK view of a 2D view.
#include "QorIZebBvkAnnotationsManager.h"
#include "QorIZebBvkPresentedAnnotationsManager.h"
#include "QorIZebBvkRoutesManager.h"
#include "QorIZebBvkSymbolsManager.h"
#include "QorIZebBvkWxnFiltersManager.h"

// Defines the IIDs of the manager interfaces and registers them with the platform, with no
// behaviour of its own.
#define QOR_ZEB_BVK_MANAGER_INTERFACE(I, N)                                                                  \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME,                                               \
                       {0x7D2A0100u + (N), 0x4256, 0x4D47, {0x91, 0x2E, 0x05, 0x00, 0x00, 0x00, 0x01, (N)}}) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// The number is used twice in the IID, so 0x02 gives 0x7D2A0102 and a final 0x02; a new manager
// needs one not yet in this list.
QOR_ZEB_BVK_MANAGER_INTERFACE(QorIZebBvkRoutesManager, 0x01)
QOR_ZEB_BVK_MANAGER_INTERFACE(QorIZebBvkSymbolsManager, 0x02)
QOR_ZEB_BVK_MANAGER_INTERFACE(QorIZebBvkAnnotationsManager, 0x03)
QOR_ZEB_BVK_MANAGER_INTERFACE(QorIZebBvkPresentedAnnotationsManager, 0x04)
QOR_ZEB_BVK_MANAGER_INTERFACE(QorIZebBvkWxnFiltersManager, 0x05)
