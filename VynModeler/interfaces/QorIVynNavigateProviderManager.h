// The registry of navigation providers of the modeler.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynNavigateProviderManager_OPS(X)                                 \
  /** A copy of the providers, in the order they were added. */               \
  X(QorListValQorBaseUnknown_var, GetProviders, (), ())                       \
  /** Appends the provider, also when it is in the list already. */           \
  X(HRESULT, AddProvider, (const QorBaseUnknown_var& iProvider), (iProvider)) \
  /** Removes the provider from the list; S_OK also when it was not there. */ \
  X(HRESULT, RemoveProvider, (const QorBaseUnknown_var& iProvider), (iProvider))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynNavigateProviderManager, QorBaseUnknown,
                      QorIVynNavigateProviderManager_OPS)
