// Failure switches of the symbol library stand-in (see QorFailureSwitch), each named after the
// operation it fails.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorVynSymbolTestSwitches {
 public:
  /// The three creation functions of the private factories answer null.
  static QorFailureSwitch CreateRouteFactoryPriv;
  static QorFailureSwitch CreateSymbolFactoryPriv;
  static QorFailureSwitch CreateSymbolRefFactoryPriv;
  /// QorIVynSymbolRefFactoryPriv::CreateSymbolReference and QorIVynSymbolReferenceSet::CreateVynSymbolReference
  /// answer null.
  static QorFailureSwitch CreateSymbolReference;
  /// QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer answers null.
  static QorFailureSwitch CreateVynSymbolRefContainer;
  /// QorVynSymbolContainerAdapter::ListVynSymbols / ListVynRoutes answer E_FAIL.
  static QorFailureSwitch ListVynSymbols;
  static QorFailureSwitch ListVynRoutes;
  /// Operations 1 to 5 of the core views' QorIVynSymbolSet answer E_FAIL.
  static QorFailureSwitch SymbolSet;
  /// Every creation of the core views' QorIVyn2DShapeFactory answers null.
  static QorFailureSwitch Create2DShape;
  /// The core views' QorIVyn2DShapeSet and QorIVynShapeContainer answer E_FAIL.
  static QorFailureSwitch ShapeSet;
  static QorFailureSwitch ShapeContainer;

  static void ResetAll();
};
