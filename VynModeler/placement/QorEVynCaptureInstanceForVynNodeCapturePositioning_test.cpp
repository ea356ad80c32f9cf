// Node positioning of capture instances: where a node of a group capture may go, by its positioning
// type and the view types of its capture and of its father's. The node interface of the instances is
// stood in here, so that each case sets exactly what the node answers.
#include "placement/QorEVynCaptureInstanceForVynNodeCapturePositioning.h"

#include "VynTestKit.h"

#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorMathConstants.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

extern "C" QorBaseUnknown* CreateBOAQorIRyxViewPositioningQorVynCaptureInstanceExtIViewPositioning(
    QorBaseUnknown* iObject, QorBaseUnknown* iOuter);

namespace {

// What the stood-in node of one capture instance answers.
struct NodeAnswers {
  bool answersNode = true;
  bool inGroup = true;
  QorBaseUnknown_WR father;
  int positioningType = 0;
  HRESULT fatherResult = S_OK;
  HRESULT typeResult = S_OK;
};
std::map<QorBaseUnknown*, NodeAnswers>& Nodes() {
  static std::map<QorBaseUnknown*, NodeAnswers> nodes;
  return nodes;
}
NodeAnswers& NodeOf(QorBaseUnknown* iObject) { return Nodes()[iObject->GetImpl()]; }
// Capture instances whose placement is not answered.
std::map<QorBaseUnknown*, bool>& Unplaced() {
  static std::map<QorBaseUnknown*, bool> unplaced;
  return unplaced;
}

}  // namespace

class F2PositioningTestNode : public QorIVynNodeCapture {
  QOR_DECLARE_CLASS(F2PositioningTestNode)
 public:
  unsigned char IsRootNode() override { return Data().father.IsNull(); }
  unsigned char IsInGroupCapture() override { return Data().inGroup; }
  HRESULT GetFatherCaptureInstance(QorIVynCaptureInstance_var& oFather) override {
    oFather = QorIVynCaptureInstance_var(Data().father.Get());
    return Data().fatherResult;
  }
  HRESULT GetChildNodeCaptures(int, QorListValQorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetX(double&) override { return E_NOTIMPL; }
  HRESULT GetY(double&) override { return E_NOTIMPL; }
  HRESULT GetPositioningType(int& oType) override {
    oType = Data().positioningType;
    return Data().typeResult;
  }
  HRESULT SetX(double) override { return E_NOTIMPL; }
  HRESULT SetY(double) override { return E_NOTIMPL; }
  HRESULT SetPositioningType(int) override { return E_NOTIMPL; }
  HRESULT GetGroupCapture(QorIVynGroupCapture_var&) override { return E_NOTIMPL; }
  HRESULT GetCaptureInstance(QorIVynCaptureInstance_var&) override { return E_NOTIMPL; }
  HRESULT SetCaptureInstance(const QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetFatherNode(QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT SetFatherNode(const QorBaseUnknown_var&, bool) override { return E_NOTIMPL; }
  HRESULT ResetCache(int) override { return E_NOTIMPL; }
  HRESULT GetNodeCapture(QorBaseUnknown_var&) override { return E_NOTIMPL; }
  unsigned char IsOnSheet() override { return 1; }
  HRESULT GetSheet(QorIVynSheet_var&) override { return E_NOTIMPL; }
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var&) override { return E_NOTIMPL; }

 private:
  NodeAnswers& Data() { return NodeOf(this); }
};
QOR_IMPLEMENT_CLASS(F2PositioningTestNode, TypeOfClass_StatelessExtension, QorIVynNodeCapture, "F2PositioningTestNone")

namespace {

QorBaseUnknown* CreateTestNode(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!NodeOf(iObject).answersNode) return nullptr;
  return ToCreateBOA(iObject, iOuter, F2PositioningTestNode::MetaObject(), IID_QorIVynNodeCapture,
                     &F2PositioningTestNode::CreateItself);
}

QorBaseUnknown* CreatePlacement(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (Unplaced().count(iObject->GetImpl())) return nullptr;
  return CreateBOAQorIRyxViewPositioningQorVynCaptureInstanceExtIViewPositioning(iObject, iOuter);
}

class NodePositioningTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_nodes = std::make_unique<QorOMScopedDouble>("PCCMemVYNCaptureInstance", IID_QorIVynNodeCapture, &CreateTestNode);
    m_placements =
        std::make_unique<QorOMScopedDouble>("PCCMemVYNCaptureInstance", IID_QorIRyxViewPositioning, &CreatePlacement);
    m_sheet = VynKit::NewSheet();
  }
  void TearDown() override {
    m_sheet = nullptr;
    m_placements.reset();
    m_nodes.reset();
    Nodes().clear();
    Unplaced().clear();
    VynSessionTest::TearDown();
  }

