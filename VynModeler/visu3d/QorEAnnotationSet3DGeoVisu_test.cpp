/*
 * Checks the annotation set's 3D display by sending it notifications and reading the resulting
 * scene tree: which bags the root holds, how many parents a rep has and which filters a bag
 * carries. The first fixture makes a document with an annotated product, a layout and one support
 * plane; the second adds a cutting plane and a visual filter to the capture and makes that capture
 * current. Tests that need special content script it before GiveRep, because the first build reads
 * it. Later changes reach the display through ModifyRep or the session's mode setter.
 */
#include "VynCaptureDoubles.h"
#include "VynDoubles.h"
#include "VynFilterDoubles.h"
#include "VynInterfaceStubs.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"

#include "visu3d/QorEAnnotationSet3DGeoVisu.h"

#include "Qor3DRep.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynDressUpManager.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynSectionDressUp.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisFilter.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnVisuHashObject.h"
#include "QorZebModifications.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

/// Notifications of classes derived from the exact ones the display compares.
class GeoVisuDerivedModify : public QorModify {
  // Gives the class a meta object of its own, which is what makes it differ from QorModify in the
  // display's comparison.
  QOR_DECLARE_CLASS(GeoVisuDerivedModify)
 public:
  explicit GeoVisuDerivedModify(QorBaseUnknown* iObject) : QorModify(iObject) {}
};
class GeoVisuDerivedAddChild : public QorDbiModifyAddChild {
  QOR_DECLARE_CLASS(GeoVisuDerivedAddChild)
 public:
  GeoVisuDerivedAddChild(QorBaseUnknown* iObject, QorBaseUnknown* iChild) : QorDbiModifyAddChild(iObject, iChild) {}
};

}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(GeoVisuDerivedModify, TypeOfClass_Implementation, QorModify, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(GeoVisuDerivedAddChild, TypeOfClass_Implementation, QorDbiModifyAddChild, "QorNull")

namespace {

class AnnotationSetGeoVisuTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    // Support planes have a 3D display of their own in a session.
    VynKit::AddVisu(m_doubles, VynVisu::ThreeD, "VynSupportPlane");
    doc = std::make_unique<VynTestDocument>();
    product = VynKit::AnnotateNewProduct(doc->annotationSet);
    // The layout presents the annotation set, so the layout side has something to show once the
    // mode leaves 3D.
    QorIVynPresentationSet_var(doc->layout)->AddPresentedComponent(doc->annotationSet);
    session = QorIVynAnnotationSetSession_var(doc->annotationSet);
    ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(doc->layout)), S_OK);
    // The plane belongs to the MBD view, and the first build is expected to find it there when no
    // capture is current.
    plane = QorBaseUnknown_var(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
    visu = QorI3DGeoVisu_var(doc->annotationSet);
    ASSERT_TRUE(visu);
  }
  void TearDown() override {
    // The display lets go of its bags while the document still exists; the document goes next and
    // the doubles last, the reverse of SetUp.
    if (visu) visu->UnreferenceRep();
    visu = nullptr;
    session = nullptr;
    plane = nullptr;
    product = nullptr;
    doc.reset();
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  void SetCapture(int iViewType) {
    // The view type must be in place before the notification is sent, because the display reads it
    // from the current capture then: 20 takes the product context out, 12 puts it in.
    QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = iViewType;
    ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
    // The session tells the displays only when the views are connected: told here.
    QorDbiModifyCurrentCapture changed(doc->annotationSet, doc->capture);
    // Any other answer would mean that a step failed or that the platform base was asked.
    EXPECT_EQ(visu->ModifyRep(changed), 1);
  }
  /// The kinds of the root's children.
  Strings RootKinds() {
    // Children count from 1; without a rep the list stays empty.
    Strings kinds;
    QorRep* root = visu->GetRep();
    for (int i = 1; root && i <= root->GetChildCount(); ++i) kinds.push_back(root->GetChild(i)->IsA());
    return kinds;
  }
  QorRep* ProductBag() {
    QorRep* root = visu->GetRep();
    for (int i = 1; root && i <= root->GetChildCount(); ++i)
      if (root->GetChild(i)->GetChildCount() > 0 || i == 1) return root->GetChild(i);
    return nullptr;
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  // The support plane added in SetUp; tests recognise its rep by the plane's label.
  QorBaseUnknown_var plane;
  QorIVynAnnotationSetSession_var session;
  QorI3DGeoVisu_var visu;
  VynKit::Doubles m_doubles;
};

TEST_F(AnnotationSetGeoVisuTest, InThe3DModeTheRootHoldsTheProductAndTheSupportPlanes) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(RootKinds(), (Strings{"QorRyxFMB3DBagRep", "QorRyxFMB3DBagRep"}));
  QorRep* productBag = root->GetChild(1);
  ASSERT_EQ(productBag->GetChildCount(), 2);
  // Finding the text at position 0 makes this a prefix test; the rest of the label names the
  // object and is not compared.
  EXPECT_EQ(QorOMRecorder::Label(productBag->GetChild(1)).rfind("context rep of ", 0), 0u);
  // The supplemental geometry bag, a plain bag inside the product bag.
  EXPECT_STREQ(productBag->GetChild(2)->IsA(), "Qor3DBagRep");
  // The support planes the set's views show, through the cell.
  QorRep* planes = root->GetChild(2);
  ASSERT_EQ(planes->GetChildCount(), 1);
  EXPECT_EQ(QorOMRecorder::Label(planes->GetChild(1)), "rep of " + QorOMRecorder::Label(plane));
  // The layout is built only in another mode.
  EXPECT_EQ(RootKinds().size(), 2u);
}

