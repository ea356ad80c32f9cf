#include "VynCaptureDoubles.h"
#include "VynDoubles.h"
#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "interfaces/VYNIVisuAccess.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorFilterModifications.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVisClippingFilters.h"
#include "QorVisFilter.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNIFilterAccess.h"
#include "VYNIUnfoldedPatternRecognition.h"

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

/// The feature that recognises the unfolded pattern of a sheet-metal part.
class FilterTestUnfolded : public VYNIUnfoldedPatternRecognition {
  QOR_DECLARE_CLASS(FilterTestUnfolded)
};
QOR_IMPLEMENT_CLASS(FilterTestUnfolded, TypeOfClass_DataExtension, VYNIUnfoldedPatternRecognition,
                    "FilterTestUnfoldedPattern")

/// The document's capture, at version 2, annotating a product, showing the MBD view with two planes
/// (the first displayed) and the supplemental geometry under it.
class FilterAccessTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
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

/// The capture of FilterAccessTest with its view-filter flag clear, annotating a part whose
/// "QorPrtCont" container has a root feature with the children each test gives.
class UnfoldedPatternTest : public FilterAccessTest {
 protected:
  void SetUp() override {
    FilterAccessTest::SetUp();
    m_doubles.Add<VYNIUnfoldedPatternRecognition, FilterTestUnfolded>("FilterTestUnfoldedPattern");
    Feature()->productDisplay = false;  // the view-filter flag is clear
    // The part's representation: a stream of the core whose own container is a part container.
    streamOwner = VynKit::NewView();
    QorCoreComponent* stream = QorCoreComponent::Of(QorCoreComponent::Of(streamOwner)->GetStream());
    ASSERT_NE(stream, nullptr);
    rep = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(stream));
    repInstance = doc->Session().CreateRepInstance("PCCMemVYNViewStreamInstance", rep, product);
    container = QorFeatObject::CreateContainer("QorVynFeatCont", rep);
    root = QorFeatObject::CreateFeature("FilterTestPartBody");
    QorFeatObject::Of(container)->SetSlot("AuthView", root);
    stream->SetOwnContainer(container);
    stream->ContainerInfo() = VynFeatContInfo("QorPrtCont", "QorPrtCont", "");
  }
  void TearDown() override {
    children.clear();
    root = container = repInstance = rep = streamOwner = nullptr;
    m_doubles.Clear();
    FilterAccessTest::TearDown();
  }
  /// Gives the root feature a child of the late type.
  QorBaseUnknown_var AddChild(const char* iLateType) {
    QorBaseUnknown_var child = QorFeatObject::CreateFeature(iLateType);
    EXPECT_EQ(QorFeatObject::Of(root)->AddChildFeature(child), S_OK);
    children.push_back(child);
    return child;
  }
  /// The path the filters must hold: from the capture through the product down to the feature.
  std::string PathEndingAt(const QorBaseUnknown_var& iFeature) { return ", " + L(root) + ", " + L(iFeature) + "]"; }

  /// The check lines of the filter access, from any of its files (the view filters the capture has
  /// not also log theirs).
  static int AccessCheckLines(const std::string& iText = "") {
    int count = 0;
    for (const VynCheckLine& line : VynKit::ReadCheckLines())
      if (line.file.find("layoutcontext/VYNEFilterAccessForCapture") != std::string::npos &&
          (iText.empty() || line.text == iText))
        ++count;
    return count;
  }

  VynKit::Doubles m_doubles;
  QorBaseUnknown_var streamOwner, rep, repInstance, container, root;
  std::vector<QorBaseUnknown_var> children;
};

