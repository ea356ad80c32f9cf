// What a view holds: its 2D shapes and shape sets, symbols and routes, symbol references of shape
// representations, gap properties, and the review stream of 3D shapes.
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIPrtContainer.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVyn2DShapeSet.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynGapProperties.h"
#include "QorIVynRouteFactory.h"
#include "QorIVynShapeContainer.h"
#include "QorIVynSymbolContainer.h"
#include "QorIVynSymbolFactory.h"
#include "QorIVynSymbolRefFactoryPriv.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynSymbolSet.h"
#include "QorIZebBvkSupplementalGeometryProvider.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOsmSUHandler.h"
#include "QorRep.h"
#include "QorVisuTestSwitches.h"
#include "QorVynCoreSymbolRefContainerServices.h"
#include "QorVynSymbolTestSwitches.h"
#include "QorZebBvkSupplementalGeometry.h"
#include "QorZebFeatPropertiesServices.h"
#include "QorZebMemoryByteStream.h"
#include "QorZebModelerProtectedServices.h"
#include "VynKitBuilders.h"
#include "VynTestKit.h"
#include "VynVisuDoubles.h"
#include "annotations/QorEVyn3DShapeZebBvkSupplementalGeometryProvider.h"
#include "annotations/QorVynDynamicSymbolInstanceFactoryAdapter.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynBvkReviewStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// A dynamic symbol factory whose hook hands out a new symbol that the container does not list.
class UnlistedSymbolFactory : public QorVynDynamicSymbolInstanceFactoryAdapter {
 public:
  // Kept so that the test can prove the hook ran. It holds a reference to the object until the
  // test clears it.
  QorBaseUnknown_var made;

 protected:
  // The object is a symbol reference made in the temporary symbol's own feature container but
  // returned as if it were the instance. It therefore exists in the container without being among
  // its listed symbols, which is the state the adapter has to notice and undo.
  QorIVynSymbol_var InstantiateSymbol(QorIVynSymbol* iTemporary, QorIVynSymbolContainer*) override {
    QorIContainer_var container = QorZebModelerProtectedServices::RetrieveFeatContainer(iTemporary);
    QorIVynSymbolRefFactoryPriv_var factory = QorCreateQorIVynSymbolRefFactoryPriv();
    // Without a factory made stays null, and the test then stops at its assertion that the hook
    // ran.
    made = factory ? factory->CreateSymbolReference(container) : QorBaseUnknown_var();
    return QorIVynSymbol_var(made);
  }
};

// Adds to the kit's fixture a trace of core calls, a set of doubles and scripted displays, and a
// leak check that compares the number of live representations before and after each test.
class ViewContentTest : public VynKitTest {
 protected:
  void SetUp() override {
    // The base is set up first so that representations it may make are already part of the count
    // taken below.
    VynKitTest::SetUp();
    QorCoreTestSwitches::TraceCalls(true);
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    // Doubles and displays are cleared before the base is torn down, and the count is compared
    // last, so that nothing they hold can pass for a leak.
    m_doubles.Clear();
    m_visus.Clear();
    VynKitTest::TearDown();
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }
  /// The core's traces of an operation since the recorder was cleared.
  static std::vector<std::string> Traces(const std::string& iOperation) {
    std::vector<std::string> found;
    // The opening bracket belongs to the match, so "CreateSymbol" does not pick up
    // "CreateSymbolReference(...)". Searching backwards from position 0 tests the start of the
    // text alone.
    for (const std::string& text : QorOMRecorder::Texts("trace"))
      if (text.rfind(iOperation + "(", 0) == 0) found.push_back(text);
    return found;
  }
  /// A new symbol library: a shape representation.
  static QorBaseUnknown_var ShapeRep() { return QorVynFactories::VynSymbolLibraryFactory()->BuildVynSymbolLibrary(); }
  VynKit::Doubles m_doubles;
  VynVisus m_visus;
  long m_liveReps = 0;
};

