// Positioning of capture instances: alone, and as nodes of a group capture whose subtree follows.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <gtest/gtest.h>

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
    ClearTraces();
  }
  void TearDown() override {
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  /// An instance of a new front-view capture, placed on the sheet.
  QorBaseUnknown_var NewCaptureInstance(double iX, double iY, double iDegrees = 0) {
    QorBaseUnknown_var capture = m_doc->NewView("VYNCapture");
    VynViewType type = VynFrontView;
    EXPECT_EQ(QorIVynCapture_var(capture)->SetViewType(type), S_OK);
    return m_doc->PlaceViewDegrees(capture, m_sheet, iX, iY, iDegrees);
  }
  /// A new group capture of the sheet with the instance as its root node.
  QorIVynGroupCapture_var NewGroup(QorBaseUnknown* iRoot) {
    QorIVynGroupCapture_var group;
    EXPECT_EQ(QorIVynGroupCaptureFactory_var(m_sheet)->CreateGroupCapture(group), S_OK);
    QorIVynCaptureInstance_var added;
    EXPECT_EQ(
        group->AddCaptureInstance(QorBaseUnknown_var(iRoot), QorBaseUnknown_var(), VynPositioningFree, 0, 0, added),
        S_OK);
    return group;
  }
  /// Hangs the child under the father where it stands, then gives its node the positioning type.
  static void Attach(const QorIVynGroupCapture_var& iGroup, QorBaseUnknown* iFather, QorBaseUnknown* iChild,
                     int iPositioningType = VynPositioningFree) {
    QorMathPoint2D father = QorIRyxViewPositioning_var(iFather)->GetOrigin();
    QorMathPoint2D child = QorIRyxViewPositioning_var(iChild)->GetOrigin();
    QorIVynCaptureInstance_var added;
    EXPECT_EQ(iGroup->AddCaptureInstance(QorBaseUnknown_var(iChild), QorBaseUnknown_var(iFather), VynPositioningFree,
                                         child.GetX() - father.GetX(), child.GetY() - father.GetY(), added),
              S_OK);
    if (iPositioningType != VynPositioningFree)
      EXPECT_EQ(QorIVynNodeCapture_var(iChild)->SetPositioningType(iPositioningType), S_OK);
  }
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet;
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
  auto noNodePositioning = VynKit::Refusal("PCCMemVYNCaptureInstance", IID_QorIVynNodeCapturePositioning);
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
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0), r = NewCaptureInstance(20, 5);
  QorBaseUnknown_var still = NewCaptureInstance(0, 30);
  QorIVynGroupCapture_var group = NewGroup(p);
  Attach(group, p, q);
  Attach(group, q, r);
  Attach(group, p, still, VynPositioningFreeStaying);  // stays where it is
  ClearTraces();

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
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 3);
  QorIVynGroupCapture_var group = NewGroup(p);
  Attach(group, p, q, VynPositioningAlongFatherX);
  ExpectPlaced(q, 10, 3, 0);  // aligned from the next move on
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(2, 4)), S_OK);
  // Moved by (2, 4) to (12, 7), then snapped onto the line y = 4 through the father's new origin.
  ExpectPlaced(q, 12, 4, 0);
}

TEST_F(CaptureInstancePositioningTest, TurningTheRootTurnsTheTreeAboutItsOrigin) {
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0, 15), r = NewCaptureInstance(20, 0);
  QorBaseUnknown_var still = NewCaptureInstance(0, 30);
  QorIVynGroupCapture_var group = NewGroup(p);
  Attach(group, p, q);
  Attach(group, q, r);
  Attach(group, p, still, VynPositioningFreeStaying);
  ClearTraces();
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
  QorBaseUnknown_var p = NewCaptureInstance(0, 0), q = NewCaptureInstance(10, 0);
  QorPLMComponent::Of(q)->Withhold(IID_QorIVynCoreViewInstance);
  // The child's node is made, but its placement under the father already fails.
  QorIVynCaptureInstance_var added;
  EXPECT_EQ(NewGroup(p)->AddCaptureInstance(q, p, VynPositioningFree, 10, 0, added), E_UNEXPECTED);
  ClearTraces();
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetOrigin(QorMathPoint2D(1, 1)), E_UNEXPECTED);
  ExpectPlaced(p, 1, 1, 0);  // written before the children
  EXPECT_TRUE(QorVynPlacementMatrixDispatches().empty());
  ASSERT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_EQ(QorIRyxViewPositioning_var(p)->SetAngle(10), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
}