TEST_F(UnfoldedPatternTest, TheFirstChildOfThePartRootThatRecognisesThePatternEndsTheProductPaths) {
  AddChild("FilterTestPartPad");
  const QorBaseUnknown_var first = AddChild("FilterTestUnfoldedPattern");
  AddChild("FilterTestUnfoldedPattern");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "product filter" : "product-occurrence filter");
    QorVisAnnotation* filter = pass == 0 ? access->GetProductFilter() : access->GetProductOccurrenceFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetMode(), pass == 0 ? 1 : 3);  // the view-filter flag is clear
    const Strings paths = Paths(filter);
    ASSERT_EQ(paths.size(), 1u);
    const std::string start = "[" + L(doc->capture) + ", ";
    const std::string end = PathEndingAt(first);
    EXPECT_EQ(paths[0].rfind(start, 0), 0u) << paths[0];
    ASSERT_GE(paths[0].size(), end.size());
    EXPECT_EQ(paths[0].substr(paths[0].size() - end.size()), end) << paths[0];
    // capture, root occurrence, part root, pattern feature: the representation occurrence between
    // the root occurrence and the part root is a transient object of the navigation, which the
    // filter holds weakly.
    EXPECT_EQ(filter->GetPath(1).GetSize(), 4);
  }
  EXPECT_EQ(AccessCheckLines(), 0);
}