// Six different values make any reordering visible: the core must receive them as 5,6,1,2,3,4.
const QorMathTransformation2D kOneToSix(1, 2, 3, 4, 5, 6);

// ---- 2D shapes ----------------------------------------------------------------------------------------

TEST_F(ViewContentTest, ShapeFactoriesTestThePolylineAndPlaceByTheCoefficientsTheCoreExpects) {
  VynTestDocument doc;
  // The label is set on the feature of the capture, while the shapes are made through its instance
  // on the sheet. Finding the label in the trace proves that both lead to the same feature.
  QorOMRecorder::SetLabel(QorIVynCoreViewFeatAccess_var(doc.capture)->GetCoreViewFeature(), "CaptureFeature");
  QorIVyn2DShapeFactory_var shapes(doc.captureOnSheet);
  ASSERT_TRUE(shapes);
  QorOMRecorder::Clear();
  // One point is too few for a polyline. The refusal must cost exactly one check and happen before
  // the core is called.
  QorListOfPoint2D one;
  one.Append(QorMathPoint2D(1, 1));
  EXPECT_FALSE(shapes->CreatePolyline(one));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_TRUE(Traces("CreatePolyline").empty()) << "the core is left untouched";

  // The placement arrives with its last two coefficients in front, followed by the size 7.5,8.5 as
  // given and a corner of 0.
  EXPECT_TRUE(shapes->Create2DShape(kOneToSix, 7.5, 8.5));
  EXPECT_EQ(
      Traces("Create2DShape"),
      (std::vector<std::string>{"Create2DShape(CaptureFeature, Shape(placement=5,6,1,2,3,4 size=7.5,8.5 corner=0))"}));
  const double start[2] = {0, 0}, end[2] = {10, 0};
  EXPECT_TRUE(shapes->CreateLine(start, end)) << "a line made through the instance lands in the capture's view";
  QorListValQorBaseUnknown_var listed;
  EXPECT_EQ(QorIVynShapeContainer_var(doc.captureOnSheet)->ListShapes(listed), S_OK);
  // Two shapes are the one from Create2DShape and the line; the refused polyline has added
  // nothing.
  EXPECT_EQ(listed.Size(), 2);
}

