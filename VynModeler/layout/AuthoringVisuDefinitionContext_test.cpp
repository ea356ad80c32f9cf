// The authoring-visualisation definition context: what a saved object generates travels through
// "RYXAuthoringVisuToGenerate" to the descriptor it defines; "BVK" by default.
#include "layout/QorVynAuthoringVisuDefinitionContext.h"

#include "QorOMSystem.h"
#include "QorOmbTestSwitches.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

using namespace VynKit;

namespace {

using Qualifiers = QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>;

// Every test of this fixture is also a leak check: the number of living qualifiers after the test
// must equal the number before it.
class AuthoringVisuContextTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // The count is taken after the base class has set up its session, so only what the test itself
    // creates makes a difference.
    m_qualifiers = QorOmbStreamDescriptorDefinitionQualifiers::Live();
  }
  void TearDown() override {
    // The base class tears down first, so that qualifiers released along with the session are no
    // longer counted. The arrays local to the test body are gone by then as well.
    VynSessionTest::TearDown();
    EXPECT_EQ(QorOmbStreamDescriptorDefinitionQualifiers::Live(), m_qualifiers) << "qualifiers left alive";
  }
  static QorIOmbStreamDescriptorDefineContext_var NewContext() {
    QorBaseUnknown* made = QorOMRuntime::CreateByName("QorVynAuthoringVisuDefinitionContext");
    QorIOmbStreamDescriptorDefineContext_var context(made);
    // CreateByName returns a reference that belongs to the caller, and the handle holds one of its
    // own. Releasing the first leaves the handle as the only owner; without it the context would
    // stay alive after the test.
    if (made) made->Release();
    return context;
  }
  int m_qualifiers = 0;
};

TEST_F(AuthoringVisuContextTest, TheContextIsMadeOnlyByItsName) {
  QorIOmbStreamDescriptorDefineContext_var context = NewContext();
  ASSERT_TRUE(context);
  EXPECT_STREQ(context->IsA(), "QorVynAuthoringVisuDefinitionContext");
  // Direct creation answers null, so the runtime's lookup by name is the only way shown here to
  // get a context.
  EXPECT_EQ(QorVynAuthoringVisuDefinitionContext::CreateItself(), nullptr);
  QorMetaClass* meta = QorVynAuthoringVisuDefinitionContext::MetaObject();
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Implementation);
  EXPECT_EQ(meta->GetBase(), QorIOmbStreamDescriptorDefineContext::MetaObject());
  EXPECT_STREQ(meta->GetLibraryName(), "VynModeler");
  int boa = 0, named = 0;
  // Two registrations must be present: the extension that ties the class to its interface, and the
  // function found under the class name. Both are counted rather than just found, so a doubled
  // registration fails as well as a missing one.
  for (const QorOMRegistration& r : QorOMRuntime::Registrations()) {
    if (r.kind == QorOMRegistration::Extension && r.classMeta == meta &&
        r.interfaceMeta == QorIOmbStreamDescriptorDefineContext::MetaObject())
      ++boa;
    if (r.kind == QorOMRegistration::Function && r.name == "QorVynAuthoringVisuDefinitionContext") ++named;
  }
  EXPECT_EQ(boa, 1);
  EXPECT_EQ(named, 1);
  // The adapter's defaults stay.
  unsigned char flag = 9;
  // The flag starts at 9, so the 0 checked next must have been written by the call.
  EXPECT_EQ(context->DefineAsSynchronous(nullptr, flag), S_OK);
  EXPECT_EQ(flag, 0);
}

TEST_F(AuthoringVisuContextTest, ASavedObjectGetsTheDescriptorOfWhatItGenerates) {
  QorBaseUnknown_var shape = Session().CreateRepReference("PCCMemVYNShapeRep");
  QorBaseUnknown_var stream = Session().CreateRepReference("PCCMemVYNViewStream");
  QorBaseUnknown_var sheet = NewSheet();
  // Result and kind are separate columns because a failed call still defines a descriptor: the
  // sheet gives E_UNEXPECTED and one null-handle line, and yet a "BVK" descriptor.
  struct Case {
    const char* what;
    QorBaseUnknown* object;
    HRESULT result;
    const char* kind;
    int checks;
  } cases[] = {
      {"a shape-symbol representation", shape, S_OK, "ksr", 0},
      {"a view stream", stream, S_OK, "BVK", 0},
      {"an object that does not tell: the default", sheet, E_UNEXPECTED, "BVK", 1},
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    Qualifiers defined;
    EXPECT_EQ(QorOmbStreamDescriptorServices::DefineForSave(c.object, "QorVynAuthoringVisuDefinitionContext", defined),
              c.result)
        << c.what;
    // This must stop the test when it fails, since the lines below read element 0. The size is 1
    // for the failing case too.
    ASSERT_EQ(defined.Size(), 1) << c.what;
    EXPECT_EQ(defined[0]->GetFormat(), QorOmbStreamDescriptorFormat_AuthoringVisu);
    EXPECT_EQ(defined[0]->GetRole().str(), "");
    EXPECT_EQ(defined[0]->GetKind().str(), c.kind) << c.what;
    EXPECT_EQ(defined[0]->GetFlag(), 1);
    EXPECT_EQ(CheckLines(kNullHandler), c.checks) << c.what;
  }
}

