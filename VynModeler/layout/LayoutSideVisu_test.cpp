// The 2D side of a layout: the sheet bag of the current sheet, its renewal on a change of current
// sheet, children joining it, the loading of each sheet once, and its rep paths.
#include "layout/QorEVynLayoutVyn2DSideVisu.h"

#include "Qor3DRep.h"
#include "QorAdpTestSwitches.h"
#include "QorIVynLayoutSession.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisuTestSwitches.h"
#include "QorZebModifications.h"
#include "VynDisplay.h"
#include "VynLayoutDoubles.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"
#include "interfaces/QorIVyn2DSideVisu.h"
#include "interfaces/QorIVynSheetsContainer.h"

#include <gtest/gtest.h>

using namespace VynKit;

namespace {

class LayoutSideVisuTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    layout = NewLayout();
    sheet1 = NewSheet();
    sheet2 = NewSheet();
    sheetInstance1 = NewSheetInstance(sheet1, layout);
    sheetInstance2 = NewSheetInstance(sheet2, layout);
    view = NewView();
    m_reps = QorRep::LiveReps();
  }
  void TearDown() override {
    for (QorBaseUnknown_var* h : {&layout, &sheet1, &sheet2, &sheetInstance1, &sheetInstance2, &view}) *h = nullptr;
    VynSessionTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_reps) << "representations left alive";
  }
  QorEVynLayoutVyn2DSideVisu* Extension(QorBaseUnknown* iLayout) {
    QorIVyn2DSideVisu_var side(iLayout);
    return side ? static_cast<QorEVynLayoutVyn2DSideVisu*>(Tie_Target(side.Get())) : nullptr;
  }
  /// The representation of the sheet instance's 2D side, null while it has not been built.
  static QorRep* SideRep(QorBaseUnknown* iSheetInstance) {
    QorIVyn2DSideVisu_var side(iSheetInstance);
    return side ? side->GetRep() : nullptr;
  }
  /// How many representations a tree holds, its root included.
  static long TreeSize(QorRep* iRep) {
    if (!iRep) return 0;
    long size = 1;
    for (int i = 1; i <= iRep->GetChildCount(); ++i) size += TreeSize(iRep->GetChild(i));
    return size;
  }
  static std::vector<QorRep*> Children(QorRep* iBag) {
    std::vector<QorRep*> children;
    for (int i = 1; iBag && i <= iBag->GetChildCount(); ++i) children.push_back(iBag->GetChild(i));
    return children;
  }
  static void MakeCurrent(QorBaseUnknown* iLayout, QorBaseUnknown* iSheetInstance) {
    QorIVynLayoutSession_var(iLayout)->SetCurrentSheet(QorIVynSheetInstance_var(iSheetInstance));
  }

  SheetsIn3D m_sheetsIn3D;  // a sheet instance's 2D side shows its sheet's
  QorBaseUnknown_var layout, sheet1, sheet2, sheetInstance1, sheetInstance2, view;
  long m_reps = 0;
};

