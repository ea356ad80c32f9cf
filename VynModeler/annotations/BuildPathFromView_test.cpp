// Paths built from applicative and background views.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIPLMComponent.h"
#include "QorIVynCoreView.h"
#include "QorIVynViewInstance.h"
#include "QorIZebBuildPathFromView.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMTestSwitches.h"

#include <gtest/gtest.h>

namespace {
// The labels of a path's elements, root first.
std::vector<std::string> Labels(const QorPathElement& iPath) {
  // Path elements are numbered from 1, so the loop runs up to and including GetSize(); an empty
  // path gives an empty vector.
  std::vector<std::string> labels;
  for (int i = 1; i <= iPath.GetSize(); ++i) labels.push_back(QorOMRecorder::Label(iPath.GetElement(i)));
  return labels;
}
using Labels_t = std::vector<std::string>;
}  // namespace

// Gives each test one sheet and one view with a feature in each: the applicative feature sits in
// the view's container, the background feature in the sheet's. The tests build paths from these
// features, not from the sheet or the view themselves.
class BuildPathTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_view = m_doc->NewView();
    m_applicative = NewFeatureOf(m_view, "VynApplicativeView");
    m_background = NewFeatureOf(m_sheet, "VynBackgroundView");
    // Clears the log last, so that errors counted in a test come from the test and not from this
    // preparation.
    QorOMLog::Clear();
  }
  void TearDown() override {
    // The handles are dropped before the session that made their objects, and the base class is
    // torn down last, in the reverse order of SetUp.
    m_applicative = nullptr;
    m_background = nullptr;
    m_view = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  // A feature of the object's applicative content (held in its stream's feature container).
  static QorBaseUnknown_var NewFeatureOf(QorBaseUnknown* iObject, const char* iLateType) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iLateType);
    QorFeatObject* container = QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(iObject));
    // Without a container the feature is still returned, but it belongs to no object.
    if (container) container->AddMember(feature);
    return feature;
  }
  void SetViewStatus(int iStatus) { QorIVynCoreView_var(m_view)->SetScaleStatus(iStatus); }
  // The platform must answer the PLM component that holds a feature.
  bool FeaturesHaveTheirPLMComponent() {
    // Several tests use this as a guard: they skip their path checks when a feature's component
    // comes back null.
    QorIPLMComponent_var component;
    QorPLMComponentInterfacesServices::GetPLMComponentOf(m_applicative, component);
    return component != nullptr;
  }
  HRESULT Build(QorBaseUnknown* iObject, QorPathElement& ioPath) {
    // An object that does not offer the interface gives E_NOINTERFACE, which no test here expects,
    // so a missing extension cannot pass for a refusal by the builder.
    QorIZebBuildPathFromView_var builder(iObject);
    return builder ? builder->BuildPathFromView(&ioPath) : E_NOINTERFACE;
  }

  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet, m_view, m_applicative, m_background;
};

