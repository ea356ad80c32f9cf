// The print drawing of core view features: the authored drawing, then each 2D shape the core keeps,
// drawn from its geometry text.
#include "QorCoreViewDrawing.h"

#include "Qor2DRep.h"
#include "QorFailureSwitch.h"
#include "QorI2DGeoVisu.h"
#include "QorIType.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Wraps each test in a leak check: the counts of live representations and objects taken in SetUp
// must be met again in TearDown. Sessions and handles are locals of the test bodies, so they are
// gone by the time TearDown counts.
class CoreViewDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    m_reps = QorRep::LiveReps();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live);
  }
  /// The core view feature of a new core view of the current session.
  static QorBaseUnknown_var NewViewFeature() {
    // Goes from the view component to its feature container and from there to the view feature.
    // When an interface is lacking on the way the result is a null handle, so callers check what
    // they obtain from it.
    QorVynCoreViewFactory factory;
    QorBaseUnknown_var view = factory.BuildComponent(QorIType_var(), nullptr);
    QorIVynCoreFeatContAccess_var access(view);
    QorIVynCoreViewFeatAccess_var container(access ? QorBaseUnknown_var(access->GetFeatContainer())
                                                   : QorBaseUnknown_var());
    return container ? container->GetCoreViewFeature() : QorBaseUnknown_var();
  }
  /// The print representation of a feature (lent: its visualisation holds it).
  static Qor2DBagRep* PrintRepOf(const QorBaseUnknown_var& iFeature) {
    QorIZebPrintGeoVisu_var visu(iFeature);
    return visu ? dynamic_cast<Qor2DBagRep*>(visu->GiveRep()) : nullptr;
  }
  long m_reps = 0;
  long m_live = 0;
};

constexpr double kPi = std::numbers::pi;

// One row of the table: how to make a shape, and what its print must then contain. The make
// function tells only whether the factory created the shape, so a row with 0 polylines describes a
// shape that is created and yet not drawn.
struct ShapeCase {
  const char* name;
  std::function<bool(QorIVyn2DShapeFactory*)> make;
  int polylines;  // 0: left out
  bool closed;
  double xmin, ymin, xmax, ymax;  // the box of what is drawn
};

}  // namespace

TEST_F(CoreViewDrawingTest, EachKindOfShapeIsPrintedWhereItsGeometrySays) {
  const double origin[2] = {0, 0}, end[2] = {40, 10}, centre[2] = {5, 5}, at[2] = {3, 4}, bad[2] = {INFINITY, 0};
  const std::vector<ShapeCase> cases = {
      {"line", [&](QorIVyn2DShapeFactory* f) { return f->CreateLine(origin, end) != nullptr; }, 1, false, 0, 0, 40, 10},
      {"polyline",
       [&](QorIVyn2DShapeFactory* f) {
         QorListOfPoint2D vertices;
         vertices.Append(QorMathPoint2D(0, 0));
         vertices.Append(QorMathPoint2D(10, 5));
         vertices.Append(QorMathPoint2D(20, -5));
         // The last vertex lies below the first, so the expected box reaches down to y = -5
         // instead of starting at 0.
         return f->CreatePolyline(vertices) != nullptr;
       },
       1, false, 0, -5, 20, 5},
      {"point", [&](QorIVyn2DShapeFactory* f) { return f->CreatePoint(at) != nullptr; }, 2, false, 2.5, 3.5, 3.5, 4.5},
      // The origin (20, 10), X along (0, 1) and Y along (-1, 0): the shape stands turned a quarter.
      {"placed shape",
       [&](QorIVyn2DShapeFactory* f) {
         // The corner (8, 4) lands at x = 20 + 8*0 + 4*(-1) = 16 and y = 10 + 8*1 + 4*0 = 18,
         // opposite the origin (20, 10); this gives the box 16 to 20 by 10 to 18.
         return f->Create2DShape(QorMathTransformation2D(0, 1, -1, 0, 20, 10), 8, 4) != nullptr;
       },
       1, true, 16, 10, 20, 18},
      {"placed shape with round corners",
       [&](QorIVyn2DShapeFactory* f) {
         // Unlike the transformation above, this array begins with the origin (1, 2), followed by
         // the images of X and Y. The radius 2 is below half the shorter side, 3, so it is used
         // unchanged; the rounded corners still touch all four sides and the box stays 1 to 11 by
         // 2 to 8.
         const double placement[6] = {1, 2, 1, 0, 0, 1};
         return f->Create2DShape(placement, 10, 6, 2) != nullptr;
       },
       1, true, 1, 2, 11, 8},
      {"half circle", [&](QorIVyn2DShapeFactory* f) { return f->CreateArcCircle(centre, 5, 0, kPi) != nullptr; }, 1,
       false, 0, 5, 10, 10},
      {"whole ellipse", [&](QorIVyn2DShapeFactory* f) { return f->CreateArcEllipse(centre, 4, 2, 0, 0) != nullptr; }, 1,
       false, 1, 3, 9, 7},
      {"line through an infinite point", [&](QorIVyn2DShapeFactory* f) { return f->CreateLine(bad, end) != nullptr; },
       0, false, 0, 0, 0, 0},
      {"circle of a radius that is no number",
       [&](QorIVyn2DShapeFactory* f) { return f->CreateArcCircle(centre, NAN, 0, 1) != nullptr; }, 0, false, 0, 0, 0,
       0},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session and feature for each row keep the shapes of earlier rows out of the exact
    // child count.
    QorPLMSession session;
    QorBaseUnknown_var feature = NewViewFeature();
    QorIVyn2DShapeFactory_var shapes(feature);
    ASSERT_TRUE(shapes);
    ASSERT_TRUE(c.make(shapes));
    // Asked for only after the shape is made, because the bag is filled from the shapes that exist
    // when it is built.
    Qor2DBagRep* bag = PrintRepOf(feature);
    ASSERT_NE(bag, nullptr);
    // The drawing first, then one polyline per drawn part.
    ASSERT_EQ(bag->GetChildCount(), 1 + c.polylines);
    // Children are numbered from 1, so the drawing is child 1 and the shapes' polylines start at
    // 2.
    EXPECT_EQ(bag->GetChild(1), QorICoreViewDrawing_var(feature)->GetDrawing());
    if (c.polylines == 0) continue;
    Qor2DBoundingBox box;
    for (int i = 2; i <= bag->GetChildCount(); ++i) {
      auto* line = dynamic_cast<Qor2DPolylineRep*>(bag->GetChild(i));
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->IsClosed(), c.closed);
      // The boxes are merged because a point is drawn as two strokes: at (3, 4) one spans x from
      // 2.5 to 3.5 and the other y from 3.5 to 4.5, and neither fills the expected box alone.
      box.Add(line->GetBoundingBox());
    }
    // Arc points come from cosines and sines, so the extremes are met only up to rounding. The
    // whole ellipse has 64 segments, and its points 0, 16, 32 and 48 fall on the axes: centre (5,
    // 5) with radii 4 and 2 gives 1 to 9 by 3 to 7.
    EXPECT_NEAR(box.GetXMin(), c.xmin, 1e-9);
    EXPECT_NEAR(box.GetYMin(), c.ymin, 1e-9);
    EXPECT_NEAR(box.GetXMax(), c.xmax, 1e-9);
    EXPECT_NEAR(box.GetYMax(), c.ymax, 1e-9);
  }
}

