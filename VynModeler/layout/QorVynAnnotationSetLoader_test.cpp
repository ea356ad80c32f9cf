// The annotation-set loader: the set from its identifier, its annotated product, and the layouts
// that present it.
#include "VynLayoutDoubles.h"
#include "VynPlmDoubles.h"

#include "layout/QorVynAnnotationSetLoader.h"

#include "QorAdpTestSwitches.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorZebPLMPresentations.h"

#include <gtest/gtest.h>

#include <memory>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

// Gives each test a session with one annotation set. The handle is a field that a test may set to
// null, to give up the fixture's hold on the set and watch who else keeps it alive.
class AnnotationSetLoaderTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    set = NewAnnotationSet();
  }
  void TearDown() override {
    // Let go before the base ends the session, so that the fixture does not hold the set beyond
    // it.
    set = nullptr;
    VynLayoutSessionTest::TearDown();
  }
  static QorOmbLoadingModeRuleSet Rules(int iMode) {
    QorOmbLoadingModeRuleSet rules;
    rules.ApplyPredefinedRules(iMode);
    return rules;
  }
  /// A loader of the set that knows it, with the product's rules and parameters.
  QorVynAnnotationSetLoader ProductLoader() {
    // The braces matter: with parentheses, QorIVynAnnotationSet_var(set) would read as a parameter
    // and the line would declare a function.
    QorVynAnnotationSetLoader loader{QorIVynAnnotationSet_var(set)};
    // Rules and parameters need named variables, because the setters take non-const references and
    // cannot bind a temporary.
    QorOmbLoadingModeRuleSet rules = Rules(QorOmbLoadingModeRuleSet::kContent);
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    loader.SetAnnotatedProductLoadingRules(rules);
    loader.SetAnnotatedProductCompletionParameters(parameters);
    return loader;
  }
  QorBaseUnknown_var set;
};

// ---- LoadAnnotationSet -----------------------------------------------------------------------------

TEST_F(AnnotationSetLoaderTest, ALoaderMadeFromASetGivesItBackWithoutOpening) {
  QorVynAnnotationSetLoader loader{QorIVynAnnotationSet_var(set)};
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadAnnotationSet(&bag).Get(), set.Get());
  // The set was known from the start, so the loader opened nothing and has nothing to put into the
  // bag.
  EXPECT_EQ(bag.Size(), 0);
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AnnotationSetLoaderTest, AnIdentifiedSetIsOpenedOnceAndALaterIdentifierChangesNothing) {
  StoreInDatabase({set}, false);
  QorVynAnnotationSetLoader loader(IdOf(set));  // the loader holds its identifier
  QorOmbLoadingModeRuleSet rules = Rules(QorOmbLoadingModeRuleSet::kStructure);
  loader.SetAnnotationSetLoadingRules(rules);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadAnnotationSet(&bag).Get(), set.Get());
  EXPECT_TRUE(bag.Contains(set));
  EXPECT_TRUE(QorPLMComponent::Of(set)->IsLoadedInSession());
  // Mode 0 comes from the kStructure rules set above, and "none" from the completion parameters,
  // which this test leaves unset.
  EXPECT_EQ(QorOMRecorder::Texts("open"), Strings{"CompleteAndOpen(AnnotationSet.1; mode 0; none)"});
  QorBaseUnknown_var other = NewAnnotationSet();
  // The new identifier is stored, but the loader already knows its object and gives that one back,
  // so the number of openings stays at one.
  loader.SetAnnotationSet(IdOf(other));
  EXPECT_EQ(loader.LoadAnnotationSet(&bag).Get(), set.Get());
  EXPECT_EQ(QorOMRecorder::Texts("open").size(), 1u);
}

