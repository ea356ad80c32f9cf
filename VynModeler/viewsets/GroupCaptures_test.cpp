// Group captures on a real sheet: grouping capture instances through the sheet's manager, the
// factory and the manager features, adding and removing nodes, the tree moving and turning with its
// root, the alignment of the nodes, and deleting a grouped instance through the PLM client core.
#include "viewsets/QorEVynGroupCaptureManager.h"
#include "viewsets/QorEVynPCCInformSEOnActionForCaptureInstance.h"

#include "VynPlacementDoubles.h"
#include "VynTestKit.h"

#include "LifeCycleObject.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatTestSwitches.h"
#include "QorIPLMClientCoreInformSEOnAction.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOsmSUHandler.h"
#include "QorPLMCommonPrivateEventServices.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynGroupCapturePriv.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Null on either side answers false, so two nulls do not count as the same object. A check that a
// node hangs from a given father therefore fails, rather than passes, when the node turns out to
// be a root.
bool Same(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }

// Each test gets its own session with one sheet. The helpers carry their own EXPECT on the result
// code, so a failing call is reported inside the helper and the test still runs on with whatever
// was returned. Tests that read on from such a result guard it with ASSERT where that matters.
class GroupCapturesTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
  }
  void TearDown() override {
    // The sheet was made by the session, so its handle is let go before the session is destroyed.
    // The base class comes last, the reverse of SetUp.
    m_sheet = nullptr;
    m_doc.reset();
    VynKitTest::TearDown();
  }

  /// A capture of the view type.
  QorBaseUnknown_var NewCapture(VynViewType iType) {
    QorBaseUnknown_var capture = m_doc->NewView("VYNCapture");
    VynViewType type = iType;
    EXPECT_EQ(QorIVynCapture_var(capture)->SetViewType(type), S_OK);
    return capture;
  }
  /// An instance of a new capture of the view type, placed on the sheet.
  QorBaseUnknown_var Place(VynViewType iType, double iX = 0, double iY = 0, double iDegrees = 0,
                           QorBaseUnknown* iSheet = nullptr) {
    // A null iSheet stands for the fixture's own sheet. The explicit operator-> yields a raw
    // pointer, which gives both arms of the conditional the same type.
    return m_doc->PlaceViewDegrees(NewCapture(iType), iSheet ? iSheet : m_sheet.operator->(), iX, iY, iDegrees);
  }
  QorIVynGroupCaptureManager_var Manager() { return QorIVynGroupCaptureManager_var(m_sheet); }
  // The group is handed back whatever the result code is. A refused grouping leaves it null, while
  // a grouping that reports E_UNEXPECTED for one failed placement still delivers the group it
  // made.
  QorIVynGroupCapture_var Group(std::vector<QorBaseUnknown_var> iObjects, double iSpacing, HRESULT iExpected = S_OK) {
    QorListValQorBaseUnknown_var objects;
    for (const QorBaseUnknown_var& object : iObjects) objects.Append(object);
    QorIVynGroupCapture_var group;
    EXPECT_EQ(Manager()->GroupCaptureInstances(objects, iSpacing, group), iExpected);
    return group;
  }
  /// A new empty group of the sheet.
  QorIVynGroupCapture_var NewGroup() {
    QorIVynGroupCapture_var group;
    EXPECT_EQ(QorIVynGroupCaptureFactory_var(m_sheet)->CreateGroupCapture(group), S_OK);
    return group;
  }
  // A null iFather asks for the root's place in the group. iObject may be an instance or a
  // capture, and iX and iY are offsets from the father's origin, not positions on the sheet. Type
  // 0 reads back as VynPositioningAutomatic.
  static QorIVynCaptureInstance_var Add(const QorIVynGroupCapture_var& iGroup, QorBaseUnknown* iObject,
                                        QorBaseUnknown* iFather, int iType, double iX, double iY,
                                        HRESULT iExpected = S_OK) {
    QorIVynCaptureInstance_var added;
    EXPECT_EQ(
        iGroup->AddCaptureInstance(QorBaseUnknown_var(iObject), QorBaseUnknown_var(iFather), iType, iX, iY, added),
        iExpected);
    return added;
  }
  static QorMathPoint2D Origin(QorBaseUnknown* iInstance) { return QorIRyxViewPositioning_var(iInstance)->GetOrigin(); }
  // A root node also answers S_OK, with a null father, so the caller tells a root by the empty
  // result and not by the code.
  static QorBaseUnknown_var FatherOf(QorBaseUnknown* iInstance) {
    QorIVynCaptureInstance_var father;
    EXPECT_EQ(QorIVynNodeCapture_var(iInstance)->GetFatherCaptureInstance(father), S_OK);
    return QorBaseUnknown_var(father);
  }
  static int TypeOf(QorBaseUnknown* iInstance) {
    // Starting from -1 keeps an output that was never written from passing as type 0, which is a
    // real type.
    int type = -1;
    EXPECT_EQ(QorIVynNodeCapture_var(iInstance)->GetPositioningType(type), S_OK);
    return type;
  }
  std::vector<std::string> GroupLabels() {
    QorListValQorBaseUnknown_var groups;
    EXPECT_EQ(Manager()->GetGroupCaptures(groups), S_OK);
    return VynKit::Labels(groups);
  }
  static std::vector<std::string> InstanceLabels(const QorIVynGroupCapture_var& iGroup) {
    QorListValQorBaseUnknown_var instances;
    EXPECT_EQ(iGroup->GetCaptureInstances(instances), S_OK);
    return VynKit::Labels(instances);
  }
  static std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet;
};

