// The current context of visualisation builds: the objects pushed, innermost last.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"

#include <vector>

class QOR_OM_EXPORT QorZebCurrentContextServices {
 public:
  /// E_INVALIDARG for null; failure switch QorVisuTestSwitches::PushObjectInContext.
  static HRESULT PushObjectInContext(const QorBaseUnknown_var& iObject);
  /// E_FAIL when nothing is pushed; failure switch QorVisuTestSwitches::PopObjectInContext.
  static HRESULT PopObjectInContext();
  /// The innermost object, or null.
  static QorBaseUnknown_var GetCurrentObject();
  static int GetDepth();
};

/// While one lives, the pushes of its thread are remembered: for each push, the objects in context
/// after it, innermost first (the context a build ran in, for tests).
class QOR_OM_EXPORT QorZebContextPushes {
 public:
  QorZebContextPushes();
  ~QorZebContextPushes();
  QorZebContextPushes(const QorZebContextPushes&) = delete;
  QorZebContextPushes& operator=(const QorZebContextPushes&) = delete;

  const std::vector<std::vector<QorBaseUnknown*>>& Stacks() const { return m_stacks; }

 private:
  friend class QorZebCurrentContextServices;
  std::vector<std::vector<QorBaseUnknown*>> m_stacks;
  QorZebContextPushes* m_previous;
};
