// Failure switches of the platform stand-ins: a test makes one platform operation fail on demand.
#pragma once

#include "QorOMTypes.h"

#include <atomic>
#include <string>

/// One switch per platform operation whose failure a caller handles. The operation asks
/// `ShouldFail()` once per call; a switch is off until a test sets it.
///
///   QorCoreTestSwitches::SetOrientation.FailAlways();   // every call fails
///   QorCoreTestSwitches::SetFormatSize.FailNext();      // only the next call fails
///   QorCoreTestSwitches::SetFormatName.FailAfter(2);    // two calls succeed, then every call fails
class QOR_OM_EXPORT QorFailureSwitch {
 public:
  explicit QorFailureSwitch(const char* iName);
  ~QorFailureSwitch();
  QorFailureSwitch(const QorFailureSwitch&) = delete;
  QorFailureSwitch& operator=(const QorFailureSwitch&) = delete;

  void FailAlways();
  void FailNext(int iCount = 1);
  void FailAfter(int iSuccesses);
  /// Off again; the call count restarts at 0.
  void Reset();
  /// Asked by the operation at each call: true when this call must fail.
  bool ShouldFail();
  /// Calls made since the last reset.
  int Calls() const { return m_calls.load(); }
  bool IsSet() const;
  const char* Name() const { return m_name.c_str(); }

  /// Resets every switch of every stand-in.
  static void ResetEverySwitch();

 private:
  enum Mode : int { Off, Always, Next, After };
  std::string m_name;
  std::atomic<int> m_mode{Off};
  std::atomic<int> m_count{0};
  std::atomic<int> m_calls{0};
};
