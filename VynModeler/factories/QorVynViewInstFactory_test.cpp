// The view-instance factory: the standard rule of its entry point, the scale rule of its build,
// the event wiring and the undo notification.
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwStandardRep.h"
#include "QorIDrwStandard.h"
#include "QorIModelEvents.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynStandardManager.h"
#include "QorIZebStandardRepAccess.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "factories/QorVynFactories.h"

#include <optional>

namespace {
// Expected check lines are written as kind, bar, text. The space before the bar belongs to the
// kind, since kVynCheckPointer ends in one.
const std::string kNullHandler = "ON POINTER |NULL handler";
// Nothing follows the bar because these checks are made with an empty text.
const std::string kBoolFalse = "BOOL IS FALSE|";
}  // namespace

// Gives each test a fresh sheet, a plain view and a capture. The last two differ in whether they
// answer QorIVynCapture, which selects the branch taken by BuildVynViewInstance.
class ViewInstanceFactoryTest : public FactoriesTest {
 protected:
  void SetUp() override {
    FactoriesTest::SetUp();
    m_sheet = NewSheet();
    m_view = NewView();
    m_capture = NewView("VYNCapture");
    ASSERT_TRUE(m_sheet && m_view && m_capture);
    // Creating the three objects leaves traces of its own; they are dropped so that a test sees
    // just what its own calls recorded.
    ClearTraces();
  }
  void TearDown() override {
    // The handles are released before the base class tears down. As members they would otherwise
    // live until the fixture is destroyed, which is after TearDown.
    m_sheet = m_view = m_capture = nullptr;
    FactoriesTest::TearDown();
  }

  QorBaseUnknown_var Rep(const char* iStandard) { return QorDrwStandardRep::Create(*m_session, iStandard); }
  // Returns the object it was given, so creation and the assignment of a representation fit in one
  // initializer. A failed assignment is recorded as a test failure, but the object is still
  // returned.
  QorBaseUnknown_var WithRep(QorBaseUnknown_var iObject, QorBaseUnknown* iRep) {
    EXPECT_TRUE(SUCCEEDED(QorIVynStandardManager_var(iObject)->SetVynStandardRep(iRep, false)));
    return iObject;
  }
  // The standard is given by name to the view factory, so the view has a standard without being
  // given a representation. The table below relies on this for its rows where neither side is a
  // VynStandard.
  QorBaseUnknown_var ViewOfRuntimeStandard(const char* iStandard) {
    QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
    factory->SetParamStandardRuntime(iStandard, -1);
    return factory->BuildVynView();
  }

  QorBaseUnknown_var m_sheet, m_view, m_capture;
};

// The standard rule, step by step: P is the parent's standard, R the reference's, P2 and R2 their
// standard representations; a "VynStandard" is a standard representation.
TEST_F(ViewInstanceFactoryTest, TheStandardRuleOfTheEntryPoint) {
  QorBaseUnknown_var repA = Rep("ISO"), repB = Rep("ANSI");
  QorBaseUnknown_var sheetA = WithRep(NewSheet(), repA), sheetB = WithRep(NewSheet(), repB);
  QorBaseUnknown_var viewA = WithRep(NewView(), repA);
  // A view of standard B whose standard link names A.
  QorBaseUnknown_var viewBLinkedToA = WithRep(NewView(), repB);
  // Without this link the view would be a mismatch for sheetA, just as viewA is for sheetB, and
  // the row that expects a factory for this pair would fail.
  VynKit::LinkStandardRep(viewBLinkedToA, repA);
  QorBaseUnknown_var viewAnsi = ViewOfRuntimeStandard("ANSI");
  QorBaseUnknown_var instanceOfSheetA = NewSheetInstance(sheetA, NewLayout());
  QorBaseUnknown_var annotationSet = NewAnnotationSet();  // no single representation: no standard
  QorIRYXResultViewFactory_var results = QorVynFactories::RYXResultViewFactory();
  QorBaseUnknown_var resultView = results->BuildRYXResultView();  // no standard holder
  // The rows that use these two expect an empty factory, so a null object here must stop the test
  // and not pass for a refusal.
  ASSERT_TRUE(instanceOfSheetA && resultView);
  // The pointers are borrowed from the handles above, which have to outlive the table. An empty
  // list of lines together with made == false stands for a silent refusal.
  struct Case {
    const char* name;
    QorBaseUnknown* parent;
    QorBaseUnknown* reference;
    bool settingOn;
    bool made;
    std::vector<std::string> lines;
  };
  // Two pairs appear twice and differ just in the setting: m_sheet with viewAnsi, and sheetB with
  // viewA. Both are refused with it off and made with it on, which shows that the setting lifts
  // the test whether the refusal was silent or logged.
  const Case cases[] = {
      {"one standard object for both", m_sheet, m_view, false, true, {}},
      {"both of one standard representation", sheetA, viewA, false, true, {}},
      {"different, neither VynStandard: silent", m_sheet, viewAnsi, false, false, {}},
      {"different, neither VynStandard, setting on", m_sheet, viewAnsi, true, true, {}},
      {"R VynStandard, its representation is P", sheetA, viewBLinkedToA, false, true, {}},
      {"R VynStandard, P not: silent", m_sheet, viewA, false, false, {}},
      {"R VynStandard, P VynStandard, representations differ", sheetB, viewA, false, false, {kBoolFalse}},
      {"R VynStandard, P VynStandard, setting on", sheetB, viewA, true, true, {}},
      {"R not VynStandard, P VynStandard: P2 is not R", sheetA, m_view, false, false, {kBoolFalse}},
      {"R not VynStandard, P VynStandard, parent without representation access",
       instanceOfSheetA,
       m_view,
       false,
       false,
       {kNullHandler}},
      {"the parent's standard cannot be read", annotationSet, m_view, false, false, {kBoolFalse}},
      {"the reference holds no standard", m_sheet, resultView, false, false, {kNullHandler}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one pass of the loop, so a row that switches the setting on does not change the
    // rows after it.
    std::optional<VynScopedSetting> setting;
    if (c.settingOn) setting.emplace("ActivateStreamOnLayoutAndOnAS", "any");
    // Cleared right before the call, so the lines compared below come from this row alone.
    QorOMLog::Clear();
    QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(c.reference, c.parent);
    EXPECT_EQ(!!factory, c.made);
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines);
  }
  // The setting is read at every call: off again, the pair is refused again.
  EXPECT_FALSE(QorVynFactories::VynViewInstanceFactory(viewAnsi, m_sheet));
  // The result-view entry point makes no standard test.
  EXPECT_TRUE(QorVynFactories::RYXResultViewInstanceFactory(viewAnsi, m_sheet));
}