TEST_F(UnfoldedPatternTest, APartRootWithoutPatternChildFailsTheProductFilter) {
  struct Case {
    const char* what;
    bool grandchild;    // the pattern lies one level further down
    bool listingFails;  // the root's children cannot be listed
  };
  const Case cases[] = {
      {"no child recognises the pattern", false, false},
      {"only a child of a child recognises it", true, false},
      {"the children cannot be listed", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    children.clear();
    for (const QorBaseUnknown_var& child : QorListValQorBaseUnknown_var(QorFeatObject::Of(root)->ChildFeatures()))
      QorFeatObject::Of(root)->RemoveChildFeature(child);
    const QorBaseUnknown_var pad = AddChild("FilterTestPartPad");
    if (c.grandchild) {
      QorBaseUnknown_var below = QorFeatObject::CreateFeature("FilterTestUnfoldedPattern");
      EXPECT_EQ(QorFeatObject::Of(pad)->AddChildFeature(below), S_OK);
    }
    if (c.listingFails) QorFeatTestSwitches::ListChildren.FailAlways();
    QorOMLog::Clear();
    EXPECT_EQ(access->BuildProductFilter(), E_UNEXPECTED);
    // One "NULL handler" for each of the two product filters the build makes.
    EXPECT_EQ(AccessCheckLines("NULL handler"), 2);
    QorFeatTestSwitches::ListChildren.Reset();
  }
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
  QorBaseUnknown_var filterHandle;
  VynViewFilterAccess* filter = VynViewFilterAccess::New(filterHandle);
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

// The capture's view filter as the platform keeps it on the capture's authored view: the capture
// registers with it when it makes its product filter and hears of a filter set on the capture.
TEST_F(FilterAccessTest, AFilterSetOnTheCapturesViewDecidesTheProductFilterMode) {
  ASSERT_NE(access->GetProductFilter(), nullptr);
  EXPECT_EQ(access->GetProductFilter()->GetMode(), 0);  // no view filter yet
  QorBaseUnknown_var filterHandle;
  VynViewFilterAccess* filter = VynViewFilterAccess::New(filterHandle);
  QorIWxnViewVisuFilter_var view(doc->capture);
  ASSERT_TRUE(view);
  QorOMRecorder::Clear();
  EXPECT_EQ(view->SetVisuFilter(filterHandle), S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            (Strings{"DispatchNotification(" + L(doc->annotationSet) + ", QorModifyFilterChanged)",
                     "DispatchNotification(" + L(doc->capture) + ", QorModifyFilterChanged)"}));
  QorVisAnnotation* product = access->GetProductFilter();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetMode(), 1);  // the view filter shows only what it lists
  EXPECT_EQ(filter->listeners, Strings{L(doc->capture)});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(FilterAccessTest, AFilterArgumentThatIsNoFilterIsReportedAndNothingIsSent) {
  QorIWxnVisuFilterAccessListener_var listener(doc->capture);
  ASSERT_TRUE(listener);
  listener->OnFilterObjectAdded(doc->layout, doc->view1);
  listener->OnFilterObjectPropertiesChanged(nullptr, doc->view1, 0, 1);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty());
}

// ---- section and clipping filters ------------------------------------------------------------------

TEST_F(FilterAccessTest, TheSectionFilterIsMadeOnceWithTheSectioningSwitchAndHiddenWhenSkipped) {
  // A section of one pair that the test lets skip its filter.
  VynScriptedCaptureSection section({"PCCMemVYNCapture"});
  section.script.profile = {QorVynSectionPair{QorMathPoint(0, 0, 0), QorMathVector(1, 0, 0)}};
  struct Case {
    const char* what;
    const char* sectioning;  // null: unset
    const char* flags;       // first/second flags of the plane
  } const cases[] = {
      {"unset counts as on", nullptr, "flags 0/1"},
      {"on", "2", "flags 0/1"},
      {"off", "0", "flags 1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VynScopedSetting> setting;
    if (c.sectioning) setting = std::make_unique<VynScopedSetting>("QOR_NTOQ_SECTIONING", c.sectioning);
    access->ResetSectionFilter();
    QorVisFilter* filter = access->GetSectionFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_NE(filter->Describe().find(c.flags), std::string::npos) << filter->Describe();
    EXPECT_EQ(access->GetSectionFilter(), filter);
  }
  // A section that skips its filter hides the one made; it comes back once the section stops skipping.
  QorVisFilter* made = access->GetSectionFilter();
  section.script.skipsFilter = true;
  EXPECT_EQ(access->GetSectionFilter(), nullptr);
  section.script.skipsFilter = false;
  EXPECT_EQ(access->GetSectionFilter(), made);
  access->ResetSectionFilter();
  EXPECT_NE(access->GetSectionFilter(), nullptr);
  access->ResetSectionFilter();
}

TEST_F(FilterAccessTest, TheClippingFiltersComeFromTheProfileAndAreMadeOnceUntilTheirReset) {
  // Without a clipping there is nothing to clip: no filter, no log, asked again next time.
  EXPECT_EQ(access->GetClippingFilter(), nullptr);
  EXPECT_EQ(access->GetReversedClippingFilter(), nullptr);
  EXPECT_TRUE(VynKit::ReadCheckLines().empty());
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  // A two-point profile of type 1 in the xy plane.
  clipping.script.clipping = [](QorBaseUnknown*) {
    QorBaseUnknown_var held;
    VynCaptureClipping::New(held)->points = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
    return held;
  };
  QorVisFilter* direct = access->GetClippingFilter();
  QorVisFilter* reversed = access->GetReversedClippingFilter();
  ASSERT_NE(direct, nullptr);
  ASSERT_NE(reversed, nullptr);
  EXPECT_NE(direct, reversed);
  EXPECT_EQ(access->GetClippingFilter(), direct);
  EXPECT_EQ(access->GetReversedClippingFilter(), reversed);
  auto* directCurve = static_cast<QorVisCurveClippingFilter*>(direct);
  auto* reversedCurve = static_cast<QorVisCurveClippingFilter*>(reversed);
  EXPECT_EQ(directCurve->GetPoints(), reversedCurve->GetPoints());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(directCurve->GetNormal()[i], -reversedCurve->GetNormal()[i]);
  // Each reset gives up its own filter only; the next getter makes a new one.
  const long live = QorVisFilter::LiveFilters();
  access->ResetReversedClippingFilter();
  EXPECT_EQ(QorVisFilter::LiveFilters(), live - 1);
  EXPECT_EQ(access->GetClippingFilter(), direct);
  EXPECT_NE(access->GetReversedClippingFilter(), nullptr);
  access->ResetClippingFilter();
  access->ResetReversedClippingFilter();
  EXPECT_EQ(QorVisFilter::LiveFilters(), live - 2);
}

}  // namespace
