// The fixture of the tests of sheet formats and drafting standards (in factories, layout,
// annotations and interfaces): the built-in standards, standards defined for one test, and sheets
// and sheet instances of a given format.
#pragma once

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwTestSwitches.h"
#include "QorIVynCoreSheet.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorVynCoreFactories.h"
#include "QorZebObservable.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"
#include "VynTestKit.h"

#include <vector>

/// VynSessionTest with the built-in standards; the standards a test defines go at its end.
class VynDraftingTest : public VynSessionTest {
 protected:
  void TearDown() override;

  /// A standard defined for this test only (removed at its end).
  void DefineStandard(const QorUnicodeString& iName, const std::vector<QorDrwStdSheetFormat>& iFormats,
                      const std::vector<QorDrwStdSheetStyle>& iStyles = {}, int iVersion = 1);
  /// A sheet of the core with that format (orientation: the core's code, 0 unturned).
  static QorBaseUnknown_var MakeSheet(const QorUnicodeString& iName = "ISO A4 Landscape", double iWidth = 297.0,
                                      double iHeight = 210.0, bool iCustom = false, int iOrientation = 0);
  /// A sheet instance of the sheet in a new layout.
  static QorBaseUnknown_var MakeSheetInstance(QorBaseUnknown* iSheet);

  std::vector<QorUnicodeString> m_defined;
};
