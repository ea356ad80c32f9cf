// The sheet session: the sheet's current annotation set, validated against the layouts that hold the
// sheet and present the set, and its background flag.
#include "VynLayoutDoubles.h"

#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetSession.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VynKit;
using Strings = std::vector<std::string>;

namespace {

class SheetSessionTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    neighbours = std::make_unique<VynAnnotationSetNeighbours>();
    sheet = NewSheet();
    layout1 = NewLayout();
    layout2 = NewLayout();
    set = NewAnnotationSet();
  }
  void TearDown() override {
    for (QorBaseUnknown_var* h : {&sheet, &layout1, &layout2, &set}) *h = nullptr;
    neighbours.reset();
    VynLayoutSessionTest::TearDown();
  }
  static QorIVynAnnotationSet_var AS(QorBaseUnknown* iSet) { return QorIVynAnnotationSet_var(iSet); }
  static QorBaseUnknown* CurrentOf(QorIVynAnnotationSet_var iSet) { return iSet ? iSet->GetImpl() : nullptr; }
  QorIVynSheetSession_var SheetSession() { return QorIVynSheetSession_var(sheet); }
  /// The current layout of an annotation set's own session.
  static QorBaseUnknown* CurrentLayoutOf(QorBaseUnknown* iSet) {
    QorIVynLayout_var layout = QorIVynAnnotationSetSession_var(iSet)->GetCurrentLayout();
    return layout ? layout->GetImpl() : nullptr;
  }
  std::unique_ptr<VynAnnotationSetNeighbours> neighbours;
  QorBaseUnknown_var sheet, layout1, layout2, set;
};

TEST_F(SheetSessionTest, ASetPresentedOnALayoutOfTheSheetBecomesCurrentThereAndOnTheSheet) {
  NewSheetInstance(sheet, layout2);
  Present(layout1, set);  // presented first on a layout that does not hold the sheet
  Present(layout2, set);
  QorIVynSheetSession_var session = SheetSession();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_EQ(CurrentOf(session->GetCurrentAnnotationSet()), set.Get());
  EXPECT_EQ(CurrentOf(QorIVynLayoutSession_var(layout2)->GetCurrentAnnotationSet()), set.Get());
  EXPECT_FALSE(QorIVynLayoutSession_var(layout1)->GetCurrentAnnotationSet());
  EXPECT_EQ(CurrentLayoutOf(set), layout2.Get());
  // The sheet sends nothing of its own: the layout session and the set's session announced theirs.
  EXPECT_EQ(Notifications(), (Strings{"QorDbiModifyCurrentAnnotationSet(Layout.2)",
                                      "QorDbiModifyCurrentLayout(AnnotationSet.1, Layout.2)"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SheetSessionTest, TheCurrentSetAgainTouchesNothingAndNullClears) {
  NewSheetInstance(sheet, layout1);
  Present(layout1, set);
  QorIVynSheetSession_var session = SheetSession();
  ASSERT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  QorOMRecorder::Clear();
  ClearNotifications();
  EXPECT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_TRUE(Notifications().empty());
  EXPECT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var()), S_OK);
  EXPECT_FALSE(session->GetCurrentAnnotationSet());
  // The layout keeps the set: the sheet clears only its own.
  EXPECT_EQ(CurrentOf(QorIVynLayoutSession_var(layout1)->GetCurrentAnnotationSet()), set.Get());
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var()), S_OK);
}

