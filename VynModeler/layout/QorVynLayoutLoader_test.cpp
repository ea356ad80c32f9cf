// The layout loader: opening a layout from its identifier, the fallback to the session, and the
// loading of a sheet's content.
#include "VynLayoutDoubles.h"

#include "layout/QorVynLayoutLoader.h"

#include "QorAdpTestSwitches.h"
#include "QorCoreContentLoading.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynLayoutSession.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"

#include <gtest/gtest.h>

#include <memory>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

// Gives each test a fresh layout in session with two sheet instances, and two helpers that build
// loaders: one set up for sheet content, one for opening a layout by identifier.
class LayoutLoaderTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    layout = NewLayout();
    sheet1 = NewSheet();
    sheet2 = NewSheet();
    // The order matters: sheetInstance1 is placed first, so it is the one LoadVynSheet falls back
    // to when the layout has no current sheet.
    sheetInstance1 = NewSheetInstance(sheet1, layout);
    sheetInstance2 = NewSheetInstance(sheet2, layout);
  }
  void TearDown() override {
    // The fixture's handlers are released before the base class tears the session down, so none of
    // them outlives it.
    for (QorBaseUnknown_var* h : {&layout, &sheet1, &sheet2, &sheetInstance1, &sheetInstance2}) *h = nullptr;
    VynLayoutSessionTest::TearDown();
  }
  /// A loader of the layout, configured as the layout session configures its own.
  static QorVynLayoutLoader SheetLoader(QorBaseUnknown* iLayout) {
    // Braces are needed here: with parentheses the line would declare a function taking a
    // parameter named iLayout.
    QorVynLayoutLoader loader{QorIVynLayout_var(iLayout)};
    QorOmbLoadingModeRuleSet rules;
    // The content rules show up as "mode 5" in the recorded openings, the structure rules of
    // LayoutOpener as "mode 0".
    rules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kContent);
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    loader.SetVynSheetLoadingRules(rules);
    loader.SetVynSheetCompletionParameters(parameters);
    return loader;
  }
  // The returned loader holds the identifier weakly, so a test keeps it in a local variable for as
  // long as the loader may open with it.
  static QorVynLayoutLoader LayoutOpener(const QorIAdpPLMIdentificator_var& iIdentifier) {
    QorVynLayoutLoader loader;
    loader.SetVynLayout(iIdentifier);
    QorOmbLoadingModeRuleSet rules;
    rules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kStructure);
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    loader.SetVynLayoutLoadingRules(rules);
    loader.SetVynLayoutCompletionParameters(parameters);
    return loader;
  }
  QorBaseUnknown_var layout, sheet1, sheet2, sheetInstance1, sheetInstance2;
};

// ---- LoadVynLayout ---------------------------------------------------------------------------------