TEST_F(LayoutSideVisuTest, ALayoutWithoutCurrentSheetShowsItsFirstSheetInstance) {
  QorIVyn2DSideVisu_var side(layout);
  ASSERT_TRUE(side);
  QorRep* root = side->GiveRep();
  ASSERT_NE(dynamic_cast<Qor3DBagRep*>(root), nullptr);
  QorEVynLayoutVyn2DSideVisu* extension = Extension(layout);
  ASSERT_EQ(Children(root), std::vector<QorRep*>{extension->GetSheetBag()});
  EXPECT_EQ(Children(extension->GetSheetBag()), std::vector<QorRep*>{SideRep(sheetInstance1)});
  EXPECT_EQ(Children(extension->GetKeepAliveBag()), std::vector<QorRep*>{SideRep(sheetInstance1)});
  EXPECT_EQ(ImplsOf(extension->GetLoadedSheetInstances()), std::vector<QorBaseUnknown*>{sheetInstance1.Get()});
  // Only the first sheet instance's side was built.
  EXPECT_NE(SideRep(sheetInstance1), nullptr);
  EXPECT_EQ(SideRep(sheetInstance2), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSideVisuTest, ALayoutWithoutSheetInstancesShowsAnEmptySheetBag) {
  QorBaseUnknown_var empty = NewLayout();
  QorIVyn2DSideVisu_var side(empty);
  QorRep* root = side->GiveRep();
  ASSERT_NE(root, nullptr);
  QorEVynLayoutVyn2DSideVisu* extension = Extension(empty);
  ASSERT_EQ(Children(root), std::vector<QorRep*>{extension->GetSheetBag()});
  EXPECT_EQ(extension->GetSheetBag()->GetChildCount(), 0);
  EXPECT_EQ(extension->GetKeepAliveBag(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSideVisuTest, AChangeOfCurrentSheetRenewsTheSheetBagAndTheOldSideStaysAlive) {
  QorIVyn2DSideVisu_var side(layout);
  QorRep* root = side->GiveRep();
  QorEVynLayoutVyn2DSideVisu* extension = Extension(layout);
  long reps = QorRep::LiveReps();
  QorRep* firstSide = SideRep(sheetInstance1);
  ASSERT_NE(firstSide, nullptr);

  MakeCurrent(layout, sheetInstance2);  // announced on the layout, delivered to its 2D side
  QorRep* secondBag = extension->GetSheetBag();
  ASSERT_NE(secondBag, nullptr);
  EXPECT_EQ(Children(root), std::vector<QorRep*>{secondBag});
  EXPECT_EQ(Children(secondBag), std::vector<QorRep*>{SideRep(sheetInstance2)});
  EXPECT_EQ(Children(extension->GetKeepAliveBag()),
            (std::vector<QorRep*>{SideRep(sheetInstance1), SideRep(sheetInstance2)}));
  // The first sheet bag went; a new sheet bag and the second side came.
  EXPECT_EQ(QorRep::LiveReps(), reps + TreeSize(SideRep(sheetInstance2)));
  EXPECT_FALSE(root->Contains(SideRep(sheetInstance1)));

  // Back to the first sheet instance: shown again, not loaded again.
  MakeCurrent(layout, sheetInstance1);
  EXPECT_EQ(Children(extension->GetSheetBag()), std::vector<QorRep*>{SideRep(sheetInstance1)});
  EXPECT_EQ(extension->GetLoadedSheetInstances().Size(), 2);
  EXPECT_EQ(extension->GetKeepAliveBag()->GetChildCount(), 2);
  // Each side was built once: the first is the one built before the change.
  EXPECT_EQ(Children(extension->GetKeepAliveBag()), (std::vector<QorRep*>{firstSide, SideRep(sheetInstance2)}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSideVisuTest, EachSheetIsLoadedOnceWhenThePlatformGivesTheSessionsBag) {
  VynSessionBagProvider provider;
  QorIVyn2DSideVisu_var side(layout);
  ASSERT_NE(side->GiveRep(), nullptr);
  EXPECT_EQ(provider.Requests(), 1);  // the first sheet instance
  // Each change asks the session's own loader once; the 2D side asks only for a sheet it has not loaded.
  MakeCurrent(layout, sheetInstance2);
  EXPECT_EQ(provider.Requests(), 3);
  MakeCurrent(layout, sheetInstance1);
  EXPECT_EQ(provider.Requests(), 4);
  side->UnreferenceRep();
  ASSERT_NE(side->GiveRep(), nullptr);
  EXPECT_EQ(provider.Requests(), 4);
}

TEST_F(LayoutSideVisuTest, AnAddedChildJoinsTheSheetBagOnlyWhenItIsShownHere) {
  // The 3D display of a view (the platform's): an empty 3D bag.
  VynVisus views;
  views.script.threeDRep = Empty3DBag();
  views.AnswerOn(VynVisu::ThreeD, "PCCMemVYNView");
  QorIVyn2DSideVisu_var side(layout);
  // Before any representation, an added child is the base's business.
  EXPECT_EQ(side->ModifyRep(QorDbiModifyAddChild(layout, view)), 0);
  ASSERT_NE(side->GiveRep(), nullptr);
  QorEVynLayoutVyn2DSideVisu* extension = Extension(layout);
  MakeCurrent(layout, sheetInstance2);
  MakeCurrent(layout, sheetInstance1);  // both sides built
  struct Case {
    const char* what;
    QorBaseUnknown* child;
    bool current;
    int handled;
    int children;
  } cases[] = {
      {"a component that is no sheet instance of the layout", view, true, 1, 1},
      {"a sheet instance of the layout", sheetInstance2, true, 1, 2},
      {"no child", nullptr, true, 0, 1},
      {"any component when no sheet is current", view, false, 1, 2},
  };
  for (const Case& c : cases) {
    // A fresh sheet bag holding the first sheet instance's side, current or not.
    MakeCurrent(layout, nullptr);
    if (c.current) MakeCurrent(layout, sheetInstance1);
    QorDbiModifyAddChild added(layout, c.child);
    EXPECT_EQ(side->ModifyRep(added), c.handled) << c.what;
    EXPECT_EQ(extension->GetSheetBag()->GetChildCount(), c.children) << c.what;
  }
  // A child that cannot be added: a check, and not handled.
  QorVisuTestSwitches::AddVisuObject.FailNext();
  QorOMLog::Clear();
  EXPECT_EQ(side->ModifyRep(QorDbiModifyAddChild(layout, view)), 0);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  // Another kind of notification goes to the base.
  EXPECT_EQ(side->ModifyRep(QorDbiModifyRemoveChild(layout, view)), 0);
}

TEST_F(LayoutSideVisuTest, BuildingAgainWithoutUnreferencingGivesAnEmptyRootAfterACheck) {
  QorIVyn2DSideVisu_var side(layout);
  QorRep* held = side->GiveRep();
  QorRep* again = side->BuildRep();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, held);
  EXPECT_EQ(again->GetChildCount(), 0);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  again->Release();
  EXPECT_EQ(side->GetRep(), held);

  side->UnreferenceRep();
  EXPECT_EQ(side->GetRep(), nullptr);
  EXPECT_EQ(Extension(layout)->GetSheetBag(), nullptr);
  QorRep* rebuilt = side->GiveRep();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->GetChildCount(), 1);
}

TEST_F(LayoutSideVisuTest, BagsThatCannotBeMadeOrFilledAreReportedAndLeaveWhatWasBuilt) {
  QorIVyn2DSideVisu_var side(layout);
  QorVisuTestSwitches::CreateRep.FailNext();
  EXPECT_EQ(side->GiveRep(), nullptr);
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 1);
  QorVisuTestSwitches::CreateRep.FailAfter(1);  // the root is made, the sheet bag is not
  QorRep* root = side->GiveRep();
  QorVisuTestSwitches::CreateRep.Reset();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetChildCount(), 0);
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 2);

  // A change of current sheet whose new bag cannot be made leaves the root without sheet bag.
  side->UnreferenceRep();
  root = side->GiveRep();
  QorVisuTestSwitches::CreateRep.FailNext();
  MakeCurrent(layout, sheetInstance2);
  EXPECT_EQ(root->GetChildCount(), 0);
  EXPECT_EQ(Extension(layout)->GetSheetBag(), nullptr);
  EXPECT_EQ(side->ModifyRep(QorDbiModifyCurrentSheet(layout, sheetInstance1)), 0);  // no sheet bag: the base's
}

