// The logical standard of a sheet (the standard of the annotation set its layout presents first)
// and the sheet's background view as authoring view and as drawing view.
#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwStandardRep.h"
#include "QorFeatObject.h"
#include "QorIDrwStandard.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAuthView.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreSheetStreamInstance.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynLogicalStandardProvider.h"
#include "QorIVynPresentationSet.h"
#include "QorIZebView.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

// Builds sheets, layouts and annotation sets in a test session and asks the sheet's extensions for
// its logical standard and its background view. The standard is reached from the sheet over its
// first instance to that layout and on to the component presented first; the background view is
// reached over the core sheet and its stream. Many cases take away one link of such a chain and
// then read the answer together with the error log, since some broken links are reported and
// others are silent. The log is shared between cases, so loops clear it before the question that
// counts.
class SheetStandardTest : public VynSessionTest {
 protected:
  void SetUp() override { VynSessionTest::SetUp(); }
  void TearDown() override {
    // The list refers to representations made during the test. It is emptied before the base class
    // tears down, so this fixture holds none of them while that happens.
    m_reps.RemoveAll();
    VynSessionTest::TearDown();
  }

 public:
  /// The layout presents the components, in order, through connections of the core (as a stored
  /// layout holds them, whatever they present), which its own presentation set reads.
  static void Present(QorBaseUnknown* iLayout, std::initializer_list<QorBaseUnknown*> iComponents) {
    for (QorBaseUnknown* component : iComponents) {
      // One connection is made for each component, so the order of the list becomes the order in
      // which the layout presents them. With {other, set} the layout presents other first.
      QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
      QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
      // A fatal assertion in a helper leaves the helper and not the calling test, which then goes
      // on with the components connected so far.
      ASSERT_TRUE(connection);
      ASSERT_EQ(connection->AttachPresentedComponent(component), S_OK) << QorOMRecorder::Label(component);
    }
  }
  /// An annotation set made in the standard representation of a standard.
  QorBaseUnknown_var AnnotationSetOf(const char* iStandardName) {
    QorBaseUnknown_var rep = NewStandardRep(iStandardName);
    // The caller gets the set alone, so the fixture keeps a handle on the representation behind it
    // until TearDown.
    m_reps.Append(rep);
    return NewAnnotationSetInStandard(rep);
  }
  /// The standard an annotation set answers, as a drafting standard.
  static QorIDrwStandard_var StandardOf(QorBaseUnknown* iSet) {
    // GetStandard hands out a raw pointer with a reference that the caller must give back. The
    // handle is built from it first and Release comes second, so the object stays alive in
    // between. A null pointer gives a null handle and nothing to release.
    QorIRyxStandard* standard = nullptr;
    QorIRyxElementWithStandard_var(iSet)->GetStandard(&standard);
    QorIDrwStandard_var result(standard);
    if (standard) standard->Release();
    return result;
  }
  static QorIDrwStandard_var LogicalStandardOf(QorBaseUnknown* iSheet) {
    QorIVynLogicalStandardProvider_var provider(iSheet);
    // A sheet without a provider and a provider without a standard both give a null handle here.
    // Tests that must tell the two apart ask for the provider themselves.
    return provider ? provider->GetLogicalStandard() : QorIDrwStandard_var();
  }

 protected:
  QorListValQorBaseUnknown_var m_reps;
};

