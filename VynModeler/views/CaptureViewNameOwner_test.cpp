// The view name of captures: the capture answers for its core view feature, found once and kept
// weakly; failures go to the platform's assertion report.
#include "views/QorEVynCaptureViewNameOwner.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIViewNameOwner.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A capture that answers as an instance of another capture (the view it "instantiates").
QorBaseUnknown_WR g_instantiated;
class ViewNameCaptureAsInstance : public QorIVynViewInstance {
  QOR_DECLARE_CLASS(ViewNameCaptureAsInstance)
 public:
  QorIVynView_var GetView() override { return QorIVynView_var(g_instantiated.Get()); }
  QorIVynSheet_var GetSheet() override { return QorIVynSheet_var(); }
};
QOR_IMPLEMENT_CLASS(ViewNameCaptureAsInstance, TypeOfClass_StatelessExtension, QorIVynViewInstance, "QorVynTestNone")
class CaptureViewNameOwnerTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_capture = VynKit::NewView("VYNCapture");
    m_owner = QorIViewNameOwner_var(m_capture);
    ASSERT_TRUE(m_owner);
  }
  void TearDown() override {
    m_owner = nullptr;
    m_capture = nullptr;
    g_instantiated.Reset();
    VynSessionTest::TearDown();
  }
  static QorIViewNameOwner_var FeatureOwner(QorBaseUnknown* iObject) {
    return QorIViewNameOwner_var(QorCoreTestHooks::CoreViewFeatureOf(iObject));
  }
  static std::string TextOf(const QorIViewName_var& iName) {
    QorUnicodeString text;
    if (iName) iName->GetText(text);
    return text.str();
  }
  QorBaseUnknown_var m_capture;
  QorIViewNameOwner_var m_owner;
};

TEST_F(CaptureViewNameOwnerTest, EveryOperationIsTheCoreViewFeatures) {
  QorIViewNameOwner_var feature = FeatureOwner(m_capture);
  ASSERT_TRUE(feature);
  EXPECT_FALSE(m_owner->GetViewName());
  EXPECT_FALSE(m_owner->GetViewNameParameter());
  EXPECT_EQ(m_owner->SetViewNameParameter(nullptr), E_INVALIDARG);

  EXPECT_EQ(m_owner->CreateViewName("Front"), S_OK);
  QorIViewName_var name = m_owner->GetViewName();
  ASSERT_TRUE(name);
  EXPECT_EQ(name.Get(), feature->GetViewName().Get());  // the handle the feature gives
  EXPECT_EQ(TextOf(name), "Front");
  EXPECT_EQ(m_owner->CreateViewName("Left"), S_FALSE);  // the same name, renamed
  EXPECT_EQ(TextOf(feature->GetViewName()), "Left");
  QorIHvlParm_var parameter = m_owner->GetViewNameParameter();
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter.Get(), feature->GetViewNameParameter().Get());

  // Operations 1, 2 and 5 pass through unchanged, with their results.
  QorBaseUnknown_var other = VynKit::NewView("VYNCapture");
  QorIViewNameOwner_var(other)->CreateViewName("Other");
  QorIHvlParm_var otherParameter = QorIViewNameOwner_var(other)->GetViewNameParameter();
  EXPECT_EQ(m_owner->SetViewNameParameter(otherParameter), S_OK);
  EXPECT_EQ(feature->GetViewNameParameter().Get(), otherParameter.Get());
  EXPECT_EQ(m_owner->SetViewNameParameter(m_capture), E_INVALIDARG);
  EXPECT_EQ(m_owner->DeleteViewName(), S_OK);
  EXPECT_FALSE(feature->GetViewName());
  EXPECT_EQ(m_owner->DeleteViewName(), S_FALSE);
  EXPECT_TRUE(QorOMLog::Assertions().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureViewNameOwnerTest, TheFeatureIsLookedUpOnceAndKeptWeakly) {
  // Lookups are counted where the feature container answers, under the capture's own access.
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorIViewNameOwner_var owner(capture);
  const int before = QorCoreTestHooks::CoreViewFeatureRequests();
  auto lookups = [before] { return QorCoreTestHooks::CoreViewFeatureRequests() - before; };
  owner->CreateViewName("A");
  owner->GetViewName();
  owner->GetViewNameParameter();
  owner->DeleteViewName();
  EXPECT_EQ(lookups(), 1);

  // The cache does not keep the feature: replaced, the old one goes and the new one is found.
  QorBaseUnknown_WR old(QorCoreTestHooks::CoreViewFeatureOf(capture));
  owner->CreateViewName("Before");
  QorBaseUnknown_var replaced = QorCoreTestHooks::ReplaceCoreViewFeature(capture);
  EXPECT_TRUE(old.IsNull());
  EXPECT_FALSE(owner->GetViewName());  // the new feature has no name yet
  EXPECT_EQ(lookups(), 2);
  owner->CreateViewName("After");
  EXPECT_EQ(TextOf(FeatureOwner(capture)->GetViewName()), "After");
  EXPECT_EQ(lookups(), 2);
}

