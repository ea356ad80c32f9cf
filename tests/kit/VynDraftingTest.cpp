/*
 * Defines drafting standards for one test and builds sheets and sheet instances of a chosen
 * format. DefineStandard notes each name it adds to the catalog, and TearDown removes those names.
 */
#include "VynDraftingTest.h"

#include "QorIVynCoreSheet.h"
#include "QorVynCoreFactories.h"

void VynDraftingTest::TearDown() {
  // The session closes first, while the standards its objects may use are still defined.
  CloseSession();
  for (const QorUnicodeString& name : m_defined) QorDrwStandardCatalog::Remove(name);
  m_defined.clear();
  VynSessionTest::TearDown();
}

void VynDraftingTest::DefineStandard(const QorUnicodeString& iName, const std::vector<QorDrwStdSheetFormat>& iFormats,
                                     const std::vector<QorDrwStdSheetStyle>& iStyles, int iVersion) {
  QorDrwStandardDefinition definition;
  definition.Name = iName;
  definition.Version = iVersion;
  definition.SheetFormats = iFormats;
  definition.SheetStyles = iStyles;
  // A failed definition returns here, before its name is noted, so TearDown removes just the
  // standards that were added.
  ASSERT_EQ(QorDrwStandardCatalog::Define(definition), S_OK);
  m_defined.push_back(iName);
}

QorBaseUnknown_var VynDraftingTest::MakeSheet(const QorUnicodeString& iName, double iWidth, double iHeight,
                                              bool iCustom, int iOrientation) {
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorIVynCoreSheet_var core(sheet);
  if (!core) return nullptr;
  core->SetFormatName(iName);
  core->SetFormatSize(iWidth, iHeight);
  core->SetCustomFormat(iCustom);
  core->SetOrientation(iOrientation);
  return sheet;
}

QorBaseUnknown_var VynDraftingTest::MakeSheetInstance(QorBaseUnknown* iSheet) {
  return VynKit::NewSheetInstance(iSheet, VynKit::NewLayout());
}
