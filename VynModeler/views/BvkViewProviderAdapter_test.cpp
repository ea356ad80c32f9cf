// The fixed sequence of building a BVK view, as the registered providers of views, MBD views and
// result views run it: the name after the core view feature, the representation with its identity
// transformation, the fill into the view made, the release after a successful fill, and a null view
// after one check when a step fails.
#include "Qor3DRep.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorRep.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorVynCoreFactories.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "views/QorEMBDViewZebBvkViewProvider.h"

#include "VynBvkDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

const char kBaseFile[] = "QorZebBvkViewProviderAdapter.cpp";

class BvkAdapterTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    m_doubles.Clear();
    m_managers.Clear();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    QorCoreTestSwitches::ResetAll();
    VynSessionTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }

  /// What a plain view's export asks of the platform: the visualisations of its core view feature
  /// and the three required managers.
  void WithViewPlatform() {
    AddBvkVisus(m_doubles, "QorVynCoreViewFeature");
    for (VynBvkManager m : {VynBvkManager::Routes, VynBvkManager::Symbols, VynBvkManager::Annotations})
      m_managers.AnswerOn(m, "QorVynCoreViewFeature");
  }
  void WithMBDManagers() {
    m_managers.AnswerOn(VynBvkManager::SupportPlanes, "PCCMemMBDView");
    m_managers.AnswerOn(VynBvkManager::TPSAnnotations, "PCCMemMBDView");
  }
  static QorBaseUnknown_var NewResultView() {
    QorVynCoreRYXResultViewFactory factory;
    return BuildReference(factory);
  }
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iView) {
    return QorIVynCoreRefWithStream_var(iView)->GetStreamRep();
  }
  /// The export of the object by the provider of the view.
  static QorIZebBvkView_var Export(QorBaseUnknown* iView, QorBaseUnknown* iObject) {
    QorIZebBvkViewProvider_var provider(iView);
    return provider ? provider->CreateZebBvkView(iObject) : QorIZebBvkView_var();
  }
  static QorIZebBvkView_var Export(QorBaseUnknown* iView) { return Export(iView, StreamOf(iView)); }
  /// Whether the view's core view feature is shown: a plain view's provider holds it attached to a
  /// viewpoint from its build to its release.
  static bool IsShown(QorBaseUnknown* iView) {
    QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(iView);
    return feature && QorVisManager::GetVisManager()->FindVisuOf(feature) != nullptr;
  }
  static std::string UuidOf(QorBaseUnknown* iFeature) {
    QorUnicodeString uuid;
    QorZebFeatPropertiesServices::GetFeatureUUID(iFeature, uuid);
    return uuid.str();
  }
  static std::string FeatureLabelOf(QorBaseUnknown* iView) {
    return QorOMRecorder::Label(QorCoreTestHooks::CoreViewFeatureOf(iView));
  }
  /// Whether the last manager asked filled that view.
  bool LastFilled(const QorIZebBvkView_var& iView) const {
    QorBaseUnknown_var last = m_managers.script.lastView.Get();
    return last && iView && last->IsEqual(iView);
  }
  /// The files of the check lines logged, in order.
  static Strings CheckFiles() {
    Strings files;
    for (const VynCheckLine& line : ReadCheckLines()) {
      const std::size_t slash = line.file.find_last_of('/');
      files.push_back(slash == std::string::npos ? line.file : line.file.substr(slash + 1));
    }
    return files;
  }

  VynKit::Doubles m_doubles;
  VynBvkManagers m_managers;
  long m_liveReps = 0;
};

TEST_F(BvkAdapterTest, TheViewIsNamedAfterItsFeatureCarriesTheRepresentationAndIsFilled) {
  WithViewPlatform();
  WithMBDManagers();
  struct Case {
    const char* what;
    std::function<QorBaseUnknown_var()> make;
    const char* provider;
    Strings contents;  // what the fill put in
  };
  const Case cases[] = {
      {"a plain view", [] { return NewView(); }, "QorEVynViewZebBvkViewProvider",
       Strings{"routes", "symbols", "annotations"}},
      {"an MBD view", [] { return NewView("MBDView"); }, "QorEMBDViewZebBvkViewProvider",
       Strings{"support plane P1", "annotation A1"}},
      {"a result view", [] { return NewResultView(); }, "QorERYXResultViewZebBvkViewProvider", Strings{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_managers.script.calls.clear();
    m_managers.script.askedOn.clear();
    QorBaseUnknown_var view = c.make();
    QorIZebBvkViewProvider_var provider(view);
    ASSERT_TRUE(provider);
    EXPECT_STREQ(provider->IsA(), c.provider);
    QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(view));
    ASSERT_TRUE(bvk);

    QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), UuidOf(QorCoreTestHooks::CoreViewFeatureOf(view)).c_str());
    EXPECT_NE(object->GraphicRep(), nullptr);
    double transformation[6] = {};
    EXPECT_EQ(bvk->Get2DTransformation(transformation), S_OK);
    EXPECT_EQ(std::vector<double>(transformation, transformation + 6), (std::vector<double>{1, 0, 0, 1, 0, 0}));
    // The fill was given the view the export answers.
    EXPECT_EQ(object->Contents(), c.contents);
    if (!c.contents.empty()) EXPECT_TRUE(LastFilled(bvk));
    EXPECT_TRUE(QorOMLog::Errors().empty());

    // The provider holds the view of its last export until the next one.
    QorBaseUnknown_WR kept = bvk;
    bvk = nullptr;
    EXPECT_FALSE(kept.IsNull()) << "held by the provider";
    ASSERT_TRUE(provider->CreateZebBvkView(StreamOf(view)));
    EXPECT_TRUE(kept.IsNull()) << "given up for the next export's";
  }
}

