// Identities and registrations of the visualisation interfaces derived from QorIVisu, and of the
// thumbnails of sheets.
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorISheetThumbnail.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebPrintGeoVisu.h"

QOR_DEFINE_INTERFACE(QorI2DGeoVisu, QorIVisu, "QorVisu",
                     {0x7a3c0002, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_DEFINE_INTERFACE(QorI3DGeoVisu, QorIVisu, "QorVisu",
                     {0x7a3c0003, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}})
QOR_DEFINE_INTERFACE(QorIZebPrintGeoVisu, QorIVisu, "QorVisu",
                     {0x7a3c0004, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}})
QOR_DEFINE_INTERFACE(QorIZebBvkVisu, QorIVisu, "QorVisu",
                     {0x7a3c0005, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}})
QOR_PLATFORM_REGISTER_INTERFACE(QorI2DGeoVisu)
QOR_PLATFORM_REGISTER_INTERFACE(QorI3DGeoVisu)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebPrintGeoVisu)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebBvkVisu)

QOR_DEFINE_INTERFACE(QorISheetThumbnail, QorBaseUnknown, "QorVisu",
                     {0x7a3c0006, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06}})
QOR_PLATFORM_REGISTER_INTERFACE(QorISheetThumbnail)
