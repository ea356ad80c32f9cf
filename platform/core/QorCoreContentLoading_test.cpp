// Content loading of the core's references and the presentation relation of annotated-layout
// connections.
#include "QorCoreContentLoading.h"
#include "QorAdpProtectedOpener.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorIContainer.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebPLMPresentations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

// Gives each test a fresh PLM session and cleared switches and events, and checks afterwards that
// the test left no object behind.
class ContentLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    // Counted before the session exists, so the session and everything made in it must be gone
    // again when TearDown compares.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    // The session has to go before the count is compared, otherwise the objects it still holds
    // would be reported as leaks.
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static QorBaseUnknown_var Sheet() {
    QorVynCoreSheetFactory factory;
    return factory.BuildComponent(nullptr, nullptr);
  }
  static QorBaseUnknown_var Layout() {
    QorVynCoreLayoutFactory factory;
    return factory.BuildComponent(nullptr, nullptr);
  }
  static QorBaseUnknown_var AnnotationSet() {
    QorVynCoreAnnotationSetFactory factory;
    return factory.BuildComponent(nullptr, nullptr);
  }
  /// Whether the authored views of a sheet are reachable through its core sheet and stream.
  static bool AuthoredViewsReachable(QorBaseUnknown* iSheet) {
    QorIVynCoreSheet_var coreSheet(iSheet);
    QorIVynCoreViewStreamFeatContAccess_var stream(coreSheet->GetStream());
    VynFeatContInfo description;
    // The description is read afresh from the sheet at each call and handed to the stream. Once it
    // carries the unload mark the stream leaves the container null, and the final conversion then
    // fails.
    QorIVynCoreFeatContainerInfo_var(iSheet)->GetFeatContainerInfo(description);
    QorIContainer_var container;
    stream->GetViewStreamFeatContainer(container, description);
    return QorIVynCoreAuthViewsContainer_var(container) != nullptr;
  }
  // Builds an annotated-layout connection owned by iLayout and targeting iPresented, which is the
  // relation the presentation finder searches for.
  static QorBaseUnknown_var Present(QorBaseUnknown* iLayout, QorBaseUnknown* iPresented) {
    QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
    connection->AttachPresentedComponent(QorBaseUnknown_var(iPresented));
    return QorBaseUnknown_var(connection);
  }
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};

// Walks one sheet through loaded, unloaded and loaded again, and repeats each change to show that
// the second call answers S_FALSE and alters nothing.
TEST_F(ContentLoadingTest, AnUnloadedSheetHidesItsAuthoredViewsUntilItsContentIsLoaded) {
  QorBaseUnknown_var sheet = Sheet();
  ASSERT_TRUE(AuthoredViewsReachable(sheet));
  EXPECT_TRUE(QorCoreContentLoading::IsContentLoaded(sheet));
  EXPECT_EQ(QorCoreContentLoading::UnloadContent(sheet), S_OK);
  EXPECT_EQ(QorCoreContentLoading::UnloadContent(sheet), S_FALSE);
  EXPECT_FALSE(QorCoreContentLoading::IsContentLoaded(sheet));
  EXPECT_FALSE(AuthoredViewsReachable(sheet));
  // Unloading leaves no "open" event; only the load further down does.
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_EQ(QorCoreContentLoading::LoadContent(sheet), S_OK);
  EXPECT_EQ(QorCoreContentLoading::LoadContent(sheet), S_FALSE);
  EXPECT_TRUE(AuthoredViewsReachable(sheet));
  // One event for two LoadContent calls: the second returned S_FALSE before it reached the
  // recorder.
  EXPECT_EQ(QorOMRecorder::Texts("open"), Strings{"LoadContent(Sheet.1)"});
}

TEST_F(ContentLoadingTest, OnlyCoreReferencesWithAStreamHaveContentToUnload) {
  QorBaseUnknown_var layout = Layout();
  QorBaseUnknown_var sheet = Sheet();
  QorVynCoreSheetInstFactory factory(sheet, layout);
  QorBaseUnknown_var sheetInstance = factory.BuildComponent(nullptr, nullptr);
  // Created by the session with a sheet's type name but not by a core factory, so it shows that
  // the name alone does not make a reference of the core.
  QorBaseUnknown_var plain = m_session->CreateReference("PCCMemVYNSheet");
  struct Case {
    const char* name;
    QorBaseUnknown* object;
    HRESULT result;
  };
  const Case cases[] = {{"null", nullptr, E_INVALIDARG},
                        {"instance", sheetInstance, E_FAIL},
                        {"reference of the PLM layer", plain, E_FAIL},
                        {"layout", layout, S_OK}};
  for (const Case& c : cases) {
    // The order matters for the layout: LoadContent can answer S_OK only because UnloadContent has
    // just marked it. For the refused objects both calls fail alike, so one expected result serves
    // both.
    EXPECT_EQ(QorCoreContentLoading::UnloadContent(c.object), c.result) << c.name;
    EXPECT_EQ(QorCoreContentLoading::LoadContent(c.object), c.result) << c.name;
  }
}