TEST_F(LayoutSideVisuTest, ASheetInstanceWithoutTwoDSideLeavesTheSheetBagEmpty) {
  QorBaseUnknown_var bare = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, bare);
  auto noSide = Refusal("PCCMemVYNSheetInstance", IID_QorIVyn2DSideVisu);
  QorIVyn2DSideVisu_var side(bare);
  QorRep* root = side->GiveRep();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(root->GetChild(1)->GetChildCount(), 0);
  EXPECT_EQ(Extension(bare)->GetKeepAliveBag(), nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutSideVisuTest, ARepPathGoesOnOnlyIntoTheSheetInstanceShownHere) {
  QorIVyn2DSideVisu_var side(layout);
  QorRepPath empty;
  QorPathElement justLayout;
  justLayout.AddChildElement(layout);
  EXPECT_EQ(side->BuildRepPath(justLayout, empty), E_FAIL);  // nothing built yet
  QorRep* root = side->GiveRep();
  QorEVynLayoutVyn2DSideVisu* extension = Extension(layout);

  QorRepPath alone;
  ASSERT_EQ(side->BuildRepPath(justLayout, alone), S_OK);
  EXPECT_EQ(alone.GetSize(), 1);
  EXPECT_EQ(alone.GetRep(1), root);

  QorPathElement shown, other;
  shown.AddChildElement(layout, sheetInstance1);
  other.AddChildElement(layout, sheetInstance2);
  QorRepPath path;
  ASSERT_EQ(side->BuildRepPath(shown, path), S_OK);
  ASSERT_EQ(path.GetSize(), 3);
  EXPECT_EQ(path.GetRep(2), extension->GetSheetBag());
  EXPECT_EQ(path.GetRep(3), SideRep(sheetInstance1));
  QorRepPath highlight;
  EXPECT_EQ(side->BuildHighlightLook(shown, highlight), S_OK);
  EXPECT_EQ(highlight.GetSize(), 3);

  QorRepPath lost;
  EXPECT_EQ(side->BuildRepPath(other, lost), E_FAIL);
  EXPECT_EQ(lost.GetSize(), 0);
  QorVisuTestSwitches::GetVisManager.FailNext();
  EXPECT_EQ(side->BuildRepPath(shown, lost), E_UNEXPECTED);
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 1);
}

TEST_F(LayoutSideVisuTest, TheLoaderIsConfiguredWhenTheExtensionIsMadeEvenWithoutParameters) {
  QorAdpTestSwitches::Authoring.FailAlways();
  QorBaseUnknown_var other = NewLayout();
  QorIVyn2DSideVisu_var side(other);
  ASSERT_TRUE(side);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  QorIVyn2DSideVisu_var again(other);  // the linked tie: configured once
  EXPECT_EQ(CheckLines(kNullHandler), 2);
  QorAdpTestSwitches::Authoring.Reset();
  EXPECT_NE(side->GiveRep(), nullptr);
}

}  // namespace
