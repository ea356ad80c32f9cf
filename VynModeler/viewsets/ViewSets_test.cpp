// The view sets of captures on a real document: the view-set features under their holders, the
// adapter's typed attributes and node walk, the view-set codes, the primary view set and its box,
// and captures that follow a primary view set.
#include "VynTestKit.h"

#include "LifeCycleObject.h"
#include "QorIContainer.h"
#include "QorISpecAttrAccess.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureFeatAccess.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorMathTransformation.h"
#include "QorOsmExternalServices.h"
#include "QorSpecObjectUpdates.h"
#include "QorZebViewBoxToolbox.h"
#include "frame/QorVynResultCodes.h"
#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynPrimaryViewSet.h"
#include "interfaces/QorIVynViewSetAccessor.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"
#include "viewsets/QorVynViewSetFeatAdapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The adapter's services, opened for the tests; its group capture is the one a test gives it.
class VsAdapterProbe : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(VsAdapterProbe)
 public:
  using QorVynViewSetFeatAdapter::AddGroupViewSet;
  using QorVynViewSetFeatAdapter::AddNodeViewSet;
  using QorVynViewSetFeatAdapter::GetApplicativeStarter;
  using QorVynViewSetFeatAdapter::GetDoubleAttribute;
  using QorVynViewSetFeatAdapter::GetIntegerAttribute;
  using QorVynViewSetFeatAdapter::GetMainViewSet;
  using QorVynViewSetFeatAdapter::InstantiateGroupManagerViewSet;
  using QorVynViewSetFeatAdapter::InstantiateGroupViewSet;
  using QorVynViewSetFeatAdapter::InstantiateLinkedViewSet;
  using QorVynViewSetFeatAdapter::InstantiateMainViewSet;
  using QorVynViewSetFeatAdapter::InstantiateNodeViewSet;
  using QorVynViewSetFeatAdapter::ListChildNodes;
  using QorVynViewSetFeatAdapter::SetApplicativeStarter;
  using QorVynViewSetFeatAdapter::SetGroupViewSetManager;
  using QorVynViewSetFeatAdapter::SetMainViewSet;
  HRESULT GetGroupCapture(QorIVynGroupCapture_var& oGroup) override {
    // With m_group null this still returns S_OK and hands back a null group, so a caller sees "no
    // group" as a null result and not as a failure code.
    oGroup = QorIVynGroupCapture_var(m_group);
    return S_OK;
  }
  // The fixture's TearDown clears this before it releases the probe and the document, so no group
  // feature is held past the document it belongs to.
  QorBaseUnknown_var m_group;
};
// Names the adapter as the base class, so the probe inherits the adapter's behaviour at run time
// as well as in C++.
QOR_IMPLEMENT_CLASS(VsAdapterProbe, TypeOfClass_Implementation, QorVynViewSetFeatAdapter, "QorNull")

namespace {

// Returns void because the ASSERT macros need it. A failed assertion leaves only this helper: the
// test is marked failed, but its caller runs on with the capture as it stands.
void SetType(QorBaseUnknown* iCapture, VynViewType iType) {
  QorIVynCapture_var capture(iCapture);
  ASSERT_TRUE(capture);
  // A local copy goes to the setter, so the comparison after it is made against the untouched
  // argument.
  VynViewType type = iType;
  ASSERT_EQ(capture->SetViewType(type), S_OK);
  ASSERT_EQ(capture->GetViewType(), iType);
}

// The capture must answer the core-view access interface, because the result is used without a
// null test. The links MainViewSet and ApplicativeStarter that the tests read are attributes of
// the feature returned here.
QorBaseUnknown_var CoreViewFeatureOf(QorBaseUnknown* iCapture) {
  return QorIVynCoreViewFeatAccess_var(iCapture)->GetCoreViewFeature();
}

/// The feature held in a link attribute of a holder (null when not valued).
QorBaseUnknown_var Held(QorBaseUnknown* iHolder, const char* iLink) {
  // A null holder, or one without attribute access, gives a null access, then a null key and a
  // null result. Tests can therefore use Held to check that a link is absent as well as present.
  QorISpecAttrAccess_var access(iHolder);
  QorISpecAttrKey_var key = access ? access->GetAttrKey(iLink) : QorISpecAttrKey_var();
  return key ? QorBaseUnknown_var(access->GetSpecObject(key, 0)) : QorBaseUnknown_var();
}

// List positions start at 1, hence the loop from 1 up to and including the size; an empty list
// gives an empty vector. The feature must have the attribute, as neither the access nor the key is
// tested.
std::vector<double> DoublesOf(QorBaseUnknown* iFeature, const char* iName) {
  QorISpecAttrAccess_var access(iFeature);
  QorISpecAttrKey_var key = access->GetAttrKey(iName);
  std::vector<double> values;
  for (int i = 1; i <= access->GetListSize(key); ++i) values.push_back(access->GetDouble(key, i));
  return values;
}

void WriteDoubles(QorBaseUnknown* iFeature, const char* iName, const std::vector<double>& iValues) {
  QorISpecAttrAccess_var access(iFeature);
  QorISpecAttrKey_var key = access->GetAttrKey(iName);
  // Position 0 in the writes below adds at the end of the list, so old values must go first.
  // Without the clearing, writing two values over a list of three would leave five.
  ASSERT_EQ(access->ClearList(key), S_OK);
  for (double value : iValues) ASSERT_EQ(access->SetDouble(key, value, 0), S_OK);
}

// Compares through IsEqual and not by pointer, since two interface pointers on one object may
// differ. A null on either side gives false, even when both are null, so a true result also proves
// that both objects exist.
bool Same(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }

/// The view-set features of one capture and sheet, made through the adapter's services.
class ViewSetFeaturesTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_doc = std::make_unique<VynTestDocument>();
    // The raw pointer owns the reference that comes with the creation; TearDown gives it back with
    // Release.
    m_probe = static_cast<VsAdapterProbe*>(VsAdapterProbe::CreateItself());
  }
  void TearDown() override {
    // Order matters: the group goes first, then the probe, and the document last, so nothing the
    // fixture holds outlives the document's features.
    m_probe->m_group = nullptr;
    m_probe->Release();
    m_doc.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<VynTestDocument> m_doc;
  VsAdapterProbe* m_probe = nullptr;
};

}  // namespace

