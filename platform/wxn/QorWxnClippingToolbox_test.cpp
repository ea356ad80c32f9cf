// The lines of a sketch profile and the view transformation a profile of one line gives.
#include "QorWxnClippingToolbox.h"
#include "QorIWxnSketchProfile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A sketch component: its plane and profile lines are set by the test.
class ToolboxTestSketch : public QorIWxnSketchProfile {
  QOR_DECLARE_CLASS(ToolboxTestSketch)
 public:
  // The plane is written even when planeResult is a failure, so the caller has to go by the result
  // and not by the output.
  HRESULT GetSketchPlane(QorMathPlane& oPlane) override {
    oPlane = plane;
    return planeResult;
  }
  // Lines are appended before the result is given, so a failing listResult can still leave lines
  // in the caller's list.
  HRESULT ListProfileLines(QorListVal<QorMathLine2D>& ioLines) override {
    for (const QorMathLine2D& line : lines) ioLines.Append(line);
    return listResult;
  }
  QorMathPlane plane;
  std::vector<QorMathLine2D> lines;
  HRESULT planeResult = S_OK;
  HRESULT listResult = S_OK;
};
QOR_IMPLEMENT_CLASS(ToolboxTestSketch, TypeOfClass_Implementation, QorIWxnSketchProfile, "QorNull")

/// A component that is no sketch.
class ToolboxTestOther : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ToolboxTestOther)
};
QOR_IMPLEMENT_CLASS(ToolboxTestOther, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

template <class C>
QorBaseUnknown_var Make(C*& oRaw) {
  // Creation hands over one reference and the handle takes another. Releasing the first leaves the
  // handle as sole owner, so oRaw is valid only while a handle holds the object.
  oRaw = static_cast<C*>(C::CreateItself());
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(oRaw));
  oRaw->Release();
  return handle;
}

class ClippingToolboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flags are shared by the process, so a test that stopped early could otherwise leave one
    // set for the next.
    QorWxnClippingToolbox::ResetAll();
    // The count is taken before the sketch is made, so the sketch itself must be gone again when
    // TearDown compares.
    m_live = QorOMRuntime::LiveObjects();
    m_sketch = Make(m_raw);
  }
  void TearDown() override {
    // The member would otherwise hold the sketch until the fixture is destroyed, after the
    // comparison below, and be counted as a leak.
    m_sketch = nullptr;
    QorWxnClippingToolbox::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static void ExpectNear(const QorMathVector& a, const QorMathVector& b) {
    EXPECT_NEAR(a.GetX(), b.GetX(), 1e-12);
    EXPECT_NEAR(a.GetY(), b.GetY(), 1e-12);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), 1e-12);
  }
  // Points are compared as vectors from the origin, which brings them under the same tolerance.
  static void ExpectNear(const QorMathPoint& a, const QorMathPoint& b) { ExpectNear(a - QorMathO, b - QorMathO); }
  long m_live = 0;
  ToolboxTestSketch* m_raw = nullptr;
  QorBaseUnknown_var m_sketch;
};

TEST_F(ClippingToolboxTest, TheLinesOfAProfileComeInTheSketchsCoordinates) {
  m_raw->lines = {QorMathLine2D(QorMathPoint2D(0, 0), QorMathVector2D(1, 0)),
                  QorMathLine2D(QorMathPoint2D(0, 1), QorMathVector2D(0, 1))};
  QorListVal<QorMathLine2D> lines;
  lines.Append(QorMathLine2D());  // emptied first
  ASSERT_EQ(QorWxnClippingToolbox::GetLinesFromSketchProfile(m_sketch, lines), S_OK);
  ASSERT_EQ(lines.Size(), 2);
  // Index 2 is the second line, as the list counts from 1, and its origin (0, 1) comes back
  // without passing through the sketch's plane.
  EXPECT_EQ(lines[2].GetOrigin().GetY(), 1.0);
  // Refusals: no object, no sketch, the sketch's own failure, the flag; the list stays empty.
  ToolboxTestOther* raw = nullptr;
  QorBaseUnknown_var other = Make(raw);
  EXPECT_EQ(QorWxnClippingToolbox::GetLinesFromSketchProfile(nullptr, lines), E_INVALIDARG);
  EXPECT_EQ(QorWxnClippingToolbox::GetLinesFromSketchProfile(other, lines), E_NOINTERFACE);
  // This failure comes from the sketch, after the toolbox has emptied the list and the sketch has
  // appended its lines to it.
  m_raw->listResult = E_FAIL;
  EXPECT_EQ(QorWxnClippingToolbox::GetLinesFromSketchProfile(m_sketch, lines), E_FAIL);
  m_raw->listResult = S_OK;
  // The flag is read after the list is emptied but before the sketch is asked, so this call clears
  // what the failing sketch appended and the size ends at 0.
  QorWxnClippingToolbox::SetFailGetLinesFromSketchProfile(true);
  EXPECT_EQ(QorWxnClippingToolbox::GetLinesFromSketchProfile(m_sketch, lines), E_FAIL);
  EXPECT_EQ(lines.Size(), 0);
}

