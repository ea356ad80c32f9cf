// The version of an annotation set, answered capture by capture, and its upgrade: every capture,
// then the core side.
#include "annotations/QorEVynAnnotationSetZebVersion.h"
#include "annotations/QorEVynAnnotationSetZebUpgrade.h"

#include "QorCoreAnnotationSetData.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCapture.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreView.h"
#include "QorIZebUpgrade.h"
#include "QorIZebVersion.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

namespace {

/// A capture of another kind, that answers neither a version nor an upgrade: plain views answer
/// QorIVynCapture through it in these tests.
class VersionlessCapture : public QorIVynCapture {
  QOR_DECLARE_CLASS(VersionlessCapture)
  VYN_STUB_OPERATIONS(QorIVynCapture)
};
QOR_IMPLEMENT_CLASS(VersionlessCapture, TypeOfClass_StatelessExtension, QorIVynCapture, "VersionTestNone")

class AnnotationSetVersionTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_doubles.Add<QorIVynCapture, VersionlessCapture>("PCCMemVYNView");
  }
  void TearDown() override {
    m_held.clear();
    captures.clear();
    VynSessionTest::TearDown();
    m_doubles.Clear();
  }
  /// A new annotation set whose captures (in `captures`) are at these versions; a negative version
  /// is a capture that answers no version or upgrade.
  QorBaseUnknown_var AnnotationSet(const std::vector<int>& iVersions) {
    captures.clear();
    QorBaseUnknown_var set = NewAnnotationSet();
    for (int version : iVersions) {
      QorBaseUnknown_var capture = NewView(version < 0 ? nullptr : "VYNCapture");
      if (version >= 0) EXPECT_EQ(QorIVynVersion_var(capture)->SetVersion(version), S_OK);
      m_held.push_back(NewViewInstance(capture, set));
      captures.push_back(capture);
    }
    ClearTraces();
    return set;
  }
  static int VersionOf(QorBaseUnknown* iSet) {
    int version = -1;
    EXPECT_EQ(QorIZebVersion_var(iSet)->GetVersion(version), S_OK);
    return version;
  }
  static int CaptureVersion(QorBaseUnknown* iCapture) {
    int version = -1;
    QorIVynVersion_var(iCapture)->GetVersion(version);
    return version;
  }
  static int CoreVersion(QorBaseUnknown* iSet) {
    int version = -1;
    QorCoreAnnotationSetData::GetDataVersion(iSet, version);
    return version;
  }

  std::vector<QorBaseUnknown_var> captures;

 private:
  VynKit::Doubles m_doubles;
  std::vector<QorBaseUnknown_var> m_held;
};

TEST_F(AnnotationSetVersionTest, TheSetIsAtTwoOnlyWhenEveryCaptureThatAnswersIs) {
  struct Case {
    std::vector<int> versions;
    int expected;
    int checkLines;  // one per capture without a version
  } const cases[] = {
      {{}, 2, 0},           {{2}, 2, 0},          {{2, 2, 2}, 2, 0},      {{1, 2, 2, 2}, 1, 0},
      {{2, 1, 2, 2}, 1, 0}, {{2, 2, 2, 1}, 1, 0}, {{2, 3}, 1, 0},         {{0}, 1, 0},
      {{-1, 2}, 2, 1},      {{-1}, 2, 1},         {{2, -1, 1, -1}, 1, 1},
  };
  for (const Case& c : cases) {
    std::string name;
    for (int v : c.versions) name += std::to_string(v) + " ";
    SCOPED_TRACE(name);
    QorBaseUnknown_var set = AnnotationSet(c.versions);
    QorIZebVersion_var version(set);
    ASSERT_TRUE(version);
    EXPECT_STREQ(version->IsA(), "QorEVynAnnotationSetZebVersion");
    EXPECT_EQ(VersionOf(set), c.expected);
    // The walk ends at the first capture not at 2: a capture without version after it is not reached.
    EXPECT_EQ(CheckLines(kNullHandler), c.checkLines);
  }
}

