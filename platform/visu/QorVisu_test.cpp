// The scene graph: representations and bags, viewpoints and supports, drawing into pixel images and
// their PNG form, the visualisation manager, visualisation extensions and the toolboxes.
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorPathElement.h"
#include "QorPixelImage.h"
#include "QorRepPath.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorVisRepContext.h"
#include "QorVisuTestSwitches.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebModifications.h"
#include "QorZebViewerToolbox.h"
#include "QorZebVisu2DBEToolbox.h"
#include "QorZebVisuEventsToolbox.h"
#include "QorZebVisuToolbox.h"

#include "QorOMRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

// A component of the platform typed per object.
class SceneTestComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(SceneTestComponent)
};
// The class has no behaviour of its own. NewObject gives each instance a late type, and the
// extensions below are declared for a late type name, so that name alone decides whether an object
// has visualisations.
QOR_IMPLEMENT_CLASS(SceneTestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

namespace {
std::vector<std::string>& Trace() {
  // One log for the whole process, made on first use. Entries are appended in the order of the
  // calls, which lets a test compare the complete sequence; SetUp empties it so that no test sees
  // the notes of the one before.
  static std::vector<std::string> trace;
  return trace;
}
}  // namespace

// The 2D visualisation of "SceneTestObject": a bag holding a 10 x 10 square; it notes each build
// and each modification it receives (and handles frame modifications).
class SceneTest2DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(SceneTest2DVisu)
 public:
  // The bag goes back with its creation reference still counted, for the extension to hold. The
  // note is written before anything can fail, so the trace counts the attempts to build, including
  // one where CreateRep answers null.
  QorRep* BuildRep() override {
    Trace().push_back("2D BuildRep " + QorOMRecorder::Label(this));
    Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
    if (!bag) return nullptr;
    Qor2DPolylineRep* square = Qor2DPolylineRep::CreateRectangle(0, 0, 10, 10);
    bag->AddChild(square);
    // AddChild took a reference of the bag's own, so the creation reference is given up here.
    // Without this the square would outlive its bag and TearDown would report a leak.
    square->Release();
    return bag;
  }
  int ModifyRep(const QorNotification& iNotification) override {
    Trace().push_back("2D ModifyRep " + QorOMRecorder::Label(this) + " " + iNotification.IsA());
    // A frame modification answers 1, handled, and goes no further; any other kind gets the answer
    // of the base class, which is 0 for the QorDbiUpdate tried below.
    return iNotification.IsAKindOf("QorZebModifyFrame") ? 1 : QorExtIVisu::ModifyRep(iNotification);
  }
};
// The extension belongs to the late type "SceneTestObject", so an object made as
// "SceneTestStranger" has no visualisation and serves for the failure cases.
QOR_IMPLEMENT_CLASS(SceneTest2DVisu, TypeOfClass_DataExtension, QorBaseUnknown, "SceneTestObject")
QOR_PLATFORM_REGISTER_TIE(QorI2DGeoVisu, SceneTest2DVisu)

// The 3D visualisation of "SceneTestObject": a 3D bag holding an inner bag that holds, when the
// component has a child component set, that child's 3D representation.
class SceneTest3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(SceneTest3DVisu)
 public:
  // One slot shared by every 3D visualisation. It is read while a representation is being built,
  // so a test has to fill it before the parent's first GiveRep; a later change does not alter a
  // representation already held.
  static QorBaseUnknown_WR& ChildToShow() {
    static QorBaseUnknown_WR child;
    return child;
  }
  // Builds root, then inner below it, then a line and possibly the child's representation below
  // inner. The middle level means that a rep path from the parent to the child has to pick up a
  // bag that belongs to no other object: root, inner, child representation.
  QorRep* BuildRep() override {
    Qor3DBagRep* root = Qor3DBagRep::CreateRep();
    Qor3DBagRep* inner = Qor3DBagRep::CreateRep();
    root->AddChild(inner);
    inner->Release();
    Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep({{0, 0, 0}, {1, 2, 3}}, false);
    inner->AddChild(line);
    line->Release();
    // The child is usually a SceneTestObject too, so its own build comes through this line with
    // the slot still set. Comparing implementations keeps it from adding itself, which would ask
    // for its representation while that is still being built. Implementations are compared because
    // two pointers to one component may be different interfaces or extensions of it.
    if (QorBaseUnknown_var child = ChildToShow().Get(); child && child->GetImpl() != GetImpl())
      QorZebVisuToolbox::Add3DVisuObject(child, inner, false);
    return root;
  }
};
QOR_IMPLEMENT_CLASS(SceneTest3DVisu, TypeOfClass_DataExtension, QorBaseUnknown, "SceneTestObject")
QOR_PLATFORM_REGISTER_TIE(QorI3DGeoVisu, SceneTest3DVisu)

namespace {

// Makes a component whose late type decides its visualisations and whose label appears in the
// trace. The default type has both the 2D and the 3D one.
QorBaseUnknown_var NewObject(const char* iLabel, const char* iLateType = "SceneTestObject") {
  QorBaseUnknown* raw = SceneTestComponent::CreateItself();
  // The type is set before anything asks the object for an interface, since the answer depends on
  // it.
  QorOMRuntime::SetLateType(raw, iLateType);
  QorBaseUnknown_var object(raw);
  // The handle holds a reference of its own, so the creation reference is dropped and the object
  // lives exactly as long as its handles.
  raw->Release();
  QorOMRecorder::SetLabel(object, iLabel);
  return object;
}

/// A representation handed out with its creation reference, released at the end of the scope.
template <class R>
struct Owned {
  // Open to the tests so that one can take the representation away: with null here the destructor
  // releases nothing.
  R* rep;
  explicit Owned(R* iRep) : rep(iRep) {}
  ~Owned() {
    if (rep) rep->Release();
  }
  // A copy would hold the same single creation reference and release it a second time.
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  R* operator->() const { return rep; }
  // Lends the pointer without adding a reference, so that an Owned can be passed wherever a
  // representation is expected; a callee that keeps it must take its own.
  operator R*() const { return rep; }
};

// Compares the live objects and representations before and after each test, so a missing or
// doubled Release fails the test even when its own expectations hold. The failure switches, the
// trace and the child slot belong to the process and are therefore reset around the tests.
class SceneGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    Trace().clear();
    SceneTest3DVisu::ChildToShow().Reset();
    // The baseline is taken after the shared state is emptied. Anything that state still kept
    // alive would otherwise be counted here, and its later release would show up as a difference
    // in TearDown.
    m_live = QorOMRuntime::LiveObjects();
    m_reps = QorRep::LiveReps();
  }
  void TearDown() override {
    // A switch that was armed but not used up by the test must not fail a call in the next one.
    QorFailureSwitch::ResetEverySwitch();
    // The test body has returned by now, so its local handles and Owned holders have already
    // released what they had. Counts are compared with the baseline and not with zero, because the
    // process may keep objects of its own.
    EXPECT_EQ(QorRep::LiveReps(), m_reps) << "representations leaked";
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
  long m_reps = 0;
};

