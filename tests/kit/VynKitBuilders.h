// Single components of a document, each built through the core library's factories in the current
// PLM session; readers of the log; and the fixture of tests that build their own components.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QorZebCoreFactory;

namespace VynKit {

/// Fragments of check lines, for `CheckLines`.
inline constexpr char kNullHandler[] = "ON POINTER : NULL handler";
inline constexpr char kNullPointer[] = "ON POINTER :  [";
inline constexpr char kBoolFalse[] = "BOOL IS FALSE:  [";

/// The number of check lines in the log holding a fragment.
int CheckLines(const std::string& iFragment);

/// A new reference built by a core factory with a creation type of that name (none when null).
QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationType = nullptr);
QorBaseUnknown_var NewLayout();
QorBaseUnknown_var NewSheet();
/// A view of a creation type ("VYNCapture", "MBDView", ...; a plain view when null).
QorBaseUnknown_var NewView(const char* iCreationType = nullptr);
QorBaseUnknown_var NewAnnotationSet();
QorBaseUnknown_var NewSupplementalGeometry();
QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout);
QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent);
QorBaseUnknown_var NewSupplementalGeometryInstance(QorBaseUnknown* iGeometry, QorBaseUnknown* iParent);

/// Makes a stand-in component stop answering an interface (before it is first asked for).
void Withhold(QorBaseUnknown* iComponent, const IID& iIID);
/// The components of a list, for comparisons by identity.
std::vector<QorBaseUnknown*> ImplsOf(const QorListValQorBaseUnknown_var& iList);

}  // namespace VynKit

/// A fresh PLM session per test (current while the test runs), every failure switch reset, log and
/// recorder cleared; at the end nothing may outlive the test.
class VynSessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QorPLMSession& Session() { return *m_session; }

 private:
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};
