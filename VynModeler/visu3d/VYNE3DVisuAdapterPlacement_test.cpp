// The 3D display adapter's placement and measures, its ghost look and filters, and the paths of
// what is picked or highlighted.
#include "VynCaptureDoubles.h"
#include "VynDisplayAdapter.h"
#include "VynTestKit.h"

#include "frame/QorVynSettings.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "Qor2DRep.h"
#include "QorAnn3DAnnotations.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIAnnViewTextFactory.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVisProperties.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebSupportPlane.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisFilter.h"
#include "QorVisuTestSwitches.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorVynSectionDressUp.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

/// The profile points of the clippings the captures give; none: the captures give no clipping.
static std::vector<QorMathPoint>& ClippingPoints() {
  // The list is static and outlives a test, so each test that fills it clears it again; points
  // left behind would clip the captures of the next test that installs the scripted access.
  static std::vector<QorMathPoint> points;
  return points;
}

/// The clipping access of every capture gives a new test clipping while it has points.
static void GiveTheTestClipping(VynScriptedClippingAccess& ioAccess) {
  // The script reads the points at each call, so a test can change them after this set-up and the
  // next request sees the change. With no points the null handler is returned, which stands for no
  // clipping.
  ioAccess.script.clipping = [](QorBaseUnknown*) {
    QorBaseUnknown_var held;
    if (!ClippingPoints().empty()) VynCaptureClipping::New(held)->points = ClippingPoints();
    return held;
  };
}

namespace {

// ---- placement and measure -------------------------------------------------------------------------

std::vector<double> CoefficientsOf(const QorMathTransformation& iTransformation) {
  std::vector<double> coefficients(12);
  iTransformation.GetCoefficients(coefficients.data(), 12);
  return coefficients;
}

// The quarter turn with scale 2 makes the cosine terms nearly zero rather than exactly zero, which
// is why the coefficients are compared with a tolerance.
TEST_F(AdapterTest, APlacementGivesItsRotationScaleAndTranslationIn3D) {
  QorBaseUnknown_var instance = VynKit::PlaceViewDegrees(doc->view1, doc->sheet2, 30.0, 40.0, 90.0, 2.0);
  QorMathTransformation transformation;
  ASSERT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(instance, transformation), S_OK);
  const std::vector<double> c = CoefficientsOf(transformation);
  const std::vector<double> expected = {0, 2, 0, -2, 0, 0, 0, 0, 2, 30, 40, 0};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(c[i], expected[i], 1e-12) << i;
  // A bag takes it as it is, or inverted.
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  VYNE3DVisuAdapter::SetBagMatrix(bag, transformation, true);
  // The placement moves the origin to (30, 40, 0), so its inverse must bring that point back to
  // the origin.
  const QorMathPoint back = bag->GetMatrix() * QorMathPoint(30, 40, 0);
  EXPECT_NEAR(back.GetX(), 0.0, 1e-12);
  EXPECT_NEAR(back.GetY(), 0.0, 1e-12);
  // A singular transformation cannot be inverted: the bag keeps its matrix.
  const double singular[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
  QorMathTransformation flat;
  flat.SetCoefficients(singular, 12);
  const std::vector<double> before = CoefficientsOf(bag->GetMatrix());
  VYNE3DVisuAdapter::SetBagMatrix(bag, flat, true);
  EXPECT_EQ(CoefficientsOf(bag->GetMatrix()), before);
  // The refused inversion is reported by one check line.
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  bag->Release();
  // Without a 2D position the transformation is untouched; a null object fails.
  QorMathTransformation untouched = transformation;
  // The layout has no 2D position. The variable starts as a copy of the first result, so a change
  // would show against c.
  EXPECT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(doc->layout, untouched), S_FALSE);
  EXPECT_EQ(CoefficientsOf(untouched), c);
  EXPECT_EQ(VYNE3DVisuAdapter::ComputePosition2DTransformation(QorBaseUnknown_var(), untouched), E_FAIL);
}

TEST_F(AdapterTest, TheBoxOfNothingIsUntouched) {
  QorMathPointf min(1, 2, 3), max(4, 5, 6);
  EXPECT_EQ(VYNE3DVisuAdapter::ComputeBoundingBox(nullptr, min, max), S_FALSE);
  EXPECT_EQ(min.x, 1.0f);
  Qor2DBagRep* flat = Qor2DBagRep::CreateRep();
  // A 2D bag is refused by its dimension before it could be cast to a 3D rep.
  EXPECT_EQ(VYNE3DVisuAdapter::ComputeBoundingBox(flat, min, max), E_FAIL);
  flat->Release();
}

