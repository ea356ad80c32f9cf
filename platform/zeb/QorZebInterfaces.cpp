// Identifiers, meta objects and handles of the drawing infrastructure's interfaces declared here.
#include "QorIModelEvents.h"
#include "QorIZebDelegateVisu.h"
#include "QorIZebLayoutViewBackground.h"
#include "QorIZebPLMFeatAccess.h"
#include "QorIZebPrintArea.h"
#include "QorIZebSheetsContainer.h"
#include "QorIZebView.h"
#include "QorIZebViewBox.h"
#include "QorIZebViewsContainer.h"
#include "QorZebInternal.h"

// Defines the interface with QorBaseUnknown as its base and registers it with the platform, so one
// line per interface does both.
#define QOR_ZEB_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// Each number must be unique, because it is all that differs between these identifiers: 0x01 gives
// a first field of 0x74A00001 and a last byte of 0x01.
QOR_ZEB_INTERFACE(QorIModelEvents, 0x01)
QOR_ZEB_INTERFACE(QorIZebSheetsContainer, 0x02)
QOR_ZEB_INTERFACE(QorIZebViewsContainer, 0x03)
QOR_ZEB_INTERFACE(QorIZebPrintArea, 0x04)
QOR_ZEB_INTERFACE(QorIZebPLMFeatAccess, 0x05)
QOR_ZEB_INTERFACE(QorIZebDelegateVisu, 0x06)
QOR_ZEB_INTERFACE(QorIZebView, 0x07)
QOR_ZEB_INTERFACE(QorIZebViewBox, 0x08)
QOR_ZEB_INTERFACE(QorIZebLayoutViewBackground, 0x09)
