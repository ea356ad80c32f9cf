// PLM opening: completion parameters, loading rules, the opener, its component data and typed
// components.
#include "QorAdpProtectedOpener.h"
#include "QorAdpTestSwitches.h"
#include "QorIAdpErrorMonitor.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorPLMComponent.h"
#include "QorPLMComponentData.h"
#include "QorPLMSession.h"
#include "QorPLMTypedComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// An error monitor that keeps the messages it receives.
class TestMonitor : public QorIAdpErrorMonitor {
  QOR_DECLARE_CLASS(TestMonitor)
 public:
  // Messages stay in arrival order, so a test can compare the whole list and notice an extra or
  // missing report.
  HRESULT AddError(const QorUnicodeString& iMessage) override {
    messages.push_back(iMessage.str());
    return S_OK;
  }
  Strings messages;
};

/// Every component opened by a handler call, with the rules' mode.
Strings g_handled;
// An entry joins label and rules with a slash, as in "Layout.1/mode 0" or "Sheet.1/none".
// RulesAndParametersDecideWhatIsOpenedBesideTheElement rebuilds the same text, so both must change
// together.
void RecordOpening(QorBaseUnknown* iOpened, const QorOmbLoadingModeRuleSet& iRules) {
  g_handled.push_back(QorOMRecorder::Label(iOpened) + "/" + iRules.Describe());
}
// AddOpenHandler returns nothing, so the comma expression supplies the value that initializes the
// constant. Registration belongs here and not in SetUp, which runs for each test, because a
// handler is to be installed once.
[[maybe_unused]] const bool g_handlerInstalled = (QorAdpProtectedOpener::AddOpenHandler(&RecordOpening), true);

// Gives each test a fresh session with seven components that are stored but not loaded, the state
// from which the opener can bring them in. The switches, the recorder and g_handled outlive a
// test, so SetUp clears them first.
class OpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    g_handled.clear();
    // Counted before the session exists, so the comparison in TearDown covers the session's own
    // objects too.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    // A layout with two sheet instances of one sheet, a stream instance and a connection.
    layout = Session().CreateReference("PCCMemVYNLayout");
    sheet = Session().CreateReference("PCCMemVYNSheet");
    sheetInstance1 = Session().CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
    sheetInstance2 = Session().CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
    stream = Session().CreateRepReference("PCCMemVYNStream");
    streamInstance = Session().CreateRepInstance("PCCMemVYNStreamInstance", stream, layout);
    connection = Session().CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", layout);
    // The opener accepts only components marked as stored. Clearing the loaded flag means that a
    // flag found set later was set by an opening.
    for (QorBaseUnknown* c : {layout.Get(), sheet.Get(), sheetInstance1.Get(), sheetInstance2.Get(), stream.Get(),
                              streamInstance.Get(), connection.Get()}) {
      QorPLMComponent::Of(c)->SetStoredInDatabase(true);
      QorPLMComponent::Of(c)->SetLoadedInSession(false);
    }
  }
  void TearDown() override {
    // The fixture is destroyed only after TearDown, so its handles would still keep components
    // alive at the count below. Handles go first, then the session, then the count.
    for (QorBaseUnknown_var* h :
         {&layout, &sheet, &sheetInstance1, &sheetInstance2, &stream, &streamInstance, &connection})
      *h = nullptr;
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  QorPLMSession& Session() { return *m_session; }
  // The argument must be a PLM component. The identifier is made from its text alone and so knows
  // no type.
  static QorIAdpPLMIdentificator_var Id(QorBaseUnknown* iComponent) {
    return QorPLMMakeIdentificator(QorPLMComponent::Of(iComponent)->Identifier());
  }
  static Strings Labels(const QorListValQorBaseUnknown_var& iList) {
    Strings labels;
    for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
    return labels;
  }
  // kNoRule stands for the absence of rules and is not applied. The result of applying is dropped,
  // so a refused mode such as 1 would give an empty set as well.
  static QorOmbLoadingModeRuleSet Rules(int iMode) {
    QorOmbLoadingModeRuleSet rules;
    if (iMode != QorOmbLoadingModeRuleSet::kNoRule) rules.ApplyPredefinedRules(iMode);
    return rules;
  }

  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
  QorBaseUnknown_var layout, sheet, sheetInstance1, sheetInstance2, stream, streamInstance, connection;
};

