#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorExtIVisu.h"
#include "QorIVisProperties.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "VYNI3DVisu.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;
Strings& CaptureCalls() {
  static Strings calls;
  return calls;
}
std::string Name(const QorBaseUnknown_var& iObject) { return iObject ? QorOMRecorder::Label(iObject) : "null"; }

/// A frame-status notification of a derived kind.
class DerivedFrameStatus : public QorModifyViewFrameStatus {
  QOR_DECLARE_CLASS(DerivedFrameStatus)
 public:
  using QorModifyViewFrameStatus::QorModifyViewFrameStatus;
};
}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(DerivedFrameStatus, TypeOfClass_Implementation, QorModifyViewFrameStatus, "QorNull")

// A capture's layout context standing in for the real one: a bag of its own and a record of what
// it is handed; its context annotation set is the one given to the test.
class InstanceTestCaptureContext : public QorExtIVisu {
  QOR_DECLARE_CLASS(InstanceTestCaptureContext)
 public:
  QorRep* BuildRep() override { return QorVyn3DBagRep::CreateRep(); }
  int ModifyRep(const QorNotification& iNotification) override {
    CaptureCalls().push_back(std::string("ModifyRep(") + iNotification.IsA() + ")");
    return 1;
  }
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override {
    std::string text = "BuildRepPath(";
    for (int i = 1; i <= iPath.GetSize(); ++i) text += (i > 1 ? " " : "") + Name(iPath.GetElement(i));
    CaptureCalls().push_back(text + ")");
    if (GetRep()) oRepPath.AddRep(GetRep());
    return S_OK;
  }
  HRESULT SetAnnotationSet(const QorBaseUnknown_var& iSet) {
    CaptureCalls().push_back("SetAnnotationSet(" + Name(iSet) + ")");
    return S_OK;
  }
  HRESULT SetFather(const QorBaseUnknown_var& iFather) {
    CaptureCalls().push_back("SetFather(" + Name(iFather) + ")");
    return S_OK;
  }
  QorRep* GetLayoutRep() { return GetRep(); }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }
  QorRep* GetRootRep() { return nullptr; }
  QorRep* GetSupportPlaneRep() { return nullptr; }
  HRESULT GetFather(QorBaseUnknown_var&) { return S_OK; }
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oSet) {
    oSet = s_ownSet;
    return S_OK;
  }
  HRESULT BuildLayoutRepPath(const QorPathElement&, QorRepPath&) { return S_OK; }
  HRESULT UpdateFilters() {
    CaptureCalls().push_back("UpdateFilters");
    return S_OK;
  }
  static QorBaseUnknown* s_ownSet;
};
QorBaseUnknown* InstanceTestCaptureContext::s_ownSet = nullptr;
QOR_IMPLEMENT_CLASS(InstanceTestCaptureContext, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNCapture")
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContext, InstanceTestCaptureContext, TypeOfClass_LinkedTie)
QOR_OM_DEFINE_TIE(VYNI3DVisuLayoutContextPrint, InstanceTestCaptureContext, TypeOfClass_LinkedTie)

namespace {

class CaptureInstanceLayoutContextTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    CaptureCalls().clear();
    m_doubles.AddTie<VYNI3DVisuLayoutContext, &CreateTIEVYNI3DVisuLayoutContextInstanceTestCaptureContext>(
        "PCCMemVYNCapture");
    m_doubles.AddTie<VYNI3DVisuLayoutContextPrint, &CreateTIEVYNI3DVisuLayoutContextPrintInstanceTestCaptureContext>(
        "PCCMemVYNCapture");
  }
  void TearDown() override {
    InstanceTestCaptureContext::s_ownSet = nullptr;
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  VynKit::Doubles m_doubles;
};

