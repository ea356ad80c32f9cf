// The symbol library's base of the symbol containers of views: it lists the symbols and routes of
// the core view feature of the object it extends.
#pragma once

#include "QorIVynSymbolContainer.h"

/// The object extended is a view feature itself, a reference whose feature container gives its core
/// view feature, or a stream whose view feature container does. Both operations answer E_UNEXPECTED
/// when no view feature is found, and E_FAIL while the failure switch
/// QorVynSymbolTestSwitches::ListVynSymbols (resp. ListVynRoutes) is set; nothing is appended then.
class QOR_OM_EXPORT QorVynSymbolContainerAdapter : public QorIVynSymbolContainer {
  QOR_DECLARE_CLASS(QorVynSymbolContainerAdapter)
 public:
  QorVynSymbolContainerAdapter();
  ~QorVynSymbolContainerAdapter() override;

  HRESULT ListVynSymbols(QorListValQorBaseUnknown_var& ioSymbols) override;
  HRESULT ListVynRoutes(QorListValQorBaseUnknown_var& ioRoutes) override;

  /// The view feature whose symbols an object lists (see above); null when none.
  static QorBaseUnknown_var ViewFeatureOf(QorBaseUnknown* iObject);
};