// ---- representations ----------------------------------------------------------------------------

TEST_F(SceneGraphTest, ThePushesOfTheContextAreRememberedWhileARecorderLives) {
  QorBaseUnknown_var a = NewObject("A"), b = NewObject("B");
  const int depth = QorZebCurrentContextServices::GetDepth();
  using Stacks = std::vector<std::vector<QorBaseUnknown*>>;
  {
    // From here on each successful push adds a copy of the whole stack, the newest object first.
    // Pops and the refused null push add nothing.
    QorZebContextPushes pushes;
    ASSERT_EQ(QorZebCurrentContextServices::PushObjectInContext(a), S_OK);
    ASSERT_EQ(QorZebCurrentContextServices::PushObjectInContext(b), S_OK);
    EXPECT_EQ(QorZebCurrentContextServices::PushObjectInContext(nullptr), E_INVALIDARG);  // not pushed
    ASSERT_EQ(QorZebCurrentContextServices::PopObjectInContext(), S_OK);
    ASSERT_EQ(QorZebCurrentContextServices::PushObjectInContext(b), S_OK);
    // Pushing A gives {A}, pushing B gives {B, A}; the pop leaves {A} and pushing B again gives
    // {B, A} once more. Five calls therefore leave three entries.
    EXPECT_EQ(pushes.Stacks(), (Stacks{{a.Get()}, {b.Get(), a.Get()}, {b.Get(), a.Get()}}));
    {
      QorZebContextPushes inner;  // the one made last remembers
      ASSERT_EQ(QorZebCurrentContextServices::PopObjectInContext(), S_OK);
      ASSERT_EQ(QorZebCurrentContextServices::PushObjectInContext(a), S_OK);
      // The pop removed B and the push added A on top of A, so the inner recorder has one entry
      // with A twice, and nothing from before it was made.
      EXPECT_EQ(inner.Stacks(), (Stacks{{a.Get(), a.Get()}}));
    }
    EXPECT_EQ(pushes.Stacks().size(), 3u);
    // The stack still holds A twice, whatever recorders exist, so two pops are needed to return to
    // the depth found at the start. The context is shared, and an unbalanced push would reach the
    // following tests.
    ASSERT_EQ(QorZebCurrentContextServices::PopObjectInContext(), S_OK);
    ASSERT_EQ(QorZebCurrentContextServices::PopObjectInContext(), S_OK);
  }
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), depth);
}

TEST_F(SceneGraphTest, BagsPlaceTheBoxesOfTheirChildrenByTheirMatrices) {
  Owned<Qor2DBagRep> bag(Qor2DBagRep::CreateRep());
  EXPECT_TRUE(bag->GetBoundingBox().IsEmpty());
  Owned<Qor2DPolylineRep> line(Qor2DPolylineRep::CreateRep({{1, 2}, {4, -3}}, false));
  // The corners are given from the upper one to the lower one; the box still comes out ordered,
  // from 0 to 10 both ways.
  Owned<Qor2DPolylineRep> square(Qor2DPolylineRep::CreateRectangle(10, 10, 0, 0));
  ASSERT_EQ(bag->AddChild(line), S_OK);
  ASSERT_EQ(bag->AddChild(square), S_OK);
  // The line spans x 1 to 4 and y -3 to 2, the square 0 to 10 both ways. Their union is x 0 to 10
  // and y -3 to 10.
  EXPECT_EQ(bag->GetBoundingBox(), Qor2DBoundingBox(0, -3, 10, 10));
  // A quarter turn then a shift by (100, 0): x' = -y + 100, y' = x.
  bag->SetMatrix(QorMathTransformation2D(0, 1, -1, 0, 100, 0));
  // The children's box from before, x 0 to 10 and y -3 to 10, goes through the matrix: x' runs
  // from 100 - 10 = 90 to 100 + 3 = 103, and y' takes the old x range, 0 to 10. The corners swap
  // roles, so the box has to be ordered again after the turn.
  EXPECT_EQ(bag->GetBoundingBox(), Qor2DBoundingBox(90, 0, 103, 10));

  Owned<Qor3DBagRep> space(Qor3DBagRep::CreateRep());
  Owned<Qor3DPolylineRep> edge(Qor3DPolylineRep::CreateRep({{0, 0, 0}, {1, 2, 3}}, false));
  ASSERT_EQ(space->AddChild(edge), S_OK);
  space->SetMatrix(QorMathTransformation::Translation(QorMathVector(10, 0, -1)));
  // Both ends of the edge move by (10, 0, -1): (0, 0, 0) becomes (10, 0, -1) and (1, 2, 3) becomes
  // (11, 2, 2).
  EXPECT_EQ(space->GetBoundingBox(), Qor3DBoundingBox(QorMathPoint(10, 0, -1), QorMathPoint(11, 2, 2)));
}

TEST_F(SceneGraphTest, BagsHoldEachChildOnceWithAReferenceAndRefuseWhatWouldBreakTheGraph) {
  Owned<Qor3DBagRep> root(Qor3DBagRep::CreateRep());
  Owned<Qor3DBagRep> inner(Qor3DBagRep::CreateRep());
  Owned<Qor2DBagRep> flat(Qor2DBagRep::CreateRep());
  Owned<Qor3DBagRep> deep(Qor3DBagRep::CreateRep());
  Owned<Qor3DBagRep> leaf(Qor3DBagRep::CreateRep());
  // The rows are run in order on the same bags and build on one another, so moving a row changes
  // what the later ones should answer.
  struct Case {
    const char* what;
    Qor3DBagRep* bag;
    QorRep* child;
    HRESULT expected;
  } cases[] = {
      {"a child", root, inner, S_OK},
      {"the same child again", root, inner, S_FALSE},
      {"null", root, nullptr, E_INVALIDARG},
      {"a 2D representation", root, flat, E_INVALIDARG},
      {"the bag itself", root, root, E_INVALIDARG},
      {"a bag that holds it", inner, root, E_INVALIDARG},
      {"a second child", root, deep, S_OK},
      {"the first child again, beside another", root, inner, S_FALSE},
      {"a child held by another bag too", inner, deep, S_OK},
      {"a bag that holds it two levels up", deep, root, E_INVALIDARG},
      {"a third child", root, leaf, S_OK},
  };
  // A child may have several parents, as deep has root and inner, but a bag may not come to lie
  // below itself: root is refused as a child of inner, which it holds, and of deep, which it also
  // reaches through inner. A cycle would leave a walk down the graph without an end.
  for (const Case& c : cases) EXPECT_EQ(c.bag->AddChild(c.child), c.expected) << c.what;
  // inner, deep and leaf. The two S_FALSE answers added no second entry and the refused rows added
  // none at all.
  EXPECT_EQ(root->GetChildCount(), 3);
  EXPECT_EQ(inner->GetChildCount(), 1);
  EXPECT_TRUE(root->Contains(inner));
  EXPECT_FALSE(inner->Contains(root));

  // The bag keeps its child alive; Destroy empties a bag and drops the caller's reference.
  Qor2DPolylineRep* kept = Qor2DPolylineRep::CreateRectangle(0, 0, 1, 1);
  // Taken while the rectangle has its creation reference, so the rectangle is part of the count.
  // After the bag has taken it and the caller has let go, the number must be the same.
  long before = QorRep::LiveReps();
  ASSERT_EQ(flat->AddChild(kept), S_OK);
  kept->Release();
  EXPECT_EQ(QorRep::LiveReps(), before);
  Qor2DBagRep* doomed = flat.rep;
  // Destroy gives up the creation reference that this Owned would release at the end of the scope,
  // so the holder is emptied first.
  flat.rep = nullptr;
  doomed->Destroy();
  // Two fewer: the 2D bag and the rectangle that only the bag was still holding.
  EXPECT_EQ(QorRep::LiveReps(), before - 2);
  EXPECT_EQ(root->RemoveChild(inner), S_OK);
  EXPECT_EQ(root->RemoveChild(inner), S_FALSE);
}

