#include "VynTestKit.h"

#include "interfaces/VYNIVisuAccess.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFilterModifications.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVisFilter.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNIFilterAccess.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings Paths(const QorVisAnnotation* iFilter) {
  Strings paths;
  if (iFilter)
    for (int i = 1; i <= iFilter->GetPathCount(); ++i) paths.push_back(QorDescribePath(iFilter->GetPath(i)));
  return paths;
}

std::string L(const QorBaseUnknown_var& iObject) { return QorOMRecorder::Label(iObject); }

/// A 2D-layout filter of a view: it keeps its listeners.
class FilterTestAccess : public QorIWxnVisuFilterAccess {
  QOR_DECLARE_CLASS(FilterTestAccess)
 public:
  HRESULT AddListener(QorBaseUnknown* iListener) override {
    listeners.push_back(QorOMRecorder::Label(iListener));
    return S_OK;
  }
  HRESULT RemoveListener(QorBaseUnknown*) override {
    listeners.pop_back();
    return S_OK;
  }
  int GetFilterMode() override { return 1; }
  HRESULT GetObjectFlag(QorBaseUnknown*, int, bool&) override { return S_OK; }
  HRESULT GetObjectTriple(QorBaseUnknown*, int&, int&, int&, int&) override { return S_OK; }
  HRESULT GetObjectValue(QorBaseUnknown*, int&, int&) override { return S_OK; }
  Strings listeners;
};
QOR_IMPLEMENT_CLASS(FilterTestAccess, TypeOfClass_Implementation, QorIWxnVisuFilterAccess, "QorNull")

/// The document's capture, at version 2, annotating a product, showing the MBD view with two planes
/// (the first displayed) and the supplemental geometry under it.
class FilterAccessTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = doc->Session().CreateReference("PCCMemNMVReference");
    QorIVynAnnotatedProductAccess_var(doc->annotationSet)->SetAnnotatedProduct(product);
    held.push_back(VynKit::PlaceViewRadians(doc->mbdView, doc->capture));
    QorIZebSupportPlaneManager_var planes(doc->mbdView);
    plane1 = QorBaseUnknown_var(planes->AddSupportPlane(nullptr)->GetImpl());
    plane2 = QorBaseUnknown_var(planes->AddSupportPlane(nullptr)->GetImpl());
    EXPECT_EQ(QorIVynDisplayedSupportPlaneSet_var(doc->capture)->AddDisplayedSupportPlane(plane1), S_OK);
    SetVersion(2);
    access = VYNIFilterAccess_var(doc->capture);
    ASSERT_TRUE(access);
    QorOMRecorder::Clear();
    QorOMLog::Clear();
  }
  void TearDown() override {
    access = nullptr;
    held.clear();
    plane1 = plane2 = product = nullptr;
    doc.reset();
    VynKitTest::TearDown();
  }
  void SetVersion(int iVersion) { QorIVynVersion_var(doc->capture)->SetVersion(iVersion); }
  QorCoreFeature* Feature() { return QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture)); }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product, plane1, plane2;
  std::vector<QorBaseUnknown_var> held;
  VYNIFilterAccess_var access;
};

TEST_F(FilterAccessTest, DisplayedElementsArePlanesWithTheirMBDViewThenSupplementalGeometry) {
  QorVisAnnotation* filter = access->GetDisplayedElementsFilter();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetMode(), 1);
  const std::string capture = L(doc->capture);
  EXPECT_EQ(Paths(filter), (Strings{"[" + capture + ", " + L(doc->mbdView) + ", " + L(plane1) + "]"}));
  EXPECT_EQ(access->GetDisplayedElementsFilter2(), filter);
  EXPECT_EQ(Paths(access->GetSecondaryDisplayedElementsFilter()), Paths(filter));
  EXPECT_NE(access->GetSecondaryDisplayedElementsFilter(), filter);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(FilterAccessTest, BelowVersionTwoTheFiltersStayEmptyAndTheSecondaryOnesUnbuilt) {
  SetVersion(1);
  QorVisAnnotation* displayed = access->GetDisplayedElementsFilter();
  QorVisAnnotation* objects = access->GetPlaneObjectsFilter();
  ASSERT_NE(displayed, nullptr);
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(displayed->GetPathCount(), 0);
  EXPECT_EQ(objects->GetPathCount(), 0);
  EXPECT_EQ(objects->GetMode(), 3);
  const long live = QorVisFilter::LiveFilters();
  // Their own getters build the secondary filters, without the version check.
  EXPECT_EQ(Paths(access->GetSecondaryDisplayedElementsFilter()).size(), 1u);
  EXPECT_EQ(QorVisFilter::LiveFilters(), live + 1);
}