// The comparison allows 1e-9 because some of the checked positions come out of rotations and
// projections, where floating-point results need not be exact.
void ExpectAt(QorBaseUnknown* iInstance, double iX, double iY) {
  QorMathPoint2D origin = QorIRyxViewPositioning_var(iInstance)->GetOrigin();
  EXPECT_NEAR(origin.GetX(), iX, 1e-9) << QorOMRecorder::Label(iInstance);
  EXPECT_NEAR(origin.GetY(), iY, 1e-9) << QorOMRecorder::Label(iInstance);
}

}  // namespace

// ---- grouping through the sheet's manager --------------------------------------------------------------

TEST_F(GroupCapturesTest, GroupingFrontTopAndRightHangsThemFromTheFrontAndSnapsThem) {
  // The top and the right start at (0, 0), so where they end up is owed to the grouping and not to
  // where they were placed.
  QorBaseUnknown_var front = Place(VynFrontView, 100, 50), top = Place(VynTopView), right = Place(VynRightView);
  EXPECT_TRUE(GroupLabels().empty());  // no manager is made to answer
  QorIVynGroupCapture_var group = Group({front, top, right}, 20.0);
  ASSERT_TRUE(group);
  EXPECT_EQ(GroupLabels(), std::vector<std::string>{L(group)});
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(front), L(top), L(right)}));

  EXPECT_TRUE(QorIVynNodeCapture_var(front)->IsRootNode());
  EXPECT_TRUE(Same(FatherOf(top), front));
  EXPECT_TRUE(Same(FatherOf(right), front));
  EXPECT_EQ(TypeOf(top), VynPositioningAutomatic);
  // Asked for the front's origin - (20, 20) = (80, 30): the top stays above the front, the right level.
  ExpectAt(front, 100, 50);
  ExpectAt(top, 100, 30);
  ExpectAt(right, 80, 50);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, EachInstanceIsPlacedFromItsFathersOriginPlusOrMinusTheSpacing) {
  // One row describes a whole grouping. Fathers and dispatches name instances by their position in
  // the list from 1, which leaves 0 free to mean the root, while the vectors themselves are
  // indexed from 0.
  struct Case {
    const char* name;
    std::vector<VynViewType> types;
    std::vector<int> fathers;  // by position from 1, 0 for the root
    std::vector<QorMathPoint2D> origins;
    // A position may occur more than once: a node that is dragged along by its father's move is
    // dispatched twice for it, besides the dispatch of its own placement.
    std::vector<int> dispatches;  // the positions whose matrix changed, in order
  };
  // The instances are placed at (100 i, 10 i) for i = 1, 2, 3 before grouping with spacing 20. Each
  // is asked for its father's origin plus or minus 20 in both coordinates and snapped onto its
  // alignment: one beside its father keeps the asked x, one above or below it the asked y, a free
  // one both.
  const Case cases[] = {
      {"front, top, right",
       {VynFrontView, VynTopView, VynRightView},
       {0, 1, 1},
       {{100, 10}, {100, -10}, {80, 10}},
       {2, 3}},
      {"top, front", {VynTopView, VynFrontView}, {0, 1}, {{100, 10}, {100, 30}}, {2}},
      {"rear, left, front",
       {VynRearView, VynLeftView, VynFrontView},
       {0, 1, 1},
       {{100, 10}, {120, 10}, {120, 10}},
       {2, 3}},
      // The top is placed from the front's origin (300, 30), at (300, 10), before the front itself is
      // moved under the right, to (120, 10): that move drags the top (twice dispatched) to (120, -10).
      {"right, top, front",
       {VynRightView, VynTopView, VynFrontView},
       {0, 3, 1},
       {{100, 10}, {120, -10}, {120, 10}},
       {2, 2, 2, 3}},
      {"front, detail (free)", {VynFrontView, VynDetailView}, {0, 1}, {{100, 10}, {120, 30}}, {2}},
  };
  // To trace one row, take "top, front". The top stays at (100, 10), the front is asked for (120,
  // 30), and since it lies below the top it takes the top's x and keeps the asked y, which gives
  // (100, 30).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QorBaseUnknown_var> instances;
    // Each case places new instances, as those of the earlier cases are still in their groups on
    // the same sheet and would be refused. The first one lands at (100, 10) because i starts at 0.
    for (size_t i = 0; i < c.types.size(); ++i) instances.push_back(Place(c.types[i], 100.0 * (i + 1), 10.0 * (i + 1)));
    // Placing the instances may change matrices too, so the traces are emptied to leave the
    // dispatches of the grouping alone.
    ClearTraces();
    QorIVynGroupCapture_var group = Group(instances, 20.0);
    ASSERT_TRUE(group);
    for (size_t i = 0; i < instances.size(); ++i) {
      ExpectAt(instances[i], c.origins[i].GetX(), c.origins[i].GetY());
      QorBaseUnknown_var father = FatherOf(instances[i]);
      if (c.fathers[i] == 0)
        EXPECT_FALSE(father) << i;
      else
        EXPECT_TRUE(Same(father, instances[c.fathers[i] - 1])) << i;
    }
    // Each placement happens once, in the order of the list; a father's own move drags its children.
    std::vector<std::string> expected;
    for (int position : c.dispatches)
      expected.push_back("Dispatch(" + L(instances[position - 1]) + ", QorZebModifyMatrix)");
    // The full sequence is compared, so a placement made twice, left out or done in another order
    // fails even when the final origins are right.
    EXPECT_EQ(QorVynPlacementMatrixDispatches(), expected);
  }
}

