/*
 * Implements the shared bases through which extensions read and set an object's standard. All
 * three work on the object given by GetImpl and hold no state here: the representation link is
 * kept by QorDrwStandardLinks, and named standards come from QorDrwStandardCatalog.
 */
#include "QorVynStandardAdapters.h"

#include "QorDrwStandardCatalog.h"
#include "QorDrwStandardRep.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynRyxElementWithStandardAdapter, TypeOfClass_StatelessExtension,
                                 QorIRyxElementWithStandard, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynStandardManagerAdapter, TypeOfClass_StatelessExtension, QorIVynStandardManager,
                                 "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynStandardRepAccessAdapter, TypeOfClass_StatelessExtension,
                                 QorIZebStandardRepAccess, "QorNull")

QorVynRyxElementWithStandardAdapter::QorVynRyxElementWithStandardAdapter() = default;
QorVynRyxElementWithStandardAdapter::~QorVynRyxElementWithStandardAdapter() = default;

HRESULT QorVynRyxElementWithStandardAdapter::GetStandard(QorIRyxStandard** oStandard) {
  // A filled output is refused because overwriting the raw pointer would lose the reference it
  // holds.
  if (!oStandard || *oStandard) return E_INVALIDARG;
  QorIRyxStandard_var standard = ComputeStandard();
  if (!standard) return E_FAIL;
  // The local handle drops its reference on return, so the caller needs one of its own.
  standard->AddRef();
  *oStandard = standard.Get();
  return S_OK;
}

// Asks the linked representation itself for QorIRyxStandard, so the result is null without a link.
QorIRyxStandard_var QorVynRyxElementWithStandardAdapter::GetStandardRepHelper() {
  return QorIRyxStandard_var(QorDrwStandardLinks::GetStandardRep(GetImpl()));
}

QorIRyxStandard_var QorVynRyxElementWithStandardAdapter::GetStandardRuntimeHelper(const QorUnicodeString& name,
                                                                                  int number) {
  return QorDrwStandardCatalog::GetStandard(name, number);
}

QorVynStandardManagerAdapter::QorVynStandardManagerAdapter() = default;
QorVynStandardManagerAdapter::~QorVynStandardManagerAdapter() = default;

HRESULT QorVynStandardManagerAdapter::SetVynStandardRep(QorBaseUnknown* standardRep, bool) {
  // Checked before the link is read or written, so a refused argument leaves the current
  // representation in place.
  if (!standardRep || !QorDrwStandardRep::Of(standardRep)) return E_INVALIDARG;
  QorBaseUnknown_var current = QorDrwStandardLinks::GetStandardRep(GetImpl());
  // Setting the same representation again stops here and the link is not rewritten.
  if (current && current->IsEqual(standardRep)) return S_FALSE;
  return QorDrwStandardLinks::SetStandardRep(GetImpl(), standardRep);
}

QorVynStandardRepAccessAdapter::QorVynStandardRepAccessAdapter() = default;
QorVynStandardRepAccessAdapter::~QorVynStandardRepAccessAdapter() = default;

HRESULT QorVynStandardRepAccessAdapter::GetStandardRep(QorBaseUnknown_var& oStandardRep) {
  // Assigned in both cases, so whatever the handle held before is replaced, by null when there is
  // no representation.
  oStandardRep = QorDrwStandardLinks::GetStandardRep(GetImpl());
  return oStandardRep ? S_OK : S_FALSE;
}
