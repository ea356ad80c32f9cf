// Positioning of view instances and views: values in the core features, notifications, observers,
// frame visibility and the failure paths.
#include "VynActivationDoubles.h"
#include "VynPlacementDoubles.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "placement/QorVynViewPositioningAdapter.h"

#include <gtest/gtest.h>

namespace {

// Two pointers count as the same object when their `GetImpl()` agree, so an observer is found even
// if the list holds it through another interface. Null entries are skipped and an empty list gives
// false; `iObject` itself is dereferenced without a test and must not be null.
bool Holds(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  for (const QorBaseUnknown_var& entry : iList)
    if (entry && entry->GetImpl() == iObject->GetImpl()) return true;
  return false;
}

}  // namespace

// Starts each case from one view placed on one sheet at (10, 20) with angle 0 and scale 1. The
// expected numbers below, such as the 10 and 20 left after a failed write, come from that
// placement.
class PositioningTest : public VynKitTest {
 protected:
  // The order matters: the doubles stand before the session is created, and the session before the
  // objects made in it. The observer type has to be registered before `NewObserver` can ask for it
  // by name.
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    // Observers of placements are components of a late type of their own.
    m_observerDouble = std::make_unique<QorOMScopedDouble>(
        "PlacementTestObserver", IID_QorIRyxViewPositioningObserver,
        &VynKit::CreateDouble<QorIRyxViewPositioningObserver, VynPositionObserverDouble>);
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_view = m_doc->NewView();
    m_instance = m_doc->PlaceViewRadians(m_view, m_sheet, 10, 20, 0.0, 1.0);
    ASSERT_TRUE(m_sheet && m_view && m_instance);
    // The cases count check lines and dispatches from zero, so what the placing itself left behind
    // is dropped here.
    ClearTraces();
  }
  // Undoes `SetUp` backwards: the handles let go of their objects while the session still exists,
  // the session goes before the doubles its components may come from, and the base goes last.
  void TearDown() override {
    m_instance = nullptr;
    m_view = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_observerDouble.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  // Writes the status on the core view of the view, where `AddViewPosObserver` reads it. A failed
  // ASSERT leaves this helper but not the calling test, which then runs on with the old status.
  void SetViewScaleStatus(int iStatus) {
    QorIVynCoreView_var core(m_view);
    ASSERT_TRUE(core);
    ASSERT_EQ(core->SetScaleStatus(iStatus), S_OK);
  }
  QorBaseUnknown_var NewObserver() { return m_doc->NewForeign("PlacementTestObserver"); }

  // Declared in the order of creation. C++ destroys members in reverse, so whatever is still set
  // at destruction goes in the same order as in `TearDown`: handles, session, observer type,
  // neighbours.
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<QorOMScopedDouble> m_observerDouble;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet, m_view, m_instance;
};

