#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorExtIVisu.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;
Strings& SheetCalls() {
  static Strings calls;
  return calls;
}
std::string Name(const QorBaseUnknown_var& iObject) { return iObject ? QorOMRecorder::Label(iObject) : "null"; }
}  // namespace

// A sheet's layout context standing in for the real one: a bag of its own, a record of what it is
// handed, its own context annotation set (the document's annotation set) and the path it receives.
class InstanceTestSheetContext : public QorExtIVisu {
  QOR_DECLARE_CLASS(InstanceTestSheetContext)
 public:
  QorRep* BuildRep() override { return QorVyn3DBagRep::CreateRep(); }
  HRESULT SetAnnotationSet(const QorBaseUnknown_var& iSet) {
    SheetCalls().push_back("SetAnnotationSet(" + Name(iSet) + ")");
    return S_OK;
  }
  HRESULT SetFather(const QorBaseUnknown_var& iFather) {
    SheetCalls().push_back("SetFather(" + Name(iFather) + ")");
    return S_OK;
  }
  QorRep* GetLayoutRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }
  QorRep* GetRootRep() { return nullptr; }
  QorRep* GetSupportPlaneRep() { return nullptr; }
  HRESULT GetFather(QorBaseUnknown_var&) { return S_OK; }
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oSet) {
    oSet = s_ownSet;
    return S_OK;
  }
  HRESULT BuildLayoutRepPath(const QorPathElement&, QorRepPath&) { return S_OK; }
  HRESULT UpdateFilters() {
    SheetCalls().push_back("UpdateFilters");
    return S_OK;
  }
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override {
    std::string text = "BuildRepPath(";
    for (int i = 1; i <= iPath.GetSize(); ++i) text += (i > 1 ? " " : "") + Name(iPath.GetElement(i));
    SheetCalls().push_back(text + ")");
    if (GetRep()) oRepPath.AddRep(GetRep());
    return S_OK;
  }
  static QorBaseUnknown* s_ownSet;
};
QorBaseUnknown* InstanceTestSheetContext::s_ownSet = nullptr;
QOR_IMPLEMENT_CLASS(InstanceTestSheetContext, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContext, InstanceTestSheetContext, TypeOfClass_LinkedTie)
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContextPrint, InstanceTestSheetContext, TypeOfClass_LinkedTie)

namespace {

class SheetInstanceLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    SheetCalls().clear();
    m_doubles.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextInstanceTestSheetContext>(
        "PCCMemVYNSheet");
    m_doubles.AddTie<VYNI3DVisuLayoutContextPrint, &CreateTIEVYNI3DVisuLayoutContextPrintInstanceTestSheetContext>(
        "PCCMemVYNSheet");
  }
  void TearDown() override {
    InstanceTestSheetContext::s_ownSet = nullptr;
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  VynKit::Doubles m_doubles;
};

TEST_F(SheetInstanceLayoutContextTest, TheInstanceBagHoldsTheSheetsRepUnderTheInstancePlacement) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.sheetInstance1);
  ASSERT_TRUE(instance);
  ASSERT_EQ(instance->SetAnnotationSet(doc.annotationSet), S_OK);
  ASSERT_EQ(instance->SetFather(doc.layout), S_OK);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynSheetBagRep");
  EXPECT_EQ(instance->GetRootRep(), bag);
  VYNI3DVisuLayoutContext_var sheet(doc.sheet1);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), sheet->GetRep());
  // The set first, then the instance as father.
  EXPECT_EQ(SheetCalls(), (Strings{"SetAnnotationSet(" + Name(doc.annotationSet) + ")",
                                   "SetFather(" + Name(doc.sheetInstance1) + ")"}));
  QorMathTransformation placement;
  VYNE3DVisuAdapter::ComputePosition2DTransformation(doc.sheetInstance1, placement);
  EXPECT_TRUE(static_cast<Qor3DBagRep*>(bag)->GetMatrix() == placement);

  // A generic modification re-applies the filters below and rebuilds nothing.
  SheetCalls().clear();
  QorModify modification(doc.sheetInstance1);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  EXPECT_EQ(SheetCalls(), Strings{"UpdateFilters"});
  EXPECT_EQ(instance->GetRep(), bag);

  // A path through the instance: the instance bag, then the sheet's path without the instance.
  SheetCalls().clear();
  QorPathElement path;
  path.AddChildElement(doc.layout, doc.sheetInstance1);
  path.AddChildElement(doc.sheet1, doc.captureOnSheet);
  path.InitToTopElement();
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), sheet->GetRep());
  EXPECT_EQ(SheetCalls(), Strings{"BuildRepPath(" + Name(doc.sheet1) + " " + Name(doc.captureOnSheet) + ")"});
  instance->UnreferenceRep();
  EXPECT_EQ(instance->GetRootRep(), nullptr);
  sheet->UnreferenceRep();
}

