// The test kit of the modeler: one fixture that starts and ends every test clean, empty sessions and
// a small real document built through the core factories, the builders of single components, the
// reader of check lines and the doubles of (late type, interface) pairs. Include this header alone.
//
//   TEST_F(VynKitTest, Something) {
//     VynTestDocument doc;                    // built; records nothing
//     QorIVynCoreViewsContainer_var c(doc.sheet1);
//     ...
//   }                                          // dropped: no component is left
#pragma once

#include "QorOMClassKit.h"
#include "QorPLMSession.h"
#include "VynCheckLines.h"
#include "VynDoubles.h"
#include "VynInterfaceStubs.h"
#include "VynKitBuilders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// The fixture of every test: before and after the test, every failure switch, test switch, setting
/// repository, message catalog, standard catalog, observable result and the modeler's settings are
/// reset, the log and the recorder cleared and the connections of visualisation events forgotten;
/// at the end no component, core factory or loadable-data key made during the test may be left alive.
class VynKitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Resets every switch and setting (as done before and after each test).
  static void ResetEverything();
  /// Clears the log and the recorder (after a test's own set-up, say).
  static void ClearTraces();

  /// Live components when the test started.
  long m_liveAtStart = 0;

 private:
  int m_factoriesAtStart = 0;
  int m_keysAtStart = 0;
};

/// VynKitTest with a fresh PLM session per test, current while the test runs and dropped before the
/// leak check.
class VynSessionTest : public VynKitTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  QorPLMSession& Session() { return *m_session; }
  /// Drops the session (and every component it made) before the end of the test.
  void CloseSession() { m_session.reset(); }

  std::unique_ptr<QorPLMSession> m_session;
};

/// Sets an environment variable (null: unsets it) for a scope and makes the modeler's settings read
/// again; restores the variable at the end.
class VynScopedSetting {
 public:
  VynScopedSetting(const char* iName, const char* iValue);
  ~VynScopedSetting();
  VynScopedSetting(const VynScopedSetting&) = delete;
  VynScopedSetting& operator=(const VynScopedSetting&) = delete;

 private:
  std::string m_name;
  bool m_had = false;
  std::string m_old;
};

/// A fresh PLM session, current while it lives, with nothing in it; components are built into it
/// with the builders of VynKit.
class VynTestSession {
 public:
  VynTestSession();
  ~VynTestSession();
  VynTestSession(const VynTestSession&) = delete;
  VynTestSession& operator=(const VynTestSession&) = delete;

  QorPLMSession& Session() { return *m_session; }
  QorBaseUnknown_var NewSheet() { return VynKit::NewSheet(); }
  /// A view; a creation type name selects its kind ("VYNCapture", "MBDView", ...), empty for a view.
  QorBaseUnknown_var NewView(const char* iCreationTypeName = nullptr) { return VynKit::NewView(iCreationTypeName); }
  static QorBaseUnknown_var PlaceViewRadians(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0,
                                             double iY = 0.0, double iAngleRadians = 0.0, double iScale = 1.0) {
    return VynKit::PlaceViewRadians(iReference, iParent, iX, iY, iAngleRadians, iScale);
  }
  static QorBaseUnknown_var PlaceViewDegrees(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0,
                                             double iY = 0.0, double iAngleDegrees = 0.0, double iScale = 1.0) {
    return VynKit::PlaceViewDegrees(iReference, iParent, iX, iY, iAngleDegrees, iScale);
  }
  /// A component of a late type that answers none of the modeler's interfaces.
  QorBaseUnknown_var NewForeign(const char* iLateType);
  /// Drops the session and every component it made.
  void Close() { m_session.reset(); }

 private:
  std::unique_ptr<QorPLMSession> m_session;
};

/// The document, labelled for the recorder:
///
///   Layout.1 ── SheetInstance.1 → Sheet.1 ── ViewInstance.1 → View.1
///            │                            └─ CaptureInstance.2 → Capture.1 (the capture placed on the sheet)
///            └─ SheetInstance.2 → Sheet.2 ── ViewInstance.2 → View.2
///   AnnotationSet.1 ── CaptureInstance.1 → Capture.1
///                   ├─ MBDViewInstance.1 → MBDView.1
///                   └─ SupplementalGeometryInstance.1 → SupplementalGeometry.1 (kept out of the views container)
///
/// Every reference has its stream, feature container and core view feature (see QorVynCoreFactories.h).
/// The members are released before the session, so dropping the document frees every component.
class VynTestDocument : public VynTestSession {
 public:
  VynTestDocument();
  ~VynTestDocument();

  QorBaseUnknown_var layout;
  QorBaseUnknown_var sheet1;
  QorBaseUnknown_var sheet2;
  QorBaseUnknown_var sheetInstance1;
  QorBaseUnknown_var sheetInstance2;
  QorBaseUnknown_var view1;
  QorBaseUnknown_var view2;
  QorBaseUnknown_var viewInstance1;
  QorBaseUnknown_var viewInstance2;
  QorBaseUnknown_var annotationSet;
  QorBaseUnknown_var capture;
  QorBaseUnknown_var captureInstance;  // in the annotation set
  QorBaseUnknown_var captureOnSheet;   // on sheet 1
  QorBaseUnknown_var mbdView;
  QorBaseUnknown_var mbdViewInstance;  // in the annotation set
  QorBaseUnknown_var supplementalGeometry;
  QorBaseUnknown_var supplementalGeometryInstance;  // in the annotation set
};
