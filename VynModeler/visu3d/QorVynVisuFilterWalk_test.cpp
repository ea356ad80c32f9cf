#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRootOccurrenceMgr.h"
#include "QorVisFilter.h"
#include "QorWxnVisuHashObject.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

/// What the visual filter of the tests answers of its objects (it walks its listed objects in mode 1,
/// the others in mode 0).
struct WalkSetup {
  std::map<QorBaseUnknown*, std::vector<bool>> flags;  // answers for flags 0..4; missing: the read fails
  std::map<QorBaseUnknown*, int> components;           // the first component, set; missing: not set
  std::vector<int> flagIndexesAsked;
};
WalkSetup* g_walk = nullptr;
}  // namespace

/// An object of the filter that stands for several paths, given as links.
class WalkTestPacked : public QorIWxnPackedPathAccess {
  QOR_DECLARE_CLASS(WalkTestPacked)
 public:
  std::vector<QorBaseUnknown_var> paths;
  HRESULT GetPathIterator(QorIWxnIterator_var& oIterator) override {
    oIterator = VynKit::NewFilterIterator(paths);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(WalkTestPacked, TypeOfClass_Implementation, QorIWxnPackedPathAccess, "QorNull")
QOR_OM_DEFINE_TIE(QorIWxnVisuFilterable, WalkTestPacked, TypeOfClass_LinkedTie)

/// A link whose object is a null object.
class WalkTestNullLink : public QorIWxnVisuFilterable {
  QOR_DECLARE_CLASS(WalkTestNullLink)
 public:
  int IsNull() const override { return 1; }
};
QOR_IMPLEMENT_CLASS(WalkTestNullLink, TypeOfClass_Implementation, QorIWxnVisuFilterable, "QorNull")

namespace {

/// Every path the walk hands out, as "<labels> <support|product> f<flags 0..4> c<component1> x<extra>".
class RecordingSink : public QorVynVisuFilterWalk::Sink {
 public:
  Strings added;
  void AddPath(QorPathElement* iPath, const QorVynVisuFilterRecord& iRecord, bool iOnSupportPlane,
               int iExtra) override {
    std::string flags;
    for (bool flag : {iRecord.flag0, iRecord.flag1, iRecord.flag2, iRecord.flag3, iRecord.flag4})
      flags += flag ? "1" : "0";
    added.push_back(QorDescribePath(*iPath) + (iOnSupportPlane ? " support" : " product") + " f" + flags + " c" +
                    std::to_string(iRecord.component1) + " x" + std::to_string(iExtra));
  }
};

// Answers for flags 0..4 (the walk negates 0..3): "shown" reads as record flags 00000.
const std::vector<bool> kShown = {true, true, true, true, false};
const std::vector<bool> kHidden = {false, true, true, true, false};  // record flag0 set
const std::vector<bool> kOnPlaneB = {true, true, true, true, true};  // flag 4 answered true

class VisuFilterWalkTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    g_walk = &setup;
    m_doubles.AddTie<QorIWxnVisuFilterable, &CreateTIEQorIWxnVisuFilterableWalkTestPacked>("WalkTestPacked");
    access = VynViewFilterAccess::New(filter);
    access->flag = [](QorBaseUnknown* iObject, int iIndex, bool& ioFlag) {
      g_walk->flagIndexesAsked.push_back(iIndex);
      auto found = g_walk->flags.find(iObject);
      if (found == g_walk->flags.end()) return E_FAIL;
      ioFlag = found->second.at(iIndex);
      return S_OK;
    };
    access->triple = [](QorBaseUnknown* iObject, int& oA, int& oB, int& oC, int& oSet) {
      auto found = g_walk->components.find(iObject);
      oSet = found == g_walk->components.end() ? 0 : 1;
      oA = oSet ? found->second : 99;
      oB = oC = 7;
      return S_OK;
    };
    access->value = [](QorBaseUnknown*, int& oValue, int& oSet) {
      oValue = 5;
      oSet = 1;
      return S_OK;
    };
    doc = std::make_unique<VynTestDocument>();
    root = doc->Session().CreateReference("PCCMemNMVReference");
    other = doc->Session().CreateReference("PCCMemNMVReference");
    c1 = doc->Session().CreateReference("PCCMemNMVReference");
    c2 = doc->Session().CreateReference("PCCMemNMVReference");
    QorIPLMNavOccurrence_var made;
    ASSERT_EQ(QorRootOccurrenceMgr().CreateAndUnfold(QorIPLMNavReference_var(root), made, nullptr), S_OK);
    occurrence = QorBaseUnknown_var(made);
  }
  void TearDown() override {
    setup = WalkSetup();
    access = nullptr;
    filter = root = other = c1 = c2 = occurrence = nullptr;
    doc.reset();
    m_doubles.Clear();
    g_walk = nullptr;
    VynKitTest::TearDown();
  }
  /// A link over the path, with its answers for flags 0..4 (none: they cannot be read).
  QorBaseUnknown_var Link(std::vector<QorBaseUnknown*> iPath, std::vector<bool> iFlags) {
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(nullptr, &path);
    if (!iFlags.empty()) setup.flags[link->GetImpl()] = iFlags;
    return link;
  }
  QorBaseUnknown_var List(std::vector<QorBaseUnknown*> iPath, std::vector<bool> iFlags) {
    QorBaseUnknown_var link = Link(std::move(iPath), std::move(iFlags));
    access->listed.push_back(link);
    return link;
  }
  /// Both passes of a walk with the options, over the test filter.
  Strings Walk(QorVynVisuFilterWalk::Options iOptions) {
    QorVynVisuFilterWalk walk(iOptions);
    walk.SetFilterStrategy(doc->capture);
    walk.SetRootOccurrence(occurrence);
    RecordingSink sink;
    walk.ConvertVisuFilter(filter, 0, sink);
    EXPECT_TRUE(sink.added.empty());
    walk.ConvertVisuFilter(filter, 1, sink);
    return sink.added;
  }
  std::string L(const QorBaseUnknown_var& iObject) const { return QorOMRecorder::Label(iObject); }

  WalkSetup setup;
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var filter, root, other, c1, c2, occurrence;
  VynViewFilterAccess* access = nullptr;  // held by filter

 private:
  VynKit::Doubles m_doubles;
};

QorVynVisuFilterWalk::Options AnnotationSet() { return {}; }
QorVynVisuFilterWalk::Options Background() { return {true, false}; }

TEST_F(VisuFilterWalkTest, TheOptionsDecideTheFifthFlagAndTheLogOfAForeignHead) {
  List({root, c1}, kOnPlaneB);
  List({other, c2}, kShown);
  const std::string rewritten = "[" + L(occurrence) + ", " + L(c1) + "] product";
  const std::string foreign = "[" + L(other) + ", " + L(c2) + "] product";
  struct Case {
    const char* name;
    QorVynVisuFilterWalk::Options options;
    Strings added;
    int foreignLogs;
    int fifthFlagReads;
  };
  const Case cases[] = {
      {"annotation set: four flags, a foreign head logged",
       AnnotationSet(),
       {rewritten + " f00000 c-1 x0", foreign + " f00000 c-1 x0"},
       1,
       0},
      {"view background: five flags, a foreign head left quietly",
       Background(),
       {rewritten + " f00001 c-1 x0", foreign + " f00000 c-1 x0"},
       0,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VynKitTest::ClearTraces();
    setup.flagIndexesAsked.clear();
    EXPECT_EQ(Walk(c.options), c.added);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), c.foreignLogs);
    // Each object is read for itself and again as the first filterable of its own level.
    EXPECT_EQ(std::count(setup.flagIndexesAsked.begin(), setup.flagIndexesAsked.end(), 4), c.fifthFlagReads);
  }
}