TEST_F(ClippingToolboxTest, AProfileOfOneLineLooksAcrossItsCut) {
  // A sketch on the plane z = 2, its line along the sketch's Y through (3, 0).
  m_raw->plane = QorMathPlane(QorMathPoint(0, 0, 2), QorMathVector(1, 0, 0), QorMathVector(0, 1, 0));
  m_raw->lines = {QorMathLine2D(QorMathPoint2D(3, 0), QorMathVector2D(0, 1))};
  // Any non-zero inversion reverses Y; 0 and 1 cover both branches.
  for (unsigned char inversion : {0, 1}) {
    QorMathTransformation transformation;
    QorMathPlane plane;
    ASSERT_EQ(
        QorWxnClippingToolbox::GetMathTransfoFromProfile(m_sketch, nullptr, nullptr, inversion, transformation, plane),
        S_OK);
    // X is the line's direction (0, 1, 0) in both passes. Y is the sketch normal (0, 0, 1) or its
    // opposite, and Z = X×Y follows it with (1, 0, 0) or (-1, 0, 0).
    const double side = inversion ? -1.0 : 1.0;
    // Inversion does not move the origin: the line starts 3 along the sketch's X, on the plane z =
    // 2.
    ExpectNear(transformation * QorMathO, QorMathPoint(3, 0, 2));
    ExpectNear(transformation * QorMathVector(1, 0, 0), QorMathVector(0, 1, 0));
    ExpectNear(transformation * QorMathVector(0, 1, 0), QorMathVector(0, 0, side));
    ExpectNear(transformation * QorMathVector(0, 0, 1), QorMathVector(side, 0, 0));
    ExpectNear(plane.GetOrigin(), QorMathPoint(3, 0, 2));
    // The plane is built from the same X and Y, so its normal equals the view's Z and changes
    // sides with it.
    ExpectNear(plane.GetNormal(), QorMathVector(side, 0, 0));
  }
  // A plane given replaces the sketch's own.
  QorMathTransformation transformation;
  QorMathPlane plane;
  // The first direction of this plane is the world's Y and its second the world's Z, so the line's
  // origin (3, 0) lands on (0, 3, 0) instead of (3, 0, 2).
  const QorMathPlane given(QorMathO, QorMathVector(0, 1, 0), QorMathVector(0, 0, 1));
  ASSERT_EQ(QorWxnClippingToolbox::GetMathTransfoFromProfile(m_sketch, nullptr, &given, 0, transformation, plane),
            S_OK);
  ExpectNear(transformation * QorMathO, QorMathPoint(0, 3, 0));
}

TEST_F(ClippingToolboxTest, OtherProfilesAndRefusalsLeaveTheOutputsUnchanged) {
  // The starting values are unlike what these profiles would produce, so a partial write would
  // show.
  const QorMathTransformation before = QorMathTransformation::Translation(QorMathVector(1, 1, 1));
  const QorMathPlane beforePlane(QorMathPoint(5, 5, 5), QorMathVector(1, 0, 0), QorMathVector(0, 0, 1));
  const QorMathLine2D line(QorMathPoint2D(0, 0), QorMathVector2D(1, 0));
  // In order: no line, two lines, a line with a zero direction, a sketch that cannot give its
  // plane, and the forced failure. The first three are stopped by the check for one valid line.
  const struct {
    std::vector<QorMathLine2D> lines;
    HRESULT planeResult;
    bool flag;
    HRESULT expected;
  } cases[] = {
      {{}, S_OK, false, E_FAIL},
      {{line, line}, S_OK, false, E_FAIL},
      {{QorMathLine2D(QorMathPoint2D(0, 0), QorMathVector2D(0, 0))}, S_OK, false, E_FAIL},
      {{line}, E_FAIL, false, E_FAIL},
      {{line}, S_OK, true, E_FAIL},
  };
  for (const auto& c : cases) {
    m_raw->lines = c.lines;
    m_raw->planeResult = c.planeResult;
    // Set for each case, false included, so that no case inherits the flag from the one before.
    QorWxnClippingToolbox::SetFailGetMathTransfoFromProfile(c.flag);
    QorMathTransformation transformation = before;
    QorMathPlane plane = beforePlane;
    // No plane is passed, since only then is the sketch asked for its own and the planeResult case
    // can fail.
    EXPECT_EQ(QorWxnClippingToolbox::GetMathTransfoFromProfile(m_sketch, nullptr, nullptr, 0, transformation, plane),
              c.expected);
    EXPECT_EQ(transformation, before);
    EXPECT_EQ(plane.GetOrigin(), beforePlane.GetOrigin());
  }
  // The last case leaves the flag set. It is tested before the interface is asked for, so without
  // this reset the object that is no sketch would answer E_FAIL rather than E_NOINTERFACE.
  QorWxnClippingToolbox::ResetAll();
  ToolboxTestOther* raw = nullptr;
  QorBaseUnknown_var other = Make(raw);
  QorMathTransformation transformation;
  QorMathPlane plane;
  // A null sketch is refused first, before the flag and the interface are looked at.
  EXPECT_EQ(QorWxnClippingToolbox::GetMathTransfoFromProfile(nullptr, nullptr, nullptr, 0, transformation, plane),
            E_INVALIDARG);
  EXPECT_EQ(QorWxnClippingToolbox::GetMathTransfoFromProfile(other, nullptr, nullptr, 0, transformation, plane),
            E_NOINTERFACE);
}

}  // namespace