// Runs a table whose order is part of the test. The group is stored under the manager and the node
// under the group, so a row may rely only on features that earlier rows have stored.
TEST_F(ViewSetFeaturesTest, EachStartupMakesAFeatureInItsHoldersContainerFatheredByTheHolder) {
  QorBaseUnknown_var capture = m_doc->capture;
  QorBaseUnknown_var sheet = m_doc->sheet1;
  QorBaseUnknown_var captureRoot = CoreViewFeatureOf(capture);
  ASSERT_TRUE(captureRoot);
  // The holder is a function and not a value because the manager and the group are still null
  // while the table is built. It is called only after the row's store step, when the earlier rows
  // have filled them in.
  struct Case {
    const char* startup;
    std::function<HRESULT(QorBaseUnknown_var&)> instantiate;
    std::function<HRESULT(const QorBaseUnknown_var&)> store;
    std::function<QorBaseUnknown_var()> holder;
    const char* link;
  };
  // Captured by reference in the rows below: the store steps write these two, and the holder
  // functions of later rows read them.
  QorBaseUnknown_var manager, group;
  const Case cases[] = {
      {"VynMainViewSet", [&](QorBaseUnknown_var& f) { return m_probe->InstantiateMainViewSet(capture, f); },
       [&](const QorBaseUnknown_var& f) { return m_probe->SetMainViewSet(capture, f); }, [&] { return captureRoot; },
       "MainViewSet"},
      {"VynLinkedViewSet", [&](QorBaseUnknown_var& f) { return m_probe->InstantiateLinkedViewSet(capture, f); },
       [&](const QorBaseUnknown_var& f) { return m_probe->SetApplicativeStarter(capture, f); },
       [&] { return captureRoot; }, "ApplicativeStarter"},
      {"VynGroupManagerViewSet",
       [&](QorBaseUnknown_var& f) { return m_probe->InstantiateGroupManagerViewSet(sheet, f); },
       [&](const QorBaseUnknown_var& f) {
         // Kept before the call so that the next row finds its expected holder here.
         manager = f;
         return m_probe->SetGroupViewSetManager(sheet, f);
       },
       [&] { return QorBaseUnknown_var(); }, "GroupViewSetManager"},
      {"VynGroupViewSet", [&](QorBaseUnknown_var& f) { return m_probe->InstantiateGroupViewSet(sheet, f); },
       [&](const QorBaseUnknown_var& f) {
         // Kept for the node row, which passes it to AddNodeViewSet and expects it as the father.
         group = f;
         return m_probe->AddGroupViewSet(sheet, f);
       },
       [&] { return manager; }, "GroupsViewSet"},
      {"VynNodeViewSet", [&](QorBaseUnknown_var& f) { return m_probe->InstantiateNodeViewSet(sheet, f); },
       [&](const QorBaseUnknown_var& f) { return m_probe->AddNodeViewSet(group, f); }, [&] { return group; },
       "NodesViewSet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startup);
    QorBaseUnknown_var feature;
    // Making and storing are separate steps: the instantiate call only yields the feature, and the
    // store call puts it in the holder's link. Father, container and link are checked once both
    // are done.
    ASSERT_EQ(c.instantiate(feature), S_OK);
    ASSERT_TRUE(feature);
    EXPECT_TRUE(feature->GetImpl()->IsAKindOf(c.startup));
    ASSERT_EQ(c.store(feature), S_OK);
    QorISpecObject_var spec(feature);
    QorBaseUnknown_var holder = c.holder();
    // The manager row returns no holder, so the father is taken as the holder. What proves the row
    // is then the link: the father's GroupViewSetManager attribute must lead back to the feature.
    if (!holder) {  // the sheet's manager: its holder is the sheet's root feature
      holder = spec->GetFather();
      ASSERT_TRUE(holder);
      EXPECT_TRUE(Same(Held(holder, c.link), feature));
    }
    EXPECT_TRUE(Same(spec->GetFather(), holder));
    QorISpecObject_var holderSpec(holder);
    EXPECT_TRUE(Same(spec->GetFeatContainer(), holderSpec->GetFeatContainer()));
    // The two links of a capture hold a single feature and are read with Held. GroupsViewSet and
    // NodesViewSet are lists, whose first entry has index 1; each row adds one feature to a fresh
    // list, so the feature is expected there.
    if (std::string(c.link) == "MainViewSet" || std::string(c.link) == "ApplicativeStarter")
      EXPECT_TRUE(Same(Held(holder, c.link), feature));
    else if (std::string(c.link) != "GroupViewSetManager")
      EXPECT_TRUE(Same(
          QorISpecAttrAccess_var(holder)->GetSpecObjectList(QorISpecAttrAccess_var(holder)->GetAttrKey(c.link), 0)[1],
          feature));
  }
  QorISpecObject_var read;
  // These readers take the output first and the capture second, the reverse of the setters used in
  // the table.
  EXPECT_EQ(m_probe->GetMainViewSet(read, capture), S_OK);
  EXPECT_TRUE(read);
  EXPECT_EQ(m_probe->GetApplicativeStarter(read, capture), S_OK);
  EXPECT_TRUE(read);
  // A feature as the object of the manager's writer is refused at once.
  EXPECT_EQ(m_probe->SetGroupViewSetManager(manager, manager), E_FAIL);
}

// Uses two feature types that each have an attribute the other lacks, and reads each key on the
// wrong type. Neither feature is stored under a link, as only their types matter here.
TEST_F(ViewSetFeaturesTest, ATypedReadOfAnAttributeTheTypeLacksFailsAndLeavesTheValue) {
  QorBaseUnknown_var main, node;
  ASSERT_EQ(m_probe->InstantiateMainViewSet(m_doc->capture, main), S_OK);
  ASSERT_EQ(m_probe->InstantiateNodeViewSet(m_doc->capture, node), S_OK);
  // Drops whatever the two instantiations may have traced, so that the comparison below sees
  // exactly the lines of the two failing reads.
  ClearTraces();
  // The keys are taken crosswise: this one from the main view set is tried on the node, and the
  // node's X key is tried on the main view set.
  QorISpecAttrKey_var modeKey = QorISpecAttrAccess_var(main)->GetAttrKey("ViewBoxPosMode");
  QorISpecAttrKey_var xKey = QorISpecAttrAccess_var(node)->GetAttrKey("X");
  // Marker values that a failing read must leave alone. 42 also differs from the 0 stored in a new
  // feature, so the successful read at the end visibly changes it.
  int mode = 42;
  double x = 4.5;
  EXPECT_EQ(m_probe->GetIntegerAttribute(QorISpecAttrAccess_var(node), modeKey, mode), E_FAIL);
  EXPECT_EQ(m_probe->GetDoubleAttribute(QorISpecAttrAccess_var(main), xKey, x), E_FAIL);
  EXPECT_EQ(mode, 42);
  EXPECT_EQ(x, 4.5);
  // The text is cut at 40 characters by the check line's format.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"|This feature doesnt have the requested a",
                                                                "|This feature doesnt have the requested a"}));
  // The same key on the type that owns it succeeds, which shows that the failure above came from
  // the feature and not from the key.
  EXPECT_EQ(m_probe->GetIntegerAttribute(QorISpecAttrAccess_var(main), modeKey, mode), S_OK);
  EXPECT_EQ(mode, 0);
}