TEST_F(CaptureInstanceLayoutContextTest, TheBagCarriesTheInstanceTransformationAndHoldsTheCapturesRep) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.captureOnSheet);
  ASSERT_TRUE(instance);
  ASSERT_EQ(instance->SetAnnotationSet(doc.annotationSet), S_OK);
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_STREQ(bag->IsA(), "QorVynCaptureBagRep");
  VYNI3DVisuLayoutContext_var capture(doc.capture);
  ASSERT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(bag->GetChild(1), capture->GetRep());
  EXPECT_EQ(CaptureCalls(), (Strings{"SetAnnotationSet(" + Name(doc.annotationSet) + ")",
                                     "SetFather(" + Name(doc.captureOnSheet) + ")"}));
  QorMathTransformation placement;
  VYNE3DVisuAdapter::ComputePosition2DTransformation(doc.captureOnSheet, placement);
  EXPECT_TRUE(static_cast<Qor3DBagRep*>(bag)->GetMatrix() == placement);
  // The frame is the capture's.
  EXPECT_EQ(instance->GetLayoutRep(), capture->GetRep());

  // A path inside the capture: the instance bag, then the capture's path below the instance.
  CaptureCalls().clear();
  QorPathElement path;
  path.AddChildElement(doc.sheet1, doc.captureOnSheet);
  path.AddChildElement(doc.supplementalGeometry);
  path.InitToTopElement();
  QorRepPath reps;
  EXPECT_EQ(instance->BuildRepPath(path, reps), S_OK);
  ASSERT_EQ(reps.GetSize(), 2);
  EXPECT_EQ(reps.GetRep(1), bag);
  EXPECT_EQ(reps.GetRep(2), capture->GetRep());
  EXPECT_EQ(CaptureCalls(), Strings{"BuildRepPath(" + Name(doc.supplementalGeometry) + ")"});
  instance->UnreferenceRep();
  capture->UnreferenceRep();
}

TEST_F(CaptureInstanceLayoutContextTest, ModificationsByKind) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var instance(doc.captureOnSheet);
  QorModify early(doc.captureOnSheet);
  EXPECT_EQ(instance->ModifyRep(early), 1);  // nothing built yet
  QorRep* bag = instance->GiveRep();
  ASSERT_NE(bag, nullptr);
  QorRep* captureRep = bag->GetChild(1);
  struct Case {
    const char* what;
    const QorNotification* notification;
    int answer;
    Strings toCapture;  // what reaches the capture's layout context
  };
  QorZebModifyMatrix moved(doc.captureOnSheet);
  QorDbiModifyCurrentCapture currentCapture(doc.captureOnSheet, doc.capture);
  QorModifyViewFrameStatus frameStatus(doc.captureOnSheet);
  DerivedFrameStatus derivedFrameStatus(doc.captureOnSheet);
  QorModify generic(doc.captureOnSheet);
  const Case cases[] = {
      {"a 2D placement change re-places only", &moved, 1, {}},
      {"a current-capture change is the capture's", &currentCapture, 1, {}},
      {"an exact frame status is forwarded", &frameStatus, 1, {"ModifyRep(QorModifyViewFrameStatus)"}},
      {"a derived frame status goes to the platform", &derivedFrameStatus, 0, {}},
      {"a generic modification refills",
       &generic,
       1,
       {"SetAnnotationSet(null)", "SetFather(" + Name(doc.captureOnSheet) + ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaptureCalls().clear();
    EXPECT_EQ(instance->ModifyRep(*c.notification), c.answer);
    EXPECT_EQ(CaptureCalls(), c.toCapture);
    EXPECT_EQ(instance->GetRep(), bag);
    ASSERT_EQ(bag->GetChildCount(), 1);
    EXPECT_EQ(bag->GetChild(1), captureRep);
  }
  instance->UnreferenceRep();
  VYNI3DVisuLayoutContext_var(doc.capture)->UnreferenceRep();
}

TEST_F(CaptureInstanceLayoutContextTest, InPrintTheCapturesOwnSetIsUsedWhenTheInstanceHasNone) {
  VynTestDocument doc;
  InstanceTestCaptureContext::s_ownSet = doc.annotationSet;
  VYNI3DVisuLayoutContextPrint_var printed(doc.captureOnSheet);
  ASSERT_TRUE(printed);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(CaptureCalls(), (Strings{"SetAnnotationSet(" + Name(doc.annotationSet) + ")",
                                     "SetFather(" + Name(doc.captureOnSheet) + ")"}));
  EXPECT_EQ(bag->GetChildCount(), 1);
  printed->UnreferenceRep();
  VYNI3DVisuLayoutContextPrint_var(doc.capture)->UnreferenceRep();
}

TEST_F(CaptureInstanceLayoutContextTest, InPrintAShowAttributeOfOneGivesAnEmptyBag) {
  VynTestDocument doc;
  QorIVisProperties_var properties(doc.captureOnSheet);
  if (!properties) GTEST_SKIP() << "capture instances carry no graphic properties here";
  QorVisPropertiesValues hidden;
  hidden.SetShow(1);
  ASSERT_EQ(properties->SetPropertiesAtt(hidden, QorVisPropertyShow, 0, 0, 0), S_OK);
  VYNI3DVisuLayoutContextPrint_var printed(doc.captureOnSheet);
  QorRep* bag = printed->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  printed->UnreferenceRep();
}

}  // namespace