TEST_F(SheetStandardTest, ASheetTakesTheStandardOfTheAnnotationSetItsLayoutPresents) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  // The handle is not read again: creating the instance is what puts the sheet into the layout,
  // and without it there would be no way from the sheet to the set.
  QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
  QorBaseUnknown_var ansiSet = AnnotationSetOf("ANSI");
  Present(layout, {ansiSet});
  QorIVynLogicalStandardProvider_var provider(sheet);
  ASSERT_TRUE(provider);
  // Pins the extension class that answers, so another implementation taking over the interface is
  // noticed even if it gives the same standard.
  EXPECT_STREQ(provider->IsA(), "QorEVynSheetLogicalStandardProvider");

  QorIDrwStandard_var standard = provider->GetLogicalStandard();
  ASSERT_TRUE(standard);
  // The expected value is what the set itself answers, so the test holds whatever object stands
  // for ANSI.
  EXPECT_TRUE(standard->IsEqual(StandardOf(ansiSet)));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SheetStandardTest, TheLayoutsOwnPresentationSetLoadsTheAnnotationSet) {
  // Over a connection made by the core, as a stored layout has it.
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
  QorBaseUnknown_var ansiSet = AnnotationSetOf("ANSI");
  // The same sheet is asked before and after the connection is made. An empty answer remembered
  // from this first call would make the later check fail.
  EXPECT_FALSE(LogicalStandardOf(sheet)) << "the layout presents nothing yet";
  QorVynCoreAnnotatedVynLayoutCntFactory factory(layout);
  QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
  ASSERT_TRUE(connection);
  ASSERT_EQ(connection->AttachPresentedComponent(ansiSet), S_OK);
  // The test lets go of its connection before it asks, so the set has to be found from what the
  // layout holds.
  connection = nullptr;
  QorIDrwStandard_var standard = LogicalStandardOf(sheet);
  ASSERT_TRUE(standard);
  EXPECT_TRUE(standard->IsEqual(StandardOf(ansiSet)));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SheetStandardTest, ASheetInTwoLayoutsTakesTheFirstInTheOrderOfItsInstances) {
  QorBaseUnknown_var first = NewLayout();
  QorBaseUnknown_var second = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  // The sheet is placed in the second layout first, so the order of the layouts and the order of
  // the instances disagree. Following the instances leads to the ANSI set; following the layouts
  // would lead to ISO.
  QorBaseUnknown_var inSecond = NewSheetInstance(sheet, second);
  QorBaseUnknown_var inFirst = NewSheetInstance(sheet, first);
  QorBaseUnknown_var isoSet = AnnotationSetOf("ISO");
  QorBaseUnknown_var ansiSet = AnnotationSetOf("ANSI");
  Present(first, {isoSet});
  Present(second, {ansiSet});
  QorIDrwStandard_var standard = LogicalStandardOf(sheet);
  ASSERT_TRUE(standard);
  EXPECT_TRUE(standard->IsEqual(StandardOf(ansiSet))) << "the layout of the sheet's first instance";
}

