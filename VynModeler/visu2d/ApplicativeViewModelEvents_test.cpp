// The notification channel of applicative views: wired once, before its first delivery, to the view
// or MBD view under which the applicative view's representation is instantiated.
#include "QorIModelEvents.h"
#include "QorIVynAuthView.h"
#include "QorZebModelEventsAutoConnectAdapt.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

// Expected texts are built from the recorder's own labels, so a comparison with recorded events
// does not depend on how objects happen to be labelled.
std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

// Applicative views are features of other libraries: their authoring interface is stood in here.
class AppViewTestAuthView : public QorIVynAuthView {
  QOR_DECLARE_CLASS(AppViewTestAuthView)
 public:
  // The answer is a null object, yet the tests below expect a connection: the wiring needs the
  // applicative view to offer this interface, not to have an authored object behind it.
  QorBaseUnknown_var GetAuthoredObject() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(AppViewTestAuthView, TypeOfClass_StatelessExtension, QorIVynAuthView, "AppViewTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAuthView, AppViewTestAuthView)

/// The listeners of an object's channel: A->ConnectTo(B) makes A a listener of B.
std::vector<QorBaseUnknown*> ListenersOf(QorBaseUnknown* iObject) {
  // Asking for the interface makes the channel when the object has none yet, so the loop below has
  // an extension to find. The variable is not read again but must stay.
  QorIModelEvents_var channel(iObject);
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iObject))
    if (auto* events = dynamic_cast<QorExtIModelEvents*>(extension)) return ImplsOf(events->Connections());
  // An object without a channel gives the same empty list as a channel without listeners, so an
  // empty result alone does not tell the two apart.
  return {};
}

class AppViewTest : public VynSessionTest {
 public:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_authView = std::make_unique<QorOMScopedDouble>("VynApplicativeView", IID_QorIVynAuthView,
                                                     &CreateBOAQorIVynAuthViewAppViewTestAuthView);
  }
  void TearDown() override {
    m_kept.clear();
    m_authView.reset();
    VynSessionTest::TearDown();
  }

  /// Applicative views stop answering as authored views.
  void WithoutAuthoredViews() { m_authView.reset(); }
  /// An applicative view whose representation is instantiated under each of the fathers.
  QorBaseUnknown_var AppViewUnder(const std::vector<QorBaseUnknown*>& iFathers) {
    // One representation is shared and each father adds one instance of it: {a, b} gives two
    // instances, {} gives none, and a list holding one null pointer gives one instance that lies
    // under nothing.
    QorBaseUnknown_var representation = Session().CreateRepReference("PCCMemVynApplicativeRep");
    for (QorBaseUnknown* father : iFathers)
      Session().CreateRepInstance("PCCMemVynApplicativeRepInstance", representation, father);
    // The container ties the feature to the representation. The wiring has to go from the feature
    // through its representation to the instance and that instance's father, so a gap at any of
    // these steps leaves nothing to connect.
    QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", representation);
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature("VynApplicativeView", "ApplicativeView");
    QorFeatObject::Of(container)->AddMember(feature);
    // Callers receive the feature alone, so the fixture holds the container until TearDown.
    m_kept.push_back(container);
    return feature;
  }
  // S_OK is expected even from the cases that connect nothing; those show in the empty result and
  // the logged check. The recorder is cleared here but the error log is not, so a test that counts
  // checks several times clears the log itself.
  static std::vector<std::string> Wire(QorBaseUnknown* iObject) {
    QorOMRecorder::Clear();
    EXPECT_EQ(QorZebModelEventsAutoConnectAdapt::RunAutoConnect(iObject), S_OK);
    return QorOMRecorder::Texts("modelevent");
  }

 private:
  std::unique_ptr<QorOMScopedDouble> m_authView;
  std::vector<QorBaseUnknown_var> m_kept;
};

}  // namespace

TEST_F(AppViewTest, ARepresentationUnderOneViewOrMBDViewWiresThatViewsChannel) {
  // The cast gives both list entries the type const char*; a bare nullptr beside a string literal
  // would leave the element type undeducible.
  for (const char* type : {static_cast<const char*>(nullptr), "MBDView"}) {
    QorBaseUnknown_var father = NewView(type);
    QorBaseUnknown_var appView = AppViewUnder({father});
    // Comparing the whole vector also rules out further events, and the argument order fixes the
    // direction: the applicative view listens to its father.
    EXPECT_EQ(Wire(appView), (std::vector<std::string>{"ConnectTo(" + L(appView) + ", " + L(father) + ")"}));
    EXPECT_EQ(ListenersOf(father), (std::vector<QorBaseUnknown*>{appView.Get()}));
    EXPECT_TRUE(QorOMLog::Errors().empty()) << (type ? type : "view");
  }
}