// Position and scale pass through unconverted, so the doubles are compared exactly. The origin
// goes from (10, 20) to (-4, 7.5) and then, by `SetPosition`, to (3, 4); the scale stays at the
// 0.5 written before that last move.
TEST_F(PositioningTest, AnInstanceAnswersTheValuesOfItsCoreViewInstance) {
  QorIRyxViewPositioning_var positioning(m_instance);
  ASSERT_TRUE(positioning);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(10, 20));
  EXPECT_EQ(positioning->GetScale(), 1.0);
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(-4, 7.5)), S_OK);
  EXPECT_EQ(positioning->SetScale(0.5), S_OK);
  // A handle on the core feature of the same instance, so the written values are read from the
  // store and not from the interface that wrote them.
  QorIVynCoreViewInstance_var core(m_instance);
  EXPECT_EQ(core->GetX(), -4.0);
  EXPECT_EQ(core->GetY(), 7.5);
  EXPECT_EQ(core->GetScale(), 0.5);
  double x = 0, y = 0, scale = 0;
  EXPECT_EQ(positioning->SetPosition(3, 4), S_OK);
  EXPECT_EQ(positioning->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(positioning->GetScale(scale), S_OK);
  EXPECT_EQ(scale, 0.5);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Runs each setter through the positioning interface or the make-up tie and counts the matrix
// modifications it causes. Both ways end in the same adapter operation, so `SetScale` counts one
// on either side and the other setters none.
TEST_F(PositioningTest, OnlyTheScaleIsNotifiedWithOneMatrixModificationOnTheCoreViewInstance) {
  QorIRyxViewPositioning_var positioning(m_instance);
  QorIZebViewMakeUp_var makeUp(m_instance);
  ASSERT_TRUE(positioning && makeUp);
  // The lambdas capture nothing and so convert to plain function pointers. A step is handed both
  // interfaces and uses the one its name tells.
  struct Step {
    const char* name;
    HRESULT (*run)(QorIRyxViewPositioning*, QorIZebViewMakeUp*);
    size_t dispatches;
  } steps[] = {
      {"SetOrigin", [](QorIRyxViewPositioning* p, QorIZebViewMakeUp*) { return p->SetOrigin(QorMathPoint2D(1, 2)); },
       0},
      {"SetPosition", [](QorIRyxViewPositioning* p, QorIZebViewMakeUp*) { return p->SetPosition(5, 6); }, 0},
      {"SetAngle", [](QorIRyxViewPositioning* p, QorIZebViewMakeUp*) { return p->SetAngle(30); }, 0},
      {"make-up SetAngle", [](QorIRyxViewPositioning*, QorIZebViewMakeUp* m) { return m->SetAngle(60); }, 0},
      {"make-up SetPosition", [](QorIRyxViewPositioning*, QorIZebViewMakeUp* m) { return m->SetPosition(0, 0); }, 0},
      {"SetFrameVisibility", [](QorIRyxViewPositioning*, QorIZebViewMakeUp* m) { return m->SetFrameVisibility(0); }, 0},
      {"SetScale", [](QorIRyxViewPositioning* p, QorIZebViewMakeUp*) { return p->SetScale(2); }, 1},
      {"make-up SetScale", [](QorIRyxViewPositioning*, QorIZebViewMakeUp* m) { return m->SetScale(3); }, 1},
  };
  // The expected text names the placed instance, so a modification dispatched on the view or on
  // the sheet would not match.
  std::string label = QorOMRecorder::Label(m_instance);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Cleared per step, so that the count belongs to this step and not to the ones before it.
    QorOMRecorder::Clear();
    EXPECT_EQ(step.run(positioning, makeUp), S_OK);
    std::vector<std::string> dispatches = QorVynPlacementMatrixDispatches();
    // Must stay an ASSERT: it guards the access to `dispatches[0]` when one dispatch is expected
    // and none came.
    ASSERT_EQ(dispatches.size(), step.dispatches);
    if (step.dispatches) {
      EXPECT_EQ(dispatches[0], "Dispatch(" + label + ", QorZebModifyMatrix)");
    }
  }
}

