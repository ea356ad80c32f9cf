// Identifiers, meta objects and handles of the symbol library's interfaces, its failure switches,
// and the catalog "VynSymb.feat".
#include "QorCoreSymbolInternal.h"
#include "QorIVyn2DShape.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVyn2DShapeSet.h"
#include "QorIVynRouteContainer.h"
#include "QorIVynRouteFactory.h"
#include "QorIVynRouteFactoryPriv.h"
#include "QorIVynShapeContainer.h"
#include "QorIVynSymbol.h"
#include "QorIVynSymbolContainer.h"
#include "QorIVynSymbolFactory.h"
#include "QorIVynSymbolFactoryPriv.h"
#include "QorIVynSymbolRefFactoryPriv.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynSymbolSet.h"
#include "QorOMRecorder.h"
#include "QorOsmSUHandler.h"
#include "QorOsmViewSetCatalog.h"
#include "QorVynSymbolTestSwitches.h"

// Defines the identifiers and meta objects of the symbol interfaces, the failure switches the
// symbol code consults, and the step that loads the symbol catalog. Each interface is defined by
// one macro line whose number goes into its identifier and whose second argument names its base.
// The catalog text is loaded through a static registration, and a refusal is only written to the
// recorder. Later creation of features from that catalog depends on this load having succeeded.
#define QOR_CORE_SYMBOL_IID(n)                                                           \
  {                                                                                      \
    0x75A5D000u + (n), 0x5359, 0x4D42, { 0x9C, 0x11, 0x05, 0x53, 0x59, 0x4D, 0x00, (n) } \
  }
// One line both defines and registers, so a new interface added through it cannot end up defined
// but unregistered.
#define QOR_CORE_SYMBOL_INTERFACE(I, BASE, N)                                \
  QOR_DEFINE_INTERFACE(I, BASE, QOR_OM_LIBRARY_NAME, QOR_CORE_SYMBOL_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// The number must be unique among these lines and fit one byte, because it is added to the first
// field and also stored as the last byte: 0x10 gives a first field of 0x75A5D010 and a last byte
// of 0x10. Changing a number changes the identifier that QueryInterface is asked for.
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbol, QorBaseUnknown, 0x01)
QOR_CORE_SYMBOL_INTERFACE(QorIVynRoute, QorBaseUnknown, 0x02)
QOR_CORE_SYMBOL_INTERFACE(QorIVyn2DShape, QorBaseUnknown, 0x03)
QOR_CORE_SYMBOL_INTERFACE(QorIVynArcCircle, QorIVyn2DShape, 0x04)
QOR_CORE_SYMBOL_INTERFACE(QorIVynPolyline, QorIVyn2DShape, 0x05)
QOR_CORE_SYMBOL_INTERFACE(QorIVynArcEllipse, QorIVyn2DShape, 0x06)
QOR_CORE_SYMBOL_INTERFACE(QorIVynLine, QorIVyn2DShape, 0x07)
QOR_CORE_SYMBOL_INTERFACE(QorIVynPoint, QorIVyn2DShape, 0x08)
QOR_CORE_SYMBOL_INTERFACE(QorIVyn2DShapeFactory, QorBaseUnknown, 0x09)
QOR_CORE_SYMBOL_INTERFACE(QorIVyn2DShapeSet, QorBaseUnknown, 0x0A)
QOR_CORE_SYMBOL_INTERFACE(QorIVynShapeContainer, QorBaseUnknown, 0x0B)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolSet, QorBaseUnknown, 0x0C)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolContainer, QorBaseUnknown, 0x0D)
QOR_CORE_SYMBOL_INTERFACE(QorIVynRouteContainer, QorBaseUnknown, 0x0E)
QOR_CORE_SYMBOL_INTERFACE(QorIVynRouteFactory, QorBaseUnknown, 0x0F)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolFactory, QorBaseUnknown, 0x10)
QOR_CORE_SYMBOL_INTERFACE(QorIVynRouteFactoryPriv, QorBaseUnknown, 0x11)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolFactoryPriv, QorBaseUnknown, 0x12)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolRefFactoryPriv, QorBaseUnknown, 0x13)
QOR_CORE_SYMBOL_INTERFACE(QorIVynSymbolReferenceSet, QorBaseUnknown, 0x14)

QorFailureSwitch QorVynSymbolTestSwitches::CreateRouteFactoryPriv("QorCreateQorIVynRouteFactoryPriv");
QorFailureSwitch QorVynSymbolTestSwitches::CreateSymbolFactoryPriv("QorCreateQorIVynSymbolFactoryPriv");
QorFailureSwitch QorVynSymbolTestSwitches::CreateSymbolRefFactoryPriv("QorCreateQorIVynSymbolRefFactoryPriv");
QorFailureSwitch QorVynSymbolTestSwitches::CreateSymbolReference("QorIVynSymbolRefFactoryPriv::CreateSymbolReference");
QorFailureSwitch QorVynSymbolTestSwitches::CreateVynSymbolRefContainer(
    "QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer");
QorFailureSwitch QorVynSymbolTestSwitches::ListVynSymbols("QorIVynSymbolContainer::ListVynSymbols");
QorFailureSwitch QorVynSymbolTestSwitches::ListVynRoutes("QorIVynSymbolContainer::ListVynRoutes");
// One switch can cover several calls: this one is asked by GetSymbol, RemoveRoute, RemoveSymbol
// and both list methods of the view's symbol set.
QorFailureSwitch QorVynSymbolTestSwitches::SymbolSet("QorIVynSymbolSet");
QorFailureSwitch QorVynSymbolTestSwitches::Create2DShape("QorIVyn2DShapeFactory");
QorFailureSwitch QorVynSymbolTestSwitches::ShapeSet("QorIVyn2DShapeSet");
QorFailureSwitch QorVynSymbolTestSwitches::ShapeContainer("QorIVynShapeContainer");

void QorVynSymbolTestSwitches::ResetAll() {
  // The list is kept by hand: a switch added above but not here would keep its forced failure
  // after ResetAll and carry it into later calls.
  for (QorFailureSwitch* s : {&CreateRouteFactoryPriv, &CreateSymbolFactoryPriv, &CreateSymbolRefFactoryPriv,
                              &CreateSymbolReference, &CreateVynSymbolRefContainer, &ListVynSymbols, &ListVynRoutes,
                              &SymbolSet, &Create2DShape, &ShapeSet, &ShapeContainer})
    s->Reset();
}

namespace {
/// The startups of the symbol library's catalog, read from its text (catalogs/VynSymb.feat).
void DeclareSymbolCatalog() {
  std::string error;
  // A refused catalog does not stop the program at this point; the recorded entry with the
  // loader's message is the only sign of it here.
  if (FAILED(
          QorOsmCatalogText::Load(QorUnicodeString(QorCoreSymbols::kCatalog), QorCoreSymbols::CatalogText(), &error)))
    QorOMRecorder::Record("trace", "VynSymb.feat refused: " + error);
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(DeclareSymbolCatalog())
