// The client core's action protocol of specialised entities: the adaptor's default answers, and the
// PLM event service that modelers report through.
#include "QorFailureSwitch.h"
#include "QorIPLMClientCoreInformSEOnAction.h"
#include "QorOMRecorder.h"
#include "QorPLMClientCoreInformSEOnActionAdaptor.h"
#include "QorPLMCommonPrivateEventServices.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <functional>

// An entity that overrides one operation and keeps the adaptor's answers for the others.
class QorPLMTestInformedEntity : public QorPLMClientCoreInformSEOnActionAdaptor {
  QOR_DECLARE_CLASS(QorPLMTestInformedEntity)
 public:
  HRESULT OnDeleteAction() override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(QorPLMTestInformedEntity, TypeOfClass_StatelessExtension, QorPLMClientCoreInformSEOnActionAdaptor,
                    "QorPLMTestInformedType")
QOR_PLATFORM_REGISTER_TIE(QorIPLMClientCoreInformSEOnAction, QorPLMTestInformedEntity)

namespace {

class InformSEOnActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  long m_live = 0;
};

TEST_F(InformSEOnActionTest, TheAdaptorAnswersEveryOperationThatIsNotOverridden) {
  QorPLMSession session;
  QorBaseUnknown_var entity = session.CreateForeign("QorPLMTestInformedType", "Entity");
  QorBaseUnknown_var other = session.CreateForeign("QorPLMTestOther", "Other");
  QorIPLMClientCoreInformSEOnAction_var inform(entity);
  ASSERT_TRUE(inform);
  EXPECT_EQ(inform->BeforeDelete(), S_OK);
  EXPECT_EQ(inform->CheckBeforeDeleteInContext(other), S_OK);
  EXPECT_EQ(inform->BeforeSynchronize(), S_OK);
  EXPECT_EQ(inform->BeforeSynchronize(other), S_OK);
  EXPECT_EQ(inform->BeforeBreak(), S_OK);
  EXPECT_EQ(inform->BeforeBreak(other), S_OK);
  EXPECT_EQ(inform->AfterReplace(other), S_OK);
  EXPECT_EQ(inform->BeforeReplace(other), S_OK);
  EXPECT_EQ(inform->OnEntityAction(), S_OK);
  EXPECT_EQ(inform->OnDeleteAction(), E_NOTIMPL);  // the derived class's own answer
  EXPECT_FALSE(QorIPLMClientCoreInformSEOnAction_var(other));
  EXPECT_TRUE(QorOMRecorder::Events().empty());
}

TEST_F(InformSEOnActionTest, TheEventServiceRecordsBothFormsOfReport) {
  QorPLMSession session;
  QorBaseUnknown_var father = session.CreateForeign("QorPLMTestOther", "Father");
  QorBaseUnknown_var object = session.CreateForeign("QorPLMTestOther", "Object");
  QorPLMCommonPrivateEventServices service("VYNModeler");
  EXPECT_EQ(service.ModelerName(), "VYNModeler");
  EXPECT_EQ(service.LogPLMEvent(object, 8), S_OK);
  EXPECT_EQ(service.LogPLMEvent(father, object, 3, 2, 1), S_OK);
  EXPECT_EQ(service.LogPLMEvent(nullptr, object, 0, 2, 0), S_OK);  // no father
  EXPECT_EQ(QorOMRecorder::Texts("plmevent"),
            (std::vector<std::string>{"LogPLMEvent(VYNModeler, Object, 8)",
                                      "LogPLMEvent(VYNModeler, Father, Object, 3, 2, 1)",
                                      "LogPLMEvent(VYNModeler, null, Object, 0, 2, 0)"}));
}

TEST_F(InformSEOnActionTest, TheEventServiceRefusesBadReportsAndFailsOnDemand) {
  QorPLMSession session;
  QorBaseUnknown_var object = session.CreateForeign("QorPLMTestOther", "Object");
  QorPLMCommonPrivateEventServices service("VYNModeler");
  QorPLMCommonPrivateEventServices nameless("");
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  const Case cases[] = {
      {"no object, short form", [&] { return service.LogPLMEvent(nullptr, 8); }, E_INVALIDARG},
      {"no object, long form", [&] { return service.LogPLMEvent(object, nullptr, 1, 2, 1); }, E_INVALIDARG},
      {"no modeler name", [&] { return nameless.LogPLMEvent(object, 8); }, E_INVALIDARG},
      {"switch, short form",
       [&] {
         QorPLMCommonPrivateEventServices::FailLogPLMEvent.FailNext();
         return service.LogPLMEvent(object, 8);
       },
       E_FAIL},
      {"switch, long form",
       [&] {
         QorPLMCommonPrivateEventServices::FailLogPLMEvent.FailNext();
         return service.LogPLMEvent(nullptr, object, 1, 2, 1);
       },
       E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
  EXPECT_TRUE(QorOMRecorder::Texts("plmevent").empty());
  EXPECT_EQ(service.LogPLMEvent(object, 8), S_OK);  // the switch went off after one failure
  EXPECT_EQ(QorOMRecorder::Texts("plmevent").size(), 1u);
}

}  // namespace