TEST_F(VisuFilterWalkTest, ALevelStoringTwoFilterablesHandsOnTheFirstOnesPropertiesAndASingleOneDoesNot) {
  QorBaseUnknown_var first = List({root, c1}, kHidden);  // the first of two at [root, c1]
  List({root, c1}, kShown);
  List({root, c1, c2}, kShown);  // inherits from [root, c1]
  List({root, c2}, kShown);      // alone at its level: keeps its own
  List({root, c2, c1}, kShown);  // its level [root, c2] stores one: keeps its own
  setup.components[first->GetImpl()] = 3;
  const std::string head = "[" + L(occurrence) + ", ";
  EXPECT_EQ(Walk(AnnotationSet()),
            (Strings{head + L(c1) + "] product f10000 c3 x0", head + L(c1) + "] product f10000 c3 x0",
                     head + L(c1) + ", " + L(c2) + "] product f10000 c3 x0", head + L(c2) + "] product f00000 c-1 x0",
                     head + L(c2) + ", " + L(c1) + "] product f00000 c-1 x0"}));
}

TEST_F(VisuFilterWalkTest, APathUnderASupportPlaneManagerGoesToTheSupportPlanesUnchanged) {
  QorBaseUnknown_var plane(QorIZebSupportPlaneManager_var(doc->mbdView)->AddSupportPlane(nullptr)->GetImpl());
  List({doc->mbdView, plane, c1}, kOnPlaneB);
  EXPECT_EQ(Walk(Background()),
            (Strings{"[" + L(doc->mbdView) + ", " + L(plane) + ", " + L(c1) + "] support f00001 c-1 x0"}));
}

