// Base of the factories that build a symbol instance in a symbol container from a temporary symbol:
// the deriving class makes the instance from the temporary symbol, the base checks that the
// container lists it and removes the temporary symbol (and a refused instance) again.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISpecObject.h"
#include "QorIVynSymbol.h"
#include "QorIVynSymbolContainer.h"

class ExportedByVynModeler QorVynDynamicSymbolInstanceFactoryAdapter {
 public:
  virtual ~QorVynDynamicSymbolInstanceFactoryAdapter();
  QorVynDynamicSymbolInstanceFactoryAdapter(const QorVynDynamicSymbolInstanceFactoryAdapter&) = delete;
  QorVynDynamicSymbolInstanceFactoryAdapter& operator=(const QorVynDynamicSymbolInstanceFactoryAdapter&) = delete;

  /// Makes a temporary symbol in the feature container of the container's view feature, lets
  /// InstantiateSymbol build the instance from it and hands the instance out once the container
  /// lists it. Null, after a failed check, for a null container, a missing view feature, feature
  /// container, private factory or temporary symbol, a temporary symbol that is no symbol, no
  /// instance, a null instance, a failed listing or an instance the container does not list. The
  /// temporary symbol is deleted on every road once made; a refused instance is deleted too.
  QorIVynSymbol_var CreateVynSymbolInstance(QorIVynSymbolContainer* iContainer);

 protected:
  QorVynDynamicSymbolInstanceFactoryAdapter();
  /// The symbol instance to hand out, built from the temporary symbol for the container; null when
  /// none can be made.
  virtual QorIVynSymbol_var InstantiateSymbol(QorIVynSymbol* iTemporarySymbol, QorIVynSymbolContainer* iContainer) = 0;

 private:
  /// The container when it is an authored view or a feature; else the core view feature it gives.
  /// Null after a failed check.
  QorISpecObject_var RetrieveViewFeature(const QorBaseUnknown_var& iContainer);
};