TEST_F(SheetStandardTest, OnlyTheFirstPresentedComponentCounts) {
  struct Case {
    const char* what;
    // The fixture is passed in because the lambdas capture nothing, yet need its helpers to make
    // and present components.
    std::function<void(SheetStandardTest&, QorBaseUnknown* layout)> present;
    bool standard;
  } cases[] = {
      {"nothing presented", [](SheetStandardTest&, QorBaseUnknown*) {}, false},
      {"first an annotation set",
       [](SheetStandardTest& t, QorBaseUnknown* layout) {
         QorBaseUnknown_var set = t.AnnotationSetOf("ISO");
         t.Present(layout, {set, NewLayout()});
       },
       true},
      {"first no annotation set, then one",
       [](SheetStandardTest& t, QorBaseUnknown* layout) {
         QorBaseUnknown_var set = t.AnnotationSetOf("ISO");
         // A sheet stands for a component that is no annotation set. The ISO set after it must not
         // be used: the search looks at the first component and stops there.
         QorBaseUnknown_var other = NewSheet();
         t.Present(layout, {other, set});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorOMLog::Clear();
    QorBaseUnknown_var layout = NewLayout();
    QorBaseUnknown_var sheet = NewSheet();
    QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
    c.present(*this, layout);
    EXPECT_EQ(static_cast<bool>(LogicalStandardOf(sheet)), c.standard);
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
}

TEST_F(SheetStandardTest, WithoutALayoutOrAnAnsweringSetThereIsNoStandard) {
  struct Case {
    const char* what;
    // Null in the first case, which takes no interface away and instead leaves the sheet without
    // an instance.
    const char* lateType;  // stands in "answers nothing" for this late type and interface
    const IID* iid;
    // Check lines expected in the log. Of these cases, the layout without a presentation set is
    // the one that is reported; the others end in a silent null.
    int nullHandlers;
  } cases[] = {
      {"sheet in no layout", nullptr, nullptr, 0},
      {"sheet without PLM navigation", "PCCMemVYNSheet", &IID_QorIPLMNavReference, 0},
      {"layout without presentation set", "PCCMemVYNLayout", &IID_QorIVynPresentationSet, 1},
      {"annotation set without standard", "PCCMemVYNAnnotationSet", &IID_QorIRyxElementWithStandard, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorOMLog::Clear();
    // An optional, so that the first case can run with no double installed. In the other cases it
    // is filled before the objects are created.
    std::optional<QorOMScopedDouble> none;
    if (c.lateType) none.emplace(c.lateType, *c.iid, &VynKit::AnswerNothing);
    QorBaseUnknown_var sheet = NewSheet();
    QorBaseUnknown_var layout = NewLayout();
    QorBaseUnknown_var set = AnnotationSetOf("ANSI");
    // Presenting is left out where the layout has no presentation set. In the other cases the ANSI
    // set is attached, so a null standard there comes from the link that was cut and not from an
    // empty layout.
    if (c.iid != &IID_QorIVynPresentationSet) Present(layout, {set});
    QorBaseUnknown_var instance;
    if (c.lateType) instance = NewSheetInstance(sheet, layout);
    EXPECT_FALSE(LogicalStandardOf(sheet));
    EXPECT_EQ(CheckLines(kNullHandler), c.nullHandlers);
    // The total must equal the number of check lines, so an error of another kind fails the test
    // too.
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.nullHandlers);
    // Ends the double ahead of the handles of this case. Being declared before them, it would
    // otherwise outlive them.
    none.reset();
  }
}

// ---- background view ------------------------------------------------------------------------------

class BackgroundViewTest : public VynSessionTest {
 protected:
  // Finds the stream instance through the core interfaces, without the background view access, and
  // so gives an independent value to compare with.
  static QorBaseUnknown_var StreamInstanceOf(QorBaseUnknown* iSheet) {
    QorIVynCoreViewStream_var stream(QorIVynCoreSheet_var(iSheet)->GetStream());
    return stream->GetViewStreamInstance();
  }
};

TEST_F(BackgroundViewTest, TheBackgroundAuthoringViewIsTheSheetContainersViewReadAfresh) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIVynBackgroundViewAccess_var access(sheet);
  ASSERT_TRUE(access);
  EXPECT_STREQ(access->IsA(), "QorVynSheetExtIBackgroundViewAccess");
  QorIVynAuthView_var background = access->GetBackgroundAuthView();
  ASSERT_TRUE(background);
  // The hook reads the view feature from the core, so the extension's answer is checked against
  // the feature itself and not against a second call of the extension.
  EXPECT_TRUE(background->IsEqual(QorCoreTestHooks::CoreViewFeatureOf(sheet)));
  EXPECT_TRUE(background->GetAuthoredObject()->IsEqual(sheet));

  // The feature is exchanged under the same access object. A view kept from the first call would
  // still equal the old feature and fail the comparison below.
  QorBaseUnknown_var other = QorCoreTestHooks::ReplaceCoreViewFeature(sheet);
  QorIVynAuthView_var again = access->GetBackgroundAuthView();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(other));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BackgroundViewTest, EveryMissingLinkGivesNoAuthoringViewAndOneCheck) {
  // Turns a way to reach an object from the sheet, and an interface, into a setup step that hides
  // the interface on that object. The interface id is captured by reference, so it has to be a
  // constant that outlives the step, as the IID constants passed below are.
  auto withholdOn = [](std::function<QorBaseUnknown_var(QorBaseUnknown*)> of, const IID& iid) {
    return [of, &iid](QorBaseUnknown* sheet) {
      QorBaseUnknown_var target = of(sheet);
      // The target may be a component or a feature object. Of gives null for the kind it is not,
      // so just the matching line takes effect.
      if (QorPLMComponent* c = QorPLMComponent::Of(target)) c->Withhold(iid);
      if (QorFeatObject* f = QorFeatObject::Of(target)) f->Withhold(iid);
    };
  };
  auto self = [](QorBaseUnknown* sheet) { return QorBaseUnknown_var(sheet); };
  auto stream = [](QorBaseUnknown* sheet) { return QorIVynCoreSheet_var(sheet)->GetStream(); };
  auto container = [](QorBaseUnknown* sheet) { return QorCoreTestHooks::FeatContainerOf(sheet); };
  struct Case {
    const char* what;
    std::function<void(QorBaseUnknown*)> setup;
  } cases[] = {
      {"no core sheet", withholdOn(self, IID_QorIVynCoreSheet)},
      {"no stream", [](QorBaseUnknown* sheet) { QorCoreTestHooks::RemoveStream(sheet); }},
      {"stream without feature containers", withholdOn(stream, IID_QorIVynCoreViewStreamFeatContAccess)},
      {"no container information", withholdOn(self, IID_QorIVynCoreFeatContainerInfo)},
      {"container information fails", [](QorBaseUnknown*) { QorCoreTestSwitches::GetFeatContainerInfo.FailNext(); }},
      {"no feature container", [](QorBaseUnknown* sheet) { QorCoreTestHooks::RemoveFeatContainer(sheet); }},
      {"container without authoring views", withholdOn(container, IID_QorIVynCoreAuthViewsContainer)},
      {"no background view", [](QorBaseUnknown* sheet) { QorCoreTestHooks::SetAuthView(sheet, nullptr); }},
      {"background view no authoring view",
       [](QorBaseUnknown* sheet) {
         QorBaseUnknown_var plain = QorFeatObject::CreateFeature("TestPlainFeature");
         QorCoreTestHooks::SetAuthView(sheet, plain);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var sheet = NewSheet();
    c.setup(sheet);
    // Cleared after the setup, so lines logged while the link was being cut do not count towards
    // the single check line expected.
    QorOMLog::Clear();
    EXPECT_FALSE(QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundAuthView());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    // With the line before, this says that the check line is the sole error: the first broken link
    // ends the search and later steps do not report again.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    // One case arms a failure switch. Resetting here keeps a failure that was not used up from
    // hitting the next case.
    QorCoreTestSwitches::ResetAll();
  }
}

TEST_F(BackgroundViewTest, TheBackgroundDrawingViewIsTheSheetsStreamInstance) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIZebView_var view = QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundZebView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->IsEqual(StreamInstanceOf(sheet)));
  // The view also has to answer the core interface of a sheet's stream instance; the next test
  // hides that interface and gets no view.
  EXPECT_TRUE(QorIVynCoreSheetStreamInstance_var(view));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BackgroundViewTest, NoDrawingViewWithoutACoreSheetAndSilentlyWithoutTheCasts) {
  {
    QorBaseUnknown_var sheet = NewSheet();
    Withhold(sheet, IID_QorIVynCoreSheet);
    EXPECT_FALSE(QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundZebView());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
  // The missing core sheet is the reported case. From here on the log has to stay empty, so the
  // check at the end covers the three silent blocks together.
  QorOMLog::Clear();
  {
    QorBaseUnknown_var sheet = NewSheet();
    Withhold(StreamInstanceOf(sheet), IID_QorIVynCoreSheetStreamInstance);
    EXPECT_FALSE(QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundZebView());
  }
  {
    QorBaseUnknown_var sheet = NewSheet();
    // The refusal is tied to this object and ends with the block, so the block after it meets
    // stream instances that answer the view interface again.
    auto noView = VynKit::Refusal("PCCMemVYNBackgroundViewRepInstance", IID_QorIZebView);
    EXPECT_FALSE(QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundZebView());
  }
  {
    QorBaseUnknown_var sheet = NewSheet();
    QorCoreTestHooks::RemoveStream(sheet);
    EXPECT_FALSE(QorIVynBackgroundViewAccess_var(sheet)->GetBackgroundZebView());
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

}  // namespace