TEST_F(AnnotationSetGeoVisuTest, SwitchingTheModeTwiceReturnsEveryPartOnce) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  QorRep* planes = root->GetChild(2);
  // No notification is sent by hand: setting the mode on the session must be enough for the
  // display to follow.
  session->SetVisuMode(0);
  // The layout bag alone, holding the current layout's 2D side.
  ASSERT_EQ(root->GetChildCount(), 1);
  QorRep* layoutBag = root->GetChild(1);
  // The product bag is still alive here, since it waits in the holding bag, so the pointer can be
  // used again after the switch back.
  EXPECT_FALSE(root->Contains(productBag));
  session->SetVisuMode(1);
  ASSERT_EQ(root->GetChildCount(), 2);
  // Either position is accepted, because the switch back moves the planes before the product and
  // the order of the first build need not return.
  EXPECT_TRUE(root->GetChild(1) == productBag || root->GetChild(2) == productBag);
  EXPECT_TRUE(root->GetChild(1) == planes || root->GetChild(2) == planes);
  EXPECT_FALSE(root->Contains(layoutBag));
  // The second round takes the path that fetches the existing layout bag instead of building one.
  session->SetVisuMode(0);
  session->SetVisuMode(1);
  EXPECT_EQ(root->GetChildCount(), 2);
  // A single parent shows that the bag left the holding bag when it came back to the root, and
  // that it was not added twice.
  EXPECT_EQ(productBag->GetParents().size(), 1u);
  EXPECT_EQ(planes->GetParents().size(), 1u);
}

TEST_F(AnnotationSetGeoVisuTest, ANoteViewHidesTheProductAndAnotherCaptureShowsItAgain) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  QorRep* context = productBag->GetChild(1);
  SetCapture(20);
  // The context rep is out of the bag, but the display keeps its pointer.
  EXPECT_FALSE(productBag->Contains(context));
  SetCapture(12);
  // It is the same rep as before, put back rather than made again.
  EXPECT_TRUE(productBag->Contains(context));
  EXPECT_EQ(context->GetParents().size(), 1u);
}

