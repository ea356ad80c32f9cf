// The fixed sequence of building a BVK view, over a deriving provider whose three steps a test
// scripts.
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorOMSystem.h"
#include "QorRep.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "views/QorZebBvkViewProviderAdapter.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VynKit;
using Strings = std::vector<std::string>;

/// A representation of the plane standing in for what a provider exports.
class BvkAdapterTestRep : public QorRep {
 public:
  int GetDimension() const override { return 2; }
};

/// A provider whose steps are scripted: the representation it builds, the result of its fill; it
/// records its steps and what the base had set when the fill ran.
class BvkAdapterProbe : public QorZebBvkViewProviderAdapter {
  QOR_DECLARE_CLASS(BvkAdapterProbe)
 public:
  struct Script {
    QorRep* rep = nullptr;
    HRESULT fill = S_OK;
    Strings steps;
    QorBaseUnknown_var viewAtFill;
  };
  static Script& S() {
    static Script script;
    return script;
  }
  QorRep* BuildBvkViewRep() override {
    S().steps.push_back("BuildBvkViewRep");
    return S().rep;
  }
  HRESULT FillBvkView() override {
    S().steps.push_back("FillBvkView");
    S().viewAtFill = m_bvkView;
    return S().fill;
  }
  HRESULT ReleaseBvkViewRep() override {
    S().steps.push_back("ReleaseBvkViewRep");
    return E_FAIL;  // not looked at
  }
  QorBaseUnknown_var CoreFeature() const { return m_coreFeature; }
  QorBaseUnknown_var BvkView() const { return m_bvkView; }
};
QOR_IMPLEMENT_CLASS(BvkAdapterProbe, TypeOfClass_DataExtension, QorZebBvkViewProviderAdapter, "PCCMemVYNView")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebBvkViewProvider, BvkAdapterProbe)

namespace {

class BvkAdapterTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    BvkAdapterProbe::S() = BvkAdapterProbe::Script();
    QorZebBvkTestSwitches::ResetAll();
  }
  void TearDown() override {
    BvkAdapterProbe::S() = BvkAdapterProbe::Script();
    QorZebBvkTestSwitches::ResetAll();
    VynSessionTest::TearDown();
  }
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iView) {
    return QorIVynCoreRefWithStream_var(iView)->GetStreamRep();
  }
  static BvkAdapterProbe* ProbeOf(QorBaseUnknown* iView) {
    QorIZebBvkViewProvider_var provider(iView);
    return provider ? static_cast<BvkAdapterProbe*>(provider.Get()) : nullptr;
  }
  static std::string UuidOf(QorBaseUnknown* iFeature) {
    QorUnicodeString uuid;
    QorZebFeatPropertiesServices::GetFeatureUUID(iFeature, uuid);
    return uuid.str();
  }
  QorOMScopedDouble m_probe{"PCCMemVYNView", IID_QorIZebBvkViewProvider,
                            &CreateBOAQorIZebBvkViewProviderBvkAdapterProbe};
};

TEST_F(BvkAdapterTest, TheViewIsNamedAfterItsFeatureCarriesTheRepresentationAndIsFilled) {
  BvkAdapterTestRep* rep = new BvkAdapterTestRep;
  BvkAdapterProbe::S().rep = rep;
  QorBaseUnknown_var view = NewView();
  QorIZebBvkViewProvider_var provider(view);
  ASSERT_TRUE(provider);
  QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(view));
  ASSERT_TRUE(bvk);

  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
  QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), UuidOf(feature).c_str());
  EXPECT_EQ(object->GraphicRep(), static_cast<QorBaseUnknown*>(rep));
  double transformation[6] = {};
  EXPECT_EQ(bvk->Get2DTransformation(transformation), S_OK);
  EXPECT_EQ(std::vector<double>(transformation, transformation + 6), (std::vector<double>{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(BvkAdapterProbe::S().steps, (Strings{"BuildBvkViewRep", "FillBvkView", "ReleaseBvkViewRep"}));
  EXPECT_TRUE(BvkAdapterProbe::S().viewAtFill.IsNull() == false && BvkAdapterProbe::S().viewAtFill->IsEqual(bvk));
  BvkAdapterProbe* probe = ProbeOf(view);
  EXPECT_TRUE(probe->CoreFeature()->IsEqual(feature));
  EXPECT_TRUE(probe->BvkView()->IsEqual(bvk));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  rep->Release();
}

TEST_F(BvkAdapterTest, AViewWithoutRepresentationIsNamedAndStillFilledAndReleased) {
  QorBaseUnknown_var view = NewView();
  QorIZebBvkView_var bvk = QorIZebBvkViewProvider_var(view)->CreateZebBvkView(StreamOf(view));
  ASSERT_TRUE(bvk);
  QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
  EXPECT_FALSE(object->Name().IsEmpty());
  EXPECT_EQ(object->GraphicRep(), nullptr);
  EXPECT_FALSE(object->HasTransformation());
  EXPECT_EQ(BvkAdapterProbe::S().steps, (Strings{"BuildBvkViewRep", "FillBvkView", "ReleaseBvkViewRep"}));
}

TEST_F(BvkAdapterTest, AContainerWithoutCoreViewFeatureAccessGivesAResultViewName) {
  QorBaseUnknown_var view = NewView();
  QorIZebBvkViewProvider_var provider(view);
  ASSERT_TRUE(provider->CreateZebBvkView(StreamOf(view)));
  QorBaseUnknown_var first = ProbeOf(view)->CoreFeature();
  ASSERT_TRUE(first);

  QorBaseUnknown_var resultLike = NewView();
  QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(resultLike))->Withhold(IID_QorIVynCoreViewFeatAccess);
  QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(resultLike));
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorZebBvkObject::Of(bvk)->Name(), "RYXResultView_TODO");
  EXPECT_TRUE(ProbeOf(view)->CoreFeature()->IsEqual(first)) << "the core feature is left as it was";
  EXPECT_TRUE(ProbeOf(view)->BvkView()->IsEqual(bvk));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BvkAdapterTest, AFailingFillGivesNullWhileTheFieldKeepsTheNewView) {
  BvkAdapterProbe::S().fill = E_FAIL;
  QorBaseUnknown_var view = NewView();
  EXPECT_FALSE(QorIZebBvkViewProvider_var(view)->CreateZebBvkView(StreamOf(view)));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(BvkAdapterProbe::S().steps, (Strings{"BuildBvkViewRep", "FillBvkView"}));
  QorBaseUnknown_var kept = ProbeOf(view)->BvkView();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->IsEqual(BvkAdapterProbe::S().viewAtFill));
}

