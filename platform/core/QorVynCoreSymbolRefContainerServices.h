// The symbol-reference container of a representation: a feature container ("QorVynSymbolRefCont",
// owned by the representation) that the core keeps beside the representation's own feature
// container, made on demand.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorVynCoreSymbolRefContainerServices {
 public:
  /// The object's symbol-reference container; null when it has none (or the object is none).
  static QorBaseUnknown_var GetVynSymbolRefContainer(QorBaseUnknown* iObject);
  /// The object's symbol-reference container, made when missing; null when the object is none, keeps
  /// no feature container of its own, or while QorVynSymbolTestSwitches::CreateVynSymbolRefContainer
  /// is set.
  static QorBaseUnknown_var CreateVynSymbolRefContainer(QorBaseUnknown* iObject);
};