TEST_F(AnnotationSetVersionTest, UpgradeRaisesEveryCaptureAndPassesTwoToTheCoreWhateverWasAsked) {
  for (int asked : {0, 1, 2, 7}) {
    SCOPED_TRACE(asked);
    QorBaseUnknown_var set = AnnotationSet({1, 2, 1});
    QorIZebUpgrade_var upgrade(set);
    ASSERT_TRUE(upgrade);
    EXPECT_STREQ(upgrade->IsA(), "QorEVynAnnotationSetZebUpgrade");
    EXPECT_EQ(CoreVersion(set), 0);
    EXPECT_EQ(upgrade->Upgrade(asked), S_OK);
    for (const QorBaseUnknown_var& capture : captures) EXPECT_EQ(CaptureVersion(capture), 2);
    EXPECT_EQ(CoreVersion(set), 2);
    EXPECT_EQ(VersionOf(set), 2);
  }
  // Without captures only the core side is written; a capture without upgrade is skipped (a plain
  // view here, which answers no upgrade while it is refused).
  QorBaseUnknown_var empty = AnnotationSet({});
  EXPECT_EQ(QorIZebUpgrade_var(empty)->Upgrade(7), S_OK);
  EXPECT_EQ(CoreVersion(empty), 2);
  auto noUpgrade = Refusal("PCCMemVYNView", IID_QorIZebUpgrade);
  QorBaseUnknown_var withSkipped = AnnotationSet({-1, 1});
  EXPECT_EQ(QorIZebUpgrade_var(withSkipped)->Upgrade(7), S_OK);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(CaptureVersion(captures[1]), 2);
  EXPECT_EQ(CoreVersion(withSkipped), 2);
}

TEST_F(AnnotationSetVersionTest, AFailingCaptureUpgradeStopsTheWalkAndLeavesTheCoreAlone) {
  QorBaseUnknown_var set = AnnotationSet({1, 1, 1});
  QorCoreTestSwitches::SetVersion.FailAfter(1);  // the second capture cannot be written
  EXPECT_EQ(QorIZebUpgrade_var(set)->Upgrade(2), E_UNEXPECTED);
  QorCoreTestSwitches::SetVersion.Reset();
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(CaptureVersion(captures[0]), 2);
  EXPECT_EQ(CaptureVersion(captures[1]), 1);
  EXPECT_EQ(CaptureVersion(captures[2]), 1);
  EXPECT_EQ(CoreVersion(set), 0);
}

TEST_F(AnnotationSetVersionTest, ACoreThatCannotBeWrittenOrIsMissingIsUnexpected) {
  QorBaseUnknown_var set = AnnotationSet({1});
  QorCoreAnnotationSetData::SetDataVersionSwitch.FailAlways();
  EXPECT_EQ(QorIZebUpgrade_var(set)->Upgrade(2), E_UNEXPECTED);
  QorCoreAnnotationSetData::SetDataVersionSwitch.Reset();
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(CoreVersion(set), 0);

  QorBaseUnknown_var withoutCore = AnnotationSet({1});
  Withhold(withoutCore, IID_QorIVynCoreAnnotationSet);
  EXPECT_EQ(QorIZebUpgrade_var(withoutCore)->Upgrade(2), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(CaptureVersion(captures[0]), 2);  // the captures come first
}

// A set written by a later release keeps its higher version: an upgrade never lowers one.
TEST_F(AnnotationSetVersionTest, AnUpgradeNeverLowersTheCoreVersion) {
  for (int stored : {2, 3, 9}) {
    for (int asked : {1, 2, 5}) {
      SCOPED_TRACE(std::to_string(stored) + " asked " + std::to_string(asked));
      QorBaseUnknown_var set = AnnotationSet({1});
      ASSERT_EQ(QorCoreAnnotationSetData::SetDataVersion(set, stored), S_OK);
      EXPECT_EQ(QorIZebUpgrade_var(set)->Upgrade(asked), S_OK);
      EXPECT_EQ(CoreVersion(set), stored);
      EXPECT_EQ(CaptureVersion(captures[0]), 2);
    }
  }
}

TEST_F(AnnotationSetVersionTest, ASetThatCannotListItsCapturesIsUnexpected) {
  VynKit::Doubles refusal;
  refusal.Refuse("PCCMemVYNAnnotationSet", IID_QorIVynAnnotationSet);
  QorBaseUnknown_var set = AnnotationSet({1});
  int version = -1;
  EXPECT_EQ(QorIZebVersion_var(set)->GetVersion(version), E_UNEXPECTED);
  EXPECT_EQ(QorIZebUpgrade_var(set)->Upgrade(2), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  EXPECT_EQ(CaptureVersion(captures[0]), 1);
  EXPECT_EQ(CoreVersion(set), 0);
}

}  // namespace
