// Positioning of capture instances: alone, and as nodes of a group capture whose subtree follows.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <gtest/gtest.h>

#include <map>

namespace {

void ExpectPlaced(QorBaseUnknown* iInstance, double iX, double iY, double iDegrees) {
  QorIVynCoreViewInstance_var core(iInstance);
  EXPECT_NEAR(core->GetX(), iX, 1e-9) << QorOMRecorder::Label(iInstance);
  EXPECT_NEAR(core->GetY(), iY, 1e-9) << QorOMRecorder::Label(iInstance);
  EXPECT_NEAR(core->GetAngle(), iDegrees * QorMathPi / 180, 1e-12) << QorOMRecorder::Label(iInstance);
}

}  // namespace

class CaptureInstancePositioningTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_capture = m_doc->NewView("VYNCapture");
    ClearTraces();
  }
  void TearDown() override {
    m_groups.reset();
    m_capture = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  // The group-capture interfaces on capture instances (and on bare nodes).
  void InstallGroupAccess() { m_groups = std::make_unique<QorVynPlacementGroups>(); }
  QorBaseUnknown_var NewCaptureInstance(double iX, double iY, double iDegrees = 0) {
    return m_doc->PlaceViewDegrees(m_capture, m_sheet, iX, iY, iDegrees);
  }
  static void Attach(QorBaseUnknown* iFather, QorBaseUnknown* iChild, int iPositioningType = 0) {
    QorVynPlacementGroups::Attach(iFather, iChild, iPositioningType);
  }
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  std::unique_ptr<QorVynPlacementGroups> m_groups;
  QorBaseUnknown_var m_sheet, m_capture;
};

TEST_F(CaptureInstancePositioningTest, ACaptureInstanceAnswersEveryPlacementInterface) {
  QorBaseUnknown_var instance = NewCaptureInstance(10, 20, 90);
  QorIRyxViewPositioning_var positioning(instance);
  QorIZebViewMakeUp_var makeUp(instance);
  QorIZebPosition2D_var position(instance);
  QorIVynWorkingViewInstance_var working(instance);
  ASSERT_TRUE(positioning && makeUp && position && working);
  EXPECT_EQ(positioning->GetOrigin(), QorMathPoint2D(10, 20));
  EXPECT_DOUBLE_EQ(positioning->GetAngle(), 90.0);
  EXPECT_EQ(positioning->SetScale(2), S_OK);
  QorMathPoint2D image = position->Get2DObjectTransfo() * QorMathPoint2D(1, 0);
  EXPECT_NEAR(image.GetX(), 10, 1e-12);
  EXPECT_NEAR(image.GetY(), 22, 1e-12);
  unsigned char visible = 9;
  EXPECT_EQ(makeUp->IsFrameVisible(visible), S_OK);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(working->GetMakeup().scale, 2.0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstancePositioningTest, WithoutNodePositioningAPlacementIsRefused) {
  // An instance whose node positioning is missing refuses to move.
  QorOMScopedDouble noNodePositioning("PCCMemVYNCaptureInstance", IID_QorIVynNodeCapturePositioning,
                                      [](QorBaseUnknown*, QorBaseUnknown*) -> QorBaseUnknown* { return nullptr; });
  QorBaseUnknown_var instance = NewCaptureInstance(10, 20);
  QorIRyxViewPositioning_var positioning(instance);
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(1, 1)), E_UNEXPECTED);
  EXPECT_EQ(positioning->SetAngle(45), E_UNEXPECTED);
  ExpectPlaced(instance, 10, 20, 0);
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  ASSERT_EQ(lines.size(), 2u);
  for (const VynCheckLine& line : lines) {
    EXPECT_EQ(line.KindAndText(), "ON POINTER |NULL handler");
    EXPECT_EQ(line.file, "VynModeler/placement/QorVynCaptureInstanceExtIViewPositioning.cpp");
  }
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
}

