#include "visu2d/QorVynNavigateProviderManager.h"

// The dictionary cannot make the manager: only GetProviderManager does.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynNavigateProviderManager, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorVynNavigateProviderManager* QorVynNavigateProviderManager::PtrManager = nullptr;

QorVynNavigateProviderManager::QorVynNavigateProviderManager() = default;
QorVynNavigateProviderManager::~QorVynNavigateProviderManager() = default;

QorVynNavigateProviderManager* QorVynNavigateProviderManager::GetProviderManager() {
  // The library is called on its caller's thread; the first call comes from one thread.
  if (!PtrManager) PtrManager = new QorVynNavigateProviderManager;  // the platform allocator answers null
  return PtrManager;
}
