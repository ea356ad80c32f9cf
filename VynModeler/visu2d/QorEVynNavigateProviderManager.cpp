/*
 * Keeps the providers in one list member. AddProvider and RemoveProvider pass their argument to
 * that list without testing it and report S_OK in every case.
 */
#include "visu2d/QorEVynNavigateProviderManager.h"

#include "frame/QorVynRegistration.h"

// The manager's class name is its late type.
QOR_IMPLEMENT_CLASS(QorEVynNavigateProviderManager, TypeOfClass_DataExtension, QorBaseUnknown,
                    "QorVynNavigateProviderManager")
VYN_REGISTER_BOA(QorIVynNavigateProviderManager, QorEVynNavigateProviderManager)

QorEVynNavigateProviderManager::QorEVynNavigateProviderManager() = default;
QorEVynNavigateProviderManager::~QorEVynNavigateProviderManager() = default;

QorListValQorBaseUnknown_var QorEVynNavigateProviderManager::GetProviders() { return m_providers; }

HRESULT QorEVynNavigateProviderManager::AddProvider(const QorBaseUnknown_var& iProvider) {
  // Duplicates are not looked for: adding A, B, A leaves three entries, and a single
  // RemoveProvider(A) then leaves B alone.
  m_providers.Append(iProvider);
  return S_OK;
}

HRESULT QorEVynNavigateProviderManager::RemoveProvider(const QorBaseUnknown_var& iProvider) {
  m_providers.RemoveValue(iProvider);
  return S_OK;
}
