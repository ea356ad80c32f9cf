// The 2D-layout filters of views, view instances, location-plan views, captures and MBD views,
// answered by their authored view feature: each class finds that feature once (a view instance
// through its view), keeps it weakly and passes every call on to the same interface of it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIFiltersObservable.h"
#include "QorIWxnFilterAppliContextFactory.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterFactory.h"
#include "QorIWxnVisuFilters.h"
#include "QorZebFilterStrategyDelegate.h"

/// The cache of the authored view feature and its resolution for one interface. A failed step is a
/// "NULL handler" check and gives a null handle; the cache, once filled, is kept even when the
/// feature does not answer the interface.
class ExportedByVynModeler QorVynAuthoredViewCache {
 public:
  /// The authored view feature whose cast to the interface is asked (null after a check when
  /// unresolvable or when it does not answer it).
  QorBaseUnknown_var ResolveFor(QorBaseUnknown* iComponent, const IID& iIID);

 private:
  QorBaseUnknown_var ResolveComponent(QorBaseUnknown* iComponent);
  QorBaseUnknown_WR m_authoredView;
};

class ExportedByVynModeler QorEVynViewFilterAppliContextFactory : public QorIWxnFilterAppliContextFactory {
  QOR_DECLARE_CLASS(QorEVynViewFilterAppliContextFactory)
 public:
  /// A null handle when the authored view cannot be reached.
  QorBaseUnknown_var CreateAppliContext(QorBaseUnknown* iObject) override;

 private:
  QorVynAuthoredViewCache m_cache;
};

class ExportedByVynModeler QorEVynViewFilterFactory : public QorIWxnVisuFilterFactory {
  QOR_DECLARE_CLASS(QorEVynViewFilterFactory)
 public:
  HRESULT CreateVisuFilter(QorBaseUnknown* iContext, QorBaseUnknown_var& oFilter, int iKind) override;
  HRESULT CreateVisuFilterFromDefinition(QorBaseUnknown* iDefinition, QorBaseUnknown* iContext,
                                         QorBaseUnknown_var& oFilter) override;

 private:
  QorVynAuthoredViewCache m_cache;
};

class ExportedByVynModeler QorEVynViewFilterStrategy : public QorZebFilterStrategyDelegate {
  QOR_DECLARE_CLASS(QorEVynViewFilterStrategy)
 public:
  /// The extension's own component, with a reference added.
  QorBaseUnknown_var GetStrategyOwner() override;
  /// The authored view's strategy, or null.
  QorIWxnFilterStrategy_var GetDelegateStrategy() override;

 private:
  QorVynAuthoredViewCache m_cache;
};

class ExportedByVynModeler QorEVynViewVisuFilter : public QorIWxnViewVisuFilter {
  QOR_DECLARE_CLASS(QorEVynViewVisuFilter)
 public:
  HRESULT GetVisuFilter(const IID& iIID, void** oFilter) override;
  HRESULT SetVisuFilter(QorBaseUnknown* iFilter) override;
  HRESULT UpdateVisuFilter() override;
  HRESULT AddListener(QorBaseUnknown* iListener) override;
  HRESULT RemoveListener(QorBaseUnknown* iListener) override;

 private:
  QorVynAuthoredViewCache m_cache;
};

/// Also the observers of the filters (QorIFiltersObservable, through a tie).
class ExportedByVynModeler QorEVynViewVisuFilters : public QorIWxnVisuFilters {
  QOR_DECLARE_CLASS(QorEVynViewVisuFilters)
 public:
  HRESULT ListVisuFilters(QorListValQorBaseUnknown_var& ioFilters) override;
  HRESULT GetVisuFilterAt(int iRank, QorUnicodeString& oName, QorBaseUnknown_var& oFilter) override;
  HRESULT SetCurrentVisuFilter(const QorUnicodeString& iName) override;
  HRESULT AddObserver(QorBaseUnknown* iObserver);
  HRESULT RemoveObserver(QorBaseUnknown* iObserver);

 private:
  QorIFiltersObservable_var Observable();
  QorVynAuthoredViewCache m_cache;
};
