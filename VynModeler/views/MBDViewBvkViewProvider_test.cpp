// The BVK view of MBD views, as their own provider exports it: the 3D (else print) display seen
// through a 3D viewpoint, the BVK view filled by the MBD view's support-plane and 3D-annotation
// managers, and the viewpoint's life over the exports.
#include "QorCoreTestSwitches.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynCoreStreams.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorRep.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebBvkObject.h"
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

namespace {

const char kViewpointFile[] = "QorVynReviewViewpoint.cpp";
const char kProviderFile[] = "QorEMBDViewZebBvkViewProvider.cpp";
const char kBaseFile[] = "QorZebBvkViewProviderAdapter.cpp";

/// A check line as `Checks` gives it: "<kind>|<text> in <file>".
std::string Check(const std::string& iKindAndText, const char* iFile) { return iKindAndText + " in " + iFile; }
/// A build refused while a viewpoint is held, or a refused detach.
const std::string kRefused = Check("BOOL IS FALSE|", kViewpointFile);
const std::string kNoManager = Check("ON POINTER |", kViewpointFile);
const std::string kNotAttached = Check("|Failed to build rep", kViewpointFile);

class MBDBvkTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    m_doubles.Clear();
    m_visus.Clear();
    m_managers.Clear();
    m_managers.script.onAsk = nullptr;
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    VynSessionTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }

 public:
  /// The MBD view answers no 3D display (its own one withheld).
  void WithoutDisplay() { m_doubles.Refuse("PCCMemMBDView", IID_QorI3DGeoVisu); }
  /// The MBD view answers a print display (a platform display), building 3D bags as its script
  /// allows.
  void WithPrintVisu() {
    m_visus.script.bags3D = true;
    m_visus.AnswerOn(VynBvkVisu::Print, "PCCMemMBDView");
  }
  /// The MBD view's support-plane and 3D-annotation managers.
  void WithManagers() {
    m_managers.AnswerOn(VynBvkManager::SupportPlanes, "PCCMemMBDView");
    m_managers.AnswerOn(VynBvkManager::TPSAnnotations, "PCCMemMBDView");
  }
  /// The MBD view's own registered provider.
  static QorEMBDViewZebBvkViewProvider* ProviderOf(QorBaseUnknown* iMBDView) {
    return static_cast<QorEMBDViewZebBvkViewProvider*>(QorIZebBvkViewProvider_var(iMBDView).Get());
  }
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iView) {
    return QorIVynCoreRefWithStream_var(iView)->GetStreamRep();
  }
  static QorIZebBvkView_var Export(QorBaseUnknown* iMBDView) {
    return QorIZebBvkViewProvider_var(iMBDView)->CreateZebBvkView(StreamOf(iMBDView));
  }
  static QorBaseUnknown* RepOf(const QorIZebBvkView_var& iView) { return QorZebBvkObject::Of(iView)->GraphicRep(); }
  /// The check lines logged, in order, as "<kind>|<text> in <file>".
  static Strings Checks() {
    Strings checks;
    for (const VynCheckLine& line : ReadCheckLines()) {
      const std::size_t slash = line.file.find_last_of('/');
      checks.push_back(
          Check(line.KindAndText(), (slash == std::string::npos ? line.file : line.file.substr(slash + 1)).c_str()));
    }
    return checks;
  }

  /// What the export had done when its first manager was asked: the build was over, the release
  /// not begun.
  struct AtFill {
    const Qor3DViewpoint* viewpoint;
    Strings checks;
    std::size_t errors;
  };
  /// Notes the provider's state at the next fill (needs the managers).
  void WatchTheFill(QorEMBDViewZebBvkViewProvider* iProvider) {
    m_atFill.reset();
    m_managers.script.onAsk = [this, iProvider](VynBvkManager) {
      if (!m_atFill) m_atFill = AtFill{iProvider->GetViewpoint(), Checks(), QorOMLog::Errors().size()};
    };
  }
  /// The visualisation manager's switch turns on for the next call, at the last manager asked (the
  /// release's call comes next).
  void FailAtTheRelease(QorFailureSwitch& ioSwitch) {
    m_managers.script.onAsk = [&ioSwitch](VynBvkManager iManager) {
      if (iManager == VynBvkManager::TPSAnnotations) ioSwitch.FailNext();
    };
  }

  VynKit::Doubles m_doubles;
  VynBvkVisus m_visus;
  VynBvkManagers m_managers;
  std::optional<AtFill> m_atFill;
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
  EXPECT_EQ(Checks(), (Strings{kNotAttached, kRefused}));
}

