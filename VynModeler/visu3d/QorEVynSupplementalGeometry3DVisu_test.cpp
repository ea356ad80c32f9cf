/*
 * Tests the chain of representations from a geometry's instance down to the root feature of its
 * shape, and what happens when a link of that chain is missing. Each test makes a document or
 * session, changes features or interfaces first, and then asks for the representation, since the
 * building reacts to the state it finds. The results are read from child counts, recorder labels
 * and traces, and the lines logged by the checks. A double for the listing of descendants supplies
 * the null entry one test needs.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"

#include "Qor3DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorDrwTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIDescendants.h"
#include "QorIPrtContainer.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynCoreFeatContAccess.h"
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

/// A root feature whose listing of descendants starts with a null entry (the feature modeler may
/// list one), then lists the real ones.
class ShapeTestDescendantsWithNull : public QorIDescendants {
  QOR_DECLARE_CLASS(ShapeTestDescendantsWithNull)
 public:
  // The null entry is added whatever class is asked for, while the child features follow only for
  // the class name "QorBaseUnknown". Any other name therefore gives a list of one null.
  void GetAllChildren(const char* iClassName, QorListValQorBaseUnknown_var& oChildren) override {
    oChildren.Append(QorBaseUnknown_var());
    if (QorFeatObject* root = QorFeatObject::Of(GetImpl()))
      for (const QorBaseUnknown_var& child : root->ChildFeatures())
        if (iClassName && std::string(iClassName) == "QorBaseUnknown") oChildren.Append(child);
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(ShapeTestDescendantsWithNull, TypeOfClass_StatelessExtension, QorIDescendants,
                    "QorVynCoreViewFeature")

namespace {

using Strings = std::vector<std::string>;

// Holds the shortcuts from a geometry to its shape and from a shape to its root feature. They
// chain calls without null checks, so they fit only objects whose shape and feature container
// exist.
class GeometryVisuTest : public VynKitTest {
 protected:
  static QorIVyn3DShape_var ShapeOf(QorBaseUnknown* iGeometry) {
    return QorIVynSupplementalGeometry_var(iGeometry)->Get3DShape();
  }
  /// The root feature of a shape (the authored view of its feature container).
  static QorBaseUnknown_var RootOf(QorBaseUnknown* iShape) {
    return QorIPrtContainer_var(QorIVynCoreFeatContAccess_var(iShape)->GetFeatContainer())->GetRootFeature();
  }
  // Gives the label expected of the representation of a feature, for example "rep of X" for a
  // feature labelled X, so a test can tell which feature a representation stands for.
  static std::string RepOf(QorBaseUnknown* iFeature) { return "rep of " + QorOMRecorder::Label(iFeature); }
};

/// The only child of a bag (null when it holds another number).
QorRep* OnlyChild(QorRep* iBag) { return iBag && iBag->GetChildCount() == 1 ? iBag->GetChild(1) : nullptr; }

// Walks down the whole nesting with OnlyChild, which gives null as soon as a level holds no child
// or several. The one assertion on the last level therefore covers the levels between as well.
TEST_F(GeometryVisuTest, GeometryShowsItsShapeInstanceWhichShowsItsShapeWhichShowsItsRootFeature) {
  VynTestDocument doc;
  QorBaseUnknown_var root = RootOf(ShapeOf(doc.supplementalGeometry));
  ASSERT_TRUE(root);
  // The annotations of the shape sit one level below a part of its root.
  QorBaseUnknown_var part = QorFeatObject::CreateFeature("ShapeTestPart");
  ASSERT_EQ(QorFeatObject::Of(root)->AddChildFeature(part), S_OK);
  QorBaseUnknown_var annotations = QorAnn3DAnnotations::CreateAnnotationSetFeature(part);
  ASSERT_TRUE(annotations);
  QorI3DGeoVisu_var geometry(doc.supplementalGeometry);
  ASSERT_TRUE(geometry);
  QorRep* bag = geometry->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorRep* instanceBag = OnlyChild(bag);
  QorRep* shapeBag = OnlyChild(instanceBag);
  QorRep* rootRep = OnlyChild(shapeBag);
  ASSERT_NE(rootRep, nullptr);
  EXPECT_EQ(QorOMRecorder::Label(rootRep), RepOf(root));
  // The annotation feature found below the root was switched on.
  EXPECT_TRUE(QorIVynActivateVisualization_var(annotations)->IsActivated());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  // The geometry's instance shows the geometry's representation.
  QorI3DGeoVisu_var instance(doc.supplementalGeometryInstance);
  ASSERT_TRUE(instance);
  // The same pointer is expected, not just an equal picture: the geometry's representation is
  // shared with its instance and not built a second time.
  EXPECT_EQ(OnlyChild(instance->GiveRep()), bag);

  // The rep path of the geometry starts with its own bag, then the shape instance's.
  QorPathElement path;
  path.AddChildElement(doc.supplementalGeometry);
  QorRepPath reps;
  EXPECT_EQ(geometry->BuildRepPath(path, reps), S_OK);
  // The manager may add deeper representations after these two, so only the lower bound of the
  // size is checked.
  ASSERT_GE(reps.GetSize(), 2);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), instanceBag);
}

TEST_F(GeometryVisuTest, AnAnnotationFeatureOfTheRootShowsInTheRootOnceSwitchedOn) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = ShapeOf(doc.supplementalGeometry);
  QorBaseUnknown_var root = RootOf(shape);
  QorBaseUnknown_var annotations = QorAnn3DAnnotations::CreateAnnotationSetFeature(root);
  // Clearing the recorder here keeps the set-up of the document and the annotation feature out of
  // the trace, so the comparison below sees what the building did and nothing else.
  QorOMRecorder::Clear();
  QorRep* rootRep = OnlyChild(QorI3DGeoVisu_var(shape)->GiveRep());
  ASSERT_NE(rootRep, nullptr);
  ASSERT_EQ(rootRep->GetChildCount(), 1);
  EXPECT_EQ(QorOMRecorder::Label(rootRep->GetChild(1)), RepOf(annotations));
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{"SetActivation(" + QorOMRecorder::Label(annotations) + ", true)"});
}

TEST_F(GeometryVisuTest, ANullDescendantIsReportedAndPassedOver) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = ShapeOf(doc.supplementalGeometry);
  QorBaseUnknown_var annotations = QorAnn3DAnnotations::CreateAnnotationSetFeature(RootOf(shape));
  auto withNull = VynKit::Double<QorIDescendants, ShapeTestDescendantsWithNull>("QorVynCoreViewFeature");
  ASSERT_NE(OnlyChild(QorI3DGeoVisu_var(shape)->GiveRep()), nullptr);
  // The listing holds a single null entry, so exactly one line is expected; a second one would
  // mean the entry was visited twice or another pointer was null.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", ""), 1);
  EXPECT_TRUE(QorIVynActivateVisualization_var(annotations)->IsActivated()) << "the feature after it was found";
}

TEST_F(GeometryVisuTest, AShapeWithoutAnnotationFeatureIsShownWithoutActivation) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = ShapeOf(doc.supplementalGeometry);
  // A child of the root that is no annotation feature is passed over.
  QorBaseUnknown_var other = QorFeatObject::CreateFeature("ShapeTestPart");
  QorFeatObject::Of(RootOf(shape))->AddChildFeature(other);
  QorI3DGeoVisu_var visu(shape);
  ASSERT_TRUE(visu);
  QorOMRecorder::Clear();
  QorRep* root = OnlyChild(visu->GiveRep());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(QorOMRecorder::Label(root), RepOf(RootOf(shape)));
  // The root has a child feature, yet its representation has no child, because that feature is no
  // annotation feature.
  EXPECT_EQ(root->GetChildCount(), 0);
  EXPECT_TRUE(QorOMRecorder::Texts("trace").empty()) << "nothing was switched on";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(GeometryVisuTest, AFailedActivationLeavesTheShapesBagEmpty) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = ShapeOf(doc.supplementalGeometry);
  QorBaseUnknown_var annotations = QorAnn3DAnnotations::CreateAnnotationSetFeature(RootOf(shape));
  // The switch must be set before GiveRep, since the activation happens while the shape's
  // representation is being built.
  QorDrwTestSwitches::SetActivation.FailNext();
  QorRep* bag = QorI3DGeoVisu_var(shape)->GiveRep();
  ASSERT_NE(bag, nullptr);
  // The failure empties the picture of the shape but does not take the bag away: even the root
  // feature's representation is left out.
  EXPECT_EQ(bag->GetChildCount(), 0);
  EXPECT_FALSE(QorIVynActivateVisualization_var(annotations)->IsActivated());
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(GeometryVisuTest, AShapeMissingWhatItNeedsGivesNoBagAndLeavesNoneBehind) {
  VynTestDocument doc;
  QorIVyn3DShape_var shape = ShapeOf(doc.supplementalGeometry);
  // The root feature lists no descendants.
  QorFeatObject::Of(RootOf(shape))->Withhold(IID_QorIDescendants);
  // The count of live representations is taken before the attempt and compared after it, which
  // shows that a bag made on the way has been released again.
  const long before = QorRep::LiveReps();
  EXPECT_EQ(QorI3DGeoVisu_var(shape)->GiveRep(), nullptr);
  EXPECT_EQ(QorRep::LiveReps(), before);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

// The pick runs through three nested bags, but the shape instance and the shape are filtered out
// of the decoded path.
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
  // The path already holds the annotation set when decoding starts. It must survive the emptying
  // and refilling inside DecodeGraphic and stay in front of the geometry.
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
  // With no shape instance the rep path stops after the geometry's own bag, and the call still
  // succeeds.
  ASSERT_EQ(reps.GetSize(), 1);
  EXPECT_EQ(reps.GetRep(1), bag);
  // An instance whose reference cannot be had.
  auto noInstance = VynKit::Refusal("PCCMemVYNSupplementalGeometryInstance", IID_QorIVynPLMInstance);
  QorBaseUnknown_var instance = VynKit::NewSupplementalGeometryInstance(geometry, session.NewView());
  QorRep* instanceBag = QorI3DGeoVisu_var(instance)->GiveRep();
  ASSERT_NE(instanceBag, nullptr);
  // The geometry exists and could be shown, but without the PLM instance interface there is no way
  // to reach it, so the bag stays empty.
  EXPECT_EQ(instanceBag->GetChildCount(), 0);
}

TEST_F(GeometryVisuTest, AShapeInstanceWhoseShapeShowsNothingGivesAnEmptyRepPath) {
  VynTestDocument doc;
  QorIVyn3DShapeInstance_var shapeInstance =
      QorIVynSupplementalGeometry_var(doc.supplementalGeometry)->Get3DShapeInstance();
  // The shape itself stays in place and only its display interface is refused, so the shape
  // instance has a shape but nothing to show for it.
  auto noShapeVisu = VynKit::Refusal("PCCMemVYN3DShape", IID_QorI3DGeoVisu);
  QorI3DGeoVisu_var visu(shapeInstance);
  ASSERT_TRUE(visu);
  QorPathElement path;
  path.AddChildElement(shapeInstance);
  QorRepPath reps;
  EXPECT_EQ(visu->BuildRepPath(path, reps), S_OK);
  // Both calls share one rep path, so the size of zero below proves that neither of them added
  // anything. A geometry in the same state would still list its own bag.
  EXPECT_EQ(visu->BuildHighlightLook(path, reps), S_OK);
  EXPECT_EQ(reps.GetSize(), 0);
}

}  // namespace
