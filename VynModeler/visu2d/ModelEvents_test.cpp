// The model-event wiring of the document model: which channels AutoConnect connects to which
// objects, and that wiring again connects nothing twice.
#include "QorIModelEvents.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreSheet.h"
#include "QorIZebDelegateVisu.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "frame/QorVynSettings.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorKBEObjects.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorVynCoreFactories.h"
#include "QorZebVisuEventsToolbox.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace VynKit;
using DocumentTest = VynSessionTest;

namespace {
std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }
// The listener comes first: Connect(i1, view) is the text recorded when i1 starts to listen to
// view. Swapping the arguments would describe the opposite flow of events.
std::string Connect(QorBaseUnknown* iA, QorBaseUnknown* iB) { return "ConnectTo(" + L(iA) + ", " + L(iB) + ")"; }
// The result of the run is not looked at here; tests judge it by the recorded connections and the
// logged checks. The recorder starts empty at each call, while checks add up until
// QorOMLog::Clear.
std::vector<std::string> Wire(QorBaseUnknown* iObject) {
  QorOMRecorder::Clear();
  QorZebModelEventsAutoConnectAdapt::RunAutoConnect(iObject);
  return QorOMRecorder::Texts("modelevent");
}
/// The listeners of a component's channel (each once): A->ConnectTo(B) makes A a listener of B.
std::vector<QorBaseUnknown*> ConnectionsOf(QorBaseUnknown* iObject) {
  QorIModelEvents_var channel(iObject);  // makes the channel when missing
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iObject))
    if (auto* events = dynamic_cast<QorExtIModelEvents*>(extension)) return ImplsOf(events->Connections());
  return {};
}

// The delegated object of view instances belongs to 2D visualisation: stood in here.
QorBaseUnknown_WR g_delegated;
class DelegateVisuDouble : public QorIZebDelegateVisu {
  QOR_DECLARE_CLASS(DelegateVisuDouble)
 public:
  // The global is read at each call, so a test can change the delegated object between two wirings
  // of the same instance.
  QorBaseUnknown_var GetDelegatedObject() override { return g_delegated.Get(); }
};
QOR_IMPLEMENT_CLASS(DelegateVisuDouble, TypeOfClass_StatelessExtension, QorIZebDelegateVisu, "PCCMemVYNViewInstance")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebDelegateVisu, DelegateVisuDouble)
}  // namespace

TEST_F(DocumentTest, AViewConnectsEachOfItsInstancesOnceHoweverOftenItIsWired) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var i1 = NewViewInstance(view, NewSheet());
  // The foreign entry lies between two good ones on purpose: i2 is still expected to be connected,
  // so a bad entry costs one check and does not end the walk.
  QorPLMComponent::Of(view)->AppendInstanceEntry(Session().CreateForeign("PCCMemX"));
  QorBaseUnknown_var i2 = NewViewInstance(view, NewSheet());
  const std::vector<std::string> once{Connect(i1, view), Connect(i2, view)};
  EXPECT_EQ(Wire(view), once);
  EXPECT_EQ(CheckLines(kNullHandler), 1);  // the foreign entry
  // The second wiring calls ConnectTo again for both instances, and the recorder shows it. What
  // stays free of duplicates is the listener list, compared next: {i1, i2}, not four entries.
  EXPECT_EQ(Wire(view), once);
  EXPECT_EQ(ConnectionsOf(view), (std::vector<QorBaseUnknown*>{i1, i2}));
  // A change of the view reaches each of its instances once.
  QorOMRecorder::Clear();
  QorModify modification(view);
  QorIModelEvents_var(view)->Dispatch(modification);
  const std::vector<std::string> events = QorOMRecorder::Texts("modelevent");
  // Receive entries alone are counted, so connections recorded during the dispatches do not
  // disturb the result.
  for (QorBaseUnknown* instance : {i1.Get(), i2.Get()}) {
    const std::string received = "Receive(" + L(instance) + ", QorModify, " + L(view) + ")";
    EXPECT_EQ(std::count(events.begin(), events.end(), received), 1) << received;
  }
}

TEST_F(DocumentTest, ReferencesWithoutPLMComponentOrListingConnectNothing) {
  for (const char* type : {static_cast<const char*>(nullptr), "MBDView"}) {
    QorBaseUnknown_var view = NewView(type);
    NewViewInstance(view, NewAnnotationSet());
    // A reference without its PLM component is passed over silently, whereas a listing that fails,
    // further down, is logged as a check. Both connect nothing.
    QorPLMComponent::Of(view)->SetPLMComponent(nullptr);
    QorOMLog::Clear();
    EXPECT_TRUE(Wire(view).empty());
    EXPECT_TRUE(QorOMLog::Errors().empty());
    QorPLMComponent::Of(view)->ResetPLMComponent();
    QorPLMTestSwitches::ListInstances.FailNext();
    EXPECT_TRUE(Wire(view).empty());
    // The log was found empty before the listing was made to fail, so this one check belongs to
    // that failure.
    EXPECT_EQ(CheckLines(kBoolFalse), 1);
  }
}

