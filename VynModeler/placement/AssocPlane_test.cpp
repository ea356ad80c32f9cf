// Associative planes: a view tied to a plane of a product through its starter, the matrix computed
// from the plane and its path, the plane link's replacement and removal, and the starter's registry
// of 3D background contexts.
#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "frame/QorVynResultCodes.h"
#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynViewAssocPlane.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewVisuBackground.h"

#include "QorBRepFace.h"
#include "QorFeatTestSwitches.h"
#include "QorISpecAttrAccess.h"
#include "QorISynchronizeExternal.h"
#include "QorIVynCoreView.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorPlane.h"
#include "QorProductInstancePosition.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A rotation about an axis through the origin, so that translations stay separate factors in the
// expected products.
QorMathTransformation Rotated(const QorMathVector& iAxis, double iRadians) {
  return QorMathTransformation::Rotation(QorMathPoint(), iAxis, iRadians);
}

/// A product with two nested positioned instances whose leaf carries faces.
class AssocPlaneTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    product = Session().CreateReference("PCCMemNMVReference", "Product");
    part = Session().CreateReference("PCCMemNMVReference", "Part");
    sub = Session().CreateReference("PCCMemNMVReference", "Sub");
    // Sub is placed in the product as I1 and the part in Sub as I2, so a path to a face of the
    // part crosses two positions.
    instance1 = Session().CreateInstance("PCCMemNMVInstance", sub, product, "I1");
    instance2 = Session().CreateInstance("PCCMemNMVInstance", part, sub, "I2");
    view = VynKit::NewView();
    // The view makes its own starter. The tests set planes through the starter and read the
    // resulting matrix from the view.
    QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(starter);
    plane = QorIVynViewAssocPlane_var(starter);
  }
  void TearDown() override {
    // Handles are dropped before the base tears the session down, since the objects they hold
    // belong to that session.
    plane = nullptr;
    faces.clear();
    starter = view = instance2 = instance1 = sub = part = product = nullptr;
    VynSessionTest::TearDown();
  }
  /// A face of the part, kept alive by the test (links hold their objects weakly).
  QorBaseUnknown_var Face(const QorMathPlane& iPlane) {
    QorListValQorBaseUnknown_var geometries;
    geometries.Append(QorPlane::Create(iPlane));
    faces.push_back(QorBRepFace::Create(geometries));
    return faces.back();
  }
  // A face whose only geometry is no plane, for the case where the target has to be refused. It is
  // kept in faces for the same reason as the planar ones.
  QorBaseUnknown_var CurvedFace() {
    QorListValQorBaseUnknown_var geometries;
    geometries.Append(Session().CreateForeign("CylinderSurface"));
    faces.push_back(QorBRepFace::Create(geometries));
    return faces.back();
  }
  // Builds the descriptor of a face as seen from the product. Without the instances the path is
  // just product and face, so no position takes part and the view matrix depends on the plane
  // alone.
  PLMIOmbVirtualObjectDescriptor_var PathTo(const QorBaseUnknown_var& iFace, bool iThroughInstances = true) {
    QorListValQorBaseUnknown_var path;
    path.Append(product);
    if (iThroughInstances) {
      path.Append(instance1);
      path.Append(instance2);
    }
    path.Append(iFace);
    return QorPLMVirtualObjectDescriptor::Create(path);
  }
  QorMathTransformation ViewMatrix() {
    QorMathTransformation m;
    QorIVynCoreView_var(view)->Get3DMatrix(m);
    return m;
  }
  // The matrix a view should get from a plane with no positions above it: the plane's origin, its
  // two directions and its normal become the axis system. The default plane gives the identity,
  // which several tests use as a neutral value.
  static QorMathTransformation FromPlane(const QorMathPlane& iPlane) {
    QorMathTransformation m;
    m.SetFromOIJKToAxis(iPlane.GetOrigin(), iPlane.GetFirstDirection(), iPlane.GetSecondDirection(),
                        iPlane.GetNormal());
    return m;
  }

  QorBaseUnknown_var product, part, sub, instance1, instance2, view, starter;
  QorIVynViewAssocPlane_var plane;
  std::vector<QorBaseUnknown_var> faces;
};

}  // namespace

