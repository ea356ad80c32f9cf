// Node positioning of capture instances: where a node of a group capture may go, by its positioning
// type and the view types of its capture and of its father's. The instances are grouped on a sheet
// through the library's group factory, so that their own nodes answer.
#include "placement/QorEVynCaptureInstanceForVynNodeCapturePositioning.h"

#include "VynTestKit.h"

#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorMathConstants.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

// Declared by hand so that CreatePlacement can pass calls on to it. With C linkage the linker
// matches the name alone, so a changed parameter list would go unnoticed.
extern "C" QorBaseUnknown* CreateBOAQorIRyxViewPositioningQorVynCaptureInstanceExtIViewPositioning(
    QorBaseUnknown* iObject, QorBaseUnknown* iOuter);

namespace {

// Capture instances whose placement is not answered.
std::map<QorBaseUnknown*, bool>& Unplaced() {
  // Only the presence of a key counts, not its value. The keys are bare addresses that own
  // nothing, so they must be cleared between tests: a later object could get the same address.
  static std::map<QorBaseUnknown*, bool> unplaced;
  return unplaced;
}

QorBaseUnknown* CreatePlacement(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  // The lookup uses GetImpl because the tests store that pointer as the key. A null answer leaves
  // the father without a placement handle, which leads PositionRelativeToFather into its last
  // check.
  if (Unplaced().count(iObject->GetImpl())) return nullptr;
  return CreateBOAQorIRyxViewPositioningQorVynCaptureInstanceExtIViewPositioning(iObject, iOuter);
}

// Gives every test a session, a fresh sheet and a replaceable placement for capture instances.
// NewInstance builds the captures and their instances, Root and Hang put them into groups, and
// Position makes the call under test.
class NodePositioningTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // Installed before a test creates its instances, so that each request for a placement passes
    // through CreatePlacement.
    m_placements =
        std::make_unique<QorOMScopedDouble>("PCCMemVYNCaptureInstance", IID_QorIRyxViewPositioning, &CreatePlacement);
    m_sheet = VynKit::NewSheet();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the sheet goes while the placement double still
    // stands, and the session ends last.
    m_sheet = nullptr;
    m_placements.reset();
    Unplaced().clear();
    VynSessionTest::TearDown();
  }

  // A capture instance on the sheet, of a new capture of the view type, placed at (x, y) turned by
  // the angle in degrees.
  QorBaseUnknown_var NewInstance(int iViewType, double iX = 0, double iY = 0, double iDegrees = 0) {
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    VynViewType code = static_cast<VynViewType>(iViewType);
    // The view type belongs to the capture, not to the instance, and the positioning finds it by
    // following the instance's reference.
    EXPECT_EQ(QorIVynCapture_var(capture)->SetViewType(code), S_OK);
    QorBaseUnknown_var instance = VynKit::NewViewInstance(capture, m_sheet);
    QorIVynCoreViewInstance_var core(instance);
    core->SetX(iX);
    core->SetY(iY);
    // The core view instance takes radians, while the positioning reads the father's angle in
    // degrees. A row with 90 therefore stores half of pi here and is read back as 90.
    core->SetAngle(iDegrees * QorDegToRad);
    return instance;
  }
  // The instance as the root of a new group of the sheet.
  void Root(QorBaseUnknown* iInstance) {
    QorIVynGroupCapture_var group;
    ASSERT_EQ(QorIVynGroupCaptureFactory_var(m_sheet)->CreateGroupCapture(group), S_OK);
    QorIVynCaptureInstance_var added;
    // An empty father makes the instance the root. A failed ASSERT leaves only this helper, so the
    // calling test would carry on.
    ASSERT_EQ(group->AddCaptureInstance(iInstance, QorBaseUnknown_var(), 0, 0, 0, added), S_OK);
  }
  // Hangs the node of the child under the father (made the root of a group when in none) with a
  // positioning type.
  void Hang(QorBaseUnknown* iChild, QorBaseUnknown* iFather, int iType) {
    QorIVynNodeCapture_var father(iFather);
    // A father that is already grouped keeps its group, so several children can be hung under it
    // one after the other.
    if (!father->IsInGroupCapture()) Root(iFather);
    QorIVynGroupCapture_var group;
    ASSERT_EQ(father->GetGroupCapture(group), S_OK);
    QorIVynCaptureInstance_var added;
    // The node enters as free and gets the type under test from the setter below. Values such as 7
    // and -1 thus arrive through SetPositioningType and not through the group.
    ASSERT_EQ(group->AddCaptureInstance(iChild, iFather, VynPositioningFree, 0, 0, added), S_OK);
    ASSERT_EQ(QorIVynNodeCapture_var(iChild)->SetPositioningType(iType), S_OK);
  }
  static HRESULT Position(QorBaseUnknown* iInstance, const QorMathPoint2D& iRequested, QorMathPoint2D& oResult) {
    QorIVynNodeCapturePositioning_var positioning(iInstance);
    if (!positioning) return E_NOINTERFACE;
    // A value that no case expects: if the call left the result unwritten, the comparison with the
    // requested point would fail, also in the tests of failures.
    oResult = QorMathPoint2D(-777, -777);
    return positioning->PositionRelativeToFather(iRequested, oResult);
  }

  std::unique_ptr<QorOMScopedDouble> m_placements;
  QorBaseUnknown_var m_sheet;
};