TEST_F(GroupCapturesTest, TheLayoutOfAGroupingFollowsTheViewTypes) {
  struct Case {
    std::vector<int> types;
    std::vector<int> fathers;  // positions 1..n
    // The factor is the sign applied to the spacing, and the root has 0. With spacing 20, a factor
    // of -1 under a father at (100, 50) asks for (80, 30).
    std::vector<int> factors;
  };
  // A father may stand later in the list than its child: in {3, 4, 1} the 4 hangs from the 1 at
  // position 3, which itself hangs from the root. In the row with all six types the 6 hangs from
  // the 2 at position 2 and not from the root.
  const Case cases[] = {
      {{1, 4, 3}, {0, 1, 1}, {0, -1, -1}},
      {{4, 1}, {0, 1}, {0, 1}},
      {{6, 2, 1}, {0, 1, 1}, {0, 1, 1}},
      {{3, 4, 1}, {0, 3, 1}, {0, -1, 1}},
      {{1, 2, 3, 4, 5, 6}, {0, 1, 1, 1, 1, 2}, {0, 1, -1, -1, 1, 1}},
      {{2, 1}, {0, 1}, {0, -1}},
      {{5, 1}, {0, 1}, {0, -1}},
      {{6, 1}, {0, 1}, {0, 1}},
      {{1, 1, 9, 10}, {0, 1, 1, 1}, {0, 1, 1, 1}},  // a second front and other types hang from the root
      {{4, 2}, {0, 1}, {0, 1}},                     // no front: everything under the root
  };
  for (const Case& c : cases) {
    // The layout is computed from the type codes alone, so no captures or groups have to be made
    // for these rows.
    QorEVynGroupCaptureManager::Layout layout = QorEVynGroupCaptureManager::ComputeLayout(c.types);
    // Positions count from 1, so entry 0 of both vectors belongs to no instance and is left out of
    // the comparison.
    EXPECT_EQ(std::vector<int>(layout.father.begin() + 1, layout.father.end()), c.fathers)
        << testing::PrintToString(c.types);
    EXPECT_EQ(std::vector<int>(layout.factor.begin() + 1, layout.factor.end()), c.factors)
        << testing::PrintToString(c.types);
  }
}

TEST_F(GroupCapturesTest, AnUngroupableFirstCaptureIsRefusedBeforeAnythingIsMade) {
  QorBaseUnknown_var cut = Place(VynCutView), front = Place(VynFrontView, 10, 10);
  // The first object of the list becomes the root, and its view type decides: the same two
  // instances are refused as {cut, front} and accepted below as {front, cut}.
  EXPECT_FALSE(Group({cut, front}, 20.0, QorVynResult::kViewTypeNotAllowed));
  EXPECT_TRUE(GroupLabels().empty());
  // The refusal must leave the instance untouched, otherwise the second grouping would meet it as
  // already grouped.
  EXPECT_FALSE(QorIVynNodeCapture_var(cut)->IsInGroupCapture());
  // Later in the list the cut view is taken, under the root.
  QorIVynGroupCapture_var group = Group({front, cut}, 20.0);
  ASSERT_TRUE(group);
  EXPECT_TRUE(Same(FatherOf(cut), front));
}

TEST_F(GroupCapturesTest, AnInstanceBelongsToOneGroupOfItsOwnSheet) {
  QorBaseUnknown_var front = Place(VynFrontView), left = Place(VynLeftView, 50, 0);
  QorIVynGroupCapture_var first = Group({front}, 20.0);
  ASSERT_TRUE(first);
  QorBaseUnknown_var otherSheet = m_doc->NewSheet();
  QorBaseUnknown_var elsewhere = Place(VynTopView, 0, 0, 0, otherSheet);
  ClearTraces();
  // In each row the first object is free to be grouped and the second spoils the list. The checks
  // after each refusal then show that the whole list is examined before anything is made, so left
  // is not stranded in a half-built group.
  const struct {
    const char* name;
    std::vector<QorBaseUnknown_var> objects;
    HRESULT expected;
  } refusals[] = {
      {"grouped already", {left, front}, QorVynResult::kAlreadyGrouped},
      {"twice in the list", {left, left}, QorVynResult::kAlreadyGrouped},
      {"on another sheet", {left, elsewhere}, E_INVALIDARG},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    EXPECT_FALSE(Group(refusal.objects, 20.0, refusal.expected));
    EXPECT_EQ(GroupLabels(), std::vector<std::string>{L(first)});  // nothing made
    EXPECT_FALSE(QorIVynNodeCapture_var(left)->IsInGroupCapture());
  }
  EXPECT_EQ(InstanceLabels(first), std::vector<std::string>{L(front)});
  // A refused request is an ordinary answer to the caller and leaves no check line, unlike an
  // internal step that fails.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, ACaptureIsGroupedThroughANewInstanceOnTheSheet) {
  QorBaseUnknown_var capture = NewCapture(VynFrontView);
  QorIVynGroupCapture_var group = Group({capture}, 20.0);
  ASSERT_TRUE(group);
  QorListValQorBaseUnknown_var instances;
  ASSERT_EQ(group->GetCaptureInstances(instances), S_OK);
  // The size has to be certain before the element is read. These lists are indexed from 1, so
  // instances[1] is the first and sole entry.
  ASSERT_EQ(instances.Size(), 1);
  EXPECT_TRUE(Same(QorIVynPLMInstance_var(instances[1])->GetReference(), capture));
  EXPECT_TRUE(Same(QorIVynPLMInstance_var(instances[1])->GetFather(), m_sheet));
  // The capture is found in its group, through the instance made for it.
  QorListValQorBaseUnknown_var found;
  EXPECT_EQ(Manager()->FindGroupCapture(capture, found), S_OK);
  EXPECT_EQ(VynKit::Labels(found), std::vector<std::string>{L(group)});
}