TEST_F(DocumentTest, AnMBDViewConnectsTheFatherOfEachInstanceNotTheInstance) {
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var set1 = NewAnnotationSet(), set2 = NewAnnotationSet();
  NewViewInstance(mbd, set1);
  // An instance without a father sits between the two good ones. It accounts for the single check,
  // and set2 after it is still connected.
  QorBaseUnknown_var orphan = Session().CreateInstance("PCCMemMBDViewInstance", mbd, nullptr);
  NewViewInstance(mbd, set2);
  EXPECT_EQ(Wire(mbd), (std::vector<std::string>{Connect(set1, mbd), Connect(set2, mbd)}));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  // Supplemental geometry is wired the same way.
  QorBaseUnknown_var geometry = NewSupplementalGeometry();
  // set1 now listens to two channels, that of the MBD view and that of the geometry; being a
  // listener of one does not keep it from the other.
  NewSupplementalGeometryInstance(geometry, set1);
  EXPECT_EQ(Wire(geometry), std::vector<std::string>{Connect(set1, geometry)});
}

TEST_F(DocumentTest, ASheetConnectsEachOfItsInstancesToItsComponent) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var s1 = NewSheetInstance(sheet, NewLayout());
  QorPLMComponent::Of(sheet)->AppendInstanceEntry(Session().CreateForeign("PCCMemX"));
  QorBaseUnknown_var s2 = NewSheetInstance(sheet, NewLayout());
  EXPECT_EQ(Wire(sheet), (std::vector<std::string>{Connect(s1, sheet), Connect(s2, sheet)}));
  // The same kind of foreign entry that gives a null handler check on a view gives a null pointer
  // check on a sheet, so the two fragments are not interchangeable.
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_EQ(ConnectionsOf(sheet), (std::vector<QorBaseUnknown*>{s1, s2}));
}

// Here the father listens to the instance. Since an instance of a plain view or a sheet in turn
// listens to its reference, a change can travel from the reference to the instance and on to the
// father.
TEST_F(DocumentTest, InstancesConnectTheirFather) {
  QorBaseUnknown_var layout = NewLayout(), set = NewAnnotationSet();
  QorBaseUnknown_var sheetInstance = NewSheetInstance(NewSheet(), layout);
  QorBaseUnknown_var captureInstance = NewViewInstance(NewView("VYNCapture"), set);
  QorBaseUnknown_var mbdInstance = NewViewInstance(NewView("MBDView"), set);
  QorBaseUnknown_var geometryInstance = NewSupplementalGeometryInstance(NewSupplementalGeometry(), set);
  // The annotation set as father keeps this instance on the direct way; a view instance under a
  // sheet goes through its delegated object instead.
  QorBaseUnknown_var viewInstance = NewViewInstance(NewView(), set);  // a father that is no sheet
  struct Case {
    QorBaseUnknown_var instance, father;
  };
  for (const Case& c : {Case{sheetInstance, layout}, Case{captureInstance, set}, Case{mbdInstance, set},
                        Case{geometryInstance, set}, Case{viewInstance, set}})
    EXPECT_EQ(Wire(c.instance), std::vector<std::string>{Connect(c.father, c.instance)}) << L(c.instance);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, InstancesWithoutAReferenceFatherConnectNothing) {
  struct Case {
    const char* lateType;
    int checks;  // a capture instance may lie under anything: no check
  };
  for (const Case& c : {Case{"PCCMemVYNCaptureInstance", 0}, Case{"PCCMemMBDViewInstance", 1},
                        Case{"PCCMemVYNSheetInstance", 1}, Case{"PCCMemVYNViewInstance", 1}}) {
    QorOMLog::Clear();
    // Neither a reference nor a father is given, so the type alone decides whether the missing
    // father is reported.
    QorBaseUnknown_var orphan = Session().CreateInstance(c.lateType, nullptr, nullptr);
    EXPECT_TRUE(Wire(orphan).empty()) << c.lateType;
    EXPECT_EQ(CheckLines(kNullHandler), c.checks) << c.lateType;
  }
}