TEST_F(AnnotationSetGeoVisuTest, ACaptureChangeOutsideThe3DModeStillBringsTheProductBack) {
  // Kept as built: the change of the current capture puts the product back under the root and
  // takes the layout out, whatever the mode, so a user in the layout mode then sees the product.
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* productBag = root->GetChild(1);
  // Puts the product bag in the holding bag first, so that the capture change has something to
  // bring back.
  session->SetVisuMode(0);
  ASSERT_FALSE(root->Contains(productBag));
  SetCapture(12);
  EXPECT_TRUE(root->Contains(productBag));
  EXPECT_EQ(session->GetVisuMode(), 0);
}

TEST_F(AnnotationSetGeoVisuTest, DerivedModificationsAreNotTakenForTheExactOnes) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* planes = root->GetChild(2);
  planes->AddRef();  // kept to tell the new bag from the old one
  GeoVisuDerivedModify derived(doc->annotationSet);
  // The display recognises neither this notification nor the next, so the 0 is the platform base's
  // answer.
  EXPECT_EQ(visu->ModifyRep(derived), 0);
  // The child is a supplemental geometry instance, which the exact class would have handled by
  // rebuilding its bag; only the class of the notification makes the difference.
  GeoVisuDerivedAddChild derivedAdd(doc->annotationSet, doc->supplementalGeometryInstance);
  EXPECT_EQ(visu->ModifyRep(derivedAdd), 0);
  EXPECT_EQ(root->GetChild(2), planes);
  // The exact general modification rebuilds the support planes.
  QorModify general(doc->annotationSet);
  EXPECT_EQ(visu->ModifyRep(general), 1);
  ASSERT_EQ(root->GetChildCount(), 2);
  // As the old bag is still referenced, its address cannot have been given to the new one, so
  // different pointers prove a new bag.
  EXPECT_NE(root->GetChild(2), planes);
  EXPECT_EQ(root->GetChild(2)->GetChildCount(), 1);
  // The old bag was destroyed, not just taken out of the root: it has no children left.
  EXPECT_EQ(planes->GetChildCount(), 0);
  planes->Release();
}

TEST_F(AnnotationSetGeoVisuTest, WithoutCaptureAnAddedSupportPlaneJoinsThePlanesAndANewLayoutGetsABagOfItsOwn) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  QorRep* planes = root->GetChild(2);
  ASSERT_EQ(planes->GetChildCount(), 1);
  const QorBaseUnknown_var added(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
  QorDbiModifyAddChild addPlane(doc->annotationSet, added);
  // With no current capture a support plane is shown without asking any list of displayed planes.
  EXPECT_EQ(visu->ModifyRep(addPlane), 1);
  // The plane joins the existing bag, whose pointer from before is still good; the bag is not
  // rebuilt.
  ASSERT_EQ(planes->GetChildCount(), 2);
  EXPECT_EQ(QorOMRecorder::Label(planes->GetChild(2)), "rep of " + QorOMRecorder::Label(added));
  // A child that is no support plane is handled without a rep.
  QorDbiModifyAddChild addOther(doc->annotationSet, doc->layout);
  EXPECT_EQ(visu->ModifyRep(addOther), 1);
  EXPECT_EQ(planes->GetChildCount(), 2);

  // A new current layout puts the 3D side aside and shows the layout in a new bag; a second one
  // replaces that bag.
  QorDbiModifyCurrentLayout layout(doc->annotationSet, doc->layout);
  // The layout appears although the mode was never changed, because this step does not read the
  // mode.
  EXPECT_EQ(visu->ModifyRep(layout), 1);
  ASSERT_EQ(root->GetChildCount(), 1);
  QorRep* layoutBag = root->GetChild(1);
  layoutBag->AddRef();  // kept to tell the new bag from the old one
  EXPECT_FALSE(root->Contains(planes));
  // Naming the same layout again still replaces the bag; the display does not compare it with the
  // one shown.
  EXPECT_EQ(visu->ModifyRep(layout), 1);
  ASSERT_EQ(root->GetChildCount(), 1);
  EXPECT_STREQ(root->GetChild(1)->IsA(), "Qor3DBagRep");
  EXPECT_NE(root->GetChild(1), layoutBag);
  EXPECT_EQ(layoutBag->GetChildCount(), 0);
  layoutBag->Release();
  // The display itself checks nothing here (the layout's own display may).
  for (const VynCheckLine& line : VynKit::ReadCheckLines())
    EXPECT_EQ(line.file.find("QorEAnnotationSet3DGeoVisu"), std::string::npos) << line.file << ":" << line.line;
}

