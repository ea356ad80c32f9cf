// Identifiers, meta objects and handles of the XML description interfaces of view objects.
#include "QorIVynXMLElementInfos.h"

// Builds the interface identifiers from one pattern: N goes into both the first field and the last
// byte, so 2 gives 0x3E5A0702 and a final 2. N must therefore differ between interfaces and fit in
// one byte.
#define QOR_CORE_XML_IID(n)                                                              \
  {                                                                                      \
    0x3E5A0700u + (n), 0x584D, 0x4C43, { 0x8C, 0x33, 0x07, 0x00, 0x00, 0x00, 0x01, (n) } \
  }
#define QOR_CORE_XML_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_XML_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_CORE_XML_INTERFACE(QorIVynXMLElementInfos, 1)
QOR_CORE_XML_INTERFACE(QorIVynSymbolPorts, 2)
QOR_CORE_XML_INTERFACE(QorIVynPort, 3)
QOR_CORE_XML_INTERFACE(QorIVynCoreSymbolLibrary, 4)
