// The BVK view of MBD views: the 3D (else print) display seen through a 3D viewpoint, the BVK view
// filled by the MBD view's support-plane and 3D-annotation managers, and the viewpoint's life.
#include "Qor3DRep.h"
#include "QorCoreTestSwitches.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynCoreStreams.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorOMSystem.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "views/QorEMBDViewZebBvkViewProvider.h"

#include "VynBvkDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace VynKit;
using Strings = std::vector<std::string>;

// Displays of MBD views that give a new 3D bag while their script allows (a number of GiveRep calls,
// -1 for any): the print display (a platform display), and a 3D display whose representation goes
// away, which the MBD view's own one never does.
#define MBD_BVK_VISU_DOUBLE(NAME)                                    \
  class NAME : public QorExtIVisu {                                  \
    QOR_DECLARE_CLASS(NAME)                                          \
   public:                                                           \
    static int& Gives() {                                            \
      static int gives = -1;                                         \
      return gives;                                                  \
    }                                                                \
    QorRep* GiveRep() override {                                     \
      if (Gives() == 0) return nullptr;                              \
      if (Gives() > 0) --Gives();                                    \
      return QorExtIVisu::GiveRep();                                 \
    }                                                                \
    QorRep* BuildRep() override { return Qor3DBagRep::CreateRep(); } \
  };                                                                 \
  QOR_IMPLEMENT_CLASS(NAME, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDView")

MBD_BVK_VISU_DOUBLE(MBDBvk3DVisuDouble)
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, MBDBvk3DVisuDouble, TypeOfClass_LinkedTie)
MBD_BVK_VISU_DOUBLE(MBDBvkPrintVisuDouble)
QOR_OM_DEFINE_TIE(QorIZebPrintGeoVisu, MBDBvkPrintVisuDouble, TypeOfClass_LinkedTie)

/// The MBD view's provider with its three steps open to the tests.
class MBDBvkHookProbe : public QorEMBDViewZebBvkViewProvider {
  QOR_DECLARE_CLASS(MBDBvkHookProbe)
 public:
  QorRep* DoBuild() { return BuildBvkViewRep(); }
  HRESULT DoFill() { return FillBvkView(); }
  HRESULT DoRelease() { return ReleaseBvkViewRep(); }
  void SetBvkView(const QorIZebBvkView_var& iView) { m_bvkView = iView; }
};
QOR_IMPLEMENT_CLASS(MBDBvkHookProbe, TypeOfClass_DataExtension, QorEMBDViewZebBvkViewProvider, "PCCMemMBDView")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebBvkViewProvider, MBDBvkHookProbe)

namespace {

class MBDBvkTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    MBDBvk3DVisuDouble::Gives() = -1;
    MBDBvkPrintVisuDouble::Gives() = -1;
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    m_doubles.Clear();
    m_managers.Clear();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    VynSessionTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }

 public:
  void StandIn(const IID& iIID, QorOMCreator iCreator) { m_doubles.Add("PCCMemMBDView", iIID, iCreator); }
  /// A 3D display that gives its representation only as often as its script says.
  void WithScripted3DVisu() { StandIn(IID_QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuMBDBvk3DVisuDouble); }
  /// The MBD view answers no 3D display (its own one withheld).
  void WithoutDisplay() { m_doubles.Refuse("PCCMemMBDView", IID_QorI3DGeoVisu); }
  void WithPrintVisu() { StandIn(IID_QorIZebPrintGeoVisu, &CreateTIEQorIZebPrintGeoVisuMBDBvkPrintVisuDouble); }
  /// The MBD view's support-plane and 3D-annotation managers.
  void WithManagers() {
    m_managers.AnswerOn(VynBvkManager::SupportPlanes, "PCCMemMBDView");
    m_managers.AnswerOn(VynBvkManager::TPSAnnotations, "PCCMemMBDView");
  }
  void WithHookProbe() { StandIn(IID_QorIZebBvkViewProvider, &CreateBOAQorIZebBvkViewProviderMBDBvkHookProbe); }
  static MBDBvkHookProbe* ProbeOf(QorBaseUnknown* iMBDView) {
    return static_cast<MBDBvkHookProbe*>(QorIZebBvkViewProvider_var(iMBDView).Get());
  }
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iView) {
    return QorIVynCoreRefWithStream_var(iView)->GetStreamRep();
  }
  static QorIZebBvkView_var NewBvkView() {
    QorIZebBvkView_var view;
    QorZebBvkObjectsFactoryServices::CreateVynBvkView(view);
    return view;
  }
  VynKit::Doubles m_doubles;
  VynBvkManagers m_managers;
  long m_liveReps = 0;
};

