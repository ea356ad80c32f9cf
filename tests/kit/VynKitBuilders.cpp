#include "VynKitBuilders.h"

#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorVynCoreFactories.h"
#include "QorZebVisuEventsToolbox.h"

namespace VynKit {

int CheckLines(const std::string& iFragment) {
  int count = 0;
  for (const std::string& line : QorOMLog::Errors())
    if (line.find(iFragment) != std::string::npos) ++count;
  return count;
}

QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  QorIType_var type;
  if (iCreationType) type = QorKBEType::Make(iCreationType);
  return ioFactory.BuildComponent(type, nullptr);
}

QorBaseUnknown_var NewLayout() {
  QorVynCoreLayoutFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSheet() {
  QorVynCoreSheetFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewView(const char* iCreationType) {
  QorVynCoreViewFactory factory;
  return BuildReference(factory, iCreationType);
}

QorBaseUnknown_var NewAnnotationSet() {
  QorVynCoreAnnotationSetFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSupplementalGeometry() {
  QorVynCoreSupplementalGeometryFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout) {
  QorVynCoreSheetInstFactory factory(iSheet, iLayout);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent) {
  QorVynCoreViewInstFactory factory(iView, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var NewSupplementalGeometryInstance(QorBaseUnknown* iGeometry, QorBaseUnknown* iParent) {
  QorVynCoreSupplementalGeometryInstanceFactory factory(iGeometry, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

void Withhold(QorBaseUnknown* iComponent, const IID& iIID) { QorPLMComponent::Of(iComponent)->Withhold(iIID); }

std::vector<QorBaseUnknown*> ImplsOf(const QorListValQorBaseUnknown_var& iList) {
  std::vector<QorBaseUnknown*> impls;
  for (const QorBaseUnknown_var& element : iList) impls.push_back(element ? element->GetImpl() : nullptr);
  return impls;
}

}  // namespace VynKit

void VynSessionTest::SetUp() {
  QorCoreTestSwitches::ResetAll();
  QorFailureSwitch::ResetEverySwitch();
  QorOMLog::Clear();
  QorOMRecorder::Clear();
  m_live = QorOMRuntime::LiveObjects();
  m_session = std::make_unique<QorPLMSession>();
}

void VynSessionTest::TearDown() {
  m_session.reset();
  QorZebVisuEventsToolbox::ForgetConnections();
  QorCoreTestSwitches::ResetAll();
  QorFailureSwitch::ResetEverySwitch();
  EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
}
