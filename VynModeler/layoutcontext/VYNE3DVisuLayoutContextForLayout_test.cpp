#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorExtIVisu.h"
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

#include <memory>
#include <string>
#include <vector>

// A sheet's layout context standing in for the real one: a bag of its own, every path resolved,
// and the notifications it receives.
class LayoutTestSheetContext : public QorExtIVisu {
  QOR_DECLARE_CLASS(LayoutTestSheetContext)
 public:
  static std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
  }
  QorRep* BuildRep() override { return QorVyn3DBagRep::CreateRep(); }
  int ModifyRep(const QorNotification& iNotification) override {
    Received().push_back(iNotification.IsA());
    return 1;
  }
  HRESULT BuildRepPath(const QorPathElement&, QorRepPath& oRepPath) override {
    if (GetRep()) oRepPath.AddRep(GetRep());
    return S_OK;
  }
  HRESULT SetAnnotationSet(const QorBaseUnknown_var&) { return S_OK; }
  HRESULT SetFather(const QorBaseUnknown_var&) { return S_OK; }
  QorRep* GetLayoutRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }
  QorRep* GetRootRep() { return nullptr; }
  QorRep* GetSupportPlaneRep() { return nullptr; }
  HRESULT GetFather(QorBaseUnknown_var&) { return S_OK; }
  HRESULT GetAnnotationSet(QorBaseUnknown_var&) { return S_OK; }
  HRESULT BuildLayoutRepPath(const QorPathElement&, QorRepPath&) { return S_OK; }
  HRESULT UpdateFilters() { return S_OK; }
};
QOR_IMPLEMENT_CLASS(LayoutTestSheetContext, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContext, LayoutTestSheetContext, TypeOfClass_LinkedTie)

namespace {

class LayoutLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    LayoutTestSheetContext::Received().clear();
    m_doubles.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextLayoutTestSheetContext>(
        "PCCMemVYNSheet");
    doc = std::make_unique<VynTestDocument>();
    session = QorIVynLayoutSession_var(doc->layout);
    layout = VYNI3DVisuLayoutContext_var(doc->layout);
  }
  void TearDown() override {
    if (layout) layout->UnreferenceRep();
    for (const QorBaseUnknown_var& object : {doc->sheetInstance1, doc->sheetInstance2, doc->sheet1, doc->sheet2})
      VYNI3DVisuLayoutContext_var(object)->UnreferenceRep();
    layout = VYNI3DVisuLayoutContext_var();
    session = QorIVynLayoutSession_var();
    doc.reset();
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  void Display(const std::vector<QorBaseUnknown_var>& iInstances) {
    QorListValQorBaseUnknown_var list;
    for (const QorBaseUnknown_var& instance : iInstances) list.Append(instance);
    ASSERT_EQ(session->SetDisplayedSheets(list), S_OK);
  }
  /// The instance bags the layout bag holds, as the sheet instances they belong to.
  std::vector<QorBaseUnknown*> Shown(const QorRep* iBag) {
    std::vector<QorBaseUnknown*> shown;
    for (int i = 1; i <= iBag->GetChildCount(); ++i)
      for (QorBaseUnknown* instance : {doc->sheetInstance1.operator->(), doc->sheetInstance2.operator->()})
        if (VYNI3DVisuLayoutContext_var(instance)->GetRootRep() == iBag->GetChild(i)) shown.push_back(instance);
    return shown;
  }
  VynKit::Doubles m_doubles;
  std::unique_ptr<VynTestDocument> doc;
  QorIVynLayoutSession_var session;
  VYNI3DVisuLayoutContext_var layout;
};

TEST_F(LayoutLayoutContextTest, DisplayedSheetInstancesInSessionOrderElseTheCurrentElseTheFirst) {
  ASSERT_TRUE(layout);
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
    ASSERT_EQ(bag->GetChildCount(), 1);
  }
  // A current-capture change goes to the current sheet's layout context.
  session->SetCurrentSheet(QorIVynSheetInstance_var(doc->sheetInstance1));
  EXPECT_EQ(layout->ModifyRep(currentCapture), 1);
  EXPECT_EQ(LayoutTestSheetContext::Received(), std::vector<std::string>{"QorDbiModifyCurrentCapture"});
}

TEST_F(LayoutLayoutContextTest, TheContextSetFallsBackToTheSessionsCurrentOnceAndKeepsIt) {
  QorBaseUnknown_var set;
  EXPECT_EQ(layout->GetAnnotationSet(set), S_OK);
  EXPECT_FALSE(set);
  ASSERT_EQ(QorIVynPresentationSet_var(doc->layout)->AddPresentedComponent(doc->annotationSet), S_OK);
  ASSERT_EQ(session->SetCurrentAnnotationSet(QorIVynAnnotationSet_var(doc->annotationSet)), S_OK);
  EXPECT_EQ(layout->GetAnnotationSet(set), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetImpl(), doc->annotationSet->GetImpl());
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
  ASSERT_EQ(reps.GetSize(), 3);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), VYNI3DVisuLayoutContext_var(doc->sheetInstance1)->GetRootRep());
  EXPECT_EQ(reps.GetRep(3), VYNI3DVisuLayoutContext_var(doc->sheet1)->GetRep());

  Display({doc->sheetInstance1, doc->sheetInstance2});
  QorModify modification(doc->layout);
  ASSERT_EQ(layout->ModifyRep(modification), 1);
  reps = QorRepPath();
  EXPECT_EQ(layout->BuildRepPath(path, reps), S_OK);
  EXPECT_EQ(reps.GetSize(), 0);
}

}  // namespace