// Gives the view box tests a built display with known content and a clipping that they can switch
// on through ClippingPoints(). The list is empty at the start, so the first box is that of the
// content alone.
class ViewBoxTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // The list type is spelled out because emplace cannot deduce a braced list. The access is
    // optional so that it starts after the base set-up and can end before the base tear-down.
    m_clipping.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    GiveTheTestClipping(*m_clipping);
    // The build comes after the scripted access is in place, and before Put, which needs the bags
    // that the build makes.
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    // The content: a square of 100 centred on the origin, in the sectioned bag.
    Put(adapter->GetSectionedRep(), {QorMathPoint(-50, -50, 0), QorMathPoint(50, 50, 0)});
  }
  void TearDown() override {
    ClippingPoints().clear();
    // The scripted access goes before the base fixture takes down what it set up, the reverse of
    // the order in SetUp.
    m_clipping.reset();
    AdapterTest::TearDown();
  }
  // iBag must be a 3D bag, as the cast is not checked. The bag holds the line after AddChild, so
  // the reference from CreateRep is given back.
  static void Put(QorRep* iBag, const std::vector<QorMathPoint>& iPoints) {
    Qor3DPolylineRep* line = Qor3DPolylineRep::CreateRep(iPoints, false);
    static_cast<Qor3DBagRep*>(iBag)->AddChild(line);
    line->Release();
  }
  std::vector<float> Box() {
    // The box starts at zero and is returned as min x, min y, max x, max y; z is left out because
    // the clipping and the support planes do not change it.
    QorMathPointf min(0, 0, 0), max(0, 0, 0);
    EXPECT_EQ(adapter->ComputeViewBoxClipping(min, max), S_OK);
    return {min.x, min.y, max.x, max.y};
  }

 private:
  std::optional<VynScriptedClippingAccess> m_clipping;
};

TEST_F(ViewBoxTest, TheClippingExtentRestrictsTheContentAndSupportPlanesWidenIt) {
  EXPECT_EQ(Box(), (std::vector<float>{-50, -50, 50, 50}));
  // The overlap takes max(-50, 0) = 0 for both lower bounds, and min(50, 10) = 10 and min(50, 20)
  // = 20 for the upper ones.
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  EXPECT_EQ(Box(), (std::vector<float>{0, 0, 10, 20}));
  // A flat support-plane content (extent sum not above 0.0001) changes nothing; a wide one widens.
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(5, 5, 0), QorMathPoint(5.00004, 5.00004, 0)});
  EXPECT_EQ(Box(), (std::vector<float>{0, 0, 10, 20}));
  // Both lines now lie in the bag, which spans x from -200 to 200 and y from 5 to 8, an extent sum
  // of 403. The union widens x, while y keeps 0 to 20 because 5 to 8 lies inside it.
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(-200, 5, 0), QorMathPoint(200, 8, 0)});
  EXPECT_EQ(Box(), (std::vector<float>{-200, 0, 200, 20}));
}

TEST_F(ViewBoxTest, AClippingBesideTheContentGivesAnEmptyBoxNotAnInvertedOne) {
  // The content ends at 50 and the clipping starts at 100, so the overlap would run from 100 down
  // to 50 in x; that inversion is what must become the zero box.
  ClippingPoints() = {QorMathPoint(100, 100, 0), QorMathPoint(110, 120, 0)};
  const std::vector<float> box = Box();
  EXPECT_LE(box[0], box[2]);
  EXPECT_LE(box[1], box[3]);
  EXPECT_EQ(box, (std::vector<float>{0, 0, 0, 0}));
  // Support planes alone then give the box.
  Put(adapter->GetSupportPlaneRep(), {QorMathPoint(-3, -4, 0), QorMathPoint(3, 4, 0)});
  // The extent sum is 8 + 6 = 14, well above the limit, and the box is marked empty, so the
  // planes' bounds replace it.
  EXPECT_EQ(Box(), (std::vector<float>{-3, -4, 3, 4}));
}

// ---- modification dispatch -------------------------------------------------------------------------

