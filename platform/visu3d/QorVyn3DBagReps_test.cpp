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

TEST(Qor2DTo3DRepTest, ABagAboveSeesEveryChangeOfThe2DContentItCarries) {
  // A 3D bag keeps its box only while its children's are tracked: the 2D content changes without
  // telling the bags above, so the bag measures it again each time.
  Qor3DBagRep* top = Qor3DBagRep::CreateRep();
  Qor2DTo3DRep* side = Qor2DTo3DRep::CreateRep();
  Qor2DBagRep* flat = Qor2DBagRep::CreateRep();
  Qor2DPolylineRep* line = Qor2DPolylineRep::CreateRep({QorMathPoint2D(0, 0), QorMathPoint2D(10, 5)}, false);
  top->AddChild(side);
  side->AddChild(flat);
  flat->AddChild(line);
  EXPECT_DOUBLE_EQ(top->GetBoundingBox().GetMax().GetX(), 10);
  EXPECT_FALSE(top->HasTrackedBox());
  flat->SetMatrix(QorMathTransformation2D::Translation(100, 0));
  EXPECT_DOUBLE_EQ(top->GetBoundingBox().GetMax().GetX(), 110);
  flat->RemoveChild(line);
  EXPECT_TRUE(top->GetBoundingBox().IsEmpty());
  line->Release();
  flat->Release();
  side->Release();
  top->Destroy();
}
