// The frame of a capture instance on its sheet takes in the framed 3D content of the capture it
// shows: the capture's layout picture gives the instance's frame controller the capture, and the
// instance's frame mini-box measures it.
#include "VynTestKit.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIVynView3DPosition.h"
#include "QorIZebViewMakeUp.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CaptureInstanceFrameTest : public VynKitTest {};

QorMathTransformation Translation(double iX, double iY, double iZ) {
  const double coefficients[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, iX, iY, iZ};
  QorMathTransformation matrix;
  matrix.SetCoefficients(coefficients, 12);
  return matrix;
}

/// The frame box of the document's capture on sheet 1 after a frame-status change, with or without
/// a line of the capture's content from (0, 0) to (60, 50) in the capture's axes; null when none.
std::unique_ptr<Qor2DBoundingBox> FrameOfCaptureOnSheet(bool iWithContent) {
  VynTestDocument doc;
  QorBaseUnknown_var product = VynKit::AnnotateNewProduct(doc.annotationSet);
  EXPECT_EQ(QorIVynView3DPosition_var(doc.capture)->Set3DMatrix(Translation(3, 4, 5)), S_OK);
  EXPECT_EQ(QorIZebViewMakeUp_var(doc.captureOnSheet)->SetFrameVisibility(1), S_OK);
  // The capture shown through its instance: the capture's picture gives the instance's frame
  // controller the capture to measure.
  VYNI3DVisuLayoutContext_var instanceContext(doc.captureOnSheet);
  VYNI3DVisuLayoutContext_var captureContext(doc.capture);
  EXPECT_TRUE(instanceContext && captureContext);
  if (!instanceContext || !captureContext || !instanceContext->GiveRep()) return nullptr;
  auto* framed = dynamic_cast<Qor3DBagRep*>(captureContext->GetClippedRep());
  EXPECT_NE(framed, nullptr);
  if (iWithContent && framed) {
    Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({QorMathPoint(3, 4, 5), QorMathPoint(63, 54, 5)}, false);
    framed->AddChild(line);
    line->Release();  // the framed bag's now
  }
  QorI2DGeoVisu_var visu(doc.captureOnSheet);
  std::unique_ptr<Qor2DBoundingBox> frame;
  if (visu && visu->GiveRep()) {
    EXPECT_EQ(visu->ModifyRep(QorModifyViewFrameStatus(doc.captureOnSheet.Get())), 1);
    frame.reset(QorIVynCaptureInstanceFrameBoundingBox_var(doc.captureOnSheet)->GetFrameBoundingBox());
    visu->UnreferenceRep();
  }
  instanceContext->UnreferenceRep();
  captureContext->UnreferenceRep();
  for (const VynCheckLine& checked : VynKit::ReadCheckLines())
    EXPECT_EQ(checked.file.find("QorVynDiagramInstanceVisuAdapt.cpp"), std::string::npos) << checked.line;
  return frame;
}

}  // namespace

TEST_F(CaptureInstanceFrameTest, TheFrameTakesInTheCapturesFramedContentWhereTheInstanceIsPlaced) {
  const std::unique_ptr<Qor2DBoundingBox> without = FrameOfCaptureOnSheet(false);
  const std::unique_ptr<Qor2DBoundingBox> with = FrameOfCaptureOnSheet(true);
  ASSERT_NE(without, nullptr);
  ASSERT_NE(with, nullptr);
  struct Case {
    const char* what;
    const Qor2DBoundingBox* frame;
    double x1, y1, x2, y2;
  };
  // The instance is placed at (200, 100); its bag's own box is the 10 by 10 box there. The product's
  // context point at the model's origin lies at (-3, -4) in the capture's axes.
  const Case cases[] = {
      {"the context point only: margins of 4", without.get(), 193, 92, 214, 114},
      {"the line: margins of a tenth of 63 and of 54", with.get(), 190.7, 90.6, 266.3, 155.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.frame->GetXMin(), c.x1, 1e-4);
    EXPECT_NEAR(c.frame->GetYMin(), c.y1, 1e-4);
    EXPECT_NEAR(c.frame->GetXMax(), c.x2, 1e-4);
    EXPECT_NEAR(c.frame->GetYMax(), c.y2, 1e-4);
  }
}
