/*
 * Defines and registers the table-root interface, taking the library name from
 * QOR_OM_LIBRARY_NAME.
 */
#include "QorIZebCsvTableRootGenerator.h"

QOR_DEFINE_INTERFACE(QorIZebCsvTableRootGenerator, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x6A600004u, 0x4736, 0x4D52, {0x96, 0x47, 0x36, 0x00, 0x00, 0x00, 0x00, 0x04}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebCsvTableRootGenerator)