TEST_F(AnnotationSetGeoVisuTest, APickOnASupportPlaneReadsSetCaptureInstanceViewInstancePlane) {
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  // The plane shown by the capture's MBD view instance.
  QorBaseUnknown_var onCapture = VynKit::PlaceViewRadians(doc->mbdView, doc->capture);
  // With a capture current, the planes come from the capture's own list; a plane missing there
  // would leave the bag empty.
  ASSERT_EQ(QorIVynDisplayedSupportPlaneSet_var(doc->capture)->AddDisplayedSupportPlane(plane), S_OK);
  SetCapture(12);
  // Fetched after SetCapture, which puts a new support-plane bag under the root; one taken earlier
  // would be the destroyed bag.
  QorRep* planes = root->GetChild(2);
  ASSERT_EQ(planes->GetChildCount(), 1);
  QorPickPath pick;
  pick.AddRep(root);
  pick.AddRep(planes);
  // The path ends on the plane's own rep, the one the cell put into the bag.
  pick.AddRep(QorI3DGeoVisu_var(plane)->GiveRep());
  QorPathElement path;
  // The platform's decoding starts from the annotation set; the display then turns this one
  // element into the four expected below.
  path.AddChildElement(doc->annotationSet);
  EXPECT_EQ(visu->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(
      VynKit::Labels(path.GetElements()),
      (Strings{"AnnotationSet.1", "CaptureInstance.1", QorOMRecorder::Label(onCapture), QorOMRecorder::Label(plane)}));
}

TEST_F(AnnotationSetGeoVisuTest, WithoutCellAPickAnswersSFalseAndChangesNothing) {
  VynTestSession other;
  // A set of its own rather than the document's, so the display can build its root but has no cell
  // to decode with.
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  QorI3DGeoVisu_var bare(set);
  ASSERT_TRUE(bare);
  ASSERT_NE(bare->GiveRep(), nullptr);
  QorPickPath pick;
  pick.AddRep(bare->GiveRep());
  QorPathElement path;
  path.AddChildElement(set);
  EXPECT_EQ(bare->DecodeGraphic(pick, path), S_FALSE);
  // Still the single element put in before the call.
  EXPECT_EQ(path.GetSize(), 1);
  // TearDown releases the fixture's display only, so this one is released here.
  bare->UnreferenceRep();
}

/// The capture's section dress-up, when it has one, and the representation it was told to dress.
QorBaseUnknown* g_dressUp = nullptr;
QorRep* g_dressed = nullptr;

class GeoVisuDressUpManager : public QorIVynDressUpManager {
  QOR_DECLARE_CLASS(GeoVisuDressUpManager)
 public:
  HRESULT SetDressedRep(QorRep* iRep) override {
    // The test never holds this object, so the rep it is told to dress goes into a global the test
    // can read.
    g_dressed = iRep;
    return S_OK;
  }
};
class GeoVisuSectionDressUp : public QorIVynSectionDressUp {
  QOR_DECLARE_CLASS(GeoVisuSectionDressUp)
};

}  // namespace

QOR_IMPLEMENT_CLASS(GeoVisuDressUpManager, TypeOfClass_StatelessExtension, QorIVynDressUpManager, "GeoVisuNone")
QOR_IMPLEMENT_CLASS(GeoVisuSectionDressUp, TypeOfClass_StatelessExtension, QorIVynSectionDressUp, "GeoVisuNone")

