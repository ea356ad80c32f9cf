// The frame mini-box of a capture instance: the framed content of the object its controller
// measures, found in that object's 3D representation.
#include "QorExtIVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIVisu.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorPLMSession.h"
#include "QorVyn3DBagReps.h"

#include <gtest/gtest.h>

#include <memory>

// The display of the measured object (a capture, as its layout picture shows it).
class FrameMiniBoxTestDisplay : public QorExtIVisu {
  QOR_DECLARE_CLASS(FrameMiniBoxTestDisplay)
};
QOR_IMPLEMENT_CLASS(FrameMiniBoxTestDisplay, TypeOfClass_DataExtension, QorExtIVisu, "FrameMiniBoxTestCapture")
QOR_PLATFORM_REGISTER_TIE(QorIVisu, FrameMiniBoxTestDisplay)

namespace {

QorMathTransformation Translation(double iX, double iY, double iZ) {
  QorMathTransformation matrix;
  matrix.SetTranslation(QorMathVector(iX, iY, iZ));
  return matrix;
}

/// A representation for the measured object: a placed bag holding the framed bag (itself
/// translated by z 1) with a line from (1, 2, 3) to (4, 6, 3), or without framed bag, or with an
/// empty one.
enum class Content { Framed, NoFramedBag, EmptyFramedBag };
QorRep* NewPicture(Content iContent) {
  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  root->SetMatrix(Translation(100, 0, 0));  // above the framed bag: not part of the model's axes
  Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({QorMathPoint(1, 2, 3), QorMathPoint(4, 6, 3)}, false);
  Qor3DBagRep* holder = root;
  if (iContent != Content::NoFramedBag) {
    QorRyxFMB3DBagRep* framed = QorRyxFMB3DBagRep::CreateRep();
    framed->SetMatrix(Translation(0, 0, 1));
    root->AddChild(framed);
    framed->Release();
    holder = framed;
  }
  if (iContent != Content::EmptyFramedBag) holder->AddChild(line);
  line->Release();
  return root;
}

TEST(FrameMiniBoxInstanceProviderTest, TheBoxIsTheFramedBagsContentSeenInTheMatrixsAxes) {
  const long live = QorOMRuntime::LiveObjects();
  {
    QorPLMSession session;
    QorBaseUnknown_var instance = session.CreateForeign("PCCMemVYNCaptureInstance");
    QorIRyxFrameMiniBoxProvider_var provider(instance);
    QorIRyxFrameMiniBoxController_var controller(instance);
    ASSERT_TRUE(provider && controller);
    // Nothing measured yet.
    EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBox()), nullptr);

    // Objects that give nothing to measure.
    QorBaseUnknown_var undrawn = session.CreateForeign("FrameMiniBoxTestCapture");
    QorBaseUnknown_var foreign = session.CreateForeign("FrameMiniBoxTestNone");
    for (const QorBaseUnknown_var& measured : {undrawn, foreign}) {
      ASSERT_EQ(controller->SetProvider(measured), S_OK);
      EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBox()), nullptr);
    }
    for (Content content : {Content::NoFramedBag, Content::EmptyFramedBag}) {
      QorBaseUnknown_var capture = session.CreateForeign("FrameMiniBoxTestCapture");
      QorIVisu_var display(capture);
      QorRep* picture = NewPicture(content);
      display->SetVisuRep(picture);
      picture->Release();  // the display's
      ASSERT_EQ(controller->SetProvider(capture), S_OK);
      EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBox()), nullptr);
      EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBoxInMatrix(QorMathTransformation())), nullptr);
      display->UnreferenceRep();
    }

    QorBaseUnknown_var capture = session.CreateForeign("FrameMiniBoxTestCapture");
    QorIVisu_var display(capture);
    QorRep* picture = NewPicture(Content::Framed);
    display->SetVisuRep(picture);
    picture->Release();
    ASSERT_EQ(controller->SetProvider(capture), S_OK);
    std::unique_ptr<Qor2DBoundingBox> box(provider->GetFrameMiniBox());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(*box == Qor2DBoundingBox(1, 2, 4, 6));
    // A capture placed at (1, 1, 0) sees its content one less on x and y.
    box.reset(provider->GetFrameMiniBoxInMatrix(Translation(1, 1, 0)));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(*box == Qor2DBoundingBox(0, 1, 3, 5));
    // A matrix without inverse gives no axes to see the content in.
    QorMathTransformation flat;
    const double zero[12] = {};
    flat.SetCoefficients(zero, 12);
    EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBoxInMatrix(flat)), nullptr);
    display->UnreferenceRep();
    EXPECT_EQ(std::unique_ptr<Qor2DBoundingBox>(provider->GetFrameMiniBox()), nullptr);
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live);
}

}  // namespace
