// Identifiers, meta objects and handles of the 3D display interfaces.
#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynDressUpManager.h"
#include "QorIVynSectionDressUp.h"
#include "QorIWxnVisuFilterAccess.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"
#include "VYNIUnfoldedPatternRecognition.h"

// Only n varies between identifiers: it is added to the first field and repeated as the last byte,
// so 0x10 gives 0x7D300010 in front and 0x10 at the end. It has to fit in one byte and be used
// once, since two interfaces with the same number would share an identifier.
#define QOR_VISU3D_IID(n)                                                                \
  {                                                                                      \
    0x7D300000u + (n), 0x5173, 0x4F4D, { 0x9C, 0x13, 0x03, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
// For interfaces derived directly from QorBaseUnknown; those that extend QorIVisu go through
// QOR_VISU3D_VISU_INTERFACE, which draws on the same range of numbers.
#define QOR_VISU3D_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_VISU3D_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// Changing a number changes that interface's identifier, so a new entry takes a free number and
// the others keep theirs.
QOR_VISU3D_INTERFACE(VYNIFilterAccess, 0x01)
QOR_VISU3D_INTERFACE(QorIWxnVisuFilterAccess, 0x02)
QOR_VISU3D_INTERFACE(QorIWxnViewVisuFilterListener, 0x04)
QOR_VISU3D_INTERFACE(QorIWxnVisuFilterAccessListener, 0x05)
QOR_VISU3D_INTERFACE(QorIVynCaptureDetailPriv, 0x08)
QOR_VISU3D_INTERFACE(QorIVynSectionDressUp, 0x09)
QOR_VISU3D_INTERFACE(VYNIUnfoldedPatternRecognition, 0x50)
#define QOR_VISU3D_VISU_INTERFACE(I, N)                                     \
  QOR_DEFINE_INTERFACE(I, QorIVisu, QOR_OM_LIBRARY_NAME, QOR_VISU3D_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)
QOR_VISU3D_VISU_INTERFACE(VYNI3DVisu, 0x10)
QOR_VISU3D_VISU_INTERFACE(VYNI3DVisuLayoutContext, 0x11)
QOR_VISU3D_VISU_INTERFACE(VYNI3DVisuLayoutContextPrint, 0x12)
QOR_VISU3D_INTERFACE(QorIWxnIterator, 0x20)
QOR_VISU3D_INTERFACE(QorIWxnVisuFilterAccess2, 0x21)
QOR_VISU3D_INTERFACE(QorIWxnPackedPathAccess, 0x22)
QOR_VISU3D_INTERFACE(QorIWxnVisuFilterable, 0x23)
QOR_VISU3D_INTERFACE(QorIWxnFilterKey, 0x24)
QOR_VISU3D_INTERFACE(QorIVynDressUpManager, 0x30)