TEST_F(AuthoringVisuContextTest, TheRegistrationTellsWhatItCouldNotRegister) {
  // One context serves all cases. The parameters are made anew for each case, so nothing
  // registered in one is seen in the next.
  QorIOmbStreamDescriptorDefineContext_var context = NewContext();
  QorBaseUnknown_var shape = Session().CreateRepReference("PCCMemVYNShapeRep");
  struct Case {
    const char* what;
    bool parameters;
    int streamed;  // 0 none, 1 the shape, 2 a text where the object should be
    QorFailureSwitch* failing;
    HRESULT result;
    unsigned char flag;
    // Counts all parameters after the call, including the streamed object that the test puts in
    // itself. A successful registration therefore gives 1 + 1 = 2, a failed one stays at 1, and
    // having nothing to stream gives 0.
    int registered;
    const char* line;
  } cases[] = {
      {"no parameters", false, 0, nullptr, S_OK, 1, 0, nullptr},
      {"no streamed object", true, 0, nullptr, S_OK, 1, 0, nullptr},
      {"the streamed object", true, 1, nullptr, S_OK, 1, 2, nullptr},
      {"a streamed value that is no object", true, 2, nullptr, E_UNEXPECTED, 0, 1, "ON POINTER :  ["},
      {"the registration fails", true, 1, &QorOmbTestSwitches::RegisterParameter, E_UNEXPECTED, 0, 1, kBoolFalse},
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorOmbImportExportParameters parameters;
    if (c.streamed == 1) parameters.SetAnyParameterValue(omb_cst::ObjectToStream, QorOmxAny(shape));
    if (c.streamed == 2) parameters.SetAnyParameterValue(omb_cst::ObjectToStream, QorOmxAny(QorUnicodeString("shape")));
    QorOmbImportExportParameters* given = c.parameters ? &parameters : nullptr;
    // 7 is neither of the expected values, so both the 1 of success and the 0 of failure must have
    // been written by the call. Having nothing to register counts as success.
    unsigned char flag = 7;
    if (c.failing) c.failing->FailNext();
    EXPECT_EQ(context->RegisterAuthoringVisuToGenerate(nullptr, given, flag), c.result) << c.what;
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_EQ(parameters.GetParameterCount(), c.registered) << c.what;
    EXPECT_EQ(QorOMLog::Errors().size(), c.line ? 1u : 0u) << c.what;
    if (c.line) EXPECT_EQ(CheckLines(c.line), 1) << c.what;
  }
}

TEST_F(AuthoringVisuContextTest, TheDefinitionAppendsNothingWhenTheQualifiersCannotBeMade) {
  QorIOmbStreamDescriptorDefineContext_var context = NewContext();
  QorOmbImportExportParameters parameters;
  // The parameter is registered by hand, so the definition step is tested without the registration
  // step that normally comes before it.
  parameters.RegisterParameter("RYXAuthoringVisuToGenerate", "ksr");
  struct Case {
    QorFailureSwitch* failing;
    const char* line;
  } cases[] = {{&QorOmbTestSwitches::CreateQualifiers, kBoolFalse},
               {&QorOmbTestSwitches::NullQualifiers, "ON POINTER :  ["}};
  // The array is shared by the whole test: it must stay empty through both failures, and the two
  // successful calls then fill index 0 and index 1.
  Qualifiers defined;
  for (const Case& c : cases) {
    QorOMLog::Clear();
    c.failing->FailNext();
    EXPECT_EQ(context->DefineStreamDescriptorQualifiers(nullptr, &parameters, defined), E_UNEXPECTED);
    EXPECT_EQ(defined.Size(), 0);
    EXPECT_EQ(CheckLines(c.line), 1);
  }
  // The same input succeeds once no failure is armed, which shows that the refusals above came
  // from the switches.
  ASSERT_EQ(context->DefineStreamDescriptorQualifiers(nullptr, &parameters, defined), S_OK);
  EXPECT_EQ(defined[0]->GetKind().str(), "ksr");
  ASSERT_EQ(context->DefineStreamDescriptorQualifiers(nullptr, nullptr, defined), S_OK);  // no parameters: the default
  EXPECT_EQ(defined[1]->GetKind().str(), "BVK");
}

}  // namespace
