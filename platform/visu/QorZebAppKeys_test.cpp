// Application keys: the key objects, their factory, and the adapters' list and value lookup.
#include "QorIPLMComponent.h"
#include "QorKBEObjects.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorZebAppKeyFactory.h"
#include "QorZebAppKeysPLMAdapter.h"
#include "QorZebAppKeysTestSwitches.h"

#include <gtest/gtest.h>

// The keys of "VisuKeysTestReference": the PLM keys and one key of its own, "count", valued 7.
class VisuKeysTestKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(VisuKeysTestKeys)
 public:
  // Appends without emptying the list: GetListOfKey has already put the PLM keys there, and
  // clearing here would lose them.
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override {
    QorIType_var type;
    // S_OK does not guarantee a type, since the NullType switch answers S_OK with null, so both
    // are checked before the type goes to the factory.
    if (FAILED(GetType(type)) || !type) return E_UNEXPECTED;
    QorIZebAppSpecialKey_var key =
        QorZebAppKeyFactory::CreateAppSpecialKey(type, QorAttributeInfos(type, "count", "Count", 1, 0, 1, ""));
    if (!key) return E_UNEXPECTED;
    ioKeys.push_back(QorIZebAppKey_var(key));
    return S_OK;
  }
  // The key can be ignored because the adapter's GetValue calls this only for names found among
  // the application's keys, and "count" is the only one.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var&, QorIValue_var& oValue) override {
    oValue = QorKBEValue::MakeText("7");
    return S_OK;
  }
};
// Binds the extension to the type name "VisuKeysTestReference", which is how a reference created
// under that name answers QorIZebAppKeys with this class.
QOR_IMPLEMENT_CLASS(VisuKeysTestKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter, "VisuKeysTestReference")
QOR_PLATFORM_REGISTER_BOA(QorIZebAppKeys, VisuKeysTestKeys)

