// Application keys of layouts, sheets and sheet instances: "nbSheet" and "numSheet", their keys,
// their values through the key's path, and every refusal.
#include "layout/QorEVynLayoutZebAppKeys.h"
#include "layout/QorEVynSheetInstanceZebAppKeys.h"
#include "layout/QorEVynSheetZebAppKeys.h"

#include "QorCoreComponent.h"
#include "QorIZebAppKeys.h"
#include "QorOMSystem.h"
#include "QorPathElement.h"
#include "QorZebAppKeyFactory.h"
#include "QorZebAppKeysTestSwitches.h"
#include "QorZebSystemTestSwitches.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

using namespace VynKit;

namespace {

using Keys = std::vector<QorIZebAppKey_var>;

// The fixture builds one layout whose three sheet instances stand in the order A, B, A. Sheet A is
// placed twice, so a test can tell the number of an instance (1, 2 or 3) from the sheet it shows.
// Tests get a key with KeyOf, which puts the path into it, and read the result with ValueOf, which
// turns value, refusal and missing value into a text that can be compared.
class AppKeysTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    layout = NewLayout();
    sheetA = NewSheet();
    sheetB = NewSheet();
    // The order of these three calls fixes the numbers expected below: 1, 2 and 3. Adding or
    // moving an instance here changes every expected "nbSheet" or "numSheet" value.
    instance1 = NewSheetInstance(sheetA, layout);
    instance2 = NewSheetInstance(sheetB, layout);
    instance3 = NewSheetInstance(sheetA, layout);  // sheet A a second time
  }
  void TearDown() override {
    // The handles are emptied before the base class tears down, so the fixture no longer holds any
    // component when the session is taken apart.
    for (QorBaseUnknown_var* h : {&layout, &sheetA, &sheetB, &instance1, &instance2, &instance3}) *h = nullptr;
    VynSessionTest::TearDown();
  }
  /// The object's own key (the last of its list), shown through the path.
  static QorIZebAppKey_var KeyOf(QorBaseUnknown* iObject, std::initializer_list<QorBaseUnknown*> iPath) {
    Keys keys;
    // A failed listing and an empty list both end in a null key, because back() on an empty vector
    // is undefined. Tests that depend on the key assert it first.
    if (FAILED(QorIZebAppKeys_var(iObject)->GetListOfKey(keys)) || keys.empty()) return nullptr;
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    // ComputeKeyValue has no path argument, so the path has to travel inside the key.
    keys.back()->SetPath(path);
    return keys.back();
  }
  /// The value's text, or "failed" with the result code.
  static std::string ValueOf(QorBaseUnknown* iObject, const QorIZebAppKey_var& iKey, HRESULT* oResult = nullptr) {
    QorIValue_var value;
    HRESULT hr = QorIZebAppKeys_var(iObject)->ComputeKeyValue(iKey, value);
    if (oResult) *oResult = hr;
    // A refusal that still hands out a value gets a text of its own. The tests compare with plain
    // "failed", so a value left behind by a failing call breaks them.
    if (FAILED(hr)) return value ? "failed with a value" : "failed";
    return value ? value->AsString().str() : "no value";
  }
  QorBaseUnknown_var layout, sheetA, sheetB, instance1, instance2, instance3;
};

// ---- the layout's "nbSheet" -----------------------------------------------------------------------

