#include "VynDoubles.h"
#include "VynTestKit.h"

#include "Qor3DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorDrwTestSwitches.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynActivateVisualization.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMTestSwitches.h"
#include "QorZebModifications.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// An annotation set whose visualisation stays off whatever it is told.
class MBDGeoTestSwitchedOff : public QorIVynActivateVisualization {
  QOR_DECLARE_CLASS(MBDGeoTestSwitchedOff)
 public:
  HRESULT SetActivation(bool) override { return S_OK; }
  bool IsActivated() override { return false; }
};

}  // namespace

QOR_IMPLEMENT_CLASS(MBDGeoTestSwitchedOff, TypeOfClass_StatelessExtension, QorIVynActivateVisualization,
                    "PCCMemVYNAnnotationSet")

namespace {

class MBDViewGeoVisuTest : public VynKitTest {
 public:
  void TearDown() override {
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  VynKit::Doubles m_doubles;
};

TEST_F(MBDViewGeoVisuTest, TheViewShowsTheRepOfItsAnnotationSetOnceItsVisualisationIsOn) {
  VynTestDocument doc;
  QorI3DGeoVisu_var view(doc.mbdView);
  ASSERT_TRUE(view);
  QorOMRecorder::Clear();
  QorRep* bag = view->GiveRep();
  ASSERT_NE(bag, nullptr);
  // The root feature's annotation-set feature is the annotation set holding the view: it is
  // switched on and shown by its own 3D display.
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{"SetActivation(AnnotationSet.1, true)"});
  EXPECT_TRUE(QorIVynActivateVisualization_var(doc.annotationSet)->IsActivated());
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), QorI3DGeoVisu_var(doc.annotationSet)->GetRep());
  EXPECT_NE(bag->GetChild(1), nullptr);
}

TEST_F(MBDViewGeoVisuTest, AnAnnotationSetThatCannotBeOrIsNotSwitchedOnLeavesTheBagEmpty) {
  struct Case {
    const char* what;
    void (*prepare)(MBDViewGeoVisuTest& t, QorBaseUnknown* iSet);
    int boolFalse;
  } const cases[] = {
      {"no switch",
       [](MBDViewGeoVisuTest&, QorBaseUnknown* iSet) {
         QorPLMComponent::Of(iSet)->Withhold(IID_QorIVynActivateVisualization);
       },
       0},
      {"a refused switch", [](MBDViewGeoVisuTest&, QorBaseUnknown*) { QorDrwTestSwitches::SetActivation.FailNext(); },
       1},
      {"a switch that stays off",
       [](MBDViewGeoVisuTest& t, QorBaseUnknown*) {
         t.m_doubles.Add<QorIVynActivateVisualization, MBDGeoTestSwitchedOff>("PCCMemVYNAnnotationSet");
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VynTestDocument doc;
    c.prepare(*this, doc.annotationSet);
    QorOMLog::Clear();
    QorRep* bag = QorI3DGeoVisu_var(doc.mbdView)->GiveRep();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetChildCount(), 0);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), c.boolFalse);
    m_doubles.Clear();
  }
}

TEST_F(MBDViewGeoVisuTest, TheInstanceShowsItsViewAndIsConnectedToIt) {
  VynTestDocument doc;
  QorI3DGeoVisu_var instance(doc.mbdViewInstance);
  ASSERT_TRUE(instance);
  QorOMRecorder::Clear();
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), QorI3DGeoVisu_var(doc.mbdView)->GiveRep());
  EXPECT_EQ(QorOMRecorder::Texts("modelevent"), Strings{"ConnectTo(MBDViewInstance.1, MBDView.1)"});
}

TEST_F(MBDViewGeoVisuTest, AddedGeometryOrAPlacedAnnotationReachesTheAnnotationSetHoldingTheViewAlone) {
  VynTestDocument doc;
  QorBaseUnknown_var view = doc.NewView("MBDView");
  QorBaseUnknown_var inCapture = VynKit::NewViewInstance(view, doc.capture);
  QorBaseUnknown_var inSet = VynKit::NewViewInstance(view, doc.annotationSet);
  QorI3DGeoVisu_var visu(view);
  const QorBaseUnknown_var placed = QorAnn3DAnnotations::CreatePositionedAnnotation(nullptr, nullptr);
  for (const QorBaseUnknown_var& child : {doc.supplementalGeometryInstance, placed}) {
    SCOPED_TRACE(QorOMRecorder::Label(child));
    QorOMRecorder::Clear();
    QorDbiModifyAddChild added(view, child);
    EXPECT_EQ(visu->ModifyRep(added), 1);
    EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"DispatchNotification(AnnotationSet.1, QorDbiModifyAddChild)"});
  }
}

TEST_F(MBDViewGeoVisuTest, AddedGeometryGoesToEveryHolderWhenNoneIsAnAnnotationSet) {
  VynTestDocument doc;
  QorBaseUnknown_var view = doc.NewView("MBDView");
  QorBaseUnknown_var first = VynKit::NewViewInstance(view, doc.capture);
  QorBaseUnknown_var second = VynKit::NewViewInstance(view, doc.view1);
  QorOMRecorder::Clear();
  QorDbiModifyAddChild added(view, doc.supplementalGeometryInstance);
  EXPECT_EQ(QorI3DGeoVisu_var(view)->ModifyRep(added), 1);
  EXPECT_EQ(QorOMRecorder::Texts("notify"), (Strings{"DispatchNotification(Capture.1, QorDbiModifyAddChild)",
                                                     "DispatchNotification(View.1, QorDbiModifyAddChild)"}));
}

TEST_F(MBDViewGeoVisuTest, AddedGeometryOnAViewWithoutInstancesGoesNowhereAndAFailedListingIsRefused) {
  VynTestDocument doc;
  QorBaseUnknown_var view = doc.NewView("MBDView");
  QorI3DGeoVisu_var visu(view);
  QorOMRecorder::Clear();
  QorDbiModifyAddChild added(view, doc.supplementalGeometryInstance);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  QorPLMTestSwitches::ListInstances.FailNext();
  EXPECT_EQ(visu->ModifyRep(added), 0);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(MBDViewGeoVisuTest, AnAddedAnnotationFeatureJoinsTheBuiltBag) {
  VynTestDocument doc;
  QorI3DGeoVisu_var visu(doc.mbdView);
  QorRep* bag = visu->GiveRep();
  ASSERT_NE(bag, nullptr);
  const int before = bag->GetChildCount();
  QorBaseUnknown_var feature = QorAnn3DAnnotations::CreateAnnotationSetFeature(nullptr);
  QorOMRecorder::Clear();
  QorDbiModifyAddChild added(doc.mbdView, feature);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  ASSERT_EQ(bag->GetChildCount(), before + 1);
  EXPECT_EQ(QorOMRecorder::Label(bag->GetChild(before + 1)), "rep of " + QorOMRecorder::Label(feature));
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  // Anything else goes to the platform's base, which handles none of it.
  QorDbiModifyAddChild other(doc.mbdView, doc.view1);
  EXPECT_EQ(visu->ModifyRep(other), 0);
}

}  // namespace