namespace {

// The keys must not be null, as each is dereferenced.
std::vector<std::string> Names(const std::vector<QorIZebAppKey_var>& iKeys) {
  std::vector<std::string> names;
  for (const QorIZebAppKey_var& key : iKeys) {
    QorUnicodeString name;
    key->GetName(name);
    names.push_back(name.str());
  }
  return names;
}

class AppKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switches are static and outlive a test, so they are reset before and after each one;
    // otherwise an armed switch could fail the next test.
    QorZebAppKeysTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebAppKeysTestSwitches::ResetAll();
    // Runs after the test body's handles are gone, so a count above the one taken in SetUp means a
    // reference was not released.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

TEST_F(AppKeysTest, AKeyKeepsItsDescriptionAndThePathThroughWhichItIsShown) {
  QorIType_var type = QorKBEType::Make("AppKey");
  QorIType_var other = QorKBEType::Make("Other");
  // The description carries the type "Other" while the key is made with "AppKey", which lets the
  // check below show that the key's own type wins.
  QorIZebAppSpecialKey_var key = QorZebAppKeyFactory::CreateAppSpecialKey(
      type, QorAttributeInfos(other, "nbSheet", "Number of sheets", 1, 0, 1, "d"));
  ASSERT_TRUE(key);
  EXPECT_TRUE(QorIZebAppKey_var(key));
  // Starts with a null type, empty texts and zeros, so the type, the texts and the two flags
  // expected as 1 can only have come from the key.
  QorAttributeInfos infos(nullptr, "", "", 0, 0, 0, "");
  ASSERT_EQ(key->GetDescription(infos), S_OK);
  EXPECT_EQ(infos.GetType(), type);  // the key's type
  EXPECT_EQ(infos.GetName().str(), "nbSheet");
  EXPECT_EQ(infos.GetDisplayName().str(), "Number of sheets");
  EXPECT_EQ(infos.IsShown(), 1);
  EXPECT_EQ(infos.IsEditable(), 0);
  EXPECT_EQ(infos.IsComputed(), 1);
  EXPECT_EQ(infos.GetDescription().str(), "d");

  QorPathElement path, read;
  // One call adds two elements, type then other, hence the size of 2 below; GetElement counts from
  // 1.
  path.AddChildElement(type, other);
  // A key whose path was never set answers S_OK with an empty path, not a failure.
  EXPECT_EQ(key->GetPath(read), S_OK);
  EXPECT_EQ(read.GetSize(), 0);
  ASSERT_EQ(key->SetPath(path), S_OK);
  ASSERT_EQ(key->GetPath(read), S_OK);
  ASSERT_EQ(read.GetSize(), 2);
  EXPECT_TRUE(read.GetElement(2)->IsEqual(other));

  QorZebAppKeysTestSwitches::GetDescription.FailNext();
  EXPECT_EQ(key->GetDescription(infos), E_FAIL);
  QorZebAppKeysTestSwitches::GetPath.FailNext();
  QorPathElement untouched;
  EXPECT_EQ(key->GetPath(untouched), E_FAIL);
  EXPECT_EQ(untouched.GetSize(), 0);
  // infos still holds a full description, so the null type alone accounts for the null key.
  EXPECT_FALSE(QorZebAppKeyFactory::CreateAppSpecialKey(nullptr, infos));
  QorZebAppKeysTestSwitches::CreateKey.FailNext();
  EXPECT_FALSE(QorZebAppKeyFactory::CreateAppPLMKey(type, infos));
}

TEST_F(AppKeysTest, ThePLMAdapterListsThePLMKeysThenTheApplicationsAndValuesEach) {
  QorPLMSession session;
  QorBaseUnknown_var reference = session.CreateReference("VisuKeysTestReference");
  QorIZebAppKeys_var keys(reference);
  ASSERT_TRUE(keys);
  QorIType_var type;
  ASSERT_EQ(keys->GetType(type), S_OK);
  ASSERT_TRUE(type);
  EXPECT_EQ(type->Name().str(), "AppKey");

  // Starts with one null entry; were it kept, Names would dereference it.
  std::vector<QorIZebAppKey_var> list(1);  // emptied first
  ASSERT_EQ(keys->GetListOfKey(list), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"PLMIdentifier", "PLMType", "count"}));

  QorIAdpPLMIdentificator_var identifier;
  QorIPLMComponent_var(reference)->GetAdpID(identifier);
  // Declared outside the cases because they store only a char pointer into text that must outlive
  // the loop.
  QorUnicodeString identifierText;
  identifier->GetIdentifierText(identifierText);
  struct Case {
    int key;
    const char* value;
  } cases[] = {{0, identifierText.ConvertToChar()}, {1, "VisuKeysTestReference"}, {2, "7"}};
  for (const Case& c : cases) {
    QorIValue_var value;
    // The case number is a position in the list, so this relies on the order checked above: 0 and
    // 1 are the PLM keys, 2 is "count".
    ASSERT_EQ(keys->GetValue(list[static_cast<std::size_t>(c.key)], value), S_OK) << c.key;
    EXPECT_EQ(value->AsString().str(), c.value);
  }

  // A well-formed key whose name is neither a PLM key nor an application key: it is refused by
  // name with E_FAIL, while a null key is an argument error.
  QorIZebAppKey_var stranger =
      QorZebAppKeyFactory::CreateAppPLMKey(type, QorAttributeInfos(type, "colour", "", 1, 0, 1, ""));
  QorIValue_var none;
  EXPECT_EQ(keys->GetValue(stranger, none), E_FAIL);
  EXPECT_EQ(keys->GetValue(nullptr, none), E_INVALIDARG);
  EXPECT_FALSE(none);

  QorZebAppKeysTestSwitches::GetType.FailNext();
  EXPECT_EQ(keys->GetType(type), E_FAIL);
  QorZebAppKeysTestSwitches::NullType.FailNext();
  // type still holds the earlier type here, so finding it null afterwards proves that the output
  // was overwritten.
  EXPECT_EQ(keys->GetType(type), S_OK);
  EXPECT_FALSE(type);
  // The list still holds three keys from above; finding it empty shows that it is cleared before
  // the key type is asked for.
  QorZebAppKeysTestSwitches::GetType.FailNext();
  EXPECT_EQ(keys->GetListOfKey(list), E_FAIL);
  EXPECT_TRUE(list.empty());
}

}  // namespace