// Unloads a sheet, opens its instance with different rules and parameters, and looks whether the
// registered open handler brought the content back.
TEST_F(ContentLoadingTest, OpeningWithContentRulesLoadsTheContentOfTheOpenedReferences) {
  QorBaseUnknown_var layout = Layout();
  QorBaseUnknown_var sheet = Sheet();
  QorVynCoreSheetInstFactory factory(sheet, layout);
  QorBaseUnknown_var sheetInstance = factory.BuildComponent(nullptr, nullptr);
  for (QorBaseUnknown* c : {layout.Get(), sheet.Get(), sheetInstance.Get()})
    QorPLMComponent::Of(c)->SetStoredInDatabase(true);
  struct Case {
    int mode;
    bool authoring;
    bool loaded;
  };
  // Content returns only when both conditions meet: structure mode with authoring parameters
  // leaves the sheet unloaded, and so does content mode without them.
  const Case cases[] = {{QorOmbLoadingModeRuleSet::kStructure, true, false},
                        {QorOmbLoadingModeRuleSet::kContent, false, false},
                        {QorOmbLoadingModeRuleSet::kContent, true, true}};
  for (const Case& c : cases) {
    // Every case starts from an unloaded sheet. The result is not checked because it differs: S_OK
    // in the first pass, then S_FALSE, as the first two cases leave the sheet unloaded.
    QorCoreContentLoading::UnloadContent(sheet);
    QorAdpProtectedOpener opener(c.authoring ? QorAdpProtectedCompletionParametersFactory::Authoring()
                                             : QorIAdpProtectedCompletionParameters_var(),
                                 nullptr);
    // Only the instance is handed to the opener, while the check below looks at the sheet. The
    // third case therefore passes only if opening the instance also reaches its reference.
    opener.AddElement(QorZebPLMComponentsToolbox::GetAdpId(sheetInstance));
    QorOmbLoadingModeRuleSet rules;
    rules.ApplyPredefinedRules(c.mode);
    QorPLMComponentData data;
    QorOmbLifeCycleRootsBag bag;
    EXPECT_EQ(opener.CompleteAndOpen(data, bag, rules), S_OK);
    EXPECT_EQ(QorCoreContentLoading::IsContentLoaded(sheet), c.loaded) << c.mode << " " << c.authoring;
  }
}

TEST_F(ContentLoadingTest, TheComponentsThatPresentAnObjectAreTheOwnersOfItsAnnotatedLayoutConnections) {
  QorBaseUnknown_var set = AnnotationSet();
  QorBaseUnknown_var other = AnnotationSet();
  QorBaseUnknown_var layout1 = Layout(), layout2 = Layout(), layout3 = Layout();
  // layout2 is connected before layout1, although layout1 was made first, so the expected order
  // tells the order of the connections from that of the layouts. The connection to the other set
  // must not count.
  Present(layout2, set);
  Present(layout1, other);
  Present(layout1, set);
  Present(layout2, set);                                                            // twice presented, once listed
  QorVynCoreAnnotatedVynLayoutCntFactory(layout3).BuildVynAnnotatedVynLayoutCnt();  // presents nothing
  QorListValQorBaseUnknown_var presenting;
  // An entry put in beforehand shows that the finder appends: 1 existing entry plus 2 owners gives
  // size 3, with the new ones at positions 2 and 3.
  presenting.Append(layout3);
  EXPECT_EQ(QorCoreContentLoading::ListPresentingComponents(set, presenting), S_OK);
  ASSERT_EQ(presenting.Size(), 3);
  EXPECT_EQ(presenting[2].Get(), layout2.Get());
  EXPECT_EQ(presenting[3].Get(), layout1.Get());
  EXPECT_EQ(QorCoreContentLoading::ListPresentingComponents(nullptr, presenting), E_INVALIDARG);

  // The drawing infrastructure reads the relation through the core's finder.
  QorListVal<QorIAdpPLMIdentificator_var> identifiers;
  // Goes from an identifier to the presenting components through the finder registered at load
  // time, and must give the same two layouts in the same order.
  EXPECT_EQ(QorZebPLMPresentations::GetPLMIDListOfPresentations(QorZebPLMComponentsToolbox::GetAdpId(set), identifiers),
            S_OK);
  ASSERT_EQ(identifiers.Size(), 2);
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindInSession(identifiers[1]).Get(), layout2.Get());
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindInSession(identifiers[2]).Get(), layout1.Get());
  EXPECT_EQ(
      QorZebPLMPresentations::GetPLMIDListOfPresentations(QorZebPLMComponentsToolbox::GetAdpId(layout3), identifiers),
      S_OK);
  // The list still held two identifiers from the call before, so size 0 shows that this method
  // replaces the content of its list, where ListPresentingComponents adds to it.
  EXPECT_EQ(identifiers.Size(), 0);
}

}  // namespace