namespace {

class AnnotationSetGeoVisuFilterTest : public AnnotationSetGeoVisuTest {
 protected:
  void SetUp() override {
    AnnotationSetGeoVisuTest::SetUp();
    // The capture's section: one cutting plane.
    section.emplace(std::initializer_list<const char*>{"PCCMemVYNCapture"});
    // A point and a normal: the origin and the x direction, which return in the expected filter
    // text as (0, 0, 0) normal (1, 0, 0).
    section->script.profile = {{QorMathPoint(0, 0, 0), QorMathVector(1, 0, 0)}};
    // The capture's visual filter: every object shown, its first component set to 4.
    filter = VynViewFilterAccess::New(filterHandle);
    filter->AnswerEveryObject([](int iIndex) { return iIndex != 1; }, {4, 0, 0}, 9);  // flag 1 set, the others clear
    ASSERT_EQ(QorIWxnViewVisuFilter_var(doc->capture)->SetVisuFilter(filterHandle), S_OK);
    // Made current before the first build, so GiveRep applies the filters and no notification is
    // needed.
    ASSERT_EQ(session->SetCurrentCapture(QorIVynCapture_var(doc->capture)), S_OK);
  }
  void TearDown() override {
    // The display goes first because it owns filters made from the section and the visual filter
    // that are taken down next.
    if (visu) visu->UnreferenceRep();
    filterHandle = nullptr;
    filter = nullptr;
    section.reset();
    AnnotationSetGeoVisuTest::TearDown();
  }
  QorBaseUnknown_var Link(std::vector<QorBaseUnknown*> iPath) {
    // The path runs from head to leaf in the order given, so {product, part} stands for the part
    // inside the product.
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    return QorWxnFilterLinks::CreateASMLinkFromPath(nullptr, &path);
  }
  /// The filters a bag of the root carries, described.
  Strings FiltersOf(int iChild) {
    // Child 1 is the product bag and child 2 the support planes after a first build. The list
    // stays empty for a child that is no filter bag, which makes a comparison with expected
    // filters fail.
    Strings texts;
    QorRep* root = visu->GetRep();
    auto* bag = root ? dynamic_cast<Qor3DFilterBagRep*>(root->GetChild(iChild)) : nullptr;
    if (!bag) return texts;
    for (QorVisFilter* filter : bag->GetFilters()) texts.push_back(filter->Describe());
    return texts;
  }
  std::string L(const QorBaseUnknown_var& iObject) const { return QorOMRecorder::Label(iObject); }

