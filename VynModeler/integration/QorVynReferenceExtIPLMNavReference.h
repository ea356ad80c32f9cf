// The PLM navigation's view of a modeler reference: its children of the kinds asked and its
// instances, handed out as navigation objects each with a reference for the caller (who releases
// every entry).
#pragma once

#include "frame/QorVynExport.h"

#include "QorPLMNavAdapters.h"

class ExportedByVynModeler QorVynReferenceExtIPLMNavReference : public QorPLMNavReferenceAdapter {
  QOR_DECLARE_CLASS(QorVynReferenceExtIPLMNavReference)
 public:
  QorVynReferenceExtIPLMNavReference();
  ~QorVynReferenceExtIPLMNavReference() override;

  /// Filters are the core types 1 (instances) and 3 (representation instances); a count of 0 asks
  /// for both, kind 1 first. A repeated filter is logged "Duplicated filter" and taken once; any
  /// other value, or a null filter array with a positive count, gives E_INVALIDARG; a negative count
  /// E_UNEXPECTED. The out list is emptied only once the children are listed.
  HRESULT ListChildren(QorListPtrQorIPLMNavEntity& oChildren, const int& iFilterCount, const int* iFilters) override;
  /// The reference's instances that answer the navigation of instances.
  HRESULT ListNavInstances(QorListPtrQorIPLMNavInstance& oInstances) override;
  /// A modeler reference has no occurrences: empties the list; E_INVALIDARG for a null context.
  HRESULT ListOccurrences(void* iContext, QorListPtrQorIPLMNavEntity& oOccurrences) override;
};