// The names are chosen so that the right answer is alphabetical. From root, the first level gives
// a and b, the next gives c (under a) and d (under b), and the last gives e (under c). Listing in
// plain node order would give "acbed" instead of "abcde".
TEST_F(ViewSetFeaturesTest, ChildNodesAreListedBreadthFirstInNodeListOrder) {
  QorBaseUnknown_var group;
  ASSERT_EQ(m_probe->InstantiateGroupViewSet(m_doc->sheet1, group), S_OK);
  // Node order in the group: root, a, c, b, e, d; fathers: a, b <- root; c <- a; d <- b; e <- c.
  std::map<std::string, QorBaseUnknown_var> nodes;
  // A father has to come before its children in this table, because it is looked up by name in the
  // map while the child is made. A father listed later would be found as a null entry.
  const std::vector<std::pair<std::string, std::string>> tree = {{"root", ""},  {"a", "root"}, {"c", "a"},
                                                                 {"b", "root"}, {"e", "c"},    {"d", "b"}};
  for (const auto& [name, father] : tree) {
    QorBaseUnknown_var node;
    ASSERT_EQ(m_probe->InstantiateNodeViewSet(m_doc->sheet1, node), S_OK);
    ASSERT_EQ(m_probe->AddNodeViewSet(group, node), S_OK);
    // The root's FatherNode is left unset; the other nodes point to a node made earlier.
    if (!father.empty()) {
      QorISpecAttrAccess_var access(node);
      ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("FatherNode"), QorISpecObject_var(nodes[father]), 0, 0), S_OK);
    }
    nodes[name] = node;
  }
  // The walk obtains its nodes through GetGroupCapture, which the probe answers from this member.
  // The group has to be set before ListChildNodes is called.
  m_probe->m_group = group;
  // Spells the list as a string in list order. An entry that matches no known node adds nothing,
  // and a null entry matches none, so the strings compare order and content in one go.
  auto names = [&](const QorListValQorBaseUnknown_var& iList) {
    std::string out;
    for (const QorBaseUnknown_var& entry : iList)
      for (const auto& [name, node] : nodes)
        if (Same(node, entry)) out += name;
    return out;
  };
  QorListValQorBaseUnknown_var children;
  children.Append(nodes["e"]);  // emptied first
  // Flag 0 stops at the direct children; flag 1 below goes down through all descendants. The
  // starting node itself is not in the answer in either case.
  ASSERT_EQ(m_probe->ListChildNodes(0, nodes["root"], children), S_OK);
  EXPECT_EQ(names(children), "ab");
  ASSERT_EQ(m_probe->ListChildNodes(1, nodes["root"], children), S_OK);
  EXPECT_EQ(names(children), "abcde");
  // Starting lower restricts the walk to that branch: c is a child of a, and e a child of c, while
  // b and d hang elsewhere.
  ASSERT_EQ(m_probe->ListChildNodes(1, nodes["a"], children), S_OK);
  EXPECT_EQ(names(children), "ce");
  m_probe->m_group = nullptr;  // no group: an empty answer
  ASSERT_EQ(m_probe->ListChildNodes(1, nodes["root"], children), S_OK);
  EXPECT_EQ(children.Size(), 0);
}

// ---- captures with view sets -------------------------------------------------------------------

namespace {

/// A document with the capture placed once more: a primary capture (TopView unless a test sets
/// otherwise) and followers made on demand, each with one representation instance.
class CaptureViewSetsTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_doc = std::make_unique<VynTestDocument>();
    m_primary = m_doc->capture;
    // Only the type is set here. The capture has no view set until a test calls
    // CreatePrimaryViewSet, so tests can also check the state before it.
    SetType(m_primary, VynTopView);
  }
  void TearDown() override {
    // The reference to the capture is dropped before the document that owns it is destroyed.
    m_primary = nullptr;
    m_doc.reset();
    VynKitTest::TearDown();
  }
  // The type is set before the capture is handed out because linking depends on it:
  // CreateLinkedViewSet places the follower on the box face that matches its view type. A refused
  // type is recorded as a failure, yet the capture is still returned.
  QorBaseUnknown_var NewCapture(VynViewType iType) {
    QorBaseUnknown_var capture = m_doc->NewView("VYNCapture");
    SetType(capture, iType);
    return capture;
  }
  static QorIVynViewSetAccessor_var Accessor(QorBaseUnknown* iCapture) { return QorIVynViewSetAccessor_var(iCapture); }
  // Reads the link again on each call, so it reflects the current state, and gives null as long as
  // the primary capture has no main view set.
  QorIVynPrimaryViewSet_var PrimaryViewSet() {
    return QorIVynPrimaryViewSet_var(Held(CoreViewFeatureOf(m_primary), "MainViewSet"));
  }
  static QorMathTransformation MatrixOf(QorBaseUnknown* iCapture) {
    QorMathTransformation matrix;
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a failure the caller gets the matrix as the call left it. The position is read on the
    // core-view feature, not on the capture.
    EXPECT_EQ(QorIVynView3DPositionPrivate_var(CoreViewFeatureOf(iCapture))->Get3DMatrix(matrix), S_OK);
    return matrix;
  }
  /// An associative-plane starter held by the capture.
  static void GiveStarter(QorBaseUnknown* iCapture) {
    // A capture with this starter refuses a linked view set with kStarterOfAnotherKind, and a
    // primary view set on it answers with an unturned box; the tests use the helper for these two
    // effects.
    QorIVynAssocPlaneViewStarterFactory_var factory(iCapture);
    ASSERT_TRUE(factory);
    QorBaseUnknown_var starter;
    ASSERT_EQ(factory->CreateAppliStarter(starter), S_OK);
    ASSERT_TRUE(starter);
  }

  std::unique_ptr<VynTestDocument> m_doc;
  QorBaseUnknown_var m_primary;
};

