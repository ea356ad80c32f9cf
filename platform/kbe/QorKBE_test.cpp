// The knowledge engine stand-in: objects, values and the instantiation context.
#include "QorHvlScale.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorZebKBENewAttributes.h"

#include <gtest/gtest.h>

// Compares the live-object count with the one taken before the test, so objects that already
// existed do not matter. Locals of a test body are destroyed before TearDown runs, so handles held
// there are not counted as leaks.
class KbeTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

TEST_F(KbeTest, TypesInstancesAndValuesAnswerTheirInterfaces) {
  QorIType_var type = QorKBEType::Make("VYNSheet");
  QorIInstance_var proxy = QorKBEInstance::Make("Sheet.1", type);
  ASSERT_TRUE(type && proxy);
  EXPECT_EQ(proxy->Type()->Name(), "VYNSheet");
  EXPECT_EQ(proxy->GetLogicalName(), "Sheet.1");
  EXPECT_EQ(proxy->SetLogicalName("Sheet.2"), S_OK);
  EXPECT_EQ(proxy->GetLogicalName(), "Sheet.2");
  // An instance is no value and no type.
  EXPECT_TRUE(!QorIValue_var(proxy));
  EXPECT_TRUE(!QorIType_var(proxy));

  QorIValue_var text = QorKBEValue::MakeText("ISO");
  EXPECT_EQ(text->AsString(), "ISO");
  // Reading a value as the wrong kind gives a null object or an empty string, not an error.
  EXPECT_TRUE(!text->AsObject());
  QorIValue_var object = QorKBEValue::MakeObject(proxy);
  EXPECT_TRUE(object->AsObject()->IsEqual(proxy));
  EXPECT_TRUE(object->AsString().IsEmpty());
}

TEST_F(KbeTest, ContextArgumentsAnswerPresentAbsentOrTheirSwitchedResult) {
  QorInstanciationContext context;
  EXPECT_EQ(context.RetrieveProxy(), nullptr);
  QorIInstance_var proxy = QorKBEInstance::Make("Proxy", nullptr);
  context.SetProxy(proxy);
  EXPECT_TRUE(proxy->IsEqual(context.RetrieveProxy()));

  context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, "ISO");
  context.SetArgument(QorZebKBENewAttributes::ZEB_SHEETSTYLE, nullptr);
  context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, "Portrait");
  // The text stays set, yet the case below expects no value: a switched result hides it.
  context.SetArgumentResult(QorZebKBENewAttributes::ZEB_SHEETORIENT, S_FALSE);

  // Index -1 looks up by name, while an index from 0 selects by position and ignores the name:
  // ZEB_STANDARDREP was not set, yet index 0 succeeds. Three arguments are set, so positions 0 to
  // 2 exist and 3 is refused, as is -2.
  struct Case {
    int index;
    const QorUnicodeString* name;
    HRESULT result;
    bool hasValue;
  } cases[] = {
      {-1, &QorZebKBENewAttributes::ZEB_STANDARD, S_OK, true},
      {-1, &QorZebKBENewAttributes::ZEB_SHEETSTYLE, S_OK, false},      // present, no value
      {-1, &QorZebKBENewAttributes::ZEB_SHEETORIENT, S_FALSE, false},  // switched result
      {-1, &QorZebKBENewAttributes::ZEB_STANDARDREP, E_FAIL, false},   // absent
      {0, &QorZebKBENewAttributes::ZEB_STANDARDREP, S_OK, true},       // by position: the first
      {3, &QorZebKBENewAttributes::ZEB_STANDARD, E_INVALIDARG, false},
      {-2, &QorZebKBENewAttributes::ZEB_STANDARD, E_INVALIDARG, false},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a value left by one case cannot satisfy the next.
    QorIValue_var value;
    EXPECT_EQ(context.RetrieveArgument(c.index, *c.name, value), c.result) << c.name->str() << " " << c.index;
    EXPECT_EQ(!value.IsNull(), c.hasValue) << c.name->str() << " " << c.index;
  }
  QorIValue_var standard;
  ASSERT_EQ(context.RetrieveArgument(-1, QorZebKBENewAttributes::ZEB_STANDARD, standard), S_OK);
  EXPECT_EQ(standard->AsString(), "ISO");

  context.RemoveArgument(QorZebKBENewAttributes::ZEB_STANDARD);
  QorIValue_var gone;
  EXPECT_EQ(context.RetrieveArgument(-1, QorZebKBENewAttributes::ZEB_STANDARD, gone), E_FAIL);
  // Three were set and one removed; the argument without a value and the one with a switched
  // result still count.
  EXPECT_EQ(context.ArgumentCount(), 2);
}

TEST_F(KbeTest, ArgumentNamesAreDistinct) {
  const QorUnicodeString* names[] = {&QorZebKBENewAttributes::ZEB_STANDARD, &QorZebKBENewAttributes::ZEB_STANDARDREP,
                                     &QorZebKBENewAttributes::ZEB_SHEETSTYLE, &QorZebKBENewAttributes::ZEB_SHEETORIENT};
  // Comparing the pointers skips a name against itself, so the inner check fails only when two
  // different constants share a text.
  for (auto* a : names)
    for (auto* b : names)
      if (a != b) {
        EXPECT_NE(*a, *b);
      }
  EXPECT_NE(QorZebKBENewAttributes::ZEB_SHEET_ORIENT_PORTRAIT, QorZebKBENewAttributes::ZEB_SHEET_ORIENT_LANDSCAPE);
}

TEST(KbeScale, RangesHaveNamesAndCompareByValue) {
  EXPECT_EQ(QorHvlScale(), QorHvlScale(QorHvlScale::Normal));
  EXPECT_NE(QorHvlScale(QorHvlScale::Small), QorHvlScale(QorHvlScale::Large));
  EXPECT_EQ(QorHvlScale(QorHvlScale::ExtraLarge).GetText(), "ExtraLarge");
  EXPECT_EQ(QorHvlScale(QorUnicodeString("Large")).GetRange(), QorHvlScale::Large);
  // An unknown text is kept as given while the range falls back to Normal, so text and range need
  // not agree.
  QorHvlScale other(QorUnicodeString("Huge"));
  EXPECT_EQ(other.GetText(), "Huge");
  EXPECT_EQ(other.GetRange(), QorHvlScale::Normal);
}
