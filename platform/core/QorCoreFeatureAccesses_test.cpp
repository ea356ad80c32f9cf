// What the core answers on features and captures for the feature modeler's listings: the
// descendants of a feature and the features of a capture's content.
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIDescendants.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class CoreFeatureAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  static QorBaseUnknown_var Feature(const char* iLateType, const char* iLabel, QorBaseUnknown* iFather = nullptr) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iLateType, "", iLabel);
    if (iFather) EXPECT_EQ(QorFeatObject::Of(iFather)->AddChildFeature(feature), S_OK);
    return feature;
  }
  static Strings Descendants(QorBaseUnknown* iFeature, const char* iClassName) {
    QorIDescendants_var descendants(iFeature);
    EXPECT_TRUE(descendants);
    QorListValQorBaseUnknown_var listed;
    if (descendants) descendants->GetAllChildren(iClassName, listed);
    Strings labels;
    for (const QorBaseUnknown_var& o : listed) labels.push_back(QorOMRecorder::Label(o));
    return labels;
  }
  static QorBaseUnknown_var Capture() {
    QorVynCoreViewFactory factory;
    return factory.BuildComponent(QorKBEType::Make("VYNCapture"), nullptr);
  }
  long m_live = 0;
};

TEST_F(CoreFeatureAccessTest, AFeatureListsItsDescendantsDepthFirstEveryOneOrThoseOfOneType) {
  QorBaseUnknown_var root = Feature("TestRoot", "Root");
  QorBaseUnknown_var a = Feature("TestPart", "A", root);
  QorBaseUnknown_var a1 = Feature("TestNote", "A1", a);
  QorBaseUnknown_var a2 = Feature("TestPart", "A2", a);
  QorBaseUnknown_var b = Feature("TestNote", "B", root);
  QorBaseUnknown_var b1 = Feature("TestPart", "B1", b);
  EXPECT_EQ(Descendants(root, "QorBaseUnknown"), (Strings{"A", "A1", "A2", "B", "B1"}));
  EXPECT_EQ(Descendants(root, "TestPart"), (Strings{"A", "A2", "B1"}));
  EXPECT_EQ(Descendants(a, "QorBaseUnknown"), (Strings{"A1", "A2"}));
  EXPECT_EQ(Descendants(b1, "QorBaseUnknown"), Strings{});
  EXPECT_EQ(Descendants(root, "Unknown"), Strings{});
  // A child taken out leaves the listing with its own children.
  ASSERT_EQ(QorFeatObject::Of(root)->RemoveChildFeature(a), S_OK);
  EXPECT_EQ(Descendants(root, "QorBaseUnknown"), (Strings{"B", "B1"}));
  // Containers list no descendants, and a feature may withhold the listing.
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("TestContainer", nullptr);
  EXPECT_FALSE(QorIDescendants_var(container));
  QorBaseUnknown_var withheld = Feature("TestRoot", "Withheld");
  QorFeatObject::Of(withheld)->Withhold(IID_QorIDescendants);
  EXPECT_FALSE(QorIDescendants_var(withheld));
}

TEST_F(CoreFeatureAccessTest, ACaptureAndItsViewRootGiveTheSameFeaturesOfItsContent) {
  QorPLMSession session;
  QorBaseUnknown_var capture = Capture();
  QorBaseUnknown_var root = QorCoreTestHooks::CoreViewFeatureOf(capture);
  QorIVynCaptureFeatAccess_var fromCapture(capture), fromRoot(root);
  ASSERT_TRUE(fromCapture && fromRoot);
  // The parts the root holds are given as they are, null while it holds none.
  QorBaseUnknown_var camera = Feature("TestCamera", "Camera");
  ASSERT_EQ(QorCoreTestHooks::SetCaptureContentFeature(capture, 3, camera), S_OK);
  EXPECT_EQ(QorCoreTestHooks::SetCaptureContentFeature(capture, 6, camera), E_INVALIDARG);
  using Access = QorIVynCaptureFeatAccess;
  struct Getter {
    HRESULT (Access::*get)(QorBaseUnknown_var&);
    QorBaseUnknown* expected;
  } const getters[] = {{&Access::GetViewTextFeature, nullptr},       {&Access::GetCalloutsFeature, nullptr},
                       {&Access::GetCameraFeature, camera.Get()},    {&Access::GetViewFilterFeature, nullptr},
                       {&Access::GetProductDisplayFeature, nullptr}, {&Access::GetAnnotationStyleFeature, nullptr},
                       {&Access::GetDisplayedPlanesFeature, nullptr}};
  for (const Getter& g : getters) {
    for (Access* access : {fromCapture.Get(), fromRoot.Get()}) {
      QorBaseUnknown_var given = camera;  // the out handle is emptied first
      EXPECT_EQ((access->*g.get)(given), S_OK);
      EXPECT_EQ(given.Get() ? given->GetImpl() : nullptr, g.expected ? g.expected->GetImpl() : nullptr);
    }
  }
  // The capture's own feature is made once, at the first request, as a child of the root.
  QorBaseUnknown_var first, second;
  EXPECT_EQ(fromCapture->GetCaptureFeature(first), S_OK);
  EXPECT_EQ(fromRoot->GetCaptureFeature(second), S_OK);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetImpl(), second->GetImpl());
  EXPECT_EQ(QorFeatObject::Of(first)->GetFather()->GetImpl(), root->GetImpl());
  EXPECT_EQ(QorOMRecorder::Label(first), QorOMRecorder::Label(root) + ".CaptureFeature");
  // A capture without view root has none of these.
  QorBaseUnknown_var lost = Capture();
  QorIVynCaptureFeatAccess_var lostAccess(lost);
  ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(lost), S_OK);
  QorBaseUnknown_var none;
  EXPECT_EQ(lostAccess->GetCaptureFeature(none), E_UNEXPECTED);
  EXPECT_EQ(lostAccess->GetCameraFeature(none), E_UNEXPECTED);
  EXPECT_FALSE(none);
  // Views are no captures.
  QorVynCoreViewFactory factory;
  EXPECT_FALSE(QorIVynCaptureFeatAccess_var(factory.BuildComponent(QorIType_var(), nullptr)));
}

}  // namespace
