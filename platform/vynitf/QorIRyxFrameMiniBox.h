// The frame mini-box of a view: the 2D box of its framed 3D content, given by providers that the
// view's frame controller keeps.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIRyxFrameMiniBoxController_OPS(X)                                             \
  /** position 1: registers a provider (once); S_FALSE when it is registered already. */ \
  X(HRESULT, AddMiniBoxProvider, (const QorBaseUnknown_var& iProvider), (iProvider))     \
  /** position 2: withdraws a provider; S_FALSE when it was not registered. */           \
  X(HRESULT, RemoveMiniBoxProvider, (const QorBaseUnknown_var& iProvider), (iProvider))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxFrameMiniBoxController, QorBaseUnknown, QorIRyxFrameMiniBoxController_OPS)

/// The frame mini-box controller that views, captures and their instances answer: it keeps its
/// providers weakly, each once, in the order they came.
class QOR_OM_EXPORT QorRyxFrameMiniBoxProviders {
 public:
  /// The providers registered with the object's controller, in order (none for an object without).
  static QorListValQorBaseUnknown_var Of(QorBaseUnknown* iObject);
};
