// The sessions and threads: one thread builds at a time, and debug builds report another thread's
// use of the sessions while one builds.
#include "QorPLMSession.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <latch>
#include <thread>

namespace {

std::latch* g_gateEntered = nullptr;
std::latch* g_gateRelease = nullptr;

/// Reports of the sessions' one-builder-at-a-time check.
int BuilderReports() {
  auto assertions = QorOMLog::Assertions();
  return static_cast<int>(std::count_if(assertions.begin(), assertions.end(), [](const std::string& a) {
    return a.rfind("platform/plm/QorPLMSession.cpp:", 0) == 0;
  }));
}

}  // namespace

// A component whose destruction waits, so that the thread that frees it stays inside a building
// call of its session.
class TestGateComponent : public QorPLMComponent {
  QOR_DECLARE_CLASS(TestGateComponent)
 public:
  ~TestGateComponent() override {
    if (!g_gateEntered) return;
    g_gateEntered->count_down();
    g_gateRelease->wait();
  }
};
QOR_IMPLEMENT_CLASS(TestGateComponent, TypeOfClass_Implementation, QorPLMComponent, "QorNull")

namespace {

class SessionThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorOMLog::Clear();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
    QorOMLog::Clear();
  }
  long m_live = 0;
};

TEST_F(SessionThreadsTest, DocumentsBuiltOneThreadAtATimeAreHandedOverWithoutReport) {
  QorPLMSession first;
  QorBaseUnknown_var sheet = first.CreateReference("PCCMemVYNSheet");
  // Each thread builds in turn: a join orders them.
  for (int round = 0; round < 3; ++round) {
    std::thread builder([&first, &sheet] {
      QorPLMSession own;
      QorBaseUnknown_var view = own.CreateReference("PCCMemVYNView");
      EXPECT_EQ(QorPLMSession::Current(), &own);
      EXPECT_EQ(first.CountOf("PCCMemVYNSheet"), 1);
      EXPECT_EQ(QorPLMComponent::Of(sheet)->Session(), &first);
      EXPECT_EQ(own.Delete(view), S_OK);
    });
    builder.join();
  }
  EXPECT_EQ(QorPLMSession::Current(), &first);
  EXPECT_EQ(first.Count(), 1);
  EXPECT_EQ(BuilderReports(), 0);
}

TEST_F(SessionThreadsTest, AnotherThreadUsingTheSessionsWhileOneBuildsIsReported) {
  if (!QorPLMSession::ChecksBuildingThreads()) GTEST_SKIP() << "the check is made by debug builds";
  std::latch entered(1), release(1);
  g_gateEntered = &entered;
  g_gateRelease = &release;
  QorPLMSession* other = nullptr;
  {
    QorPLMSession building;
    QorPLMSession kept;
    other = &kept;
    QorBaseUnknown_var sheet = kept.CreateReference("PCCMemVYNSheet");
    const std::string identifier = QorPLMComponent::Of(sheet)->Identifier();
    auto* gate = static_cast<QorPLMComponent*>(TestGateComponent::CreateItself());
    ASSERT_NE(gate, nullptr);
    building.Adopt(gate, QorPLMKind::Foreign, "TestGate");

    // Thread A frees its session's components and waits inside the freeing of the gate.
    std::thread a([&building] { building.Clear(); });
    entered.wait();
    std::thread b([other, &identifier, &release] {
      struct Use {
        const char* name;
        std::function<void()> run;
      } uses[] = {
          {"making a session", [] { QorPLMSession made; }},
          {"making a component", [other] { EXPECT_TRUE(other->CreateForeign("TestForeign")); }},
          {"deleting a component", [other] { other->Delete(other->Components().back()); }},
          {"clearing", [] { QorPLMSession().Clear(); }},
          {"Current", [] { QorPLMSession::Current(); }},
          {"Components", [other] { other->Components(); }},
          {"Count", [other] { other->Count(); }},
          {"Find", [other, &identifier] { EXPECT_TRUE(other->Find(identifier)); }},
          {"CountOf", [other] { EXPECT_EQ(other->CountOf("PCCMemVYNSheet"), 1); }},
      };
      for (const Use& use : uses) {
        const int before = BuilderReports();
        use.run();
        EXPECT_GT(BuilderReports(), before) << use.name;
      }
      release.count_down();
    });
    b.join();
    a.join();
    g_gateEntered = g_gateRelease = nullptr;

    // The builder has finished: the sessions are reached again from here and from another thread
    // without a report.
    const int reports = BuilderReports();
    EXPECT_EQ(building.Count(), 0);
    EXPECT_EQ(kept.Count(), 1);
    std::thread c([other] {
      QorPLMSession made;
      EXPECT_TRUE(made.CreateForeign("TestForeign"));
      EXPECT_EQ(other->CountOf("PCCMemVYNSheet"), 1);
    });
    c.join();
    EXPECT_EQ(BuilderReports(), reports);
  }
}

}  // namespace