TEST_F(CaptureInstancePositioningTest, AnInstanceOutsideAGroupMovesAndTurnsAlone) {
  InstallGroupAccess();
  QorBaseUnknown_var instance = NewCaptureInstance(10, 20), other = NewCaptureInstance(50, 50);
  QorIRyxViewPositioning_var positioning(instance);
  EXPECT_EQ(positioning->SetOrigin(QorMathPoint2D(3, 4)), S_OK);
  ExpectPlaced(instance, 3, 4, 0);
  EXPECT_EQ(QorVynPlacementMatrixDispatches(),
            std::vector<std::string>{"Dispatch(" + QorOMRecorder::Label(instance) + ", QorZebModifyMatrix)"});
  QorOMRecorder::Clear();
  // Degrees in, radians kept: one conversion.
  EXPECT_EQ(QorIZebViewMakeUp_var(instance)->SetAngle(30), S_OK);
  ExpectPlaced(instance, 3, 4, 30);
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  ExpectPlaced(other, 50, 50, 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstancePositioningTest, MovingTheRootDragsTheTreeAndNotifiesFromTheLeaves) {
  InstallGroupAccess();
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0), r = NewCaptureInstance(20, 5);
  QorBaseUnknown_var still = NewCaptureInstance(0, 30);
  Attach(p, q);
  Attach(q, r);
  Attach(p, still, 6);  // positioning type 6 stays where it is
  QorBaseUnknown_var empty = m_doc->NewForeign("QorVynTestGroupNode");
  QorVynPlacementGroups::Link(empty, nullptr);
  Attach(p, empty);  // a node without capture instance is skipped

  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(5, 7)), S_OK);
  ExpectPlaced(p, 5, 7, 0);
  ExpectPlaced(q, 15, 7, 0);
  ExpectPlaced(r, 25, 12, 0);
  ExpectPlaced(still, 0, 30, 0);
  auto dispatch = [](QorBaseUnknown* o) { return "Dispatch(" + QorOMRecorder::Label(o) + ", QorZebModifyMatrix)"; };
  // R on its core view instance, R on its positioning, Q likewise, then P on its core view instance.
  EXPECT_EQ(QorVynPlacementMatrixDispatches(),
            (std::vector<std::string>{dispatch(r), dispatch(r), dispatch(q), dispatch(q), dispatch(p)}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstancePositioningTest, AnAlignedChildFollowsThenSnapsOntoItsFathersLine) {
  InstallGroupAccess();
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 3);
  Attach(p, q, 1);
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(2, 4)), S_OK);
  // Moved by (2, 4) to (12, 7), then snapped onto the line y = 4 through the father's new origin.
  ExpectPlaced(q, 12, 4, 0);
}

TEST_F(CaptureInstancePositioningTest, TurningTheRootTurnsTheTreeAboutItsOrigin) {
  InstallGroupAccess();
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0, 15), r = NewCaptureInstance(20, 0);
  QorBaseUnknown_var still = NewCaptureInstance(0, 30);
  Attach(p, q);
  Attach(q, r);
  Attach(p, still, 6);
  QorOMRecorder::Clear();
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetAngle(90), S_OK);
  // Every offset from P's origin turned by a quarter turn; every angle increased by 90 degrees.
  ExpectPlaced(p, 0, 0, 90);
  ExpectPlaced(q, 0, 10, 105);
  ExpectPlaced(r, 0, 20, 90);
  ExpectPlaced(still, 0, 30, 0);
  // The children's moves are notified by the children; the turn itself notifies nothing.
  for (const std::string& text : QorVynPlacementMatrixDispatches())
    EXPECT_EQ(text.find(QorOMRecorder::Label(p) + ","), std::string::npos) << text;

  // The same angle again: the children stay where they are.
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetAngle(90), S_OK);
  ExpectPlaced(q, 0, 10, 105);
  ExpectPlaced(r, 0, 20, 90);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstancePositioningTest, AChildWithoutCoreViewInstanceStopsTheMoveAfterTheInstanceItself) {
  InstallGroupAccess();
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0);
  QorPLMComponent::Of(q)->Withhold(IID_QorIVynCoreViewInstance);
  Attach(p, q);
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(1, 1)), E_UNEXPECTED);
  ExpectPlaced(p, 1, 1, 0);  // written before the children
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  ASSERT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetAngle(10), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}
