#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreTestSwitches.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"
#include "factories/QorVynFactories.h"
#include "frame/QorVynSettings.h"

#include <cstdlib>

// ---- log and recorder -----------------------------------------------------------------------------

std::vector<std::string> FactoryCheckLines() {
  std::vector<std::string> lines;
  for (const std::string& line : QorOMLog::Errors()) {
    // ">> ASSERTION FAILED <kind>: <text> [File: ..."
    const std::string head = ">> ASSERTION FAILED ";
    std::size_t start = line.find(head);
    std::size_t colon = line.find(": ", start == std::string::npos ? 0 : start + head.size());
    std::size_t file = line.rfind(" [File: ");
    if (start == std::string::npos || colon == std::string::npos || file == std::string::npos) {
      lines.push_back(line);
      continue;
    }
    std::string kind = line.substr(start + head.size(), colon - start - head.size());
    std::string text = line.substr(colon + 2, file - colon - 2);
    lines.push_back(kind + "|" + text);
  }
  return lines;
}

std::vector<std::string> FactoryEvents(const std::vector<std::string>& iLeftOut) {
  std::vector<std::string> events;
  for (const QorOMEvent& e : QorOMRecorder::Events()) {
    bool skip = false;
    for (const std::string& kind : iLeftOut) skip = skip || e.kind == kind;
    if (!skip) events.push_back(e.ToString());
  }
  return events;
}

// ---- settings ------------------------------------------------------------------------------------

FactoriesScopedSetting::FactoriesScopedSetting(const char* iName, const char* iValue) : m_name(iName) {
  if (const char* old = std::getenv(iName)) {
    m_had = true;
    m_old = old;
  }
  if (iValue)
    setenv(iName, iValue, 1);
  else
    unsetenv(iName);
  QorVynSettings::ResetForTests();
}

FactoriesScopedSetting::~FactoriesScopedSetting() {
  if (m_had)
    setenv(m_name.c_str(), m_old.c_str(), 1);
  else
    unsetenv(m_name.c_str());
  QorVynSettings::ResetForTests();
}

// ---- fixture -------------------------------------------------------------------------------------

void FactoriesTest::SetUp() {
  QorCoreTestSwitches::ResetAll();
  QorZebTestSwitches::ResetAll();
  QorVynSettings::ResetForTests();
  m_live = QorOMRuntime::LiveObjects();
  m_session = std::make_unique<QorPLMSession>();
  QorOMLog::Clear();
  QorOMRecorder::Clear();
}

void FactoriesTest::TearDown() {
  m_session.reset();
  QorZebVisuEventsToolbox::ForgetConnections();
  QorCoreTestSwitches::ResetAll();
  QorZebTestSwitches::ResetAll();
  EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  EXPECT_EQ(QorZebCoreFactory::LiveFactories(), 0) << "core factories leaked";
  EXPECT_EQ(QorOmbLoadableDataUniqueKey::LiveKeys(), 0) << "loadable-data keys leaked";
  QorOMLog::Clear();
  QorOMRecorder::Clear();
}

QorBaseUnknown_var FactoriesTest::NewLayout() { return QorVynFactories::VynLayoutFactory()->BuildVynLayout(); }

QorBaseUnknown_var FactoriesTest::NewSheet() { return QorVynFactories::VynSheetFactory()->BuildVynSheet(); }

QorBaseUnknown_var FactoriesTest::NewView(const char* iCreationType) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  if (!iCreationType) return factory->BuildVynView();
  factory->SetParamCreationType(QorKBEType::Make(iCreationType));
  if (std::string(iCreationType) == "MBDView") return factory->BuildMBDView();
  return factory->BuildVynView();
}

QorBaseUnknown_var FactoriesTest::NewAnnotationSet() {
  return QorVynFactories::VynAnnotationSetFactory()->BuildVynAnnotationSet();
}

QorBaseUnknown_var FactoriesTest::NewSupplementalGeometry() {
  return QorVynFactories::VynSupplementalGeometryFactory()->BuildVynSupplementalGeometry();
}

QorBaseUnknown_var FactoriesTest::NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout) {
  QorIVynSheetInstanceFactory_var factory = QorVynFactories::VynSheetInstanceFactory(iSheet, iLayout);
  return factory ? factory->BuildVynSheetInstance() : QorBaseUnknown_var();
}

QorBaseUnknown_var FactoriesTest::NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(iView, iParent);
  return factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
}