// Defined here because standard C++ does not oblige <cmath> to provide M_PI.
constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The first part puts each capture and group in the state that one refusal needs; the table then
// calls one operation per code. The rows share these objects, so the test relies on a refused call
// leaving them as they were.
TEST_F(CaptureViewSetsTest, EveryViewSetCodeComesFromTheOperationThatGivesIt) {
  QorBaseUnknown_var plain = NewCapture(VynTopView);
  QorBaseUnknown_var auxiliary = NewCapture(VynAuxiliary);
  QorBaseUnknown_var follower = NewCapture(VynLeftView);
  QorBaseUnknown_var started = NewCapture(VynFrontView);
  GiveStarter(started);
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  ASSERT_EQ(Accessor(follower)->CreateLinkedViewSet(m_primary), S_OK);
  // A follower's linked view set sits in the ApplicativeStarter link of its core-view feature,
  // whereas a primary one sits in MainViewSet.
  QorIVynLinkedViewSet_var linked(Held(CoreViewFeatureOf(follower), "ApplicativeStarter"));
  ASSERT_TRUE(linked);
  // Two groups of sheet 1: one rooted at a front view, one empty; a left view not grouped yet.
  QorIVynGroupCaptureFactory_var groups(m_doc->sheet1);
  ASSERT_TRUE(groups);
  QorIVynGroupCapture_var rooted, empty;
  ASSERT_EQ(groups->CreateGroupCapture(rooted), S_OK);
  ASSERT_EQ(groups->CreateGroupCapture(empty), S_OK);
  // Groups take instances placed on a sheet and not the captures themselves, so both views are
  // placed first.
  QorBaseUnknown_var root = m_doc->PlaceViewDegrees(NewCapture(VynFrontView), m_doc->sheet1);
  QorBaseUnknown_var loose = m_doc->PlaceViewDegrees(NewCapture(VynLeftView), m_doc->sheet1);
  QorIVynCaptureInstance_var added;
  // A null father makes the added instance the group's root. The rows on kGroupHasRoot and
  // kAlreadyGrouped depend on this call having succeeded.
  ASSERT_EQ(rooted->AddCaptureInstance(root, QorBaseUnknown_var(), 0, 0, 0, added), S_OK);
  struct Case {
    HRESULT code;
    const char* operation;
    std::function<HRESULT()> call;
  };
  // The three grouping rows differ in small ways. Adding loose to the empty group under root fails
  // because root is not in that group; adding loose to the rooted group without a father fails
  // because the root's place is taken; adding root to the empty group fails because it already
  // belongs to the other.
  const Case cases[] = {
      {QorVynResult::kStarterOfAnotherKind, "a linked view set where another starter is held",
       [&] {
         QorIVynLinkedViewSet_var out;
         return QorIVynViewSetFeatFactory_var(started)->CreateLinkedViewSet(out);
       }},
      {QorVynResult::kFatherNotInGroup, "a father given to an empty group",
       [&] { return empty->AddCaptureInstance(loose, root, 0, 0, 0, added); }},
      {QorVynResult::kGroupHasRoot, "no father for a group with a root",
       [&] { return rooted->AddCaptureInstance(loose, QorBaseUnknown_var(), 0, 0, 0, added); }},
      {QorVynResult::kAlreadyGrouped, "an instance grouped already",
       [&] { return empty->AddCaptureInstance(root, QorBaseUnknown_var(), 0, 0, 0, added); }},
      {QorVynResult::kNoViewSet, "a view-box reading without view set",
       [&] {
         // The capture plain has a type that allows a view set but was given none, so the refusal
         // is about the missing view set and not about the type.
         int mode = 0;
         return Accessor(plain)->GetViewBoxPosMode(mode);
       }},
      {QorVynResult::kViewSetExists, "a second primary view set",
       [&] { return Accessor(m_primary)->CreatePrimaryViewSet(); }},
      {QorVynResult::kAlreadyLinked, "linking a linked view set again",
       [&] { return linked->LinkToPrimaryViewSet(m_primary); }},
      {QorVynResult::kViewTypeNotAllowed, "a primary view set on an auxiliary view",
       [&] { return Accessor(auxiliary)->CreatePrimaryViewSet(); }},
      {QorVynResult::kNoPrimaryViewSetToFollow, "following a capture without primary view set",
       [&] { return Accessor(plain)->CreateLinkedViewSet(auxiliary); }},
      {QorVynResult::kPrimaryViewSet, "removing the link of a primary view set",
       [&] { return Accessor(m_primary)->RemoveLinkedViewSet(); }},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the operation text tells which row it
  // was.
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.code) << c.operation;
}

TEST_F(CaptureViewSetsTest, APrimaryViewSetIsMadeOnlyOnceAndOnlyForAProjection) {
  // A refusal must leave nothing behind: the link stays empty and the capture still reports no
  // view set.
  for (VynViewType refused : {VynAuxiliary, VynIsometricView}) {
    QorBaseUnknown_var capture = NewCapture(refused);
    EXPECT_EQ(Accessor(capture)->CreatePrimaryViewSet(), QorVynResult::kViewTypeNotAllowed);
    EXPECT_FALSE(Held(CoreViewFeatureOf(capture), "MainViewSet"));
    EXPECT_FALSE(Accessor(capture)->HasViewSet());
  }
  QorIVynViewSetAccessor_var accessor = Accessor(m_primary);
  EXPECT_FALSE(accessor->HasViewSet());
  ASSERT_EQ(accessor->CreatePrimaryViewSet(), S_OK);
  EXPECT_TRUE(accessor->HasPrimaryViewSet());
  // Kept so that the end of the test can show that both refused creations left this very feature
  // in place.
  QorBaseUnknown_var first = Held(CoreViewFeatureOf(m_primary), "MainViewSet");
  ASSERT_TRUE(first);
  EXPECT_EQ(accessor->CreatePrimaryViewSet(), QorVynResult::kViewSetExists);
  // The capture's factory keeps the one it holds rather than orphan it.
  QorIVynPrimaryViewSet_var out;
  EXPECT_EQ(QorIVynViewSetFeatFactory_var(m_primary)->CreatePrimaryViewSet(out), QorVynResult::kViewSetExists);
  EXPECT_FALSE(out);
  EXPECT_TRUE(Same(Held(CoreViewFeatureOf(m_primary), "MainViewSet"), first));
  // The way back: from the view-set feature to the capture that holds it.
  QorIVynCapture_var owner;
  EXPECT_EQ(QorIVynPrimaryViewSet_var(first)->GetCapture(owner), S_OK);
  EXPECT_TRUE(Same(owner, m_primary));
  // A capture instance answers for its capture.
  EXPECT_TRUE(Accessor(m_doc->captureOnSheet)->HasPrimaryViewSet());
}

