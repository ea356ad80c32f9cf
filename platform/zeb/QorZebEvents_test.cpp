// Model events, visualisation events, modification objects and the undo service.
#include "QorIModelEvents.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebRedraw.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

/// A model-event extension whose AutoConnect connects the component to a partner set by the test.
class TestModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(TestModelEvents)
 public:
  // Weak, so this static does not keep a test's object alive past its session and upset the count
  // of live objects.
  static QorBaseUnknown_WR s_partner;
  // Counts the runs over all components together, not per component.
  static int s_autoConnects;
  void AutoConnect() override {
    ++s_autoConnects;
    // Each component of this type connects to the same partner, so the partner, when its turn
    // comes, connects to itself. Without a partner the run is counted and nothing is connected.
    if (QorBaseUnknown_var partner = s_partner.Get()) ConnectTo(partner);
  }
};
QorBaseUnknown_WR TestModelEvents::s_partner;
int TestModelEvents::s_autoConnects = 0;
// Objects created as "TestChannelType" get this channel; the tests use "TestMuteType" for objects
// without one.
QOR_IMPLEMENT_CLASS(TestModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt, "TestChannelType")
QOR_PLATFORM_REGISTER_TIE(QorIModelEvents, TestModelEvents)

namespace {

class ZebEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebTestSwitches::ResetAll();
    QorOMRecorder::Clear();
    TestModelEvents::s_partner.Reset();
    TestModelEvents::s_autoConnects = 0;
    // Taken per test, so objects already alive beforehand do not count as leaks.
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebTestSwitches::ResetAll();
    // Runs after the test body has ended, when its sessions and smart pointers are gone, so the
    // count must be back at its starting value.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  QorBaseUnknown_var Channel(QorPLMSession& ioSession, const char* iLabel) {
    return ioSession.CreateForeign("TestChannelType", iLabel);
  }
  long m_live = 0;
};

TEST_F(ZebEventsTest, DispatchReachesEveryListenerOnceAndLoopsStop) {
  QorPLMSession session;
  QorBaseUnknown_var a = Channel(session, "A"), b = Channel(session, "B"), c = Channel(session, "C");
  QorBaseUnknown_var mute = session.CreateForeign("TestMuteType", "Mute");
  // Asking for the interface is what makes the channels.
  QorIModelEvents_var ea(a), eb(b), ec(c);
  ASSERT_TRUE(ea && eb && ec);
  eb->ConnectTo(a);
  eb->ConnectTo(QorIModelEvents_var(a));  // the same component through another pointer: kept once
  ec->ConnectTo(a);
  ec->ConnectTo(b);                        // c is reached once although two paths lead to it
  ea->ConnectTo(c);                        // a loop back to the sender
  EXPECT_EQ(ea->ConnectTo(mute), E_FAIL);  // an object without a channel cannot be listened to
  // Drops the connection records, so the list compared below starts with the dispatch.
  QorOMRecorder::Clear();

  QorModify modification(a);
  ASSERT_EQ(ea->Dispatch(modification), S_OK);
  // A tells B, and B tells C before A gets to its second listener, hence B as C's sender. C's
  // listener A is the sender and already marked, and A then skips C. No partner is set, so the
  // wiring adds no ConnectTo records.
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"),
            (Strings{"Dispatch(A, QorModify)", "Receive(B, QorModify, A)", "Receive(C, QorModify, B)"}));
}

TEST_F(ZebEventsTest, ConnectionsAreRecordedAndCanBeUndone) {
  QorPLMSession session;
  QorBaseUnknown_var a = Channel(session, "A"), b = Channel(session, "B");
  QorIModelEvents_var ea(a);
  EXPECT_EQ(ea->ConnectTo(b), S_OK);
  // The connection is already held, so the list stays as it is and the answer is S_FALSE.
  EXPECT_EQ(ea->ConnectTo(b), S_FALSE);
  EXPECT_EQ(ea->DeconnectFrom(b), S_OK);
  EXPECT_EQ(ea->DeconnectFrom(b), S_FALSE);
  // All four calls appear, also the two that changed nothing, because the record is written before
  // the connection is looked up.
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"),
            (Strings{"ConnectTo(A, B)", "ConnectTo(A, B)", "DeconnectFrom(A, B)", "DeconnectFrom(A, B)"}));
  QorBaseUnknown_var dispatcher;
  ea->GetDispatcher(dispatcher);
  // The dispatcher is the component itself, not its extension.
  EXPECT_EQ(dispatcher.Get(), a.Get());
}