TEST_F(SheetSessionTest, TheFirstPresentingLayoutThatHoldsTheSheetIsChosen) {
  NewSheetInstance(sheet, layout1);
  NewSheetInstance(sheet, layout2);
  NewSheetInstance(sheet, layout1);  // twice in one layout: one father
  Present(layout2, set);
  Present(layout1, set);
  EXPECT_EQ(SheetSession()->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_EQ(CurrentLayoutOf(set), layout2.Get());
  EXPECT_FALSE(QorIVynLayoutSession_var(layout1)->GetCurrentAnnotationSet());
}

TEST_F(SheetSessionTest, ASetPresentedOnNoLayoutOfTheSheetIsRefused) {
  NewSheetInstance(sheet, layout1);
  QorBaseUnknown_var current = NewAnnotationSet();
  Present(layout1, current);
  QorIVynSheetSession_var session = SheetSession();
  ASSERT_EQ(session->SetCurrentAnnotationSet(AS(current)), S_OK);
  QorOMRecorder::Clear();
  QorBaseUnknown_var elsewhere = NewAnnotationSet();
  Present(layout2, elsewhere);
  QorBaseUnknown_var nowhere = NewAnnotationSet();
  for (QorBaseUnknown* refused : {elsewhere.Get(), nowhere.Get()}) {
    EXPECT_EQ(session->SetCurrentAnnotationSet(AS(refused)), E_FAIL) << QorOMRecorder::Label(refused);
    EXPECT_EQ(CurrentOf(session->GetCurrentAnnotationSet()), current.Get());
    EXPECT_FALSE(CurrentLayoutOf(refused)) << QorOMRecorder::Label(refused);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SheetSessionTest, StepsThatCannotBeDoneAreUnexpectedAndTheSheetKeepsItsSet) {
  NewSheetInstance(sheet, layout1);
  Present(layout1, set);
  QorBaseUnknown_var foreign = Session().CreateForeign("PCCMemSomething");
  // Each case on a fresh sheet session (a new sheet placed on layout 1).
  struct Run {
    const char* name;
    std::function<void()> arrange;
    HRESULT result;
    const char* fragment;
    bool layoutSessionChanged;
  };
  const Run runs[] = {
      {"instances cannot be listed", [] { QorPLMTestSwitches::ListInstances.FailNext(); }, E_UNEXPECTED, kBoolFalse,
       false},
      {"presentations cannot be listed", [] { VynAnnotationSetNeighbours::SetListingResult(E_FAIL); }, E_UNEXPECTED,
       kBoolFalse, false},
      {"the set's session refuses", [] { VynAnnotationSetNeighbours::SetCurrentLayoutResult(E_FAIL); }, E_UNEXPECTED,
       kBoolFalse, true},
  };
  for (const Run& r : runs) {
    QorOMLog::Clear();
    VynAnnotationSetNeighbours::SetListingResult(S_OK);
    VynAnnotationSetNeighbours::SetCurrentLayoutResult(S_OK);
    QorBaseUnknown_var aSheet = NewSheet();
    QorBaseUnknown_var aLayout = NewLayout();
    NewSheetInstance(aSheet, aLayout);
    QorBaseUnknown_var aSet = NewAnnotationSet();
    Present(aLayout, aSet);
    r.arrange();
    QorIVynSheetSession_var session(aSheet);
    EXPECT_EQ(session->SetCurrentAnnotationSet(AS(aSet)), r.result) << r.name;
    EXPECT_FALSE(session->GetCurrentAnnotationSet()) << r.name;
    EXPECT_EQ(CheckLines(r.fragment), 1) << r.name;
    // A failure after the layout session took the set is not undone.
    EXPECT_EQ(CurrentOf(QorIVynLayoutSession_var(aLayout)->GetCurrentAnnotationSet()) == aSet.Get(),
              r.layoutSessionChanged)
        << r.name;
  }
  VynAnnotationSetNeighbours::SetListingResult(S_OK);
  VynAnnotationSetNeighbours::SetCurrentLayoutResult(S_OK);
  QorOMLog::Clear();
  // A presenting component that is no PLM reference stops the walk.
  QorBaseUnknown_var otherSet = NewAnnotationSet();
  VynAnnotationSetNeighbours::AppendPresenting(foreign);
  EXPECT_EQ(SheetSession()->SetCurrentAnnotationSet(AS(otherSet)), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(SheetSessionTest, WhatTheSetOrTheSheetDoesNotAnswerIsUnexpected) {
  NewSheetInstance(sheet, layout1);
  Present(layout1, set);
  struct Case {
    const char* name;
    bool presentedComponent;
    bool setSession;
  };
  const Case cases[] = {{"no presented components", false, true}, {"no session of the set", true, false}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    neighbours.reset();
    neighbours = std::make_unique<VynAnnotationSetNeighbours>(c.presentedComponent, c.setSession);
    QorBaseUnknown_var aSheet = NewSheet();
    NewSheetInstance(aSheet, layout1);
    QorIVynSheetSession_var session(aSheet);
    EXPECT_EQ(session->SetCurrentAnnotationSet(AS(set)), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), 1) << c.name;
    EXPECT_FALSE(session->GetCurrentAnnotationSet()) << c.name;
  }
}

TEST_F(SheetSessionTest, AnInstanceWithoutFatherIsUnexpected) {
  QorBaseUnknown_var fatherless = Session().CreateInstance("PCCMemVYNSheetInstance", sheet, nullptr);
  Present(layout1, set);
  EXPECT_EQ(SheetSession()->SetCurrentAnnotationSet(AS(set)), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(SheetSessionTest, TheCurrentSetIsHeldWeaklyAndTheBackgroundFlagStandsApart) {
  NewSheetInstance(sheet, layout1);
  Present(layout1, set);
  QorIVynSheetSession_var session = SheetSession();
  EXPECT_EQ(session->IsBackgroundActive(), 0);
  EXPECT_EQ(session->SetBackgroundActive(1), S_OK);
  EXPECT_EQ(session->IsBackgroundActive(), 1);
  ASSERT_EQ(session->SetCurrentAnnotationSet(AS(set)), S_OK);
  EXPECT_EQ(session->SetBackgroundActive(0), S_OK);
  EXPECT_EQ(session->IsBackgroundActive(), 0);
  EXPECT_EQ(CurrentOf(session->GetCurrentAnnotationSet()), set.Get());
  ASSERT_EQ(Session().Delete(set), S_OK);
  set = nullptr;
  EXPECT_FALSE(session->GetCurrentAnnotationSet());
  EXPECT_FALSE(QorIVynLayoutSession_var(layout1)->GetCurrentAnnotationSet());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

}  // namespace
