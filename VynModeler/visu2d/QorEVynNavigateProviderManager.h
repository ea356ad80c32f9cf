// The registry of navigation providers, on the process-wide navigate provider manager: a list of
// providers kept in the order they were added.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynNavigateProviderManager.h"

class ExportedByVynModeler QorEVynNavigateProviderManager : public QorIVynNavigateProviderManager {
  QOR_DECLARE_CLASS(QorEVynNavigateProviderManager)
 public:
  QorEVynNavigateProviderManager();
  ~QorEVynNavigateProviderManager() override;

  /// A copy of the list: later additions do not change it.
  QorListValQorBaseUnknown_var GetProviders() override;
  /// Appends, also a provider already listed; S_OK.
  HRESULT AddProvider(const QorBaseUnknown_var& iProvider) override;
  /// Removes every entry of that value; S_OK also when there was none.
  HRESULT RemoveProvider(const QorBaseUnknown_var& iProvider) override;

 private:
  QorListValQorBaseUnknown_var m_providers;
};
