/*
 * Gives tests a known starting state, a PLM session and a filled document, and checks that nothing
 * is left alive afterwards. Live objects, factories and keys are counted after the resets and
 * before a session is made, then compared once the session is gone. Scoped settings change an
 * environment variable and reset QorVynSettings after each change, so the next reading starts from
 * the new value.
 */
#include "VynTestKit.h"

#include "QorHvlKnowledgeServices.h"
#include "QorICutAndPastable.h"
#include "QorWxnClippingToolbox.h"

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorFailureSwitch.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorVynCoreFactories.h"
#include "QorZebObservable.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebSystemTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"
#include "frame/QorVynSettings.h"

#include <cstdlib>

// ---- the fixture ---------------------------------------------------------------------------------

void VynKitTest::ResetEverything() {
  QorFailureSwitch::ResetEverySwitch();
  QorCoreTestSwitches::ResetAll();  // with the visualisation and PLM switches, tracing, events delivery
  QorZebSystemTestSwitches::ResetAll();
  QorZebObservable::ResetAll();
  QorDrwStandardCatalog::ResetToBuiltIns();
  QorKBETestSwitches::ResetAll();
  QorWxnClippingToolbox::ResetAll();
  QorCutAndPasteTestSwitches::ResetAll();  // knowledge failure flags and the type dictionary
  QorZebVisuEventsToolbox::ForgetConnections();
  QorVynSettings::ResetForTests();
}

void VynKitTest::ClearTraces() {
  QorOMLog::Clear();
  QorOMRecorder::Clear();
}

void VynKitTest::SetUp() {
  // The resets come before the counts, so whatever they free or create belongs to the baseline and
  // is not taken for a leak.
  ResetEverything();
  ClearTraces();
  m_liveAtStart = QorOMRuntime::LiveObjects();
  m_factoriesAtStart = QorZebCoreFactory::LiveFactories();
  m_keysAtStart = QorOmbLoadableDataUniqueKey::LiveKeys();
}

void VynKitTest::TearDown() {
  ResetEverything();
  // Compared with the starting counts and not with zero, so objects that were already alive do not
  // fail the test. EXPECT_EQ lets the other checks run after one fails.
  EXPECT_EQ(QorOMRuntime::LiveObjects(), m_liveAtStart) << "components were left alive";
  EXPECT_EQ(QorZebCoreFactory::LiveFactories(), m_factoriesAtStart) << "core factories were left alive";
  EXPECT_EQ(QorOmbLoadableDataUniqueKey::LiveKeys(), m_keysAtStart) << "loadable-data keys were left alive";
  ClearTraces();
}

void VynSessionTest::SetUp() {
  VynKitTest::SetUp();
  // Made after the base took its counts, so the session and its components are among the things
  // that must be gone at the end.
  m_session = std::make_unique<QorPLMSession>();
  // Drops the traces left by opening the session, so a test starts with empty ones.
  ClearTraces();
}

void VynSessionTest::TearDown() {
  ResetEverything();  // no switch left by the test fails the session's own tear-down
  // The session must go before the base compares its counts, or the components it holds would be
  // reported as left alive.
  m_session.reset();
  VynKitTest::TearDown();
}

// ---- settings ------------------------------------------------------------------------------------

VynScopedSetting::VynScopedSetting(const char* iName, const char* iValue) : m_name(iName) {
  // The old value is copied because the string from getenv may change with setenv. m_had tells a
  // variable set to an empty string from one that was not set, which the destructor restores
  // differently.
  if (const char* old = std::getenv(iName)) {
    m_had = true;
    m_old = old;
  }
  // A null value removes the variable, while an empty string sets it to empty.
  if (iValue)
    setenv(iName, iValue, 1);
  else
    unsetenv(iName);
  QorVynSettings::ResetForTests();
}

// Settings of the same name must end in reverse order to nest: from unset, "1" then "2" goes back
// to "1" and then to unset.
VynScopedSetting::~VynScopedSetting() {
  if (m_had)
    setenv(m_name.c_str(), m_old.c_str(), 1);
  else
    unsetenv(m_name.c_str());
  QorVynSettings::ResetForTests();
}

// ---- sessions and the document -------------------------------------------------------------------

VynTestSession::VynTestSession() : m_session(std::make_unique<QorPLMSession>()) {}

VynTestSession::~VynTestSession() { Close(); }

QorBaseUnknown_var VynTestSession::NewForeign(const char* iLateType) { return m_session->CreateForeign(iLateType); }

VynTestDocument::VynTestDocument() {
  using namespace VynKit;
  QorVynCoreLayoutFactory layouts;
  QorVynCoreSheetFactory sheets;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreSupplementalGeometryFactory geometries;
  layout = BuildReference(layouts, "VYNLayout");
  sheet1 = BuildReference(sheets, "VYNSheet");
  sheet2 = BuildReference(sheets, "VYNSheet");
  sheetInstance1 = NewSheetInstance(sheet1, layout);
  sheetInstance2 = NewSheetInstance(sheet2, layout);
  view1 = VynKit::NewView("VYNView");
  view2 = VynKit::NewView("VYNView");
  viewInstance1 = PlaceViewRadians(view1, sheet1, 100.0, 80.0);
  // At (50, 40), unturned and at half scale, whereas view1 stands at (100, 80) at scale 1, so the
  // document holds views of two scales.
  viewInstance2 = PlaceViewRadians(view2, sheet2, 50.0, 40.0, 0.0, 0.5);
  annotationSet = BuildReference(sets, "VYNAnnotationSet");
  capture = VynKit::NewView("VYNCapture");
  captureInstance = PlaceViewRadians(capture, annotationSet);
  // A second instance of the same capture reference: one is under the annotation set at the
  // origin, this one on sheet1 at (200, 100).
  captureOnSheet = PlaceViewRadians(capture, sheet1, 200.0, 100.0);
  mbdView = VynKit::NewView("MBDView");
  mbdViewInstance = PlaceViewRadians(mbdView, annotationSet);
  supplementalGeometry = BuildReference(geometries, "VYNSupplementalGeometry");
  supplementalGeometryInstance = NewSupplementalGeometryInstance(supplementalGeometry, annotationSet);
}

VynTestDocument::~VynTestDocument() = default;  // the members go before the session of the base