TEST_F(LayoutLoaderTest, ALoaderMadeFromALayoutGivesItBackWithoutOpening) {
  QorVynLayoutLoader loader{QorIVynLayout_var(layout)};
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadVynLayout(&bag).Get(), layout.Get());
  EXPECT_EQ(loader.LoadVynLayout(nullptr).Get(), layout.Get());
  // A layout the loader already knows is handed back without being inserted into the caller's bag.
  EXPECT_EQ(bag.Size(), 0);
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutLoaderTest, AnIdentifiedLayoutIsOpenedWithItsRulesOnceAndThenKept) {
  StoreInDatabase({layout, sheetInstance1, sheetInstance2, sheet1, sheet2}, false);
  QorIAdpPLMIdentificator_var id = IdOf(layout);
  QorVynLayoutLoader loader = LayoutOpener(id);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadVynLayout(&bag).Get(), layout.Get());
  // One opening is recorded although five components arrive: only the layout is named to the
  // opener, and the rest comes with it.
  EXPECT_EQ(QorOMRecorder::Texts("open"), Strings{"CompleteAndOpen(Layout.1; mode 0; Authoring)"});
  // The structure came with it, completed with the sheets.
  for (QorBaseUnknown* opened :
       {layout.Get(), sheetInstance1.Get(), sheetInstance2.Get(), sheet1.Get(), sheet2.Get()}) {
    EXPECT_TRUE(bag.Contains(opened)) << QorOMRecorder::Label(opened);
    EXPECT_TRUE(QorPLMComponent::Of(opened)->IsLoadedInSession()) << QorOMRecorder::Label(opened);
  }
  // Known now: another identifier changes nothing and nothing is opened again.
  QorIAdpPLMIdentificator_var other = IdOf(NewLayout());
  // The known object wins over the identifier, so pointing a loader at another layout after a
  // successful load has no effect on LoadVynLayout.
  loader.SetVynLayout(other);
  EXPECT_EQ(loader.LoadVynLayout(&bag).Get(), layout.Get());
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 1u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutLoaderTest, TheIdentifierIsHeldWeaklySoTheCallerKeepsItAlive) {
  QorVynLayoutLoader loader;
  // The handler returned by IdOf is a temporary that dies at the end of this statement, which
  // leaves the loader's weak reference null.
  loader.SetVynLayout(IdOf(layout));  // nobody holds the identifier any more
  EXPECT_FALSE(loader.LoadVynLayout(nullptr));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  QorVynLayoutLoader empty;
  EXPECT_FALSE(empty.LoadVynLayout(nullptr));
  // The log is not cleared in between, so the count is cumulative: one check for the expired
  // identifier and one for the loader that never had any.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(LayoutLoaderTest, ALayoutThatCannotBeOpenedIsTakenFromTheSessionOrIsNowhere) {
  // Made in this session and never stored: opening fails, the session has it.
  QorIAdpPLMIdentificator_var id = IdOf(layout);
  QorVynLayoutLoader loader = LayoutOpener(id);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadVynLayout(&bag).Get(), layout.Get());
  EXPECT_TRUE(bag.Contains(layout));
  // The fallback inserts just the layout it found; its sheets and sheet instances do not come
  // along as they do with a real opening.
  EXPECT_EQ(bag.Size(), 1);
  // Found nowhere: null, and asked again next time.
  QorIAdpPLMIdentificator_var nowhere = QorPLMMakeIdentificator("PLMID-nowhere");
  QorVynLayoutLoader lost = LayoutOpener(nowhere);
  EXPECT_FALSE(lost.LoadVynLayout(&bag));
  EXPECT_FALSE(lost.LoadVynLayout(&bag));
  // Three attempts: one for the layout then found in session, and two for the lost one, because a
  // failure is not remembered.
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 3u);
  EXPECT_EQ(bag.Size(), 1);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutLoaderTest, AFallbackThatFindsNothingForgetsTheLayoutItKnewNot) {
  // Opening fails by switch and the session has no such layout: the loader stays empty.
  QorIAdpPLMIdentificator_var nowhere = QorPLMMakeIdentificator("PLMID-nowhere");
  QorVynLayoutLoader loader = LayoutOpener(nowhere);
  EXPECT_FALSE(loader.LoadVynLayout(nullptr));
  // The same loader, pointed at a stored layout, opens it afterwards.
  StoreInDatabase({layout});
  QorIAdpPLMIdentificator_var id = IdOf(layout);
  // The failed load left no known object behind, so the new identifier takes effect here.
  loader.SetVynLayout(id);
  EXPECT_EQ(loader.LoadVynLayout(nullptr).Get(), layout.Get());
}

TEST_F(LayoutLoaderTest, FailuresOfTheOpenerAreCheckedAndGiveNull) {
  StoreInDatabase({layout});
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
  };
  const Case cases[] = {{"add element", &QorAdpTestSwitches::AddElement},
                        {"component data", &QorAdpTestSwitches::GetComponent}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the expected count of one check does not depend on the cases
    // before.
    QorOMLog::Clear();
    QorIAdpPLMIdentificator_var id = IdOf(layout);
    QorVynLayoutLoader loader = LayoutOpener(id);
    // The switch fails one call only, which is why the second load by the same loader can succeed.
    c.failing->FailNext();
    EXPECT_FALSE(loader.LoadVynLayout(nullptr)) << c.name;
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << c.name;
    // Nothing was kept: the next load opens it.
    EXPECT_EQ(loader.LoadVynLayout(nullptr).Get(), layout.Get()) << c.name;
  }
}

