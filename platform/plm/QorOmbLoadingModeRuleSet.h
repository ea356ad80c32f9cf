// Loading rules of PLM opening: how far an opener goes from each element it opens.
#pragma once

#include "QorOMTypes.h"

#include <string>

/// A value: default-constructed it holds no rule, and an opener opens the elements alone.
/// The predefined modes:
///   0  structure: each element with the instances aggregated under it (core type 1);
///   5  content: each element with every child aggregated under it (instances, representation
///      instances, connections), and the content of every opened reference is loaded.
class QOR_OM_EXPORT QorOmbLoadingModeRuleSet {
 public:
  static constexpr int kNoRule = -1;
  static constexpr int kStructure = 0;
  static constexpr int kContent = 5;

  /// Replaces the rules by a predefined mode (0 or 5). E_INVALIDARG for another mode, E_FAIL when
  /// the switch QorAdpTestSwitches::ApplyPredefinedRules is set; the rules are unchanged then.
  HRESULT ApplyPredefinedRules(int iMode);
  /// The predefined mode applied last; kNoRule when none.
  int PredefinedMode() const { return m_mode; }
  bool IsEmpty() const { return m_mode == kNoRule; }
  /// Whether an opened element brings the instances aggregated under it.
  bool OpensInstances() const { return m_mode == kStructure || m_mode == kContent; }
  /// Whether an opened element brings its other children, and references their content.
  bool OpensContent() const { return m_mode == kContent; }
  /// "none", "mode 0" or "mode 5".
  std::string Describe() const;

  friend bool operator==(const QorOmbLoadingModeRuleSet& a, const QorOmbLoadingModeRuleSet& b) {
    return a.m_mode == b.m_mode;
  }

 private:
  int m_mode = kNoRule;
};