TEST_F(GroupCapturesTest, TheSheetHasOneManagerAndAGroupMadeByTheFactoryIsFoundAtOnce) {
  QorIVynGroupCaptureFactory_var factory(m_sheet);
  ASSERT_TRUE(factory);
  QorIVynGroupCaptureManager_var manager, again;
  // The manager is asked for before any group exists, so the grouping that follows works with the
  // one made by this call.
  ASSERT_EQ(factory->CreateGroupCaptureManager(manager), S_OK);
  QorBaseUnknown_var front = Place(VynFrontView);
  QorIVynGroupCapture_var group = Group({front}, 20.0);
  // A second request answers the manager the sheet has: its groups stay.
  ASSERT_EQ(factory->CreateGroupCaptureManager(again), S_OK);
  EXPECT_TRUE(Same(again, manager));
  EXPECT_EQ(GroupLabels(), std::vector<std::string>{L(group)});
  // The manager feature makes groups, but no manager of its own.
  QorIVynGroupCaptureManager_var none;
  EXPECT_EQ(QorIVynGroupCaptureFactory_var(manager)->CreateGroupCaptureManager(none), E_FAIL);
  EXPECT_FALSE(none);

  // A group made outside a grouping is listed and searched at once, not after the next grouping.
  QorIVynGroupCapture_var empty = NewGroup();
  QorBaseUnknown_var top = Place(VynTopView);
  // The null father makes top the root of the empty group. The list of the manager, the node of
  // the instance and the accessor then have to agree on the membership, although no grouping ran
  // in between.
  Add(empty, top, nullptr, 0, 0, 0);
  EXPECT_EQ(GroupLabels(), (std::vector<std::string>{L(group), L(empty)}));
  EXPECT_TRUE(QorIVynNodeCapture_var(top)->IsInGroupCapture());
  QorIVynGroupCapture_var foundGroup;
  EXPECT_EQ(QorIVynGroupCaptureAccessor_var(top)->GetGroupCapture(foundGroup), S_OK);
  EXPECT_TRUE(Same(foundGroup, empty));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, AFailedPlacementOfTheGroupingIsReportedAndTheOthersArePlaced) {
  QorBaseUnknown_var front = Place(VynFrontView, 100, 50), top = Place(VynTopView), right = Place(VynRightView);
  // The failure is armed after the three instances have been placed, so that it falls within the
  // grouping and not in the preparation.
  QorCoreTestSwitches::SetX.FailNext(1);  // the top's placement
  QorIVynGroupCapture_var group = Group({front, top, right}, 20.0, E_UNEXPECTED);
  ASSERT_TRUE(group);  // what was made stays
  EXPECT_EQ(InstanceLabels(group).size(), 3u);
  // The right comes after the top in the list and still reaches its place: asked for (80, 30),
  // snapped level with the front to (80, 50). A failed placement is reported at the end and does
  // not stop the loop over the others.
  ExpectAt(right, 80, 50);
  EXPECT_FALSE(VynKit::CheckLineTexts().empty());
}

// ---- adding and removing nodes ---------------------------------------------------------------------------

TEST_F(GroupCapturesTest, AnAdditionWhoseNodeFailsTakesTheInstanceItMadeOutAgain) {
  QorBaseUnknown_var front = Place(VynFrontView, 100, 50);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, front, nullptr, 0, 0, 0);
  // The count is taken just before the failing call. Returning to it shows that the instance made
  // on the sheet for the new capture is gone again.
  const int placed = QorIVynViewsContainer_var(m_sheet)->GetViewInstances().Size();
  QorOsmTestSwitches::Instanciate.FailNext();  // the node's feature
  // A capture is passed, not an instance, so the group has to put an instance on the sheet before
  // it makes the node. That order is what leaves something to undo when the node's feature fails.
  EXPECT_FALSE(Add(group, NewCapture(VynTopView), front, 0, 0, 10, E_UNEXPECTED));
  EXPECT_EQ(QorIVynViewsContainer_var(m_sheet)->GetViewInstances().Size(), placed);
  EXPECT_EQ(InstanceLabels(group).size(), 1u);
  EXPECT_FALSE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, AddingRefusesWhatWouldBreakTheTree) {
  // All three are on the sheet, but stranger never enters a group. That separates "not in this
  // group" from "not on this sheet" in the refusals below.
  QorBaseUnknown_var front = Place(VynFrontView, 100, 50), other = Place(VynLeftView), stranger = Place(VynTopView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, other, front, 0, 0, 0, QorVynResult::kFatherNotInGroup);  // a father for an empty group
  Add(group, Place(VynCutView), nullptr, 0, 0, 0, QorVynResult::kViewTypeNotAllowed);
  EXPECT_TRUE(InstanceLabels(group).empty());

  EXPECT_TRUE(Add(group, front, nullptr, 0, 0, 0));
  // A null father asks for the root's place, which front has taken by now. The same call on the
  // still empty group would have been accepted.
  Add(group, other, nullptr, 0, 0, 0, QorVynResult::kGroupHasRoot);
  Add(group, other, stranger, 0, 0, 0, QorVynResult::kFatherNotInGroup);
  Add(group, front, front, 0, 0, 0, QorVynResult::kAlreadyGrouped);
  QorIVynGroupCapture_var second = NewGroup();
  Add(second, front, nullptr, 0, 0, 0, QorVynResult::kAlreadyGrouped);  // in any group
  EXPECT_EQ(InstanceLabels(group), std::vector<std::string>{L(front)});
  EXPECT_TRUE(InstanceLabels(second).empty());

  // A free node is placed at its father's origin plus the offsets; the cut view is taken under a root.
  EXPECT_TRUE(Same(Add(group, other, front, VynPositioningFree, 5.0, -3.0), other));
  // The father's origin (100, 50) plus the offsets (5, -3) gives (105, 47). A free node is not
  // snapped, so both coordinates are kept.
  ExpectAt(other, 105, 47);
  // The node stores the offsets as they were given: X reads back as 5, not as the sheet coordinate
  // 105.
  double x = 0, y = 0;
  EXPECT_EQ(QorIVynNodeCapture_var(other)->GetX(x), S_OK);
  EXPECT_EQ(QorIVynNodeCapture_var(other)->GetY(y), S_OK);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, -3.0);
  EXPECT_TRUE(Add(group, Place(VynCutView), front, VynPositioningFree, 1, 1));
  // Under the root at (10, 10): a second front view has no alignment with the first.
  QorIVynCaptureInstance_var added;
  QorBaseUnknown_var secondFront = Place(VynFrontView);
  // The offsets are fixed at (10, 10) by the call, so from the root at (100, 50) the new instance
  // lands at (110, 60).
  EXPECT_EQ(group->AddCaptureInstanceToRoot(secondFront, added), S_OK);
  ExpectAt(secondFront, 110, 60);
  // The second group is empty and has no root to hang anything from. This call does not make the
  // instance a root in its place.
  EXPECT_EQ(second->AddCaptureInstanceToRoot(Place(VynFrontView), added), E_FAIL);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, ANodeNeverBecomesItsOwnAncestor) {
  // The chain is a, then b, then c. The refusals below cover a father two levels down, the node
  // itself and its direct child.
  QorBaseUnknown_var a = Place(VynFrontView), b = Place(VynLeftView), c = Place(VynRightView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, a, nullptr, 0, 0, 0);
  Add(group, b, a, VynPositioningFree, 0, 0);
  Add(group, c, b, VynPositioningFree, 0, 0);
  // Forcing does not lift the rule, as a loop would leave a walk up to the root or down the tree
  // without an end.
  for (bool force : {true, false}) {
    EXPECT_EQ(QorIVynNodeCapture_var(a)->SetFatherNode(c, force), E_FAIL);
    EXPECT_EQ(QorIVynNodeCapture_var(b)->SetFatherNode(b, force), E_FAIL);
    EXPECT_EQ(QorIVynNodeCapture_var(b)->SetFatherNode(c, force), E_FAIL);
  }
  EXPECT_TRUE(QorIVynNodeCapture_var(a)->IsRootNode());
  EXPECT_TRUE(Same(FatherOf(b), a));
  // Moving c up to the root is no loop; a move of the root still ends.
  EXPECT_EQ(QorIVynNodeCapture_var(c)->SetFatherNode(a, false), S_OK);
  // The offsets of c are zero, so after the move it sits exactly on its new father's origin, (1,
  // 2).
  EXPECT_EQ(QorIRyxViewPositioning_var(a)->SetOrigin(QorMathPoint2D(1, 2)), S_OK);
  ExpectAt(c, 1, 2);
}

