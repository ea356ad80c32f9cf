// The persistent order of the PLM children of a modeler object (the sheet instances of a layout, the
// view instances of a sheet), read and written on the client core's reference of the entity whose
// children are ordered. A deriving extension names only that entity.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReorderPersistent.h"
#include "QorIPLMClientCoreReference.h"
#include "QorIPLMClientCoreTransaction.h"

/// Base adapter of `PLMIReorderPersistent`; it has no meta object of its own. Lists hold one
/// reference per entry; whoever empties a list releases its entries.
class ExportedByVynModeler QorVynReorderPersistentAdapter : public PLMIReorderPersistent {
 public:
  QorVynReorderPersistentAdapter();
  ~QorVynReorderPersistentAdapter() override;

  /// Applies a new order through the aggregating entity's reference. S_OK without doing anything
  /// when either list is empty; E_UNEXPECTED on any failure, nothing reordered.
  HRESULT SetChildrenOrder(QorListPtrQorIPLMComponent& iChildren, QorListPtrQorIPLMComponent& iNewOrder) override;
  /// Lists the children in their stored order into an empty output: mode 0 the instances, mode 1
  /// the representation instances, any other mode nothing (S_OK). E_UNEXPECTED on any failure, the
  /// output then as it was (a non-empty output) or empty.
  HRESULT GetChildrenOrder(int iMode, QorListPtrQorIPLMComponent& oChildren) override;
  /// 0 for every child; E_UNEXPECTED for a null child.
  HRESULT GetReorderStatus(QorIPLMComponent* iChild, int& oStatus) override;

  /// The PLM entity whose children are ordered; the output is emptied first.
  virtual HRESULT GetAggregatingEntity(QorBaseUnknown_var& oEntity) = 0;

 private:
  /// The aggregating entity as the client core's reference; null (after a check) on failure.
  QorIPLMClientCoreReference_var AggregatingReference();
  /// A list of child components as specialised entities, each with a reference, into an empty
  /// target: E_UNEXPECTED for an empty source or a non-empty target, E_FAIL (target emptied) when
  /// an element is null, has a status other than 0 or is no specialised entity.
  HRESULT ConvertList(const QorListPtrQorIPLMComponent& iSource, int iStatus,
                      QorListPtrQorIPLMClientCoreSpecializedEntity& ioTarget);
};