// The stored list 10, 20, 30 holds the sizes along axes 1, 0 and 2. Reading by axis therefore
// gives 20 for axis 0, 10 for axis 1 and 30 for axis 2.
TEST_F(CaptureViewSetsTest, ABoxRebuiltFromItsAttributesKeepsTheStoredOrderAndPrimaryView) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorBaseUnknown_var feature = Held(CoreViewFeatureOf(m_primary), "MainViewSet");
  // Written before the extension first builds its box: dimensions stored as 1, 0, 2.
  WriteDoubles(feature, "ViewBoxDim", {10.0, 20.0, 30.0});
  WriteDoubles(feature, "ViewBoxPosition", {1.0, 2.0, 3.0});
  QorIVynPrimaryViewSet_var primary(feature);
  double d0 = 0, d1 = 0, d2 = 0;
  ASSERT_EQ(primary->GetViewBoxDimension(0, d0), S_OK);
  ASSERT_EQ(primary->GetViewBoxDimension(1, d1), S_OK);
  ASSERT_EQ(primary->GetViewBoxDimension(2, d2), S_OK);
  EXPECT_EQ((std::vector<double>{d0, d1, d2}), (std::vector<double>{20.0, 10.0, 30.0}));
  QorIZebViewBox_var box;
  ASSERT_EQ(primary->GetViewBox(box), S_OK);
  // Both start as untyped so that the expected pair can only come from the box. The box answers
  // front and top even though the capture itself is a top view.
  VynViewType view = VynUntypedView, above = VynUntypedView;
  ASSERT_EQ(box->GetPrimaryView(view, above), S_OK);
  EXPECT_EQ(view, VynFrontView);
  EXPECT_EQ(above, VynTopView);
  // A change stores every value back in the same order.
  ASSERT_EQ(primary->SetViewBoxDimension(0, 25.0), S_OK);
  EXPECT_EQ(DoublesOf(feature, "ViewBoxDim"), (std::vector<double>{10.0, 25.0, 30.0}));
  EXPECT_EQ(DoublesOf(feature, "ViewBoxPosition"), (std::vector<double>{1.0, 2.0, 3.0}));
}

// The box is rebuilt from its attributes on first use, and a list of two sizes cannot fill three
// axes. The failure is not remembered as a result: each later call tries again and reports the
// size again.
TEST_F(CaptureViewSetsTest, ADimensionListOfTwoValuesFailsEveryBoxReadingOfAFreshExtension) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorBaseUnknown_var feature = Held(CoreViewFeatureOf(m_primary), "MainViewSet");
  WriteDoubles(feature, "ViewBoxDim", {10.0, 20.0});
  QorIVynPrimaryViewSet_var primary(feature);
  // The outputs live outside the table because its functions capture them by reference.
  QorMath3x3Matrix orientation;
  QorMathPoint position;
  QorMathTransformation projection;
  QorIZebViewBox_var box;
  double value = 0;
  int mode = 0;
  // Two setters are in the list as well: they change one value of the existing box, so they too
  // need it rebuilt first and fail in the same way.
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> reads = {
      {"GetViewBoxOrientation", [&] { return primary->GetViewBoxOrientation(orientation); }},
      {"GetViewBoxPosition", [&] { return primary->GetViewBoxPosition(position); }},
      {"GetViewBoxDimension", [&] { return primary->GetViewBoxDimension(0, value); }},
      {"GetViewBoxPosMode", [&] { return primary->GetViewBoxPosMode(mode); }},
      {"GetViewBox", [&] { return primary->GetViewBox(box); }},
      {"GetProjectionTransformation", [&] { return primary->GetProjectionTransformation(VynLeftView, projection); }},
      {"SetViewBoxPosition", [&] { return primary->SetViewBoxPosition(QorMathPoint(1, 1, 1)); }},
      {"SetViewBoxPosMode", [&] { return primary->SetViewBoxPosMode(1); }},
  };
  for (const auto& [name, read] : reads) {
    // Cleared for each call, so that the trace line found below was written by this call and not
    // by the one before.
    ClearTraces();
    EXPECT_EQ(read(), E_UNEXPECTED) << name;
    bool sized = false;
    // Other lines may be present, so one match is enough. The expected text ends in a space
    // because the cut at 40 characters falls right after "with".
    for (const std::string& line : VynKit::CheckLineTexts())
      sized = sized || line == "|Size of the attribute not coherent with ";
    EXPECT_TRUE(sized) << name;
  }
  // Storing another box does not read the attributes.
  QorIZebViewBox* raw = nullptr;
  ASSERT_EQ(QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw), S_OK);
  // The creation hands over a reference of its own and the smart pointer takes a second one.
  // Releasing the raw pointer leaves the smart pointer as the only owner here.
  QorIZebViewBox_var other(raw);
  raw->Release();
  EXPECT_EQ(primary->SetViewBox(other), S_OK);
  // The given box is written out whole, so the list of two sizes becomes one of three again.
  EXPECT_EQ(DoublesOf(feature, "ViewBoxDim").size(), 3u);
}