TEST_F(OpeningTest, AuthoringParametersAreANewObjectEachTimeThatCompletesInstances) {
  QorIAdpProtectedCompletionParameters_var first = QorAdpProtectedCompletionParametersFactory::Authoring();
  QorIAdpProtectedCompletionParameters_var second = QorAdpProtectedCompletionParametersFactory::Authoring();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  QorUnicodeString name;
  EXPECT_EQ(first->GetName(name), S_OK);
  EXPECT_EQ(name, "Authoring");
  EXPECT_EQ(first->CompletesInstantiatedReferences(), 1);
  // FailNext() defaults to a count of 1: the first call below uses it up and gives null, the
  // second succeeds.
  QorAdpTestSwitches::Authoring.FailNext();
  EXPECT_FALSE(QorAdpProtectedCompletionParametersFactory::Authoring());
  EXPECT_TRUE(QorAdpProtectedCompletionParametersFactory::Authoring());
}

TEST_F(OpeningTest, RuleSetsTakeThePredefinedModesOnly) {
  struct Case {
    int mode;
    HRESULT result;
    int kept;
    bool instances;
    bool content;
  };
  // Mode 5 opens what mode 0 opens and adds content. A refused mode leaves the new set empty, with
  // both questions answered false.
  const Case cases[] = {{0, S_OK, 0, true, false},
                        {5, S_OK, 5, true, true},
                        {1, E_INVALIDARG, QorOmbLoadingModeRuleSet::kNoRule, false, false},
                        {-1, E_INVALIDARG, QorOmbLoadingModeRuleSet::kNoRule, false, false}};
  for (const Case& c : cases) {
    QorOmbLoadingModeRuleSet rules;
    EXPECT_TRUE(rules.IsEmpty());
    EXPECT_EQ(rules.ApplyPredefinedRules(c.mode), c.result) << c.mode;
    EXPECT_EQ(rules.PredefinedMode(), c.kept) << c.mode;
    EXPECT_EQ(rules.OpensInstances(), c.instances) << c.mode;
    EXPECT_EQ(rules.OpensContent(), c.content) << c.mode;
  }
  QorOmbLoadingModeRuleSet rules = Rules(0);
  // The set already holds mode 0, so the failed change to 5 shows that the old mode survives, not
  // merely that an empty set stays empty.
  QorAdpTestSwitches::ApplyPredefinedRules.FailNext();
  EXPECT_EQ(rules.ApplyPredefinedRules(5), E_FAIL);
  EXPECT_EQ(rules.PredefinedMode(), 0);
  QorOmbLoadingModeRuleSet copy = rules;
  EXPECT_EQ(copy, rules);
  EXPECT_EQ(copy.Describe(), "mode 0");
  EXPECT_EQ(QorOmbLoadingModeRuleSet().Describe(), "none");
}

TEST_F(OpeningTest, RulesAndParametersDecideWhatIsOpenedBesideTheElement) {
  struct Case {
    const char* name;
    int mode;
    bool authoring;
    QorBaseUnknown* element;
    Strings opened;
  };
  // Labels are expected in opening order: the element, its children by the rules, then the
  // references of opened instances. With mode 0 and authoring, two sheet instances lead to Sheet.1
  // only once. Mode 5 without authoring adds the stream instance and the connection but no
  // reference. A sheet instance has no children here, so in the last case only the parameters
  // bring something in.
  const Case cases[] = {
      {"layout alone", QorOmbLoadingModeRuleSet::kNoRule, false, layout.Get(), {"Layout.1"}},
      {"layout structure", 0, false, layout.Get(), {"Layout.1", "SheetInstance.1", "SheetInstance.2"}},
      {"layout structure, authoring",
       0,
       true,
       layout.Get(),
       {"Layout.1", "SheetInstance.1", "SheetInstance.2", "Sheet.1"}},
      {"layout content",
       5,
       false,
       layout.Get(),
       {"Layout.1", "SheetInstance.1", "SheetInstance.2", "StreamInstance.1", "AnnotatedVynLayoutCnt.1"}},
      {"sheet instance alone", QorOmbLoadingModeRuleSet::kNoRule, false, sheetInstance2.Get(), {"SheetInstance.2"}},
      {"sheet instance, authoring", 5, true, sheetInstance2.Get(), {"SheetInstance.2", "Sheet.1"}},
  };
  for (const Case& c : cases) {
    // The cases share one session and the loaded flag outlasts a case. Without this step a
    // component opened earlier would pass the check below even if this opening left it unloaded.
    for (QorBaseUnknown* component : Session().Components()) QorPLMComponent::Of(component)->SetLoadedInSession(false);
    g_handled.clear();
    QorIAdpProtectedCompletionParameters_var parameters;
    if (c.authoring) parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    QorAdpProtectedOpener opener(parameters, nullptr);
    QorBaseUnknown* element = c.element;
    EXPECT_EQ(opener.AddElement(Id(element)), S_OK);
    QorPLMComponentData data;
    QorOmbLifeCycleRootsBag bag;
    EXPECT_EQ(opener.CompleteAndOpen(data, bag, Rules(c.mode)), S_OK) << c.name;
    EXPECT_EQ(Labels(data.Components()), c.opened) << c.name;
    // Equal sizes, with the Contains check on each opened component, mean that the bag holds
    // nothing beyond what was opened.
    EXPECT_EQ(bag.Size(), static_cast<int>(c.opened.size())) << c.name;
    Strings handled;
    for (const QorBaseUnknown_var& opened : data.Components()) {
      EXPECT_TRUE(bag.Contains(opened)) << c.name;
      EXPECT_TRUE(QorPLMComponent::Of(opened)->IsLoadedInSession()) << c.name;
      handled.push_back(QorOMRecorder::Label(opened) + "/" + Rules(c.mode).Describe());
    }
    EXPECT_EQ(g_handled, handled) << c.name;
  }
  // What stays closed stays unloaded.
  EXPECT_EQ(QorOMRecorder::Texts("open").back(), "CompleteAndOpen(SheetInstance.2; mode 5; Authoring)");
  // The last case opened SheetInstance.2 and Sheet.1 after the flags were cleared; opening an
  // instance does not reach up to its father.
  EXPECT_FALSE(QorPLMComponent::Of(layout)->IsLoadedInSession());
}

