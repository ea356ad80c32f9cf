// What the factory tests share: a fresh PLM session per test, leak and log checks, and readers of
// the check lines and recorded events.
#pragma once

#include "QorListVal.h"
#include "QorOMDictionary.h"
#include "QorOMHandle.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// The texts of the check lines logged since the last clear ("NULL handler", "", "Illegal arg", ...),
/// each with its kind: "<kind>|<text>".
std::vector<std::string> FactoryCheckLines();
/// The recorder's events since the last clear as "<kind> <text>", leaving out the kinds given.
std::vector<std::string> FactoryEvents(const std::vector<std::string>& iLeftOut = {"trace"});

/// Sets an environment variable (null: unsets it) for a scope and makes the library's readers read
/// again; restores the variable at the end.
class FactoriesScopedSetting {
 public:
  FactoriesScopedSetting(const char* iName, const char* iValue);
  ~FactoriesScopedSetting();
  FactoriesScopedSetting(const FactoriesScopedSetting&) = delete;
  FactoriesScopedSetting& operator=(const FactoriesScopedSetting&) = delete;

 private:
  std::string m_name;
  bool m_had = false;
  std::string m_old;
};

/// A fixture with its own PLM session; at the end, no component, core factory or loadable-data key
/// is left alive.
class FactoriesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Objects built through the entry points, with their parameters left at their defaults.
  QorBaseUnknown_var NewLayout();
  QorBaseUnknown_var NewSheet();
  QorBaseUnknown_var NewView(const char* iCreationType = nullptr);
  QorBaseUnknown_var NewAnnotationSet();
  QorBaseUnknown_var NewSupplementalGeometry();
  QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout);
  QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent);

  /// Components of the session.
  int SessionCount() const { return m_session ? m_session->Count() : 0; }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};
