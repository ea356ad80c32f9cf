// Cutting plane of views and instances: the plane of the view's 3D matrix.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIVynCoreView.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"
#include "QorIZebCuttingPlane.h"
#include "QorMathConstants.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include <gtest/gtest.h>

namespace {
// A rotation by pi/2 in doubles leaves residues near 6e-17 where an exact zero is expected, so
// components are compared within this margin.
constexpr double kTol = 1e-12;

void ExpectVector(const QorMathVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.GetX(), x, kTol);
  EXPECT_NEAR(v.GetY(), y, kTol);
  EXPECT_NEAR(v.GetZ(), z, kTol);
}
void ExpectPoint(const QorMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, kTol);
  EXPECT_NEAR(p.GetY(), y, kTol);
  EXPECT_NEAR(p.GetZ(), z, kTol);
}
// A front view lifted to y = -50: X stays, Y goes to Z, the normal to -Y.
QorMathTransformation FrontView() {
  // The right factor applies first: the rotation takes Y (0,1,0) to (0,0,1) and the normal (0,0,1)
  // to (0,-1,0), then the translation moves the origin to (0,-50,0). In the other order the origin
  // would land at (0,0,-50).
  return QorMathTransformation::Translation({0, -50, 0}) *
         QorMathTransformation::Rotation(QorMathO, {1, 0, 0}, QorMathPi / 2);
}
}  // namespace

// Gives each test a fresh session with one sheet. TearDown lets go in the reverse order of SetUp:
// the sheet handle before the session that made it, then the neighbours, then the base fixture.
class CuttingPlaneTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    // Lines logged while the session and sheet are made are dropped, so a test that looks at the
    // log sees its own calls.
    QorOMLog::Clear();
  }
  void TearDown() override {
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  // A test may reset this early to run without the neighbours; the reset in TearDown then does
  // nothing.
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet;
};

// Runs the same front view through several kinds, as the view itself and as a placed instance, and
// expects one and the same plane from all of them.
TEST_F(CuttingPlaneTest, ViewsAndTheirInstancesAnswerThePlaneOfTheViewMatrix) {
  struct Case {
    const char* kind;
    bool instance;
  } cases[] = {{"", false},
               {"", true},
               {"VYNCapture", false},
               {"VYNCapture", true},
               {"MBDView", false},
               {"LocationPlanView", false},
               {"LocationPlanView", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.instance ? " instance" : ""));
    QorBaseUnknown_var view = m_doc->NewView(c.kind);
    // The matrix is set on the view alone, so an instance can give the expected plane only by
    // going through its view.
    ASSERT_EQ(QorIVynCoreView_var(view)->Set3DMatrix(FrontView()), S_OK);
    // The instance's own placement on the sheet plays no part.
    QorBaseUnknown_var object = c.instance ? m_doc->PlaceViewRadians(view, m_sheet, 30, 40, 1.0, 3.0) : view;
    QorIZebCuttingPlane_var cutting(object);
    ASSERT_TRUE(cutting);
    QorMathPlane plane;
    ASSERT_EQ(cutting->GetCuttingPlane(plane), S_OK);
    ExpectPoint(plane.GetOrigin(), 0, -50, 0);
    ExpectVector(plane.GetFirstDirection(), 1, 0, 0);
    ExpectVector(plane.GetSecondDirection(), 0, 0, 1);
    ExpectVector(plane.GetNormal(), 0, -1, 0);
  }
  // The log is not cleared between the cases, so this one check covers the whole loop.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// An MBD view instance answers the cutting plane but is neither a view nor a view instance: no view
// is reached, and the plane is the identity's after the checks.
TEST_F(CuttingPlaneTest, AnMBDViewInstanceReachesNoViewAndGivesTheIdentityPlane) {
  QorBaseUnknown_var view = m_doc->NewView("MBDView");
  ASSERT_EQ(QorIVynCoreView_var(view)->Set3DMatrix(FrontView()), S_OK);
  QorBaseUnknown_var instance = m_doc->PlaceViewRadians(view, m_sheet);
  // Making and placing the view may log; clearing here leaves only what GetCuttingPlane itself
  // logs.
  QorOMLog::Clear();
  QorMathPlane plane;
  // The call still succeeds without a view, so a caller learns of the missing view from the log
  // and not from the result.
  ASSERT_EQ(QorIZebCuttingPlane_var(instance)->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, 0, 0);
  ExpectVector(plane.GetNormal(), 0, 0, 1);
  EXPECT_FALSE(QorOMLog::Errors().empty());
  for (const VynCheckLine& line : VynKit::ReadCheckLines()) EXPECT_EQ(line.text, "NULL handler") << line.KindAndText();
}

TEST_F(CuttingPlaneTest, AFailedMatrixReadGivesThePlaneOfTheIdentityAfterACheck) {
  QorBaseUnknown_var view = m_doc->NewView();
  QorIVynCoreView_var(view)->Set3DMatrix(FrontView());
  // The failure is switched on after the front view is stored. An identity plane below therefore
  // shows that the stored matrix did not get through.
  QorCoreTestSwitches::Get3DMatrix.FailAlways();
  // Starts away from the expected answer, with its origin at (1,1,1), so that a call that left the
  // plane untouched would fail the test.
  QorMathPlane plane({1, 1, 1}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(QorIZebCuttingPlane_var(view)->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, 0, 0);
  ExpectVector(plane.GetNormal(), 0, 0, 1);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
}

TEST_F(CuttingPlaneTest, AnObjectThatIsNeitherViewNorInstanceGivesTheIdentityPlaneAfterChecks) {
  // Nothing answers QorIVynView or QorIVynViewInstance, whatever the dictionary holds.
  m_neighbours.reset();
  auto noView = VynKit::Refusal("PCCMemVYNView", IID_QorIVynView);
  auto noInstance = VynKit::Refusal("PCCMemVYNView", IID_QorIVynViewInstance);
  QorBaseUnknown_var bare = m_doc->NewForeign("PCCMemVYNView");
  QorIZebCuttingPlane_var cutting(bare);
  ASSERT_TRUE(cutting);
  QorMathPlane plane({5, 5, 5}, {0, 0, 1}, {1, 0, 0});
  // The plane passed in has its origin at (5,5,5) and its first direction along Z; both must be
  // overwritten by those of the identity.
  EXPECT_EQ(cutting->GetCuttingPlane(plane), S_OK);
  ExpectPoint(plane.GetOrigin(), 0, 0, 0);
  ExpectVector(plane.GetFirstDirection(), 1, 0, 0);
  ExpectVector(plane.GetNormal(), 0, 0, 1);
  // The view is missing, then its core view.
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  // An ASSERT and not an EXPECT, since the loop below would pass on an empty list without checking
  // a line.
  ASSERT_EQ(lines.size(), 2u);
  for (const VynCheckLine& line : lines) {
    EXPECT_EQ(line.KindAndText(), "ON POINTER |NULL handler");
    EXPECT_EQ(line.file, "VynModeler/placement/QorEVynViewCuttingPlane.cpp");
  }
}