TEST_F(LayoutLoaderTest, WithoutABagWhatTheLoaderOpenedLivesAsLongAsTheLoader) {
  QorBaseUnknown_var alone = NewLayout();
  StoreInDatabase({alone});
  QorBaseUnknown_WR watched(alone);
  {
    // Declared before the loader, so it is destroyed after it: locals go in reverse order, and the
    // weak reference stays valid for the loader's whole life.
    QorIAdpPLMIdentificator_var id = IdOf(alone);
    QorVynLayoutLoader loader = LayoutOpener(id);
    EXPECT_EQ(loader.LoadVynLayout(nullptr).Get(), alone.Get());
    // Deleting the layout from the session and then clearing the local handler removes the other
    // holders, so the weak reference shows whether the own bag still keeps it.
    ASSERT_EQ(Session().Delete(alone), S_OK);
    alone = nullptr;
    EXPECT_FALSE(watched.IsNull());  // kept by the loader's own bag
  }
  // Leaving the block destroyed the loader, whose destructor emptied the own bag and released the
  // last hold on the layout.
  EXPECT_TRUE(watched.IsNull());
}

TEST_F(LayoutLoaderTest, ALayoutWithoutIdentifierStillMakesALoaderThatKnowsIt) {
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
    const char* fragment;
  };
  const Case cases[] = {{"no identifier given", &QorPLMTestSwitches::GetAdpID, kNullPointer}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    // Armed before the constructor, because that is where the identifier is asked for; the load
    // afterwards answers from the known object and needs none.
    c.failing->FailNext();
    QorVynLayoutLoader loader{QorIVynLayout_var(layout)};
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    EXPECT_EQ(loader.LoadVynLayout(nullptr).Get(), layout.Get()) << c.name;
  }
  QorOMLog::Clear();
  QorVynLayoutLoader none{QorIVynLayout_var()};
  // The check comes from the constructor, which looks for the identifier of a null layout;
  // construction itself still succeeds.
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_FALSE(none.LoadVynLayout(nullptr));
}

TEST_F(LayoutLoaderTest, ACopyKeepsTheLayoutTheIdentifierAndTheRules) {
  StoreInDatabase({layout, sheetInstance2, sheet2}, true);
  QorCoreContentLoading::UnloadContent(sheet2);
  QorVynLayoutLoader original = SheetLoader(layout);
  QorIVynLayoutSession_var(layout)->SetCurrentSheet(QorIVynSheetInstance_var(sheetInstance2));
  // Copy construction and assignment are separate paths, so one loader is made by each and both go
  // through the same expectations.
  QorVynLayoutLoader copy(original);
  QorVynLayoutLoader assigned;
  assigned = original;
  for (QorVynLayoutLoader* loader : {&copy, &assigned}) {
    EXPECT_EQ(loader->LoadVynLayout(nullptr).Get(), layout.Get());
    // Unloaded again for each loader, since the load by the first one brings the content back and
    // the second would then open nothing.
    QorCoreContentLoading::UnloadContent(sheet2);
    QorOMRecorder::Clear();
    // Implementations are compared, because the loader can answer with a handler on an interface
    // of the sheet instance and not on the component itself.
    EXPECT_EQ(loader->LoadVynSheet(nullptr)->GetImpl(), sheetInstance2.Get());
    EXPECT_EQ(QorOMRecorder::Texts("open"),
              (Strings{"CompleteAndOpen(SheetInstance.2; mode 5; Authoring)", "LoadContent(Sheet.2)"}));
  }
}

TEST_F(LayoutLoaderTest, ACopyKeepsWhatTheOriginalOpenedIntoItsOwnBag) {
  QorBaseUnknown_var alone = NewLayout();
  StoreInDatabase({alone});
  QorBaseUnknown_WR watched(alone);
  QorIAdpPLMIdentificator_var id = IdOf(alone);
  // Held by pointer so that the original and the copy can be destroyed one after the other at
  // chosen points, while the assigned loader lives on.
  auto original = std::make_unique<QorVynLayoutLoader>(LayoutOpener(id));
  ASSERT_EQ(original->LoadVynLayout(nullptr).Get(), alone.Get());
  auto copy = std::make_unique<QorVynLayoutLoader>(*original);
  QorVynLayoutLoader assigned;
  assigned = *original;
  // From here only the bags keep the layout: the original's, the copy's and the assigned loader's.
  ASSERT_EQ(Session().Delete(alone), S_OK);
  alone = nullptr;
  original.reset();
  EXPECT_FALSE(watched.IsNull());  // both copies hold it
  copy.reset();
  EXPECT_FALSE(watched.IsNull());  // the assigned one still does
  // Assigning a fresh loader replaces the contents of the own bag, which here drops the last hold
  // without destroying the loader.
  assigned = QorVynLayoutLoader();
  EXPECT_TRUE(watched.IsNull());
}

