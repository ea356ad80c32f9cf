#include "VynTestKit.h"

#include "QorIZebSupportPlaneManager.h"
#include "QorNotification.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings ChildLabels(const QorRep* iBag) {
  Strings labels;
  for (int i = 1; i <= iBag->GetChildCount(); ++i)
    labels.push_back(QorOMRecorder::Label(const_cast<QorRep*>(iBag->GetChild(i))));
  return labels;
}

/// A notification that is no modification.
class MBDTestNotification : public QorNotification {
  QOR_DECLARE_CLASS(MBDTestNotification)
};

}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(MBDTestNotification, TypeOfClass_Implementation, QorNotification, "QorNull")

namespace {

class MBDViewVisuTest : public VynKitTest {};

TEST_F(MBDViewVisuTest, TheBagHoldsTheCellsRepOfEachPlaneAndGeometryAndFollowsAddedPlanes) {
  VynTestDocument doc;
  QorBaseUnknown_var product = VynKit::AnnotateNewProduct(doc.annotationSet);
  QorIZebSupportPlaneManager_var planes(doc.mbdView);
  QorBaseUnknown_var plane1(planes->AddSupportPlane(nullptr)->GetImpl());
  QorBaseUnknown_var geometryInstance = VynKit::NewSupplementalGeometryInstance(doc.supplementalGeometry, doc.mbdView);
  VYNI3DVisu_var view(doc.mbdView);
  ASSERT_TRUE(view);
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynMBDBagRep");
  const std::string planeRep = "rep of " + QorOMRecorder::Label(plane1);
  const std::string geometryRep = "rep of " + QorOMRecorder::Label(doc.supplementalGeometry);
  EXPECT_EQ(ChildLabels(bag), (Strings{planeRep, geometryRep}));
  // The same number of planes as before: an added-plane notification changes nothing.
  QorDbiModifyAddChild same(doc.mbdView, plane1);
  EXPECT_EQ(view->ModifyRep(same), 1);
  // A second plane: the bag is filled again, though it held as many representations as the view has
  // planes now.
  QorBaseUnknown_var plane2(planes->AddSupportPlane(nullptr)->GetImpl());
  QorDbiModifyAddChild added(doc.mbdView, plane2);
  EXPECT_EQ(view->ModifyRep(added), 1);
  EXPECT_EQ(ChildLabels(bag), (Strings{planeRep, "rep of " + QorOMRecorder::Label(plane2), geometryRep}));
  // A rep path through a picked plane: the bag, then the plane's representation.
  QorPathElement path;
  path.AddChildElement(doc.mbdView, plane2);
  QorRepPath reps;
  EXPECT_EQ(view->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(QorOMRecorder::Label(reps.GetRep(2)), "rep of " + QorOMRecorder::Label(plane2));
  // Something that is no modification is not handled (traced 666).
  QorOMRecorder::Clear();
  MBDTestNotification other;
  EXPECT_EQ(view->ModifyRep(other), 0);
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{"QorSysBftier(666, VYNE3DVisuForMBDView::ModifyRep)"});
  // The instance shows the view's representation and passes paths to it.
  VYNI3DVisu_var instance(doc.mbdViewInstance);
  ASSERT_TRUE(instance);
  QorRep* instanceBag = instance->BuildRep();
  ASSERT_NE(instanceBag, nullptr);
  ASSERT_EQ(instanceBag->GetChildCount(), 1);
  EXPECT_EQ(instanceBag->GetChild(1), bag);
  QorModify modification(doc.mbdViewInstance);
  EXPECT_EQ(instance->ModifyRep(modification), 1);
  instanceBag->Release();
  view->UnreferenceRep();
}

TEST_F(MBDViewVisuTest, AViewOutsideAnyAnnotationSetHasNoCellToDrawWith) {
  VynTestDocument doc;
  QorBaseUnknown_var loose = VynKit::NewView("MBDView");
  QorIZebSupportPlaneManager_var(loose)->AddSupportPlane(nullptr);
  VYNI3DVisu_var view(loose);
  QorRep* bag = view->BuildRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);  // the filling stopped
  bag->Release();
}

}  // namespace