TEST_F(SceneGraphTest, RepresentationsAreKnownAsKindsOfTheirClasses) {
  Owned<Qor2DBagRep> bag(Qor2DBagRep::CreateRep());
  // The questions are put through the base pointer, so the answers come from the object's real
  // class and not from the type of the variable.
  QorRep* rep = bag;
  EXPECT_TRUE(rep->IsAKindOf("Qor2DRep"));
  EXPECT_TRUE(rep->IsAKindOf("QorRep"));
  EXPECT_FALSE(rep->IsAKindOf("Qor3DRep"));
  EXPECT_NE(dynamic_cast<Qor2DRep*>(rep), nullptr);
  // One switch serves every representation class; armed once, it makes the next creation answer
  // null, here that of a 3D bag.
  QorVisuTestSwitches::CreateRep.FailNext();
  EXPECT_EQ(Qor3DBagRep::CreateRep(), nullptr);
}

// ---- viewpoints and supports --------------------------------------------------------------------

TEST_F(SceneGraphTest, AViewpointFramesABoxOntoItsSupportCentredWithItsProportions) {
  // Each row gives a box in the model, the size of the support, a model point and the place on the
  // support where it must land. Support coordinates start at the top left corner with y going
  // down.
  struct Case {
    float xmin, xmax, ymin, ymax, width, height;
    QorMathPoint2D model, expected;
  } cases[] = {
      // One unit per pixel, y turned downwards.
      {0, 297, 0, 210, 297, 210, {0, 0}, {0, 210}},
      {0, 297, 0, 210, 297, 210, {297, 210}, {297, 0}},
      // Twice as large.
      {0, 100, 0, 50, 200, 100, {50, 25}, {100, 50}},
      // A square box on a wide support: centred across, full height.
      {0, 10, 0, 10, 40, 20, {0, 0}, {10, 20}},
      {0, 10, 0, 10, 40, 20, {10, 10}, {30, 0}},
      // A box that does not start at the origin.
      {-5, 5, 100, 110, 10, 10, {-5, 110}, {0, 0}},
  };
  for (const Case& c : cases) {
    Qor2DViewpoint viewpoint;
    // One scale serves both directions, the smaller of the two that fit, and the box is centred in
    // what is left. A 10 x 10 box on 40 x 20 could grow by 4 across but only by 2 in height, so it
    // becomes 20 x 20 with (40 - 20) / 2 = 10 free on each side: (0, 0) lands on (10, 20) and (10,
    // 10) on (30, 0).
    viewpoint.ReframeOn(c.xmin, c.xmax, c.ymin, c.ymax, c.width, c.height, 0.25f, c.width / c.height);
    QorMathPoint2D got = viewpoint.GetModelToSupport() * c.model;
    EXPECT_NEAR(got.GetX(), c.expected.GetX(), 1e-9) << c.xmax << "x" << c.ymax << " on " << c.width << "x" << c.height;
    EXPECT_NEAR(got.GetY(), c.expected.GetY(), 1e-9) << c.xmax << "x" << c.ymax << " on " << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(viewpoint.GetMMInSupportUnit(), 0.25f);
  }
}

TEST_F(SceneGraphTest, ViewpointsAndSupportsLeaveEachOtherWhenEitherGoes) {
  Owned<Qor2DPolylineRep> rep(Qor2DPolylineRep::CreateRectangle(0, 0, 1, 1));
  // Created with new because the test needs to delete it while a viewpoint is still attached to
  // it.
  auto* support = new QorSupport(30, 20, nullptr);
  EXPECT_FLOAT_EQ(support->GetRatioWH(), 1.5f);
  // An inch is 25.4 mm, so 96 units to the inch make about 0.265 mm for each unit.
  EXPECT_FLOAT_EQ(support->GetMMInSupportUnit(), 25.4f / 96.0f);
  {
    Qor2DViewpoint viewpoint;
    Qor3DViewpoint space;
    EXPECT_EQ(viewpoint.AddRep(rep), S_OK);
    EXPECT_EQ(viewpoint.AddRep(rep), S_FALSE);
    EXPECT_EQ(space.AddRep(rep), E_INVALIDARG);
    // The last argument tells whether this is the main viewpoint. The 3D one is added second but
    // with 1, and so takes the first place in the list.
    EXPECT_EQ(support->AddViewpoint(&viewpoint, 0), S_OK);
    EXPECT_EQ(support->AddViewpoint(&space, 1), S_OK);
    EXPECT_EQ(support->AddViewpoint(&viewpoint, 0), S_FALSE);
    ASSERT_EQ(support->GetViewpoints().size(), 2u);
    EXPECT_EQ(support->GetViewpoints()[0], &space);  // the main viewpoint comes first
  }
  // Both viewpoints ended with the inner scope and took themselves off the support, which would
  // otherwise keep pointers to destroyed objects. The lines after this check the opposite order,
  // with the support going first.
  EXPECT_TRUE(support->GetViewpoints().empty());
  Qor2DViewpoint survivor;
  support->AddViewpoint(&survivor, 1);
  delete support;
  EXPECT_TRUE(survivor.GetSupports().empty());
  // The survivor was never given this representation; removing something absent is answered with
  // S_FALSE and is no error.
  EXPECT_EQ(survivor.RemoveRep(rep), S_FALSE);
}