TEST_F(VisuFilterWalkTest, AFilterOfModeZeroIsWalkedWithTheSecondIterator) {
  List({root, c1}, kShown);
  access->others.push_back(Link({root, c2}, kHidden));
  access->filterMode = 0;
  EXPECT_EQ(Walk(AnnotationSet()), (Strings{"[" + L(occurrence) + ", " + L(c2) + "] product f10000 c-1 x0"}));
  access->filterMode = 1;
  EXPECT_EQ(Walk(AnnotationSet()), (Strings{"[" + L(occurrence) + ", " + L(c1) + "] product f00000 c-1 x0"}));
}

TEST_F(VisuFilterWalkTest, BadElementsAreLoggedAndSkippedAndTheWalkGoesOn) {
  auto* nullLink = new WalkTestNullLink;
  access->listed.emplace_back(nullLink);
  nullLink->Release();
  access->listed.push_back(doc->layout);  // no filterable
  List({root, c2}, {});                   // its properties cannot be read
  List({root, c1}, kShown);
  EXPECT_EQ(Walk(AnnotationSet()), (Strings{"[" + L(occurrence) + ", " + L(c1) + "] product f00000 c-1 x0"}));
  EXPECT_EQ(VynKit::CountCheckLines("", "iObject is IsNull"), 1);
  // The null link and [root, c2] in the second pass; the layout in both passes.
  EXPECT_EQ(VynKit::CountCheckLines("", "Failed to get info"), 2);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);
}

TEST_F(VisuFilterWalkTest, APackedObjectGivesEachOfItsPathsItsOneSetOfProperties) {
  auto* packedObject = new WalkTestPacked;
  QorBaseUnknown_var packed(packedObject);
  packedObject->Release();
  packedObject->paths = {Link({root, c1}, {}), Link({root, c2}, {})};
  setup.flags[packed->GetImpl()] = kHidden;
  access->listed.push_back(packed);
  const std::string head = "[" + L(occurrence) + ", ";
  // Both sub-paths are stored under the packed object; each level stores it once.
  EXPECT_EQ(Walk(AnnotationSet()),
            (Strings{head + L(c1) + "] product f10000 c-1 x0", head + L(c2) + "] product f10000 c-1 x0"}));
}

TEST_F(VisuFilterWalkTest, AFailingIteratorIsLoggedAndAddsNothing) {
  List({root, c1}, kShown);
  access->iteratorsFail = true;
  EXPECT_TRUE(Walk(AnnotationSet()).empty());
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 2);
}

TEST_F(VisuFilterWalkTest, TheStoreLivesFromTheFirstStoredFilterableUntilItIsDeleted) {
  const long before = QorWxnVisuHashObject::LiveStores();
  QorVynVisuFilterWalk walk(AnnotationSet());
  RecordingSink sink;
  QorBaseUnknown_var link = Link({root, c1}, kShown);
  // Without a strategy nothing is stored, and a path cannot be added.
  walk.StoreFilterable(link, link);
  EXPECT_FALSE(walk.HasStore());
  EXPECT_EQ(walk.AddFilteredPath(filter, link, QorVynVisuFilterRecord(), 0, sink), E_UNEXPECTED);
  walk.SetFilterStrategy(doc->capture);
  walk.StoreFilterable(link, link);
  EXPECT_TRUE(walk.HasStore());
  EXPECT_EQ(QorWxnVisuHashObject::LiveStores(), before + 1);
  // An object's own key, else its implementation object.
  EXPECT_NE(walk.GetFilterKey(link), reinterpret_cast<std::uintptr_t>(link->GetImpl()));
  EXPECT_EQ(walk.GetFilterKey(doc->layout), reinterpret_cast<std::uintptr_t>(doc->layout->GetImpl()));
  EXPECT_EQ(walk.GetFilterKey(QorBaseUnknown_var()), 0u);
  walk.DeleteStore();
  EXPECT_FALSE(walk.HasStore());
  EXPECT_EQ(QorWxnVisuHashObject::LiveStores(), before);
}

}  // namespace