// A change of one value writes all values of the cached box back. If SetViewBox stored the new box
// but kept the old one in the cache, the later change of a dimension would overwrite the position
// 5, 6, 7 with the old one.
TEST_F(CaptureViewSetsTest, AStoredBoxReplacesTheCachedOneSoTheNextChangeKeepsIt) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorIVynPrimaryViewSet_var primary = PrimaryViewSet();
  QorMathPoint position;
  ASSERT_EQ(primary->GetViewBoxPosition(position), S_OK);  // the box is built and cached
  QorIZebViewBox* raw = nullptr;
  ASSERT_EQ(QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw), S_OK);
  QorIZebViewBox_var other(raw);
  raw->Release();
  ASSERT_EQ(other->SetPosition(QorMathPoint(5.0, 6.0, 7.0)), S_OK);
  ASSERT_EQ(primary->SetViewBox(other), S_OK);
  ASSERT_EQ(primary->GetViewBoxPosition(position), S_OK);
  EXPECT_EQ(position.GetX(), 5.0);
  // Changes a size on purpose and then checks the position, because the position shows which box
  // was written back.
  ASSERT_EQ(primary->SetViewBoxDimension(2, 4.0), S_OK);
  EXPECT_EQ(DoublesOf(Held(CoreViewFeatureOf(m_primary), "MainViewSet"), "ViewBoxPosition"),
            (std::vector<double>{5.0, 6.0, 7.0}));
}

TEST_F(CaptureViewSetsTest, WithAStarterReadsSeeAnUnturnedBoxAndKeepWhatIsStored) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorIVynPrimaryViewSet_var primary = PrimaryViewSet();
  QorBaseUnknown_var feature = Held(CoreViewFeatureOf(m_primary), "MainViewSet");
  // Unequal sizes along the first two axes make a quarter turn visible: it would change where the
  // left face lies.
  ASSERT_EQ(primary->SetViewBoxDimension(0, 10.0), S_OK);
  ASSERT_EQ(primary->SetViewBoxDimension(1, 20.0), S_OK);
  // Taken before the box is turned, as the reference for what a capture with a starter must answer
  // later.
  QorMathTransformation unturned;
  ASSERT_EQ(primary->GetProjectionTransformation(VynLeftView, unturned), S_OK);
  const QorMath3x3Matrix turn =
      QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0, 0, 1), kPi / 2).GetMatrix();
  ASSERT_EQ(primary->SetViewBoxOrientation(turn), S_OK);
  // Copied before the starter is added, to show that later reads see the identity while the
  // attribute still holds the turn.
  const std::vector<double> stored = DoublesOf(feature, "ViewBoxOrientationMatrix");
  GiveStarter(m_primary);
  // Starts as the turned matrix, so a read that wrote nothing would be noticed. The determinant is
  // 1 for both matrices; the entry (0, 1) tells them apart, being 0 for the identity and 1 or -1
  // for the quarter turn.
  QorMath3x3Matrix orientation = turn;
  ASSERT_EQ(primary->GetViewBoxOrientation(orientation), S_OK);
  EXPECT_EQ(orientation.GetDeterminant(), 1.0);
  EXPECT_EQ(orientation.Get(0, 1), 0.0);
  QorMathTransformation projection;
  ASSERT_EQ(primary->GetProjectionTransformation(VynLeftView, projection), S_OK);
  EXPECT_TRUE(projection.IsEqualTo(unturned, 1e-12));
  EXPECT_EQ(DoublesOf(feature, "ViewBoxOrientationMatrix"), stored);  // reading wrote nothing
  // Setting is refused and stores the identity.
  EXPECT_EQ(primary->SetViewBoxOrientation(turn), E_FAIL);
  EXPECT_EQ(DoublesOf(feature, "ViewBoxOrientationMatrix"), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(CaptureViewSetsTest, ALeftViewFollowerIsPlacedOnTheLeftFaceOfThePrimaryBox) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorIVynViewSetAccessor_var primaryAccessor = Accessor(m_primary);
  // A box turned a quarter about Z, of size 10 x 20 x 30, centred at (1, 2, 3).
  const QorMath3x3Matrix turn =
      QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0, 0, 1), kPi / 2).GetMatrix();
  ASSERT_EQ(primaryAccessor->SetViewBoxOrientation(turn), S_OK);
  ASSERT_EQ(primaryAccessor->SetViewBoxPosition(QorMathPoint(1, 2, 3)), S_OK);
  // Gives 10, 20 and 30 for axes 0, 1 and 2; three different sizes make a mix-up of axes show in
  // the result.
  for (int axis : {0, 1, 2}) ASSERT_EQ(primaryAccessor->SetViewBoxDimension(axis, 10.0 * (axis + 1)), S_OK);
  QorBaseUnknown_var left = NewCapture(VynLeftView);
  // Linking also places the follower, so its matrix can be read at once without an update.
  ASSERT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), S_OK);

  const QorMathTransformation matrix = MatrixOf(left);
  QorMathTransformation expected;
  ASSERT_EQ(PrimaryViewSet()->GetProjectionTransformation(VynLeftView, expected), S_OK);
  EXPECT_TRUE(matrix.IsEqualTo(expected, 1e-12));
  // Its rotation is orthonormal and direct.
  const QorMath3x3Matrix& r = matrix.GetMatrix();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      // The product of columns i and j: 1 for a column with itself, 0 for two different ones.
      for (int k = 0; k < 3; ++k) dot += r.Get(k, i) * r.Get(k, j);
      EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12) << i << j;
    }
  // Orthonormal columns alone would also allow a mirrored frame, whose determinant is -1.
  EXPECT_NEAR(r.GetDeterminant(), 1.0, 1e-12);
  // The box's X axis is the world Y, its Y the world -X. The left face looks along -X of the box
  // (world -Y); its plane's directions are -Y and Z of the box (world X and Z); its centre lies half
  // the box's X size (10) from the centre along -X of the box.
  auto near = [](const QorMathVector& a, double x, double y, double z) {
    return std::fabs(a.GetX() - x) < 1e-12 && std::fabs(a.GetY() - y) < 1e-12 && std::fabs(a.GetZ() - z) < 1e-12;
  };
  // The images of the three unit vectors are the follower's axes in world coordinates. A vector is
  // only rotated, whereas the point used further down is also translated.
  EXPECT_TRUE(near(matrix * QorMathVector(1, 0, 0), 1, 0, 0));
  EXPECT_TRUE(near(matrix * QorMathVector(0, 1, 0), 0, 0, 1));
  EXPECT_TRUE(near(matrix * QorMathVector(0, 0, 1), 0, -1, 0));
  const QorMathPoint origin = matrix * QorMathPoint(0, 0, 0);
  // Half of the size 10 is 5, and -X of the box is the world -Y, so the centre (1, 2, 3) moves to
  // (1, 2 - 5, 3) = (1, -3, 3).
  EXPECT_TRUE(near(QorMathVector(origin.GetX(), origin.GetY(), origin.GetZ()), 1, -3, 3));

  // The follower reads the primary's box and writes into the primary's attributes.
  QorIVynViewSetAccessor_var leftAccessor = Accessor(left);
  double dimension = 0;
  ASSERT_EQ(leftAccessor->GetViewBoxDimension(2, dimension), S_OK);
  EXPECT_EQ(dimension, 30.0);
  // Written through the follower and read back twice, through the primary's accessor and straight
  // from the attribute of its feature, to show that there is one shared value and no copy in the
  // follower.
  ASSERT_EQ(leftAccessor->SetViewBoxPosMode(1), S_OK);
  int mode = 0;
  ASSERT_EQ(primaryAccessor->GetViewBoxPosMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  QorISpecAttrAccess_var attributes(PrimaryViewSet());
  EXPECT_EQ(attributes->GetInteger(attributes->GetAttrKey("ViewBoxPosMode"), 0), 1);
  QorIVynCapture_var followed;
  ASSERT_EQ(leftAccessor->GetPrimaryCapture(followed), S_OK);
  EXPECT_TRUE(Same(followed, m_primary));
}

