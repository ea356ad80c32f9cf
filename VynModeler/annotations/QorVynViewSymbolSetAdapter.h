// Base of the symbol sets of views: each operation goes to the symbol set of a core authoring view
// that the deriving class names.
#pragma once

#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynSymbolSet.h"

/// The first five operations answer E_UNEXPECTED, after a check, when there is no core view with a
/// symbol set or when the core view fails, and S_OK for any success of the core view; the fifth
/// refuses a null argument (a pointer check, E_UNEXPECTED) before anything else. The sixth hands out
/// the core view's handle as it comes (null when there is no core view).
class QorVynViewSymbolSetAdapter : public QorIVynSymbolSet {
 public:
  HRESULT ListSymbols(QorListValQorBaseUnknown_var& ioSymbols) override;
  HRESULT GetSymbol(int iPosition, QorIVynSymbol_var& oSymbol) override;
  HRESULT ListRoutes(QorListValQorBaseUnknown_var& ioRoutes) override;
  HRESULT RemoveRoute(QorBaseUnknown* iRoute) override;
  HRESULT RemoveSymbol(QorBaseUnknown* iSymbol) override;
  QorBaseUnknown_var GetSymbolsOwner() override;

  /// The core view whose symbol set is used; null after a check when it cannot be had.
  virtual QorIVynCoreAuthView_var GetSymbolSetCoreView() = 0;

 private:
  /// The core view's symbol set; null after a check ("NULL handler").
  QorIVynSymbolSet_var CoreSymbolSet();
};
