// The 3D clipping of core view features: the platform adapter serving the feature itself under
// "Clipping3DInfo", every interface withholdable.
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorKBEObjects.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorZeb3DClippingAdapter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CoreViewFeatureClippingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    // Taken before the session is built, so whatever the session creates must be gone again in
    // TearDown.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    m_session.reset();
    QorCoreTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // The view is held only by a temporary handle; the caller keeps the feature alone.
  static QorBaseUnknown_var NewFeature(const char* iCreationType) {
    QorVynCoreViewFactory factory;
    QorIType_var type;
    if (iCreationType) type = QorKBEType::Make(iCreationType);
    return QorCoreTestHooks::CoreViewFeatureOf(factory.BuildComponent(type, nullptr));
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
};

// Addresses, not copies: the withholding test tells the interfaces apart by comparing these
// pointers.
const IID* const kClippingInterfaces[] = {
    &IID_QorIZeb3DClipping,        &IID_QorIZeb3DBoxClipping,           &IID_QorIZeb3DClippingObservable,
    &IID_QorIZeb3DClippingPrivate, &IID_QorIZebBreakoutClippingManager, &IID_QorIZebBreakoutModificationSender};

TEST_F(CoreViewFeatureClippingTest, EveryKindOfCoreViewFeatureKeepsItsClippingUnderTheModelersName) {
  for (const char* type : {static_cast<const char*>(nullptr), "VYNCapture", "MBDView"}) {
    SCOPED_TRACE(type ? type : "VYNView");
    QorBaseUnknown_var feature = NewFeature(type);
    ASSERT_TRUE(feature);
    for (const IID* iid : kClippingInterfaces) {
      void* answer = nullptr;
      EXPECT_EQ(feature->QueryInterface(*iid, &answer), S_OK);
      // QueryInterface hands over a counted reference; unreleased, it would show up as a leak in
      // TearDown.
      if (answer) static_cast<QorBaseUnknown*>(answer)->Release();
    }
    QorIZeb3DBoxClipping_var box(feature);
    EXPECT_EQ(box->SetBoxActivation(1), S_OK);
    // After the activation the information must be found under the modeler's name and not under
    // the other one.
    EXPECT_TRUE(QorZeb3DClippingTestHooks::InfoOf(feature, "Clipping3DInfo"));
    EXPECT_FALSE(QorZeb3DClippingTestHooks::InfoOf(feature, "QorZeb3DClippingInfo"));
    EXPECT_EQ(QorZeb3DClippingTestHooks::SetBoxClippingAvailable(feature, "Clipping3DInfo", false), S_OK);
    // The hook changed the named information directly, so a 0 here shows that the interface reads
    // that same information.
    EXPECT_EQ(box->IsBoxClippingAvailable(), 0);
  }
}

TEST_F(CoreViewFeatureClippingTest, AFeatureCanWithholdEachClippingInterface) {
  for (const IID* iid : kClippingInterfaces) {
    // A new feature for each pass, because withholdings on a shared one would add up and the count
    // would fall to 4 on the second pass.
    QorBaseUnknown_var feature = NewFeature(nullptr);
    QorCoreFeature::Of(feature)->Withhold(*iid);
    int answered = 0;
    for (const IID* asked : kClippingInterfaces) {
      void* answer = nullptr;
      if (SUCCEEDED(feature->QueryInterface(*asked, &answer)) && answer) {
        ++answered;
        static_cast<QorBaseUnknown*>(answer)->Release();
        EXPECT_NE(asked, iid);
      }
    }
    // Six interfaces less the withheld one. Together with the pointer check above, this proves
    // that the other five still answer.
    EXPECT_EQ(answered, 5);
  }
}

}  // namespace