TEST_F(BvkAdapterTest, APlainViewsExportBuildsOnItsFeatureFillsAndReleases) {
  WithViewPlatform();
  QorBaseUnknown_var view = NewView();
  QorIZebBvkView_var bvk = Export(view);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorOMRecorder::Label(QorZebBvkObject::Of(bvk)->GraphicRep()), "PrintVisuRep");
  // The managers were asked on the core view feature the export took.
  const std::string feature = FeatureLabelOf(view);
  EXPECT_EQ(m_managers.script.askedOn, (Strings{feature, feature, feature}));
  EXPECT_FALSE(IsShown(view)) << "released after the fill";
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BvkAdapterTest, AViewWithoutRepresentationIsNamedAndStillFilledAndReleased) {
  // An MBD view that answers no 3D display gives no representation.
  m_doubles.Refuse("PCCMemMBDView", IID_QorI3DGeoVisu);
  WithMBDManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorIZebBvkView_var bvk = Export(mbd);
  ASSERT_TRUE(bvk);
  QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
  EXPECT_EQ(object->Name(), UuidOf(QorCoreTestHooks::CoreViewFeatureOf(mbd)).c_str());
  EXPECT_EQ(object->GraphicRep(), nullptr);
  EXPECT_FALSE(object->HasTransformation());
  EXPECT_EQ(object->FirstOption(), 1) << "filled";
  EXPECT_EQ(object->Contents(), (Strings{"support plane P1", "annotation A1"}));
  // The build's failed attachment, then the release finding no viewpoint to detach; none of the base.
  EXPECT_EQ(CheckLines(" : Failed to build rep [File:"), 1);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  const Strings files = CheckFiles();
  EXPECT_EQ(std::count(files.begin(), files.end(), kBaseFile), 0);
  EXPECT_EQ(static_cast<QorEMBDViewZebBvkViewProvider*>(QorIZebBvkViewProvider_var(mbd).Get())->GetViewpoint(),
            nullptr);
}