TEST_F(SceneGraphTest, ThicknessesTurnFromMillimetresIntoSupportUnits) {
  QorSupport support(10, 10, nullptr);
  // Without a thickness table an index gives a width of one unit.
  EXPECT_EQ(support.GetThicknessInSupportUnits(3), 1);
  QorBaseUnknown_var sheet = NewObject("Sheet");
  EXPECT_EQ(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(nullptr, sheet), E_INVALIDARG);
  EXPECT_EQ(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, nullptr), E_INVALIDARG);
  QorVisuTestSwitches::ApplyThicknessAndLinetypesOnSupport.FailNext();
  EXPECT_EQ(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, sheet), E_FAIL);
  // The three refused calls must not have filled the table even in part.
  EXPECT_TRUE(support.GetThicknessTable().empty());
  ASSERT_EQ(QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(&support, sheet), S_OK);
  struct Case {
    int index, units;
  } cases[] = {{1, 1}, {4, 1}, {6, 3}, {7, 4}, {8, 5}, {0, 1}, {9, 1}};
  // Indices 6, 7 and 8 give 3, 4 and 5 units, while 1 and 4 come out at a single unit. Indices 0
  // and 9 fall back to 1, the answer given before the table was filled.
  for (const Case& c : cases) EXPECT_EQ(support.GetThicknessInSupportUnits(c.index), c.units) << c.index;
}

// ---- drawing into images ------------------------------------------------------------------------

/// The image of a support of 8 x 6 showing the representation, framed one unit per pixel.
std::vector<std::string> Draw(Qor2DRep* iRep, int iViewMode, float iRed = 1, float iGreen = 1, float iBlue = 1) {
  QorSupport support(8, 6, nullptr);
  support.SetBackgroundColor(iRed, iGreen, iBlue);
  // Mode 0 means leaving the support in its default mode, which draws edges only.
  if (iViewMode) support.SetViewMode(iViewMode, 1);
  Qor2DViewpoint viewpoint;
  // A box of 8 x 6 on a support of 8 x 6 gives one unit per pixel. As y is turned round, image row
  // n shows model y from 5 - n to 6 - n, so row 0 is the top of the model.
  viewpoint.ReframeOn(0, 8, 0, 6, 8, 6, support.GetMMInSupportUnit(), support.GetRatioWH());
  support.AddViewpoint(&viewpoint, 1);
  viewpoint.AddRep(iRep);
  QorPixelImage image(8, 6, QorPixelFormat_RGB24);
  QorOffScreenSupport* offScreen = createSupport(&support, &image, nullptr);
  std::vector<std::string> rows;
  // With no off-screen support the picture has no rows, so the caller's comparison fails and the
  // test goes on.
  if (!offScreen) return rows;
  offScreen->Draw();
  // The pixels were drawn into the image, which belongs to this function, so the off-screen
  // support can go before they are read.
  offScreen->Release();
  for (int y = 0; y < image.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < image.GetWidth(); ++x) {
      unsigned char r, g, b;
      image.GetPixel(x, y, r, g, b);
      // White becomes '.', pure red 'r' and black '#'. Any other colour becomes '?', so a blended
      // or wrong colour shows up in the failed comparison and is not taken for one of the three.
      row += r == 255 && g == 255 && b == 255 ? '.'
             : r == 255 && g == 0 && b == 0   ? 'r'
             : r == 0 && g == 0 && b == 0     ? '#'
                                              : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST_F(SceneGraphTest, ALineAndAFilledAreaAreDrawnWherePixelCentresFall) {
  Owned<Qor2DBagRep> bag(Qor2DBagRep::CreateRep());
  // The edges x = 1 and x = 4 fall in columns 1 and 4. On the support y = 3 and y = 1 become 6 - 3
  // = 3 and 6 - 1 = 5, so the outline lies in rows 3 and 5 and only row 4 is left open between
  // them. The line at x = 5.5 runs through column 5 over all six rows.
  Owned<Qor2DPolylineRep> area(Qor2DPolylineRep::CreateRectangle(1, 1, 4, 3, true));
  // Red tells the area from the line, which keeps its default black.
  area->SetColor(255, 0, 0);
  Owned<Qor2DPolylineRep> line(Qor2DPolylineRep::CreateRep({{5.5, 0.5}, {5.5, 5.5}}, false));
  bag->AddChild(area);
  bag->AddChild(line);
  // Edges only (the default): the area's outline, no fill.
  std::vector<std::string> edges = Draw(bag, 0);
  // Row 0 is model y in [5, 6); a line on a pixel border falls in the pixel below it.
  std::vector<std::string> expectedEdges = {".....#..", ".....#..", ".....#..", ".rrrr#..", ".r..r#..", ".rrrr#.."};
  EXPECT_EQ(edges, expectedEdges);
  // Faces as well: the area is filled.
  std::vector<std::string> faces = Draw(bag, QorSupportViewMode_Faces);
  std::vector<std::string> expectedFaces = {".....#..", ".....#..", ".....#..", ".rrrr#..", ".rrrr#..", ".rrrr#.."};
  EXPECT_EQ(faces, expectedFaces);
  // A hidden representation draws nothing; the background takes the support's colour.
  area->SetShow(false);
  line->SetShow(false);
  std::vector<std::string> hidden = Draw(bag, QorSupportViewMode_Faces, 1, 0, 0);
  EXPECT_EQ(hidden, std::vector<std::string>(6, "rrrrrrrr"));
}

TEST_F(SceneGraphTest, LinesFarOutsideOrNotFiniteAreClippedAway) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  Owned<Qor2DBagRep> bag(Qor2DBagRep::CreateRep());
  // The segment crosses the image at y = 2.5, which is 3.5 on the support, so after clipping it
  // fills row 3 from edge to edge.
  Owned<Qor2DPolylineRep> far(Qor2DPolylineRep::CreateRep({{-1e300, 2.5}, {1e300, 2.5}}, false));
  // The outline and the fill are both asked for, and Draw is called with faces on, so the two
  // drawing paths both meet the bad numbers. Turning a NaN, an infinity or a value like 1e300 into
  // an integer pixel position is undefined in C++, so they have to be dropped before that step.
  Owned<Qor2DPolylineRep> broken(Qor2DPolylineRep::CreateRep({{nan, 1}, {inf, 2}, {3, -inf}}, true, true));
  bag->AddChild(far);
  bag->AddChild(broken);
  std::vector<std::string> rows = Draw(bag, QorSupportViewMode_Faces);
  std::vector<std::string> expected = {"........", "........", "........", "########", "........", "........"};
  EXPECT_EQ(rows, expected);
}

TEST_F(SceneGraphTest, AnOffScreenSupportNeedsAnImageOfItsSize) {
  QorSupport support(4, 3, nullptr);
  // The second image has as many pixels as the support but its sides are swapped, which shows that
  // width and height are compared one by one. The third has no width and is therefore an empty
  // image.
  QorPixelImage same(4, 3, QorPixelFormat_RGB24), other(3, 4, QorPixelFormat_RGB24), empty(0, 3, QorPixelFormat_RGB24);
  EXPECT_EQ(createSupport(&support, &other, nullptr), nullptr);
  EXPECT_EQ(createSupport(&support, &empty, nullptr), nullptr);
  EXPECT_EQ(createSupport(nullptr, &same, nullptr), nullptr);
  // The switch fails one call only: the same arguments succeed in the call after it.
  QorVisuTestSwitches::CreateSupport.FailNext();
  EXPECT_EQ(createSupport(&support, &same, nullptr), nullptr);
  QorOffScreenSupport* offScreen = createSupport(&support, &same, nullptr);
  ASSERT_NE(offScreen, nullptr);
  EXPECT_EQ(offScreen->Draw(), S_OK);
  EXPECT_EQ(offScreen->GetDrawCount(), 1);
  offScreen->Release();
}

// ---- pixel images -------------------------------------------------------------------------------

TEST_F(SceneGraphTest, PixelImagesOfUnfitSizesOrFormatsAreEmpty) {
  // The last row asks for 16384 x 8192 pixels of three bytes, about 403 million bytes. The number
  // still fits an int, so the refusal is a limit on the size and not the result of an overflow.
  // Formats 0 and 7 are none of the known ones.
  struct Case {
    int width, height, format;
    bool valid;
  } cases[] = {
      {297, 210, QorPixelFormat_RGB24, true},
      {1, 1, QorPixelFormat_Grey8, true},
      {2, 2, QorPixelFormat_RGBA32, true},
      {0, 10, QorPixelFormat_RGB24, false},
      {10, -1, QorPixelFormat_RGB24, false},
      {10, 10, 0, false},
      {10, 10, 7, false},
      {1 << 14, 1 << 13, QorPixelFormat_RGB24, false},
  };
  for (const Case& c : cases) {
    QorPixelImage image(c.width, c.height, c.format);
    EXPECT_EQ(image.IsValid(), c.valid) << c.width << "x" << c.height << " format " << c.format;
    // A refused image is left with no width and no data, so a loop over its size does nothing. For
    // a good one the data is exactly width times height times bytes per pixel, 297 x 210 x 3 =
    // 187110 in the first row.
    if (!c.valid) {
      EXPECT_EQ(image.GetWidth(), 0);
      EXPECT_TRUE(image.GetData().empty());
    } else {
      EXPECT_EQ(image.GetData().size(), static_cast<std::size_t>(c.width * c.height * image.GetBytesPerPixel()));
    }
  }
  QorVisuTestSwitches::PixelImageAllocation.FailNext();
  // The class has its own operator new, so a failed allocation gives null without running the
  // constructor, and callers must test the pointer.
  EXPECT_EQ(new QorPixelImage(4, 4, QorPixelFormat_RGB24), nullptr);
  QorPixelImage* image = new QorPixelImage(4, 4, QorPixelFormat_Grey8);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->SetPixel(1, 1, 255, 0, 0), S_OK);
  // Valid positions run from 0 to 3 in an image four pixels wide.
  EXPECT_EQ(image->SetPixel(4, 0, 0, 0, 0), E_INVALIDARG);
  unsigned char r, g, b;
  ASSERT_EQ(image->GetPixel(1, 1, r, g, b), S_OK);
  // A grey image keeps one value per pixel and gives it back for all three colours. Full red
  // weighs 0.299 x 255, about 76.
  EXPECT_EQ(r, 76);  // the luminance of red
  EXPECT_EQ(b, 76);
  delete image;
}

