// What the tests of sheet formats and drafting standards share: a fresh PLM session per test, the
// check lines and events as texts, sheets and sheet instances with a given format, and a leak check.
#pragma once

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwTestSwitches.h"
#include "QorIVynCoreSheet.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorZebObservable.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// The check lines logged since the last clear, each as "<kind>|<text>".
inline std::vector<std::string> DraftingCheckLines() {
  std::vector<std::string> lines;
  const std::string head = ">> ASSERTION FAILED ";
  for (const std::string& line : QorOMLog::Errors()) {
    if (line.rfind(head, 0) != 0) {
      lines.push_back("?|" + line);
      continue;
    }
    std::size_t kindEnd = line.find(": ", head.size());
    std::size_t textEnd = line.find(" [File: ", kindEnd);
    if (kindEnd == std::string::npos || textEnd == std::string::npos) {
      lines.push_back("?|" + line);
      continue;
    }
    lines.push_back(line.substr(head.size(), kindEnd - head.size()) + "|" +
                    line.substr(kindEnd + 2, textEnd - kindEnd - 2));
  }
  return lines;
}

/// A creator for QorOMScopedDouble that answers nothing: the late type stops answering the interface.
inline QorBaseUnknown* DraftingNoAnswer(QorBaseUnknown*, QorBaseUnknown*) { return nullptr; }

/// The recorder's events of one kind, as their texts.
inline std::vector<std::string> DraftingEvents(const char* iKind) { return QorOMRecorder::Texts(iKind); }

/// A fixture with its own PLM session and the built-in standards; at the end no component is left.
class DraftingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    QorZebObservable::ResetAll();
    QorDrwStandardCatalog::ResetToBuiltIns();
    QorOMLog::Clear();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    m_session.reset();
    for (const QorUnicodeString& name : m_defined) QorDrwStandardCatalog::Remove(name);
    QorZebVisuEventsToolbox::ForgetConnections();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    QorZebObservable::ResetAll();
    QorDrwStandardCatalog::ResetToBuiltIns();
    QorOMLog::Clear();
    QorOMRecorder::Clear();
  }

  /// A standard defined for this test only (removed at its end).
  void DefineStandard(const QorUnicodeString& iName, const std::vector<QorDrwStdSheetFormat>& iFormats,
                      const std::vector<QorDrwStdSheetStyle>& iStyles = {}, int iVersion = 1) {
    QorDrwStandardDefinition definition;
    definition.Name = iName;
    definition.Version = iVersion;
    definition.SheetFormats = iFormats;
    definition.SheetStyles = iStyles;
    ASSERT_EQ(QorDrwStandardCatalog::Define(definition), S_OK);
    m_defined.push_back(iName);
  }

  /// A sheet of the core with that format (orientation: the core's code, 0 unturned).
  QorBaseUnknown_var MakeSheet(const QorUnicodeString& iName = "ISO A4 Landscape", double iWidth = 297.0,
                               double iHeight = 210.0, bool iCustom = false, int iOrientation = 0) {
    QorVynCoreSheetFactory factory;
    QorBaseUnknown_var sheet = factory.BuildComponent(nullptr, nullptr);
    QorIVynCoreSheet_var core(sheet);
    if (!core) return nullptr;
    core->SetFormatName(iName);
    core->SetFormatSize(iWidth, iHeight);
    core->SetCustomFormat(iCustom);
    core->SetOrientation(iOrientation);
    return sheet;
  }
  /// A sheet instance of the sheet in a new layout.
  QorBaseUnknown_var MakeSheetInstance(QorBaseUnknown* iSheet) {
    QorVynCoreLayoutFactory layoutFactory;
    QorBaseUnknown_var layout = layoutFactory.BuildComponent(nullptr, nullptr);
    QorVynCoreSheetInstFactory factory(iSheet, layout);
    return factory.BuildComponent(nullptr, nullptr);
  }
  /// Clears the log and the recorder (after the set-up of a test).
  void ClearTraces() {
    QorOMLog::Clear();
    QorOMRecorder::Clear();
  }

  std::unique_ptr<QorPLMSession> m_session;
  std::vector<QorUnicodeString> m_defined;
  long m_live = 0;
};