TEST_F(AdapterTest, TheGhostLookNeedsGhostModeAClippingAndAFilterAccessOutsideALayoutContext) {
  // The first case meets the conditions together, and each other case takes one of them away, so a
  // failing case names the condition that is not respected.
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);  // the set's session decides the mode
  struct Case {
    const char* what;
    int ghostMode;
    bool clipped;
    bool inLayoutContext;
    bool ghostLook;
  } const cases[] = {
      {"ghost mode, clipping", 1, true, false, true},
      {"no ghost mode", 0, true, false, false},
      {"no clipping", 1, false, false, false},
      {"in a layout context", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mode, the points and the layout context are set before BuildRep, because the ghost bag
    // gets its look during the build.
    QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(c.ghostMode);
    // The points of the case before are still in the static list, so they are cleared first;
    // otherwise the case without a clipping would have one.
    ClippingPoints().clear();
    if (c.clipped) ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
    adapter->SetInLayoutContext(c.inLayoutContext);
    root = visu->BuildRep();
    ASSERT_NE(root, nullptr);
    auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
    unsigned char bytes[8];
    ghost->GetGraphicAttributeSet(bytes);
    // The look is checked both ways: when one condition is missing, the modes must be 0 and the
    // bag hidden, not merely without the ghost attributes.
    if (c.ghostLook) {
      EXPECT_EQ(ghost->GetPickMode(), 1);
      EXPECT_EQ(ghost->GetLookMode(), 1);
      EXPECT_EQ(ghost->GetInheritanceMode(), 0x1004);
      EXPECT_EQ(bytes[3], 0xFF);
      EXPECT_EQ(bytes[4], 100);
      EXPECT_EQ(bytes[0] & 0x80, 0x80);
      EXPECT_TRUE(ghost->IsShown());
    } else {
      EXPECT_EQ(ghost->GetPickMode(), 0);
      EXPECT_EQ(ghost->GetInheritanceMode(), 0);
      EXPECT_EQ(bytes[3], 0xFD);
      EXPECT_FALSE(ghost->IsShown());
    }
    // Each case must build its own reps, so the display is reset and the root released. The
    // fixture's pointer is then set to null so that it does not keep a released rep.
    adapter->ResetRep();
    root->Release();
    root = nullptr;
  }
  ClippingPoints().clear();
}

TEST_F(AdapterTest, ARefreshSwapsTheGhostBagsReversedClippingFilterForTheNewOne) {
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(1);
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  VYNIFilterAccess_var access(doc->capture);
  ASSERT_TRUE(access);
  auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
  QorVisFilter* first = access->GetReversedClippingFilter();
  ASSERT_NE(first, nullptr);
  // The whole list is compared, so a second filter on the ghost bag would fail the test as well as
  // a missing one.
  EXPECT_EQ(ghost->GetFilters(), std::vector<QorVisFilter*>{first});
  // Keep the first filter alive to tell it from the new one made after the reset.
  first->AddRef();
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  QorVisFilter* second = access->GetReversedClippingFilter();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The ghost pointer is not fetched again after the refresh: the bag stays in place and just its
  // filter changes. The comparison with the whole list shows that the old filter was taken off and
  // not joined by the new one.
  EXPECT_EQ(ghost->GetFilters(), std::vector<QorVisFilter*>{second});
  EXPECT_FALSE(ghost->HasFilter(first));
  // Balances the AddRef above, and comes after the last use of the pointer.
  first->Release();
  adapter->ResetRep();
  ClippingPoints().clear();
}

TEST_F(AdapterTest, AViewModeGivesOneFilterOnTheRootAndTheGhostBagsAndNoneForModeZero) {
  VynScriptedClippingAccess clipping({"PCCMemVYNCapture"});
  GiveTheTestClipping(clipping);
  ASSERT_EQ(adapter->SetAnnotationSet(doc->annotationSet), S_OK);
  QorIVynAnnotationSetSession_var(doc->annotationSet)->SetGhostMode(1);
  ClippingPoints() = {QorMathPoint(0, 0, 0), QorMathPoint(10, 20, 0)};
  // The view mode is set directly on the capture's core view feature, so the adapter must read it
  // again at each refresh for the values below to take effect.
  QorCoreFeature* feature = QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture));
  // Picks the filters whose description begins with "view mode"; rfind from position 0 is a test
  // of the prefix. The ghost bag also carries the reversed clipping filter here, so its full list
  // could not be compared with one text.
  const auto describe = [](Qor3DFilterBagRep* iBag) {
    std::vector<std::string> texts;
    for (QorVisFilter* filter : iBag->GetFilters())
      if (filter->Describe().rfind("view mode", 0) == 0) texts.push_back(filter->Describe());
    return texts;
  };
  feature->viewMode = 3;
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  auto* rootBag = static_cast<Qor3DFilterBagRep*>(root);
  auto* ghost = static_cast<Qor3DFilterBagRep*>(adapter->GetGhostRep());
  EXPECT_EQ(describe(rootBag), std::vector<std::string>{"view mode 3"});
  EXPECT_EQ(describe(ghost), std::vector<std::string>{"view mode 3"});
  // Stops the test before back() is called on an empty list.
  ASSERT_FALSE(rootBag->GetFilters().empty());
  // Equal descriptions could come from two filters, so the identity is checked too. This takes the
  // view mode filter to be the last one on the root.
  EXPECT_TRUE(ghost->HasFilter(rootBag->GetFilters().back()));  // the same filter on both
  // A refresh with another mode replaces the filter on both bags; mode 0 takes it off.
  feature->viewMode = 5;
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  EXPECT_EQ(describe(rootBag), std::vector<std::string>{"view mode 5"});
  EXPECT_EQ(describe(ghost), std::vector<std::string>{"view mode 5"});
  feature->viewMode = 0;
  ASSERT_EQ(adapter->RefreshRep(), S_OK);
  EXPECT_TRUE(describe(rootBag).empty());
  EXPECT_TRUE(describe(ghost).empty());
  adapter->ResetRep();
  ClippingPoints().clear();
}

}  // namespace