/// Width and height as a PNG file's header gives them, or (-1, -1) when it is no PNG.
std::pair<long, long> PNGSize(const std::vector<unsigned char>& iBytes) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A PNG file starts with 8 signature bytes, then the length (4) and type (4) of its first chunk,
  // then width and height at 16 and 20, each 4 bytes long. That makes 24 bytes, and testing the
  // size first keeps every read below inside the vector.
  if (iBytes.size() < 24 || !std::equal(signature, signature + 8, iBytes.begin()) ||
      std::string(iBytes.begin() + 12, iBytes.begin() + 16) != "IHDR")
    return {-1, -1};
  // Numbers in a PNG file have their highest byte first: 0, 0, 1, 41 gives 256 + 41 = 297. Each
  // byte is widened to long before the shift, so that a high first byte does not overflow an int.
  auto number = [&](std::size_t at) {
    return (long(iBytes[at]) << 24) | (long(iBytes[at + 1]) << 16) | (long(iBytes[at + 2]) << 8) | long(iBytes[at + 3]);
  };
  return {number(16), number(20)};
}

std::string TempPath(const char* iName) {
  // TMPDIR may be unset or empty, and both lead to /tmp. The process number in the name keeps two
  // runs at the same time from writing the same file.
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/" + iName + "-" + std::to_string(getpid()) + ".png";
}

TEST_F(SceneGraphTest, ImagesAreWrittenAsPNGFilesThatOutsideToolsRead) {
  QorPixelImage image(297, 210, QorPixelFormat_RGB24);
  image.SetPixel(0, 0, 10, 20, 30);
  std::vector<unsigned char> bytes;
  ASSERT_EQ(image.EncodePNG(bytes), S_OK);
  EXPECT_EQ(PNGSize(bytes), std::make_pair(297L, 210L));
  // Byte 24 holds the bits per colour and byte 25, right after it, the colour type.
  EXPECT_EQ(bytes[25], 2);  // colour type: red, green, blue

  std::string path = TempPath("qorvisu-test");
  ASSERT_EQ(image.WritePNG(path), S_OK);
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses round the first iterator are needed: without them C++ would read the
  // line as the declaration of a function.
  std::vector<unsigned char> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, bytes);
  // The system's file tool, when there is one, recognises the image and its size.
  if (std::system("command -v file > /dev/null 2>&1") == 0) {
    std::string command = "file -b '" + path + "' | grep -q 'PNG image data, 297 x 210, 8-bit/color RGB'";
    // The status of a pipeline is that of its last command, so 0 means that grep found the text.
    // Where the file tool is not installed this check is left out and the test still passes.
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  // Removed before the failing writes below, so that the last line can tell whether one of them
  // left a file at this path.
  std::remove(path.c_str());

  QorPixelImage empty(0, 0, QorPixelFormat_RGB24);
  EXPECT_EQ(empty.EncodePNG(bytes), E_FAIL);
  EXPECT_EQ(empty.WritePNG(path), E_FAIL);
  EXPECT_EQ(image.WritePNG("/nonexistent-folder/x.png"), E_FAIL);
  EXPECT_NE(access(path.c_str(), F_OK), 0);
}

// ---- visualisation extensions and the manager ---------------------------------------------------