TEST_F(ViewInstanceFactoryTest, ACaptureInstanceIsConnectedAnnouncedThenTheUndoServiceIsTold) {
  QorBaseUnknown_var instance = NewViewInstance(m_capture, m_sheet);
  ASSERT_TRUE(instance);
  const std::string ci = QorOMRecorder::Label(instance), capture = QorOMRecorder::Label(m_capture),
                    sheet = QorOMRecorder::Label(m_sheet);
  // Comparing whole vectors fixes the order as well as the content: the two connections come
  // first, the parent hears of its child next, and the undo service is told last.
  EXPECT_EQ(VynKit::RecordedEvents({"trace", "stream"}),
            (std::vector<std::string>{"connect Connect(" + ci + ", " + capture + ")",
                                      "connect Connect(" + sheet + ", " + ci + ")",
                                      "notify DispatchModifyAddChild(" + sheet + ", " + ci + ")",
                                      "undo DispatchZebModificationEvent(" + sheet + ")"}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// The counterpart of the capture test: the exact comparison also proves that a plain view's
// instance gets no toolbox connection and that its parent receives no add-child announcement.
TEST_F(ViewInstanceFactoryTest, AViewInstanceConnectsItsModelEventsThenTheUndoServiceIsTold) {
  QorBaseUnknown_var instance = NewViewInstance(m_view, m_sheet);
  ASSERT_TRUE(instance);
  // The build passes its scale-status handle to ConnectTo, yet the label expected is that of the
  // view, because the handle points at the same object.
  const std::string vi = QorOMRecorder::Label(instance), view = QorOMRecorder::Label(m_view),
                    sheet = QorOMRecorder::Label(m_sheet);
  EXPECT_EQ(VynKit::RecordedEvents({"trace", "stream"}),
            (std::vector<std::string>{"modelevent ConnectTo(" + vi + ", " + view + ")",
                                      "undo DispatchZebModificationEvent(" + sheet + ")"}));
  // The sheet was new in SetUp, so a count of 1 can only be the instance just built.
  EXPECT_EQ(QorIVynCoreViewsContainer_var(m_sheet)->ListViewInstances().Size(), 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ViewInstanceFactoryTest, AViewWhoseScaleIsOnItsInstancesIsNotInstantiated) {
  // With 2 stored, the build finds a zero scale status and refuses; with 1, set further down, it
  // passes.
  int onInstances = 2;
  ASSERT_EQ(QorIVynCoreView_var(m_view)->SetScaleStatus(onInstances), S_OK);
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(m_view, m_sheet);
  ASSERT_TRUE(factory);  // decided at each build, not by the entry point
  // Counted after the factory is made, so the comparison below measures the build alone.
  const int before = SessionCount();
  EXPECT_TRUE(!factory->BuildVynViewInstance());
  // The text is cut to its first 40 characters by the check line.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"|Cannot multi-instanciate a view with sca"});
  // The same count and the empty event list together show that the refusal comes before the build
  // and before the wiring.
  EXPECT_EQ(SessionCount(), before);
  EXPECT_TRUE(VynKit::RecordedEvents({"trace"}).empty());
  // The view takes its scale back: the same factory builds.
  int onView = 1;
  QorIVynCoreView_var(m_view)->SetScaleStatus(onView);
  EXPECT_TRUE(factory->BuildVynViewInstance());
}

// Covers the one failure here that strikes after the instance exists, where the build has to clean
// up and not just return null.
TEST_F(ViewInstanceFactoryTest, AnInstanceWithoutModelEventsFailsTheBuildAndIsRemoved) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(m_view, m_sheet);
  const int before = SessionCount();
  {
    // The refusal ends with this inner block, so the checks after it question the sheet and the
    // session under normal conditions.
    auto noEvents = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIModelEvents);
    EXPECT_TRUE(!factory->BuildVynViewInstance());
  }
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
  // The instance was really built this time, so an unchanged count means it was removed again; the
  // empty list below says the same for the sheet.
  EXPECT_EQ(SessionCount(), before);
  EXPECT_EQ(QorIVynCoreViewsContainer_var(m_sheet)->ListViewInstances().Size(), 0);
  // The build returns before ConnectTo and before the undo notification, so a failed build is not
  // announced.
  EXPECT_TRUE(VynKit::RecordedEvents({"trace"}).empty());
}

TEST_F(ViewInstanceFactoryTest, ScaleAngleAndPositionStayOnTheFactoryForEveryBuild) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(m_view, m_sheet);
  EXPECT_EQ(factory->SetParamScale(2.0), S_OK);
  EXPECT_EQ(factory->SetParamAngle(0.5), S_OK);
  EXPECT_EQ(factory->SetParamPosition(10.0, 20.0), S_OK);
  // One build could not tell whether the values are used up by it; the second shows that they
  // stay.
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    QorIVynCoreViewInstance_var placement(factory->BuildVynViewInstance());
    ASSERT_TRUE(placement);
    // Exact comparison of doubles works here because the values are stored without arithmetic, and
    // 2.0, 0.5, 10.0 and 20.0 have exact binary forms.
    EXPECT_EQ(placement->GetScale(), 2.0);
    EXPECT_EQ(placement->GetAngle(), 0.5);
    EXPECT_EQ(placement->GetX(), 10.0);
    EXPECT_EQ(placement->GetY(), 20.0);
  }
  // Arms one failure in each core setter, to be met by the three calls below.
  QorCoreTestSwitches::SetParamScale.FailNext();
  QorCoreTestSwitches::SetParamAngle.FailNext();
  QorCoreTestSwitches::SetParamPosition.FailNext();
  EXPECT_EQ(factory->SetParamScale(3.0), E_UNEXPECTED);
  EXPECT_EQ(factory->SetParamAngle(1.0), E_UNEXPECTED);
  EXPECT_EQ(factory->SetParamPosition(1.0, 1.0), E_UNEXPECTED);
  // Three failed setters give three lines of the boolean kind with an empty text, in the order of
  // the calls.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kBoolFalse, kBoolFalse, kBoolFalse}));
}

