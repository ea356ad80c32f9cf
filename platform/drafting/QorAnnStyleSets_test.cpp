// Annotation style sets and their aggregation by the core view features.
#include "QorAnnStyleSets.h"
#include "QorIAnnStyleAggregate.h"
#include "QorIAnnStyleSet.h"

#include "QorCoreComponent.h"
#include "QorOMDictionary.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

namespace {

// Each test runs between two readings of the live-object count, one before the session exists and
// one after it is gone, so a reference left behind by a style set or an aggregate fails the test
// in TearDown.
class AnnStyleSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    // Read before the session is made, so that the session's own objects are not part of the
    // baseline.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // A new core view feature of a late type.
  static QorBaseUnknown_var FeatureOf(const char* iLateType) {
    return QorCoreFeature::Create(iLateType, "CoreViewFeature", "Feature");
  }
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};

TEST_F(AnnStyleSetsTest, EveryCoreViewFeatureAggregatesOneStyleSet) {
  QorBaseUnknown_var gdt = QorAnnStyleSets::MakeStyleSet("GDT styles");
  QorBaseUnknown_var notes = QorAnnStyleSets::MakeStyleSet("Note styles");
  EXPECT_EQ(QorAnnStyleSets::NameOf(gdt), "GDT styles");
  EXPECT_EQ(QorAnnStyleSets::NameOf(nullptr), "");
  for (const char* creationType : {"QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature", "QorVynCoreViewFeature"}) {
    QorIAnnStyleAggregate_var aggregate(FeatureOf(creationType));
    ASSERT_TRUE(aggregate) << creationType;
    // The handle starts out holding a style set, which shows that the S_FALSE answer clears it and
    // does not merely leave it alone.
    QorBaseUnknown_var held(gdt);
    EXPECT_EQ(aggregate->GetStyleSet(held), S_FALSE) << creationType;
    EXPECT_FALSE(held);
    EXPECT_EQ(aggregate->SetStyleSet(gdt), S_OK);
    EXPECT_EQ(aggregate->SetStyleSet(notes), S_OK) << "the last one set is kept";
    EXPECT_EQ(aggregate->GetStyleSet(held), S_OK);
    EXPECT_EQ(held.Get(), notes.Get());
    // The feature still aggregates the note styles here, so the null handle below comes from the
    // failure and not from an empty aggregate.
    QorAnnStyleSets::GetStyleSetSwitch.FailNext();
    EXPECT_EQ(aggregate->GetStyleSet(held), E_FAIL);
    EXPECT_FALSE(held);
    EXPECT_EQ(aggregate->SetStyleSet(nullptr), S_OK);
    EXPECT_EQ(aggregate->GetStyleSet(held), S_FALSE);
  }
  // A feature that withholds the aggregate, and an object that is no feature.
  QorBaseUnknown_var feature = FeatureOf("QorVynCoreCaptureFeature");
  // Withholding acts on this one object: its late type answers the interface in the loop above,
  // yet the query now gives a null handle.
  QorFeatObject::Of(feature)->Withhold(IID_QorIAnnStyleAggregate);
  EXPECT_FALSE(QorIAnnStyleAggregate_var(feature));
  EXPECT_FALSE(QorIAnnStyleAggregate_var(gdt));
  EXPECT_FALSE(QorIAnnStyleSet_var(feature)) << "the style set of an object is the modeler's to answer";
}

}  // namespace