  std::optional<VynScriptedCaptureSection> section;
  QorBaseUnknown_var filterHandle;
  VynViewFilterAccess* filter = nullptr;  // held by the handle
};

TEST_F(AnnotationSetGeoVisuFilterTest, AnActiveBoxEmptiesTheSectionPlanesAndABoxThatIsOffRemovesTheBoxFilter) {
  QorIZeb3DBoxClipping_var box(doc->capture);
  ASSERT_TRUE(box);
  // A box with one corner at the origin and edges of 10 along x, y and z.
  ASSERT_EQ(box->SetBoxObject(QorMathPoint(0, 0, 0), QorMathPoint(10, 0, 0), QorMathPoint(0, 10, 0),
                              QorMathPoint(0, 0, 10), QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped),
            S_OK);
  box->SetBoxActivation(1);
  const std::string onePlane = "plane clipping mode 124: 1 plane(s) (0, 0, 0) normal (1, 0, 0) flags 0/1";
  const std::string noPlane = "plane clipping mode 124: 0 plane(s)";
  const std::string boxFilter = "box clipping of " + L(doc->capture) + " mode 1/0";
  const std::string annotation = "annotation mode 1:";  // the visual filter lists nothing
  ASSERT_NE(visu->GiveRep(), nullptr);
  // The order matters in this comparison: section, box clipping, then the annotation of the visual
  // filter.
  EXPECT_EQ(FiltersOf(1), (Strings{noPlane, boxFilter, annotation}));
  // The section rep (the section result's capping) is shown beside the product and the planes.
  EXPECT_EQ(RootKinds().size(), 3u);
  // Counted after the first build. The rebuild makes new filters, so an equal count afterwards
  // means that the old ones were released.
  const long filtersBefore = QorVisFilter::LiveFilters();
  QorModify general(doc->annotationSet);
  EXPECT_EQ(visu->ModifyRep(general), 1);
  EXPECT_EQ(FiltersOf(1), (Strings{noPlane, boxFilter, annotation}));
  EXPECT_EQ(QorVisFilter::LiveFilters(), filtersBefore);  // each old filter given up
  // The section rep was replaced, not added beside the old one, which would give 4.
  EXPECT_EQ(RootKinds().size(), 3u);
  // Switching the box off does not change the filters by itself; the general modification that
  // follows makes the display read the capture again.
  box->SetBoxActivation(0);
  EXPECT_EQ(visu->ModifyRep(general), 1);
  // The box filter is gone and the cutting plane is back in the section filter.
  EXPECT_EQ(FiltersOf(1), (Strings{onePlane, annotation}));
}

TEST_F(AnnotationSetGeoVisuFilterTest, WithSectionsOffTheSectionFilterIsStillMadeButNoSectionRep) {
  // Set before GiveRep, since the build looks at the setting to decide on the section rep.
  VynScopedSetting off("QOR_NTOQ_SECTIONING", "0");
  ASSERT_NE(visu->GiveRep(), nullptr);
  // The planes are not cleared for a capture whose sections are off.
  EXPECT_EQ(FiltersOf(1), (Strings{"plane clipping mode 124: 1 plane(s) (0, 0, 0) normal (1, 0, 0) flags 1/1",
                                   "annotation mode 1:"}));
  // Just the product and the support planes; a section rep would make it 3.
  EXPECT_EQ(RootKinds().size(), 2u);
}

TEST_F(AnnotationSetGeoVisuFilterTest, ASectionDressUpDressesTheProductAndShowsItsOwnRep) {
  VynKit::Doubles dressUps;
  // The capture's section gives the dress-up of the test and implements nothing else.
  VynScriptedCaptureSectionPriv sectionFeatures({"PCCMemVYNCapture"});
  sectionFeatures.script.feature = [](int iPosition, QorBaseUnknown*, QorBaseUnknown_var& oFeature) -> HRESULT {
    // The dress-up is asked for under position 24; every other position is answered as not
    // implemented.
    if (iPosition != 24) return E_NOTIMPL;
    // The global is read when the display asks, so it can be set after this script is written but
    // must be set before GiveRep.
    oFeature = g_dressUp;
    return S_OK;
  };
  dressUps.Add<QorIVynDressUpManager, GeoVisuDressUpManager>("GeoVisuDressUp");
  dressUps.Add<QorIVynSectionDressUp, GeoVisuSectionDressUp>("GeoVisuDressUp");
  VynKit::AddVisu(dressUps, VynVisu::ThreeD, "GeoVisuDressUp");  // and a 3D display of its own
  QorBaseUnknown_var dressUp = doc->Session().CreateForeign("GeoVisuDressUp");
  QorI3DGeoVisu_var dressUpVisu(dressUp);
  ASSERT_TRUE(dressUpVisu);
  // Made beforehand, so that the rep found under the root can be compared with it.
  QorRep* dressUpRep = dressUpVisu->GiveRep();
  g_dressUp = dressUp;
  g_dressed = nullptr;
  QorRep* root = visu->GiveRep();
  ASSERT_NE(root, nullptr);
  // The dress-up was handed the product bag, the root's first child.
  EXPECT_EQ(g_dressed, root->GetChild(1));
  ASSERT_EQ(root->GetChildCount(), 3);
  EXPECT_EQ(root->GetChild(3), dressUpRep);
  // A rebuild takes the rep off the root before it shows it again.
  QorModify general(doc->annotationSet);
  EXPECT_EQ(visu->ModifyRep(general), 1);
  EXPECT_EQ(root->GetChildCount(), 3);
  // One parent after the rebuild: the rep was not added to the root a second time.
  EXPECT_EQ(dressUpRep->GetParents().size(), 1u);
  // The display is released before the dress-up whose rep it shows; the null pointer afterwards
  // keeps TearDown from releasing it again.
  visu->UnreferenceRep();
  visu = nullptr;
  dressUpVisu->UnreferenceRep();
  // The globals outlive the test, so they are cleared before the dress-up goes away.
  g_dressUp = nullptr;
  g_dressed = nullptr;
}

TEST_F(AnnotationSetGeoVisuFilterTest, AnnotationsAreRebuiltFromTheCapturesVisualFilter) {
  QorBaseUnknown_var part = doc->Session().CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var onPlane = doc->Session().CreateReference("PCCMemNMVReference");
  // The head of a path decides where it ends up: the path from the product goes to the product
  // bag, the one through the view and the plane to the support-plane bag.
  filter->listed = {Link({product, part}), Link({doc->mbdView, plane, onPlane})};
  filter->others = {Link({part})};
  // The properties printed after each path; the 4 and the 9 are the values scripted in SetUp.
  const std::string properties = " {0 1 0 0 0 4 0 0 1 9 1}";
  struct Case {
    const char* name;
    int mode;
    std::string product;
    std::string planes;
  } const cases[] = {
      {"mode 1: the first iterator", 1,
       "annotation mode 1: [root occurrence of " + L(product) + ", " + L(part) + "]" + properties,
       "annotation mode 1: [" + L(doc->mbdView) + ", " + L(plane) + ", " + L(onPlane) + "]" + properties},
      // A path whose head is no root reference stays as it is (and is logged).
      {"mode 0: the second iterator", 0, "annotation mode 0: [" + L(part) + "]" + properties, "annotation mode 0:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Chooses which of the two lists the display walks: 1 reads the listed paths, 0 the others.
    filter->filterMode = c.mode;
    // The first case builds the tree and the second rebuilds it, so the second also shows that the
    // annotations of the first are gone.
    if (!visu->GetRep()) {
      ASSERT_NE(visu->GiveRep(), nullptr);
    } else {
      QorModify general(doc->annotationSet);
      EXPECT_EQ(visu->ModifyRep(general), 1);
    }
    const Strings productFilters = FiltersOf(1);
    // The product bag carries the section filter as well, so the annotation is searched for and
    // must occur once.
    EXPECT_EQ(std::count(productFilters.begin(), productFilters.end(), c.product), 1) << productFilters.back();
    // The support-plane bag carries nothing but its annotation, so the whole list is compared.
    EXPECT_EQ(FiltersOf(2), Strings{c.planes});
  }
}

TEST_F(AnnotationSetGeoVisuFilterTest, ACaptureChangeAppliesTheNewCapturesFilters) {
  ASSERT_NE(visu->GiveRep(), nullptr);
  // Filled after the first build, so the path can reach the product bag only through the capture
  // change below.
  filter->listed = {Link({product})};
  // Taken after the first build, so the comparison at the end measures what the capture change
  // alone adds.
  const long stores = QorWxnVisuHashObject::LiveStores();
  // The same capture is announced again; the display applies its filters anew without checking
  // whether the capture differs.
  QorDbiModifyCurrentCapture changed(doc->annotationSet, doc->capture);
  EXPECT_EQ(visu->ModifyRep(changed), 1);
  // The one listed path starts at the product, so the annotation of the planes exists but lists
  // nothing.
  EXPECT_EQ(FiltersOf(2), Strings{"annotation mode 1:"});
  const Strings productFilters = FiltersOf(1);
  EXPECT_EQ(std::count(productFilters.begin(), productFilters.end(),
                       "annotation mode 1: [root occurrence of " + L(product) + "] {0 1 0 0 0 4 0 0 1 9 1}"),
            1);
  EXPECT_EQ(QorWxnVisuHashObject::LiveStores(), stores + 1);  // kept until the next run
}

}  // namespace