// The instance gets the observer whatever the scale status is; the view gets it too at status 1.
// Status 2 is in the table to show that the test is for the value 1 and not for a nonzero status.
TEST_F(PositioningTest, AnObserverFollowsTheViewOnlyWhileTheViewHoldsItsScale) {
  struct Case {
    int status;
    bool onView;
  } cases[] = {{0, false}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Set before the registration, which reads the status at that moment. It stays the same until
    // the removal, so both calls see the same case.
    SetViewScaleStatus(c.status);
    QorBaseUnknown_var observerObject = NewObserver();
    QorIRyxViewPositioningObserver_var observer(observerObject);
    ASSERT_TRUE(observer);
    QorIRyxViewPositioning_var positioning(m_instance);
    ASSERT_EQ(positioning->AddViewPosObserver(observer), S_OK);
    QorListValQorBaseUnknown_var onInstance, onView;
    QorIVynCoreViewInstance_var(m_instance)->ListPositionObservers(onInstance);
    QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
    EXPECT_TRUE(Holds(onInstance, observer));
    EXPECT_EQ(Holds(onView, observer), c.onView);

    // After the removal neither list may hold the observer. With status 1 that takes a removal on
    // the view as well as on the instance.
    ASSERT_EQ(positioning->RemoveViewPosObserver(observer), S_OK);
    // Emptied before being filled again, so that an entry left from the first listing cannot pass
    // for a registration that is still there.
    onInstance.RemoveAll();
    onView.RemoveAll();
    QorIVynCoreViewInstance_var(m_instance)->ListPositionObservers(onInstance);
    QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
    EXPECT_FALSE(Holds(onInstance, observer));
    EXPECT_FALSE(Holds(onView, observer));
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Shows the order inside `AddViewPosObserver`: the instance is served first and the view's status
// read afterwards. A failure of the second step does not take back the first, so a caller that
// gets E_UNEXPECTED may still have its observer registered.
TEST_F(PositioningTest, AnObserverStaysOnTheInstanceWhenTheViewStatusCannotBeRead) {
  QorBaseUnknown_var observerObject = NewObserver();
  QorIRyxViewPositioningObserver_var observer(observerObject);
  QorCoreTestSwitches::GetScaleStatus.FailAlways();
  EXPECT_EQ(QorIRyxViewPositioning_var(m_instance)->AddViewPosObserver(observer), E_UNEXPECTED);
  QorListValQorBaseUnknown_var onInstance;
  QorIVynCoreViewInstance_var(m_instance)->ListPositionObservers(onInstance);
  EXPECT_TRUE(Holds(onInstance, observer));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);

  // The status can be read again, so this failure comes from the registration on the instance
  // alone. A second observer is needed because the first one is still in the instance's list and
  // would be found there.
  QorCoreTestSwitches::GetScaleStatus.Reset();
  QorCoreTestSwitches::AddInstanceObserver.FailAlways();
  QorBaseUnknown_var secondObject = NewObserver();
  QorIRyxViewPositioningObserver_var second(secondObject);
  EXPECT_EQ(QorIRyxViewPositioning_var(m_instance)->AddViewPosObserver(second), E_UNEXPECTED);
  onInstance.RemoveAll();
  QorIVynCoreViewInstance_var(m_instance)->ListPositionObservers(onInstance);
  EXPECT_FALSE(Holds(onInstance, second));
}

// The stored frame value is the reverse of the visibility: 1 stores 0, and other input stores 1.
// So 2 is written as frame value 1 and read back as 0. The last row shows the frame again after it
// was hidden.
TEST_F(PositioningTest, FrameVisibilityOnlyOneShowsTheFrame) {
  QorIZebViewMakeUp_var makeUp(m_instance);
  ASSERT_TRUE(makeUp);
  struct Case {
    unsigned char visible;
    int frameValue;
    unsigned char read;
  } cases[] = {{1, 0, 1}, {0, 1, 0}, {2, 1, 0}, {255, 1, 0}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.visible));
    ASSERT_EQ(makeUp->SetFrameVisibility(c.visible), S_OK);
    EXPECT_EQ(QorIVynCoreView_var(m_view)->GetFrameValue(), c.frameValue);
    // Neither 0 nor 1, so a read that returned S_OK without writing its output would show.
    unsigned char read = 77;
    ASSERT_EQ(makeUp->IsFrameVisible(read), S_OK);
    EXPECT_EQ(read, c.read);
  }
  // Any frame value but 1 shows the frame.
  QorIVynCoreView_var(m_view)->SetFrameValue(2);
  unsigned char read = 77;
  EXPECT_EQ(makeUp->IsFrameVisible(read), S_OK);
  EXPECT_EQ(read, 1);

  // A failed write in the core view comes back as E_UNEXPECTED with one check line; the successful
  // calls before it logged none of that kind.
  QorCoreTestSwitches::SetFrameValue.FailAlways();
  EXPECT_EQ(makeUp->SetFrameVisibility(0), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(PositioningTest, FrameVisibilityOfAnObjectThatIsNoViewInstance) {
  QorIRyxViewPositioning_var viewPositioning(m_view);
  ASSERT_TRUE(viewPositioning);
  // The frame operations belong to the exported adapter, which the view's extension derives from.
  auto* adapter = static_cast<QorVynViewPositioningAdapter*>(viewPositioning.Get());
  // The read and the write differ on a view: `IsFrameVisible` answers S_OK, logs nothing and
  // leaves the 42, while `SetFrameVisibility` fails with a null-handler check. A caller cannot
  // tell from S_OK alone that the output was written.
  unsigned char untouched = 42;
  EXPECT_EQ(adapter->IsFrameVisible(untouched), S_OK);
  EXPECT_EQ(untouched, 42);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(adapter->SetFrameVisibility(1), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  // A view does not answer the make-up interface, which is why this case reaches the frame
  // operations by a cast to the adapter.
  EXPECT_FALSE(QorIZebViewMakeUp_var(m_view));
}

TEST_F(PositioningTest, AViewKeepsItsScaleAndObserversOnItsCoreViewAndHasNoOrigin) {
  QorIRyxViewPositioning_var positioning(m_view);
  ASSERT_TRUE(positioning);
  // A view refuses an origin with E_NOTIMPL and without a log line. `SetPosition` goes through
  // that same override, takes the refusal for a failure, logs one check and turns the code into
  // E_UNEXPECTED. The single error counted below is therefore that of `SetPosition`.
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(1, 1)), E_NOTIMPL);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_EQ(positioning->SetPosition(1, 1), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);

  // On a view the scale goes to the core view, without the matrix modification that an instance
  // dispatches. The instance placed from this view keeps its own scale of 1.
  QorOMRecorder::Clear();
  EXPECT_EQ(positioning->SetScale(0.25), S_OK);
  double scale = 0;
  QorIVynCoreView_var(m_view)->GetScale(scale);
  EXPECT_EQ(scale, 0.25);
  EXPECT_EQ(positioning->GetScale(), 0.25);
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  EXPECT_EQ(QorIVynCoreViewInstance_var(m_instance)->GetScale(), 1.0);

  QorBaseUnknown_var observerObject = NewObserver();
  QorIRyxViewPositioningObserver_var observer(observerObject);
  EXPECT_EQ(positioning->AddViewPosObserver(observer), S_OK);
  QorListValQorBaseUnknown_var onView;
  QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
  EXPECT_TRUE(Holds(onView, observer));
  EXPECT_EQ(positioning->RemoveViewPosObserver(observer), S_OK);
  onView.RemoveAll();
  QorIVynCoreView_var(m_view)->ListPositionObservers(onView);
  EXPECT_FALSE(Holds(onView, observer));

  // Every other operation is the adapter's on a core view instance, which a view has not.
  QorOMLog::Clear();
  EXPECT_EQ(positioning->GetAngle(), 0.0);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(0, 0));
  EXPECT_EQ(positioning->SetAngle(10), E_UNEXPECTED);
  // One null-handler line for each of the three calls above: `GetAngle`, `GetOrigin` through its
  // `GetPosition`, and `SetAngle`.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 3);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);  // GetOrigin over the failed GetPosition
}

