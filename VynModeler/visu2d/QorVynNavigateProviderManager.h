// The process-wide component that holds the registry of navigation providers: made at the first
// GetProviderManager and kept until the process ends. Callers reach the registry by asking it for
// QorIVynNavigateProviderManager.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

class ExportedByVynModeler QorVynNavigateProviderManager : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynNavigateProviderManager)
 public:
  /// The single manager, made at the first call; lent (no reference for the caller).
  static QorVynNavigateProviderManager* GetProviderManager();

  /// The single manager, null until the first GetProviderManager.
  static QorVynNavigateProviderManager* PtrManager;

 private:
  QorVynNavigateProviderManager();
  ~QorVynNavigateProviderManager() override;
};