TEST_F(FilterAccessTest, ANoteViewShowsItsPlanesButNoSupplementalGeometry) {
  Feature()->viewType = 20;
  QorListValQorBaseUnknown_var geometries;
  EXPECT_EQ(Paths(access->GetDisplayedElementsFilter()).size(), 1u);
}

TEST_F(FilterAccessTest, AProductWithoutPartContainerGivesNoProductFilterAndNoLeak) {
  Feature()->productDisplay = false;  // the view-filter flag is clear
  const long live = QorVisFilter::LiveFilters();
  // The product's representation gives a representation occurrence, but no "QorPrtCont" container.
  QorBaseUnknown_var rep = doc->Session().CreateRepReference("PCCMemVYNViewStream");
  QorBaseUnknown_var repInstance = doc->Session().CreateRepInstance("PCCMemVYNViewStreamInstance", rep, product);
  EXPECT_EQ(access->BuildProductFilter(), S_OK);
  EXPECT_EQ(access->GetProductFilter(), nullptr);
  // Only the plane-objects filter made beside the product filter stays held.
  EXPECT_EQ(QorVisFilter::LiveFilters(), live + 1);
}

TEST_F(FilterAccessTest, ResetsCascadeFromTheProductFilterToThePlaneObjectsFilters) {
  QorVisAnnotation* product = access->GetProductFilter();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetMode(), 0);  // view-filter flag set, no view filter
  QorVisAnnotation* objects = access->GetPlaneObjectsFilter();
  ASSERT_NE(objects, nullptr);
  const long live = QorVisFilter::LiveFilters();
  EXPECT_EQ(access->ResetProductFilter(), 0);
  EXPECT_LT(QorVisFilter::LiveFilters(), live);
  QorVisAnnotation* again = access->GetPlaneObjectsFilter();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(access->GetPlaneObjectsFilter2(), again);
}

TEST_F(FilterAccessTest, ClearingThePlaneObjectsFilterNeedsOne) {
  EXPECT_EQ(access->ClearPlaneObjectsFilter(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (Strings{"ON POINTER |", "BOOL IS FALSE|"}));
  ASSERT_NE(access->GetPlaneObjectsFilter(), nullptr);
  EXPECT_EQ(access->ClearPlaneObjectsFilter(), S_OK);
}

TEST_F(FilterAccessTest, AttachingAViewFilterRegistersResetsAndNotifiesTheAnnotationSetFirst) {
  QorIWxnViewVisuFilterListener_var listener(doc->capture);
  ASSERT_TRUE(listener);
  QorVisAnnotation* product = access->GetProductFilter();
  ASSERT_NE(product, nullptr);
  auto* filter = new FilterTestAccess;
  QorBaseUnknown_var filterHandle(filter);
  filter->Release();
  QorOMRecorder::Clear();
  const long live = QorVisFilter::LiveFilters();
  listener->OnVisuFilterAttached(nullptr, filter);
  EXPECT_EQ(filter->listeners, Strings{L(doc->capture)});
  EXPECT_EQ(QorVisFilter::LiveFilters(), live - 3);  // the product, plane-objects and product-occurrence filters
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            (Strings{"DispatchNotification(" + L(doc->annotationSet) + ", QorModifyFilterChanged)",
                     "DispatchNotification(" + L(doc->capture) + ", QorModifyFilterChanged)"}));
  // Clearing resets and notifies the same way; a modification only notifies.
  access->GetProductFilter();
  QorOMRecorder::Clear();
  listener->OnVisuFilterCleared(nullptr, nullptr);
  EXPECT_EQ(QorOMRecorder::Texts("notify").size(), 2u);
  access->GetProductFilter();
  const long built = QorVisFilter::LiveFilters();
  QorOMRecorder::Clear();
  listener->OnVisuFilterModified(nullptr, filter);
  EXPECT_EQ(QorOMRecorder::Texts("notify").size(), 2u);
  EXPECT_EQ(QorVisFilter::LiveFilters(), built);
  listener->OnVisuFilterDetached(nullptr, filter);
  EXPECT_TRUE(filter->listeners.empty());
}

TEST_F(FilterAccessTest, AFilterArgumentThatIsNoFilterIsReportedAndNothingIsSent) {
  QorIWxnVisuFilterAccessListener_var listener(doc->capture);
  ASSERT_TRUE(listener);
  listener->OnFilterObjectAdded(doc->layout, doc->view1);
  listener->OnFilterObjectPropertiesChanged(nullptr, doc->view1, 0, 1);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
}

}  // namespace
