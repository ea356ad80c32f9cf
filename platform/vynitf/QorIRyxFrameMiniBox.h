// The frame mini-box of a view: the 2D box of its framed 3D content, given by providers that the
// view's frame controller keeps.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#include <type_traits>

#define QorIRyxFrameMiniBoxController_OPS(X)                                             \
  /** position 1: registers a provider (once); S_FALSE when it is registered already. */ \
  X(HRESULT, AddMiniBoxProvider, (const QorBaseUnknown_var& iProvider), (iProvider))     \
  /** position 2: withdraws a provider; S_FALSE when it was not registered. */           \
  X(HRESULT, RemoveMiniBoxProvider, (const QorBaseUnknown_var& iProvider), (iProvider))

// clang-format off
QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIRyxFrameMiniBoxController, QorBaseUnknown)
  QorIRyxFrameMiniBoxController_OPS(QOR_OM_PURE_OP)
  /// position 3: the object whose framed content the controller measures (the capture a capture
  /// instance shows). A controller that takes no such object answers E_NOTIMPL.
  virtual HRESULT SetProvider(const QorBaseUnknown_var& iProvider) {
    (void)iProvider;
    return E_NOTIMPL;
  }
};
// clang-format on
QOR_DECLARE_HANDLE(QOR_OM_EXPORT, QorIRyxFrameMiniBoxController);

/// The tie forwards the three operations; the third reaches the class when it has one.
template <class Top, class Policy>
class QorTieFwd_QorIRyxFrameMiniBoxController : public QorTieFwd_QorBaseUnknown<Top, Policy> {
 public:
  QorIRyxFrameMiniBoxController_OPS(QOR_OM_TIE_FORWARDER) HRESULT
      SetProvider(const QorBaseUnknown_var& iProvider) override {
    if constexpr (requires(typename Policy::Class * c) { c->SetProvider(iProvider); }) {
      QorTieAccess<Policy> qorAccess(this);
      return qorAccess.Target()->SetProvider(iProvider);
    } else {
      return Top::SetProvider(iProvider);
    }
  }
};

/// The frame mini-box controller that views, captures and their instances answer: it keeps its
/// providers weakly, each once, in the order they came, and the one object whose framed content it
/// measures (SetProvider: S_OK, the last given replaces the one before; E_INVALIDARG for null).
class QOR_OM_EXPORT QorRyxFrameMiniBoxProviders {
 public:
  /// The providers registered with the object's controller, in order (none for an object without).
  static QorListValQorBaseUnknown_var Of(QorBaseUnknown* iObject);
  /// The object SetProvider gave the object's controller, while it lives; null otherwise.
  static QorBaseUnknown_var MeasuredOf(QorBaseUnknown* iObject);
};
