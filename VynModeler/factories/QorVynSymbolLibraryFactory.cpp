/*
 * Creates symbol libraries and passes the drafting standard they use to the core factory. The
 * standard comes either from the instantiation context, read once in the constructor, or from the
 * two setters, which must run before the build they should affect.
 */
#include "factories/QorVynSymbolLibraryFactory.h"

#include "QorIDrwStandard.h"
#include "factories/QorVynKBEArguments.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSymbolLibraryFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSymbolLibraryFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter,
                                 "QorNull")
VYN_REGISTER_TIE(QorIVynSymbolLibraryFactory, QorVynSymbolLibraryFactory)

QorVynSymbolLibraryFactory::QorVynSymbolLibraryFactory() : m_coreFactory(new QorVynCoreSymbolLibraryFactory) {}

QorVynSymbolLibraryFactory::QorVynSymbolLibraryFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreSymbolLibraryFactory) {
  if (!TakeContextProxy(iContext, true)) return;
  if (!QorVynFactoryToolbox::HasSheetOrientation(iContext)) return;
  QorIRyxStandard_var standardRep = QorVynFactoryToolbox::GetStandardRep(iContext);
  if (standardRep) {
    // A standard representation settles the matter: even when setting it fails, the name and
    // version below are not tried. The setter is virtual, but called from a constructor it runs
    // this class's version, not an override in a derived class.
    if (VYN_FAILED_HR(SetParamStandard(standardRep), "")) return;
    return;
  }
  QorUnicodeString name;
  int version = 0;
  // Compared with S_OK itself, so a success code such as S_FALSE also stops here and name and
  // version stay unused.
  if (VYN_FALSE(QorVynFactoryToolbox::GetStandardVersion(iContext, name, version) == S_OK, "")) return;
  if (VYN_FAILED_HR(SetParamStandardRuntime(name, version), "")) return;
}

QorVynSymbolLibraryFactory::~QorVynSymbolLibraryFactory() = default;

QorZebCoreFactory* QorVynSymbolLibraryFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorBaseUnknown_var QorVynSymbolLibraryFactory::BuildVynSymbolLibrary() {
  QorBaseUnknown_var library = BuildVynReference();
  // No interface is queried on the result, so unlike a build with a cast there is no built but
  // unusable reference to remove.
  if (VYN_NULL(library, "NULL handler")) return nullptr;
  return library;
}

HRESULT QorVynSymbolLibraryFactory::SetParamStandard(QorBaseUnknown* iStandard) {
  QorIDrwStandard_var standard(iStandard);
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  // The core factory's own error code is replaced by E_UNEXPECTED, so callers can't tell the
  // causes apart by the result.
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandard(standard), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSymbolLibraryFactory::SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandardRuntime(iStandardName, iVersion), "")) return E_UNEXPECTED;
  return S_OK;
}
