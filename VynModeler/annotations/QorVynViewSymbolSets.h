// The symbol sets, symbol containers and route containers of views, diagrams, location plans,
// captures and background-view representations.
#pragma once

#include "annotations/QorVynViewSymbolSetAdapter.h"

#include "QorIVynRouteContainer.h"
#include "QorVynSymbolContainerAdapter.h"

/// Views and their kinds, captures: the symbol set of the core view feature.
class QorVynViewSymbolSet : public QorVynViewSymbolSetAdapter {
  QOR_DECLARE_CLASS(QorVynViewSymbolSet)
 public:
  QorIVynCoreAuthView_var GetSymbolSetCoreView() override;
};

/// Background-view representations: the authoring view of the view-stream feature container.
class QorVynBackgroundViewSymbolSet : public QorVynViewSymbolSetAdapter {
  QOR_DECLARE_CLASS(QorVynBackgroundViewSymbolSet)
 public:
  QorIVynCoreAuthView_var GetSymbolSetCoreView() override;
};

/// Lists the symbols and routes through the symbol library's adapter, unchanged.
class QorVynViewSymbolContainer : public QorVynSymbolContainerAdapter {
  QOR_DECLARE_CLASS(QorVynViewSymbolContainer)
};

/// Takes a route out through the object's own symbol set (its fourth operation): E_UNEXPECTED after a
/// check when there is none or it fails, S_OK for any success.
class QorVynViewRouteContainer : public QorIVynRouteContainer {
  QOR_DECLARE_CLASS(QorVynViewRouteContainer)
 public:
  HRESULT RemoveRoute(QorBaseUnknown* iRoute) override;
};
