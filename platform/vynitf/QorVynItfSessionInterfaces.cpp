// Identifiers, meta objects and handles of the modeler's session and presentation interfaces.
#include "QorIAnnotatedComponent.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynPresentedComponent.h"
#include "QorIVynSessionBagProvider.h"
#include "QorIVynSheetSession.h"
#include "VYNILayout.h"

#define QOR_VYNITF_SESSION_IID(n)                                                        \
  {                                                                                      \
    0x47310000u + (n), 0x7C3A, 0x4E21, { 0xA5, 0x47, 0x31, 0x53, 0x00, 0x00, 0x00, (n) } \
  }
#define QOR_VYNITF_SESSION_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_VYNITF_SESSION_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_VYNITF_SESSION_INTERFACE(QorIVynLayoutSession, 0x01)
QOR_VYNITF_SESSION_INTERFACE(QorIVynSheetSession, 0x02)
QOR_VYNITF_SESSION_INTERFACE(QorIVynPresentationSet, 0x03)
QOR_VYNITF_SESSION_INTERFACE(QorIVynPresentedComponent, 0x04)
QOR_VYNITF_SESSION_INTERFACE(QorIVynAnnotationSetSession, 0x05)
QOR_VYNITF_SESSION_INTERFACE(QorIVynAnnotatedProductAccess, 0x06)
QOR_VYNITF_SESSION_INTERFACE(QorIAnnotatedComponent, 0x07)
QOR_VYNITF_SESSION_INTERFACE(VYNILayout, 0x08)
QOR_VYNITF_SESSION_INTERFACE(QorIVynSessionBagProvider, 0x09)