TEST_F(BvkAdapterTest, EveryFailedStepGivesNullAfterOneCheck) {
  using Setup = std::function<void(QorBaseUnknown * view)>;
  struct Case {
    const char* what;
    Setup setup;
    const char* fragment;
    Strings steps;
    bool viewItself = false;  // the object given is the view, not its stream
  } cases[] = {
      {"object without stream feature containers", [](QorBaseUnknown*) {}, kNullHandler, {}, true},
      {"provider without container information",
       [](QorBaseUnknown* view) { Withhold(view, IID_QorIVynCoreFeatContainerInfo); },
       kNullHandler,
       {}},
      {"container information fails",
       [](QorBaseUnknown*) { QorCoreTestSwitches::GetFeatContainerInfo.FailNext(); },
       kBoolFalse,
       {}},
      {"no core view feature",
       [](QorBaseUnknown* view) { QorCoreTestHooks::RemoveCoreViewFeature(view); },
       kNullHandler,
       {}},
      {"no feature UUID", [](QorBaseUnknown*) { QorZebBvkTestSwitches::GetFeatureUUID.FailNext(); }, kBoolFalse, {}},
      {"no BVK view", [](QorBaseUnknown*) { QorZebBvkTestSwitches::CreateVynBvkView.FailNext(); }, kNullHandler, {}},
      {"name refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetName.FailNext(); }, kBoolFalse, {}},
      {"transformation refused",
       [](QorBaseUnknown*) { QorZebBvkTestSwitches::Set2DTransformation.FailNext(); },
       kBoolFalse,
       {"BuildBvkViewRep"}},
      {"representation refused",
       [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetGraphicRep.FailNext(); },
       kBoolFalse,
       {"BuildBvkViewRep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BvkAdapterTestRep* rep = new BvkAdapterTestRep;
    BvkAdapterProbe::S() = BvkAdapterProbe::Script();
    BvkAdapterProbe::S().rep = rep;
    QorBaseUnknown_var view = NewView();
    QorBaseUnknown_var object = c.viewItself ? view : StreamOf(view);
    c.setup(view);
    QorOMLog::Clear();
    EXPECT_FALSE(QorIZebBvkViewProvider_var(view)->CreateZebBvkView(object));
    EXPECT_EQ(CheckLines(c.fragment), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_EQ(BvkAdapterProbe::S().steps, c.steps);
    EXPECT_FALSE(ProbeOf(view)->BvkView());
    QorZebBvkTestSwitches::ResetAll();
    QorCoreTestSwitches::ResetAll();
    rep->Release();
  }
}

TEST_F(BvkAdapterTest, ABvkViewWithoutGraphicSideGivesNull) {
  auto noGraphic = VynKit::Refusal("QorZebBvkView", IID_QorIZebBvkKSRObject);
  QorBaseUnknown_var view = NewView();
  EXPECT_FALSE(QorIZebBvkViewProvider_var(view)->CreateZebBvkView(StreamOf(view)));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_TRUE(BvkAdapterProbe::S().steps.empty());
}

TEST_F(BvkAdapterTest, TheAdapterGivesUpItsFieldsWithTheComponent) {
  QorBaseUnknown_WR bvk;
  {
    QorBaseUnknown_var view = NewView();
    QorIZebBvkView_var made = QorIZebBvkViewProvider_var(view)->CreateZebBvkView(StreamOf(view));
    bvk = made;
    made = nullptr;
    ASSERT_FALSE(bvk.IsNull());
    BvkAdapterProbe::S().viewAtFill = nullptr;
    Session().Delete(view);
  }
  EXPECT_TRUE(bvk.IsNull()) << "the BVK view went with the provider";
}

}  // namespace
