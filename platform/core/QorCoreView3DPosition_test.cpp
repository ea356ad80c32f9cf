// The 3D position that core view features keep: the position reference, the matrix of the view's
// core view, the listeners told of a write, and the tolerances.
#include "QorCoreView3DPosition.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynCoreView.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebTolerancesManager.h"
#include "QorKBEObjects.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorWithholdingComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A listener that records what it is told, with the matrix the view has at that moment.
class PositionTestListener : public QorIVynView3DPositionListener {
  QOR_DECLARE_CLASS(PositionTestListener)
 public:
  HRESULT On3DPositionAboutToChange() override { return Tell("AboutToChange"); }
  HRESULT On3DPositionModified() override { return Tell("Modified"); }
  HRESULT On3DPositionDisconnected() override { return Tell("Disconnected"); }
  HRESULT On3DPositionReconnected() override { return Tell("Reconnected"); }
  // Weak, so a listener does not keep the feature it watches alive.
  QorBaseUnknown_WR watched;

 private:
  // Reads the matrix through the watched feature during the call itself, so the recorded x shows
  // whether the write has happened yet. x is cut to a whole number, and a listener whose feature
  // is gone records the default matrix.
  HRESULT Tell(const char* iWhat) {
    QorMathTransformation matrix;
    if (QorIVynView3DPositionPrivate_var position{watched.Get()}) position->Get3DMatrix(matrix);
    QorOMRecorder::Record("trace", QorOMRecorder::Label(GetImpl()) + " " + iWhat +
                                       " x=" + std::to_string(static_cast<int>(matrix.GetTranslation().GetX())));
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(PositionTestListener, TypeOfClass_Implementation, QorIVynView3DPositionListener, "QorNull")

class CoreView3DPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Also turns tracing off. Set3DMatrix and SetPositionReferenceId would otherwise add "trace"
    // events of their own, and the tests compare that channel exactly.
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    // Counted before the session exists, so TearDown expects the session's own objects to be gone
    // as well.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    QorOMRecorder::Clear();
  }
  void TearDown() override {
    // The session must go before the count is compared, since the baseline was taken without it.
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Without a creation type the factory receives an empty type handle and builds its default view.
  static QorBaseUnknown_var NewView(const char* iCreationType = nullptr) {
    QorVynCoreViewFactory factory;
    QorIType_var type;
    if (iCreationType) type = QorKBEType::Make(iCreationType);
    return factory.BuildComponent(type, nullptr);
  }
  static QorIVynView3DPositionListener_var NewListener(const char* iLabel, QorBaseUnknown* iWatched) {
    auto* raw = static_cast<PositionTestListener*>(PositionTestListener::CreateItself());
    raw->watched = iWatched;
    QorIVynView3DPositionListener_var handle(raw);
    // Gives up the reference from CreateItself once the handle holds its own. The returned handle
    // is then the sole owner, so setting it to null in a test really destroys the listener.
    raw->Release();
    QorOMRecorder::SetLabel(raw, iLabel);
    return handle;
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
};

// Runs the same checks on the features of three kinds of view: default, capture and MBD view.
TEST_F(CoreView3DPositionTest, EveryCoreViewFeatureKeepsThePositionOfItsView) {
  for (const char* type : {static_cast<const char*>(nullptr), "VYNCapture", "MBDView"}) {
    QorBaseUnknown_var view = NewView(type);
    QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
    QorIVynView3DPositionPrivate_var position(feature);
    ASSERT_TRUE(position) << (type ? type : "view");
    // Compared with GetImpl() because the handle may point to an interface of the feature and not
    // to the implementation object that the method answers.
    EXPECT_EQ(position->GetCoreViewFeature().Get(), feature->GetImpl());
    // The matrix is the core view's.
    const QorMathTransformation moved = QorMathTransformation::Translation(QorMathVector(7, 0, 0));
    EXPECT_EQ(position->Set3DMatrix(moved), S_OK);
    QorMathTransformation read;
    QorIVynCoreView_var(view)->Get3DMatrix(read);
    EXPECT_EQ(read, moved);
    // The way back is written on the core view and read through the feature; a copy of the matrix
    // kept in the feature would still show x=7 here.
    QorIVynCoreView_var(view)->Set3DMatrix(QorMathTransformation());
    EXPECT_EQ(position->Get3DMatrix(read), S_OK);
    EXPECT_EQ(read, QorMathTransformation());
    // The position reference is kept as given.
    QorIAdpPLMIdentificator_var id = QorPLMMakeIdentificator("PLMID-42");
    // Filled on purpose, so that the empty handle expected below proves the getter clears it and
    // does not merely leave it alone.
    QorIAdpPLMIdentificator_var out = id;
    EXPECT_EQ(position->GetPositionReferenceId(out), -10050) << "positioned against nothing yet";
    EXPECT_FALSE(out);
    out = id;
    // Null is a valid reference to set: the call succeeds and the getter goes on answering -10050.
    EXPECT_EQ(position->SetPositionReferenceId(nullptr), S_OK);
    EXPECT_EQ(position->GetPositionReferenceId(out), -10050);
    EXPECT_FALSE(out);
    EXPECT_EQ(position->SetPositionReferenceId(id), S_OK);
    EXPECT_EQ(position->GetPositionReferenceId(out), S_OK);
    EXPECT_EQ(out.Get(), id.Get());
  }
}

TEST_F(CoreView3DPositionTest, AWriteTellsEveryListenerBeforeAndAfter) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
  QorIVynView3DPositionPrivate_var position(feature);
  QorIVynView3DPositionListener_var first = NewListener("First", feature);
  QorIVynView3DPositionListener_var second = NewListener("Second", feature);
  EXPECT_EQ(position->AddPositionListener(first), S_OK);
  EXPECT_EQ(position->AddPositionListener(second), S_OK);
  // A second registration answers S_FALSE, which still counts as success, and adds no entry; the
  // size below stays 2 and "First" is told once per round.
  EXPECT_EQ(position->AddPositionListener(first), S_FALSE);
  EXPECT_EQ(QorCoreView3DPositionHooks::ListenersOf(feature).Size(), 2);
  position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(5, 0, 0)));
  // The order matters in two ways: all listeners hear of the change while x is still 0 before any
  // hears that it is 5, and within each round they follow registration order.
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{"First AboutToChange x=0", "Second AboutToChange x=0", "First Modified x=5",
                                      "Second Modified x=5"}));
  EXPECT_EQ(position->RemovePositionListener(first), S_OK);
  EXPECT_EQ(position->RemovePositionListener(first), S_FALSE);
  // Listeners are held weakly: one that is gone is left out.
  second = nullptr;
  EXPECT_EQ(QorCoreView3DPositionHooks::ListenersOf(feature).Size(), 0);
  QorOMRecorder::Clear();
  // "First" was removed and "Second" is destroyed, so the write finds nobody to tell.
  position->Set3DMatrix(QorMathTransformation());
  EXPECT_TRUE(QorOMRecorder::Texts("trace").empty());
}

