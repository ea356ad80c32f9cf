// The display context in which a representation is asked for: the viewpoint that shows it and a
// display mode of the caller's.
#pragma once

#include "QorOMTypes.h"

class QorViewpoint;

class QOR_OM_EXPORT QorVisRepContext {
 public:
  QorVisRepContext() = default;
  QorVisRepContext(QorViewpoint* iViewpoint, int iMode) : m_viewpoint(iViewpoint), m_mode(iMode) {}
  /// Lent; may be null.
  QorViewpoint* GetViewpoint() const { return m_viewpoint; }
  int GetMode() const { return m_mode; }

 private:
  QorViewpoint* m_viewpoint = nullptr;
  int m_mode = 0;
};