// ---- LoadVynSheet ----------------------------------------------------------------------------------

TEST_F(LayoutLoaderTest, TheCurrentSheetElseTheFirstIsTheSheetWhoseContentIsLoaded) {
  QorVynLayoutLoader loader = SheetLoader(layout);
  QorOmbLifeCycleRootsBag bag;
  // Content in memory: nothing opened.
  EXPECT_EQ(loader.LoadVynSheet(&bag)->GetImpl(), sheetInstance1.Get());
  QorIVynLayoutSession_var(layout)->SetCurrentSheet(QorIVynSheetInstance_var(sheetInstance2));
  // The sheet is chosen anew on each call, so the same loader follows the layout's session to
  // another current sheet.
  EXPECT_EQ(loader.LoadVynSheet(&bag)->GetImpl(), sheetInstance2.Get());
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_EQ(bag.Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutLoaderTest, AnUnloadedSheetIsOpenedWithTheSheetRulesAndItsContentComesBack) {
  StoreInDatabase({sheetInstance2, sheet2}, false);
  QorCoreContentLoading::UnloadContent(sheet2);
  QorIVynLayoutSession_var(layout)->SetCurrentSheet(QorIVynSheetInstance_var(sheetInstance2));
  // Drops what the preparation recorded, so that the expectation below sees only what LoadVynSheet
  // causes.
  QorOMRecorder::Clear();
  QorVynLayoutLoader loader = SheetLoader(layout);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadVynSheet(&bag)->GetImpl(), sheetInstance2.Get());
  EXPECT_EQ(QorOMRecorder::Texts("open"),
            (Strings{"CompleteAndOpen(SheetInstance.2; mode 5; Authoring)", "LoadContent(Sheet.2)"}));
  EXPECT_TRUE(QorCoreContentLoading::IsContentLoaded(sheet2));
  EXPECT_TRUE(bag.Contains(sheetInstance2));
  EXPECT_TRUE(bag.Contains(sheet2));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Loaded now: a second call opens nothing.
  EXPECT_EQ(loader.LoadVynSheet(&bag)->GetImpl(), sheetInstance2.Get());
  // Still the two records of the first call, the opening and the content load; the second call
  // stopped at the loaded content.
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 2u);
}