TEST_F(CaptureViewSetsTest, MovingThePrimaryMarksItsFollowersOutOfDateAndPutsThoseWithAStaleLinkBackOnTheBox) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  for (int axis : {0, 1, 2}) ASSERT_EQ(Accessor(m_primary)->SetViewBoxDimension(axis, 10.0), S_OK);
  QorBaseUnknown_var left = NewCapture(VynLeftView);
  ASSERT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), S_OK);
  // The target position is recorded now. It still holds after the primary capture is moved,
  // because the test moves the capture's 3D position and not the box.
  QorMathTransformation onTheBox;
  ASSERT_EQ(PrimaryViewSet()->GetProjectionTransformation(VynLeftView, onTheBox), S_OK);

  // The follower is moved behind the view sets' back, and its capture feature is up to date.
  const QorMathTransformation away = QorMathTransformation::Translation(QorMathVector(100, 0, 0));
  ASSERT_EQ(QorIVynCoreView_var(left)->Set3DMatrix(away), S_OK);
  ASSERT_TRUE(MatrixOf(left).IsEqualTo(away, 1e-12));
  QorBaseUnknown_var followerFeature;
  ASSERT_EQ(QorIVynCaptureFeatAccess_var(left)->GetCaptureFeature(followerFeature), S_OK);
  ASSERT_TRUE(followerFeature);
  // Set up to date by hand, so that the mark left by the write on the primary can be told from an
  // earlier one.
  QorSpecObjectUpdates::SetUpToDate(followerFeature, 1);

  // A write of the primary's private 3D position marks every follower's capture feature out of date
  // and synchronises its link: an up-to-date link leaves the follower where it is...
  const QorMathTransformation moved = QorMathTransformation::Translation(QorMathVector(0, 5, 0));
  // This write does two separate things: it marks the follower's feature out of date, and it
  // synchronises the link, which moves the follower only if the link itself is out of date.
  ASSERT_EQ(QorIVynView3DPositionPrivate_var(m_primary)->Set3DMatrix(moved), S_OK);
  EXPECT_TRUE(MatrixOf(m_primary).IsEqualTo(moved, 1e-12));
  EXPECT_TRUE(MatrixOf(left).IsEqualTo(away, 1e-12));
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(followerFeature), 0);
  // ... and a link out of date puts it back on the primary's box.
  QorBaseUnknown_var linkedViewSet = Held(CoreViewFeatureOf(left), "ApplicativeStarter");
  // Only the link attribute is marked. The same matrix is then written again, so the write itself
  // triggers the synchronisation and no change of value is needed.
  ASSERT_EQ(QorOsmExternalServices::MarkOutOfDate(linkedViewSet, "VYNViewSetLink"), S_OK);
  ASSERT_EQ(QorIVynView3DPositionPrivate_var(m_primary)->Set3DMatrix(moved), S_OK);
  EXPECT_TRUE(MatrixOf(left).IsEqualTo(onTheBox, 1e-12));
  // Covers the whole test: none of the steps above may have written a check line.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(CaptureViewSetsTest, FollowersAreListedAfterTheirPrimaryAndLinksDoNotChain) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorBaseUnknown_var left = NewCapture(VynLeftView);
  QorBaseUnknown_var auxiliary = NewCapture(VynAuxiliary);
  ASSERT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), S_OK);
  // An auxiliary view has no face on the box: it follows without being placed.
  ASSERT_EQ(Accessor(auxiliary)->CreateLinkedViewSet(m_primary), S_OK);
  EXPECT_TRUE(MatrixOf(auxiliary).IsIdentity(0.0));
  QorListValQorBaseUnknown_var listed;
  ASSERT_EQ(Accessor(m_primary)->GetLinkedCaptures(listed), S_OK);
  // The primary comes first, then its followers. The auxiliary view is not expected in the list
  // although linking it succeeded.
  EXPECT_EQ(VynKit::ImplsOf(listed), (std::vector<QorBaseUnknown*>{m_primary->GetImpl(), left->GetImpl()}));
  // Emptied so that the second answer is judged on its own content.
  listed.RemoveAll();
  ASSERT_EQ(Accessor(left)->GetLinkedCaptures(listed), S_OK);  // a follower lists itself too
  EXPECT_EQ(VynKit::ImplsOf(listed), (std::vector<QorBaseUnknown*>{m_primary->GetImpl(), left->GetImpl()}));
  // Following a follower, or linking again, is refused.
  QorBaseUnknown_var front = NewCapture(VynFrontView);
  // The capture left has only the linked kind of view set. A target must hold a primary one, so
  // links stay one level deep.
  EXPECT_EQ(Accessor(front)->CreateLinkedViewSet(left), QorVynResult::kNoPrimaryViewSetToFollow);
  // The accessor sees first that the capture already has a view set. Asked directly, the linked
  // view set reports kAlreadyLinked instead, so the code depends on the level at which the second
  // link is tried.
  EXPECT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), QorVynResult::kViewSetExists);
  QorIVynLinkedViewSet_var linked(Held(CoreViewFeatureOf(left), "ApplicativeStarter"));
  EXPECT_EQ(linked->LinkToPrimaryViewSet(m_primary), QorVynResult::kAlreadyLinked);
  // A capture holding both links cannot follow its own primary view set.
  QorBaseUnknown_var both = NewCapture(VynFrontView);
  ASSERT_EQ(Accessor(both)->CreatePrimaryViewSet(), S_OK);
  QorIVynLinkedViewSet_var own;
  ASSERT_EQ(QorIVynViewSetFeatFactory_var(both)->CreateLinkedViewSet(own), S_OK);
  EXPECT_EQ(own->LinkToPrimaryViewSet(both), QorVynResult::kNoPrimaryViewSetToFollow);
  QorIVynCapture_var none;
  // S_FALSE and not an error: the linked view set exists, but the refused call left it without a
  // link.
  EXPECT_EQ(own->GetLinkedCapture(none), S_FALSE);
  // Only captures answer the view-set factory: an instance is no capture to follow for the accessor,
  // while the linked view set itself takes an instance, or the primary view-set feature, as target.
  QorBaseUnknown_var byInstance = NewCapture(VynRightView);
  EXPECT_EQ(Accessor(byInstance)->CreateLinkedViewSet(m_doc->captureOnSheet), E_UNEXPECTED);
  for (const QorBaseUnknown_var& target :
       {m_doc->captureOnSheet, QorBaseUnknown_var(Held(CoreViewFeatureOf(m_primary), "MainViewSet"))}) {
    QorIVynLinkedViewSet_var fresh;
    // A new capture for each target, since a view set that is linked refuses a second link. Both
    // targets must lead to the same primary view-set feature.
    ASSERT_EQ(QorIVynViewSetFeatFactory_var(NewCapture(VynRightView))->CreateLinkedViewSet(fresh), S_OK);
    ASSERT_EQ(fresh->LinkToPrimaryViewSet(target), S_OK);
    QorISpecObject_var reached;
    ASSERT_EQ(fresh->GetPrimaryViewSet(reached), S_OK);
    EXPECT_TRUE(Same(reached, Held(CoreViewFeatureOf(m_primary), "MainViewSet")));
  }
}

