// Presentations of a PLM reference (product, functional or logical), kept as presentation
// connections aggregated under the presented reference.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynPresentationAccess.h"

/// Attaches, lists and detaches presentations over the connections of the reference that
/// GetPresentedReference names. Keeps no state: every operation reads the connections again.
/// E_UNEXPECTED is the only failure code.
class ExportedByVynModeler QorVynPresentationAccessAdapter : public QorIVynPresentationAccess {
 public:
  ~QorVynPresentationAccessAdapter() override;
  QorVynPresentationAccessAdapter(const QorVynPresentationAccessAdapter&) = delete;
  QorVynPresentationAccessAdapter& operator=(const QorVynPresentationAccessAdapter&) = delete;

  /// Adds one new connection to the presentation (which must answer QorIVynPLMEntity), even when
  /// one to it exists already.
  HRESULT AttachVynPresentation(QorBaseUnknown* iPresentation) override;
  /// Appends, without clearing the list, the presentation of every connection, loading each into
  /// the caller's bag.
  HRESULT ListVynPresentations(QorListValQorBaseUnknown_var& ioPresentations, QorOmbLifeCycleRootsBag& ioBag) override;
  /// Removes every connection to the presentation.
  HRESULT DetachVynPresentation(QorBaseUnknown* iPresentation) override;
  /// The reference that aggregates the connections; null when the object is none of the expected
  /// kind. Logs nothing.
  virtual QorBaseUnknown_var GetPresentedReference() = 0;

 protected:
  QorVynPresentationAccessAdapter();

  /// The presented reference of a kind: the object the specialised entity's lookup gives for the
  /// declared text of the PLM key; null when any step answers nothing.
  static QorBaseUnknown_var FindPresentedReference(QorBaseUnknown* iEntity, const char* iKey);

 private:
  HRESULT CleanupOnWrite();
  QorBaseUnknown_var CreatePresentationConnection();
  HRESULT ListPresentationConnections(QorListValQorBaseUnknown_var& oConnections);
};