TEST_F(SceneGraphTest, AttachingAnObjectToAViewpointShowsTheRepresentationOfTheFirstInterfaceItAnswers) {
  QorBaseUnknown_var object = NewObject("Object.1");
  QorBaseUnknown_var stranger = NewObject("Stranger.1", "SceneTestStranger");
  QorVisManager* manager = QorVisManager::GetVisManager();
  ASSERT_NE(manager, nullptr);
  QorListOfIID interfaces;
  // The 3D interface comes first and does give a representation, but a 2D viewpoint refuses it.
  // The manager must then go on to the second interface and not stop at the first answer.
  interfaces.Append(IID_QorI3DGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);
  auto* viewpoint = new Qor2DViewpoint;  // a 3D representation does not go into a 2D viewpoint
  QorPathElement path;
  path.AddChildElement(object);
  ASSERT_EQ(manager->AttachTo(&path, viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0), S_OK);
  ASSERT_EQ(viewpoint->GetRepCount(), 1);
  QorI2DGeoVisu_var visu(object);
  // Representations of a viewpoint are numbered from 1. The pointer is the one the visualisation
  // holds: attaching shares it and makes no copy.
  EXPECT_EQ(viewpoint->GetRep(1), visu->GetRep());
  EXPECT_EQ(manager->GetAttachmentCount(viewpoint), 1);
  // The manager answers with the implementation object, so the handle is compared with GetImpl and
  // not with the handle the test started from.
  EXPECT_EQ(manager->FindComponentOfRep(visu->GetRep()), QorBaseUnknown_var(object->GetImpl()));

  QorPathElement strangerPath;
  strangerPath.AddChildElement(stranger);
  QorPathElement emptyPath;
  struct Case {
    const char* what;
    QorPathElement* path;
    QorViewpoint* viewpoint;
    HRESULT expected;
  } cases[] = {
      {"an object without visualisation", &strangerPath, viewpoint, E_FAIL},
      {"an empty path", &emptyPath, viewpoint, E_INVALIDARG},
      {"no path", nullptr, viewpoint, E_INVALIDARG},
      {"no viewpoint", &path, nullptr, E_INVALIDARG},
  };
  for (const Case& c : cases)
    EXPECT_EQ(manager->AttachTo(c.path, c.viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0), c.expected) << c.what;

  // An answer that is no visualisation is passed over, the first time its class is met and the
  // next; the object's own visualisations still attach, each with its own representation.
  QorListOfIID notVisuFirst;
  // Every component answers this interface, yet it is not a kind of QorIVisu, so it can be put
  // ahead of a real one to see whether it is passed over.
  notVisuFirst.Append(IID_QorBaseUnknown);
  notVisuFirst.Append(IID_QorI2DGeoVisu);
  QorListOfIID notVisuOnly;
  notVisuOnly.Append(IID_QorBaseUnknown);
  QorBaseUnknown_var other = NewObject("Object.2");
  QorPathElement otherPath;
  otherPath.AddChildElement(other);
  for (int round = 1; round <= 2; ++round) {
    auto* scratch = new Qor2DViewpoint;
    EXPECT_EQ(manager->AttachTo(&otherPath, scratch, notVisuOnly, nullptr, 0, 0, 0, 0, 0), E_FAIL) << round;
    ASSERT_EQ(manager->AttachTo(&otherPath, scratch, notVisuFirst, nullptr, 0, 0, 0, 0, 0), S_OK) << round;
    ASSERT_EQ(scratch->GetRepCount(), 1) << round;
    EXPECT_EQ(scratch->GetRep(1), QorI2DGeoVisu_var(other)->GetRep()) << round;
    EXPECT_NE(scratch->GetRep(1), visu->GetRep()) << round;
    // The flag makes the visualisation forget its representation as well, so the second round
    // builds a new one and starts from the same state as the first.
    EXPECT_EQ(manager->DetachFrom(scratch, 1), S_OK) << round;
    delete scratch;
  }

  QorVisuTestSwitches::AttachTo.FailNext();
  EXPECT_EQ(manager->AttachTo(&path, viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0), E_FAIL);
  // The attachment made earlier is still the only one; a failed call must not leave half of a new
  // one behind.
  EXPECT_EQ(manager->GetAttachmentCount(viewpoint), 1);

  // Detaching with the flag makes the visualisation forget its representation.
  QorVisuTestSwitches::DetachFrom.FailNext();
  // Fails through the switch without detaching anything, which is why the same call on the next
  // line still finds something to detach and succeeds.
  EXPECT_EQ(manager->DetachFrom(viewpoint, 1), E_FAIL);
  EXPECT_EQ(manager->DetachFrom(viewpoint, 1), S_OK);
  EXPECT_EQ(viewpoint->GetRepCount(), 0);
  EXPECT_EQ(visu->GetRep(), nullptr);
  // Nothing is attached any more, and the manager reports that as an error, not as a call with no
  // effect.
  EXPECT_EQ(manager->DetachFrom(viewpoint, 1), E_FAIL);

  // A viewpoint destroyed while attached leaves the manager; the representation stays held.
  ASSERT_EQ(manager->AttachTo(&path, viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0), S_OK);
  delete viewpoint;
  EXPECT_EQ(manager->GetAttachmentCount(viewpoint), 0);
  EXPECT_NE(visu->GetRep(), nullptr);
  QorVisuTestSwitches::GetVisManager.FailNext();
  EXPECT_EQ(QorVisManager::GetVisManager(), nullptr);
}

TEST_F(SceneGraphTest, ModificationsReachTheVisualisationsThatHoldARepresentation) {
  QorBaseUnknown_var object = NewObject("Object.1");
  QorBaseUnknown_var listener = NewObject("Listener.1");
  QorI2DGeoVisu_var visu(object), listening(listener);
  // What is dispatched on the object now reaches the listener too. The connection alone is not
  // enough for a trace entry: Deliver passes over visualisations without a representation.
  QorZebVisuEventsToolbox::Connect(listener, object);
  QorZebModifyFrame frame(object);
  // Nothing holds a representation yet: nothing is delivered.
  QorZebVisuEventsToolbox::DispatchNotification(object, frame);
  EXPECT_TRUE(Trace().empty());
  // GiveRep builds the representation and registers the extension with the manager, which also
  // installs the delivery. From here on a dispatch has receivers.
  ASSERT_NE(visu->GiveRep(), nullptr);
  ASSERT_NE(listening->GiveRep(), nullptr);
  // The object itself receives the modification first, then the listener connected to it; the
  // expected trace fixes this order.
  QorZebVisuEventsToolbox::DispatchNotification(object, frame);
  std::vector<std::string> expected = {"2D BuildRep Object.1", "2D BuildRep Listener.1",
                                       "2D ModifyRep Object.1 QorZebModifyFrame",
                                       "2D ModifyRep Listener.1 QorZebModifyFrame"};
  EXPECT_EQ(Trace(), expected);
  // The base handles no modification of its own.
  QorDbiUpdate update(object);
  EXPECT_EQ(visu->ModifyRep(update), 0);
  EXPECT_EQ(visu->ModifyRep(frame), 1);
  visu->UnreferenceRep();
  // The two direct ModifyRep calls above were noted in the trace as well, so it is emptied before
  // the dispatch that should reach the listener alone.
  Trace().clear();
  QorZebVisuEventsToolbox::DispatchNotification(object, frame);
  EXPECT_EQ(Trace(), std::vector<std::string>{"2D ModifyRep Listener.1 QorZebModifyFrame"});
  // The toolbox keeps the connections outside this test, so they do not go away with the local
  // handles.
  QorZebVisuEventsToolbox::ForgetConnections();
}

