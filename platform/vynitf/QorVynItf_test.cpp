// The modeler interfaces: identifiers, registration, and ties of interfaces with nested types.
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIRYXResultView.h"
#include "QorIVyn3DShape.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynApplicativeContAccess.h"
#include "QorIVynAuthView.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynFatherAccess.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationAccess.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSheetInternal.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView.h"
#include "QorIVynView3DViewFrameComputation.h"
#include "QorIVynViewInstance.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

/// A sheet that answers QorIVynSheet through a tie, as the library's sheet extension may.
class TestSheet : public QorBaseUnknown {
  QOR_DECLARE_CLASS(TestSheet)
 public:
  QorVynSheetSize GetSheetSize() { return {297.0, 210.0}; }
  QorIVynSheet::Orientation GetOrientation() { return m_orientation; }
  HRESULT SetOrientation(const QorIVynSheet::Orientation& iOrientation) {
    m_orientation = iOrientation;
    return S_OK;
  }
  QorIVynSheet::FrameMode GetFrameMode() { return QorIVynSheet::FrameHidden; }
  HRESULT SetFrameMode(const QorIVynSheet::FrameMode&) { return S_OK; }
  HRESULT GetRealProperty(double& oValue) {
    oValue = 1.5;
    return S_OK;
  }
  HRESULT SetRealProperty(double) { return S_OK; }
  HRESULT GetTextProperty(QorUnicodeString& oText) {
    oText = "text";
    return S_OK;
  }
  HRESULT SetTextProperty(QorUnicodeString) { return S_OK; }

 private:
  QorIVynSheet::Orientation m_orientation = QorIVynSheet::Landscape;
};
QOR_IMPLEMENT_CLASS(TestSheet, TypeOfClass_DataExtension, QorBaseUnknown, "TestItfSheet")
QOR_PLATFORM_REGISTER_TIE(QorIVynSheet, TestSheet)

/// A capture answering the view-filter flag through the product-display operation.
class TestCapture : public QorIVynCapture {
  QOR_DECLARE_CLASS(TestCapture)
 public:
  VynViewType GetViewType() override { return VynNoteView; }
  HRESULT SetViewType(VynViewType&) override { return S_OK; }
  HRESULT Get2DContentObject(QorBaseUnknown_var&) override { return S_FALSE; }
  HRESULT GetProductDisplay(bool& ioDisplay) override {
    ioDisplay = false;
    return S_OK;
  }
  HRESULT GetViewText(QorBaseUnknown_var&) override { return S_FALSE; }
  HRESULT ListCallouts(QorListValQorBaseUnknown_var&) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(TestCapture, TypeOfClass_StatelessExtension, QorIVynCapture, "TestItfCapture")
QOR_PLATFORM_REGISTER_BOA(QorIVynCapture, TestCapture)

namespace {

TEST(VynItfTest, EveryInterfaceHasItsOwnRegisteredIdentifier) {
  const IID* ids[] = {&IID_QorIVynLayout,
                      &IID_QorIVynSheet,
                      &IID_QorIVynSheetInternal,
                      &IID_QorIVynSheetInstance,
                      &IID_QorIVynView,
                      &IID_QorIVynViewInstance,
                      &IID_QorIMBDView,
                      &IID_QorIMBDViewInstance,
                      &IID_QorIVynCapture,
                      &IID_QorIVynCapturePriv,
                      &IID_QorIVynCaptureVisu,
                      &IID_QorIVynCaptureInstance,
                      &IID_QorIVynCaptureDetailAccess,
                      &IID_QorIVynCaptureDetail,
                      &IID_QorIVynView3DViewFrameComputation,
                      &IID_QorIVynAnnotationSet,
                      &IID_QorIVynFatherAccess,
                      &IID_QorIVynAuthViewsContainer,
                      &IID_QorIVynAuthView,
                      &IID_QorIVynCoreViewFeatAccess,
                      &IID_QorIVyn3DShape,
                      &IID_QorIVyn3DShapeInstance,
                      &IID_QorIVynSupplementalGeometry,
                      &IID_QorIVynSupplementalGeometryInstance,
                      &IID_QorIVynAnnotationSetFeatAccess,
                      &IID_QorIVynApplicativeContAccess,
                      &IID_QorIRYXResultView,
                      &IID_QorIVynPresentationAccess,
                      &IID_QorIVynAlternativeStream};
  std::set<std::string> seen;
  for (const IID* id : ids) {
    EXPECT_TRUE(seen.insert(std::string(reinterpret_cast<const char*>(id), sizeof(IID))).second);
    ASSERT_NE(QorOMMeta::FindInterface(*id), nullptr);
  }
  EXPECT_STREQ(QorOMMeta::FindInterface(IID_QorIVynSheet)->GetName(), "QorIVynSheet");
}

TEST(VynItfTest, TiesForwardInterfacesWithNestedTypesAndAliasesReachTheirPosition) {
  long live = QorOMRuntime::LiveObjects();
  {
    QorPLMSession session;
    QorIVynSheet_var sheet(session.CreateForeign("TestItfSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetSheetSize(), QorVynSheetSize(297.0, 210.0));
    EXPECT_EQ(sheet->SetOrientation(QorIVynSheet::Portrait), S_OK);
    EXPECT_EQ(sheet->GetOrientation(), QorIVynSheet::Portrait);
    QorIVynCapture_var capture(session.CreateForeign("TestItfCapture"));
    bool flag = true;
    ASSERT_EQ(capture->GetViewFilterFlag(flag), S_OK);
    EXPECT_FALSE(flag);
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live);
}

}  // namespace