TEST_F(MBDBvkTest, ASecondBuildWithoutReleaseIsRefused) {
  WithManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorEMBDViewZebBvkViewProvider* provider = ProviderOf(mbd);
  // A failed fill is not followed by a release: the build's viewpoint stays held.
  m_managers.script.supportPlanes.result = E_FAIL;
  ASSERT_FALSE(Export(mbd));
  const Qor3DViewpoint* held = provider->GetViewpoint();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(QorVisManager::GetVisManager()->GetAttachmentCount(held), 1);

  m_managers.script.supportPlanes.result = S_OK;
  WatchTheFill(provider);
  QorOMLog::Clear();
  QorIZebBvkView_var bvk = Export(mbd);
  ASSERT_TRUE(bvk);
  ASSERT_TRUE(m_atFill);
  EXPECT_EQ(m_atFill->checks, (Strings{kRefused})) << "the second build is refused";
  EXPECT_EQ(m_atFill->errors, 1u);
  EXPECT_EQ(m_atFill->viewpoint, held) << "and keeps the viewpoint held";
  EXPECT_EQ(RepOf(bvk), nullptr);
  EXPECT_EQ(provider->GetViewpoint(), nullptr) << "released after the fill";

  QorOMLog::Clear();
  bvk = Export(mbd);
  ASSERT_TRUE(bvk);
  EXPECT_NE(RepOf(bvk), nullptr) << "built again once released";
  EXPECT_EQ(provider->GetViewpoint(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(MBDBvkTest, WithoutA3DRepresentationThePrintRepresentationIsExported) {
  WithoutDisplay();
  WithPrintVisu();
  WithManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorRep* printRep = nullptr;
  m_managers.script.onAsk = [&](VynBvkManager) {
    if (!printRep) printRep = QorIZebPrintGeoVisu_var(mbd)->GetRep();
  };
  QorIZebBvkView_var bvk = Export(mbd);
  ASSERT_TRUE(bvk);
  ASSERT_NE(RepOf(bvk), nullptr);
  EXPECT_EQ(RepOf(bvk), printRep) << "the representation the print display attached";
  EXPECT_EQ(QorOMRecorder::Label(RepOf(bvk)), "PrintVisuRep");
  EXPECT_EQ(QorIZebPrintGeoVisu_var(mbd)->GetRep(), nullptr) << "detached at the release";
  EXPECT_EQ(ProviderOf(mbd)->GetViewpoint(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(MBDBvkTest, TheBuildFailsAfterOneCheckAndKeepsOrDropsTheViewpoint) {
  struct Case {
    const char* what;
    std::function<void(MBDBvkTest&)> setup;
    std::string check;
    bool viewpointHeld;
  } cases[] = {
      {"no visualisation manager", [](MBDBvkTest&) { QorVisuTestSwitches::GetVisManager.FailNext(); }, kNoManager,
       true},
      {"nothing to attach", [](MBDBvkTest& t) { t.WithoutDisplay(); }, kNotAttached, false},
      {"attachment refused", [](MBDBvkTest&) { QorVisuTestSwitches::AttachTo.FailNext(); }, kNotAttached, false},
      {"a print display that builds nothing, the only display",
       [](MBDBvkTest& t) {
         t.WithoutDisplay();
         t.WithPrintVisu();
         t.m_visus.script.print = 0;
       },
       kNotAttached, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_doubles.Clear();
    m_visus.Clear();
    m_visus.script = VynBvkVisusScript();
    WithManagers();
    QorBaseUnknown_var mbd = NewView("MBDView");
    WatchTheFill(ProviderOf(mbd));
    QorOMLog::Clear();
    c.setup(*this);
    QorIZebBvkView_var bvk = Export(mbd);
    ASSERT_TRUE(bvk) << "the view is exported without representation";
    EXPECT_EQ(RepOf(bvk), nullptr);
    ASSERT_TRUE(m_atFill);
    EXPECT_EQ(m_atFill->checks, (Strings{c.check}));
    EXPECT_EQ(m_atFill->errors, 1u);
    EXPECT_EQ(m_atFill->viewpoint != nullptr, c.viewpointHeld);
    QorVisuTestSwitches::ResetAll();
  }
}

TEST_F(MBDBvkTest, TheFillSetsTheOptionsThenAsksEachManagerInOrder) {
  const std::string providerRefused = Check("BOOL IS FALSE|", kProviderFile);
  const std::string baseRefused = Check("BOOL IS FALSE|", kBaseFile);
  struct Case {
    const char* what;
    bool managers;
    HRESULT planes;
    HRESULT annotations;
    bool exported;
    Strings calls;
    Strings checks;  // the provider's of the failed manager, then the base's of the failed fill
  } cases[] = {
      {"no manager", false, S_OK, S_OK, true, {}, {}},
      {"both fill", true, S_OK, S_OK, true, {"planes", "annotations"}, {}},
      {"planes fail", true, E_FAIL, S_OK, false, {"planes"}, {providerRefused, baseRefused}},
      {"annotations fail", true, S_OK, E_FAIL, false, {"planes", "annotations"}, {providerRefused, baseRefused}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_managers.Clear();
    if (c.managers) WithManagers();
    m_managers.script.calls.clear();
    m_managers.script.lastView = nullptr;
    m_managers.script.supportPlanes.result = c.planes;
    m_managers.script.tpsAnnotations.result = c.annotations;
    QorBaseUnknown_var mbd = NewView("MBDView");
    QorOMLog::Clear();
    QorIZebBvkView_var bvk = Export(mbd);
    EXPECT_EQ(static_cast<bool>(bvk), c.exported);
    EXPECT_EQ(m_managers.script.calls, c.calls);
    EXPECT_EQ(Checks(), c.checks);
    // The view filled: the one exported, else the one the managers were given (the provider keeps it).
    QorIZebBvkView_var filled = bvk;
    if (!filled) filled = QorIZebBvkView_var(QorBaseUnknown_var(m_managers.script.lastView.Get()));
    ASSERT_TRUE(filled);
    int first = 0, second = 0;
    filled->GetViewOptions(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 12);
  }
}

TEST_F(MBDBvkTest, TheReleaseKeepsTheViewpointWhenItCannotDetach) {
  WithManagers();
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorEMBDViewZebBvkViewProvider* provider = ProviderOf(mbd);

  // The release finds no visualisation manager: the export is still given, the viewpoint kept.
  FailAtTheRelease(QorVisuTestSwitches::GetVisManager);
  QorIZebBvkView_var bvk = Export(mbd);
  ASSERT_TRUE(bvk);
  EXPECT_NE(RepOf(bvk), nullptr);
  EXPECT_EQ(Checks(), (Strings{kNoManager}));
  const Qor3DViewpoint* held = provider->GetViewpoint();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(QorVisManager::GetVisManager()->GetAttachmentCount(held), 1);

  // The next release cannot detach (its build refused while the viewpoint is held): still kept.
  FailAtTheRelease(QorVisuTestSwitches::DetachFrom);
  QorOMLog::Clear();
  ASSERT_TRUE(bvk = Export(mbd));
  EXPECT_EQ(RepOf(bvk), nullptr);
  EXPECT_EQ(Checks(), (Strings{kRefused, kRefused})) << "the refused build, then the refused detach";
  EXPECT_EQ(provider->GetViewpoint(), held);
  EXPECT_EQ(QorVisManager::GetVisManager()->GetAttachmentCount(held), 1);

  // Then a release detaches and lets it go.
  m_managers.script.onAsk = nullptr;
  QorOMLog::Clear();
  ASSERT_TRUE(Export(mbd));
  EXPECT_EQ(Checks(), (Strings{kRefused}));
  EXPECT_EQ(provider->GetViewpoint(), nullptr);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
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