TEST_F(GroupCapturesTest, RemovingTheRootPromotesItsFirstChild) {
  QorBaseUnknown_var r = Place(VynFrontView), n1 = Place(VynLeftView), n2 = Place(VynRightView), n3 = Place(VynTopView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, r, nullptr, 0, 0, 0);
  // n1 gets a type and offsets of its own, unlike its siblings, so that their survival through the
  // promotion can be seen.
  Add(group, n1, r, VynPositioningAlongFatherY, 7, 8);
  Add(group, n2, r, 0, 0, 0);
  Add(group, n3, r, 0, 0, 0);
  EXPECT_EQ(group->RemoveCaptureInstance(r), S_OK);
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(n1), L(n2), L(n3)}));
  EXPECT_FALSE(QorIVynNodeCapture_var(r)->IsInGroupCapture());
  EXPECT_TRUE(QorIVynNodeCapture_var(n1)->IsRootNode());
  EXPECT_EQ(TypeOf(n1), VynPositioningAlongFatherY);  // kept, with its offsets
  double x = 0;
  EXPECT_EQ(QorIVynNodeCapture_var(n1)->GetX(x), S_OK);
  EXPECT_EQ(x, 7.0);
  // n2 and n3 lose their father and hang from the promoted n1. They were added with type 0 and are
  // now free: their old alignment was relative to the removed root.
  for (QorBaseUnknown* child : {n2.operator->(), n3.operator->()}) {
    EXPECT_TRUE(Same(FatherOf(child), n1)) << L(child);
    EXPECT_EQ(TypeOf(child), VynPositioningFree) << L(child);
  }
  // Removing something that is not a member answers S_FALSE, a success code, so a second removal
  // of the same instance does no harm and is still distinguishable from S_OK.
  EXPECT_EQ(group->RemoveCaptureInstance(r), S_FALSE);  // not in the group any more
  // The group's own idea of its root is read separately from the node's IsRootNode, since both
  // must have moved on to n1.
  QorIVynNodeCapture_var root;
  EXPECT_EQ(QorIVynGroupCapturePriv_var(group)->GetRootNodeCapture(root), S_OK);
  QorIVynCaptureInstance_var rootInstance;
  ASSERT_EQ(root->GetCaptureInstance(rootInstance), S_OK);
  EXPECT_TRUE(Same(rootInstance, n1));
}

TEST_F(GroupCapturesTest, RemovingARootWithOneChildKeepsTheGrandchildrenWhereTheyHang) {
  QorBaseUnknown_var r = Place(VynFrontView), n1 = Place(VynLeftView), n2 = Place(VynRightView), n3 = Place(VynTopView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, r, nullptr, 0, 0, 0);
  Add(group, n1, r, 0, 0, 0);
  Add(group, n2, n1, 0, 0, 0);
  Add(group, n3, n1, 0, 0, 0);
  EXPECT_EQ(group->RemoveCaptureInstance(r), S_OK);
  EXPECT_TRUE(QorIVynNodeCapture_var(n1)->IsRootNode());
  EXPECT_TRUE(Same(FatherOf(n2), n1));
  EXPECT_TRUE(Same(FatherOf(n3), n1));
  // n2 and n3 hung from n1 before the removal, so they are not rehung and keep their automatic
  // type. In the test above the siblings of the promoted node changed to free.
  EXPECT_EQ(TypeOf(n2), VynPositioningAutomatic);
}