TEST_F(ZebEventsTest, AutoConnectRunsOnceBeforeTheFirstDeliveryAndNeverOnConnect) {
  QorPLMSession session;
  QorBaseUnknown_var a = Channel(session, "A"), b = Channel(session, "B");
  // B is the partner of both components: A's wiring connects A to B, and B's connects B to itself.
  TestModelEvents::s_partner = b;
  QorIModelEvents_var ea(a);
  // B must listen to A, or A's dispatch would not reach B and B's wiring would not run.
  QorIModelEvents_var(b)->ConnectTo(a);
  EXPECT_EQ(TestModelEvents::s_autoConnects, 0);
  QorOMRecorder::Clear();
  QorModify m(a);
  ea->Dispatch(m);
  // The second dispatch runs no wiring, since both channels have made their first delivery.
  ea->Dispatch(m);
  // A's wiring ran before A delivered; B's ran when B first received.
  EXPECT_EQ(TestModelEvents::s_autoConnects, 2);
  Strings events = QorOMRecorder::Texts("modelevent");
  EXPECT_EQ(events.front(), "Dispatch(A, QorModify)");
  // Second in the list because the wiring runs inside Deliver, after the Dispatch record and
  // before B receives.
  EXPECT_EQ(events[1], "ConnectTo(A, B)");
  EXPECT_EQ(QorZebModelEventsAutoConnectAdapt::RunAutoConnect(a), S_OK);
  // An explicit run does not ask whether the wiring was done, so the count goes from 2 to 3.
  EXPECT_EQ(TestModelEvents::s_autoConnects, 3);
  QorBaseUnknown_var plain = session.CreateForeign("TestMuteType");
  EXPECT_EQ(QorZebModelEventsAutoConnectAdapt::RunAutoConnect(plain), E_NOINTERFACE);
}

TEST_F(ZebEventsTest, ChannelsDieWithTheirComponentsAndForgetDeadConnections) {
  QorPLMSession session;
  QorBaseUnknown_var a = Channel(session, "A");
  {
    // Owns B, which dies at the end of this block while A's channel still holds a weak reference
    // to it.
    QorPLMSession inner;
    QorBaseUnknown_var b = Channel(inner, "B");
    QorIModelEvents_var(b)->ConnectTo(a);
  }
  QorOMRecorder::Clear();
  QorModify m(a);
  QorIModelEvents_var(a)->Dispatch(m);
  // The dead reference is skipped when the connections are read, so there is no Receive record.
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), (Strings{"Dispatch(A, QorModify)"}));
}

// ---- modification objects ------------------------------------------------------------------

TEST_F(ZebEventsTest, ModificationsTellExactlyTheirClassAndAKindOfQorModify) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var view = session.CreateReference("PCCMemVYNView");
  QorDbiModifyAddChild addChild(sheet, view);
  QorZebModifyFrame frame(sheet);
  QorModify plain(sheet, IID_QorIModelEvents, 3);
  struct Case {
    // A reference, so the three modifications must outlive the table.
    const QorNotification& n;
    QorMetaClass* exact;
    bool addChildKind;
  } cases[] = {{addChild, QorDbiModifyAddChild::MetaObject(), true},
               {frame, QorZebModifyFrame::MetaObject(), false},
               {plain, QorModify::MetaObject(), false}};
  for (const Case& c : cases) {
    // The meta object tells the exact class, while IsAKindOf also accepts base classes. That is
    // why the frame passes as a QorModify but not as a QorDbiModifyAddChild.
    EXPECT_EQ(c.n.GetMetaObject(), c.exact);
    EXPECT_TRUE(c.n.IsAKindOf("QorModify"));
    EXPECT_TRUE(c.n.IsAKindOf("QorNotification"));
    EXPECT_EQ(c.n.IsAKindOf("QorDbiModifyAddChild") != 0, c.addChildKind);
    // All three were built with the sheet as their first argument, which is the object they
    // report.
    EXPECT_EQ(QorModify::GetObject(c.n).Get(), sheet.Get());
  }
  EXPECT_EQ(addChild.GetChild().Get(), view.Get());
  EXPECT_EQ(QorModify::GetInterfaceIID(plain), IID_QorIModelEvents);
  EXPECT_EQ(plain.GetValue(), 3);
  EXPECT_EQ(addChild.Describe(), "Sheet.1, View.1");
  QorNotification bare;
  // A notification that is no QorModify has no interface to report and gives IID_NULL.
  EXPECT_EQ(QorModify::GetInterfaceIID(bare), IID_NULL);
}

