#include "VynDoubles.h"
#include "VynTestKit.h"

#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIDescendants.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// The root feature of a shape shows a labelled point.
class ShapeTestRootVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(ShapeTestRootVisu)
 public:
  QorRep* BuildRep() override {
    Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
    if (rep) QorOMRecorder::SetLabel(rep, "root rep");
    return rep;
  }
};

/// The annotation feature found below the root: it records its activation.
class ShapeTestActivation : public QorIVynActivateVisualization {
  QOR_DECLARE_CLASS(ShapeTestActivation)
 public:
  static int& Activations() {
    static int count = 0;
    return count;
  }
  static bool& Fails() {
    static bool fails = false;
    return fails;
  }
  HRESULT SetActivation(bool iActivated) override {
    if (Fails()) return E_FAIL;
    if (iActivated) ++Activations();
    return S_OK;
  }
  bool IsActivated() override { return Activations() > 0; }
};

class ShapeTestAnnotationFeat : public QorIVynAnnotationSetFeat {
  QOR_DECLARE_CLASS(ShapeTestAnnotationFeat)
};

/// The root feature's descendants: a null entry, then what the test puts in.
class ShapeTestDescendants : public QorIDescendants {
  QOR_DECLARE_CLASS(ShapeTestDescendants)
 public:
  static QorListValQorBaseUnknown_var& Children() {
    static QorListValQorBaseUnknown_var children;
    return children;
  }
  void GetAllChildren(const char*, QorListValQorBaseUnknown_var& oChildren) override {
    oChildren.Append(QorBaseUnknown_var());
    for (int i = 1; i <= Children().Size(); ++i) oChildren.Append(Children()[i]);
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(ShapeTestRootVisu, TypeOfClass_DataExtension, QorExtIVisu, "QorVynCoreViewFeature")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, ShapeTestRootVisu, TypeOfClass_LinkedTie)
QOR_IMPLEMENT_CLASS(ShapeTestActivation, TypeOfClass_DataExtension, QorIVynActivateVisualization, "ShapeTestFeature")
QOR_IMPLEMENT_CLASS(ShapeTestAnnotationFeat, TypeOfClass_DataExtension, QorIVynAnnotationSetFeat, "ShapeTestFeature")
QOR_IMPLEMENT_CLASS(ShapeTestDescendants, TypeOfClass_DataExtension, QorIDescendants, "QorVynCoreViewFeature")

namespace {

class GeometryVisuTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    ShapeTestActivation::Activations() = 0;
    ShapeTestActivation::Fails() = false;
    ShapeTestDescendants::Children().RemoveAll();
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuShapeTestRootVisu>("QorVynCoreViewFeature");
    m_doubles.Add<QorIDescendants, ShapeTestDescendants>("QorVynCoreViewFeature");
    m_doubles.Add<QorIVynActivateVisualization, ShapeTestActivation>("ShapeTestFeature");
    m_doubles.Add<QorIVynAnnotationSetFeat, ShapeTestAnnotationFeat>("ShapeTestFeature");
  }
  void TearDown() override {
    ShapeTestDescendants::Children().RemoveAll();
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  VynKit::Doubles m_doubles;
};

/// The only child of a bag (null when it holds another number).
QorRep* OnlyChild(QorRep* iBag) { return iBag && iBag->GetChildCount() == 1 ? iBag->GetChild(1) : nullptr; }

TEST_F(GeometryVisuTest, GeometryShowsItsShapeInstanceWhichShowsItsShapeWhichShowsItsRootFeature) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = doc.NewForeign("ShapeTestFeature");
  ShapeTestDescendants::Children().Append(feature);
  QorI3DGeoVisu_var geometry(doc.supplementalGeometry);
  ASSERT_TRUE(geometry);
  QorRep* bag = geometry->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorRep* instanceBag = OnlyChild(bag);
  QorRep* shapeBag = OnlyChild(instanceBag);
  QorRep* root = OnlyChild(shapeBag);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(QorOMRecorder::Label(root), "root rep");
  // The annotation feature below the root was switched on; the null entry before it was logged.
  EXPECT_EQ(ShapeTestActivation::Activations(), 1);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);

  // The geometry's instance shows the geometry's representation.
  QorI3DGeoVisu_var instance(doc.supplementalGeometryInstance);
  ASSERT_TRUE(instance);
  EXPECT_EQ(OnlyChild(instance->GiveRep()), bag);

  // The rep path of the geometry starts with its own bag, then the shape instance's.
  QorPathElement path;
  path.AddChildElement(doc.supplementalGeometry);
  QorRepPath reps;
  EXPECT_EQ(geometry->BuildRepPath(path, reps), S_OK);
  ASSERT_GE(reps.GetSize(), 2);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), instanceBag);
}