TEST_F(AppKeysTest, ALayoutOffersNbSheetAfterItsPLMKeysDescribedAsTheCatalogSays) {
  // The vector starts with one null key to tell appending from replacing: the size must go from 1
  // to 2, with the new key at index 1.
  Keys keys(1);
  QorIZebAppKeys_var appKeys(layout);
  ASSERT_TRUE(appKeys);
  ASSERT_EQ(appKeys->CreateKeys(keys), S_OK);
  ASSERT_EQ(keys.size(), 2u);  // one key appended to what the vector held
  QorAttributeInfos infos;
  ASSERT_EQ(keys[1]->GetDescription(infos), S_OK);
  EXPECT_EQ(infos.GetName().str(), "nbSheet");
  EXPECT_EQ(infos.GetDisplayName().str(), "Number of sheets");
  EXPECT_EQ(infos.GetType()->Name().str(), "AppKey");
  EXPECT_EQ(infos.IsShown(), 1);
  EXPECT_EQ(infos.IsEditable(), 0);
  EXPECT_EQ(infos.IsComputed(), 1);
  EXPECT_EQ(infos.GetDescription().str(), "");
  EXPECT_TRUE(QorIZebAppSpecialKey_var(keys[1]));

  // The same vector goes in with two entries, one of them null, and must come out with exactly the
  // three keys named below. GetListOfKey therefore replaces the content, where CreateKeys appends
  // to it. "nbSheet" comes last, which is what KeyOf relies on when it takes the last key.
  ASSERT_EQ(appKeys->GetListOfKey(keys), S_OK);
  std::vector<std::string> names;
  for (const QorIZebAppKey_var& key : keys) {
    QorUnicodeString name;
    key->GetName(name);
    names.push_back(name.str());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"PLMIdentifier", "PLMType", "nbSheet"}));
}

