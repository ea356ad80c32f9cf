// A guard over PLM components made during a change: while it is active, its destruction takes the
// registered components out of their session (recorded as "plm Clean(<label>)").
#pragma once

#include "QorOMHandle.h"

#include <vector>

class QOR_OM_EXPORT QorVynCorePLMComponentsCleaner {
 public:
  QorVynCorePLMComponentsCleaner();
  ~QorVynCorePLMComponentsCleaner();
  QorVynCorePLMComponentsCleaner(const QorVynCorePLMComponentsCleaner&) = delete;
  QorVynCorePLMComponentsCleaner& operator=(const QorVynCorePLMComponentsCleaner&) = delete;

  /// Registers a component (kept weakly); E_INVALIDARG for null.
  HRESULT Register(QorBaseUnknown* iComponent);
  /// The registered components stay as they are.
  void Deactivate() { m_active = false; }
  bool IsActive() const { return m_active; }

 private:
  std::vector<QorBaseUnknown_WR> m_components;
  bool m_active = true;
};