TEST_F(MBDBvkTest, AnMBDViewExportsIts3DDisplayWithItsPlanesAndAnnotations) {
  WithManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorIZebBvkViewProvider_var provider(mbd);
  ASSERT_TRUE(provider);
  EXPECT_STREQ(provider->IsA(), "QorEMBDViewZebBvkViewProvider");
  QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(mbd));
  ASSERT_TRUE(bvk);

  QorZebBvkObject* object = QorZebBvkObject::Of(bvk);
  QorUnicodeString uuid;
  QorZebFeatPropertiesServices::GetFeatureUUID(QorCoreTestHooks::CoreViewFeatureOf(mbd), uuid);
  EXPECT_EQ(object->Name(), uuid);
  ASSERT_NE(object->GraphicRep(), nullptr);
  EXPECT_EQ(object->Record(), "{\"bvk\":\"View\",\"name\":\"" + uuid.str() +
                                  "\",\"type\":0,\"options\":[1,12],\"transformation\":[1,0,0,1,0,0],\"rep\":true,"
                                  "\"contents\":[\"support plane P1\",\"annotation A1\"],\"objects\":[]}\n");
  EXPECT_EQ(m_managers.script.calls, (Strings{"planes", "annotations"}));
  auto* real = static_cast<QorEMBDViewZebBvkViewProvider*>(provider.Get());
  EXPECT_EQ(real->GetViewpoint(), nullptr) << "released after the fill";
  EXPECT_EQ(QorI3DGeoVisu_var(mbd)->GetRep(), nullptr) << "the visualisation forgot its representation";
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // A second export builds again.
  EXPECT_TRUE(provider->CreateZebBvkView(StreamOf(mbd)));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(MBDBvkTest, AnMBDViewWithoutDisplayExportsAViewWithoutRepresentation) {
  WithoutDisplay();
  WithManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorIZebBvkView_var bvk = QorIZebBvkViewProvider_var(mbd)->CreateZebBvkView(StreamOf(mbd));
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorZebBvkObject::Of(bvk)->GraphicRep(), nullptr);
  EXPECT_FALSE(QorZebBvkObject::Of(bvk)->HasTransformation());
  EXPECT_EQ(m_managers.script.calls, (Strings{"planes", "annotations"}));
  // Nothing could be attached, and the release then has no viewpoint to detach.
  EXPECT_EQ(CheckLines(" : Failed to build rep [File:"), 1);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}

TEST_F(MBDBvkTest, ASecondBuildWithoutReleaseIsRefused) {
  WithHookProbe();
  QorBaseUnknown_var mbd = NewView("MBDView");
  MBDBvkHookProbe* probe = ProbeOf(mbd);
  ASSERT_NE(probe->DoBuild(), nullptr);
  const Qor3DViewpoint* held = probe->GetViewpoint();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(QorVisManager::GetVisManager()->GetAttachmentCount(held), 1);
  EXPECT_EQ(probe->DoBuild(), nullptr);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(probe->GetViewpoint(), held);
  EXPECT_EQ(probe->DoRelease(), S_OK);
  EXPECT_EQ(probe->GetViewpoint(), nullptr);
  EXPECT_NE(probe->DoBuild(), nullptr) << "built again once released";
  EXPECT_EQ(probe->DoRelease(), S_OK);
}

