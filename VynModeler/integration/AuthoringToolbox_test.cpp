// The 3D view toolbox: what its creations make, and that a creation refused after it made objects
// takes them out of the document again; the driven support planes; the deletion of instances.
#include "factories/QorVynFactories.h"
#include "integration/QorVyn3DViewToolbox.h"

#include "QorDrwStandardRep.h"
#include "QorHvlKnowledgeServices.h"
#include "QorIDrwStandard.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynCapture.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynPLMReference.h"
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMTypes.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

namespace {

// A capture that drives as many support planes as the test asks.
class PlanesCapture : public QorIVynCapturePriv {
  QOR_DECLARE_CLASS(PlanesCapture)
 public:
  VynViewType GetViewType() override { return VynViewType{}; }
  HRESULT SetViewType(VynViewType&) override { return E_NOTIMPL; }
  HRESULT Get2DContentObject(QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetProductDisplay(bool&) override { return E_NOTIMPL; }
  HRESULT GetViewText(QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListCallouts(QorListValQorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT CreateDrivenSupportPlanes(QorBaseUnknown_var, QorBaseUnknown_var,
                                    QorListValQorBaseUnknown_var& oPlanes) override {
    for (int i = 0; i < planeCount; ++i)
      oPlanes.Append(QorPLMSession::Current()->CreateReference("PCCMemNMVReference", "Plane"));
    return S_OK;
  }
  static int planeCount;
};
int PlanesCapture::planeCount = 0;

}  // namespace

QOR_IMPLEMENT_CLASS(PlanesCapture, TypeOfClass_StatelessExtension, QorIVynCapturePriv, "AuthoringTestNone")

class AuthoringToolboxTest : public VynSessionTest {
 protected:
  void TearDown() override {
    standard = nullptr;
    VynSessionTest::TearDown();
  }
  QorIDrwStandard_var Standard() {
    if (!standard) standard = QorIDrwStandard_var(QorDrwStandardRep::Create(Session(), "ISO"));
    return standard;
  }
  int Count(const char* iLateType) { return Session().CountOf(iLateType); }
  QorIDrwStandard_var standard;
};

TEST_F(AuthoringToolboxTest, ACaptureInAnAnnotationSetIsInstantiatedAndItsOneRepresentationGetsStatus0) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference", "Product.1");
  QorBaseUnknown_var set = QorVyn3DViewToolbox::CreateAnnotationSet(product, Standard());
  ASSERT_TRUE(set);
  QorBaseUnknown_var capture = QorVyn3DViewToolbox::CreateCapture(set);
  ASSERT_TRUE(capture);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), 1);
  QorListValQorBaseUnknown_var representations;
  QorIVynPLMReference_var(capture)->ListChildren(QorPLMCoreType::RepInstance, representations);
  ASSERT_EQ(representations.Size(), 1);
  QorIPLMNavRepReference* raw = nullptr;
  ASSERT_EQ(QorIPLMNavRepInstance_var(representations[1])->GetRepReference(&raw), S_OK);
  QorIPLMNavRepReference_var representation(raw);
  raw->Release();
  int status = -1;
  ASSERT_EQ(QorPLMClientCoreRepRefServices::GetRepRefStatus(representation, status), S_OK);
  EXPECT_EQ(status, 0);
}

TEST_F(AuthoringToolboxTest, ACaptureInASetWithoutAnnotatedProductIsRefusedAndRemoved) {
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory();
  ASSERT_EQ(factory->SetParamStandard(Standard()), S_OK);
  QorBaseUnknown_var set(factory->BuildVynAnnotationSet());
  ASSERT_TRUE(set);
  const int components = Session().Count();
  ClearTraces();
  EXPECT_FALSE(QorVyn3DViewToolbox::CreateCapture(set));
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
  EXPECT_EQ(Count("PCCMemVYNCapture"), 0);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), 0);
  EXPECT_EQ(Session().Count(), components);
}

TEST_F(AuthoringToolboxTest, A3DViewOfAnotherTypeThanMBDViewCreatesNothing) {
  VynTestDocument doc;
  const int components = doc.Session().Count();
  QorIType_var captureType;
  ASSERT_EQ(QorHvlTypeProtectedServices::RetrieveKnowledgeType("VYNCapture", captureType), S_OK);
  EXPECT_FALSE(QorVyn3DViewToolbox::Create3DView(doc.view1, captureType, "ISO"));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_EQ(doc.Session().Count(), components);
}

TEST_F(AuthoringToolboxTest, ANoteViewIsACaptureOfViewType20WithoutInstance) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference", "Product.1");
  const int instances = Count("PCCMemVYNCaptureInstance");
  QorBaseUnknown_var note = QorVyn3DViewToolbox::CreateNoteView(product, Standard());
  ASSERT_TRUE(note);
  QorIVynCapture_var capture(note);
  ASSERT_TRUE(capture);
  EXPECT_EQ(static_cast<int>(capture->GetViewType()), 20);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), instances);
}

TEST_F(AuthoringToolboxTest, ADrivenSupportPlaneNeedsExactlyOnePlane) {
  VynTestDocument doc;
  auto planes = VynKit::Double<QorIVynCapturePriv, PlanesCapture>("PCCMemVYNCapture");
  struct Case {
    int planes;
    HRESULT result;
  };
  for (const Case& c : {Case{0, E_FAIL}, Case{1, S_OK}, Case{2, E_FAIL}}) {
    SCOPED_TRACE(c.planes);
    PlanesCapture::planeCount = c.planes;
    QorBaseUnknown_var plane;
    EXPECT_EQ(QorVyn3DViewToolbox::CreateDrivenSupportPlane(doc.capture, doc.view1, doc.view2, plane), c.result);
    EXPECT_EQ(static_cast<bool>(plane), c.result == S_OK);
    QorListValQorBaseUnknown_var all;
    EXPECT_EQ(QorVyn3DViewToolbox::CreateAllDrivenSupportPlanesFromCapture(doc.capture, doc.view1, all), S_OK);
    EXPECT_EQ(all.Size(), c.planes);
  }
  QorBaseUnknown_var plane;
  EXPECT_EQ(QorVyn3DViewToolbox::CreateDrivenSupportPlane(doc.capture, nullptr, doc.view2, plane), E_UNEXPECTED);
}

TEST_F(AuthoringToolboxTest, DeletingAMixedListIsOneDeletionAndAWrongElementDeletesNothing) {
  VynTestDocument doc;
  QorListValQorBaseUnknown_var wrong;
  wrong.Append(doc.captureInstance);
  wrong.Append(doc.capture);
  const int components = doc.Session().Count();
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(wrong), E_FAIL);
  EXPECT_EQ(doc.Session().Count(), components);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  QorListValQorBaseUnknown_var mixed;
  mixed.Append(doc.mbdViewInstance);
  mixed.Append(doc.captureInstance);
  ClearTraces();
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(mixed), S_OK);
  EXPECT_EQ(doc.Session().CountOf("PCCMemMBDViewInstance"), 0);
  EXPECT_EQ(doc.Session().CountOf("PCCMemVYNCaptureInstance"), 1);  // the capture placed on the sheet
  EXPECT_EQ(VynKit::RecordedEvents(),
            (std::vector<std::string>{"plm DeleteEntities(MBDViewInstance.1, CaptureInstance.1)",
                                      "notify DispatchNotification(AnnotationSet.1, QorDbiModifyRemoveChild)",
                                      "notify DispatchNotification(AnnotationSet.1, QorDbiModifyRemoveChild)"}));
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(QorListValQorBaseUnknown_var()), S_OK);
}
