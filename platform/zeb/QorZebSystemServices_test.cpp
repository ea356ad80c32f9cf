// Message catalogs, setting repositories and volatile knowledge parameters of the stand-in.
#include "QorIHvlParmFactory.h"
#include "QorIValue.h"
#include "QorMsgCatalog.h"
#include "QorSysSettingRepository.h"
#include "QorZebSystemTestSwitches.h"

#include <gtest/gtest.h>

namespace {

class ZebSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebSystemTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebSystemTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

TEST_F(ZebSystemTest, MessagesComeFromTheirCatalogOrTheDefaultText) {
  const QorUnicodeString three[] = {"3", "A3", "unused"};
  struct Case {
    const char *catalog, *key, *fallback, *expected;
  } cases[] = {
      {"DraftCatalogNLS", "nbSheet", "", "Number of sheets"},
      {"DraftCatalogNLS", "numSheet", "", "Sheet number"},
      {"DraftCatalogNLS", "unknown", "", ""},
      {"DraftCatalogNLS", "unknown", "Sheet /P1 of /P2", "Sheet 3 of A3"},
      {"NoSuchCatalog", "nbSheet", "fallback", "fallback"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QorMsgCatalog::BuildMessage(c.catalog, c.key, three, 2, c.fallback).str(), c.expected) << c.key;
  QorMsgCatalog::SetMessage("DraftCatalogNLS", "nbSheet", "Sheets: /P1");
  EXPECT_EQ(QorMsgCatalog::BuildMessage("DraftCatalogNLS", "nbSheet", three, 1).str(), "Sheets: 3");
  QorMsgCatalog::RemoveMessage("DraftCatalogNLS", "numSheet");
  EXPECT_FALSE(QorMsgCatalog::HasMessage("DraftCatalogNLS", "numSheet"));
  QorMsgCatalog::ResetAll();
  EXPECT_TRUE(QorMsgCatalog::HasMessage("DraftCatalogNLS", "numSheet"));
  EXPECT_EQ(QorMsgCatalog::BuildMessage("DraftCatalogNLS", "nbSheet").str(), "Number of sheets");
}

TEST_F(ZebSystemTest, TheDraftingOptionsRepositoryIsThereUntilForgotten) {
  QorSysSettingRepository* options = QorSysSettingRepository::GetRepository("DraftingOptions", 0);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options, QorSysSettingRepository::GetRepository("DraftingOptions"));
  EXPECT_EQ(QorSysSettingRepository::GetRepository("NoSuchOptions", 0), nullptr);
  int colour[3] = {255, 255, 255};
  EXPECT_EQ(options->ReadAttr("BackgroundColor", colour, 3), E_FAIL);
  EXPECT_EQ(colour[0], 255);
  const int grey[3] = {128, 128, 127};
  ASSERT_EQ(options->WriteAttr("BackgroundColor", grey, 3), S_OK);
  ASSERT_EQ(options->ReadAttr("BackgroundColor", colour, 3), S_OK);
  EXPECT_EQ(colour[2], 127);
  int one = 0;
  ASSERT_EQ(options->ReadAttr("BackgroundColor", &one, 1), S_OK);  // fewer values than stored
  EXPECT_EQ(one, 128);
  EXPECT_EQ(options->ReadAttr("BackgroundColor", nullptr, 3), E_INVALIDARG);
  EXPECT_EQ(options->WriteAttr("BackgroundColor", grey, 0), E_INVALIDARG);

  QorSysSettingRepository::Forget("DraftingOptions");
  EXPECT_EQ(QorSysSettingRepository::GetRepository("DraftingOptions"), nullptr);
  QorSysSettingRepository* made = QorSysSettingRepository::GetRepository("DraftingOptions", 1);
  EXPECT_EQ(made, options);  // made again, empty
  EXPECT_EQ(made->ReadAttr("BackgroundColor", colour, 3), E_FAIL);
  QorSysSettingRepository::ResetAll();
  EXPECT_NE(QorSysSettingRepository::GetRepository("DraftingOptions"), nullptr);
}

TEST_F(ZebSystemTest, VolatileParametersAnswerTheirValueAsText) {
  QorIHvlParmFactory_var factory = QorParmDictionary::GetVolatileFactory();
  ASSERT_TRUE(factory);
  struct Case {
    QorIHvlParm_var parm;
    const char *name, *text;
  } cases[] = {
      {factory->CreateInteger("nbSheet", 3), "nbSheet", "3"},
      {factory->CreateInteger("numSheet", -12), "numSheet", "-12"},
      {factory->CreateReal("ratio", 0.5), "ratio", "0.5"},
      {factory->CreateString("standard", "ISO"), "standard", "ISO"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.parm) << c.name;
    QorIValue_var value(c.parm);
    ASSERT_TRUE(value) << c.name;
    EXPECT_EQ(value->AsString().str(), c.text);
    EXPECT_FALSE(value->AsObject());
    ASSERT_NE(QorHvlVolatileParm::Of(value), nullptr);
    EXPECT_EQ(QorHvlVolatileParm::Of(value)->GetName().str(), c.name);
  }
  EXPECT_EQ(QorHvlVolatileParm::Of(cases[0].parm)->GetInteger(), 3);

  QorZebSystemTestSwitches::ParameterWithoutValue.FailNext();
  QorIHvlParm_var opaque = factory->CreateInteger("nbSheet", 1);
  ASSERT_TRUE(opaque);
  EXPECT_FALSE(QorIValue_var(opaque));
  QorZebSystemTestSwitches::CreateParameter.FailNext();
  EXPECT_FALSE(factory->CreateInteger("nbSheet", 1));
  QorZebSystemTestSwitches::GetVolatileFactory.FailNext();
  EXPECT_FALSE(QorParmDictionary::GetVolatileFactory());
}

}  // namespace
