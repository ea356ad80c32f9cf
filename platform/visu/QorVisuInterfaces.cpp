// Identities and registrations of the visualisation interfaces derived from QorIVisu, and of the
// thumbnails of sheets.
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorISheetThumbnail.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebPrintGeoVisu.h"

// Gives each visualisation interface its identity (base interface, library name, identifier) and
// then registers it; every definition stands before its registration. The first four derive from
// QorIVisu, which QorVisManager::AttachTo requires of an answer before asking it for a
// representation. The sheet thumbnail, capture, automatic box and mini box interfaces derive from
// QorBaseUnknown directly, so listing one of them for AttachTo would not show anything. The
// identifiers here differ in the end of their first group and in their last byte, both counting
// from 02 to 0b. A new interface needs a value not used yet, since two interfaces with equal
// identifiers could not be told apart in a QorListOfIID.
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

QOR_DEFINE_INTERFACE(QorIVynCaptureInstanceFrameBoundingBox, QorBaseUnknown, "QorVisu",
                     {0x7a3c0007, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07}})
QOR_DEFINE_INTERFACE(QorIVynCaptureBoundingBox, QorBaseUnknown, "QorVisu",
                     {0x7a3c0008, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08}})
QOR_DEFINE_INTERFACE(QorIZeb2DBoxAutoObserver, QorBaseUnknown, "QorVisu",
                     {0x7a3c0009, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09}})
QOR_DEFINE_INTERFACE(QorIZeb2DBoxAutoObservable, QorBaseUnknown, "QorVisu",
                     {0x7a3c000a, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a}})
QOR_DEFINE_INTERFACE(QorIRyxFrameMiniBoxProvider, QorBaseUnknown, "QorVisu",
                     {0x7a3c000b, 0x51d2, 0x4b0e, {0x8f, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0b}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureInstanceFrameBoundingBox)
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCaptureBoundingBox)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb2DBoxAutoObserver)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZeb2DBoxAutoObservable)
QOR_PLATFORM_REGISTER_INTERFACE(QorIRyxFrameMiniBoxProvider)