// A path that already has an element makes the call a successful no-op: S_OK, the sheet still the
// only element, and no error logged.
TEST_F(BuildPathTest, APathThatHoldsElementsIsLeftAsItIs) {
  for (QorBaseUnknown* object : {m_applicative.Get(), m_background.Get()}) {
    QorPathElement path;
    path.AddChildElement(m_sheet);
    EXPECT_EQ(Build(object, path), S_OK);
    EXPECT_EQ(Labels(path), Labels_t{QorOMRecorder::Label(m_sheet)});
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BuildPathTest, AnApplicativeViewGivesItsViewPrecededByTheInstanceThatHoldsTheScale) {
  if (!FeaturesHaveTheirPLMComponent()) GTEST_SKIP() << "the PLM stand-in answers no PLM component for features yet";
  const std::string view = QorOMRecorder::Label(m_view);
  // Status 1 stands for a view with its own scale, where instances do not matter. With status 2
  // the instance count decides: none gives [view], one gives [instance, view], and two are
  // ambiguous and give E_UNEXPECTED with an empty path.
  struct Case {
    const char* name;
    int status;
    int instances;
    HRESULT result;
    bool withInstance;  // [instance, view] instead of [view]
  } cases[] = {
      {"own scale, instantiated", 1, 1, S_OK, false},
      {"own scale, twice instantiated", 1, 2, S_OK, false},
      {"no instance", 2, 0, S_OK, false},
      {"one instance holds the scale", 2, 1, S_OK, true},
      {"two instances", 2, 2, E_UNEXPECTED, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a view of its own, since instances placed for an earlier row would add to the
    // count under test.
    m_view = m_doc->NewView();
    m_applicative = NewFeatureOf(m_view, "VynApplicativeView");
    SetViewStatus(c.status);
    std::vector<QorBaseUnknown_var> instances;
    for (int i = 0; i < c.instances; ++i) instances.push_back(m_doc->PlaceViewRadians(m_view, m_sheet));
    QorOMLog::Clear();
    QorPathElement path;
    EXPECT_EQ(Build(m_applicative, path), c.result);
    Labels_t expected;
    if (c.result == S_OK) {
      // Index 0 exists here because the only row with withInstance set places one instance.
      if (c.withInstance) expected.push_back(QorOMRecorder::Label(instances[0]));
      expected.push_back(QorOMRecorder::Label(m_view));
    }
    EXPECT_EQ(Labels(path), expected);
    // A refusal logs exactly one error; a success logs none.
    EXPECT_EQ(QorOMLog::Errors().size(), c.result == S_OK ? 0u : 1u);
  }
}

TEST_F(BuildPathTest, AMissingLinkAppendsNothing) {
  if (!FeaturesHaveTheirPLMComponent()) GTEST_SKIP() << "the PLM stand-in answers no PLM component for features yet";
  SetViewStatus(2);
  QorBaseUnknown_var instance = m_doc->PlaceViewRadians(m_view, m_sheet);
  QorPathElement path;
  // Only the next listing of instances fails, so the view does have its instance but the builder
  // cannot reach it.
  QorPLMTestSwitches::ListInstances.FailNext();
  EXPECT_EQ(Build(m_applicative, path), E_UNEXPECTED);
  EXPECT_EQ(path.GetSize(), 0);
  // An instance that is no view instance.
  QorBaseUnknown_var other = m_doc->NewView();
  QorBaseUnknown_var otherApplicative = NewFeatureOf(other, "VynApplicativeView");
  int status = 2;
  QorIVynCoreView_var(other)->SetScaleStatus(status);
  QorBaseUnknown_var otherInstance = m_doc->PlaceViewRadians(other, m_sheet);
  // While this object lives, the instance refuses the view instance interface; it has to stay in
  // scope until the build below has run.
  auto noViewInstance = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIVynViewInstance);
  EXPECT_EQ(Build(otherApplicative, path), E_UNEXPECTED);
  EXPECT_EQ(path.GetSize(), 0);
  // One error for each of the two refused builds.
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}

TEST_F(BuildPathTest, ABackgroundViewGivesItsPLMComponent) {
  QorPathElement path;
  // This half needs no PLM component, so it runs before the skip below and is checked in either
  // case.
  QorPLMTestSwitches::GetPLMComponentOf.FailNext();
  EXPECT_EQ(Build(m_background, path), E_UNEXPECTED);
  EXPECT_EQ(path.GetSize(), 0);
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].KindAndText(), "ON POINTER |NULL handler");
  // rfind with position 0 can match only at the start, so this checks that the reported file path
  // begins with the module's folder.
  EXPECT_EQ(lines[0].file.rfind("VynModeler/annotations/", 0), 0u) << lines[0].file;
  if (!FeaturesHaveTheirPLMComponent()) GTEST_SKIP() << "the PLM stand-in answers no PLM component for features yet";
  // The same path is used again: the refused call left it empty, so this build is not stopped by
  // an element already there.
  EXPECT_EQ(Build(m_background, path), S_OK);
  ASSERT_EQ(path.GetSize(), 1);
  QorIPLMComponent_var component;
  QorPLMComponentInterfacesServices::GetPLMComponentOf(m_background, component);
  // Compares implementations, as two handles of one component may be different interface pointers.
  EXPECT_EQ(path.GetElement(1)->GetImpl(), component->GetImpl());
}

// Both kinds of view refuse a null path with one logged error each, hence two in total.
TEST_F(BuildPathTest, ANullPathIsRefused) {
  for (QorBaseUnknown* object : {m_applicative.Get(), m_background.Get()}) {
    QorIZebBuildPathFromView_var builder(object);
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->BuildPathFromView(nullptr), E_UNEXPECTED);
  }
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}
