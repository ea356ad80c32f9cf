// The components a layout presents (annotation sets), each recorded in an annotated-layout
// connection aggregated under the layout's base reference.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynPresentationSet.h"

class ExportedByVynModeler QorEVynLayoutVynPresentationSet : public QorIVynPresentationSet {
  QOR_DECLARE_CLASS(QorEVynLayoutVynPresentationSet)
 public:
  QorEVynLayoutVynPresentationSet();
  ~QorEVynLayoutVynPresentationSet() override;

  /// A new connection for a presentable component (twice added, twice presented).
  HRESULT AddPresentedComponent(const QorBaseUnknown_var& iComponent) override;
  /// Appends the presented components (the list is not emptied); S_FALSE when there is none, or at
  /// the first connection that gives none.
  HRESULT GetPresentedComponentList(QorListValQorBaseUnknown_var& ioComponents,
                                    QorOmbLifeCycleRootsBag& ioBag) override;
  /// Detaches the component from every connection that presents it; S_OK also when none does.
  HRESULT RemovePresentedComponent(const QorBaseUnknown_var& iComponent) override;
  /// Loads and appends the presented components; E_UNEXPECTED when one cannot be loaded.
  HRESULT LoadPresentedComponent(QorListValQorBaseUnknown_var& ioComponents, QorOmbLifeCycleRootsBag& ioBag) override;

 private:
  QorBaseUnknown_var GetBaseReference();
  QorBaseUnknown_var CreateAnnotatedVynLayoutConnection();
  QorListValQorBaseUnknown_var GetAnnotatedVynLayoutConnections();
  HRESULT CleanupOnWrite(const QorBaseUnknown_var& iConnection);
};