// Each of the four operations adds one check line, hence the 4 at the end. `GetScale` returns a
// plain double and has no code to report with, so its failure shows as the fallback 1 and the
// check line.
TEST_F(PositioningTest, TheViewScaleOperationsReportTheirFailures) {
  QorIRyxViewPositioning_var positioning(m_view);
  QorCoreTestSwitches::SetViewScale.FailAlways();
  EXPECT_EQ(positioning->SetScale(3), E_UNEXPECTED);
  QorCoreTestSwitches::GetViewScale.FailAlways();
  EXPECT_EQ(positioning->GetScale(), 1.0);
  QorCoreTestSwitches::AddViewObserver.FailAlways();
  QorCoreTestSwitches::RemoveViewObserver.FailAlways();
  QorBaseUnknown_var observerObject = NewObserver();
  QorIRyxViewPositioningObserver_var observer(observerObject);
  EXPECT_EQ(positioning->AddViewPosObserver(observer), E_UNEXPECTED);
  EXPECT_EQ(positioning->RemoveViewPosObserver(observer), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 4);
}

TEST_F(PositioningTest, TheFourLiteralsAreRefused) {
  for (QorBaseUnknown* object : {m_instance.Get(), m_view.Get()}) {
    // Cleared per object, as each of the two has to log its own four lines. The second count below
    // is over the whole log, so a fifth error of another kind would fail the case.
    QorOMLog::Clear();
    QorIRyxViewPositioning_var positioning(object);
    EXPECT_TRUE(!positioning->GetXAsLiteral());
    EXPECT_TRUE(!positioning->GetYAsLiteral());
    EXPECT_TRUE(!positioning->GetAngleAsLiteral());
    EXPECT_TRUE(!positioning->GetScaleAsLiteral());
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "Should not be called"), 4);
    EXPECT_EQ(QorOMLog::Errors().size(), 4u);
  }
}

