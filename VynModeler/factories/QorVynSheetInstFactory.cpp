/*
 * Builds an instance of one sheet under one layout in two steps: the inherited Build creates it,
 * then the wiring connects it to its reference and father. The constructor only logs missing
 * arguments, so the failure shows at build time as a null handle.
 */
#include "factories/QorVynSheetInstFactory.h"

#include "factories/QorVynFactoriesCleanup.h"
#include "factories/QorVynInstFactoryWiring.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetInstanceFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetInstFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynSheetInstanceFactory, QorVynSheetInstFactory)

QorVynSheetInstFactory::QorVynSheetInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent)
    : m_coreFactory(new QorVynCoreSheetInstFactory(iReference, iParent)) {
  if (!iReference) VYN_FAILED_BOOL("Illegal argument");
  if (!iParent) VYN_FAILED_BOOL("Illegal argument");
}

QorVynSheetInstFactory::~QorVynSheetInstFactory() = default;

QorZebCoreFactory* QorVynSheetInstFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorBaseUnknown_var QorVynSheetInstFactory::BuildVynSheetInstance() {
  QorBaseUnknown_var instance = Build();
  // Nothing was built here, so there is nothing to remove.
  if (VYN_NULL(instance, "NULL handler")) return nullptr;
  // No check line is added at this point; the wiring logs its own failure.
  if (FAILED(QorVynInstFactoryWiring::WireToReferenceAndFather(instance))) {
    QorVynFactoriesCleanup::RemoveBuiltInstance(instance);
    return nullptr;
  }
  return instance;
}