TEST_F(OpeningTest, AnElementThatCannotBeOpenedOpensNothingAndIsReported) {
  // Unlike the fixture's components this one is never marked as stored, so it is in the session
  // and must still be refused. The local handle is released when the test body ends, before
  // TearDown counts.
  QorBaseUnknown_var sessionOnly = Session().CreateReference("PCCMemVYNLayout");
  struct Case {
    const char* name;
    std::vector<QorIAdpPLMIdentificator_var> elements;
    bool failSwitch;
    Strings messages;
  };
  const std::string unknownText = "PLMID-unknown";
  // The "unknown" case puts the valid layout first, since one bad element must keep the good one
  // closed too. Each case expects exactly one message.
  const Case cases[] = {
      {"nothing to open", {}, false, {"nothing to open"}},
      {"unknown", {Id(layout), QorPLMMakeIdentificator(unknownText)}, false, {unknownText + ": unknown"}},
      {"only in session",
       {Id(sessionOnly)},
       false,
       {QorPLMComponent::Of(sessionOnly)->Identifier() + ": not stored in the database"}},
      {"switch", {Id(layout)}, true, {"opening failed"}},
  };
  for (const Case& c : cases) {
    TestMonitor monitor;
    QorAdpProtectedOpener opener(QorAdpProtectedCompletionParametersFactory::Authoring(), &monitor);
    // Adding accepts unknown and unstored identifiers alike; their refusal comes from
    // CompleteAndOpen.
    for (const QorIAdpPLMIdentificator_var& id : c.elements) EXPECT_EQ(opener.AddElement(id), S_OK);
    if (c.failSwitch) QorAdpTestSwitches::CompleteAndOpen.FailNext();
    QorPLMComponentData data;
    QorOmbLifeCycleRootsBag bag;
    g_handled.clear();
    EXPECT_EQ(opener.CompleteAndOpen(data, bag, Rules(0)), E_FAIL) << c.name;
    EXPECT_EQ(data.Size(), 0) << c.name;
    EXPECT_EQ(bag.Size(), 0) << c.name;
    EXPECT_TRUE(g_handled.empty()) << c.name;
    EXPECT_EQ(monitor.messages, c.messages) << c.name;
  }
  EXPECT_FALSE(QorPLMComponent::Of(layout)->IsLoadedInSession());
}

TEST_F(OpeningTest, AddElementRefusesNullAndFollowsItsSwitch) {
  QorAdpProtectedOpener opener(nullptr, nullptr);
  EXPECT_EQ(opener.AddElement(QorIAdpPLMIdentificator_var()), E_INVALIDARG);
  // The same identifier is refused once and then accepted, so the failure comes from the switch
  // and not from the element.
  QorAdpTestSwitches::AddElement.FailNext();
  EXPECT_EQ(opener.AddElement(Id(sheet)), E_FAIL);
  EXPECT_EQ(opener.AddElement(Id(sheet)), S_OK);
}

