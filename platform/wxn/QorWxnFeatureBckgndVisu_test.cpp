// The 2D background settings that the 2D-layout library keeps on core view features.
#include "QorWxnFeatureBckgndVisu.h"
#include "QorIWxnBckgndVisuGet.h"
#include "QorIWxnBckgndVisuSet.h"
#include "QorOMDictionary.h"

#include <gtest/gtest.h>

namespace {

// Has no settings interface of its own, so whatever the tests query comes from the extension
// attached through the late type.
class BckgndTestFeature : public QorBaseUnknown {
  QOR_DECLARE_CLASS(BckgndTestFeature)
};

}  // namespace

QOR_IMPLEMENT_CLASS(BckgndTestFeature, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

namespace {

QorBaseUnknown_var NewFeature(const char* iLateType) {
  auto* made = new BckgndTestFeature;
  // The extension is registered under feature type names, so the object must carry one before a
  // test queries it for the settings.
  QorOMRuntime::SetLateType(made, iLateType);
  QorBaseUnknown_var feature(static_cast<QorBaseUnknown*>(made));
  // The handle holds its own reference, so the one from new is given back here; keeping it would
  // leave the object alive and trip the leak check in TearDown.
  made->Release();
  return feature;
}

class FeatureBckgndVisuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorWxnFeatureBckgndVisu::ResetAll();
    // A baseline rather than zero, since objects made outside the test may already be alive.
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    // The flags outlive a test, so they are cleared here too and cannot make operations fail in
    // tests of another fixture.
    QorWxnFeatureBckgndVisu::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

TEST_F(FeatureBckgndVisuTest, EachCoreViewFeatureKeepsItsOwnSettings) {
  for (const char* type : {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"}) {
    SCOPED_TRACE(type);
    QorBaseUnknown_var feature = NewFeature(type);
    QorBaseUnknown_var other = NewFeature(type);
    QorIWxnBckgndVisuGet_var get(feature);
    QorIWxnBckgndVisuSet_var set(feature);
    ASSERT_TRUE(get && set);
    unsigned int color = 0;
    // The starting values differ from the expected defaults, so a getter that succeeds without
    // writing is noticed.
    unsigned char shown = 0, pickable = 0;
    int mode = -1, fallback = -1;
    EXPECT_EQ(get->GetBackgroundColor(color), S_OK);
    EXPECT_EQ(get->GetBackgroundVisibility(shown), S_OK);
    EXPECT_EQ(get->GetBackgroundPickability(pickable), S_OK);
    EXPECT_EQ(get->GetBackgroundDisplayMode(mode), S_OK);
    EXPECT_EQ(get->GetDefaultBackgroundDisplayMode(fallback), S_OK);
    EXPECT_EQ(color, 0xFFFFFFFFu);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pickable, 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(fallback, 2);

    EXPECT_EQ(set->SetBackgroundColor(0x102030FFu), S_OK);
    EXPECT_EQ(set->SetBackgroundColor(0x102030FFu), S_FALSE);
    // 5 is reduced to 1 before the comparison, which equals the default.
    EXPECT_EQ(set->SetBackgroundVisibility(5), S_FALSE) << "shown already";
    EXPECT_EQ(set->SetBackgroundVisibility(0), S_OK);
    EXPECT_EQ(set->SetBackgroundPickability(0), S_OK);
    // The nearest values on either side of the accepted range 0 to 4.
    for (int bad : {-1, 5}) EXPECT_EQ(set->SetBackgroundDisplayMode(bad), E_INVALIDARG);
    EXPECT_EQ(set->SetBackgroundDisplayMode(4), S_OK);
    get->GetBackgroundColor(color);
    get->GetBackgroundVisibility(shown);
    get->GetBackgroundPickability(pickable);
    get->GetBackgroundDisplayMode(mode);
    EXPECT_EQ(color, 0x102030FFu);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(pickable, 0);
    EXPECT_EQ(mode, 4);
    // The other object has the same late type, so a value of 4 here would mean that settings are
    // shared by type.
    QorIWxnBckgndVisuGet_var(other)->GetBackgroundDisplayMode(mode);
    EXPECT_EQ(mode, 2) << "another feature keeps its own";
  }
  // This late type is not among the registered ones, so the query yields a null handle.
  EXPECT_FALSE(QorIWxnBckgndVisuGet_var(NewFeature("BckgndTestOther")));
}

TEST_F(FeatureBckgndVisuTest, AFailingOperationWritesAndChangesNothing) {
  QorBaseUnknown_var feature = NewFeature("QorVynCoreViewFeature");
  QorIWxnBckgndVisuGet_var get(feature);
  QorIWxnBckgndVisuSet_var set(feature);
  QorWxnFeatureBckgndVisu::SetFailOperation("SetBackgroundDisplayMode", true);
  QorWxnFeatureBckgndVisu::SetFailOperation("GetBackgroundColor", true);
  // Mode 1 is valid and differs from the default 2, so E_FAIL can only come from the flag.
  EXPECT_EQ(set->SetBackgroundDisplayMode(1), E_FAIL);
  unsigned int color = 3;
  EXPECT_EQ(get->GetBackgroundColor(color), E_FAIL);
  EXPECT_EQ(color, 3u);
  QorWxnFeatureBckgndVisu::SetFailOperation("SetBackgroundDisplayMode", false);
  int mode = -1;
  EXPECT_EQ(get->GetBackgroundDisplayMode(mode), S_OK);
  EXPECT_EQ(mode, 2);
  // S_OK rather than S_FALSE also shows that the refused call had not stored 1.
  EXPECT_EQ(set->SetBackgroundDisplayMode(1), S_OK);
}

}  // namespace