TEST_F(CoreViewDrawingTest, TheAuthoredDrawingComesFirstAndTheShapesFollowInCreationOrder) {
  QorPLMSession session;
  QorBaseUnknown_var feature = NewViewFeature();
  Qor2DBagRep* drawing = QorICoreViewDrawing_var(feature)->GetDrawing();
  ASSERT_NE(drawing, nullptr);
  Qor2DPolylineRep* square = Qor2DPolylineRep::CreateRectangle(0, 0, 2, 2, true);
  drawing->AddChild(square);
  // The bag holds its own reference after AddChild; without giving up this one, the representation
  // would outlive the session and fail the count in TearDown.
  square->Release();
  QorIVyn2DShapeFactory_var shapes(feature);
  const double a[2] = {0, 0}, b[2] = {1, 0}, c[2] = {0, 1};
  ASSERT_TRUE(shapes->CreateLine(a, b));
  ASSERT_TRUE(shapes->CreateLine(a, c));
  Qor2DBagRep* bag = PrintRepOf(feature);
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 3);
  EXPECT_EQ(bag->GetChild(1), drawing);
  auto* first = dynamic_cast<Qor2DPolylineRep*>(bag->GetChild(2));
  auto* second = dynamic_cast<Qor2DPolylineRep*>(bag->GetChild(3));
  ASSERT_TRUE(first && second);
  // Both lines start at (0, 0), so their end points tell them apart: (1, 0), then (0, 1). In the
  // opposite order both checks would read 0.
  EXPECT_EQ(first->GetPoints().back().GetX(), 1.0);
  EXPECT_EQ(second->GetPoints().back().GetY(), 1.0);
}

TEST_F(CoreViewDrawingTest, OnScreenAFeatureShowsWhatItsPrintShowsInABagOfItsOwn) {
  QorPLMSession session;
  QorBaseUnknown_var feature = NewViewFeature();
  QorIVyn2DShapeFactory_var shapes(feature);
  const double a[2] = {0, 0}, b[2] = {30, 20};
  ASSERT_TRUE(shapes && shapes->CreateLine(a, b));
  QorI2DGeoVisu_var screen(feature);
  ASSERT_TRUE(screen);
  auto* shown = dynamic_cast<Qor2DBagRep*>(screen->GiveRep());
  Qor2DBagRep* printed = PrintRepOf(feature);
  ASSERT_TRUE(shown && printed);
  EXPECT_NE(shown, printed);  // the two displays hold their own representations
  ASSERT_EQ(shown->GetChildCount(), 2);
  EXPECT_EQ(shown->GetChild(1), QorICoreViewDrawing_var(feature)->GetDrawing());
  auto* line = dynamic_cast<Qor2DPolylineRep*>(shown->GetChild(2));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetBoundingBox().GetXMax(), 30.0);
  EXPECT_EQ(line->GetBoundingBox().GetYMax(), 20.0);
  // Forgetting the screen's representation leaves the print's whole.
  screen->UnreferenceRep();
  // The same drawing is a child of both bags, so dropping the screen's bag must release only that
  // bag's hold on it.
  EXPECT_EQ(printed->GetChildCount(), 2);
  EXPECT_EQ(printed->GetChild(1), QorICoreViewDrawing_var(feature)->GetDrawing());
}