TEST_F(OpeningTest, TheComponentDataGivesWhatWasOpenedByIdentifier) {
  QorAdpProtectedOpener opener(nullptr, nullptr);
  opener.AddElement(Id(sheet));
  opener.AddElement(Id(sheet));  // twice asked, once opened
  QorPLMComponentData data;
  QorOmbLifeCycleRootsBag bag;
  ASSERT_EQ(opener.CompleteAndOpen(data, bag, QorOmbLoadingModeRuleSet()), S_OK);
  EXPECT_EQ(Labels(data.Components()), Strings{"Sheet.1"});
  // The record keeps the request as made, with Sheet.1 twice, though the data holds it once. The
  // first "none" is the empty rule set, the second the null parameters.
  EXPECT_EQ(QorOMRecorder::Texts("open"), Strings{"CompleteAndOpen(Sheet.1, Sheet.1; none; none)"});

  QorBaseUnknown_var found;
  EXPECT_EQ(data.GetComponent(Id(sheet), CLSID_QorBaseUnknown, found), S_OK);
  EXPECT_EQ(found.Get(), sheet.Get());
  struct Case {
    const char* name;
    QorIAdpPLMIdentificator_var identifier;
    CLSID asked;
    bool failSwitch;
    HRESULT result;
  };
  const IID unknownInterface = {0x47319999u, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
  // The layout exists and is stored, yet it gives E_FAIL because this data never received it.
  const Case cases[] = {{"null", QorIAdpPLMIdentificator_var(), CLSID_QorBaseUnknown, false, E_INVALIDARG},
                        {"not opened", Id(layout), CLSID_QorBaseUnknown, false, E_FAIL},
                        {"no such interface", Id(sheet), unknownInterface, false, E_NOINTERFACE},
                        {"switch", Id(sheet), CLSID_QorBaseUnknown, true, E_FAIL}};
  for (const Case& c : cases) {
    if (c.failSwitch) QorAdpTestSwitches::GetComponent.FailNext();
    // Starts filled, so the null check below proves that a failing call empties its output instead
    // of leaving the old value.
    QorBaseUnknown_var component(sheet);
    EXPECT_EQ(data.GetComponent(c.identifier, c.asked, component), c.result) << c.name;
    EXPECT_FALSE(component) << c.name;
  }
  data.Clear();
  EXPECT_EQ(data.GetComponent(Id(sheet), CLSID_QorBaseUnknown, found), E_FAIL);
}

TEST_F(OpeningTest, TypedConnectionsAreAKindOfTheirLateType) {
  // Both connections get the same late type name, but only the one made by QorPLMTypedComponent
  // answers to it in IsAKindOf.
  QorBaseUnknown_var typed = QorPLMTypedComponent::CreateConnection("PCCMemVYNIsAPresentationOf", layout);
  QorBaseUnknown_var plain = Session().CreateConnection("PCCMemVYNIsAPresentationOf", layout);
  ASSERT_TRUE(typed);
  EXPECT_TRUE(typed->IsAKindOf("PCCMemVYNIsAPresentationOf"));
  EXPECT_TRUE(typed->IsAKindOf("QorPLMComponent"));
  EXPECT_FALSE(typed->IsAKindOf("PCCMemVYNAnnotatedVynLayoutCnt"));
  EXPECT_FALSE(plain->IsAKindOf("PCCMemVYNIsAPresentationOf"));
  EXPECT_EQ(QorPLMComponent::Of(typed)->GetFather().Get(), layout.Get());
  EXPECT_EQ(QorPLMComponent::Of(typed)->Kind(), QorPLMKind::Connection);
  QorListValQorBaseUnknown_var children;
  QorPLMComponent::Of(layout)->ListChildren(QorPLMCoreType::Connection, children);
  // The fixture's connection, the typed one and the plain one make 3, so a typed connection is
  // listed under its father like the others.
  EXPECT_EQ(children.Size(), 3);
  EXPECT_FALSE(QorPLMTypedComponent::CreateConnection("PCCMemVYNIsAPresentationOf", nullptr));
}

}  // namespace

// Pairs with QOR_DECLARE_CLASS in the class body. Names from the unnamed namespace stay visible
// after it closes, so TestMonitor can be named here.
QOR_IMPLEMENT_CLASS(TestMonitor, TypeOfClass_Implementation, QorIAdpErrorMonitor, "QorNull")
