// The document test kit: a small real document made through the core factories in a fresh PLM
// session, and the fixture of tests that use it.
//
//   TEST_F(VynKitTest, Something) {
//     VynTestDocument doc;                    // built; records nothing
//     QorIVynCoreViewsContainer_var c(doc.sheet1);
//     ...
//   }                                          // dropped: no component is left
#pragma once

#include "QorOMClassKit.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

class QorZebCoreFactory;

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
class VynTestDocument {
 public:
  VynTestDocument();
  ~VynTestDocument();
  VynTestDocument(const VynTestDocument&) = delete;
  VynTestDocument& operator=(const VynTestDocument&) = delete;

  QorPLMSession& Session() { return m_session; }

  /// A new reference built by a core factory with a creation type of that name (none when null).
  static QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationTypeName = nullptr);
  /// A new view of a creation type ("VYNView" when null: a plain view; "VYNCapture", "MBDView", ...).
  static QorBaseUnknown_var BuildView(const char* iCreationTypeName = nullptr);
  /// Places a reference under a parent through the core view-instance factory (angle in radians).
  static QorBaseUnknown_var PlaceView(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0,
                                      double iY = 0.0, double iScale = 1.0, double iAngle = 0.0);
  /// A new sheet instance of a sheet under a layout.
  static QorBaseUnknown_var PlaceSheet(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout);

 private:
  QorPLMSession m_session;  // first made, last gone

 public:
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

/// Fixture of tests over the stand-ins: resets every failure switch and the core's tracing, clears
/// the log and the event recorder, and checks at the end that no component was left alive.
class VynKitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Live components when the test started.
  long m_liveAtStart = 0;
};
