/*
 * Carries out symbol-set operations on a view by forwarding them to its core view's symbol set.
 * Each call goes through CoreSymbolSet(), which asks the deriving class for the core view and
 * queries that view for its set; nothing is cached.
 */
#include "annotations/QorVynViewSymbolSetAdapter.h"

#include "frame/QorVynCheck.h"

namespace {
// Callers cannot tell S_FALSE from S_OK after this, nor one failure code from another.
HRESULT Normalised(HRESULT iResult) {
  if (VYN_FAILED_HR(iResult, "")) return E_UNEXPECTED;
  return S_OK;
}
}  // namespace

QorIVynSymbolSet_var QorVynViewSymbolSetAdapter::CoreSymbolSet() {
  QorIVynSymbolSet_var set(GetSymbolSetCoreView());
  if (VYN_NULL(set, "NULL handler")) return QorIVynSymbolSet_var();
  return set;
}

HRESULT QorVynViewSymbolSetAdapter::ListSymbols(QorListValQorBaseUnknown_var& ioSymbols) {
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? Normalised(set->ListSymbols(ioSymbols)) : E_UNEXPECTED;
}

HRESULT QorVynViewSymbolSetAdapter::GetSymbol(int iPosition, QorIVynSymbol_var& oSymbol) {
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? Normalised(set->GetSymbol(iPosition, oSymbol)) : E_UNEXPECTED;
}

HRESULT QorVynViewSymbolSetAdapter::ListRoutes(QorListValQorBaseUnknown_var& ioRoutes) {
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? Normalised(set->ListRoutes(ioRoutes)) : E_UNEXPECTED;
}

HRESULT QorVynViewSymbolSetAdapter::RemoveRoute(QorBaseUnknown* iRoute) {
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? Normalised(set->RemoveRoute(iRoute)) : E_UNEXPECTED;
}

HRESULT QorVynViewSymbolSetAdapter::RemoveSymbol(QorBaseUnknown* iSymbol) {
  // Tested before the set is looked up, so a null symbol costs no walk to the core view.
  // RemoveRoute leaves its argument to the core's set.
  if (VYN_NULL(iSymbol, "")) return E_UNEXPECTED;
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? Normalised(set->RemoveSymbol(iSymbol)) : E_UNEXPECTED;
}

QorBaseUnknown_var QorVynViewSymbolSetAdapter::GetSymbolsOwner() {
  QorIVynSymbolSet_var set = CoreSymbolSet();
  return set ? set->GetSymbolsOwner() : QorBaseUnknown_var();
}