TEST_F(GeometryVisuTest, AShapeWithoutAnnotationFeatureIsShownWithoutActivation) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = QorIVynSupplementalGeometry_var(doc.supplementalGeometry)->Get3DShape();
  QorI3DGeoVisu_var visu(shape);
  ASSERT_TRUE(visu);
  QorRep* root = OnlyChild(visu->GiveRep());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(QorOMRecorder::Label(root), "root rep");
  EXPECT_EQ(ShapeTestActivation::Activations(), 0);
}

TEST_F(GeometryVisuTest, AFailedActivationLeavesTheShapesBagEmpty) {
  VynTestDocument doc;
  ShapeTestDescendants::Children().Append(doc.NewForeign("ShapeTestFeature"));
  ShapeTestActivation::Fails() = true;
  QorIVyn3DShape_var shape = QorIVynSupplementalGeometry_var(doc.supplementalGeometry)->Get3DShape();
  QorRep* bag = QorI3DGeoVisu_var(shape)->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
}

TEST_F(GeometryVisuTest, AShapeMissingWhatItNeedsGivesNoBagAndLeavesNoneBehind) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = QorIVynSupplementalGeometry_var(doc.supplementalGeometry)->Get3DShape();
  // The root feature lists no descendants.
  m_doubles.Clear();
  m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuShapeTestRootVisu>("QorVynCoreViewFeature");
  const long before = QorRep::LiveReps();
  EXPECT_EQ(QorI3DGeoVisu_var(shape)->GiveRep(), nullptr);
  EXPECT_EQ(QorRep::LiveReps(), before);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

TEST_F(GeometryVisuTest, PicksThroughTheShapeEndAtTheGeometry) {
  VynTestDocument doc;
  QorI3DGeoVisu_var geometry(doc.supplementalGeometry);
  QorRep* bag = geometry->GiveRep();
  QorRep* instanceBag = OnlyChild(bag);
  QorRep* shapeBag = OnlyChild(instanceBag);
  ASSERT_NE(shapeBag, nullptr);
  QorPickPath pick;
  pick.AddRep(bag);
  pick.AddRep(instanceBag);
  pick.AddRep(shapeBag);
  QorPathElement path;
  path.AddChildElement(doc.annotationSet);
  EXPECT_EQ(geometry->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(VynKit::Labels(path.GetElements()), (Strings{"AnnotationSet.1", "SupplementalGeometry.1"}));
}

TEST_F(GeometryVisuTest, WithoutShapeInstanceOrReferenceTheBagsAreEmpty) {
  VynTestSession session;
  // A geometry without representation instance has no shape instance.
  QorBaseUnknown_var geometry = session.Session().CreateReference("PCCMemVYNSupplementalGeometry");
  QorI3DGeoVisu_var visu(geometry);
  QorRep* bag = visu->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  QorPathElement path;
  path.AddChildElement(geometry);
  QorRepPath reps;
  EXPECT_EQ(visu->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 1);
  EXPECT_EQ(reps.GetRep(1), bag);
  // An instance whose reference cannot be had.
  auto noInstance = VynKit::Refusal("PCCMemVYNSupplementalGeometryInstance", IID_QorIVynPLMInstance);
  QorBaseUnknown_var instance = VynKit::NewSupplementalGeometryInstance(geometry, session.NewView());
  QorRep* instanceBag = QorI3DGeoVisu_var(instance)->GiveRep();
  ASSERT_NE(instanceBag, nullptr);
  EXPECT_EQ(instanceBag->GetChildCount(), 0);
}

TEST_F(GeometryVisuTest, AShapeInstanceWhoseShapeShowsNothingGivesAnEmptyRepPath) {
  VynTestDocument doc;
  QorIVyn3DShapeInstance_var shapeInstance =
      QorIVynSupplementalGeometry_var(doc.supplementalGeometry)->Get3DShapeInstance();
  auto noShapeVisu = VynKit::Refusal("PCCMemVYN3DShape", IID_QorI3DGeoVisu);
  QorI3DGeoVisu_var visu(shapeInstance);
  ASSERT_TRUE(visu);
  QorPathElement path;
  path.AddChildElement(shapeInstance);
  QorRepPath reps;
  EXPECT_EQ(visu->BuildRepPath(path, reps), S_OK);
  EXPECT_EQ(visu->BuildHighlightLook(path, reps), S_OK);
  EXPECT_EQ(reps.GetSize(), 0);
}

}  // namespace