TEST_F(AssocPlaneTest, APlanarFaceOfTheProductTiesTheViewThroughThePositionsOfItsPath) {
  ASSERT_TRUE(plane);
  // Each position mixes a quarter turn with a translation, about different axes, so that swapping
  // the two gives another result.
  const QorMathTransformation t1 = QorMathTransformation::Translation(QorMathVector(10.0, 0.0, 0.0)) *
                                   Rotated(QorMathVector(0.0, 0.0, 1.0), M_PI / 2);
  const QorMathTransformation t2 = Rotated(QorMathVector(1.0, 0.0, 0.0), M_PI / 2) *
                                   QorMathTransformation::Translation(QorMathVector(0.0, 5.0, 0.0));
  // Guards the test itself: if the two positions commuted, a product taken in the wrong order
  // would pass unnoticed.
  ASSERT_FALSE((t1 * t2).IsEqualTo(t2 * t1, 1e-9));  // the order is seen
  QorProductInstancePosition::SetPosition(instance1, t1);
  QorProductInstancePosition::SetPosition(instance2, t2);
  const QorMathPlane facePlane(QorMathPoint(1.0, 2.0, 3.0), QorMathVector(1.0, 0.0, 0.0), QorMathVector(0.0, 1.0, 0.0));

  EXPECT_EQ(plane->SetPlane(PathTo(Face(facePlane))), S_OK);
  // The outer position comes first and the plane last. Applied from right to left, the face origin
  // (1, 2, 3) goes through t2 to (1, -3, 7) and through t1 to (13, 1, 7). With the positions
  // swapped it would end at (8, -3, 6).
  EXPECT_TRUE(ViewMatrix().IsEqualTo(t1 * t2 * FromPlane(facePlane), 1e-9));
  PLMIOmbVirtualObjectDescriptor_var stored;
  EXPECT_EQ(plane->GetPlane(stored, 1), S_OK);
  EXPECT_TRUE(stored);
  QorIAdpPLMIdentificator_var reference;
  // Tying the view to a plane also gives it a position reference, which the test did not set
  // itself.
  EXPECT_EQ(QorIVynView3DPosition_var(view)->GetPositionReferenceId(reference), S_OK);
  EXPECT_TRUE(reference);
  EXPECT_EQ(plane->HasView(), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AssocPlaneTest, ARefusedTargetKeepsTheOldLink) {
  ASSERT_EQ(plane->SetPlane(PathTo(Face(QorMathPlane()), false)), S_OK);
  // The refusal has its own result code, which tells an unsuitable target from a link that could
  // not be written.
  EXPECT_EQ(plane->SetPlane(PathTo(CurvedFace(), false)), QorVynResult::kPlaneTargetRefused);
  PLMIOmbVirtualObjectDescriptor_var stored;
  EXPECT_EQ(plane->GetPlane(stored, 0), S_OK);
  ASSERT_TRUE(stored);
  EXPECT_EQ(QorBRepFace::Of(stored->GetDescribedObject()) != nullptr, true);
  QorBaseUnknown_var described = stored->GetDescribedObject();
  QorListValQorBaseUnknown_var geometries = QorBRepFace::Of(described)->Geometries();
  // Lists count from 1, so this is the single geometry of the stored face. It being a plane shows
  // that the link still leads to the first face and not to the curved one.
  EXPECT_TRUE(QorPlane::Of(geometries[1]));
}

TEST_F(AssocPlaneTest, ALinkThatCannotBeWrittenLeavesTheOldPlaneInPlace) {
  // The old plane lies at z = 7 and the replacement is the default plane, so the two matrices
  // cannot be confused.
  const QorMathPlane first(QorMathPoint(0.0, 0.0, 7.0), QorMathVector(1.0, 0.0, 0.0), QorMathVector(0.0, 1.0, 0.0));
  ASSERT_EQ(plane->SetPlane(PathTo(Face(first), false)), S_OK);
  const QorMathTransformation before = ViewMatrix();
  // Makes the next write of the link fail, after the new target itself has been accepted as
  // planar.
  QorFeatTestSwitches::SetExternalObject.FailNext();
  EXPECT_EQ(plane->SetPlane(PathTo(Face(QorMathPlane()), false)), E_UNEXPECTED);
  PLMIOmbVirtualObjectDescriptor_var stored;
  EXPECT_EQ(plane->GetPlane(stored, 1), S_OK);
  QorMathTransformation recomputed;
  // Recomputing goes back to the stored link. Reading the view's matrix alone would only show that
  // the matrix was left untouched, not that the old link survived.
  EXPECT_EQ(plane->ComputeViewMatrix(recomputed), S_OK);
  EXPECT_TRUE(recomputed.IsEqualTo(before, 1e-12));
}

TEST_F(AssocPlaneTest, RemovingThePlaneResetsTheMatrixAndAFailedClearIsNoSuccess) {
  ASSERT_EQ(
      plane->SetPlane(PathTo(Face(QorMathPlane(QorMathPoint(0.0, 0.0, 4.0), QorMathVector(0.0, 0.0, 1.0))), false)),
      S_OK);
  // The plane at z = 4 has moved the view, so the identity expected after the removal is a real
  // change.
  ASSERT_FALSE(ViewMatrix().IsIdentity());
  QorFeatTestSwitches::UnsetExternalObject.FailNext();
  // The first removal meets the forced failure and has to report it; the second shows that the
  // link can still be removed afterwards.
  EXPECT_EQ(plane->RemovePlane(), E_UNEXPECTED);
  EXPECT_EQ(plane->RemovePlane(), S_OK);
  EXPECT_TRUE(ViewMatrix().IsIdentity());
  // The value 9 is neither of the two inversion states, so the last check can tell that a call
  // without a link leaves the output alone.
  unsigned char inverted = 9;
  EXPECT_EQ(plane->GetPlaneInversion(inverted), QorVynResult::kNoPlaneLink);
  EXPECT_EQ(plane->SetPlaneInversion(1), QorVynResult::kNoPlaneLink);
  EXPECT_EQ(inverted, 9);
}

TEST_F(AssocPlaneTest, TheInversionIsPushedOnlyWhenItChanges) {
  ASSERT_EQ(plane->SetPlane(PathTo(Face(QorMathPlane()), false)), S_OK);
  // The inversion is already 0 here, so the call succeeds and the matrix remains the identity of
  // the default plane.
  EXPECT_EQ(plane->SetPlaneInversion(0), S_OK);
  EXPECT_TRUE(ViewMatrix().IsIdentity());
  EXPECT_EQ(plane->SetPlaneInversion(1), S_OK);
  // Reversing the normal alone would give a mirrored system with determinant -1. A determinant of
  // 1 together with a reversed normal means that the directions in the plane were turned over too,
  // as with the diagonal 1, -1, -1.
  EXPECT_DOUBLE_EQ(ViewMatrix().GetMatrix().GetDeterminant(), 1.0);
  EXPECT_DOUBLE_EQ(ViewMatrix().GetMatrix().Get(2, 2), -1.0);  // the normal is reversed
}

TEST_F(AssocPlaneTest, WithStabilisationOnlyTheNormalAndTheDistanceCount) {
  const QorMathPlane a(QorMathPoint(0.0, 0.0, 2.0), QorMathVector(1.0, 0.0, 0.0), QorMathVector(0.0, 1.0, 0.0));
  // Same normal and same distance as the first plane: (1, 1, 0) x (-1, 1, 0) points along +z, and
  // both planes lie at z = 2. Only the origin within the plane and the directions, turned by 45
  // degrees, differ.
  const QorMathPlane b(QorMathPoint(5.0, -3.0, 2.0), QorMathVector(1.0, 1.0, 0.0), QorMathVector(-1.0, 1.0, 0.0));
  auto matrixFor = [&](const QorMathPlane& iPlane) {
    // Each call replaces the plane of the same view. The matrix is returned by value, so the first
    // result outlives the second call.
    plane->SetPlane(PathTo(Face(iPlane), false));
    return ViewMatrix();
  };
  // Checked before the setting exists: by default the origin and the directions do count.
  EXPECT_FALSE(matrixFor(a).IsEqualTo(matrixFor(b), 1e-9));
  // The setting holds until the end of the test, so it covers only the comparison below.
  VynScopedSetting stabilised("VYN_PLANE_WITH_STABILIZATION", "1");
  EXPECT_TRUE(matrixFor(a).IsEqualTo(matrixFor(b), 1e-9));
}

TEST_F(AssocPlaneTest, SynchronizingAnotherKeyLeavesTheView) {
  ASSERT_EQ(
      plane->SetPlane(PathTo(Face(QorMathPlane(QorMathPoint(0.0, 0.0, 4.0), QorMathVector(0.0, 0.0, 1.0))), false)),
      S_OK);
  // Overwrites the matrix by hand while the link to the plane at z = 4 stays. From here on, a
  // matrix other than the identity means that the view was recomputed.
  QorIVynCoreView_var(view)->Set3DMatrix(QorMathTransformation());
  QorISynchronizeExternal_var sync(starter);
  QorISpecAttrAccess_var attributes(starter);
  // A change of the inversion attribute is accepted with S_OK but does not recompute the matrix.
  EXPECT_EQ(sync->Synchronize(attributes->GetAttrKey("PlaneInversion"), 0), S_OK);
  EXPECT_TRUE(ViewMatrix().IsIdentity());
  // The key of the plane link does trigger the computation, and the offset of 4 comes back.
  EXPECT_EQ(sync->Synchronize(attributes->GetAttrKey("Plane"), 0), S_OK);
  EXPECT_FALSE(ViewMatrix().IsIdentity());
}

// ---- the starter's registry of contexts -------------------------------------------------------

namespace {
/// The background that the private 3D background context of the object holds (made when none).
QorIVynViewVisuBackground_var BackgroundOf(const QorBaseUnknown_var& iObject) {
  // The argument 1 asks for a background to be made when there is none, so the helpers below can
  // use the result directly.
  return QorIVynViewVisuBackground_var(QorIVynViewAssocPlane3DBackgroundContextPriv_var(iObject)->GetVisuBackground(1));
}
/// Whether the object's background is shown: showing a shown one changes nothing and says so.
bool Shown(const QorBaseUnknown_var& iObject) { return BackgroundOf(iObject)->Show() == S_FALSE; }
/// Whether it is hidden, the same way.
bool Hidden(const QorBaseUnknown_var& iObject) { return BackgroundOf(iObject)->Hide() == S_FALSE; }
}  // namespace

// The contexts are placed instances of the view; their backgrounds listen to the view's filter while
// they are active, in the order of their activation.
TEST_F(AssocPlaneTest, TheStarterActivatesARegisteredBackgroundOnceAndFollowsItsStates) {
  VynKit::PositionOnProduct(view, VynKit::NewProduct());
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  // Two placements of one view give two contexts, so the test can see that a state change reaches
  // both and that unregistering one spares the other.
  QorBaseUnknown_var a = VynKit::PlaceViewDegrees(view, sheet, 0, 0, 0, 1);
  QorBaseUnknown_var b = VynKit::PlaceViewDegrees(view, sheet, 50, 0, 0, 1);
  QorBaseUnknown_var filterHandle;
  VynViewFilterAccess* filter = VynViewFilterAccess::New(filterHandle);
  // The filter is in place before the contexts are registered, because the backgrounds add
  // themselves to its listeners when they are activated.
  ASSERT_EQ(QorIWxnViewVisuFilter_var(view)->SetVisuFilter(filterHandle), S_OK);
  // The plain view answers no private background context here.
  auto noContext = VynKit::Refusal("PCCMemVYNView", IID_QorIVynViewAssocPlane3DBackgroundContextPriv);
  QorIVynAppliStarter_var registry(starter);
  ASSERT_TRUE(registry);
  EXPECT_EQ(registry->RegisterContext(a), S_OK);
  // Registering twice is no error but changes nothing; S_FALSE tells it from a first registration.
  EXPECT_EQ(registry->RegisterContext(a), S_FALSE);
  EXPECT_EQ(registry->RegisterContext(b), S_OK);
  // The view itself is no placed instance. It answers no private context while the refusal above
  // is held, so the registry turns it down.
  EXPECT_EQ(registry->RegisterContext(view), E_UNEXPECTED);  // no 3D background context of this kind
  const std::string backgroundA = QorOMRecorder::Label(BackgroundOf(a));
  const std::string backgroundB = QorOMRecorder::Label(BackgroundOf(b));
  // Two entries after three accepted calls: the repeated registration of the first context did not
  // activate its background again.
  EXPECT_EQ(filter->listeners, (std::vector<std::string>{backgroundA, backgroundB})) << "each activated once";

  // Shown again from state 0 to 1; hidden from 1 to 0 as the instances' hide/show mode (clear) says;
  // another state changes nothing.
  for (const QorBaseUnknown_var& context : {a, b})
    ASSERT_EQ(QorIVynViewAssocPlane3DBackgroundContextPriv_var(context)->HideVisuBackground(), S_OK);
  // Both backgrounds were hidden just before, so the change from 0 to 1 has something to show.
  registry->ChangeComponentState(0, 1);
  // These helpers call Show and Hide themselves. A true answer leaves the state as it was, so the
  // next step can build on it, while a false one would already have changed the background.
  EXPECT_TRUE(Shown(a) && Shown(b));
  // Starts at a value that is no expected mode, so the 0 checked below must have been written by
  // the call.
  unsigned char mode = 9;
  ASSERT_EQ(QorIVynViewAssocPlane3DBackgroundContext_var(a)->GetHideShowMode(mode), S_OK);
  // A precondition of the next step: the change from 1 to 0 hides the backgrounds because this
  // mode is clear.
  ASSERT_EQ(mode, 0);
  registry->ChangeComponentState(1, 0);
  EXPECT_TRUE(Hidden(a) && Hidden(b));
  // A target state the registry does not act on. Both backgrounds were hidden by the previous step
  // and have to stay so.
  registry->ChangeComponentState(0, 7);
  EXPECT_TRUE(Hidden(a) && Hidden(b));

  EXPECT_EQ(registry->UnregisterContext(a), S_OK);
  EXPECT_EQ(registry->UnregisterContext(a), S_FALSE);
  // Unregistering takes the background off the filter's listeners as well, and the other context
  // keeps its place.
  EXPECT_EQ(filter->listeners, std::vector<std::string>{backgroundB}) << "A deactivated";
  // Going to state 2 deactivates what is still registered and also empties the registry, which the
  // last check confirms for the second context without an explicit unregistration.
  EXPECT_EQ(registry->ChangeComponentState(0, 2), S_OK);
  EXPECT_TRUE(filter->listeners.empty()) << "B deactivated";
  EXPECT_FALSE(registry->IsContextRegistered(b));
}