TEST_F(MBDBvkTest, WithoutA3DRepresentationThePrintRepresentationIsExported) {
  WithScripted3DVisu();
  WithPrintVisu();
  MBDBvk3DVisuDouble::Gives() = 0;
  WithHookProbe();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorRep* rep = ProbeOf(mbd)->DoBuild();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep, QorIZebPrintGeoVisu_var(mbd)->GetRep());
  EXPECT_EQ(ProbeOf(mbd)->DoRelease(), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(MBDBvkTest, TheBuildFailsAfterOneCheckAndKeepsOrDropsTheViewpoint) {
  struct Case {
    const char* what;
    std::function<void(MBDBvkTest&)> setup;
    const char* fragment;
    bool viewpointHeld;
  } cases[] = {
      {"no visualisation manager", [](MBDBvkTest&) { QorVisuTestSwitches::GetVisManager.FailNext(); }, kNullPointer,
       true},
      {"nothing to attach", [](MBDBvkTest& t) { t.WithoutDisplay(); }, " : Failed to build rep [File:", false},
      {"attachment refused", [](MBDBvkTest&) { QorVisuTestSwitches::AttachTo.FailNext(); },
       " : Failed to build rep [File:", false},
      {"3D representation gone, no print visualisation",
       [](MBDBvkTest& t) {
         t.WithScripted3DVisu();
         MBDBvk3DVisuDouble::Gives() = 1;
       },
       kNullHandler, true},
      {"3D representation gone, print without representation",
       [](MBDBvkTest& t) {
         t.WithScripted3DVisu();
         t.WithPrintVisu();
         MBDBvk3DVisuDouble::Gives() = 1;
         MBDBvkPrintVisuDouble::Gives() = 0;
       },
       kNullPointer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_doubles.Clear();
    MBDBvk3DVisuDouble::Gives() = -1;
    MBDBvkPrintVisuDouble::Gives() = -1;
    c.setup(*this);
    WithHookProbe();
    QorBaseUnknown_var mbd = NewView("MBDView");
    QorOMLog::Clear();
    EXPECT_EQ(ProbeOf(mbd)->DoBuild(), nullptr);
    EXPECT_EQ(CheckLines(c.fragment), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_EQ(ProbeOf(mbd)->GetViewpoint() != nullptr, c.viewpointHeld);
    QorVisuTestSwitches::ResetAll();
  }
}

TEST_F(MBDBvkTest, TheFillSetsTheOptionsThenAsksEachManagerInOrder) {
  struct Case {
    const char* what;
    bool managers;
    HRESULT planes;
    HRESULT annotations;
    HRESULT result;
    Strings calls;
    int boolFalse;
  } cases[] = {
      {"no manager", false, S_OK, S_OK, S_OK, {}, 0},
      {"both fill", true, S_OK, S_OK, S_OK, {"planes", "annotations"}, 0},
      {"planes fail", true, E_FAIL, S_OK, E_UNEXPECTED, {"planes"}, 1},
      {"annotations fail", true, S_OK, E_FAIL, E_UNEXPECTED, {"planes", "annotations"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_doubles.Clear();
    m_managers.Clear();
    if (c.managers) WithManagers();
    WithHookProbe();
    m_managers.script.calls.clear();
    m_managers.script.supportPlanes.result = c.planes;
    m_managers.script.tpsAnnotations.result = c.annotations;
    QorBaseUnknown_var mbd = NewView("MBDView");
    QorIZebBvkView_var bvk = NewBvkView();
    ProbeOf(mbd)->SetBvkView(bvk);
    QorOMLog::Clear();
    EXPECT_EQ(ProbeOf(mbd)->DoFill(), c.result);
    EXPECT_EQ(m_managers.script.calls, c.calls);
    EXPECT_EQ(CheckLines(kBoolFalse), c.boolFalse);
    int first = 0, second = 0;
    bvk->GetViewOptions(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 12);
  }
}

TEST_F(MBDBvkTest, TheReleaseKeepsTheViewpointWhenItCannotDetach) {
  WithHookProbe();
  QorBaseUnknown_var mbd = NewView("MBDView");
  MBDBvkHookProbe* probe = ProbeOf(mbd);
  ASSERT_NE(probe->DoBuild(), nullptr);

  QorVisuTestSwitches::GetVisManager.FailNext();
  EXPECT_EQ(probe->DoRelease(), S_OK);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_NE(probe->GetViewpoint(), nullptr);

  QorVisuTestSwitches::DetachFrom.FailNext();
  EXPECT_EQ(probe->DoRelease(), S_OK);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_NE(probe->GetViewpoint(), nullptr);

  EXPECT_EQ(probe->DoRelease(), S_OK);
  EXPECT_EQ(probe->GetViewpoint(), nullptr);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}

TEST_F(MBDBvkTest, AFailedFillLeavesTheViewpointHeldUntilTheMBDViewGoes) {
  WithManagers();
  m_managers.script.supportPlanes.result = E_FAIL;
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorIZebBvkViewProvider_var provider(mbd);
  EXPECT_FALSE(provider->CreateZebBvkView(StreamOf(mbd)));
  auto* real = static_cast<QorEMBDViewZebBvkViewProvider*>(provider.Get());
  const Qor3DViewpoint* held = real->GetViewpoint();
  ASSERT_NE(held, nullptr) << "the base does not release after a failed fill";

  // The next export cannot build a representation while the viewpoint is held.
  m_managers.script.supportPlanes.result = S_OK;
  QorOMLog::Clear();
  QorIZebBvkView_var bvk = provider->CreateZebBvkView(StreamOf(mbd));
  ASSERT_TRUE(bvk);
  EXPECT_EQ(QorZebBvkObject::Of(bvk)->GraphicRep(), nullptr);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(real->GetViewpoint(), nullptr) << "that export's release let it go";

  // A viewpoint still held when the MBD view goes is released with it.
  m_managers.script.supportPlanes.result = E_FAIL;
  EXPECT_FALSE(provider->CreateZebBvkView(StreamOf(mbd)));
  held = real->GetViewpoint();
  ASSERT_NE(held, nullptr);
  provider = nullptr;
  Session().Delete(mbd);
  mbd = nullptr;
  EXPECT_EQ(QorVisManager::GetVisManager()->GetAttachmentCount(held), 0);
}

}  // namespace