TEST_F(SheetInstanceLayoutContextTest, ARebuildDestroysThePreviousBagAndTwoInstancesShareTheSheetsRep) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var first(doc.sheetInstance1);
  QorRep* old = first->BuildRep();
  ASSERT_NE(old, nullptr);
  QorRep* again = first->BuildRep();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(old->GetChildCount(), 0);  // destroyed: emptied
  EXPECT_EQ(again->GetChildCount(), 1);
  old->Release();
  again->Release();
  first->UnreferenceRep();
  VYNI3DVisuLayoutContext_var(doc.sheet1)->UnreferenceRep();
}

TEST_F(SheetInstanceLayoutContextTest, ThePrintFlavourTakesTheSheetsOwnSetWhenItHasNone) {
  VynTestDocument doc;
  InstanceTestSheetContext::s_ownSet = doc.annotationSet;
  VYNI3DVisuLayoutContextPrint_var printed(doc.sheetInstance1);
  ASSERT_TRUE(printed);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(SheetCalls(), (Strings{"SetAnnotationSet(" + Name(doc.annotationSet) + ")",
                                   "SetFather(" + Name(doc.sheetInstance1) + ")"}));
  // The display flavour passes its own (none).
  SheetCalls().clear();
  VYNI3DVisuLayoutContext_var display(doc.sheetInstance1);
  ASSERT_NE(display->GiveRep(), nullptr);
  EXPECT_EQ(SheetCalls(), (Strings{"SetAnnotationSet(null)", "SetFather(" + Name(doc.sheetInstance1) + ")"}));
  printed->UnreferenceRep();
  display->UnreferenceRep();
  VYNI3DVisuLayoutContextPrint_var(doc.sheet1)->UnreferenceRep();
}

TEST_F(SheetInstanceLayoutContextTest, WithoutRepresentationPathsFailAndModificationsAreTaken) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.sheetInstance1);
  QorPathElement path;
  path.AddChildElement(doc.layout, doc.sheetInstance1);
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), E_FAIL);
  QorModify modification(doc.sheetInstance1);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  EXPECT_EQ(SheetCalls(), Strings{});
}

TEST_F(SheetInstanceLayoutContextTest, AFailedFillLeavesNoBagBehind) {
  VynTestDocument doc;
  // The sheet answers the display interface only.
  m_doubles.Clear();
  m_doubles.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextInstanceTestSheetContext>(
      "PCCMemVYNSheet");
  m_doubles.Refuse("PCCMemVYNSheet", IID_VYNI3DVisuLayoutContextPrint);
  const long before = QorRepWeakRef::LiveWeakRefs();
  VYNI3DVisuLayoutContextPrint_var printed(doc.sheetInstance1);
  EXPECT_EQ(printed->GiveRep(), nullptr);
  EXPECT_EQ(printed->GetRootRep(), nullptr);
  EXPECT_EQ(QorRepWeakRef::LiveWeakRefs(), before);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
}

}  // namespace
