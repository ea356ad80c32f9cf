#include "VynTestKit.h"

#include "QorCoreTestSwitches.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorVynCoreFactories.h"

QorBaseUnknown_var VynTestDocument::BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationTypeName) {
  QorIType_var type = iCreationTypeName ? QorKBEType::Make(iCreationTypeName) : QorIType_var();
  return ioFactory.BuildComponent(type, nullptr);
}

QorBaseUnknown_var VynTestDocument::BuildView(const char* iCreationTypeName) {
  QorVynCoreViewFactory factory;
  return BuildReference(factory, iCreationTypeName ? iCreationTypeName : "VYNView");
}

QorBaseUnknown_var VynTestDocument::PlaceView(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX, double iY,
                                              double iScale, double iAngle) {
  QorVynCoreViewInstFactory factory(iReference, iParent);
  factory.SetParamPosition(iX, iY);
  factory.SetParamScale(iScale);
  factory.SetParamAngle(iAngle);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var VynTestDocument::PlaceSheet(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout) {
  QorVynCoreSheetInstFactory factory(iSheet, iLayout);
  return factory.BuildComponent(nullptr, nullptr);
}

VynTestDocument::VynTestDocument() {
  QorVynCoreLayoutFactory layouts;
  QorVynCoreSheetFactory sheets;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreSupplementalGeometryFactory geometries;
  layout = BuildReference(layouts, "VYNLayout");
  sheet1 = BuildReference(sheets, "VYNSheet");
  sheet2 = BuildReference(sheets, "VYNSheet");
  sheetInstance1 = PlaceSheet(sheet1, layout);
  sheetInstance2 = PlaceSheet(sheet2, layout);
  view1 = BuildView();
  view2 = BuildView();
  viewInstance1 = PlaceView(view1, sheet1, 100.0, 80.0);
  viewInstance2 = PlaceView(view2, sheet2, 50.0, 40.0, 0.5);
  annotationSet = BuildReference(sets, "VYNAnnotationSet");
  capture = BuildView("VYNCapture");
  captureInstance = PlaceView(capture, annotationSet);
  captureOnSheet = PlaceView(capture, sheet1, 200.0, 100.0);
  mbdView = BuildView("MBDView");
  mbdViewInstance = PlaceView(mbdView, annotationSet);
  supplementalGeometry = BuildReference(geometries, "VYNSupplementalGeometry");
  QorVynCoreSupplementalGeometryInstanceFactory geometryInstances(supplementalGeometry, annotationSet);
  supplementalGeometryInstance = geometryInstances.BuildComponent(nullptr, nullptr);
}

VynTestDocument::~VynTestDocument() = default;

void VynKitTest::SetUp() {
  QorCoreTestSwitches::ResetAll();
  QorFailureSwitch::ResetEverySwitch();
  QorOMLog::Clear();
  QorOMRecorder::Clear();
  m_liveAtStart = QorOMRuntime::LiveObjects();
}

void VynKitTest::TearDown() {
  QorCoreTestSwitches::ResetAll();
  QorFailureSwitch::ResetEverySwitch();
  EXPECT_EQ(QorOMRuntime::LiveObjects(), m_liveAtStart) << "components were left alive";
}