TEST_F(CaptureViewSetsTest, RemovingTheLinkOfAFollowerDeletesItsViewSet) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  QorBaseUnknown_var left = NewCapture(VynLeftView);
  ASSERT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), S_OK);
  // This kind of reference does not keep the feature alive and turns null when it is deleted,
  // which is how the test sees the deletion. An ordinary smart pointer would hold on to the
  // feature.
  QorBaseUnknown_WR feature(Held(CoreViewFeatureOf(left), "ApplicativeStarter"));
  ASSERT_FALSE(feature.IsNull());
  EXPECT_EQ(Accessor(m_primary)->RemoveLinkedViewSet(), QorVynResult::kPrimaryViewSet);
  EXPECT_TRUE(Accessor(m_primary)->HasPrimaryViewSet());
  ASSERT_EQ(Accessor(left)->RemoveLinkedViewSet(), S_OK);
  EXPECT_TRUE(feature.IsNull());
  EXPECT_FALSE(Accessor(left)->HasViewSet());
  // A second removal is not silent: with the view set gone, the answer is kNoViewSet.
  EXPECT_EQ(Accessor(left)->RemoveLinkedViewSet(), QorVynResult::kNoViewSet);
  QorListValQorBaseUnknown_var listed;
  ASSERT_EQ(Accessor(m_primary)->GetLinkedCaptures(listed), S_OK);
  // The one entry left is the primary itself, which is part of its own list.
  EXPECT_EQ(listed.Size(), 1);
}

TEST_F(CaptureViewSetsTest, SynchronisingAndRemovingTheLinkedViewSetPlaceOrClearOnlyOnItsOwnTerms) {
  ASSERT_EQ(Accessor(m_primary)->CreatePrimaryViewSet(), S_OK);
  // With a size of 8 the left face lies 4 from the box's centre, which helps make the placed
  // position differ from the identity.
  ASSERT_EQ(Accessor(m_primary)->SetViewBoxDimension(0, 8.0), S_OK);
  QorBaseUnknown_var left = NewCapture(VynLeftView);
  ASSERT_EQ(Accessor(left)->CreateLinkedViewSet(m_primary), S_OK);
  QorBaseUnknown_var feature = Held(CoreViewFeatureOf(left), "ApplicativeStarter");
  QorIVynLinkedViewSet_var linked(feature);
  QorISpecAttrAccess_var attributes(feature);
  QorISpecAttrKey_var linkKey = attributes->GetAttrKey("VYNViewSetLink");
  const QorMathTransformation placed = MatrixOf(left);
  ASSERT_FALSE(placed.IsIdentity(1e-12));
  // The link is up to date after its creation, so synchronising succeeds and moves nothing.
  EXPECT_EQ(linked->SynchronizeLink(), S_OK);
  EXPECT_TRUE(MatrixOf(left).IsEqualTo(placed, 1e-12));
  // Another key changes nothing; the link's key without a link places at the identity.
  QorISpecAttrKey_var otherKey = QorISpecAttrAccess_var(PrimaryViewSet())->GetAttrKey("ViewBoxDim");
  EXPECT_EQ(linked->Synchronize(otherKey, 0), S_OK);
  EXPECT_TRUE(MatrixOf(left).IsEqualTo(placed, 1e-12));
  EXPECT_EQ(linked->RemoveLink(), S_OK);
  // Removing a link that is already gone succeeds again, so callers need not check for one first.
  EXPECT_EQ(linked->RemoveLink(), S_OK);
  EXPECT_EQ(linked->Synchronize(linkKey, 0), S_OK);
  EXPECT_TRUE(MatrixOf(left).IsIdentity(0.0));
  // The removal hook clears the link only for flag 0, then the feature goes.
  ASSERT_EQ(linked->LinkToPrimaryViewSet(m_primary), S_OK);
  LifeCycleObject_var hook(feature);
  // Any refusal here must be free of effects: with flag 1 the hook returns S_FALSE and the link
  // keeps its value.
  EXPECT_EQ(hook->Remove(1), S_FALSE);
  EXPECT_TRUE(attributes->IsValuated(linkKey));
  EXPECT_EQ(hook->Remove(0), S_OK);
  EXPECT_FALSE(attributes->IsValuated(linkKey));
  // The smart pointers in this test still refer to the feature, so it can be asked for its
  // container, and having none shows that it has left the document.
  EXPECT_FALSE(QorISpecObject_var(feature)->GetFeatContainer());
}