TEST_F(SceneGraphTest, AVisualisationKeepsItsRepresentationUntilItIsUnreferencedOrReplaced) {
  QorBaseUnknown_var object = NewObject("Object.1");
  QorI2DGeoVisu_var visu(object);
  // GetRep only reports what is held; it is GiveRep that builds.
  EXPECT_EQ(visu->GetRep(), nullptr);
  EXPECT_EQ(visu->IsRepUpToDate(), 0);
  QorRep* rep = visu->GiveRep();
  ASSERT_NE(rep, nullptr);
  // The second call gives the same pointer, and the trace still has a single entry, so nothing was
  // built again.
  EXPECT_EQ(visu->GiveRep(), rep);
  EXPECT_EQ(Trace().size(), 1u);
  EXPECT_EQ(visu->IsRepUpToDate(), 1);
  // Only the mark changes: the representation stays held, and the contextual request below still
  // answers with it.
  visu->SetRepNotUpToDate();
  EXPECT_EQ(visu->IsRepUpToDate(), 0);
  QorVisRepContext context;
  QorRep* contextual = nullptr;
  EXPECT_EQ(visu->GiveContextualRep(context, contextual), S_OK);
  EXPECT_EQ(contextual, rep);

  Owned<Qor2DBagRep> other(Qor2DBagRep::CreateRep());
  // The visualisation takes a reference of its own to the replacement, beside the one that Owned
  // has, and lets go of the representation it built.
  EXPECT_EQ(visu->SetVisuRep(other), S_OK);
  EXPECT_EQ(visu->GetRep(), other.rep);
  EXPECT_EQ(QorVisManager::GetVisManager()->FindVisuOfRep(other), QorVisManager::GetVisManager()->FindVisuOf(object));
  EXPECT_EQ(QorVisManager::GetVisManager()->FindVisuOfRep(rep), nullptr);  // the first one is gone
  EXPECT_EQ(visu->SetVisuRep(nullptr), S_OK);
  // The component still has its extension, but the manager knows only those that hold a
  // representation at the moment.
  EXPECT_EQ(QorVisManager::GetVisManager()->FindVisuOf(object), nullptr);

  // Attributes set on the extension go to the representation held and to the next one built.
  auto* extension = static_cast<QorExtIVisu*>(Tie_Target(visu.Get()));
  QorGraphicAttributes red;
  red.red = 255;
  red.thickness = 4;
  // Nothing is held at this point, so the attributes can only be kept for later. The GiveRep below
  // must then build a representation that already carries them.
  EXPECT_EQ(extension->SetGraphicAttribut(red), S_OK);
  QorRep* coloured = visu->GiveRep();
  ASSERT_NE(coloured, nullptr);
  EXPECT_EQ(coloured->GetGraphicAttributes().red, 255);
  EXPECT_EQ(coloured->GetGraphicAttributes().thickness, 4);
  EXPECT_EQ(extension->SetGraphicMaterial("steel"), S_OK);
  EXPECT_EQ(extension->GetGraphicMaterial().str(), "steel");
  QorListValQorBaseUnknown_var children;
  // The list starts with one entry to show that the call empties it even though it has no children
  // to report.
  children.Append(object);
  EXPECT_EQ(extension->GetChildrenList(children), S_FALSE);
  EXPECT_EQ(children.Size(), 0);
  QorPathElement path;
  EXPECT_EQ(visu->IsHighlightValid(path), S_OK);
}

TEST_F(SceneGraphTest, ARepPathGoesOnFromOneObjectsRepresentationToTheNextOnesAndPicksDecodeBack) {
  QorBaseUnknown_var parent = NewObject("Parent.1");
  QorBaseUnknown_var child = NewObject("Child.1");
  QorBaseUnknown_var elsewhere = NewObject("Elsewhere.1");
  // Set before the parent's GiveRep, because the child is put in place while the parent's
  // representation is being built.
  SceneTest3DVisu::ChildToShow() = child;
  QorI3DGeoVisu_var parentVisu(parent), childVisu(child), elsewhereVisu(elsewhere);
  QorRep* root = parentVisu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* inner = root->GetChild(1);
  // GetRep is enough here: building the parent went through Add3DVisuObject, which had the child's
  // visualisation build its representation already.
  QorRep* childRep = childVisu->GetRep();
  ASSERT_NE(childRep, nullptr);
  EXPECT_TRUE(inner->Contains(childRep));

  QorPathElement path;
  path.AddChildElement(parent, child);
  QorRepPath repPath;
  // The parent's visualisation starts with root, the manager adds what lies between root and the
  // child's representation, and the child's visualisation adds its own. The line beside it is not
  // on the way and stays out, which gives three entries.
  ASSERT_EQ(parentVisu->BuildRepPath(path, repPath), S_OK);
  ASSERT_EQ(repPath.GetSize(), 3);
  EXPECT_EQ(repPath.GetRep(1), root);
  EXPECT_EQ(repPath.GetRep(2), inner);
  EXPECT_EQ(repPath.GetRep(3), childRep);
  QorRepPath highlight;
  EXPECT_EQ(parentVisu->BuildHighlightLook(path, highlight), S_OK);
  EXPECT_EQ(highlight.GetSize(), 3);

  QorRep* next = nullptr;
  int found = -1;
  QorVisManager* manager = QorVisManager::GetVisManager();
  // Position 1 stands for the parent, so the element looked for is the second one. In a path of
  // two elements this is the last valid position, as nothing follows position 2.
  EXPECT_EQ(manager->FindNextRep(path, 1, root, next, found), S_OK);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(next, childRep);
  EXPECT_EQ(manager->FindNextRep(path, 2, root, next, found), E_INVALIDARG);

  // An element whose representation is not below: the rep path is emptied.
  ASSERT_NE(elsewhereVisu->GiveRep(), nullptr);
  QorPathElement astray;
  astray.AddChildElement(parent, elsewhere);
  QorRepPath lost;
  EXPECT_EQ(parentVisu->BuildRepPath(astray, lost), E_FAIL);
  EXPECT_EQ(lost.GetSize(), 0);
  QorPathElement without;
  without.AddChildElement(elsewhere);
  EXPECT_EQ(parentVisu->BuildRepPath(without, lost), E_FAIL);

  // A pick through the parent's and the child's representations decodes as the two components.
  QorPickPath pick;
  pick.AddRep(root);
  // The inner bag is held by no visualisation as its representation, so it stands for no component
  // and is passed over: three representations decode into two elements, in the order of the pick.
  pick.AddRep(inner);
  pick.AddRep(childRep);
  QorPathElement decoded;
  ASSERT_EQ(parentVisu->DecodeGraphic(pick, decoded), S_OK);
  ASSERT_EQ(decoded.GetSize(), 2);
  EXPECT_TRUE(decoded.GetElement(1)->IsEqual(parent));
  EXPECT_TRUE(decoded.GetElement(2)->IsEqual(child));
  QorPickPath nothing;
  EXPECT_EQ(parentVisu->DecodeGraphic(nothing, decoded), E_FAIL);
  // The slot outlives the test, so the child is taken out of it before TearDown counts the
  // objects.
  SceneTest3DVisu::ChildToShow().Reset();
}

