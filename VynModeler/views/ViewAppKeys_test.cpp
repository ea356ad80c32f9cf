// Application keys of views and view instances: the platform's PLM keys only; and the
// precondition of the full set of keys.
#include "views/QorEVynViewInstanceZebAppKeys.h"
#include "views/QorEVynViewZebAppKeys.h"
#include "views/VynappKeysPrecond.h"

#include "QorIZebAppKeys.h"
#include "QorKBEObjects.h"
#include "QorOMSystem.h"
#include "QorZebAppKeyFactory.h"
#include "VynTestKit.h"
#include "frame/QorVynSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace VynKit;

namespace {

class ViewAppKeysTest : public VynSessionTest {};

// Runs the same checks on a view and on an instance of it, for each creation type. CreateKeys has
// to succeed without touching the list, and a key that is not the object's own is refused on both
// the compute and the read path.
TEST_F(ViewAppKeysTest, ViewsAndTheirInstancesAddNoKeyOfTheirOwn) {
  QorBaseUnknown_var sheet = NewSheet();
  struct Case {
    const char* creationType;
    const char* lateType;
  } cases[] = {
      {nullptr, "PCCMemVYNView"},
      {"SequenceDiagram", "PCCMemSequenceDiagram"},
      {"UseCaseDiagram", "PCCMemUseCaseDiagram"},
      {"StateMachineDiagram", "PCCMemStateMachineDiagram"},
      {"ContextDiagram", "PCCMemContextDiagram"},
      {"AllocationDiagram", "PCCMemAllocationDiagram"},
      {"ActivityDiagram", "PCCMemActivityDiagram"},
      {"MBDView", "PCCMemMBDView"},
      {"VYNCapture", "PCCMemVYNCapture"},
      {"LocationPlanView", "PCCMemLocationPlanView"},
  };
  QorIType_var type = QorKBEType::Make("AppKey");
  // This key is built straight from the factory and never taken from an object's list, so an
  // object that gives a value for it is answering for a key it does not own.
  QorIZebAppKey_var stranger =
      QorZebAppKeyFactory::CreateAppSpecialKey(type, QorAttributeInfos(type, "nbSheet", "", 1, 0, 1, ""));
  for (const Case& c : cases) {
    QorBaseUnknown_var view = NewView(c.creationType);
    QorBaseUnknown_var instance = NewViewInstance(view, sheet);
    ASSERT_EQ(QorOMRuntime::LateTypeOf(view), std::string(c.lateType));
    bool capture = std::string(c.lateType) == "PCCMemVYNCapture";
    for (QorBaseUnknown* object : {view.Get(), instance.Get()}) {
      std::string what = QorOMRuntime::LateTypeOf(object);
      QorIZebAppKeys_var keys(object);
      if (capture && object == instance.Get()) {
        // The null handle is the expected result here, so the loop must move on before the calls
        // below go through it.
        EXPECT_FALSE(keys) << what;  // the capture instance is not among them
        continue;
      }
      ASSERT_TRUE(keys) << what;
      // The list starts with one empty entry. A size of 1 after CreateKeys therefore rules out
      // both an added key and a cleared list; an empty start would hide the clearing.
      std::vector<QorIZebAppKey_var> list(1);
      EXPECT_EQ(keys->CreateKeys(list), S_OK) << what;
      EXPECT_EQ(list.size(), 1u) << what;
      QorIValue_var value = QorKBEValue::MakeText("untouched");
      EXPECT_EQ(keys->ComputeKeyValue(stranger, value), E_FAIL) << what;
      EXPECT_EQ(keys->ComputeKeyValue(nullptr, value), E_FAIL) << what;
      EXPECT_EQ(value->AsString().str(), "untouched");
      ASSERT_EQ(keys->GetListOfKey(list), S_OK);
      // Must be an ASSERT, since list[1] is read just below.
      ASSERT_EQ(list.size(), 2u) << what;  // the PLM keys
      QorIValue_var plmType;
      ASSERT_EQ(keys->GetValue(list[1], plmType), S_OK);
      EXPECT_EQ(plmType->AsString().str(), what);
      EXPECT_EQ(keys->GetValue(stranger, value), E_FAIL) << what;
    }
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ViewAppKeysTest, ThePreconditionKeepsItsFirstAnswer) {
  const char* name = "QOR_VYN_FULL_APP_KEYS";
  const char* saved = std::getenv(name);
  // Copied into a string because the pointer from getenv may no longer be valid once setenv or
  // unsetenv has run.
  std::string before = saved ? saved : "";
  unsetenv(name);
  QorVynSettings::ResetForTests();
  EXPECT_FALSE(VynappKeysPrecond());
  setenv(name, "0", 1);
  EXPECT_FALSE(VynappKeysPrecond());  // read once
  QorVynSettings::ResetForTests();
  EXPECT_TRUE(VynappKeysPrecond());  // set to any value, "0" included
  unsetenv(name);
  EXPECT_TRUE(VynappKeysPrecond());
  if (saved) setenv(name, before.c_str(), 1);
  // Comes after the variable is restored, so that the next reader takes its answer from the real
  // environment and not from this test's values.
  QorVynSettings::ResetForTests();
}

}  // namespace
