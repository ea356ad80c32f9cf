// Base of the symbol-reference sets of representations: the symbol references and the default one
// live in one manager feature ("VynSymbolRefManager" of "VynSymb.feat") in a container that the
// deriving class names; the base finds the manager (making it for the first creation or addition)
// and forwards every operation to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIContainer.h"
#include "QorIVynSymbolReferenceSet.h"

class ExportedByVynModeler QorVynSymbolReferenceSetAdapter : public QorIVynSymbolReferenceSet {
  QOR_DECLARE_CLASS(QorVynSymbolReferenceSetAdapter)
 public:
  ~QorVynSymbolReferenceSetAdapter() override;
  QorVynSymbolReferenceSetAdapter(const QorVynSymbolReferenceSetAdapter&) = delete;
  QorVynSymbolReferenceSetAdapter& operator=(const QorVynSymbolReferenceSetAdapter&) = delete;

  /// The manager's new reference (the manager made when missing); null, after a failed check, when
  /// no manager can be had.
  QorBaseUnknown_var CreateVynSymbolReference() override;
  /// The manager's answer; S_OK with the list untouched when there is no manager.
  HRESULT ListVynSymbolReferences(QorListValQorBaseUnknown_var& ioReferences) override;
  /// The manager's answer; E_UNEXPECTED, after a failed check, for a null reference or no manager.
  HRESULT SetAsDefaultSymbolReference(QorBaseUnknown* iReference) override;
  /// The manager's answer; null (nothing logged) when there is no manager.
  QorBaseUnknown_var GetDefaultSymbolReference() override;
  /// The manager's copy of the reference (the manager made when missing); null as for a creation.
  QorBaseUnknown_var CreateVynSymbolReferenceFromExisting(QorBaseUnknown* iReference) override;
  /// The manager's answer (the manager made when missing); E_UNEXPECTED, after a failed check, when
  /// no manager can be had.
  HRESULT AddSymbolReference(QorBaseUnknown* iReference) override;
  /// The container that holds the manager.
  virtual QorIContainer_var GetVynSymbolReferenceContainer() = 0;

 protected:
  QorVynSymbolReferenceSetAdapter();

 private:
  /// The single component of the container answering QorIVynSymbolReferenceSet; null when there is
  /// none (nothing logged) or, after a failed check, no container, a failed listing or more than one
  /// (oAmbiguous set then).
  QorBaseUnknown_var GetVynSymbolRefManager(bool* oAmbiguous = nullptr);
  /// A new manager in the container; null, after a failed check, when a manager is there already,
  /// there is no container or the instantiation fails.
  QorBaseUnknown_var CreateVynSymbolRefManager();
  /// The manager, made when none is found (but not beside several ones); null when none can be had.
  QorBaseUnknown_var FindOrCreateManager();
};
