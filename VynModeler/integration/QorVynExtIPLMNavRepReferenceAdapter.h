// Base of the PLM navigation's view of the modeler's representations: the feature container of a
// representation asked for an interface, and the preparation of the representation. Listing the
// representation instances and telling shape representations apart are the deriving classes'.
#pragma once

#include "frame/QorVynExport.h"

#include "QorPLMNavAdapters.h"

class ExportedByVynModeler QorVynExtIPLMNavRepReferenceAdapter : public QorPLMNavRepReferenceAdapter {
  QOR_DECLARE_CLASS(QorVynExtIPLMNavRepReferenceAdapter)
 public:
  QorVynExtIPLMNavRepReferenceAdapter();
  ~QorVynExtIPLMNavRepReferenceAdapter() override;

  /// The container of the description asked for the interface: E_NOINTERFACE (silently) when it
  /// does not answer; E_UNEXPECTED when there is no such container. *oObject is null unless S_OK.
  HRESULT GetFeatContainerInterface(const VynFeatContInfo& iContainer, const IID& iIID, void** oObject) override;
  /// Passed to the modeler representation.
  HRESULT PrepareRepresentation(int iMode) override;

 protected:
  /// Empties the list, then puts in the representation's instances that answer the navigation of
  /// representation instances. The count of instances must be iExpected (0 or 1), else E_UNEXPECTED.
  HRESULT ListExpectedRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances, int iExpected);
};
