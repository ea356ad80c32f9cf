// Base of the extensions that give an object's authored (root) view feature: the deriving class
// names the feature container, the adapter finds the authored view in it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIContainer.h"
#include "QorIVynAuthViewsContainer.h"

class ExportedByVynModeler QorExtIVynAuthViewsContainerAdapter : public QorIVynAuthViewsContainer {
  QOR_DECLARE_CLASS(QorExtIVynAuthViewsContainerAdapter)
 public:
  QorExtIVynAuthViewsContainerAdapter();
  ~QorExtIVynAuthViewsContainerAdapter() override;

  /// A list holding the authored view feature, or an empty list.
  QorListValQorBaseUnknown_var ListAuthViews() override;
  /// The authored view feature as the container gives it (null included).
  QorBaseUnknown_var GetAuthView() override;
  /// The same list as ListAuthViews.
  QorListValQorBaseUnknown_var ListViews() override;
  /// The container that holds the authored views.
  virtual QorIContainer_var GetAuthViewsContainer() = 0;

 private:
  /// The container's authored view; false (after a check) when the container gives no access to it.
  bool FindAuthView(QorBaseUnknown_var& oAuthView);
};