TEST_F(CaptureViewNameOwnerTest, ACaptureAnsweringAsAnInstanceOwnsTheNameOfItsView) {
  QorBaseUnknown_var view = VynKit::NewView("VYNCapture");
  g_instantiated = view;
  auto asInstance = VynKit::Double<QorIVynViewInstance, ViewNameCaptureAsInstance>("PCCMemVYNCapture");
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  EXPECT_EQ(QorIViewNameOwner_var(capture)->CreateViewName("Shared"), S_OK);
  EXPECT_EQ(TextOf(FeatureOwner(view)->GetViewName()), "Shared");
  EXPECT_FALSE(FeatureOwner(capture)->GetViewName());

  // An instance whose view is missing finds no target.
  g_instantiated.Reset();
  QorBaseUnknown_var lost = VynKit::NewView("VYNCapture");
  QorOMLog::Clear();
  EXPECT_EQ(QorIViewNameOwner_var(lost)->DeleteViewName(), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Assertions().size(), 2u);
}

// Every operation without a target: two reports (the target, then its owner), the failure value.
void ExpectNoTarget(const QorIViewNameOwner_var& iOwner) {
  struct Case {
    const char* operation;
    std::function<bool()> failed;
  } cases[] = {
      {"CreateViewName", [&] { return iOwner->CreateViewName("X") == E_UNEXPECTED; }},
      {"DeleteViewName", [&] { return iOwner->DeleteViewName() == E_UNEXPECTED; }},
      {"GetViewName", [&] { return !iOwner->GetViewName(); }},
      {"GetViewNameParameter", [&] { return !iOwner->GetViewNameParameter(); }},
      {"SetViewNameParameter", [&] { return iOwner->SetViewNameParameter(nullptr) == E_UNEXPECTED; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    QorOMLog::Clear();
    EXPECT_TRUE(c.failed());
    ASSERT_EQ(QorOMLog::Assertions().size(), 2u);
    EXPECT_NE(QorOMLog::Assertions()[0].find("QorEVynCaptureViewNameOwner.cpp:"), std::string::npos);
    EXPECT_TRUE(QorOMLog::Errors().empty());  // reported, not logged as check lines
  }
}

TEST_F(CaptureViewNameOwnerTest, ACaptureWithoutCoreViewFeatureReportsTwice) {
  ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(m_capture), S_OK);
  ExpectNoTarget(m_owner);
}

TEST_F(CaptureViewNameOwnerTest, ACaptureWithoutFeatureAccessReportsTwice) {
  auto noAccess = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynCoreViewFeatAccess);
  ExpectNoTarget(QorIViewNameOwner_var(VynKit::NewView("VYNCapture")));
}

TEST_F(CaptureViewNameOwnerTest, AFeatureWithoutNameOwnerReportsOnce) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->Withhold(IID_QorIViewNameOwner);
  QorIViewNameOwner_var owner(capture);
  QorOMLog::Clear();
  EXPECT_FALSE(owner->GetViewName());
  EXPECT_EQ(owner->CreateViewName("X"), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Assertions().size(), 2u);  // one per call: the target was found
}

}  // namespace
