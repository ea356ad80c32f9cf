// The gap properties of core view features: kept values, refused values, and the results a test
// sets for an operation.
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynGapProperties.h"
#include "QorKBEObjects.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A fixture with one core view feature in a session of its own. Besides the checks of each test,
// it compares the number of live objects before and after, so a test that keeps a handle beyond
// its end fails in TearDown.
class CoreGapPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    // The count is taken before the session and the feature exist, so both must be gone again for
    // TearDown to find the same number.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    QorVynCoreViewFactory factory;
    m_feature = QorCoreTestHooks::CoreViewFeatureOf(factory.BuildComponent(nullptr, nullptr));
  }
  void TearDown() override {
    // The feature handle goes first, then the session, and only then are the objects counted. A
    // handle still held at that point would show up as a leak.
    m_feature = nullptr;
    m_session.reset();
    QorCoreTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
  QorBaseUnknown_var m_feature;
};

TEST_F(CoreGapPropertiesTest, ValuesAreKeptAndRefusedOnesLeaveThemInPlace) {
  QorIVynGapProperties_var gaps(m_feature);
  ASSERT_TRUE(gaps);
  EXPECT_EQ(gaps->GetGapType(), 0);
  EXPECT_EQ(gaps->GetGapSize(), 0.0);
  EXPECT_EQ(gaps->GetGapPriority(), 0);
  // The 7 is a marker: while no colour is set, GetGapColor answers 0 and leaves the caller's
  // variable as it was.
  unsigned int color = 7;
  EXPECT_EQ(gaps->GetGapColor(&color), 0);
  EXPECT_EQ(color, 7u);

  // The rows run in order on the same feature, so they depend on each other: "same type" answers
  // S_FALSE only because the row before it stored 2. The lambdas capture nothing, which lets them
  // convert to plain function pointers.
  struct Case {
    const char* what;
    HRESULT (*write)(QorIVynGapProperties*);
    HRESULT expected;
  } cases[] = {
      {"type", [](QorIVynGapProperties* g) { return g->SetGapType(2); }, S_OK},
      {"same type", [](QorIVynGapProperties* g) { return g->SetGapType(2); }, S_FALSE},
      {"type too high", [](QorIVynGapProperties* g) { return g->SetGapType(3); }, E_INVALIDARG},
      {"negative type", [](QorIVynGapProperties* g) { return g->SetGapType(-1); }, E_INVALIDARG},
      {"size", [](QorIVynGapProperties* g) { return g->SetGapSize(1.5); }, S_OK},
      {"negative size", [](QorIVynGapProperties* g) { return g->SetGapSize(-0.5); }, E_INVALIDARG},
      {"size not a number",
       [](QorIVynGapProperties* g) { return g->SetGapSize(std::numeric_limits<double>::quiet_NaN()); }, E_INVALIDARG},
      {"priority", [](QorIVynGapProperties* g) { return g->SetGapPriority(4); }, S_OK},
      {"negative priority", [](QorIVynGapProperties* g) { return g->SetGapPriority(-4); }, E_INVALIDARG},
      {"no colour", [](QorIVynGapProperties* g) { return g->SetGapColor(nullptr); }, E_INVALIDARG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.write(gaps), c.expected);
  }
  // The last accepted values survive the refused ones: the type is still 2 after 3 and -1, the
  // size still 1.5 after -0.5 and NaN.
  EXPECT_EQ(gaps->GetGapType(), 2);
  EXPECT_EQ(gaps->GetGapSize(), 1.5);
  EXPECT_EQ(gaps->GetGapPriority(), 4);
  const unsigned int red = 0xFF0000FFu;
  EXPECT_EQ(gaps->SetGapColor(&red), S_OK);
  EXPECT_EQ(gaps->SetGapColor(&red), S_FALSE);
  EXPECT_EQ(gaps->GetGapColor(&color), 1);
  EXPECT_EQ(color, red);
  // A null pointer gives 0 even though a colour is set, so 0 does not always mean "no colour".
  EXPECT_EQ(gaps->GetGapColor(nullptr), 0);
  // The last recorded call is still the setter although GetGapColor was called twice after it, so
  // reading the colour leaves no record.
  EXPECT_EQ(QorCoreFeature::Of(m_feature)->Calls().back(), "SetGapColor(0xFF0000FF)");
}

TEST_F(CoreGapPropertiesTest, AResultSetForAnOperationIsAnsweredAndAFailureStoresNothing) {
  QorIVynGapProperties_var gaps(m_feature);
  QorCoreFeature* feature = QorCoreFeature::Of(m_feature);
  feature->SetResult("SetGapSize", E_FAIL);
  EXPECT_EQ(gaps->SetGapSize(3.0), E_FAIL);
  EXPECT_EQ(gaps->GetGapSize(), 0.0);
  // 2 is not negative and therefore a success code: it is answered as it stands and the size is
  // stored, whereas E_FAIL above left the size at 0.0.
  feature->SetResult("SetGapSize", 2);
  EXPECT_EQ(gaps->SetGapSize(3.0), 2);
  EXPECT_EQ(gaps->GetGapSize(), 3.0);
  // The failed call is recorded like the successful one.
  EXPECT_EQ(feature->Calls(), (std::vector<std::string>{"SetGapSize(3)", "SetGapSize(3)"}));
}

TEST_F(CoreGapPropertiesTest, TheFeatureCanWithholdItsGapProperties) {
  QorVynCoreViewFactory factory;
  QorBaseUnknown_var other = QorCoreTestHooks::CoreViewFeatureOf(factory.BuildComponent(nullptr, nullptr));
  // Withholding concerns this one feature: the cast of the other handle comes back empty while
  // m_feature, built the same way, still answers.
  QorCoreFeature::Of(other)->Withhold(IID_QorIVynGapProperties);
  EXPECT_FALSE(QorIVynGapProperties_var(other));
  EXPECT_TRUE(QorIVynGapProperties_var(m_feature));
}

}  // namespace