// ---- visualisation events --------------------------------------------------------------------

std::vector<std::string> g_delivered;
// Writes one line per receiver as receiver, class and description, such as
// "View.1:QorZebModifyFrame(View.1)". The order of the lines is the order of delivery.
void RecordDelivery(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  g_delivered.push_back(QorOMRecorder::Label(iReceiver) + ":" + iNotification.IsA() + "(" + iNotification.Describe() +
                        ")");
}

TEST_F(ZebEventsTest, VisualisationEventsAreRecordedInOrderAndDeliveredToListeners) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var view = session.CreateReference("PCCMemVYNView");
  QorBaseUnknown_var instance = session.CreateInstance("PCCMemVYNViewInstance", view, sheet);
  // The list is global, so lines left by an earlier run must go first.
  g_delivered.clear();
  QorZebVisuEventsToolbox::SetDelivery(&RecordDelivery);

  QorZebVisuEventsToolbox::Connect(instance, view);   // the instance listens to its view
  QorZebVisuEventsToolbox::Connect(sheet, instance);  // the sheet listens to its instance
  QorZebVisuEventsToolbox::Connect(instance, sheet);  // a loop: reached once
  // Reaches the sheet and then the instance listening to it. The instance's listener is the sheet
  // again, which ends the walk; the view listens to nothing and is not told.
  QorZebVisuEventsToolbox::DispatchModifyAddChild(sheet, instance);
  // Shows up among the recorded events but adds nothing to g_delivered, as this service delivers
  // to no one.
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(sheet);
  QorZebModifyFrame frame(view);
  // Takes the longest path: the view, the instance listening to it, then the sheet listening to
  // the instance.
  QorZebVisuEventsToolbox::DispatchNotification(view, frame);
  QorZebVisuEventsToolbox::DispatchModifyFormat(sheet);

  Strings events;
  for (const QorOMEvent& e : QorOMRecorder::Events()) events.push_back(e.ToString());
  EXPECT_EQ(
      events,
      (Strings{"connect Connect(ViewInstance.1, View.1)", "connect Connect(Sheet.1, ViewInstance.1)",
               "connect Connect(ViewInstance.1, Sheet.1)", "notify DispatchModifyAddChild(Sheet.1, ViewInstance.1)",
               "undo DispatchZebModificationEvent(Sheet.1)", "notify DispatchNotification(View.1, QorZebModifyFrame)",
               "notify DispatchModifyFormat(Sheet.1)"}));
  // Two lines come from the added child, three from the frame and two from the format, seven in
  // all. The description names the modified object, which stays the same while the receiver
  // changes.
  EXPECT_EQ(g_delivered,
            (Strings{"Sheet.1:QorDbiModifyAddChild(Sheet.1, ViewInstance.1)",
                     "ViewInstance.1:QorDbiModifyAddChild(Sheet.1, ViewInstance.1)", "View.1:QorZebModifyFrame(View.1)",
                     "ViewInstance.1:QorZebModifyFrame(View.1)", "Sheet.1:QorZebModifyFrame(View.1)",
                     "Sheet.1:QorZebModifyFormat(Sheet.1)", "ViewInstance.1:QorZebModifyFormat(Sheet.1)"}));
  EXPECT_EQ(QorZebVisuEventsToolbox::ListenersOf(view).Size(), 1);
  // The cast picks the overload that takes a pointer.
  EXPECT_EQ(QorZebVisuEventsToolbox::DispatchNotification(view, static_cast<const QorNotification*>(nullptr)),
            E_INVALIDARG);
  EXPECT_EQ(QorZebModelerUndoRedoServices::DispatchZebModificationEvent(nullptr), E_INVALIDARG);
}