TEST_F(AnnotationSetLoaderTest, ASetThatCannotBeOpenedIsTakenFromTheSessionOrIsNowhere) {
  // The set was not stored in the database, so opening does not deliver it and the search in
  // session does.
  QorVynAnnotationSetLoader inSession(IdOf(set));
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(inSession.LoadAnnotationSet(&bag).Get(), set.Get());
  EXPECT_TRUE(bag.Contains(set));
  QorVynAnnotationSetLoader nowhere(QorPLMMakeIdentificator("PLMID-nowhere"));
  EXPECT_FALSE(nowhere.LoadAnnotationSet(&bag));
  // The one root is the set from the first loader; the failed search added nothing.
  EXPECT_EQ(bag.Size(), 1);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Finding no set is no error, as the empty log above shows, but asking without an identifier is,
  // and it leaves one check line.
  QorVynAnnotationSetLoader empty;
  EXPECT_FALSE(empty.LoadAnnotationSet(&bag));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(AnnotationSetLoaderTest, FailuresOfTheOpenerAreCheckedAndGiveNull) {
  StoreInDatabase({set});
  for (QorFailureSwitch* failing : {&QorAdpTestSwitches::AddElement, &QorAdpTestSwitches::GetComponent}) {
    // Cleared for each switch, so that the count of one belongs to this pass alone.
    QorOMLog::Clear();
    QorVynAnnotationSetLoader loader(IdOf(set));
    failing->FailNext();
    EXPECT_FALSE(loader.LoadAnnotationSet(nullptr)) << failing->Name();
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << failing->Name();
    // The switch fails a single call. Asking the same loader again succeeds, which shows that a
    // failed opening is not remembered.
    EXPECT_EQ(loader.LoadAnnotationSet(nullptr).Get(), set.Get()) << failing->Name();
  }
}

TEST_F(AnnotationSetLoaderTest, ASetWithoutIdentifierStillMakesALoaderThatKnowsIt) {
  // Armed before the loader is built, because the constructor is what asks the set for its
  // identifier.
  QorPLMTestSwitches::GetAdpID.FailNext();
  QorVynAnnotationSetLoader loader{QorIVynAnnotationSet_var(set)};
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_EQ(loader.LoadAnnotationSet(nullptr).Get(), set.Get());
  // Without identifier the presentations cannot be asked for.
  EXPECT_EQ(loader.LoadVynPresentationsList(nullptr).Size(), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  QorOMLog::Clear();
  // A null set is reported during construction already, before any load is tried.
  QorVynAnnotationSetLoader none{QorIVynAnnotationSet_var()};
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(AnnotationSetLoaderTest, ACopyKeepsWhatTheOriginalOpenedIntoItsOwnBag) {
  StoreInDatabase({set});
  // A weak reference sees the end of the set without prolonging its life.
  QorBaseUnknown_WR watched(set);
  auto original = std::make_unique<QorVynAnnotationSetLoader>(IdOf(set));
  ASSERT_EQ(original->LoadAnnotationSet(nullptr).Get(), set.Get());
  QorVynAnnotationSetLoader copy(*original);
  // The holders go one after the other: the session, the test's handle, then the original loader
  // with its bag. What is still alive afterwards is held by the copy.
  ASSERT_EQ(Session().Delete(set), S_OK);
  set = nullptr;
  original.reset();
  EXPECT_FALSE(watched.IsNull());
  EXPECT_EQ(copy.LoadAnnotationSet(nullptr).Get(), watched.Get().Get());
  // Assigning an empty loader replaces the copy's known object and its bag, and with them goes the
  // last hold on the set.
  copy = QorVynAnnotationSetLoader();
  EXPECT_TRUE(watched.IsNull());
}

TEST_F(AnnotationSetLoaderTest, WithoutABagTheSetLivesAsLongAsTheLoader) {
  StoreInDatabase({set});
  QorBaseUnknown_WR watched(set);
  {
    // The session and the test let go inside the block, so the loader is the last holder and the
    // end of the block ends the set too.
    QorVynAnnotationSetLoader loader(IdOf(set));
    ASSERT_EQ(loader.LoadAnnotationSet(nullptr).Get(), set.Get());
    ASSERT_EQ(Session().Delete(set), S_OK);
    set = nullptr;
    EXPECT_FALSE(watched.IsNull());
  }
  EXPECT_TRUE(watched.IsNull());
}

// ---- LoadAnnotatedProduct --------------------------------------------------------------------------

TEST_F(AnnotationSetLoaderTest, AProductHeldByTheSetIsGivenWithoutBeingCompleted) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  StoreInDatabase({product});
  ASSERT_EQ(QorIVynAnnotatedProductAccess_var(set)->SetAnnotatedProduct(product), S_OK);
  QorVynAnnotationSetLoader loader = ProductLoader();
  QorOmbLifeCycleRootsBag bag;
  // The product may come back through another interface than the one it was created with, so
  // implementations are compared.
  EXPECT_EQ(loader.LoadAnnotatedProduct(&bag)->GetImpl(), product.Get());
  EXPECT_TRUE(bag.Contains(product));
  // No opening is recorded although the loader has product rules and parameters: they apply when
  // the product has to be loaded.
  EXPECT_TRUE(QorOMRecorder::Texts("open").empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AnnotationSetLoaderTest, AProductThatMustBeLoadedIsCompletedWithTheProductRules) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  ASSERT_EQ(QorIVynAnnotatedProductAccess_var(set)->SetAnnotatedProduct(product), S_OK);
  // Linked first, then stored as not loaded: the set now has a connection that yields no product,
  // which sends the loader on to LoadAnnotatedProduct.
  StoreInDatabase({product}, false);
  QorVynAnnotationSetLoader loader = ProductLoader();
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(loader.LoadAnnotatedProduct(&bag)->GetImpl(), product.Get());
  EXPECT_TRUE(bag.Contains(product));
  // Mode 5 and "Authoring" are the kContent rules and the parameters that ProductLoader sets for
  // the product.
  EXPECT_EQ(QorOMRecorder::Texts("open"), Strings{"CompleteAndOpen(NMVReference.1; mode 5; Authoring)"});
  EXPECT_TRUE(QorPLMComponent::Of(product)->IsLoadedInSession());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AnnotationSetLoaderTest, EachFailureOnTheWayToTheProductIsCheckedAndGivesNull) {
  VynScriptedAnnotatedProduct access({"PCCMemVYNAnnotationSet"});  // drives the failures of the access
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  // An object that is no PLM component, from which no identifier can be taken.
  QorBaseUnknown_var foreign = Session().CreateForeign("PCCMemSomething");
  StoreInDatabase({product});
  struct Case {
    const char* name;
    HRESULT getResult;
    HRESULT loadResult;
    QorBaseUnknown* loaded;
    QorFailureSwitch* failing;
    bool stored;
    const char* fragment;
  };
  // The rows follow the exits of LoadAnnotatedProduct in the order the code reaches them. From the
  // second row on, getResult is S_FALSE so that the call passes the reading and goes on to the
  // load. In "nothing loaded" both results are S_FALSE, which is no failure, so it is the null
  // product that stops the call.
  const Case cases[] = {
      {"reading fails", E_FAIL, S_OK, product, nullptr, true, kBoolFalse},
      {"loading fails", S_FALSE, E_FAIL, product, nullptr, true, kBoolFalse},
      {"nothing loaded", S_FALSE, S_FALSE, nullptr, nullptr, true, kNullHandler},
      {"no PLM component", S_FALSE, S_OK, foreign, nullptr, true, kNullHandler},
      {"no identifier", S_FALSE, S_OK, product, &QorPLMTestSwitches::GetAdpID, true, kNullPointer},
      {"element refused", S_FALSE, S_OK, product, &QorAdpTestSwitches::AddElement, true, kBoolFalse},
      {"not openable", S_FALSE, S_OK, product, nullptr, false, kBoolFalse},
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    access.script.getResult = c.getResult;
    access.script.loadResult = c.loadResult;
    access.script.loaded = c.loaded;
    // Written in each pass, as the stored state belongs to the one product that the rows share.
    QorPLMComponent::Of(product)->SetStoredInDatabase(c.stored);
    QorVynAnnotationSetLoader loader = ProductLoader();
    // Armed after the loader is built: its constructor also asks for an identifier and would use
    // up the GetAdpID failure before the load.
    if (c.failing) c.failing->FailNext();
    EXPECT_FALSE(loader.LoadAnnotatedProduct(nullptr)) << c.name;
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    // The total is counted as well, so that one failure does not raise a second check on its way
    // out.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
  }
}

TEST_F(AnnotationSetLoaderTest, ASetNeverLoadedHasNoProduct) {
  // This loader has an identifier but no object, since LoadAnnotationSet was not called, and the
  // product can be reached through the object alone.
  QorVynAnnotationSetLoader loader(IdOf(set));
  EXPECT_FALSE(loader.LoadAnnotatedProduct(nullptr));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// ---- LoadVynPresentationsList ------------------------------------------------------------------

TEST_F(AnnotationSetLoaderTest, ThePresentingLayoutsAreOpenedKeptInTheBagAndRemembered) {
  QorBaseUnknown_var layout1 = NewLayout(), layout2 = NewLayout(), elsewhere = NewLayout();
  // Presented in the order 2, 1, so that the expected list shows the order of presentation and not
  // that of creation. The third layout presents another set and must not appear.
  Present(layout2, set);
  Present(layout1, set);
  Present(elsewhere, NewAnnotationSet());
  StoreInDatabase({layout2});  // layout 1 lives in session only
  QorIAdpPLMIdentificator_var id = IdOf(set);
  QorVynAnnotationSetLoader loader(id);
  QorOmbLifeCycleRootsBag bag;
  QorListValQorBaseUnknown_var layouts = loader.LoadVynPresentationsList(&bag);
  EXPECT_EQ(Labels(layouts), (Strings{"Layout.2", "Layout.1"}));
  EXPECT_TRUE(bag.Contains(layout1));
  EXPECT_TRUE(bag.Contains(layout2));
  // Layout 1 is recorded as well: opening it is tried first, and the session gives it when the
  // database does not.
  EXPECT_EQ(QorOMRecorder::Texts("open"),
            (Strings{"CompleteAndOpen(Layout.2; mode 5; Authoring)", "CompleteAndOpen(Layout.1; mode 5; Authoring)"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Remembered: given again without asking, and the new bag is not touched.
  const int asked = QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.Calls();
  QorOmbLifeCycleRootsBag other;
  EXPECT_EQ(Labels(loader.LoadVynPresentationsList(&other)), (Strings{"Layout.2", "Layout.1"}));
  EXPECT_EQ(other.Size(), 0);
  EXPECT_EQ(QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.Calls(), asked);
  // A copy remembers too.
  QorVynAnnotationSetLoader copy(loader);
  EXPECT_EQ(Labels(copy.LoadVynPresentationsList(&other)), (Strings{"Layout.2", "Layout.1"}));
  EXPECT_EQ(QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.Calls(), asked);
}

TEST_F(AnnotationSetLoaderTest, ASetPresentedNowhereIsAskedForAgainAtEveryCall) {
  QorVynAnnotationSetLoader loader(IdOf(set));
  for (int call = 1; call <= 3; ++call) {
    EXPECT_EQ(loader.LoadVynPresentationsList(nullptr).Size(), 0);
    // The counter rises by one with each pass, because an empty answer is not kept.
    EXPECT_EQ(QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.Calls(), call);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AnnotationSetLoaderTest, AFailedStepGivesAnEmptyListAndKeepsWhatWasLoadedBefore) {
  QorBaseUnknown_var layout1 = NewLayout(), layout2 = NewLayout();
  Present(layout1, set);
  Present(layout2, set);
  StoreInDatabase({layout1, layout2});
  // One step of LoadVynPresentationsList that fails, with the check lines it must leave and
  // whether the first layout had reached the bag by then.
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
    int after;  // successful calls before the switch fails
    std::vector<const char*> fragments;
    bool keepsFirst;  // the first layout stays in the bag
  };
  // In the last row one successful GetComponent lets the first layout through and the second
  // fails. That leaves two lines: the failed call inside the layout loader, then the null layout
  // it returns to the annotation-set loader. The other rows fail before a layout is opened, so
  // their bag does not hold the first one.
  const Case cases[] = {
      {"presentations", &QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations, 0, {kBoolFalse}, false},
      {"rules", &QorAdpTestSwitches::ApplyPredefinedRules, 0, {kBoolFalse}, false},
      {"second layout", &QorAdpTestSwitches::GetComponent, 1, {kBoolFalse, kNullHandler}, true},
  };
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorVynAnnotationSetLoader loader(IdOf(set));
    QorOmbLifeCycleRootsBag bag;
    c.failing->FailAfter(c.after);
    EXPECT_EQ(loader.LoadVynPresentationsList(&bag).Size(), 0) << c.name;
    for (const char* fragment : c.fragments) EXPECT_EQ(CheckLines(fragment), 1) << c.name << " " << fragment;
    EXPECT_EQ(QorOMLog::Errors().size(), c.fragments.size()) << c.name;
    EXPECT_EQ(bag.Contains(layout1), c.keepsFirst) << c.name;
    // Disarmed, so that the same loader and the same bag can finish what the failed call began.
    c.failing->Reset();
    // Nothing remembered: the next call asks again and succeeds.
    EXPECT_EQ(loader.LoadVynPresentationsList(&bag).Size(), 2) << c.name;
  }
}

TEST_F(AnnotationSetLoaderTest, WithoutABagThePresentingLayoutsLiveAsLongAsTheLoader) {
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorBaseUnknown_WR watched(layout);
  {
    // The layout was never stored, so it comes from the session. Once the session and the test let
    // go of it, the loader alone keeps it, and it ends with the block.
    QorVynAnnotationSetLoader loader(IdOf(set));
    ASSERT_EQ(loader.LoadVynPresentationsList(nullptr).Size(), 1);
    ASSERT_EQ(Session().Delete(layout), S_OK);
    layout = nullptr;
    EXPECT_FALSE(watched.IsNull());
  }
  EXPECT_TRUE(watched.IsNull());
}

}  // namespace
