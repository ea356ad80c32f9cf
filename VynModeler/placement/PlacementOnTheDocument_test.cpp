// Placement over the library's own neighbours: the document kit's view instances, sheet instances
// and views, with every extension the placement calls answered by the library itself.
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorMathConstants.h"
#include "QorMathPoint2D.h"
#include "QorMathTransformation2D.h"
#include "QorOMRecorder.h"
#include "VynTestKit.h"
#include "interfaces/QorIVynViewScaleStatus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using PlacementOnTheDocumentTest = VynKitTest;

// Counts the events recorded since the last Clear. A search limited to position 0 makes the first
// test a prefix test; the second accepts the name anywhere, so a QorZebModifyMatrix3D dispatch
// would count too.
int MatrixDispatches() {
  int count = 0;
  for (const std::string& text : QorOMRecorder::Texts("modelevent"))
    if (text.rfind("Dispatch(", 0) == 0 && text.find("QorZebModifyMatrix") != std::string::npos) ++count;
  return count;
}

TEST_F(PlacementOnTheDocumentTest, AViewInstanceIsPlacedInDegreesAndKeptInRadians) {
  VynTestDocument doc;
  // The view holds its own scale, so its instance keeps its own placement.
  int onView = 1;
  QorIVynCoreView_var(doc.view1)->SetScaleStatus(onView);
  QorIRyxViewPositioning_var positioning(doc.viewInstance1);
  ASSERT_TRUE(positioning);
  // Events from building the document and setting the scale status must not enter the counts
  // below.
  QorOMRecorder::Clear();
  ASSERT_EQ(positioning->SetOrigin(QorMathPoint2D(10.0, 20.0)), S_OK);
  ASSERT_EQ(positioning->SetAngle(90.0), S_OK);
  // Setting the origin and the angle dispatches nothing; the scale, set last, brings the single
  // matrix event.
  EXPECT_EQ(MatrixDispatches(), 0);
  ASSERT_EQ(positioning->SetScale(2.0), S_OK);
  EXPECT_EQ(MatrixDispatches(), 1);

  EXPECT_DOUBLE_EQ(positioning->GetAngle(), 90.0);
  EXPECT_DOUBLE_EQ(QorIVynCoreViewInstance_var(doc.viewInstance1)->GetAngle(), QorMathPi / 2.0);

  // (10, 20), 90 degrees, scale 2: the point (1, 0) lands on (10, 22).
  QorIZebPosition2D_var position(doc.viewInstance1);
  ASSERT_TRUE(position);
  // Traced: (1, 0) is scaled to (2, 0), turned to (0, 2), then moved by (10, 20). The tolerance is
  // needed because the cosine of a rounded pi / 2 is not exactly 0.
  QorMathPoint2D image = position->Get2DObjectTransfo() * QorMathPoint2D(1.0, 0.0);
  EXPECT_NEAR(image.GetX(), 10.0, 1e-12);
  EXPECT_NEAR(image.GetY(), 22.0, 1e-12);
}

TEST_F(PlacementOnTheDocumentTest, TheScaleStatusOfAViewComesFromItsCoreView) {
  VynTestDocument doc;
  QorIVynViewScaleStatus_var status(doc.view1);
  ASSERT_TRUE(status);
  for (int core : {1, 2}) {
    // The setter works on a copy, so core stays intact for the expectation: 1 must give a non-zero
    // status, 2 must give 0.
    int value = core;
    QorIVynCoreView_var(doc.view1)->SetScaleStatus(value);
    EXPECT_EQ(status->GetScaleStatus() != 0, core == 1) << core;
  }
}

TEST_F(PlacementOnTheDocumentTest, AFreshSheetInstanceAnswersTheIdentity) {
  VynTestDocument doc;
  QorIZebPosition2D_var position(doc.sheetInstance1);
  ASSERT_TRUE(position);
  // Two different non-zero coordinates reveal a swap, a scale or a shift, which the origin alone
  // would not.
  QorMathPoint2D image = position->Get2DObjectTransfo() * QorMathPoint2D(3.0, 4.0);
  EXPECT_DOUBLE_EQ(image.GetX(), 3.0);
  EXPECT_DOUBLE_EQ(image.GetY(), 4.0);
}

}  // namespace
