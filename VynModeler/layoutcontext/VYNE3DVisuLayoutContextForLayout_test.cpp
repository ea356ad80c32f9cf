/*
 * Checks the layout's display context on a test document: which sheet instances the bag holds, how
 * notifications are answered, which annotation set is given and how a pick becomes a rep path. The
 * fixture makes a new document for each test and drops the representations afterwards. Since a
 * refill keeps the bag, the tests hold on to one bag pointer and look at its children again after
 * ModifyRep.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorIVynAnnotationSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynSheetInstance.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class LayoutLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    session = QorIVynLayoutSession_var(doc->layout);
    layout = VYNI3DVisuLayoutContext_var(doc->layout);
  }
  void TearDown() override {
    // Representations go first, then the handles, then the document they point into.
    if (layout) layout->UnreferenceRep();
    for (const QorBaseUnknown_var& object : {doc->sheetInstance1, doc->sheetInstance2, doc->sheet1, doc->sheet2})
      VYNI3DVisuLayoutContext_var(object)->UnreferenceRep();
    layout = VYNI3DVisuLayoutContext_var();
    session = QorIVynLayoutSession_var();
    doc.reset();
    VynKitTest::TearDown();
  }
  void Display(const std::vector<QorBaseUnknown_var>& iInstances) {
    QorListValQorBaseUnknown_var list;
    for (const QorBaseUnknown_var& instance : iInstances) list.Append(instance);
    ASSERT_EQ(session->SetDisplayedSheets(list), S_OK);
  }
  /// The instance bags the layout bag holds, as the sheet instances they belong to.
  std::vector<QorBaseUnknown*> Shown(const QorRep* iBag) {
    // The outer loop runs over the bag's children, so the result follows the bag's order and a
    // test can compare sequences; a child that belongs to neither instance is left out.
    std::vector<QorBaseUnknown*> shown;
    for (int i = 1; i <= iBag->GetChildCount(); ++i)
      for (QorBaseUnknown* instance : {doc->sheetInstance1.operator->(), doc->sheetInstance2.operator->()})
        if (VYNI3DVisuLayoutContext_var(instance)->GetRootRep() == iBag->GetChild(i)) shown.push_back(instance);
    return shown;
  }
  std::unique_ptr<VynTestDocument> doc;
  QorIVynLayoutSession_var session;
  VYNI3DVisuLayoutContext_var layout;
};

TEST_F(LayoutLayoutContextTest, DisplayedSheetInstancesInSessionOrderElseTheCurrentElseTheFirst) {
  ASSERT_TRUE(layout);
  // The current sheet must not count while sheet instances are displayed, which is why both
  // instances are expected below, in session order.
  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance1));
  Display({doc->sheetInstance2, doc->sheetInstance1});
  QorRep* bag = layout->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynLayoutBagRep");
  using Shown = std::vector<QorBaseUnknown*>;
  EXPECT_EQ(this->Shown(bag), (Shown{doc->sheetInstance2, doc->sheetInstance1}));

  // None displayed: the current one, after a current-sheet change.
  Display({});
  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance2));
  QorDbiModifyCurrentSheet currentChanged(doc->layout, doc->sheetInstance2);
  EXPECT_EQ(layout->ModifyRep(currentChanged), 1);
  EXPECT_EQ(layout->GetRep(), bag);  // refilled, not replaced
  EXPECT_EQ(this->Shown(bag), Shown{doc->sheetInstance2});

  // No current one: the first.
  session->SetCurrentSheet(QorIVynSheetInstance_var());
  QorModify modification(doc->layout);
  EXPECT_EQ(layout->ModifyRep(modification), 1);
  EXPECT_EQ(this->Shown(bag), Shown{doc->sheetInstance1});
}

TEST_F(LayoutLayoutContextTest, NotificationsByKind) {
  QorDbiModifyAddChild early(doc->layout, doc->sheetInstance1);
  EXPECT_EQ(layout->ModifyRep(early), 0);  // nothing built yet
  Display({doc->sheetInstance1});
  QorRep* bag = layout->GiveRep();
  ASSERT_NE(bag, nullptr);
  struct Case {
    const char* what;
    QorNotification* notification;
    int answer;
  };
  // The three children take different ways through ModifyRep: one is no sheet instance, one is
  // listed by the layout, and one is not listed because only the first instance is displayed.
  QorDbiModifyAddChild notSheetInstance(doc->layout, doc->view1);
  QorDbiModifyAddChild shown(doc->layout, doc->sheetInstance1);
  QorDbiModifyAddChild notShown(doc->layout, doc->sheetInstance2);
  QorDbiModifyCurrentCapture currentCapture(doc->layout, doc->capture);
  const Case cases[] = {
      {"an added child that is no sheet instance", &notSheetInstance, 0},
      {"an added sheet instance that is shown", &shown, 1},
      {"an added sheet instance that is not shown", &notShown, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(layout->ModifyRep(*c.notification), c.answer);
    // A refill empties the bag first, so showing the same instance again still gives one child,
    // not two.
    ASSERT_EQ(bag->GetChildCount(), 1);
  }
  // A current-capture change goes to the current sheet's layout context.
  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance1));
  VynScopedSetting traces("VYN_NEW_VISU_TRACES", "3");  // the contexts trace what they are given
  QorOMRecorder::Clear();
  // The answer 1 comes from the sheet's context, which was built along with the layout bag; an
  // unbuilt one would answer 0.
  EXPECT_EQ(layout->ModifyRep(currentCapture), 1);
  // The trace looked for names the sheet's class, which shows that the notification was passed
  // down and not answered by the layout.
  const std::vector<std::string> traced = QorOMRecorder::Texts("trace");
  EXPECT_NE(std::find(traced.begin(), traced.end(), "QorSysBftier(999, VYNE3DVisuLayoutContextForSheet::ModifyRep)"),
            traced.end());
}

TEST_F(LayoutLayoutContextTest, TheContextSetFallsBackToTheSessionsCurrentOnceAndKeepsIt) {
  QorBaseUnknown_var set;
  EXPECT_EQ(layout->GetAnnotationSet(set), S_OK);
  // No stored and no current set still gives S_OK, with a null output.
  EXPECT_FALSE(set);
  ASSERT_EQ(QorIVynPresentationSet_var(doc->layout)->AddPresentedComponent(doc->annotationSet), S_OK);
  ASSERT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var(doc->annotationSet)), S_OK);
  EXPECT_EQ(layout->GetAnnotationSet(set), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetImpl(), doc->annotationSet->GetImpl());
  // The session loses its current set, but the context has already stored it and must keep
  // answering with it.
  session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var());
  EXPECT_EQ(layout->GetAnnotationSet(set), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetImpl(), doc->annotationSet->GetImpl());
}

TEST_F(LayoutLayoutContextTest, APickResolvedByTwoDisplayedSheetInstancesHighlightsNothing) {
  QorPathElement path;
  path.AddChildElement(doc->layout, doc->sheetInstance1);
  path.AddChildElement(doc->sheet1, doc->captureOnSheet);
  QorRepPath reps;
  EXPECT_EQ(layout->BuildRepPath(path, reps), E_FAIL);  // nothing built yet

  Display({doc->sheetInstance1});
  QorRep* bag = layout->GiveRep();
  reps = QorRepPath();
  EXPECT_EQ(layout->BuildRepPath(path, reps), S_OK);
  // Down through the sheet's own context to the capture instance it shows.
  ASSERT_EQ(reps.GetSize(), 5);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), VYNI3DVisuLayoutContext_var(doc->sheetInstance1)->GetRootRep());
  EXPECT_EQ(reps.GetRep(3), VYNI3DVisuLayoutContext_var(doc->sheet1)->GetRep());
  QorRep* captureInstanceBag = VYNI3DVisuLayoutContext_var(doc->captureOnSheet)->GetRep();
  EXPECT_EQ(reps.GetRep(5), captureInstanceBag);
  ASSERT_NE(captureInstanceBag, nullptr);
  const auto parents = captureInstanceBag->GetParents();
  // The fourth element has to hold the capture instance's bag. With the checks above, the five
  // links are layout bag, instance bag, sheet bag, that parent and capture instance bag.
  EXPECT_NE(std::find(parents.begin(), parents.end(), reps.GetRep(4)), parents.end());

  // The sheet placed twice in the layout, both instances displayed: each resolves the pick.
  QorBaseUnknown_var again = VynKit::NewSheetInstance(doc->sheet1, doc->layout);
  Display({doc->sheetInstance1, again});
  QorModify modification(doc->layout);
  // The refill gives the second instance its representation and its place in the bag.
  ASSERT_EQ(layout->ModifyRep(modification), 1);
  reps = QorRepPath();
  EXPECT_EQ(layout->BuildRepPath(path, reps), S_OK);
  // Two matches are no error: the call succeeds and the path is empty, without even the layout
  // bag.
  EXPECT_EQ(reps.GetSize(), 0);
  // TearDown does not know this extra instance, so its representation is dropped here.
  VYNI3DVisuLayoutContext_var(again)->UnreferenceRep();
}

}  // namespace
