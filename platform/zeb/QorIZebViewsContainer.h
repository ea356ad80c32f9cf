// The views placed on a sheet as the drawing infrastructure sees them, and the platform's adapter.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIZebViewsContainer_OPS(X)                                                                      \
  /** position 1: the elements of GetAllViews that answer the interface, in order. */                     \
  X(HRESULT, GetViewList, (QorListValQorBaseUnknown_var & oViews, const IID& iFilter), (oViews, iFilter)) \
  /** position 2: the 1-based position of a view among those elements; S_FALSE when absent. */            \
  X(HRESULT, GetViewNumber, (const QorBaseUnknown_var& iView, int& oNumber, const IID& iFilter),          \
    (iView, oNumber, iFilter))                                                                            \
  /** position 3: the number of those elements. */                                                        \
  X(HRESULT, GetNumberOfViews, (int& oCount, const IID& iFilter), (oCount, iFilter))                      \
  /** position 4: every view instance (the implementer's). */                                             \
  X(HRESULT, GetAllViews, (QorListValQorBaseUnknown_var & oViews), (oViews))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebViewsContainer, QorBaseUnknown, QorIZebViewsContainer_OPS)

/// The platform's adapter: the first three operations over GetAllViews. An element is kept when it
/// answers the filter's interface (every component answers IID_QorBaseUnknown); a view is found by
/// its component. A failure of GetAllViews is returned unchanged, with the outputs untouched.
class QOR_OM_EXPORT QorZebViewsContainerAdapter : public QorIZebViewsContainer {
  QOR_DECLARE_CLASS(QorZebViewsContainerAdapter)
 public:
  QorZebViewsContainerAdapter();
  ~QorZebViewsContainerAdapter() override;
  HRESULT GetViewList(QorListValQorBaseUnknown_var& oViews, const IID& iFilter) override;
  HRESULT GetViewNumber(const QorBaseUnknown_var& iView, int& oNumber, const IID& iFilter) override;
  HRESULT GetNumberOfViews(int& oCount, const IID& iFilter) override;
};