// An annotation set built with a standard carries it as its representation: an MBD view made with
// that standard goes into the set without switching the standard test off, and only once.
TEST_F(ViewInstanceFactoryTest, AnMBDViewOfTheAnnotationSetsStandardGoesIntoTheSetOnce) {
  QorIVynAnnotationSetFactory_var sets = QorVynFactories::VynAnnotationSetFactory();
  QorIDrwStandard_var iso(QorDrwStandardCatalog::GetStandard("ISO", -1));
  ASSERT_EQ(sets->SetParamStandard(iso), S_OK);
  QorBaseUnknown_var set = sets->BuildVynAnnotationSet();
  ASSERT_TRUE(set);

  QorIRyxStandard* setStandard = nullptr;
  ASSERT_EQ(QorIRyxElementWithStandard_var(set)->GetStandard(&setStandard), S_OK);
  // The handle takes its own reference before the one received from GetStandard is released. The
  // other way round, the object might be gone before the handle could hold it.
  QorIRyxStandard_var standard(setStandard);
  setStandard->Release();
  QorUnicodeString name;
  standard->GetStandardName(name);
  EXPECT_EQ(name, "ISO");

  QorIVynViewFactory_var views = QorVynFactories::VynViewFactory();
  views->SetParamCreationType(QorKBEType::Make("MBDView"));
  // The standard comes from the set itself and not from a second catalogue lookup, so the view and
  // the set are certain to share it.
  ASSERT_EQ(views->SetParamStandard(standard), S_OK);
  QorBaseUnknown_var mbdView = views->BuildMBDView();
  ASSERT_TRUE(mbdView);
  QorOMLog::Clear();
  EXPECT_TRUE(NewViewInstance(mbdView, set));
  EXPECT_TRUE(!QorVynFactories::VynViewInstanceFactory(mbdView, set));  // a second one: refused silently
  // The log was cleared before both calls, so this covers the accepted instance as well as the
  // refused second one.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{});
  // An MBD view of another standard is refused by the standard test.
  QorIVynViewFactory_var others = QorVynFactories::VynViewFactory();
  others->SetParamCreationType(QorKBEType::Make("MBDView"));
  others->SetParamStandardRuntime("ANSI", -1);
  QorBaseUnknown_var ansiView = others->BuildMBDView();
  // Just the refusal is tested here, not whether a check line goes with it.
  EXPECT_TRUE(!QorVynFactories::VynViewInstanceFactory(ansiView, set));
}