// A removal whose last step fails leaves the group as it was: the node keeps its instance and its
// children hang where they did, in their types and offsets.
TEST_F(GroupCapturesTest, ARemovalThatCannotTakeTheNodeOutLeavesTheGroupAsItWas) {
  QorBaseUnknown_var r = Place(VynFrontView), n1 = Place(VynLeftView), n2 = Place(VynRightView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, r, nullptr, 0, 0, 0);
  Add(group, n1, r, VynPositioningAlongFatherY, 7, 8);
  Add(group, n2, r, VynPositioningFree, 3, 4);
  // One call is made to fail, the one that takes the node out of its list. It is armed after the
  // additions, and being used up by the first removal it lets the repeated one at the end succeed.
  QorFeatTestSwitches::RemoveFromList.FailNext();
  EXPECT_EQ(group->RemoveCaptureInstance(r), E_UNEXPECTED);
  // At least one check line is asked for, not an exact number, so the test does not depend on how
  // many callers report the same failure.
  EXPECT_GE(VynKit::CheckLines(VynKit::kBoolFalse), 1);
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(r), L(n1), L(n2)}));
  EXPECT_TRUE(QorIVynNodeCapture_var(r)->IsRootNode());
  struct Expected {
    QorBaseUnknown* child;
    int type;
    double x, y;
  };
  // Both children are compared in full. A promotion that was not taken back would show as n1
  // without a father, or as n2 hanging from n1 although its type and offsets look right.
  for (const Expected& e : {Expected{n1, VynPositioningAlongFatherY, 7, 8}, Expected{n2, VynPositioningFree, 3, 4}}) {
    SCOPED_TRACE(L(e.child));
    EXPECT_TRUE(Same(FatherOf(e.child), r));
    EXPECT_EQ(TypeOf(e.child), e.type);
    double x = 0, y = 0;
    EXPECT_EQ(QorIVynNodeCapture_var(e.child)->GetX(x), S_OK);
    EXPECT_EQ(QorIVynNodeCapture_var(e.child)->GetY(y), S_OK);
    EXPECT_EQ(x, e.x);
    EXPECT_EQ(y, e.y);
  }
  // Once the feature modeler works again, the same removal goes through.
  EXPECT_EQ(group->RemoveCaptureInstance(r), S_OK);
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(n1), L(n2)}));
}

TEST_F(GroupCapturesTest, RemovingByCaptureTakesEveryInstanceOfIt) {
  QorBaseUnknown_var root = Place(VynFrontView), capture = NewCapture(VynLeftView);
  std::vector<QorBaseUnknown_var> copies;
  // Three instances share one capture, placed at x = 0, 10 and 20, so a removal by that capture
  // has three nodes to find.
  for (int i = 0; i < 3; ++i) copies.push_back(m_doc->PlaceViewDegrees(capture, m_sheet, 10.0 * i, 0));
  QorBaseUnknown_var kept = Place(VynTopView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, root, nullptr, 0, 0, 0);
  Add(group, copies[0], root, VynPositioningFree, 0, 0);
  Add(group, kept, copies[0], VynPositioningFree, 0, 0);
  Add(group, copies[1], root, VynPositioningFree, 0, 0);
  // The third copy hangs from the second, so the removal has to cope with nodes that are rehung
  // while it is still working through the instances.
  Add(group, copies[2], copies[1], VynPositioningFree, 0, 0);
  EXPECT_EQ(group->RemoveCaptureInstance(capture), S_OK);
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(root), L(kept)}));
  // kept hung from the first copy. When a node that is not the root is removed, its child passes
  // to the removed node's father, which is the root in this tree.
  EXPECT_TRUE(Same(FatherOf(kept), root));
  EXPECT_EQ(group->RemoveCaptureInstance(capture), S_FALSE);
  // An instance that was never grouped gets the same answer as one already removed.
  EXPECT_EQ(group->RemoveCaptureInstance(Place(VynTopView)), S_FALSE);
}

// ---- the tree follows its root -------------------------------------------------------------------------