TEST_F(SceneGraphTest, AnObjectJoinsABagWithTheRepresentationOfItsVisualisationOfThatDimension) {
  QorBaseUnknown_var object = NewObject("Object.1");
  QorBaseUnknown_var stranger = NewObject("Stranger.1", "SceneTestStranger");
  Owned<Qor3DBagRep> bag(Qor3DBagRep::CreateRep());
  Owned<Qor2DBagRep> flat(Qor2DBagRep::CreateRep());
  QorI3DGeoVisu_var space(object);
  QorI2DGeoVisu_var plane(object);
  // The rows are run in order on one bag, and the second answers S_FALSE only because the first
  // has added the object. A component is asked for its 3D visualisation, but a visualisation
  // handed over directly is taken as it is: the 2D one does not fit a 3D bag, although its
  // component has a 3D one.
  struct Case {
    const char* what;
    QorBaseUnknown_var object;
    HRESULT expected;
  } cases[] = {
      {"a component: its 3D visualisation", object, S_OK},
      {"the same again", object, S_FALSE},
      {"a component without visualisation", stranger, E_FAIL},
      {"a 2D visualisation given itself", QorBaseUnknown_var(plane.Get()), E_FAIL},
      {"nothing", QorBaseUnknown_var(), E_INVALIDARG},
  };
  for (const Case& c : cases) EXPECT_EQ(QorZebVisuToolbox::Add3DVisuObject(c.object, bag, false), c.expected) << c.what;
  // One child after five calls: the repeated object and the failing ones left nothing in the bag.
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), space->GetRep());
  EXPECT_EQ(QorZebVisuToolbox::Add3DVisuObject(object, nullptr, false), E_INVALIDARG);
  QorVisuTestSwitches::AddVisuObject.FailNext();
  // With the switch used up, the same call on the next line succeeds, this time with a 2D
  // visualisation and a bag that fits it.
  EXPECT_EQ(QorZebVisuToolbox::AddVisuObject(QorBaseUnknown_var(plane.Get()), flat, false), E_FAIL);
  EXPECT_EQ(QorZebVisuToolbox::AddVisuObject(QorBaseUnknown_var(plane.Get()), flat, false), S_OK);
  EXPECT_EQ(flat->GetChild(1), plane->GetRep());
  QorListOfIID interfaces = QorVisManager::GetVisManager()->GetVisuInterfaces(3);
  // The list belongs to the whole process, so this holds only as long as every test that adds an
  // interface also removes it.
  ASSERT_EQ(interfaces.Size(), 1);
  EXPECT_EQ(interfaces[1], IID_QorI3DGeoVisu);
}

TEST_F(SceneGraphTest, AnInterfaceAddedForADimensionIsAskedAfterTheGeometryOnesUntilItIsRemoved) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  manager->AddVisuInterface(3, IID_QorI2DGeoVisu);
  manager->AddVisuInterface(3, IID_QorI2DGeoVisu);  // once
  QorListOfIID interfaces = manager->GetVisuInterfaces(3);
  ASSERT_EQ(interfaces.Size(), 2);
  // The list is numbered from 1, and an added interface goes behind the geometry one, which is
  // therefore still asked first.
  EXPECT_EQ(interfaces[2], IID_QorI2DGeoVisu);
  EXPECT_EQ(manager->GetVisuInterfaces(2).Size(), 1);
  // This also restores the list for the other tests, since the manager is shared by them all.
  manager->RemoveVisuInterface(3, IID_QorI2DGeoVisu);
  manager->RemoveVisuInterface(3, IID_QorI3DGeoVisu);  // the geometry interface stays
  interfaces = manager->GetVisuInterfaces(3);
  ASSERT_EQ(interfaces.Size(), 1);
  EXPECT_EQ(interfaces[1], IID_QorI3DGeoVisu);
}

}  // namespace

TEST_F(SceneGraphTest, TheMeasuredExtentOfAnObjectIsTheBoxOfItsRepresentationWhichItKeeps) {
  QorBaseUnknown_var object = NewObject("Object.1");
  QorBaseUnknown_var stranger = NewObject("Stranger.1", "SceneTestStranger");
  QorListOfIID interfaces;
  interfaces.Append(IID_QorI2DGeoVisu);
  int hasBox = -1;
  // Preset to values the real box cannot have, so a result that was never written would be
  // noticed.
  float box[4] = {-1, -1, -1, -1};
  ASSERT_EQ(QorZebVisu2DBEToolbox::ComputeBoundingBox(object, interfaces, hasBox, box[0], box[1], box[2], box[3]),
            S_OK);
  EXPECT_EQ(hasBox, 1);
  // The two lower bounds come first, then the two upper ones: the 10 x 10 square starting at the
  // origin gives 0, 0, 10, 10.
  EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{0, 0, 10, 10}));
  // The representation stays with the visualisation and is built once.
  QorI2DGeoVisu_var visu(object);
  ASSERT_NE(visu->GetRep(), nullptr);
  ASSERT_EQ(QorZebVisu2DBEToolbox::ComputeBoundingBox(object, interfaces, hasBox, box[0], box[1], box[2], box[3]),
            S_OK);
  // Measuring twice leaves one build note, so the second call used the representation kept from
  // the first.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "2D BuildRep " + QorOMRecorder::Label(visu.Get())), 1);

  struct Case {
    const char* what;
    QorBaseUnknown* object;
    HRESULT expected;
    int hasBox;
  } cases[] = {
      {"an object without visualisation", stranger, E_FAIL, 0},
      {"no object", nullptr, E_INVALIDARG, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set back to -1 for each row to tell an answer of 0, for an object that cannot be measured,
    // from an output left untouched when the call is refused for its arguments.
    hasBox = -1;
    EXPECT_EQ(QorZebVisu2DBEToolbox::ComputeBoundingBox(QorBaseUnknown_var(c.object), interfaces, hasBox, box[0],
                                                        box[1], box[2], box[3]),
              c.expected);
    EXPECT_EQ(hasBox, c.hasBox);
  }
  // The measuring goes through AttachTo, so failing that call makes it fail as well, even though
  // the object already holds a representation. The flag then reads 0, so the box values must not
  // be used.
  QorVisuTestSwitches::AttachTo.FailNext();
  EXPECT_EQ(QorZebVisu2DBEToolbox::ComputeBoundingBox(object, interfaces, hasBox, box[0], box[1], box[2], box[3]),
            E_FAIL);
  EXPECT_EQ(hasBox, 0);
}