TEST_F(DocumentTest, AViewInstanceOnASheetIsConnectedThroughItsDelegatedObject) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewViewInstance(NewView(), sheet);
  // The platform's sheet display has no object of its own for the instance: directly to the sheet.
  EXPECT_EQ(Wire(instance), std::vector<std::string>{Connect(sheet, instance)});
  EXPECT_EQ(CheckLines(kNullHandler), 0);
  {
    // Without delegate visualisation nothing is connected.
    auto none = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIZebDelegateVisu);
    QorBaseUnknown_var undelegated = NewViewInstance(NewView(), sheet);
    EXPECT_TRUE(Wire(undelegated).empty());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
  QorOMScopedDouble delegate("PCCMemVYNViewInstance", IID_QorIZebDelegateVisu,
                             &CreateBOAQorIZebDelegateVisuDelegateVisuDouble);
  QorBaseUnknown_var placed = NewViewInstance(NewView(), sheet);
  g_delegated.Reset();
  EXPECT_EQ(Wire(placed), std::vector<std::string>{Connect(sheet, placed)});
  QorBaseUnknown_var delegated = NewViewInstance(NewView(), NewAnnotationSet());
  g_delegated = delegated;
  // The delegated object is put between the two: it listens to the placed instance and the sheet
  // listens to it, so a change goes from placed to delegated to sheet. It is itself a view
  // instance here because it needs a channel of its own.
  EXPECT_EQ(Wire(placed), (std::vector<std::string>{Connect(sheet, delegated), Connect(delegated, placed)}));
  // With the editor setting, directly to the sheet whatever the delegated object.
  ::setenv("QOR_VYN_EDITOR", "1", 1);
  // The settings are reset after each change of the environment variable, so that the next wiring
  // goes by the new value. The second reset also keeps the editor setting from reaching later
  // tests.
  QorVynSettings::ResetForTests();
  EXPECT_EQ(Wire(placed), std::vector<std::string>{Connect(sheet, placed)});
  ::unsetenv("QOR_VYN_EDITOR");
  QorVynSettings::ResetForTests();
  // A delegated object without channel stops the wiring.
  g_delegated = Session().CreateForeign("PCCMemX");
  QorOMLog::Clear();
  EXPECT_TRUE(Wire(placed).empty());
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  // The global outlives the test, so it is emptied before the objects of this session go away.
  g_delegated.Reset();
}

TEST_F(DocumentTest, ABackgroundViewRepresentationConnectsTheSheetOfItsSingleInstance) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  // The sheet comes with one instance of this representation already, which is why a connection is
  // found before the test creates any instance itself.
  EXPECT_EQ(Wire(stream), std::vector<std::string>{Connect(sheet, stream)});
  // A second instance, under another sheet, makes the father ambiguous: neither sheet is
  // connected, not even the one found a moment ago, and a check is logged.
  Session().CreateRepInstance("PCCMemVYNBackgroundViewRepInstance", stream, NewSheet());
  EXPECT_TRUE(Wire(stream).empty());
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(DocumentTest, LayoutsAnnotationSetsAndTemplateComponentsWireNothing) {
  QorBaseUnknown_var layout = NewLayout(), set = NewAnnotationSet();
  // The layout and the set are given an instance each, so their empty wiring is not due to having
  // nothing beneath them. Those connections are made when the instance is wired, not its father.
  NewSheetInstance(NewSheet(), layout);
  NewViewInstance(NewView("VYNCapture"), set);
  QorBaseUnknown_var component = Session().CreateReference("PCCMemVYNTextTemplate");
  for (const QorBaseUnknown_var& object : {layout, set, component}) {
    // The channel must exist for the next expectation to mean anything; otherwise an empty result
    // could come from a missing channel.
    EXPECT_TRUE(QorIModelEvents_var(object)) << L(object);
    EXPECT_TRUE(Wire(object).empty()) << L(object);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, ATemplateFeatureConnectsItsRepresentationToItself) {
  QorBaseUnknown_var representation = Session().CreateReference("PCCMemVYNTableTemplate");
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("VYNTableTemplate");
  QorFeatObject::Of(feature)->SetRepresentation(representation);
  EXPECT_EQ(Wire(feature), std::vector<std::string>{Connect(representation, feature)});
  // No representation: a check at each wiring; a representation without channel: nothing.
  QorBaseUnknown_var alone = QorFeatObject::CreateFeature("VYNDetailTemplate");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(Wire(alone).empty());
    // The log is not cleared between the rounds, so the count equals the round: 1, then 2.
    EXPECT_EQ(CheckLines(kNullHandler), i);
  }
  QorBaseUnknown_var silent = QorFeatObject::CreateFeature("VYNTextTemplate");
  QorFeatObject::Of(silent)->SetRepresentation(Session().CreateForeign("PCCMemX"));
  EXPECT_TRUE(Wire(silent).empty());
  // Still the 2 from the loop above: a representation without a channel adds no check, unlike a
  // delegated object without one.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(DocumentTest, TheFirstDeliveryOfAChannelWiresItOnce) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var instance = NewViewInstance(view, sheet);
  QorOMRecorder::Clear();
  QorModify modification(view);
  QorIModelEvents_var(view)->Dispatch(modification);
  QorIModelEvents_var(view)->Dispatch(modification);
  const std::vector<std::string> events = QorOMRecorder::Texts("modelevent");
  EXPECT_EQ(std::count(events.begin(), events.end(), Connect(instance, view)), 1);
  EXPECT_EQ(ConnectionsOf(view), std::vector<QorBaseUnknown*>{instance.Get()});
  const std::string received = "Receive(" + L(instance) + ", QorModify, " + L(view) + ")";
  // Two deliveries against one connection: the instance receives the first one too, so the wiring
  // was done before that delivery went out, and the second did not repeat it.
  EXPECT_EQ(std::count(events.begin(), events.end(), received), 2);
}