TEST_F(AppViewTest, TheWiringIsMadeOnceBeforeTheFirstDeliveryAndTheViewsNotificationsReachTheApplicativeView) {
  QorBaseUnknown_var father = NewView();
  QorBaseUnknown_var appView = AppViewUnder({father});
  QorOMRecorder::Clear();
  QorModify first(appView), second(appView);
  QorIModelEvents_var events(appView);
  events->Dispatch(first);
  events->Dispatch(second);
  const std::string connect = "ConnectTo(" + L(appView) + ", " + L(father) + ")";
  std::vector<std::string> recorded = QorOMRecorder::Texts("modelevent");
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), connect), 1);
  // Wired before the first delivery: the connection comes before anything the first dispatch sends.
  EXPECT_EQ(recorded.at(1), connect);
  // From then on, what the view dispatches reaches the applicative view once.
  QorOMRecorder::Clear();
  QorModify fromTheView(father);
  QorIModelEvents_var(father)->Dispatch(fromTheView);
  recorded = QorOMRecorder::Texts("modelevent");
  const std::string received = "Receive(" + L(appView) + ", QorModify, " + L(father) + ")";
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), received), 1);
}

TEST_F(AppViewTest, AnythingButOneInstanceUnderAViewConnectsNothing) {
  struct Case {
    const char* name;
    std::function<QorBaseUnknown_var(AppViewTest&)> make;
    const char* fragment;
  };
  // The fragment tells where the way to the father ends. Zero instances, two instances or a father
  // of the wrong kind fail a condition (kBoolFalse); a missing father or a missing representation
  // is a null along the way (kNullHandler).
  const Case cases[] = {
      {"not instantiated", [](AppViewTest& t) { return t.AppViewUnder({}); }, kBoolFalse},
      {"instantiated twice",
       [](AppViewTest& t) {
         QorBaseUnknown_var a = NewView(), b = NewView();
         return t.AppViewUnder({a, b});
       },
       kBoolFalse},
      {"under a sheet",
       [](AppViewTest& t) {
         QorBaseUnknown_var sheet = NewSheet();
         return t.AppViewUnder({sheet});
       },
       kBoolFalse},
      {"under nothing", [](AppViewTest& t) { return t.AppViewUnder({static_cast<QorBaseUnknown*>(nullptr)}); },
       kNullHandler},
      {"outside any representation",
       [](AppViewTest&) { return QorFeatObject::CreateFeature("VynApplicativeView", "ApplicativeView"); },
       kNullHandler},
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorBaseUnknown_var appView = c.make(*this);
    EXPECT_TRUE(Wire(appView).empty()) << c.name;
    EXPECT_TRUE(ListenersOf(appView).empty()) << c.name;
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    // Together with the line above, this shows that the one expected check is also the sole error
    // logged for the case.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
  }
}

TEST_F(AppViewTest, BrokenWaysToTheFatherAreChecks) {
  // The representation is no modeler reference.
  {
    QorBaseUnknown_var foreign = Session().CreateForeign("PCCMemForeignRep");
    QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", foreign);
    QorBaseUnknown_var appView = QorFeatObject::CreateFeature("VynApplicativeView", "ApplicativeView");
    QorFeatObject::Of(container)->AddMember(appView);
    EXPECT_TRUE(Wire(appView).empty());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
  // The instances cannot be listed.
  QorOMLog::Clear();
  {
    QorBaseUnknown_var view = NewView();
    QorBaseUnknown_var appView = AppViewUnder({view});
    // The failure lasts until Reset, which therefore comes before the next block; left on, it
    // would also hit later listings.
    QorPLMTestSwitches::ListInstances.FailAlways();
    EXPECT_TRUE(Wire(appView).empty());
    QorPLMTestSwitches::ListInstances.Reset();
    EXPECT_EQ(CheckLines(kBoolFalse), 1);
  }
  // The applicative view is no authored view.
  QorOMLog::Clear();
  {
    WithoutAuthoredViews();
    QorBaseUnknown_var view = NewView();
    QorBaseUnknown_var appView = AppViewUnder({view});
    EXPECT_TRUE(Wire(appView).empty());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
}
