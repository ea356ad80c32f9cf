#include "VynDoubles.h"
#include "VynTestKit.h"

#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorOMRecorder.h"
#include "QorPLMTestSwitches.h"
#include "QorZebModifications.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// A labelled point shown for the components of the late types it is registered on.
class MBDGeoTestVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(MBDGeoTestVisu)
 public:
  QorRep* BuildRep() override {
    Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
    if (rep) QorOMRecorder::SetLabel(rep, "rep of " + QorOMRecorder::Label(GetImpl()));
    return rep;
  }
};

/// The annotation feature's switch; it may stay off whatever it is told.
class MBDGeoTestActivation : public QorIVynActivateVisualization {
  QOR_DECLARE_CLASS(MBDGeoTestActivation)
 public:
  static bool& StaysOff() {
    static bool off = false;
    return off;
  }
  HRESULT SetActivation(bool) override { return S_OK; }
  bool IsActivated() override { return !StaysOff(); }
};

class MBDGeoTestAnnotationFeat : public QorIVynAnnotationSetFeat {
  QOR_DECLARE_CLASS(MBDGeoTestAnnotationFeat)
};

}  // namespace

QOR_IMPLEMENT_CLASS(MBDGeoTestVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNAnnotationSet",
                    "MBDGeoTestFeature")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, MBDGeoTestVisu, TypeOfClass_LinkedTie)
QOR_IMPLEMENT_CLASS(MBDGeoTestActivation, TypeOfClass_DataExtension, QorIVynActivateVisualization,
                    "PCCMemVYNAnnotationSet")
QOR_IMPLEMENT_CLASS(MBDGeoTestAnnotationFeat, TypeOfClass_DataExtension, QorIVynAnnotationSetFeat, "MBDGeoTestFeature")

namespace {

class MBDViewGeoVisuTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    MBDGeoTestActivation::StaysOff() = false;
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuMBDGeoTestVisu>("PCCMemVYNAnnotationSet");
    m_doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuMBDGeoTestVisu>("MBDGeoTestFeature");
    m_doubles.Add<QorIVynAnnotationSetFeat, MBDGeoTestAnnotationFeat>("MBDGeoTestFeature");
  }
  void TearDown() override {
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  void Activatable() { m_doubles.Add<QorIVynActivateVisualization, MBDGeoTestActivation>("PCCMemVYNAnnotationSet"); }
  VynKit::Doubles m_doubles;
};

Strings ChildLabels(const QorRep* iBag) {
  Strings labels;
  for (int i = 1; iBag && i <= iBag->GetChildCount(); ++i) labels.push_back(QorOMRecorder::Label(iBag->GetChild(i)));
  return labels;
}

TEST_F(MBDViewGeoVisuTest, TheViewShowsItsAnnotationFeatureOnlyWhenItsVisualisationIsOn) {
  struct Case {
    bool activatable;
    bool staysOff;
    bool shown;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.activatable) + std::to_string(c.staysOff));
    if (c.activatable) Activatable();
    MBDGeoTestActivation::StaysOff() = c.staysOff;
    VynTestDocument doc;
    QorI3DGeoVisu_var view(doc.mbdView);
    ASSERT_TRUE(view);
    QorRep* bag = view->GiveRep();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(ChildLabels(bag), c.shown ? Strings{"rep of AnnotationSet.1"} : Strings{});
  }
}

TEST_F(MBDViewGeoVisuTest, TheInstanceShowsItsViewAndIsConnectedToIt) {
  Activatable();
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

TEST_F(MBDViewGeoVisuTest, AddedGeometryReachesTheAnnotationSetHoldingTheViewAlone) {
  VynTestDocument doc;
  QorBaseUnknown_var view = doc.NewView("MBDView");
  QorBaseUnknown_var inCapture = VynKit::NewViewInstance(view, doc.capture);
  QorBaseUnknown_var inSet = VynKit::NewViewInstance(view, doc.annotationSet);
  QorI3DGeoVisu_var visu(view);
  QorOMRecorder::Clear();
  QorDbiModifyAddChild added(view, doc.supplementalGeometryInstance);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"DispatchNotification(AnnotationSet.1, QorDbiModifyAddChild)"});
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
  QorBaseUnknown_var feature = doc.NewForeign("MBDGeoTestFeature");
  QorOMRecorder::Clear();
  QorDbiModifyAddChild added(doc.mbdView, feature);
  EXPECT_EQ(visu->ModifyRep(added), 1);
  EXPECT_EQ(ChildLabels(bag), Strings{"rep of " + QorOMRecorder::Label(feature)});
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
  // Anything else goes to the platform's base, which handles none of it.
  QorDbiModifyAddChild other(doc.mbdView, doc.view1);
  EXPECT_EQ(visu->ModifyRep(other), 0);
}

}  // namespace
