// Factory of symbol libraries.
#pragma once

#include "frame/QorVynExport.h"

#include "QorUnicodeString.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

/// Builds symbol libraries through their core factory; answers QorIVynSymbolLibraryFactory
/// through a tie.
class ExportedByVynModeler QorVynSymbolLibraryFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynSymbolLibraryFactory)
 public:
  QorVynSymbolLibraryFactory();
  /// Stops on a failed SetParamCreationProxy; reads a standard only when the context carries a
  /// sheet orientation: its standard representation, else the standard's name and version.
  explicit QorVynSymbolLibraryFactory(const QorInstanciationContext* iContext);
  ~QorVynSymbolLibraryFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;
  /// The built component itself, or null after a check.
  virtual QorBaseUnknown_var BuildVynSymbolLibrary();
  /// The standard given as a component answering QorIDrwStandard.
  virtual HRESULT SetParamStandard(QorBaseUnknown* iStandard);
  virtual HRESULT SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion);

 private:
  std::unique_ptr<QorVynCoreSymbolLibraryFactory> m_coreFactory;  // null only when its allocation failed
};