// The value is the number of instances, not of different sheets: A, B, A gives "3". The instance
// and the sheet that follow the layout in the path do not narrow the count.
TEST_F(AppKeysTest, NbSheetCountsTheSheetInstancesAtEveryRequest) {
  QorIZebAppKey_var key = KeyOf(layout, {layout.Get(), instance1.Get(), sheetA.Get()});
  ASSERT_TRUE(key);
  EXPECT_EQ(ValueOf(layout, key), "3");
  // Through the platform's value lookup as well.
  QorIValue_var value;
  ASSERT_EQ(QorIZebAppKeys_var(layout)->GetValue(key, value), S_OK);
  EXPECT_EQ(value->AsString().str(), "3");
  // The key made before the fourth instance is asked again and answers "4", so the count is not
  // stored in the key.
  QorBaseUnknown_var instance4 = NewSheetInstance(sheetB, layout);
  EXPECT_EQ(ValueOf(layout, key), "4");

  // A layout without sheets has the value "0"; it is not a refusal.
  QorBaseUnknown_var empty = NewLayout();
  EXPECT_EQ(ValueOf(empty, KeyOf(empty, {empty.Get()})), "0");
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Each case spoils one thing that the computation needs and expects the same outcome:
// E_UNEXPECTED, no value and a single log line. Only the text of that line differs, depending on
// whether a handle was null or a call failed.
TEST_F(AppKeysTest, NbSheetIsRefusedWhenTheKeyOrWhatItNeedsCannotBeHad) {
  struct Case {
    const char* what;
    // Null when the key itself is what is wrong and no call has to be made to fail.
    QorFailureSwitch* failing;
    bool noLayoutInPath;
    bool nullKey;
    const char* line;
  } cases[] = {
      {"no key", nullptr, false, true, kNullHandler},
      {"no layout in the key's path", nullptr, true, false, kNullHandler},
      {"the key type fails", &QorZebAppKeysTestSwitches::GetType, false, false, kBoolFalse},
      {"no key type", &QorZebAppKeysTestSwitches::NullType, false, false, kNullHandler},
      {"the key does not describe itself", &QorZebAppKeysTestSwitches::GetDescription, false, false, kBoolFalse},
      {"the key gives no path", &QorZebAppKeysTestSwitches::GetPath, false, false, kBoolFalse},
      {"no volatile factory", &QorZebSystemTestSwitches::GetVolatileFactory, false, false, kNullHandler},
      {"no parameter", &QorZebSystemTestSwitches::CreateParameter, false, false, kNullHandler},
      {"a parameter that is no value", &QorZebSystemTestSwitches::ParameterWithoutValue, false, false, kNullHandler},
  };
  for (const Case& c : cases) {
    // A null key takes precedence over a missing layout. The key is built before the switch is
    // armed, so the failure is left for ComputeKeyValue and is not used up while the key is made.
    QorIZebAppKey_var key = c.nullKey          ? nullptr
                            : c.noLayoutInPath ? KeyOf(layout, {instance1.Get(), sheetA.Get()})
                                               : KeyOf(layout, {layout.Get(), instance1.Get()});
    // Clearing after the key is built leaves only the lines of ComputeKeyValue to be counted.
    QorOMLog::Clear();
    if (c.failing) c.failing->FailNext();
    HRESULT hr = S_OK;
    EXPECT_EQ(ValueOf(layout, key, &hr), "failed") << c.what;
    // A failure that was not used up must not reach the next case.
    if (c.failing) c.failing->Reset();
    EXPECT_EQ(hr, E_UNEXPECTED) << c.what;
    // The total of one and the matching line below belong together: the expected check is logged,
    // and nothing else is.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.what;
    EXPECT_EQ(CheckLines(c.line), 1) << c.what;
  }
}

// A layout, a sheet and a sheet instance go through the same three failures, since each of them
// offers a key of its own.
TEST_F(AppKeysTest, NoKeyIsAppendedWhenItsTypeOrTheKeyCannotBeHad) {
  struct Case {
    QorFailureSwitch* failing;
    const char* line;
  } cases[] = {{&QorZebAppKeysTestSwitches::GetType, kBoolFalse},
               {&QorZebAppKeysTestSwitches::NullType, kNullHandler},
               {&QorZebAppKeysTestSwitches::CreateKey, kNullHandler}};
  for (QorBaseUnknown* object : {layout.Get(), sheetA.Get(), instance2.Get()}) {
    for (const Case& c : cases) {
      QorOMLog::Clear();
      Keys keys;
      c.failing->FailNext();
      EXPECT_EQ(QorIZebAppKeys_var(object)->CreateKeys(keys), E_UNEXPECTED) << c.failing->Name();
      c.failing->Reset();
      // The refusal must leave the vector as it was, without a null key at its end.
      EXPECT_TRUE(keys.empty());
      EXPECT_EQ(CheckLines(c.line), 1) << c.failing->Name();
    }
  }
}

// ---- "numSheet" of sheets and sheet instances -------------------------------------------------------

TEST_F(AppKeysTest, NumSheetIsTheNumberOfTheSheetInstanceThroughWhichTheSheetIsShown) {
  // The path is empty for the sheet instances, which find their number without one. A sheet can be
  // placed several times, so it needs the path to say which instance is meant.
  struct Case {
    const char* what;
    QorBaseUnknown* object;
    std::vector<QorBaseUnknown*> path;
    const char* value;
  } cases[] = {
      {"the third instance itself", instance3, {}, "3"},
      {"the second instance itself", instance2, {}, "2"},
      {"sheet A through the third instance", sheetA, {layout, instance3, sheetA}, "3"},
      {"sheet A through the first instance", sheetA, {layout, instance1, sheetA}, "1"},
      {"sheet B through its instance", sheetB, {layout, instance2, sheetB}, "2"},
      {"sheet A through an instance of B: the number of that instance", sheetA, {layout, instance2, sheetA}, "2"},
  };
  // The last case shows what decides the number. With the path layout, instance2, sheet A the
  // answer is "2", the place of instance2 in the layout, although instance2 is an instance of
  // sheet B. The instance in the path is not compared with the sheet.
  for (const Case& c : cases) {
    Keys keys;
    ASSERT_EQ(QorIZebAppKeys_var(c.object)->CreateKeys(keys), S_OK);
    ASSERT_EQ(keys.size(), 1u);
    QorAttributeInfos infos;
    keys[0]->GetDescription(infos);
    EXPECT_EQ(infos.GetName().str(), "numSheet");
    EXPECT_EQ(infos.GetDisplayName().str(), "Sheet number");
    QorPathElement path;
    for (QorBaseUnknown* element : c.path) path.AddChildElement(element);
    keys[0]->SetPath(path);
    EXPECT_EQ(ValueOf(c.object, keys[0]), c.value) << c.what;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The log line separates two kinds of refusal. A path without a layout or without a sheet instance
// gives a null-handle line. A path whose views container is not the sheet being asked gives a
// false-condition line, as when sheet A is asked with a path that ends in sheet B.
TEST_F(AppKeysTest, ASheetRefusesAPathThatDoesNotShowIt) {
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown*> path;
    const char* line;
  } cases[] = {
      {"no layout", {instance1, sheetA}, kNullHandler},
      {"no sheet instance", {layout, sheetA}, kNullHandler},
      {"no views container", {layout, instance1}, kBoolFalse},  // the instance is the views container
      {"another sheet", {layout, instance2, sheetB}, kBoolFalse},
  };
  for (const Case& c : cases) {
    Keys keys;
    QorIZebAppKeys_var(sheetA)->CreateKeys(keys);
    QorPathElement path;
    for (QorBaseUnknown* element : c.path) path.AddChildElement(element);
    keys[0]->SetPath(path);
    QorOMLog::Clear();
    // The result starts as S_OK, so E_UNEXPECTED can only come from the call.
    HRESULT hr = S_OK;
    EXPECT_EQ(ValueOf(sheetA, keys[0], &hr), "failed") << c.what;
    EXPECT_EQ(hr, E_UNEXPECTED) << c.what;
    EXPECT_EQ(CheckLines(c.line), 1) << c.what;
  }
  QorOMLog::Clear();
  EXPECT_EQ(ValueOf(sheetA, nullptr), "failed");
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(AppKeysTest, ASheetInstanceItsLayoutDoesNotListIsNumberedZero) {
  // The instance leaves the layout's list but still knows its layout. That is why it gets "0" with
  // S_OK, while the instance without a layout further down is refused.
  QorCoreComponent::Of(layout)->RemoveContainerEntries(instance2);
  Keys keys;
  QorIZebAppKeys_var(instance2)->CreateKeys(keys);
  // Starting from E_FAIL proves that the S_OK checked below was written by the call.
  HRESULT hr = E_FAIL;
  EXPECT_EQ(ValueOf(instance2, keys[0], &hr), "0");
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(ValueOf(instance3, keys[0]), "2");  // the instances after it moved up
  // An instance without layout is refused.
  QorBaseUnknown_var loose = Session().CreateInstance("PCCMemVYNSheetInstance", sheetA, nullptr);
  QorOMLog::Clear();
  // The key was made by instance2, yet the refusal concerns the object asked: the key does not
  // remember its maker.
  EXPECT_EQ(ValueOf(loose, keys[0], &hr), "failed");
  EXPECT_EQ(hr, E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);  // the instance's layout, then the sheets container
}

TEST_F(AppKeysTest, NumSheetIsRefusedWhenWhatItNeedsCannotBeHad) {
  // GetPath is missing from this list because only the sheet asks for the path. It is tried
  // separately at the end, with a different outcome for each kind of object.
  QorFailureSwitch* switches[] = {
      &QorZebAppKeysTestSwitches::GetType,        &QorZebAppKeysTestSwitches::NullType,
      &QorZebAppKeysTestSwitches::GetDescription, &QorZebSystemTestSwitches::GetVolatileFactory,
      &QorZebSystemTestSwitches::CreateParameter, &QorZebSystemTestSwitches::ParameterWithoutValue};
  for (QorFailureSwitch* failing : switches) {
    for (QorBaseUnknown* object : {sheetA.Get(), instance1.Get()}) {
      // Both objects get the same path; the sheet instance makes no use of it. As above, the key
      // exists before the failure is armed.
      QorIZebAppKey_var key = KeyOf(object, {layout.Get(), instance1.Get(), sheetA.Get()});
      QorOMLog::Clear();
      failing->FailNext();
      HRESULT hr = S_OK;
      EXPECT_EQ(ValueOf(object, key, &hr), "failed") << failing->Name();
      failing->Reset();
      EXPECT_EQ(hr, E_UNEXPECTED) << failing->Name();
      EXPECT_EQ(QorOMLog::Errors().size(), 1u) << failing->Name();
    }
  }
  QorIZebAppKey_var key = KeyOf(sheetA, {layout.Get(), instance1.Get(), sheetA.Get()});
  QorZebAppKeysTestSwitches::GetPath.FailNext();
  EXPECT_EQ(ValueOf(sheetA, key), "failed");
  // A sheet instance asks for no path.
  QorZebAppKeysTestSwitches::GetPath.FailNext();
  // The armed GetPath failure does not show, and the number comes out as "1".
  EXPECT_EQ(ValueOf(instance1, key), "1");
  // The failure armed for the sheet instance was never used, so it has to be withdrawn or it would
  // hit the next test that asks for a path.
  QorZebAppKeysTestSwitches::GetPath.Reset();
}

}  // namespace