// X is written before Y and nothing is rolled back. From (10, 20), a failed X leaves (10, 20); a
// failed Y then leaves (100, 20), a mix of new and old that a caller has to expect after
// E_UNEXPECTED.
TEST_F(PositioningTest, AFailedWriteOfXLeavesYAndAFailedWriteOfYKeepsX) {
  QorIRyxViewPositioning_var positioning(m_instance);
  QorIVynCoreViewInstance_var core(m_instance);
  QorCoreTestSwitches::SetX.FailNext();
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(100, 200)), E_UNEXPECTED);
  EXPECT_EQ(core->GetX(), 10.0);
  EXPECT_EQ(core->GetY(), 20.0);
  QorCoreTestSwitches::SetY.FailNext();
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(100, 200)), E_UNEXPECTED);
  EXPECT_EQ(core->GetX(), 100.0);
  EXPECT_EQ(core->GetY(), 20.0);
  QorCoreTestSwitches::SetY.FailNext();
  EXPECT_EQ(positioning->SetPosition(1, 2), E_UNEXPECTED);
  // SetPosition logs its own check over the one of SetOrigin.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 4);

  // The matrix modification follows a successful write; after a failed one the scale is still 1
  // and no dispatch may be recorded.
  QorOMRecorder::Clear();
  QorCoreTestSwitches::SetInstanceScale.FailNext();
  EXPECT_EQ(positioning->SetScale(5), E_UNEXPECTED);
  EXPECT_EQ(core->GetScale(), 1.0);
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  QorCoreTestSwitches::SetAngle.FailNext();
  EXPECT_EQ(positioning->SetAngle(45), E_UNEXPECTED);
  EXPECT_EQ(core->GetAngle(), 0.0);
}

TEST_F(PositioningTest, WithoutACoreViewInstanceEveryOperationAnswersItsDefault) {
  // An instance whose component does not answer its core view instance.
  QorBaseUnknown_var bare = m_doc->PlaceViewRadians(m_view, m_sheet);
  // Withheld after the placing, which leaves an instance that still answers positioning and
  // make-up but has no core feature behind them.
  QorPLMComponent::Of(bare)->Withhold(IID_QorIVynCoreViewInstance);
  QorIRyxViewPositioning_var positioning(bare);
  QorIZebViewMakeUp_var makeUp(bare);
  ASSERT_TRUE(positioning && makeUp);
  ASSERT_FALSE(QorIVynCoreViewInstance_var(bare));
  // Preset to -1, which is no default of the adapter, so an output that was left unwritten can be
  // told from one set to 0 or 1.
  double x = -1, y = -1, angle = -1, scale = -1;
  EXPECT_EQ(positioning->GetPosition(x, y), E_UNEXPECTED);
  EXPECT_EQ(x, -1.0);
  EXPECT_EQ(y, -1.0);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(0, 0));
  EXPECT_EQ(positioning->GetAngle(), 0.0);
  EXPECT_EQ(makeUp->GetAngle(angle), E_UNEXPECTED);
  EXPECT_EQ(angle, -1.0);
  EXPECT_EQ(positioning->GetScale(), 1.0);
  // The two overloads with an output differ: `GetScale` answers S_OK and writes the fallback 1,
  // while `GetAngle` above fails and leaves its output as it was.
  EXPECT_EQ(makeUp->GetScale(scale), S_OK);
  EXPECT_EQ(scale, 1.0);
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(1, 1)), E_UNEXPECTED);
  EXPECT_EQ(positioning->SetAngle(1), E_UNEXPECTED);
  EXPECT_EQ(positioning->SetScale(1), E_UNEXPECTED);
  EXPECT_EQ(positioning->AddViewPosObserver(nullptr), E_UNEXPECTED);
  EXPECT_EQ(positioning->RemoveViewPosObserver(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  // Eleven operations were called and each logs one null-handler line. `GetOrigin` gets its line
  // from the `GetPosition` it calls.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 11);
}
