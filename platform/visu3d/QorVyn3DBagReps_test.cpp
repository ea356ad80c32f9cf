// The 2D-to-3D representation: it carries only 2D children, and its box lies at z = 0 of its matrix.
#include "QorVyn3DBagReps.h"
#include "Qor2DRep.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Qor2DTo3DRepTest, CarriesOnly2DChildrenAndPlacesTheirBoxAtZeroOfItsMatrix) {
  Qor2DTo3DRep* side = Qor2DTo3DRep::CreateRep();
  ASSERT_NE(side, nullptr);
  Qor2DPolylineRep* line = Qor2DPolylineRep::CreateRep({QorMathPoint2D(0, 0), QorMathPoint2D(10, 5)}, false);
  Qor3DBagRep* space = Qor3DBagRep::CreateRep();
  EXPECT_EQ(side->AddChild(line), S_OK);
  EXPECT_EQ(side->AddChild(space), E_INVALIDARG);
  EXPECT_EQ(side->GetChildCount(), 1);
  EXPECT_EQ(side->GetChild(1), line);

  QorMathTransformation down;
  down.SetTranslation(QorMathVector(1, 2, -50));
  side->SetMatrix(down);
  const Qor3DBoundingBox box = side->GetBoundingBox();
  EXPECT_DOUBLE_EQ(box.GetMin().GetZ(), -50);
  EXPECT_DOUBLE_EQ(box.GetMax().GetZ(), -50);
  EXPECT_DOUBLE_EQ(box.GetMax().GetX(), 11);
  EXPECT_DOUBLE_EQ(box.GetMax().GetY(), 7);

  side->Set2DPriorityAsZ(1);
  side->Set2DAdvancedPriority(1);
  EXPECT_EQ(side->Get2DPriorityAsZ(), 1);
  EXPECT_EQ(side->Get2DAdvancedPriority(), 1);

  line->Release();
  space->Release();
  side->Destroy();
}