TEST_F(BvkAdapterTest, AContainerWithoutCoreViewFeatureAccessGivesAResultViewName) {
  WithViewPlatform();
  // A view's provider given the stream of a view whose container gives no feature access keeps the
  // feature of its last export, and builds and fills on it.
  QorBaseUnknown_var view = NewView();
  QorIZebBvkViewProvider_var provider(view);
  ASSERT_TRUE(provider->CreateZebBvkView(StreamOf(view)));
  QorBaseUnknown_var resultLike = NewView();
  QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(resultLike))->Withhold(IID_QorIVynCoreViewFeatAccess);
  m_managers.script.askedOn.clear();
  QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(resultLike));
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorZebBvkObject::Of(bvk)->Name(), "RYXResultView_TODO");
  const std::string first = FeatureLabelOf(view);
  EXPECT_EQ(m_managers.script.askedOn, (Strings{first, first, first})) << "the core feature is left as it was";
  EXPECT_TRUE(LastFilled(bvk));
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // A result view whose container gives none is named so by its own provider.
  QorBaseUnknown_var result = NewResultView();
  QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(result))->Withhold(IID_QorIVynCoreViewFeatAccess);
  bvk = Export(result);
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorZebBvkObject::Of(bvk)->Name(), "RYXResultView_TODO");
  EXPECT_NE(QorZebBvkObject::Of(bvk)->GraphicRep(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BvkAdapterTest, AFailingFillGivesNullWhileTheFieldKeepsTheNewView) {
  WithMBDManagers();
  m_managers.script.supportPlanes.result = E_FAIL;
  QorBaseUnknown_var mbd = NewView("MBDView");
  EXPECT_FALSE(Export(mbd));
  // The provider's own check of the failed manager, then the base's one.
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
  EXPECT_EQ(CheckFiles(), (Strings{"QorEMBDViewZebBvkViewProvider.cpp", kBaseFile}));
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
  EXPECT_EQ(m_managers.script.calls, (Strings{"planes"}));
  EXPECT_NE(static_cast<QorEMBDViewZebBvkViewProvider*>(QorIZebBvkViewProvider_var(mbd).Get())->GetViewpoint(), nullptr)
      << "no release after a failed fill";
  // The view the fill was given is still held by the provider, and goes with it.
  QorBaseUnknown_WR kept = m_managers.script.lastView;
  ASSERT_FALSE(kept.IsNull());
  Session().Delete(mbd);
  mbd = nullptr;
  EXPECT_TRUE(kept.IsNull());
}

TEST_F(BvkAdapterTest, EveryFailedStepGivesNullAfterOneCheck) {
  WithViewPlatform();
  using Setup = std::function<void(QorBaseUnknown * view)>;
  struct Case {
    const char* what;
    Setup setup;
    const char* fragment;
    bool built;                  // the build ran (its viewpoint, never released, stays held)
    bool viewItself = false;     // the object given is the view, not its stream
    bool exportedBefore = true;  // a successful export came first (not when its answers are withheld)
  } cases[] = {
      {"object without stream feature containers", [](QorBaseUnknown*) {}, kNullHandler, false, true},
      {"provider without container information",
       [](QorBaseUnknown* view) { Withhold(view, IID_QorIVynCoreFeatContainerInfo); }, kNullHandler, false, false,
       false},
      {"container information fails", [](QorBaseUnknown*) { QorCoreTestSwitches::GetFeatContainerInfo.FailNext(); },
       kBoolFalse, false},
      {"no core view feature", [](QorBaseUnknown* view) { QorCoreTestHooks::RemoveCoreViewFeature(view); },
       kNullHandler, false},
      {"no feature UUID", [](QorBaseUnknown*) { QorZebBvkTestSwitches::GetFeatureUUID.FailNext(); }, kBoolFalse, false},
      {"no BVK view", [](QorBaseUnknown*) { QorZebBvkTestSwitches::CreateVynBvkView.FailNext(); }, kNullHandler, false},
      {"name refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetName.FailNext(); }, kBoolFalse, false},
      {"transformation refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::Set2DTransformation.FailNext(); },
       kBoolFalse, true},
      {"representation refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetGraphicRep.FailNext(); }, kBoolFalse,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var view = NewView();
    QorBaseUnknown_var object = c.viewItself ? view : StreamOf(view);
    QorIZebBvkViewProvider_var provider(view);
    QorBaseUnknown_WR previous;
    if (c.exportedBefore) {
      QorIZebBvkView_var first = provider->CreateZebBvkView(StreamOf(view));
      ASSERT_TRUE(first);
      previous = first;
    }
    c.setup(view);
    m_managers.script.calls.clear();
    QorOMLog::Clear();
    EXPECT_FALSE(provider->CreateZebBvkView(object));
    EXPECT_EQ(CheckLines(c.fragment), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_EQ(CheckFiles(), (Strings{kBaseFile}));
    EXPECT_EQ(IsShown(view), c.built);
    EXPECT_TRUE(m_managers.script.calls.empty()) << "not filled";
    if (c.exportedBefore) EXPECT_FALSE(previous.IsNull()) << "the field keeps the previous export's view";
    QorZebBvkTestSwitches::ResetAll();
    QorCoreTestSwitches::ResetAll();
  }
}

TEST_F(BvkAdapterTest, ABvkViewWithoutGraphicSideGivesNull) {
  WithViewPlatform();
  auto noGraphic = VynKit::Refusal("QorZebBvkView", IID_QorIZebBvkKSRObject);
  QorBaseUnknown_var view = NewView();
  EXPECT_FALSE(Export(view));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_FALSE(IsShown(view)) << "not built";
  EXPECT_TRUE(m_managers.script.calls.empty());
}

TEST_F(BvkAdapterTest, TheAdapterGivesUpItsFieldsWithTheComponent) {
  WithViewPlatform();
  QorBaseUnknown_WR bvk;
  {
    QorBaseUnknown_var view = NewView();
    QorIZebBvkView_var made = Export(view);
    bvk = made;
    made = nullptr;
    ASSERT_FALSE(bvk.IsNull());
    Session().Delete(view);
  }
  EXPECT_TRUE(bvk.IsNull()) << "the BVK view went with the provider";
}

}  // namespace