  // A capture instance on the sheet, of a new capture of the view type, placed at (x, y) turned by
  // the angle in degrees.
  QorBaseUnknown_var NewInstance(int iViewType, double iX = 0, double iY = 0, double iDegrees = 0) {
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    VynViewType code = static_cast<VynViewType>(iViewType);
    EXPECT_EQ(QorIVynCapture_var(capture)->SetViewType(code), S_OK);
    QorBaseUnknown_var instance = VynKit::NewViewInstance(capture, m_sheet);
    QorIVynCoreViewInstance_var core(instance);
    core->SetX(iX);
    core->SetY(iY);
    core->SetAngle(iDegrees * QorDegToRad);
    return instance;
  }
  // Hangs the node of the child under the father with a positioning type.
  static void Hang(QorBaseUnknown* iChild, QorBaseUnknown* iFather, int iType) {
    NodeOf(iChild).father = iFather;
    NodeOf(iChild).positioningType = iType;
  }
  static HRESULT Position(QorBaseUnknown* iInstance, const QorMathPoint2D& iRequested, QorMathPoint2D& oResult) {
    QorIVynNodeCapturePositioning_var positioning(iInstance);
    if (!positioning) return E_NOINTERFACE;
    oResult = QorMathPoint2D(-777, -777);
    return positioning->PositionRelativeToFather(iRequested, oResult);
  }

  std::unique_ptr<QorOMScopedDouble> m_nodes, m_placements;
  QorBaseUnknown_var m_sheet;
};

void ExpectPoint(const QorMathPoint2D& iActual, double iX, double iY, const std::string& iWhat) {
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
    QorBaseUnknown_var child = NewInstance(c.ownViewType, 1, 1);
    Hang(child, father, c.positioningType);
    QorMathPoint2D result;
    EXPECT_EQ(Position(child, c.requested, result), S_OK) << c.what;
    ExpectPoint(result, c.x, c.y, c.what);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(NodePositioningTest, NodesOutsideAGroupAndRootsKeepTheRequestedPoint) {
  QorBaseUnknown_var alone = NewInstance(VynLeftView);
  NodeOf(alone).inGroup = false;
  QorBaseUnknown_var root = NewInstance(VynFrontView);  // in a group, without father
  QorMathPoint2D result;
  EXPECT_EQ(Position(alone, {3, 4}, result), S_OK);
  ExpectPoint(result, 3, 4, "outside a group");
  EXPECT_EQ(Position(root, {5, 6}, result), S_OK);
  ExpectPoint(result, 5, 6, "root");
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(NodePositioningTest, FreeTypesReadNoViewType) {
  // The father's instance leads to no capture: a free node never gets that far.
  QorBaseUnknown_var father = NewInstance(VynFrontView);
  QorPLMComponent::Of(father)->SetReferenceLink(nullptr);
  for (int type : {5, 6}) {
    QorBaseUnknown_var child = NewInstance(VynLeftView);
    Hang(child, father, type);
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
    const char* line;
  };
  const Case cases[] = {
      {"no node interface", [](QorBaseUnknown* c, QorBaseUnknown*) { NodeOf(c).answersNode = false; },
       VynKit::kNullHandler},
      {"father read fails", [](QorBaseUnknown* c, QorBaseUnknown*) { NodeOf(c).fatherResult = E_FAIL; },
       VynKit::kBoolFalse},
      {"type read fails", [](QorBaseUnknown* c, QorBaseUnknown*) { NodeOf(c).typeResult = E_FAIL; },
       VynKit::kBoolFalse},
      {"own instance leads to no capture",
       [](QorBaseUnknown* c, QorBaseUnknown*) { QorPLMComponent::Of(c)->SetReferenceLink(nullptr); },
       VynKit::kNullHandler},
      {"father's instance leads to no capture",
       [](QorBaseUnknown*, QorBaseUnknown* f) { QorPLMComponent::Of(f)->SetReferenceLink(nullptr); },
       VynKit::kNullHandler},
      {"father without placement", [](QorBaseUnknown*, QorBaseUnknown* f) { Unplaced()[f->GetImpl()] = true; },
       VynKit::kNullHandler},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var father = NewInstance(VynFrontView, 100, 50);
    QorBaseUnknown_var child = NewInstance(VynLeftView);
    Hang(child, father, 1);
    c.arrange(child, father);
    QorOMLog::Clear();
    QorMathPoint2D result;
    EXPECT_EQ(Position(child, {300, 80}, result), E_UNEXPECTED) << c.what;
    ExpectPoint(result, 300, 80, c.what);
    ASSERT_EQ(QorOMLog::Errors().size(), 1u) << c.what;
    EXPECT_EQ(VynKit::CheckLines(c.line), 1) << c.what << ": " << QorOMLog::Errors()[0];
    EXPECT_NE(QorOMLog::Errors()[0].find("QorEVynCaptureInstanceForVynNodeCapturePositioning.cpp"), std::string::npos);
  }
}

TEST_F(NodePositioningTest, TheAutomaticTypeFollowsTheViewTypesOfFatherAndNode) {
  struct Case {
    int father, own, type;
  };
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