TEST_F(ZebEventsTest, ListenersKeepTheirOrderAndAreForgottenTogether) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  std::vector<QorBaseUnknown_var> views;
  // More listeners than a source keeps without an index: the order and the duplicate check hold
  // on both sides of it.
  for (int i = 0; i < 12; ++i) {
    views.push_back(session.CreateReference("PCCMemVYNView"));
    EXPECT_EQ(QorZebVisuEventsToolbox::Connect(views.back(), sheet), S_OK) << i;
  }
  // Chosen around the index: 0 is the first entry, 7 is the eighth, whose arrival builds the
  // index, 8 is the first added straight to it and 11 is the last.
  for (int i : {0, 7, 8, 11}) EXPECT_EQ(QorZebVisuEventsToolbox::Connect(views[i], sheet), S_FALSE) << i;
  QorListValQorBaseUnknown_var listeners = QorZebVisuEventsToolbox::ListenersOf(sheet);
  // Stops the test on a wrong size, since the loop below reads twelve places.
  ASSERT_EQ(listeners.Size(), 12);
  // The list counts from 1 and the vector from 0, so listeners[1] is views[0].
  for (int i = 0; i < 12; ++i) EXPECT_EQ(listeners[i + 1].Get(), views[i].Get()) << i;
  EXPECT_EQ(QorZebVisuEventsToolbox::ListenersOf(views[0]).Size(), 0);  // a listener is no source

  QorZebVisuEventsToolbox::ForgetConnections();
  EXPECT_EQ(QorZebVisuEventsToolbox::ListenersOf(sheet).Size(), 0);
  // S_OK and not S_FALSE: the old list belongs to an earlier generation and is replaced by an
  // empty one, so the eleven others do not come back either.
  EXPECT_EQ(QorZebVisuEventsToolbox::Connect(views[5], sheet), S_OK);  // known before, forgotten since
  listeners = QorZebVisuEventsToolbox::ListenersOf(sheet);
  ASSERT_EQ(listeners.Size(), 1);
  EXPECT_EQ(listeners[1].Get(), views[5].Get());
  EXPECT_EQ(QorZebVisuEventsToolbox::Connect(nullptr, sheet), E_INVALIDARG);
  EXPECT_EQ(QorZebVisuEventsToolbox::Connect(sheet, nullptr), E_INVALIDARG);
}

// The modeler's 2D templates have the platform's redraw channel: a redraw is recorded on the template.
TEST_F(ZebEventsTest, TemplatesRedrawThroughThePlatformsChannel) {
  QorPLMSession session;
  for (const char* type :
       {"PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate", "PCCMemVYNDetailTemplate"}) {
    QorBaseUnknown_var object = session.CreateRepReference(type);
    QorIRedrawEvent_var channel(object);
    // Stops here when there is no channel, because the calls below go through it.
    ASSERT_TRUE(channel) << type;
    // Cleared for each type, so the records compared below belong to this object alone.
    QorOMRecorder::Clear();
    EXPECT_EQ(channel->Redraw(), S_OK) << type;
    EXPECT_EQ(channel->RedrawNodeVisu(), S_OK) << type;
    // Read from the recorder, so the expected texts fit whatever label the object was given.
    const std::string label = QorOMRecorder::Label(object);
    EXPECT_EQ(QorOMRecorder::Texts("redraw"), (Strings{"Redraw(" + label + ")", "RedrawNodeVisu(" + label + ")"}))
        << type;
  }
}

}  // namespace