TEST_F(LayoutLoaderTest, ASheetThatCannotBeOpenedGivesNullWithoutCheck) {
  QorCoreContentLoading::UnloadContent(sheet1);  // never stored: the opener refuses it
  QorVynLayoutLoader loader = SheetLoader(layout);
  EXPECT_FALSE(loader.LoadVynSheet(nullptr));
  // The attempt is recorded even though it is refused, which shows that the null comes from the
  // opener and not from an earlier step.
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 1u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  StoreInDatabase({sheetInstance1});
  // With the sheet instance stored, the failure now lies in AddElement, which is checked, whereas
  // the refused opening above was silent.
  QorAdpTestSwitches::AddElement.FailNext();
  EXPECT_FALSE(loader.LoadVynSheet(nullptr));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(LayoutLoaderTest, ASheetInstanceOutsideTheCurrentSessionIsGivenBackUnopened) {
  QorCoreContentLoading::UnloadContent(sheet1);
  StoreInDatabase({sheetInstance1, sheet1});
  QorVynLayoutLoader loader = SheetLoader(layout);
  // Has to come after the loader and the document are made: constructing a session makes it the
  // current one, and the lookup in session then misses the sheet instance.
  QorPLMSession elsewhere;  // the current session now: it does not hold the document
  EXPECT_EQ(loader.LoadVynSheet(nullptr)->GetImpl(), sheetInstance1.Get());
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  // A non-null answer is therefore no proof of loaded content when the sheet instance lies outside
  // the current session.
  EXPECT_FALSE(QorCoreContentLoading::IsContentLoaded(sheet1));
}

TEST_F(LayoutLoaderTest, WhatLoadVynSheetCannotReachIsCheckedAndGivesNull) {
  QorBaseUnknown_var emptyLayout = NewLayout();
  QorBaseUnknown_var oddLayout = NewLayout();
  // The foreign component becomes the first element of the list, so the conversion of instances[1]
  // to a sheet instance is what fails.
  QorIVynCoreSheetsContainer_var(oddLayout)->AppendSheetInstance(Session().CreateForeign("PCCMemSomething"));
  QorIAdpPLMIdentificator_var sheetId = IdOf(sheet1);
  QorVynLayoutLoader notALayout;  // "knows" a sheet as its layout
  notALayout.SetVynLayout(sheetId);
  // LoadVynLayout does not test what the identifier leads to; the sheet is only refused later,
  // when LoadVynSheet asks it for a layout session.
  ASSERT_EQ(notALayout.LoadVynLayout(nullptr).Get(), sheet1.Get());
  struct Case {
    const char* name;
    QorVynLayoutLoader loader;
    QorFailureSwitch* failing;
    const char* fragment;
  };
  // The cases stop at successive steps of LoadVynSheet: the known object, its session, the choice
  // of a sheet instance and its identifier. The loaders are copied into the table, and the copy of
  // notALayout keeps its known object.
  Case cases[] = {{"no layout", QorVynLayoutLoader(), nullptr, kNullHandler},
                  {"no layout session", notALayout, nullptr, kNullHandler},
                  {"no sheet instance", SheetLoader(emptyLayout), nullptr, kNullHandler},
                  {"first is no sheet instance", SheetLoader(oddLayout), nullptr, kNullHandler},
                  {"no identifier", SheetLoader(layout), &QorPLMTestSwitches::GetAdpID, kNullPointer}};
  ASSERT_TRUE(QorIVynLayoutSession_var(layout));  // made now: its own loader asks for an identifier
  QorOMRecorder::Clear();
  for (Case& c : cases) {
    QorOMLog::Clear();
    // Armed only after the loader was built, so that the failing identifier request is the one in
    // LoadVynSheet and not the one in the constructor.
    if (c.failing) c.failing->FailNext();
    EXPECT_FALSE(c.loader.LoadVynSheet(nullptr)) << c.name;
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    // The check is the only error logged, so the load stopped at that step and no later one
    // complained as well.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
  }
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
}

TEST_F(LayoutLoaderTest, ABrokenChainToTheSheetContentIsCheckedAndGivesNull) {
  struct Case {
    const char* name;
    bool sheet;  // withheld on the sheet, else on its stream
    IID withheld;
  };
  const Case cases[] = {{"no core sheet", true, IID_QorIVynCoreSheet},
                        {"no container information", true, IID_QorIVynCoreFeatContainerInfo},
                        {"no stream access", false, IID_QorIVynCoreViewStreamFeatContAccess}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    // Each case builds its own layout, sheet and instance, so an interface withheld in one case
    // cannot affect the next.
    QorBaseUnknown_var aLayout = NewLayout();
    QorBaseUnknown_var aSheet = NewSheet();
    QorBaseUnknown_var anInstance = NewSheetInstance(aSheet, aLayout);
    if (c.sheet) {
      Withhold(aSheet, c.withheld);
    } else {
      // The stream access is asked of the sheet's stream and not of the sheet, so that is where it
      // has to be withheld.
      QorBaseUnknown_var stream = QorIVynCoreSheet_var(aSheet)->GetStream();
      Withhold(stream, c.withheld);
    }
    QorVynLayoutLoader loader = SheetLoader(aLayout);
    EXPECT_FALSE(loader.LoadVynSheet(nullptr)) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), 1) << c.name;
  }
  // A broken chain is not taken for unloaded content: oBroken makes LoadVynSheet return before it
  // builds an opener.
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
}

}  // namespace
