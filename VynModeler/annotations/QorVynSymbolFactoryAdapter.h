// Base of the symbol factories of views: it finds the view feature of the object it extends, asks
// the deriving class for the feature startup of the symbol, and lets the symbol library's private
// symbol factory place an instance of a symbol reference there.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISpecObject.h"
#include "QorIVynSymbol.h"
#include "QorMathTransformation2D.h"
#include "QorUnicodeString.h"

class ExportedByVynModeler QorVynSymbolFactoryAdapter : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynSymbolFactoryAdapter)
 public:
  ~QorVynSymbolFactoryAdapter() override;
  QorVynSymbolFactoryAdapter(const QorVynSymbolFactoryAdapter&) = delete;
  QorVynSymbolFactoryAdapter& operator=(const QorVynSymbolFactoryAdapter&) = delete;

  /// An instance of the reference (passed on untested) at six placement values (origin x and y, then
  /// the images of X and Y) in the view feature; null, after a failed check, when there is no view
  /// feature or no private factory. The private factory's result is handed out as it comes.
  virtual QorIVynSymbol_var CreateSymbolFromRef(QorBaseUnknown* iReference, const double* iPlacement);
  /// The same placed by a transformation: its coefficients c5, c6, c1, c2, c3, c4 are the placement
  /// given to the first form (through the virtual table, so that a deriving class's form is used).
  virtual QorIVynSymbol_var CreateSymbolFromRef(QorBaseUnknown* iReference, const QorMathTransformation2D& iPlacement);
  /// The startup of the symbols and its catalog.
  virtual HRESULT GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) = 0;

 protected:
  QorVynSymbolFactoryAdapter();

 private:
  /// As the route factory's: the authored view extended, else the core view feature of the
  /// (instantiated) reference. Null after a failed check.
  QorISpecObject_var RetrieveViewFeature();
};