TEST_F(GroupCapturesTest, DraggingTheRootMovesTheChainAndTurningItTurnsTheOffsets) {
  // The chain is p, q, r, with still as a second child of p. The offsets add up along the chain: r
  // stands at (0 + 10 + 10, 0 + 0 + 5) = (20, 5).
  QorBaseUnknown_var p = Place(VynFrontView, 0, 0), q = Place(VynLeftView), r = Place(VynRightView),
                     still = Place(VynTopView);
  QorIVynGroupCapture_var group = NewGroup();
  Add(group, p, nullptr, 0, 0, 0);
  Add(group, q, p, VynPositioningFree, 10, 0);
  Add(group, r, q, VynPositioningFree, 10, 5);
  // This type takes its place from the father once, at (0, 30), and then ignores the father's
  // moves and turns. It serves as the counterpart to q and r below.
  Add(group, still, p, VynPositioningFreeStaying, 0, 30);
  ExpectAt(r, 20, 5);
  ClearTraces();

  // The root moves from (0, 0) to (5, 7), and q and r shift by the same amount, from (10, 0) to
  // (15, 7) and from (20, 5) to (25, 12).
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(5, 7)), S_OK);
  ExpectAt(q, 15, 7);
  ExpectAt(r, 25, 12);
  ExpectAt(still, 0, 30);
  auto dispatch = [](QorBaseUnknown* o) { return "Dispatch(" + QorOMRecorder::Label(o) + ", QorZebModifyMatrix)"; };
  // The dispatches run from the far end of the chain to the root: r, then q, each twice, and p
  // itself last and once. An observer of p is told after its descendants have moved.
  EXPECT_EQ(QorVynPlacementMatrixDispatches(),
            (std::vector<std::string>{dispatch(r), dispatch(r), dispatch(q), dispatch(q), dispatch(p)}));

  // Two turns compose: the offsets from P keep their lengths and turn by the sum.
  QorIRyxViewPositioning_var positioning(p);
  EXPECT_EQ(positioning->SetAngle(30), S_OK);
  // SetAngle takes the angle to reach, so this call adds 60 to the 30 already turned, and q ends
  // at 90, not at 120.
  EXPECT_EQ(positioning->SetAngle(90), S_OK);
  // Measured from p at (5, 7), q had the offset (10, 0) and r the offset (20, 5). A quarter turn
  // makes them (0, 10) and (-5, 20), which gives (5, 17) and (0, 27).
  ExpectAt(q, 5, 17);
  ExpectAt(r, 0, 27);
  EXPECT_NEAR(QorIRyxViewPositioning_var(q)->GetAngle(), 90, 1e-9);
  ExpectAt(still, 0, 30);
  EXPECT_NEAR(QorIRyxViewPositioning_var(still)->GetAngle(), 0, 1e-12);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, ANodeSnapsOntoTheAlignmentOfItsType) {
  struct Case {
    const char* name;
    VynViewType father, own;
    int type;
    // asked is the origin requested for the node, and answer is that point moved onto the
    // alignment line through the father's origin. Without an alignment the answer equals the
    // request.
    QorMathPoint2D fatherOrigin, asked, answer;
  };
  const Case cases[] = {
      {"left under front", VynFrontView, VynLeftView, 0, {100, 50}, {300, 80}, {300, 50}},
      {"top under front", VynFrontView, VynTopView, 0, {100, 50}, {120, -200}, {100, -200}},
      {"diagonal +45", VynFrontView, VynFrontView, VynPositioningDiagonalPlus45, {0, 0}, {10, 0}, {5, 5}},
      {"diagonal -45", VynFrontView, VynFrontView, VynPositioningDiagonalMinus45, {0, 0}, {10, 0}, {5, -5}},
      {"isometric under front", VynFrontView, VynIsometricView, 0, {0, 0}, {10, 0}, {5, 5}},
      {"front under front", VynFrontView, VynFrontView, 0, {100, 50}, {3, 4}, {3, 4}},
      {"under a detail view", VynDetailView, VynLeftView, 0, {100, 50}, {3, 4}, {3, 4}},
      {"type 7 as type 1", VynFrontView, VynTopView, 7, {100, 50}, {3, 4}, {3, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorBaseUnknown_var father = Place(c.father, c.fatherOrigin.GetX(), c.fatherOrigin.GetY());
    QorBaseUnknown_var node = Place(c.own);
    QorIVynGroupCapture_var group = NewGroup();
    Add(group, father, nullptr, 0, 0, 0);
    // The node is added as free with no offsets, and the type under test is set afterwards, so the
    // snapping is exercised by the direct call below and not by the addition.
    Add(group, node, father, VynPositioningFree, 0, 0);
    // A given type overrides the alignment of the views. With type 7 the top keeps the asked x and
    // takes the father's y, (3, 50), whereas type 0 would have kept it above the front at (100,
    // 4).
    ASSERT_EQ(QorIVynNodeCapture_var(node)->SetPositioningType(c.type), S_OK);
    QorMathPoint2D answer;
    ASSERT_EQ(QorIVynNodeCapturePositioning_var(node)->PositionRelativeToFather(c.asked, answer), S_OK);
    EXPECT_NEAR(answer.GetX(), c.answer.GetX(), 1e-9);
    EXPECT_NEAR(answer.GetY(), c.answer.GetY(), 1e-9);
    // What is left of the request stands at right angles to the line through the father's origin.
    QorMathVector2D along(answer.GetX() - c.fatherOrigin.GetX(), answer.GetY() - c.fatherOrigin.GetY());
    QorMathVector2D residual(c.asked.GetX() - answer.GetX(), c.asked.GetY() - answer.GetY());
    // A zero dot product means the answer is the nearest point of the line. For the +45 diagonal
    // the request (10, 0) is answered with (5, 5): along is (5, 5), the residual is (5, -5), and
    // 25 - 25 = 0. A free node has no residual at all.
    EXPECT_NEAR(along.GetX() * residual.GetX() + along.GetY() * residual.GetY(), 0, 1e-9);
  }
}

TEST_F(GroupCapturesTest, TheFacadeOfAGroupedInstanceForwardsToItsNode) {
  QorBaseUnknown_var front = Place(VynFrontView), left = Place(VynLeftView);
  QorIVynGroupCapture_var group = Group({front, left}, 20.0);
  QorIVynNodeCapture_var facade(left);
  ASSERT_TRUE(facade);
  QorBaseUnknown_var node;
  ASSERT_EQ(facade->GetNodeCapture(node), S_OK);
  ASSERT_TRUE(node);
  // The instance answers the node interface itself, but the node behind it is a separate object.
  // The value written through the one is therefore read back through the other.
  EXPECT_FALSE(Same(node, left));
  EXPECT_EQ(facade->SetX(4.5), S_OK);
  double x = 0;
  EXPECT_EQ(QorIVynNodeCapture_var(node)->GetX(x), S_OK);
  EXPECT_EQ(x, 4.5);
  QorIVynCaptureInstance_var itself;
  EXPECT_EQ(facade->GetCaptureInstance(itself), S_OK);
  EXPECT_TRUE(Same(itself, left));
  QorIVynGroupCapture_var found;
  EXPECT_EQ(QorIVynGroupCaptureAccessor_var(left)->GetGroupCapture(found), S_OK);
  EXPECT_TRUE(Same(found, group));
  EXPECT_EQ(facade->ResetCache(0), S_OK);  // found again through the sheet's manager
  EXPECT_EQ(facade->GetX(x), S_OK);
  // The offset is still there after the reset because it is kept in the node, while the facade
  // holds merely the way to it.
  EXPECT_EQ(x, 4.5);
}

// ---- deleting a grouped instance -------------------------------------------------------------------------

TEST_F(GroupCapturesTest, DeletingAGroupedInstanceTakesItOutOfItsGroupAndLogsOneEvent) {
  QorBaseUnknown_var front = Place(VynFrontView), left = Place(VynLeftView), top = Place(VynTopView);
  QorIVynGroupCapture_var group = Group({front, left, top}, 20.0);
  // The grouping leaves traces of its own, which must not mix with the event expected from the
  // deletion.
  ClearTraces();
  QorIPLMClientCoreInformSEOnAction_var actions(left);
  ASSERT_TRUE(actions);
  EXPECT_EQ(actions->OnDeleteAction(), S_OK);
  // The instance has left the group as soon as the delete action returns, before its removal from
  // the sheet is carried out further down.
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(front), L(top)}));
  // The expected number is derived from the instance's own core type through the mapping. The
  // mapping itself is pinned in EntityKindsMapToEventEntityTypes, so a change there does not have
  // to be repeated in this text.
  const int entityType =
      QorEVynPCCInformSEOnActionForCaptureInstance::EventEntityType(QorIVynPLMEntity_var(left)->GetCoreType());
  // The whole list is compared with a single entry, so an event logged twice fails as well. Its
  // father argument is the sheet, not the group.
  EXPECT_EQ(QorOMRecorder::Texts("plmevent"),
            std::vector<std::string>{"LogPLMEvent(VYNModeler, " + L(m_sheet) + ", " + L(left) + ", " +
                                     std::to_string(entityType) + ", 2, 1)"});
  // The removal hook of the same deletion finds nothing left to remove.
  EXPECT_EQ(group->RemoveCaptureInstance(left), S_FALSE);
  EXPECT_EQ(LifeCycleObject_var(left)->Remove(0), S_OK);
  EXPECT_EQ(InstanceLabels(group), (std::vector<std::string>{L(front), L(top)}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GroupCapturesTest, TheRemovalHookTakesAGroupedInstanceOutOnlyForItsOwnRemoval) {
  QorBaseUnknown_var front = Place(VynFrontView), left = Place(VynLeftView);
  QorIVynGroupCapture_var group = Group({front, left}, 20.0);
  // The argument decides: with 1 the group keeps both instances, with 0 the instance is taken out.
  // Starting with 1 shows that the hook's mere call changes nothing.
  EXPECT_EQ(LifeCycleObject_var(front)->Remove(1), S_OK);
  EXPECT_EQ(InstanceLabels(group).size(), 2u);
  EXPECT_EQ(LifeCycleObject_var(front)->Remove(0), S_OK);
  EXPECT_EQ(InstanceLabels(group), std::vector<std::string>{L(left)});
  // front was the root, so the hook's removal also promotes the remaining child, as a direct
  // RemoveCaptureInstance does.
  EXPECT_TRUE(QorIVynNodeCapture_var(left)->IsRootNode());
}

TEST_F(GroupCapturesTest, EntityKindsMapToEventEntityTypes) {
  // Each row is a kind and its event type. The mapping is not the identity: 1 becomes 3, while 2
  // stays 2. Values outside 0 to 3, including negative ones, become 0.
  const int table[][2] = {{0, 1}, {1, 3}, {2, 2}, {3, 4}, {4, 0}, {-1, 0}, {17, 0}};
  for (const auto& row : table)
    EXPECT_EQ(QorEVynPCCInformSEOnActionForCaptureInstance::EventEntityType(row[0]), row[1]) << row[0];
}

TEST_F(GroupCapturesTest, EveryDeletionIsLoggedAndAFailedLogIsNoSuccess) {
  // Neither instance is in a group, and the second has an annotation set for father instead of a
  // sheet. Logging must depend on neither of these.
  QorBaseUnknown_var loose = Place(VynFrontView);
  QorBaseUnknown_var annotationSet = VynKit::NewAnnotationSet();
  QorBaseUnknown_var inTheSet = m_doc->PlaceViewDegrees(NewCapture(VynFrontView), annotationSet);
  ClearTraces();
  for (QorBaseUnknown* instance : {loose.operator->(), inTheSet.operator->()}) {
    // Clearing for each instance lets both be compared with a list of exactly one event.
    QorOMRecorder::Clear();
    QorIPLMClientCoreInformSEOnAction_var actions(instance);
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->OnDeleteAction(), S_OK) << L(instance);
    // The father named in the event is the instance's own, so this expects the sheet for the first
    // instance and the annotation set for the second.
    const std::string father = L(QorIVynPLMInstance_var(instance)->GetFather());
    const int entityType =
        QorEVynPCCInformSEOnActionForCaptureInstance::EventEntityType(QorIVynPLMEntity_var(instance)->GetCoreType());
    EXPECT_EQ(QorOMRecorder::Texts("plmevent"),
              std::vector<std::string>{"LogPLMEvent(VYNModeler, " + father + ", " + L(instance) + ", " +
                                       std::to_string(entityType) + ", 2, 1)"});
    QorOMRecorder::Clear();
    // An entity action is logged without father and entity type, in a shorter form than the
    // deletion.
    EXPECT_EQ(actions->OnEntityAction(), S_OK);
    EXPECT_EQ(QorOMRecorder::Texts("plmevent"),
              std::vector<std::string>{"LogPLMEvent(VYNModeler, " + L(instance) + ", 8)"});
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // Both calls below have to meet the failure, so it stays on instead of being used up by the
  // first.
  QorPLMCommonPrivateEventServices::FailLogPLMEvent.FailAlways();
  EXPECT_EQ(QorIPLMClientCoreInformSEOnAction_var(loose)->OnDeleteAction(), E_UNEXPECTED);
  EXPECT_EQ(QorIPLMClientCoreInformSEOnAction_var(loose)->OnEntityAction(), E_UNEXPECTED);
  // Each failed log adds one check line of its own. The list was empty just before, so two is the
  // exact number.
  EXPECT_EQ(VynKit::CheckLineTexts().size(), 2u);
}