// ---- picking -------------------------------------------------------------------------------------

std::vector<std::string> LabelsOf(const QorListValQorBaseUnknown_var& iList) {
  // Labels are compared instead of pointers so that a failure shows which objects were found, and
  // in which order.
  std::vector<std::string> labels;
  for (const QorBaseUnknown_var& item : iList) labels.push_back(QorOMRecorder::Label(item));
  return labels;
}

TEST_F(AdapterTest, APickedGeometryOfACaptureGivesTheCapturesInstanceThenItsOwn) {
  QorVynCoreSupplementalGeometryFactory factory;
  const QorBaseUnknown_var geometry = VynKit::BuildReference(factory, "VYNSupplementalGeometry");
  // The geometry is instantiated in the capture, and the capture in the annotation set, so the
  // search has two levels to go down and must give both instances in that order.
  const QorBaseUnknown_var inCapture = VynKit::NewSupplementalGeometryInstance(geometry, doc->capture);
  QorListValQorBaseUnknown_var instances;
  ASSERT_EQ(adapter->FindPickedInstances(doc->annotationSet, geometry, instances), S_OK);
  EXPECT_EQ(LabelsOf(instances),
            (std::vector<std::string>{QorOMRecorder::Label(doc->captureInstance), QorOMRecorder::Label(inCapture)}));
  // A parent that holds no instance of the capture finds nothing and leaves the list as it was.
  QorListValQorBaseUnknown_var none;
  // The same list serves both failing searches, so its size of 0 at the end shows that neither of
  // them added a partial result.
  EXPECT_EQ(adapter->FindPickedInstances(doc->layout, geometry, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  // The search ends at an instance that lies in neither a capture nor an MBD view: the document's
  // geometry lies in the annotation set first.
  EXPECT_EQ(adapter->FindPickedInstances(doc->annotationSet, doc->supplementalGeometry, none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(AdapterTest, TheSubPathOfAnInterfaceRunsFromTheElementNearestTheLeaf) {
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  ASSERT_TRUE(occurrence);
  QorPathElement path;
  // The path is annotation set, capture, capture instance, occurrence. The capture instance is the
  // third of four, so its sub-path holds elements 3 and 4, a size of 2.
  path.AddChildElement(doc->annotationSet, doc->capture);
  path.AddChildElement(doc->captureInstance, occurrence);
  QorPathElement* sub = new QorPathElement;  // a sub-path the caller still held goes first
  QorBaseUnknown_var element;
  ASSERT_EQ(adapter->GetSubPathByInterface(path, "QorIVynCaptureInstance", sub, element), S_OK);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(element->GetImpl(), doc->captureInstance->GetImpl());
  ASSERT_EQ(sub->GetSize(), 2);
  EXPECT_EQ(sub->GetElement(2)->GetImpl(), occurrence->GetImpl());
  // The sub-path of the first call is passed in again and deleted by the method, which then finds
  // no layout in the path. The pointer ends as null and the test has nothing to free.
  ASSERT_EQ(adapter->GetSubPathByInterface(path, "QorIVynLayout", sub, element), S_OK);
  EXPECT_EQ(sub, nullptr);
  EXPECT_FALSE(element);
}

TEST_F(AdapterTest, AProductElementBelowAHiddenFeatureHasNoRepPath) {
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  // BuildRepPath fails at once when the adapter has no rep, so the built root is given to it
  // before the path is asked for.
  visu->SetVisuRep(root);
  QorBaseUnknown_var occurrence(VYNIVisuAccess_var(doc->annotationSet)->GetRootOccurrence());
  QorBaseUnknown* feature = QorCoreTestHooks::CoreViewFeatureOf(doc->capture);
  ASSERT_TRUE(occurrence);
  ASSERT_TRUE(QorISpecObject_var(feature));
  QorIVisProperties_var properties(feature);
  ASSERT_TRUE(properties);
  // The path is capture, occurrence, feature. The element after the capture is the occurrence,
  // which leads to the product branch, and the feature at the leaf is the one asked for its show
  // state.
  QorPathElement path;
  path.AddChildElement(doc->capture, occurrence);
  path.AddChildElement(feature);
  // Shown, the path goes on to the manager (which finds no display of the occurrence here, and
  // empties it); hidden, it ends before, keeping the reps down to the product bag.
  QorRepPath shown;
  // Both calls return E_FAIL, so the result does not tell the two cases apart; the size of the rep
  // path does, being 0 here and above 0 for the hidden feature.
  EXPECT_EQ(visu->BuildRepPath(path, shown), E_FAIL);
  EXPECT_EQ(shown.GetSize(), 0);
  QorVisPropertiesValues hidden;
  hidden.SetShow(QorVisNoShowAttr);
  ASSERT_EQ(properties->SetPropertiesAtt(hidden, QorVisPropertyShow, 0, 0, 0), S_OK);
  // The state is read back to make sure that the feature is hidden; otherwise the second failure
  // could come from the manager again.
  QorVisPropertiesValues read;
  ASSERT_EQ(properties->GetPropertiesAtt(read, QorVisPropertyShow, 0, 0, 0), S_OK);
  ASSERT_EQ(read.GetShow(), QorVisNoShowAttr);
  QorRepPath none;
  EXPECT_EQ(visu->BuildRepPath(path, none), E_FAIL);
  ASSERT_GT(none.GetSize(), 0);
  // The last rep is the product bag, which shows that the path was ended after the chain to that
  // bag and before the manager was called.
  EXPECT_EQ(none.GetRep(none.GetSize()), adapter->GetAnnotatedProductRep());
}

// ---- box clipping --------------------------------------------------------------------------------

TEST_F(AdapterTest, AnActiveClippingBoxCutsTheClippedBagWithOneFilterOfTheAdapters) {
  // The box is defined here but not switched on, so the first build must leave the clipped bag
  // without its filter.
  QorIZeb3DBoxClipping_var box(doc->capture);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->SetBoxObject(QorMathPoint(0, 0, 0), QorMathPoint(10, 0, 0), QorMathPoint(0, 20, 0),
                              QorMathPoint(0, 0, 30), QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped),
            S_OK);
  // The expected description carries the capture's label, so a box filter that belongs to another
  // capture is not counted.
  const std::string filter = "box clipping of " + QorOMRecorder::Label(doc->capture) + " mode 1/0";
  // The clipped rep and its filters are fetched at each call, so the count is that of the moment
  // and can be taken again after each update.
  auto boxFilters = [&] {
    int count = 0;
    for (QorVisFilter* on : static_cast<Qor3DFilterBagRep*>(adapter->GetClippedRep())->GetFilters())
      if (on->Describe() == filter) ++count;
    return count;
  };
  // Defined but not active: no box filter.
  root = visu->BuildRep();
  ASSERT_NE(root, nullptr);
  // The kind is asserted first because the static cast below it is not checked.
  ASSERT_TRUE(adapter->GetClippedRep()->IsAKindOf("QorRyxFMB3DBagRep"));
  EXPECT_EQ(boxFilters(), 0);
  EXPECT_EQ(static_cast<QorRyxFMB3DBagRep*>(adapter->GetClippedRep())->_scale, 1.0f);
  // Active: one filter; a refresh replaces it, the old one released.
  ASSERT_TRUE(SUCCEEDED(box->SetBoxActivation(1)));
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 1);
  // This counts live filters as a whole. The same number after a second update means that the
  // replaced filter was released, which the count on the bag could not show.
  const long filters = QorVisFilter::LiveFilters();
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 1);
  EXPECT_EQ(QorVisFilter::LiveFilters(), filters);
  // Switched off again: the filter leaves the bag.
  ASSERT_TRUE(SUCCEEDED(box->SetBoxActivation(0)));
  // Switching the box off takes effect on the bag through UpdateFilters, without a new build of
  // the reps.
  ASSERT_EQ(adapter->UpdateFilters(), S_OK);
  EXPECT_EQ(boxFilters(), 0);
}