void ExpectPoint(const QorMathPoint2D& iActual, double iX, double iY, const std::string& iWhat) {
  // The tolerance is needed because the cosine of half of pi is not exactly 0 in floating point,
  // so turned fathers give results that are slightly off.
  EXPECT_NEAR(iActual.GetX(), iX, 1e-9) << iWhat;
  EXPECT_NEAR(iActual.GetY(), iY, 1e-9) << iWhat;
}

TEST_F(NodePositioningTest, AnAlignedNodeIsProjectedOntoItsFathersLine) {
  struct Case {
    const char* what;
    int fatherViewType;
    double fatherX, fatherY, fatherDegrees;
    int ownViewType, positioningType;
    QorMathPoint2D requested;
    double x, y;
  };
  // The rows with type 0 go through the table of view types, the others give the type directly.
  // For type 3 the line falls at 45 degrees, so (10, 0) becomes (5, -5). The father of the type -1
  // row stands at Y 2, and the expected Y of 2 shows that the line passes through the father and
  // not through the sheet's origin.
  const Case cases[] = {
      {"left view beside a front view", VynFrontView, 100, 50, 0, VynLeftView, 0, {300, 80}, 300, 50},
      {"top view above a front view", VynFrontView, 100, 50, 0, VynTopView, 0, {120, -200}, 100, -200},
      {"front view under a front view: free", VynFrontView, 100, 50, 0, VynFrontView, 0, {7, 8}, 7, 8},
      {"isometric view on the diagonal", VynFrontView, 0, 0, 0, VynIsometricView, 0, {10, 0}, 5, 5},
      {"front view above a top view", VynTopView, 0, 0, 0, VynFrontView, 0, {30, 40}, 0, 40},
      {"front view beside a rear view", VynRearView, 0, 0, 0, VynFrontView, 0, {30, 40}, 30, 0},
      {"detail father: every automatic child free", VynDetailView, 0, 0, 0, VynLeftView, 0, {30, 40}, 30, 40},
      {"type 1 along the father's X axis", VynFrontView, 0, 0, 0, VynFrontView, 1, {3, 4}, 3, 0},
      {"type 2 along the father's Y axis", VynFrontView, 0, 0, 0, VynFrontView, 2, {3, 4}, 0, 4},
      {"type 3 on the falling diagonal", VynFrontView, 0, 0, 0, VynFrontView, 3, {10, 0}, 5, -5},
      {"type 4 on the rising diagonal", VynFrontView, 0, 0, 0, VynDetailView, 4, {10, 0}, 5, 5},
      {"type 7 aligned as type 1", VynFrontView, 0, 0, 0, VynFrontView, 7, {3, 4}, 3, 0},
      {"type -1 aligned as type 1", VynFrontView, 0, 2, 0, VynFrontView, -1, {3, 4}, 3, 2},
      {"type 5 free", VynFrontView, 0, 0, 0, VynLeftView, 5, {3, 4}, 3, 4},
      {"type 6 free", VynFrontView, 0, 0, 0, VynLeftView, 6, {3, 4}, 3, 4},
      // The father's angle is in degrees: a father turned a quarter turn has its X axis upwards.
      {"type 1 under a father turned 90 degrees", VynFrontView, 10, 10, 90, VynFrontView, 1, {30, 40}, 10, 40},
      {"automatic left view under a turned father", VynFrontView, 0, 0, 90, VynLeftView, 0, {30, 40}, 0, 40},
      {"type 2 under a father turned 90 degrees", VynFrontView, 10, 10, 90, VynFrontView, 2, {30, 40}, 30, 10},
      {"type 1 under a father turned 45 degrees", VynFrontView, 0, 0, 45, VynFrontView, 1, {10, 0}, 5, 5},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var father = NewInstance(c.fatherViewType, c.fatherX, c.fatherY, c.fatherDegrees);
    // The child stands at (1, 1), which no row expects, so a result that used the child's present
    // place would show.
    QorBaseUnknown_var child = NewInstance(c.ownViewType, 1, 1);
    Hang(child, father, c.positioningType);
    QorMathPoint2D result;
    EXPECT_EQ(Position(child, c.requested, result), S_OK) << c.what;
    ExpectPoint(result, c.x, c.y, c.what);
  }
  // Checked once after all rows: neither an aligned nor a free node may log an error.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(NodePositioningTest, NodesOutsideAGroupAndRootsKeepTheRequestedPoint) {
  QorBaseUnknown_var alone = NewInstance(VynLeftView);
  QorBaseUnknown_var root = NewInstance(VynFrontView);  // in a group, without father
  Root(root);
  // Cleared after the grouping, so that the last check covers the two positioning calls alone.
  QorOMLog::Clear();
  QorMathPoint2D result;
  // The node interface answers here although the instance has no group, so the call ends at the
  // group test with success.
  EXPECT_EQ(Position(alone, {3, 4}, result), S_OK);
  ExpectPoint(result, 3, 4, "outside a group");
  EXPECT_EQ(Position(root, {5, 6}, result), S_OK);
  ExpectPoint(result, 5, 6, "root");
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(NodePositioningTest, FreeTypesReadNoViewType) {
  // The father's instance leads to no capture: a free node never gets that far.
  QorBaseUnknown_var father = NewInstance(VynFrontView);
  std::vector<std::pair<int, QorBaseUnknown_var>> children;
  for (int type : {5, 6}) {
    children.emplace_back(type, NewInstance(VynLeftView));
    Hang(children.back().second, father, type);
  }
  // The link is cut after both children are hung, since they share this father. Reading its view
  // type would now fail with E_UNEXPECTED, so S_OK proves that types 5 and 6 return earlier.
  QorPLMComponent::Of(father)->SetReferenceLink(nullptr);
  QorOMLog::Clear();
  for (const auto& [type, child] : children) {
    QorMathPoint2D result;
    EXPECT_EQ(Position(child, {3, 4}, result), S_OK) << type;
    ExpectPoint(result, 3, 4, "free");
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(NodePositioningTest, FailuresKeepTheRequestedPointAndLog) {
  struct Case {
    const char* what;
    std::function<void(QorBaseUnknown* iChild, QorBaseUnknown* iFather)> arrange;
    const char* line;  // the positioning's own check line, as kind|text
    // The two flags cover what an arrangement after the grouping cannot do: a child without node
    // interface is never hung, and a father's placement has to be refused from the start.
    bool grouped = true;
    bool unplacedFather = false;
  };
  // Kind and text of a check line tell a missing handle from a failed call; the calls are checked
  // with an empty text, hence nothing after the bar.
  const char* const kNullHandler = "ON POINTER |NULL handler";
  const char* const kBoolFalse = "BOOL IS FALSE|";
  // The rows follow the order of the checks in PositionRelativeToFather, from the missing node to
  // the missing placement. A row with an empty arrangement gets its failure from the flags.
  const Case cases[] = {
      {"no node interface", [](QorBaseUnknown*, QorBaseUnknown*) {}, kNullHandler, false},
      // A father node whose link to its instance is gone cannot give its instance.
      {"father read fails",
       [](QorBaseUnknown*, QorBaseUnknown* f) {
         QorBaseUnknown_var node;
         ASSERT_EQ(QorIVynNodeCapture_var(f)->GetNodeCapture(node), S_OK);
         ASSERT_EQ(QorIVynNodeCapture_var(node)->ResetCache(0), S_OK);
       },
       kBoolFalse},
      {"own instance leads to no capture",
       [](QorBaseUnknown* c, QorBaseUnknown*) { QorPLMComponent::Of(c)->SetReferenceLink(nullptr); }, kNullHandler},
      {"father's instance leads to no capture",
       [](QorBaseUnknown*, QorBaseUnknown* f) { QorPLMComponent::Of(f)->SetReferenceLink(nullptr); }, kNullHandler},
      {"father without placement", [](QorBaseUnknown*, QorBaseUnknown*) {}, kNullHandler, true, true},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var father = NewInstance(VynFrontView, 100, 50);
    // Marked before Hang, so that the refusal already holds when the father is grouped.
    if (c.unplacedFather) Unplaced()[father->GetImpl()] = true;
    // Declared inside the loop so that the refusal ends with its row; the later rows need the node
    // interface to hang their children.
    VynKit::Doubles noNode;
    if (!c.grouped) noNode.Refuse("PCCMemVYNCaptureInstance", IID_QorIVynNodeCapture);
    QorBaseUnknown_var child = NewInstance(VynLeftView);
    // Type 1 is aligned, so the call passes the exit for free nodes and reaches the later checks.
    // Had it succeeded, (300, 80) would have become (300, 50), so an unchanged point is a real
    // sign of failure.
    if (c.grouped) Hang(child, father, 1);
    // Runs once the child is hung, because the grouping itself needs the links that the
    // arrangements cut.
    c.arrange(child, father);
    QorOMLog::Clear();
    QorMathPoint2D result;
    EXPECT_EQ(Position(child, {300, 80}, result), E_UNEXPECTED) << c.what;
    ExpectPoint(result, 300, 80, c.what);
    // The positioning writes one check line of its own, after any of the node it called.
    std::vector<VynCheckLine> own;
    for (const VynCheckLine& line : VynKit::ReadCheckLines())
      if (line.file.find("QorEVynCaptureInstanceForVynNodeCapturePositioning.cpp") != std::string::npos)
        own.push_back(line);
    // Asserted rather than expected, since the lines below index the first element.
    ASSERT_EQ(own.size(), 1u) << c.what;
    // The positioning's line must be the last one, which shows that the call stopped at that
    // check.
    EXPECT_EQ(VynKit::ReadCheckLines().back().line, own[0].line) << c.what;
    EXPECT_EQ(own[0].KindAndText(), c.line) << c.what;
  }
}

TEST_F(NodePositioningTest, TheAutomaticTypeFollowsTheViewTypesOfFatherAndNode) {
  struct Case {
    int father, own, type;
  };
  // Plain numbers instead of enumerators, so renumbering the view types or positioning types would
  // make rows fail. The pairs 1/1 and 6/6 give 5 while 2/2 gives 1 and 4/4 gives 2. Fathers such
  // as 0, 7 and 16 are in no case of the switch and give 5 for every node listed with them.
  const Case cases[] = {
      {1, 2, 1}, {1, 3, 1}, {1, 6, 1}, {1, 4, 2},  {1, 5, 2},  {1, 8, 4},  {1, 16, 4}, {1, 17, 4}, {1, 18, 4},
      {1, 1, 5}, {1, 7, 5}, {1, 9, 5}, {1, 11, 5}, {1, 12, 5}, {2, 1, 1},  {2, 2, 1},  {2, 3, 1},  {2, 6, 1},
      {2, 4, 2}, {2, 5, 2}, {2, 8, 4}, {2, 11, 5}, {3, 1, 1},  {3, 6, 1},  {3, 5, 2},  {3, 18, 4}, {3, 7, 5},
      {4, 2, 1}, {4, 3, 1}, {4, 1, 2}, {4, 4, 2},  {4, 5, 2},  {4, 6, 2},  {4, 16, 4}, {4, 7, 5},  {5, 3, 1},
      {5, 6, 2}, {5, 8, 4}, {5, 9, 5}, {6, 1, 1},  {6, 2, 1},  {6, 3, 1},  {6, 4, 2},  {6, 5, 2},  {6, 17, 4},
      {6, 6, 5}, {7, 2, 5}, {8, 1, 5}, {9, 8, 5},  {11, 2, 5}, {12, 8, 5}, {16, 1, 5}, {0, 2, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QorEVynCaptureInstanceForVynNodeCapturePositioning::AutomaticPositioningType(c.father, c.own), c.type)
        << c.father << " / " << c.own;
}

}  // namespace