TEST_F(CoreView3DPositionTest, RefusalsAndSwitchesChangeNothing) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(view);
  QorIVynView3DPositionPrivate_var position(feature);
  QorIVynView3DPositionListener_var listener = NewListener("Listener", feature);
  EXPECT_EQ(position->AddPositionListener(nullptr), E_INVALIDARG);
  EXPECT_EQ(position->RemovePositionListener(nullptr), E_INVALIDARG);
  // FailNext arms the switch for one call only, which is why the same registration goes through
  // two steps further on.
  QorCoreView3DPositionSwitches::AddPositionListener.FailNext();
  EXPECT_EQ(position->AddPositionListener(listener), E_FAIL);
  EXPECT_EQ(QorCoreView3DPositionHooks::ListenersOf(feature).Size(), 0);
  position->AddPositionListener(listener);
  QorCoreView3DPositionSwitches::RemovePositionListener.FailNext();
  EXPECT_EQ(position->RemovePositionListener(listener), E_FAIL);
  EXPECT_EQ(QorCoreView3DPositionHooks::ListenersOf(feature).Size(), 1);
  // The listener is still registered, as its removal was just refused. The empty trace therefore
  // shows that the switch is checked before anyone is told.
  QorCoreView3DPositionSwitches::Set3DMatrix.FailNext();
  EXPECT_EQ(position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(1, 0, 0))), E_FAIL);
  EXPECT_TRUE(QorOMRecorder::Texts("trace").empty());
  QorMathTransformation read;
  position->Get3DMatrix(read);
  EXPECT_EQ(read, QorMathTransformation());
  QorIAdpPLMIdentificator_var id = QorPLMMakeIdentificator("PLMID-7");
  QorCoreView3DPositionSwitches::SetPositionReferenceId.FailNext();
  EXPECT_EQ(position->SetPositionReferenceId(id), E_FAIL);
  QorIAdpPLMIdentificator_var out;
  // The result is not looked at; the empty handle is what shows that the refused identifier was
  // not stored.
  position->GetPositionReferenceId(out);
  EXPECT_FALSE(out);
  // The core view's failing read is the feature's.
  QorCoreTestSwitches::Get3DMatrix.FailNext();
  EXPECT_EQ(position->Get3DMatrix(read), E_FAIL);
  EXPECT_EQ(QorCoreView3DPositionHooks::ListenersOf(view).Size(), 0);  // no core view feature
}

TEST_F(CoreView3DPositionTest, TolerancesByKind) {
  QorBaseUnknown_var view = NewView("VYNCapture");
  // Asked of the feature, not of the view, which does not answer this interface.
  QorIZebTolerancesManager_var tolerances(QorCoreTestHooks::CoreViewFeatureOf(view));
  ASSERT_TRUE(tolerances);
  // Exact comparison is sound here, since the extension returns the same literals without
  // computing.
  EXPECT_EQ(tolerances->GetTolerance(1), 0.001);
  EXPECT_EQ(tolerances->GetTolerance(2), 1e-6);
  EXPECT_EQ(tolerances->GetTolerance(3), 1e-6);
  // 9 stands for any kind outside 1 to 3; such a kind gives 0 and no error.
  EXPECT_EQ(tolerances->GetTolerance(9), 0.0);
  // The PLM objects themselves answer neither.
  EXPECT_FALSE(QorIZebTolerancesManager_var(view));
}

}  // namespace
