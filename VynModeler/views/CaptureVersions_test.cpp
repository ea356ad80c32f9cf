// The version of captures: kept by the core view feature, read and raised through the drawing
// infrastructure's version and upgrade.
#include "views/QorEVynCaptureVynVersion.h"
#include "views/QorEVynCaptureZebUpgrade.h"
#include "views/QorEVynCaptureZebVersion.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebUpgrade.h"
#include "QorIZebVersion.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
class CaptureVersionTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_capture = VynKit::NewView("VYNCapture");
    ASSERT_TRUE(m_capture);
  }
  void TearDown() override {
    m_capture = nullptr;
    VynSessionTest::TearDown();
  }
  // The version the capture's core view feature keeps.
  int FeatureVersion() {
    int version = -1;
    QorIVynVersion_var feature(QorCoreTestHooks::CoreViewFeatureOf(m_capture));
    if (feature) feature->GetVersion(version);
    return version;
  }
  QorBaseUnknown_var m_capture;
};

TEST_F(CaptureVersionTest, TheCaptureAnswersTheVersionOfItsCoreViewFeature) {
  QorIVynVersion_var version(m_capture);
  ASSERT_TRUE(version);
  EXPECT_STREQ(version->IsA(), "QorEVynCaptureVynVersion");
  EXPECT_EQ(version->SetVersion(7), S_OK);
  EXPECT_EQ(FeatureVersion(), 7);
  int read = 0;
  EXPECT_EQ(version->GetVersion(read), S_OK);
  EXPECT_EQ(read, 7);
  QorIZebVersion_var zeb(m_capture);
  ASSERT_TRUE(zeb);
  read = 0;
  EXPECT_EQ(zeb->GetVersion(read), S_OK);
  EXPECT_EQ(read, 7);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// A capture written by a later release keeps its version: an upgrade never lowers one, and writes
// nothing then, so even a core that cannot write is not asked.
TEST_F(CaptureVersionTest, AnUpgradeNeverLowersAVersion) {
  QorIZebUpgrade_var upgrade(m_capture);
  ASSERT_TRUE(upgrade);
  for (int stored : {3, 7, 1000}) {
    for (int asked : {1, 2, 5, stored}) {
      SCOPED_TRACE(std::to_string(stored) + " asked " + std::to_string(asked));
      ASSERT_EQ(QorIVynVersion_var(m_capture)->SetVersion(stored), S_OK);
      QorCoreTestSwitches::SetVersion.FailAlways();
      EXPECT_EQ(upgrade->Upgrade(asked), S_OK);
      QorCoreTestSwitches::SetVersion.Reset();
      EXPECT_EQ(FeatureVersion(), stored);
      int read = 0;
      QorIZebVersion_var(m_capture)->GetVersion(read);
      EXPECT_EQ(read, stored);
    }
  }
  // Below the current version, the upgrade raises it to 2.
  for (int stored : {0, -4, 1}) {
    ASSERT_EQ(QorIVynVersion_var(m_capture)->SetVersion(stored), S_OK);
    EXPECT_EQ(upgrade->Upgrade(9), S_OK);
    EXPECT_EQ(FeatureVersion(), 2) << stored;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureVersionTest, AnUpgradeWritesTheCurrentVersionWhateverIsAsked) {
  QorIZebUpgrade_var upgrade(m_capture);
  ASSERT_TRUE(upgrade);
  for (int asked : {5, 1, 2, 0, -3}) {
    SCOPED_TRACE(asked);
    QorIVynVersion_var(m_capture)->SetVersion(1);
    EXPECT_EQ(upgrade->Upgrade(asked), S_OK);
    EXPECT_EQ(FeatureVersion(), 2);
    int read = 0;
    QorIZebVersion_var(m_capture)->GetVersion(read);
    EXPECT_EQ(read, 2);
  }
  // The feature's failure is the upgrade's.
  QorCoreTestSwitches::SetVersion.FailNext();
  QorIVynVersion_var(m_capture)->SetVersion(1);  // fails: still 2
  EXPECT_EQ(FeatureVersion(), 2);
  QorCoreTestSwitches::SetVersion.FailNext();
  EXPECT_EQ(upgrade->Upgrade(3), E_FAIL);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Every operation without the core view feature's version: one check, E_UNEXPECTED, the out value
// untouched.
void ExpectNoVersion(QorBaseUnknown* iCapture) {
  struct Case {
    const char* operation;
    std::function<HRESULT(int&)> call;
  } cases[] = {
      {"QorIVynVersion::SetVersion", [&](int&) { return QorIVynVersion_var(iCapture)->SetVersion(3); }},
      {"QorIVynVersion::GetVersion", [&](int& v) { return QorIVynVersion_var(iCapture)->GetVersion(v); }},
      {"QorIZebVersion::GetVersion", [&](int& v) { return QorIZebVersion_var(iCapture)->GetVersion(v); }},
      {"QorIZebUpgrade::Upgrade", [&](int&) { return QorIZebUpgrade_var(iCapture)->Upgrade(5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    QorOMLog::Clear();
    int value = 41;
    EXPECT_EQ(c.call(value), E_UNEXPECTED);
    EXPECT_EQ(value, 41);
    EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  }
}

TEST_F(CaptureVersionTest, ACaptureWithoutCoreViewFeatureHasNoVersion) {
  ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(m_capture), S_OK);
  ExpectNoVersion(m_capture);
}

TEST_F(CaptureVersionTest, ACoreViewFeatureWithoutVersionGivesNone) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->Withhold(IID_QorIVynVersion);
  ExpectNoVersion(capture);
}

TEST_F(CaptureVersionTest, ACaptureWithoutCoreViewFeatureAccessHasNoVersion) {
  auto noAccess = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynCoreViewFeatAccess);
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  ExpectNoVersion(capture);
}

TEST_F(CaptureVersionTest, TheDrawingInfrastructureSeesNoVersionWhenTheCaptureHasNone) {
  // The capture itself does not answer QorIVynVersion: its version and upgrade stop at once.
  auto noVersion = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynVersion);
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  int value = 41;
  EXPECT_EQ(QorIZebVersion_var(capture)->GetVersion(value), E_UNEXPECTED);
  EXPECT_EQ(QorIZebUpgrade_var(capture)->Upgrade(2), E_UNEXPECTED);
  EXPECT_EQ(value, 41);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 2);
}

}  // namespace
