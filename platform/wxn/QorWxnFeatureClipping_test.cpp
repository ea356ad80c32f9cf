// The 2D clipping of root features: its observers and its failure flags.
#include "QorWxnFeatureClipping.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"

#include <gtest/gtest.h>

namespace {

/// A root feature stands in as an object of its own with the late type of view roots; it observes.
class ClippingTestRoot : public QorIWxnClippingObserver {
  QOR_DECLARE_CLASS(ClippingTestRoot)
 public:
  // The callbacks do nothing because the tests check who is registered, not what is notified.
  void OnClippingModified0(void*) override {}
  void OnClippingModified1(void*) override {}
  void OnClippingModified2(void*) override {}
  void OnClippingModified3(void*) override {}
  void OnClippingModified4(void*) override {}
  void OnClippingModified5(void*) override {}
  void OnClippingModified6(void*) override {}
  void OnClippingModified7(void*) override {}
  void OnClippingModified8(void*) override {}
};
QOR_IMPLEMENT_CLASS(ClippingTestRoot, TypeOfClass_Implementation, QorIWxnClippingObserver, "QorNull")

QorBaseUnknown_var MakeRoot(const char* iLateType = "VynViewRoot") {
  auto* root = new ClippingTestRoot;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(root));
  // The handle has its own reference, so releasing the one from new leaves it as the sole owner.
  root->Release();
  // Gives the object the type under which the clipping extension is registered, before a test
  // queries it for the interface.
  QorOMRuntime::SetLateType(handle, iLateType);
  return handle;
}

class ClippingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorWxnFeatureClipping::ResetAll();
    // TearDown compares with this count, so a clipping that kept its observers alive would fail
    // every test that registers one.
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorWxnFeatureClipping::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

}  // namespace

TEST_F(ClippingTest, TheClippingKeepsItsObserversWeaklyOnce) {
  QorBaseUnknown_var root = MakeRoot();
  QorIWxnClipping_var clipping(root);
  ASSERT_TRUE(clipping);
  // The root observes its own clipping, the very case in which a strong reference would never let
  // the object go.
  QorIWxnClippingObserver_var self(root);
  EXPECT_EQ(clipping->AddClippingObserver(self), S_OK);
  EXPECT_EQ(clipping->AddClippingObserver(self), S_FALSE);
  EXPECT_EQ(clipping->AddClippingObserver(nullptr), E_INVALIDARG);
  {
    QorBaseUnknown_var other = MakeRoot("QorVynCoreViewFeature");
    // The temporary interface handle dies with this statement; from then on only the variable
    // other keeps the second observer alive.
    EXPECT_EQ(clipping->AddClippingObserver(QorIWxnClippingObserver_var(other)), S_OK);
    EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 2);
  }
  // The block's end released the second observer without removing it, so the count falls from 2 to
  // 1 by pruning alone.
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 1) << "a gone observer is left out";
  EXPECT_EQ(clipping->RemoveClippingObserver(self), S_OK);
  EXPECT_EQ(clipping->RemoveClippingObserver(self), S_FALSE);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  // 9 is neither of the two answers, so the checks prove that the value was written.
  unsigned char available = 9;
  EXPECT_EQ(clipping->IsClippingAvailable(available), S_OK);
  EXPECT_EQ(available, 1);
  EXPECT_EQ(clipping->IsCappingAvailable(available), S_OK);
  EXPECT_EQ(available, 0);
}

TEST_F(ClippingTest, TheFlagsMakeRegistrationsFail) {
  QorBaseUnknown_var root = MakeRoot();
  QorIWxnClipping_var clipping(root);
  QorIWxnClippingObserver_var self(root);
  QorWxnFeatureClipping::SetFailAddClippingObserver(true);
  EXPECT_EQ(clipping->AddClippingObserver(self), E_FAIL);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  QorWxnFeatureClipping::ResetAll();
  // The result is not checked here; the final count of 1 for this root shows that the registration
  // worked.
  clipping->AddClippingObserver(self);
  QorWxnFeatureClipping::SetFailRemoveClippingObserver(true);
  EXPECT_EQ(clipping->RemoveClippingObserver(self), E_FAIL);
  // The refused removal must leave the observer in the list.
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 1);
  // Other objects have no clipping.
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(MakeRoot("OtherType")).Size(), 0);
}