TEST_F(ViewContentTest, ShapeSetsNormaliseTheCoresAnswerButTheViewsOwnPassesItBack) {
  VynTestDocument doc;
  QorListValQorBaseUnknown_var shapes;
  // Nothing drawn yet: the core answers S_FALSE.
  EXPECT_EQ(QorIVyn2DShapeSet_var(doc.sheetInstance1)->List2DShapes(shapes), S_OK);
  // Instances of sheets and views turn the core's S_FALSE into S_OK, whereas the view itself hands
  // it on.
  EXPECT_EQ(QorIVyn2DShapeSet_var(doc.viewInstance1)->List2DShapes(shapes), S_OK);
  EXPECT_EQ(QorIVyn2DShapeSet_var(doc.view1)->List2DShapes(shapes), S_FALSE);
  // The switch makes one call fail, so it is armed again before the second shape set is asked. The
  // same core failure then shows as E_UNEXPECTED on the instance and as E_FAIL on the view.
  QorVynSymbolTestSwitches::ShapeSet.FailNext();
  EXPECT_EQ(QorIVyn2DShapeSet_var(doc.sheetInstance1)->List2DShapes(shapes), E_UNEXPECTED);
  QorVynSymbolTestSwitches::ShapeSet.FailNext();
  EXPECT_EQ(QorIVyn2DShapeSet_var(doc.view1)->List2DShapes(shapes), E_FAIL);
  // An MBD view has a shape set but no shape container; a capture the other way round.
  EXPECT_TRUE(QorIVyn2DShapeSet_var(doc.mbdView));
  EXPECT_FALSE(QorIVynShapeContainer_var(doc.mbdView));
  EXPECT_FALSE(QorIVyn2DShapeSet_var(doc.capture));
  EXPECT_TRUE(QorIVynShapeContainer_var(doc.capture));

  // A view without an authored view is refused without reaching the core.
  QorBaseUnknown_var fresh = VynKit::NewView();
  ASSERT_EQ(QorCoreTestHooks::SetAuthView(fresh, nullptr), S_OK);
  // Cleared after the view has been prepared, so that the counts below belong to the refused call.
  ClearTraces();
  EXPECT_EQ(QorIVyn2DShapeSet_var(fresh)->List2DShapes(shapes), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_TRUE(Traces("List2DShapes").empty());
}

// ---- symbols and routes ---------------------------------------------------------------------------------

TEST_F(ViewContentTest, SymbolsAreMadeByThePrivateFactoryAtThePlacementTheCoreExpects) {
  VynTestDocument doc;
  QorOMRecorder::SetLabel(QorIVynCoreViewFeatAccess_var(doc.capture)->GetCoreViewFeature(), "CaptureFeature");
  // The reference comes from a separate shape representation, not from the capture, so the trace
  // must show the capture's feature and a foreign reference side by side.
  QorBaseUnknown_var reference = QorIVynSymbolReferenceSet_var(ShapeRep())->CreateVynSymbolReference();
  ASSERT_TRUE(reference);
  QorOMRecorder::SetLabel(reference, "Reference");
  QorIVynSymbolFactory_var symbols(doc.capture);
  ASSERT_TRUE(symbols);
  EXPECT_FALSE(QorIVynRouteFactory_var(doc.capture)) << "a capture carries no route";
  // The calls that made the reference are dropped here; the counts of one below would otherwise
  // include the preparation.
  QorOMRecorder::Clear();
  QorIVynSymbol_var symbol = symbols->CreateSymbolFromRef(reference, kOneToSix);
  EXPECT_TRUE(symbol);
  std::vector<std::string> created = Traces("CreateSymbol");
  ASSERT_EQ(created.size(), 1u);
  // The arguments are the target feature, the reference and then the placement, in the same
  // 5,6,1,2,3,4 order as for shapes.
  EXPECT_NE(created[0].find("CaptureFeature, Reference, 5,6,1,2,3,4"), std::string::npos) << created[0];
  // One creation must name its startup and the feature file once.
  EXPECT_EQ(Traces("SetStartupNames").size(), 1u);
  EXPECT_NE(Traces("SetStartupNames")[0].find("VynSymbolInstance, VynSymb.feat"), std::string::npos);

  // The fifth symbol-set operation refuses null before the core view is asked.
  QorOMRecorder::Clear();
  EXPECT_EQ(QorIVynSymbolSet_var(doc.capture)->RemoveSymbol(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(Traces("RemoveSymbol").empty());
  // The same operation succeeds with a real symbol, so the refusal above was due to the null
  // argument and not to the capture.
  EXPECT_EQ(QorIVynSymbolSet_var(doc.capture)->RemoveSymbol(symbol), S_OK);

  // A route between two objects of a view; a null one makes no private factory.
  QorIVynRouteFactory_var routes(doc.view1);
  ASSERT_TRUE(routes);
  QorOMRecorder::Clear();
  // The reference serves merely as a non-null first end. With the second end null the call must
  // give up before the private factory is created.
  EXPECT_FALSE(routes->CreateVynRoute(reference, nullptr));
  EXPECT_TRUE(Traces("QorCreateQorIVynRouteFactoryPriv").empty());
}

TEST_F(ViewContentTest, ADynamicInstanceThatTheContainerDoesNotListLeavesNothingBehind) {
  VynTestDocument doc;
  QorIVynSymbolContainer_var container(doc.view1);
  ASSERT_TRUE(container);
  // The members of the feature container are compared, not the symbols listed by the view, because
  // the leftover object is precisely one that the symbol list does not show.
  QorBaseUnknown_var featureContainer = QorCoreTestHooks::FeatContainerOf(doc.view1);
  QorListValQorBaseUnknown_var before;
  QorIContainer_var(featureContainer)->ListMembers(before);
  UnlistedSymbolFactory factory;
  // The adapter returns null because the hook's result is not among the container's symbols,
  // although the hook itself succeeded.
  EXPECT_FALSE(factory.CreateVynSymbolInstance(container));
  // Equal counts below would prove nothing if the hook had made no object at all.
  ASSERT_TRUE(factory.made) << "the hook ran";
  QorListValQorBaseUnknown_var after;
  QorIContainer_var(featureContainer)->ListMembers(after);
  EXPECT_EQ(after.Size(), before.Size()) << "neither the instance nor the temporary symbol remains";
  // Gives up the last reference held by the test before the document goes out of scope.
  factory.made = nullptr;
}

// ---- symbol references ----------------------------------------------------------------------------------

TEST_F(ViewContentTest, ARepresentationMakesItsOneManagerAtTheFirstReferenceAndFindsNoneBesideTwo) {
  VynTestDocument doc;
  QorBaseUnknown_var rep = ShapeRep();
  QorIVynSymbolReferenceSet_var set(rep);
  ASSERT_TRUE(set);
  QorListValQorBaseUnknown_var references;
  // With no manager a listing still succeeds and leaves the list empty; the count of managers
  // below shows that reading did not make one.
  EXPECT_EQ(set->ListVynSymbolReferences(references), S_OK);
  EXPECT_EQ(references.Size(), 0);
  EXPECT_FALSE(set->GetDefaultSymbolReference());
  // This is the plain lookup that the adapter tries before creating, so a result here means that
  // one of the reads above has already made the container.
  QorBaseUnknown_var container = QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(rep);
  ASSERT_TRUE(container) << "the reading made the container";
  // Counts components by the interface that also identifies the manager to the set. Each call
  // fills a new list, so counts taken at different moments do not add up.
  auto managers = [&] {
    QorListValQorBaseUnknown_var found;
    QorZebModelerProtectedServices::ListFeatContComponents(container, QorIVynSymbolReferenceSet::ClassName(), found);
    return found.Size();
  };
  EXPECT_EQ(managers(), 0);
  // The argument is not null, which leaves the missing manager as the reason for the refusal.
  // Setting a default does not make a manager.
  EXPECT_EQ(set->SetAsDefaultSymbolReference(rep), E_UNEXPECTED) << "no manager to tell";

  QorBaseUnknown_var first = set->CreateVynSymbolReference();
  EXPECT_TRUE(first);
  // The first creation makes the manager and the second one reuses it, so the count goes from 0 to
  // 1 and stays there.
  EXPECT_EQ(managers(), 1);
  EXPECT_TRUE(set->CreateVynSymbolReference());
  EXPECT_EQ(managers(), 1);
  // A manager exists by now, so here it is the null reference that is refused.
  EXPECT_EQ(set->SetAsDefaultSymbolReference(nullptr), E_UNEXPECTED);
  EXPECT_EQ(set->SetAsDefaultSymbolReference(first), S_OK);
  EXPECT_TRUE(set->GetDefaultSymbolReference());

  // A second manager beside the first: readers find none, and no third is made.
  QorOsmSUHandler handler("VynSymbolRefManager", QorUnicodeString(), "VynSymb.feat");
  // Instantiated straight into the container, because the set's own creation refuses to make a
  // manager beside an existing one.
  QorISpecObject_var second;
  ASSERT_EQ(handler.Instanciate(second, container, QorUnicodeString()), S_OK);
  QorListValQorBaseUnknown_var untouched;
  // Two managers are read like none: S_OK, with the list left as it was.
  EXPECT_EQ(set->ListVynSymbolReferences(untouched), S_OK);
  EXPECT_EQ(untouched.Size(), 0);
  EXPECT_FALSE(set->GetDefaultSymbolReference());
  // Several managers must not be mistaken for a missing one. Creating a third would deepen the
  // ambiguity, so the set returns null and the count stays at 2.
  EXPECT_FALSE(set->CreateVynSymbolReference());
  EXPECT_EQ(managers(), 2);
}

// ---- gap properties -------------------------------------------------------------------------------------

TEST_F(ViewContentTest, GapPropertiesReachTheCoreViewAndReadZeroWithoutIt) {
  VynTestDocument doc;
  QorIVynGapProperties_var gaps(doc.view1);
  ASSERT_TRUE(gaps);
  const unsigned int red = 0xFF0000FFu;
  EXPECT_EQ(gaps->SetGapType(2), S_OK);
  EXPECT_EQ(gaps->SetGapSize(1.5), S_OK);
  EXPECT_EQ(gaps->SetGapPriority(3), S_OK);
  EXPECT_EQ(gaps->SetGapColor(&red), S_OK);
  EXPECT_EQ(gaps->SetGapType(2), S_OK) << "the core's S_FALSE is a success";
  // The core refuses 9 and keeps its earlier type, which is why both reads below still give 2.
  EXPECT_EQ(gaps->SetGapType(9), E_UNEXPECTED);
  // Reads the core feature directly, so the writes are confirmed without going through the
  // extension under test.
  QorIVynGapProperties_var core(QorIVynCoreViewFeatAccess_var(doc.view1)->GetCoreViewFeature());
  EXPECT_EQ(core->GetGapType(), 2);
  EXPECT_EQ(gaps->GetGapType(), 2);
  EXPECT_EQ(gaps->GetGapSize(), 1.5);
  EXPECT_EQ(gaps->GetGapPriority(), 3);
  unsigned int color = 0;
  // The colour comes back through the pointer, and the returned 1 marks that it was filled in.
  EXPECT_EQ(gaps->GetGapColor(&color), 1);
  EXPECT_EQ(color, red);
  EXPECT_FALSE(QorIVynGapProperties_var(doc.capture)) << "captures carry no gap properties";

  // Refuses the feature access, the first link on the way to the core view. A new view is needed
  // since view1 has already answered for that interface above.
  auto noAccess = VynKit::Refusal("PCCMemVYNView", IID_QorIVynCoreViewFeatAccess);
  QorBaseUnknown_var lost = VynKit::NewView();  // asked first under the refusal
  gaps = QorIVynGapProperties_var(lost);
  ASSERT_TRUE(gaps);
  // The log is emptied so that the single read that follows can be held to exactly one failed
  // check.
  QorOMLog::Clear();
  EXPECT_EQ(gaps->GetGapSize(), 0.0);
  // The walk stops at its first missing link, so one line is logged and not one for each link
  // behind it.
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  EXPECT_EQ(gaps->GetGapType(), 0);
  EXPECT_EQ(gaps->GetGapPriority(), 0);
  EXPECT_EQ(gaps->GetGapColor(&color), 0);
  // A write reports the missing core view as an error, where the readers above can only answer
  // zero.
  EXPECT_EQ(gaps->SetGapSize(2.0), E_UNEXPECTED);
}

// ---- the review stream of 3D shapes ---------------------------------------------------------------------

class ReviewStreamOfShapesTest : public ViewContentTest {
 protected:
  /// The shape's own 3D display is withheld.
  void Without3DVisu() { m_doubles.Refuse("PCCMemVYN3DShape", IID_QorI3DGeoVisu); }
  /// 3D shapes get a print display (a platform display), giving a new 3D bag.
  void WithPrintVisu() {
    m_visus.script.bags3D = true;
    m_visus.AnswerOn(VynVisu::Print, "PCCMemVYN3DShape");
  }
  static QorBaseUnknown_var ShapeOf(QorBaseUnknown* iGeometry) {
    // The geometry is a reference whose stream representation is the 3D shape that the tests
    // stream.
    return QorIVynCoreRefWithStream_var(iGeometry)->GetStreamRep();
  }
  // Every call writes to a new byte stream, so outputs never run together. The content is copied
  // out even after a failure, which lets a test check that nothing partial was written.
  static HRESULT Stream(QorBaseUnknown* iShape, std::string& oWritten) {
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    HRESULT hr = QorIVynBvkReviewStream_var(iShape)->StreamForReview(output);
    oWritten = QorZebMemoryByteStream::Of(output)->Contents();
    return hr;
  }
  // The name in the stream is the UUID of the root feature in the shape's container. It is looked
  // up here because it is not a fixed text that a test could spell out.
  static std::string UuidOfRoot(QorBaseUnknown* iShape) {
    QorBaseUnknown_var root =
        QorIPrtContainer_var(QorIVynCoreFeatContAccess_var(iShape)->GetFeatContainer())->GetRootFeature();
    QorUnicodeString uuid;
    QorZebFeatPropertiesServices::GetFeatureUUID(root, uuid);
    return uuid.str();
  }
};

TEST_F(ReviewStreamOfShapesTest, AShapeStreamsItsGeometryNamedByItsRootFeatureWithItsMembersObjects) {
  VynTestDocument doc;
  QorBaseUnknown_var shape = ShapeOf(doc.supplementalGeometry);
  ASSERT_TRUE(shape);
  WithPrintVisu();
  QorBaseUnknown_var member =
      QorZebBvkSupplementalGeometryTestHooks::AddMember(QorIVynCoreFeatContAccess_var(shape)->GetFeatContainer());
  ASSERT_TRUE(member);
  // The label reappears in the stream as the name of the member's object.
  QorOMRecorder::SetLabel(member, "Member.1");
  std::string first, second;
  ASSERT_EQ(Stream(shape, first), S_OK);
  // The whole text is compared, final newline included. The shape carries the representation, so
  // its "rep" is true, while its one member appears as a nested object with "rep" false and no
  // objects of its own.
  EXPECT_EQ(first, "{\"bvk\":\"SupplementalGeometry\",\"name\":\"" + UuidOfRoot(shape) +
                       "\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":true,\"contents\":[],"
                       "\"objects\":[{\"bvk\":\"Object\",\"name\":\"Member.1\",\"type\":0,\"options\":[0,0],"
                       "\"transformation\":null,\"rep\":false,\"contents\":[],\"objects\":[]}]}\n");
  // A viewpoint or member object left over from the first stream would show here as a failure or
  // as different text.
  ASSERT_EQ(Stream(shape, second), S_OK) << "a second stream in a row";
  EXPECT_EQ(second, first);
  // GetViewpoint() is called on the implementing class, hence the cast from the interface. Null
  // means that the provider has given its viewpoint back after the stream.
  EXPECT_EQ(static_cast<QorEVyn3DShapeZebBvkSupplementalGeometryProvider*>(
                QorIZebBvkSupplementalGeometryProvider_var(shape).Get())
                ->GetViewpoint(),
            nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // The stream is read back by jq, apart from its writer.
#ifdef VYN_JQ
  if (std::string(VYN_JQ).empty() || std::string(VYN_JQ).find("NOTFOUND") != std::string::npos)
    GTEST_SKIP() << "jq is not installed: the review stream is not read back by another reader";
  const std::string path = ::testing::TempDir() + "vyn_review_stream.json";
  // The unnamed stream is destroyed at the end of this statement, which closes the file before jq
  // opens it.
  std::ofstream(path) << first;
  // With -e the exit status of jq follows the result of the filter, so a false condition gives a
  // non-zero status. The single quotes keep the shell from touching the quotes and the dollar sign
  // inside.
  const std::string filter =
      "-e '.bvk == \"SupplementalGeometry\" and (.name | test(\"^[0-9a-f-]{36}$\")) and .rep == true and "
      "(.objects | length) == 1 and .objects[0].name == \"Member.1\"'";
  const std::string command = std::string(VYN_JQ) + " " + filter + " " + path + " > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::remove(path.c_str());
#else
  // Reported as skipped to show that the second reader did not run; the exact comparison above has
  // been made by this point.
  GTEST_SKIP() << "built without jq: the review stream is not read back by another reader";
#endif
}

TEST_F(ReviewStreamOfShapesTest, TheShapesOwn3DDisplayIsEnoughToStreamIt) {
  VynTestDocument doc;
  QorBaseUnknown_var shape = ShapeOf(doc.supplementalGeometry);
  // No display is withheld or added in this test, so the representation must come from the shape's
  // own 3D display.
  std::string written;
  ASSERT_EQ(Stream(shape, written), S_OK);
  EXPECT_NE(written.find("\"rep\":true"), std::string::npos);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReviewStreamOfShapesTest, WithoutA3DRepresentationThePrintOneIsStreamed) {
  VynTestDocument doc;
  QorBaseUnknown_var shape = ShapeOf(doc.supplementalGeometry);
  // With the shape's own display withheld, "rep" can be true only through the print display.
  Without3DVisu();
  WithPrintVisu();
  std::string written;
  ASSERT_EQ(Stream(shape, written), S_OK);
  EXPECT_NE(written.find("\"rep\":true"), std::string::npos);
  EXPECT_NE(written.find("\"objects\":[]"), std::string::npos) << "no member: no object";
  // The shape has just been streamed successfully, so the refusal is due to the null output.
  EXPECT_EQ(QorIVynBvkReviewStream_var(shape)->StreamForReview(nullptr), E_UNEXPECTED);
}

TEST_F(ReviewStreamOfShapesTest, AFailedCreationReleasesItsViewpointSoThatTheNextStreamSucceeds) {
  VynTestDocument doc;
  QorBaseUnknown_var shape = ShapeOf(doc.supplementalGeometry);
  WithPrintVisu();
  // This member yields no object, and a single one of that kind must fail the whole creation
  // instead of being left out of the stream.
  QorBaseUnknown_var silent = QorZebBvkSupplementalGeometryTestHooks::AddMember(
      QorIVynCoreFeatContAccess_var(shape)->GetFeatContainer(), /*iYieldsObject=*/false);
  std::string written;
  EXPECT_EQ(Stream(shape, written), E_UNEXPECTED) << "a member without object fails the creation";
  EXPECT_TRUE(written.empty());
  // A plain pointer taken from a temporary handle: shape has to stay alive for as long as provider
  // is used.
  auto* provider = static_cast<QorEVyn3DShapeZebBvkSupplementalGeometryProvider*>(
      QorIZebBvkSupplementalGeometryProvider_var(shape).Get());
  EXPECT_EQ(provider->GetViewpoint(), nullptr) << "released on the failed road";
  // Taken out again, since otherwise the next failure could come from this member and not from the
  // missing representation.
  QorFeatObject::Of(QorIVynCoreFeatContAccess_var(shape)->GetFeatContainer())->RemoveMember(silent);

  // No representation at all (no bag can be made): the viewpoint goes again too.
  QorVisuTestSwitches::CreateRep.FailAlways();
  EXPECT_EQ(Stream(shape, written), E_UNEXPECTED);
  EXPECT_EQ(provider->GetViewpoint(), nullptr);
  // FailAlways stays in force until it is reset, so the last stream needs this line to succeed.
  QorVisuTestSwitches::CreateRep.Reset();
  // Success on the same shape shows that neither failed attempt left anything behind that blocks a
  // later one.
  EXPECT_EQ(Stream(shape, written), S_OK);
}

}  // namespace
