// What core view features answer besides their core data: version, view name, graphic properties
// and the "RepresentedComponent" link attribute.
#include "QorCoreTestSwitches.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorIViewNameOwner.h"
#include "QorIVisProperties.h"
#include "QorIVynCoreView.h"
#include "QorKBEObjects.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

namespace {

// Checks the interfaces a core view feature answers to, on features taken from freshly built
// views. NewView builds the view, QorCoreTestHooks hands out its feature, and the tests query
// interfaces by constructing smart handles that test false when the object does not answer. The
// fixture owns the session and compares the live-object count before and after, so a test may
// leave no object behind.
class CoreViewFeaturePropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    // The session must go before the count is compared, because the objects it still holds would
    // be taken for leaks; the handles local to the test body are already destroyed here.
    m_session.reset();
    QorCoreTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static QorBaseUnknown_var NewView(const char* iCreationType) {
    QorVynCoreViewFactory factory;
    QorIType_var type;
    // A null name leaves the type handle empty, and the factory then builds a plain view.
    if (iCreationType) type = QorKBEType::Make(iCreationType);
    return factory.BuildComponent(type, nullptr);
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
};

TEST_F(CoreViewFeaturePropertiesTest, EveryKindOfCoreViewFeatureAnswers) {
  for (const char* type : {static_cast<const char*>(nullptr), "VYNCapture", "MBDView"}) {
    SCOPED_TRACE(type ? type : "VYNView");
    QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(NewView(type));
    ASSERT_TRUE(feature);
    QorIVynVersion_var version(feature);
    ASSERT_TRUE(version);
    int read = -1;
    EXPECT_EQ(version->GetVersion(read), S_OK);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(version->SetVersion(2), S_OK);
    version->GetVersion(read);
    EXPECT_EQ(read, 2);
    // The armed failure is used up by the next call: SetVersion(5) fails, the version stays 2, and
    // the SetVersion(2) of the following round works without a reset.
    QorCoreTestSwitches::SetVersion.FailNext();
    EXPECT_EQ(version->SetVersion(5), E_FAIL);
    version->GetVersion(read);
    EXPECT_EQ(read, 2);

    EXPECT_TRUE(QorIVisProperties_var(feature));
    QorISpecAttrAccess_var attributes(feature);
    ASSERT_TRUE(attributes);
    QorSpecAttrKind kind;
    ASSERT_TRUE(QorFeatAttributes::KindOf(feature, "RepresentedComponent", kind));
    EXPECT_EQ(kind, QorSpecAttrKind::ExternalLink);
  }
}

TEST_F(CoreViewFeaturePropertiesTest, TheViewNameAndItsParameterAreMadeTogether) {
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(NewView("VYNCapture"));
  QorIViewNameOwner_var owner(feature);
  ASSERT_TRUE(owner);
  EXPECT_FALSE(owner->GetViewName());
  EXPECT_EQ(owner->DeleteViewName(), S_FALSE);
  EXPECT_EQ(owner->SetViewNameParameter(nullptr), E_INVALIDARG);
  EXPECT_EQ(owner->CreateViewName("Front view"), S_OK);
  QorIViewName_var name = owner->GetViewName();
  ASSERT_TRUE(name);
  QorUnicodeString text;
  name->GetText(text);
  EXPECT_EQ(text, "Front view");
  QorIHvlParm_var parameter = owner->GetViewNameParameter();
  ASSERT_TRUE(parameter);
  // A second creation is answered with S_FALSE and changes nothing: the name and the parameter are
  // still the same objects, compared by pointer.
  EXPECT_EQ(owner->CreateViewName("Top view"), S_FALSE);
  EXPECT_EQ(owner->GetViewName().Get(), name.Get());
  EXPECT_EQ(owner->GetViewNameParameter().Get(), parameter.Get());
  QorIHvlParm_var another =
      QorIViewNameOwner_var(QorCoreTestHooks::CoreViewFeatureOf(NewView(nullptr)))->GetViewNameParameter();
  EXPECT_FALSE(another);
  EXPECT_EQ(owner->SetViewNameParameter(name), E_INVALIDARG);  // a name is no parameter
  EXPECT_EQ(owner->DeleteViewName(), S_OK);
  EXPECT_FALSE(owner->GetViewNameParameter());
  // The local handle keeps the parameter alive after its name is deleted, so the argument is valid
  // and the result is E_FAIL, not the E_INVALIDARG given for null or for a wrong object.
  EXPECT_EQ(owner->SetViewNameParameter(parameter), E_FAIL);  // no name to hold it
}

TEST_F(CoreViewFeaturePropertiesTest, AFeatureCanLackEachAnswer) {
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(NewView(nullptr));
  QorFeatObject* object = QorFeatObject::Of(feature);
  // Withholding acts on this one feature object and comes before the queries, so the handles made
  // below are empty.
  for (const IID* iid : {&IID_QorIVynVersion, &IID_QorIViewNameOwner, &IID_QorIVisProperties}) object->Withhold(*iid);
  EXPECT_FALSE(QorIVynVersion_var(feature));
  EXPECT_FALSE(QorIViewNameOwner_var(feature));
  EXPECT_FALSE(QorIVisProperties_var(feature));
}

}  // namespace
