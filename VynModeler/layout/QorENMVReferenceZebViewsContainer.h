// The views of a product reference as the drawing infrastructure lists them: the presentations
// attached to the reference.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebViewsContainer.h"

class ExportedByVynModeler QorENMVReferenceZebViewsContainer : public QorZebViewsContainerAdapter {
  QOR_DECLARE_CLASS(QorENMVReferenceZebViewsContainer)
 public:
  QorENMVReferenceZebViewsContainer();
  ~QorENMVReferenceZebViewsContainer() override;

  /// The reference's presentations, in the order the presentation access lists them (an empty list
  /// for a reference presented nowhere); the output is emptied first. E_UNEXPECTED when the
  /// reference has no presentation access or the listing fails.
  HRESULT GetAllViews(QorListValQorBaseUnknown_var& oViews) override;
};
