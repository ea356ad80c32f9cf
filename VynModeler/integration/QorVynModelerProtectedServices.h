// Services for other libraries: the components that attach a component as a presentation, and
// whether a feature lives in a view.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynView.h"
#include "QorListVal.h"

class ExportedByVynModeler QorVynModelerProtectedServices {
 public:
  QorVynModelerProtectedServices() = delete;
  /// Appends the components from which a "VYNAttachedPresentation" relation points at the component
  /// (once per relation); nothing when the key "VYNModeler01" is not declared. S_OK, or
  /// E_UNEXPECTED when the browse cannot start.
  static HRESULT GetListOfAttachingComponents(const QorBaseUnknown_var& iComponent,
                                              QorListValQorBaseUnknown_var& ioList);
  /// 1 when the feature and the view's core view feature share a feature container, else 0.
  static int IsComponentInView(const QorIVynView_var& iView, const QorBaseUnknown_var& iComponent);
};
