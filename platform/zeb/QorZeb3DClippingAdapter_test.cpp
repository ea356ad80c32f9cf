// The platform's 3D clipping adapter: the clipping kept by its owner feature under an information
// name, its changes told to the observers, its box, breakouts and volume results.
#include "QorZeb3DClippingAdapter.h"
#include "QorFailureSwitch.h"
#include "QorFeatObject.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

/// The owner of a clipping served by an adapter on another object (as views serve their feature's).
QorBaseUnknown_WR g_remoteOwner;

/// Observer that writes every call it gets.
std::vector<std::string> g_told;

}  // namespace

// The clipping of a feature served on the feature itself, under the default name.
class ClipTestOwnClipping : public QorZeb3DClippingAdapter {
  QOR_DECLARE_CLASS(ClipTestOwnClipping)
 public:
  // The owner is the object this extension serves, so the feature queried for the clipping is also
  // the one that keeps it and that observers get as the concerned object.
  QorBaseUnknown_var GetClippingOwner() override { return QorBaseUnknown_var(GetImpl()); }
};
// Attached to the late type "ClipTestOwner", which the fixture gives to `m_owner`, so every
// interface asked of `m_owner` is answered here. The clipping interface can be bound directly
// because the adapter derives from it; the box, observable, private and breakout interfaces are
// not among its bases and need ties.
QOR_IMPLEMENT_CLASS(ClipTestOwnClipping, TypeOfClass_StatelessExtension, QorZeb3DClippingAdapter, "ClipTestOwner")
QOR_PLATFORM_REGISTER_BOA(QorIZeb3DClipping, ClipTestOwnClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZeb3DBoxClipping, ClipTestOwnClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZeb3DClippingObservable, ClipTestOwnClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZeb3DClippingPrivate, ClipTestOwnClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZebBreakoutClippingManager, ClipTestOwnClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZebBreakoutModificationSender, ClipTestOwnClipping)

// The clipping of the remote owner, served on another component, under the default name.
class ClipTestRemoteClipping : public QorZeb3DClippingAdapter {
  QOR_DECLARE_CLASS(ClipTestRemoteClipping)
 public:
  // The owner is read through a weak reference at each call, so the adapter follows a change of
  // `g_remoteOwner` at once and finds no owner when that object has died.
  QorBaseUnknown_var GetClippingOwner() override { return g_remoteOwner.Get(); }
};
// Only the clipping and box interfaces are bound for "ClipTestUser". A test that needs observers,
// breakouts or volume results must go through the owner feature itself.
QOR_IMPLEMENT_CLASS(ClipTestRemoteClipping, TypeOfClass_StatelessExtension, QorZeb3DClippingAdapter, "ClipTestUser")
QOR_PLATFORM_REGISTER_BOA(QorIZeb3DClipping, ClipTestRemoteClipping)
QOR_PLATFORM_REGISTER_TIE(QorIZeb3DBoxClipping, ClipTestRemoteClipping)

// The clipping of the remote owner under a name of its own.
class ClipTestNamedClipping : public QorZeb3DClippingAdapter {
  QOR_DECLARE_CLASS(ClipTestNamedClipping)
 public:
  // The name is the only difference from the remote adapter above: both reach the same owner, but
  // this one keeps and reads a separate set of values there.
  const char* GetClippingInfoName() override { return "OtherClipping"; }
  QorBaseUnknown_var GetClippingOwner() override { return g_remoteOwner.Get(); }
};
QOR_IMPLEMENT_CLASS(ClipTestNamedClipping, TypeOfClass_StatelessExtension, QorZeb3DClippingAdapter, "ClipTestNamedUser")
QOR_PLATFORM_REGISTER_BOA(QorIZeb3DClipping, ClipTestNamedClipping)

class ClipTestComponent : public QorBaseUnknown {
  // A plain object that is no feature. It stands for an owner that exists but has no attributes in
  // which a clipping could be kept.
  QOR_DECLARE_CLASS(ClipTestComponent)
};
QOR_IMPLEMENT_CLASS(ClipTestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

class ClipTestObserver : public QorIZeb3DClippingObserver {
  // Each callback turns its arguments into one line of `g_told`, so a test can compare the kind,
  // order and number of notifications with a list of strings.
  QOR_DECLARE_CLASS(ClipTestObserver)
 public:
  // Prefix of each line written, which tells apart several observers registered on one clipping.
  std::string name = "observer";
  void On3DClippingModified0(const QorBaseUnknown_var& o) override { Tell("Modified0", o); }
  void OnSetClipINorOUT(const QorBaseUnknown_var& o) override { Tell("ClipINorOUT", o); }
  void OnSetSAG3D(const QorBaseUnknown_var& o) override { Tell("SAG3D", o); }
  // The index passed is the one-based position of the link: the first object linked is told as 1.
  void OnSetSpaceObjectLink(const QorBaseUnknown_var& o, int i) override { Tell("SetLink", o, std::to_string(i)); }
  void OnRemoveSpaceObjectLink(const QorBaseUnknown_var& o, int i) override {
    Tell("RemoveLink", o, std::to_string(i));
  }
  void OnRemoveAllSpaceObjectLink(const QorBaseUnknown_var& o) override { Tell("RemoveAllLinks", o); }
  void OnVolumeResultErrorStatusChange(const QorBaseUnknown_var& o, int i, int s, int d) override {
    Tell("VolumeStatus", o, std::to_string(i) + "," + std::to_string(s) + "," + std::to_string(d));
  }
  void On3DClippingModified7(const QorBaseUnknown_var& o) override { Tell("Modified7", o); }
  void OnSetBreakoutProperties(const QorBaseUnknown_var& o) override { Tell("BreakoutProperties", o); }

 private:
  // Builds "name:what(label)" or "name:what(label, more)". For example observer "o" told of status
  // 3, detail 4 on link 2 of Owner.1 writes "o:VolumeStatus(Owner.1, 2,3,4)". The expected strings
  // of the tests depend on this exact form, spaces included.
  void Tell(const char* iWhat, const QorBaseUnknown_var& iObject, const std::string& iMore = "") {
    g_told.push_back(name + ":" + iWhat + "(" + QorOMRecorder::Label(iObject) + (iMore.empty() ? "" : ", " + iMore) +
                     ")");
  }
};
QOR_IMPLEMENT_CLASS(ClipTestObserver, TypeOfClass_Implementation, QorIZeb3DClippingObserver, "QorNull")

namespace {

// Returns an observer whose only strong reference is the returned smart pointer. As the clipping
// holds observers weakly, the caller must keep that pointer for as long as it expects to be told;
// a temporary is gone at the end of its statement.
QorIZeb3DClippingObserver_var NewObserver(const char* iName) {
  auto* made = new ClipTestObserver;
  // The name is set through the concrete pointer, since the returned interface type has no such
  // field.
  made->name = iName;
  QorIZeb3DClippingObserver_var observer(static_cast<QorIZeb3DClippingObserver*>(made));
  // Gives back the reference held since `new`. It has to follow the construction of the smart
  // pointer, which by then holds its own; released earlier, the object would be destroyed before
  // it is returned.
  made->Release();
  return observer;
}

// Same hand-over of the creation reference as in `NewObserver`, so the component dies with its
// last smart pointer and does not upset the count of live objects.
QorBaseUnknown_var NewComponent() {
  auto* made = new ClipTestComponent;
  QorBaseUnknown_var component(static_cast<QorBaseUnknown*>(made));
  made->Release();
  return component;
}

// An origin and one point on each axis. Taken as the corners of a parallelepiped they give edges
// of 10, 20 and 30 at right angles, thus a volume of 6000, which makes them the valid box of the
// tests below.
const QorMathPoint kO(0, 0, 0), kX(10, 0, 0), kY(0, 20, 0), kZ(0, 0, 30);

}  // namespace

// Gives each test a fresh owner feature and checks afterwards that the test left no object alive.
// Failure switches, the log and the remote owner are globals, so they are put back to a known
// state around each test.
class ClippingAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    g_told.clear();
    // Counted before the owner is made, so the owner and whatever it comes to keep must be gone
    // again when `TearDown` compares.
    m_live = QorOMRuntime::LiveObjects();
    m_owner = QorFeatObject::CreateFeature("ClipTestOwner", "", "Owner.1");
  }
  // The test body's local smart pointers are already destroyed when this runs, so the fixture's
  // own reference is the last one expected on the owner. It must be dropped before the count is
  // compared, or the owner and its clipping would be reported as leaked.
  void TearDown() override {
    m_owner = nullptr;
    g_remoteOwner.Reset();
    g_told.clear();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
  QorBaseUnknown_var m_owner;
};

// The order matters here: everything is read first, and only the last check looks for the
// information feature, which shows that none of the reads created it.
TEST_F(ClippingAdapterTest, AFreshOwnerAnswersTheDefaultsAndReadingMakesNothing) {
  QorIZeb3DClipping_var clipping(m_owner);
  QorIZeb3DBoxClipping_var box(m_owner);
  QorIZeb3DClippingPrivate_var priv(m_owner);
  QorIZebBreakoutClippingManager_var breakouts(m_owner);
  ASSERT_TRUE(clipping && box && priv && breakouts);
  EXPECT_EQ(clipping->GetActivation(), 0);
  // Inside is the default side, so a clipping never written to answers 1 here while the
  // activations answer 0.
  EXPECT_EQ(clipping->GetClipINorOUT(), 1);
  EXPECT_EQ(clipping->GetSAG3D(), 0.0);
  EXPECT_EQ(clipping->GetSpaceObjectLinkCount(), 0);
  EXPECT_EQ(box->GetBoxActivation(), 0);
  EXPECT_EQ(box->IsBoxClippingAvailable(), 1);
  EXPECT_FALSE(box->HasBoxObject());
  // The outputs are filled beforehand with values that are not defaults; only then does finding
  // them intact show that `GetBoxObject` wrote nothing.
  QorMathPoint corners[4] = {kX, kX, kX, kX};
  QorIZeb3DBoxClipping::QorZeb3DBoxClippingType type = QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth;
  EXPECT_EQ(box->GetBoxObject(corners[0], corners[1], corners[2], corners[3], type), S_FALSE);
  EXPECT_EQ(corners[0], kX);
  EXPECT_EQ(type, QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth) << "nothing written without a box";
  // Preset to a real object because, unlike the box outputs, this one is expected to be cleared
  // when there is no master object.
  QorBaseUnknown_var root = m_owner;
  EXPECT_EQ(priv->GetRootProduct(root), S_FALSE);
  EXPECT_FALSE(root);
  EXPECT_EQ(priv->IsIsolatedFromVolumeLink(), S_FALSE);
  QorListValQorBaseUnknown_var list;
  // An entry is put in first so that the empty result shows the list being cleared, not just left
  // alone.
  list.Append(m_owner);
  EXPECT_EQ(breakouts->GetBreakoutDescriptions(list), S_OK);
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(breakouts->IsBreakoutAvailable(), 1);
  EXPECT_FALSE(QorZeb3DClippingTestHooks::InfoOf(m_owner, "QorZeb3DClippingInfo")) << "reads make no clipping";
}

// Covers the three plain values and the life of an observer's registration. The rows run on one
// clipping and build on each other, so their order is part of the test.
TEST_F(ClippingAdapterTest, TheValuesOfTheClippingAreKeptAndToldOnlyWhenTheyChange) {
  QorIZeb3DClipping_var clipping(m_owner);
  QorIZeb3DClippingObservable_var observable(m_owner);
  // The observer exists only as a temporary of this statement. Registration succeeds, but the
  // object is dead before the first change, so no line beginning with "a:" may appear later.
  ASSERT_EQ(observable->AddObserver(NewObserver("a")), S_OK);  // gone at once: forgotten
  QorIZeb3DClippingObserver_var observer = NewObserver("b");
  ASSERT_EQ(observable->AddObserver(observer), S_OK);
  EXPECT_EQ(observable->AddObserver(observer), S_FALSE);
  EXPECT_EQ(observable->AddObserver(QorIZeb3DClippingObserver_var()), E_INVALIDARG);

  // Each row holds one write, its result and the line it should cause. Any nonzero activation is
  // kept as 1: the first row writes 7, so writing 1 next finds the value in place and answers
  // S_FALSE. The sag must be finite and not negative, and its repeat of 0.25 is likewise no
  // change.
  struct Case {
    const char* what;
    HRESULT (*write)(QorIZeb3DClipping*);
    HRESULT expected;
    const char* told;  // null: nobody told
  } cases[] = {
      {"activate", [](QorIZeb3DClipping* c) { return c->SetActivation(7); }, S_OK, "b:Modified0(Owner.1)"},
      {"activate again", [](QorIZeb3DClipping* c) { return c->SetActivation(1); }, S_FALSE, nullptr},
      {"outside", [](QorIZeb3DClipping* c) { return c->SetClipINorOUT(0); }, S_OK, "b:ClipINorOUT(Owner.1)"},
      {"outside again", [](QorIZeb3DClipping* c) { return c->SetClipINorOUT(0); }, S_FALSE, nullptr},
      {"sag", [](QorIZeb3DClipping* c) { return c->SetSAG3D(0.25); }, S_OK, "b:SAG3D(Owner.1)"},
      {"same sag", [](QorIZeb3DClipping* c) { return c->SetSAG3D(0.25); }, S_FALSE, nullptr},
      {"negative sag", [](QorIZeb3DClipping* c) { return c->SetSAG3D(-1.0); }, E_INVALIDARG, nullptr},
      {"sag not a number", [](QorIZeb3DClipping* c) { return c->SetSAG3D(std::numeric_limits<double>::quiet_NaN()); },
       E_INVALIDARG, nullptr},
      {"infinite sag", [](QorIZeb3DClipping* c) { return c->SetSAG3D(std::numeric_limits<double>::infinity()); },
       E_INVALIDARG, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared per row, so that the comparison covers only what this one write told.
    g_told.clear();
    EXPECT_EQ(c.write(clipping), c.expected);
    EXPECT_EQ(g_told, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
  }
  // Reads 1 although 7 was written, and the sag is still 0.25 after three refused values.
  EXPECT_EQ(clipping->GetActivation(), 1);
  EXPECT_EQ(clipping->GetClipINorOUT(), 0);
  EXPECT_EQ(clipping->GetSAG3D(), 0.25);

  EXPECT_EQ(observable->RemoveObserver(observer), S_OK);
  EXPECT_EQ(observable->RemoveObserver(observer), S_FALSE);
  g_told.clear();
  // The rows left the activation at 1, so this is a real change. Had it been 0 already, the empty
  // log would say nothing about the removed observer.
  EXPECT_EQ(clipping->SetActivation(0), S_OK);
  EXPECT_TRUE(g_told.empty()) << "a removed observer is not told";
}

// Links are numbered from 1 in the order of adding. The test follows two of them through adding,
// reading, bad indices, volume results, the death of a linked object and removal.
TEST_F(ClippingAdapterTest, SpaceObjectsAreLinkedByReferenceWithTheStatusOfTheirVolumeResult) {
  QorIZeb3DClipping_var clipping(m_owner);
  QorIZeb3DClippingPrivate_var priv(m_owner);
  QorIZeb3DClippingObserver_var observer = NewObserver("o");
  QorIZeb3DClippingObservable_var(m_owner)->AddObserver(observer);
  QorBaseUnknown_var first = QorFeatObject::CreateFeature("ClipTestSpace", "", "Space.1");
  QorBaseUnknown_var second = QorFeatObject::CreateFeature("ClipTestSpace", "", "Space.2");

  EXPECT_EQ(clipping->CheckSpaceObjectLinkBeforeStore(QorBaseUnknown_var()), E_INVALIDARG);
  EXPECT_EQ(clipping->CheckSpaceObjectLinkBeforeStore(m_owner), E_FAIL) << "the clipped object itself";
  EXPECT_EQ(clipping->CheckSpaceObjectLinkBeforeStore(first), S_OK);
  EXPECT_EQ(clipping->AddSpaceObjectLink(first), S_OK);
  EXPECT_EQ(clipping->AddSpaceObjectLink(second), S_OK);
  EXPECT_EQ(clipping->AddSpaceObjectLink(first), S_FALSE) << "linked already";
  // Adding refuses the clipped object just as the check before storing does, and the count below
  // stays at 2.
  EXPECT_EQ(clipping->AddSpaceObjectLink(m_owner), E_FAIL);
  EXPECT_EQ(clipping->GetSpaceObjectLinkCount(), 2);
  // Five calls were made but two lines are expected: the repeated link and the refused owner add
  // nothing to the log.
  EXPECT_EQ(g_told, (std::vector<std::string>{"o:SetLink(Owner.1, 1)", "o:SetLink(Owner.1, 2)"}));

  QorBaseUnknown_var found;
  EXPECT_EQ(clipping->GetSpaceObjectLink(2, found), S_OK);
  EXPECT_EQ(found.Get(), second.Get());
  EXPECT_EQ(priv->GetSpaceObjectDescription(1, found), S_OK);
  EXPECT_EQ(found.Get(), first.Get());
  // With two links the valid indices are 1 and 2, so 0 and 3 are the nearest values outside and -1
  // covers negatives.
  for (int outside : {0, 3, -1}) {
    SCOPED_TRACE(outside);
    // A value no call here would store, so a write to the output on failure would show.
    int status = 99;
    EXPECT_EQ(clipping->GetSpaceObjectLink(outside, found), E_INVALIDARG);
    EXPECT_EQ(clipping->GetSpaceObjectLinkStatus(outside, status), E_INVALIDARG);
    EXPECT_EQ(status, 99);
    EXPECT_EQ(clipping->CheckSpaceObjectLinkWhenStored(outside), E_INVALIDARG);
    EXPECT_EQ(clipping->RemoveSpaceObjectLink(outside), E_INVALIDARG);
    EXPECT_EQ(priv->SetVolumeResultErrorStatus(outside, 1, 1), E_INVALIDARG);
  }

  g_told.clear();
  // The third argument is the status that `GetSpaceObjectLinkStatus` reads back, here 3; the
  // fourth is a detail that is passed to the observers.
  EXPECT_EQ(priv->SetVolumeResultErrorStatus(2, 3, 4), S_OK);
  EXPECT_EQ(priv->SetVolumeResultErrorStatus(2, 3, 4), S_FALSE);
  int status = 0;
  EXPECT_EQ(clipping->GetSpaceObjectLinkStatus(2, status), S_OK);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(priv->RemoveAllVolumeResults(), S_OK);
  EXPECT_EQ(priv->RemoveAllVolumeResults(), S_FALSE);
  EXPECT_EQ(clipping->GetSpaceObjectLinkStatus(2, status), S_OK);
  EXPECT_EQ(status, 0);
  // Clearing all volume results tells one line per link that really changed. Link 1 was still at
  // 0,0, so only link 2 is told, with its status and detail back at zero.
  EXPECT_EQ(g_told, (std::vector<std::string>{"o:VolumeStatus(Owner.1, 2,3,4)", "o:VolumeStatus(Owner.1, 2,0,0)"}));

  // The link does not keep its object alive.
  second = nullptr;
  // `second` was the last strong reference to Space.2, since `found` last received the first
  // object. The dead object's link keeps its place: index 2 is still in range and answers E_FAIL,
  // not E_INVALIDARG.
  EXPECT_EQ(clipping->CheckSpaceObjectLinkWhenStored(1), S_OK);
  EXPECT_EQ(clipping->CheckSpaceObjectLinkWhenStored(2), E_FAIL);
  // Preset so that the check below can see the output being cleared when the linked object is
  // gone.
  found = m_owner;
  EXPECT_EQ(clipping->GetSpaceObjectLink(2, found), E_FAIL);
  EXPECT_FALSE(found);

  g_told.clear();
  // After this the one remaining link is that of the dead object. It still counts as 1, and
  // removing all links is still a change that is told once.
  EXPECT_EQ(clipping->RemoveSpaceObjectLink(1), S_OK);
  EXPECT_EQ(clipping->GetSpaceObjectLinkCount(), 1);
  EXPECT_EQ(clipping->RemoveAllSpaceObjectLink(), S_OK);
  EXPECT_EQ(clipping->RemoveAllSpaceObjectLink(), S_FALSE);
  EXPECT_EQ(clipping->GetSpaceObjectLinkCount(), 0);
  EXPECT_EQ(g_told, (std::vector<std::string>{"o:RemoveLink(Owner.1, 1)", "o:RemoveAllLinks(Owner.1)"}));
}

// Each row tries four corners and a type on the same clipping. The refused rows come first, while
// no box is kept yet, and the accepted ones follow.
TEST_F(ClippingAdapterTest, TheBoxIsKeptOnlyWhenItsCornersEncloseAVolume) {
  QorIZeb3DBoxClipping_var box(m_owner);
  QorIZeb3DClippingObserver_var observer = NewObserver("o");
  QorIZeb3DClippingObservable_var(m_owner)->AddObserver(observer);
  using Type = QorIZeb3DBoxClipping::QorZeb3DBoxClippingType;
  // A parallelepiped needs three independent edges from its first corner: with (5,5,0) as the last
  // corner all edges lie in z = 0 and the volume is zero. A view-depth box needs three corners
  // that span a plane and a fourth off it: (3,4,0) gives no depth, and 0, 10 and 20 along X span
  // no plane. (1,1,-5) is accepted, so the depth may lie on either side and need not start at a
  // corner.
  struct Case {
    const char* what;
    QorMathPoint corners[4];
    Type type;
    HRESULT expected;
  } cases[] = {
      {"undefined type", {kO, kX, kY, kZ}, QorIZeb3DBoxClipping::QorZeb3DBoxUndefined, E_INVALIDARG},
      {"unknown type", {kO, kX, kY, kZ}, static_cast<Type>(9), E_INVALIDARG},
      {"flat parallelepiped",
       {kO, kX, kY, QorMathPoint(5, 5, 0)},
       QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped,
       E_INVALIDARG},
      {"one corner four times", {kX, kX, kX, kX}, QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped, E_INVALIDARG},
      {"frame without depth",
       {kO, kX, kY, QorMathPoint(3, 4, 0)},
       QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth,
       E_INVALIDARG},
      {"frame on a line",
       {kO, kX, QorMathPoint(20, 0, 0), kZ},
       QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth,
       E_INVALIDARG},
      {"parallelepiped", {kO, kX, kY, kZ}, QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped, S_OK},
      {"the same again", {kO, kX, kY, kZ}, QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped, S_FALSE},
      {"view depth", {kO, kX, kY, QorMathPoint(1, 1, -5)}, QorIZeb3DBoxClipping::QorZeb3DBoxViewDepth, S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_told.clear();
    EXPECT_EQ(box->SetBoxObject(c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.type), c.expected);
    EXPECT_EQ(g_told.size(), c.expected == S_OK ? 1u : 0u);
    // No box has been stored when a row is refused, so there is nothing to read back. The S_FALSE
    // row goes on, as the box it repeats must still be readable.
    if (c.expected == E_INVALIDARG) continue;
    QorMathPoint read[4];
    Type type = QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
    EXPECT_EQ(box->GetBoxObject(read[0], read[1], read[2], read[3], type), S_OK);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read[i], c.corners[i]);
    EXPECT_EQ(type, c.type);
    EXPECT_TRUE(box->HasBoxObject());
  }
  g_told.clear();
  // As for the clipping's own activation, a nonzero value is kept as 1, so 2 followed by 1 is one
  // change and one notification.
  EXPECT_EQ(box->SetBoxActivation(2), S_OK);
  EXPECT_EQ(box->SetBoxActivation(1), S_FALSE);
  EXPECT_EQ(box->GetBoxActivation(), 1);
  EXPECT_EQ(g_told, (std::vector<std::string>{"o:Modified0(Owner.1)"}));
  EXPECT_EQ(QorIZeb3DClipping_var(m_owner)->GetActivation(), 0) << "the box has its own activation";
}

// The first half checks which planes and profiles make a breakout, the second how the clipping
// keeps, orders and announces breakouts.
TEST_F(ClippingAdapterTest, BreakoutsAreMadeFromAPlaneAndAClosedProfileAndKeptInOrder) {
  QorIZebBreakoutClippingManager_var manager(m_owner);
  // `a2` has the coordinates of `a` but is another object, so a profile ending with it is
  // recognised as closed by value, not by address.
  QorMathPoint2D a(0, 0), b(10, 0), c(10, 10), d(0, 10), a2(0, 0);
  const QorMathPlane plane(kO, QorMathVector(1, 0, 0), QorMathVector(0, 0, 1));
  // Both directions lie along X, so they span no plane and define no normal.
  const QorMathPlane invalid(kO, QorMathVector(1, 0, 0), QorMathVector(2, 0, 0));
  // `points` is the number of points kept, which can be less than the number given: a, b, c, a2
  // closes on its start and keeps 3. The profile a, a, b, b has four entries but only two
  // different points, too few to enclose an area.
  struct Case {
    const char* what;
    const QorMathPlane* plane;
    std::vector<QorMathPoint2D*> profile;
    int points;  // 0: no breakout
  } cases[] = {
      {"invalid plane", &invalid, {&a, &b, &c}, 0},
      {"two points", &plane, {&a, &b}, 0},
      {"a null point", &plane, {&a, nullptr, &b, &c}, 0},
      {"a point repeated", &plane, {&a, &a, &b, &b}, 0},
      {"closed by its first point", &plane, {&a, &b, &c, &a2}, 3},
      {"square", &plane, {&a, &b, &c, &d}, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    QorListPtrQorMathPoint2D profile;
    // The list takes bare pointers to the local points, so those must outlive their use through
    // it.
    for (QorMathPoint2D* point : k.profile) profile.Append(point);
    QorIZebBreakoutDescription_var breakout = manager->CreateBreakout(*k.plane, profile);
    if (k.points == 0) {
      EXPECT_FALSE(breakout);
      continue;
    }
    ASSERT_TRUE(breakout);
    EXPECT_EQ(breakout->GetProfilePointCount(), k.points);
    QorMathPoint2D last;
    EXPECT_EQ(breakout->GetProfilePoint(k.points, last), S_OK);
    // Breakout points count from 1 and the vector from 0. In the closed profile, point 3 is thus
    // compared with element 2, which is `c` and not the closing `a2`.
    EXPECT_EQ(last, *k.profile[static_cast<std::size_t>(k.points - 1)]);
    EXPECT_EQ(breakout->GetProfilePoint(k.points + 1, last), E_INVALIDARG);
    QorMathPlane read;
    EXPECT_EQ(breakout->GetBreakoutPlane(read), S_OK);
    // The plane is spanned by X and Z, so Y is the one component of its normal that is not zero.
    EXPECT_EQ(read.GetNormal().GetY(), plane.GetNormal().GetY());
  }

  QorListPtrQorMathPoint2D square;
  for (QorMathPoint2D* point : {&a, &b, &c, &d}) square.Append(point);
  // Two breakouts from the same plane and profile. Both can be added below, so a duplicate is
  // judged by the object and not by its geometry.
  QorIZebBreakoutDescription_var first = manager->CreateBreakout(plane, square);
  QorIZebBreakoutDescription_var second = manager->CreateBreakout(plane, square);
  QorIZeb3DClippingObserver_var observer = NewObserver("o");
  QorIZeb3DClippingObservable_var(m_owner)->AddObserver(observer);
  // Added in the reverse of the order of creation, so that the listing shows the order of adding.
  EXPECT_EQ(manager->AddBreakout(second), S_OK);
  EXPECT_EQ(manager->AddBreakout(first), S_OK);
  EXPECT_EQ(manager->AddBreakout(first), S_FALSE);
  EXPECT_EQ(manager->AddBreakout(QorIZebBreakoutDescription_var()), E_INVALIDARG);
  // Sends the breakout notification although nothing changed, which accounts for one of the lines
  // counted at the end.
  EXPECT_EQ(QorIZebBreakoutModificationSender_var(m_owner)->FireBreakoutModifEvent(), S_OK);
  QorListValQorBaseUnknown_var listed;
  EXPECT_EQ(manager->GetBreakoutDescriptions(listed), S_OK);
  ASSERT_EQ(listed.Size(), 2);
  // Both sides are compared as base-object pointers, because the pointer of the breakout interface
  // need not be the same address.
  EXPECT_EQ(listed[1].Get(), QorBaseUnknown_var(second).Get());
  EXPECT_EQ(listed[2].Get(), QorBaseUnknown_var(first).Get());
  EXPECT_EQ(manager->RemoveBreakout(second), S_OK);
  EXPECT_EQ(manager->RemoveBreakout(second), S_FALSE);
  EXPECT_EQ(manager->RemoveBreakout(QorIZebBreakoutDescription_var()), E_INVALIDARG);
  EXPECT_EQ(manager->GetBreakoutDescriptions(listed), S_OK);
  EXPECT_EQ(listed.Size(), 1) << "the list is emptied first";
  // Four lines: two additions, the explicit event and one removal. The repeated and null calls
  // tell nothing.
  EXPECT_EQ(g_told, std::vector<std::string>(4, "o:Modified7(Owner.1)"));
}

// A link with a nonzero status is prepared first, since otherwise isolating would have no volume
// result to drop.
TEST_F(ClippingAdapterTest, TheMasterObjectIsTheRootProductAndIsolationDropsTheVolumeResults) {
  QorIZeb3DClippingPrivate_var priv(m_owner);
  QorBaseUnknown_var master = QorFeatObject::CreateFeature("ClipTestProduct", "", "Product.1");
  QorBaseUnknown_var space = QorFeatObject::CreateFeature("ClipTestSpace");
  ASSERT_EQ(QorIZeb3DClipping_var(m_owner)->AddSpaceObjectLink(space), S_OK);
  ASSERT_EQ(priv->SetVolumeResultErrorStatus(1, 2, 0), S_OK);
  EXPECT_EQ(priv->SetMasterObj(master), S_OK);
  QorBaseUnknown_var root;
  EXPECT_EQ(priv->GetRootProduct(root), S_OK);
  EXPECT_EQ(root.Get(), master.Get());
  // `root` is a strong reference to the same product, so it has to be released along with `master`
  // before the weak link can be seen to lapse.
  root = nullptr;
  master = nullptr;
  EXPECT_EQ(priv->GetRootProduct(root), S_FALSE) << "the master object is held weakly";

  EXPECT_EQ(priv->IsolateFromVolumeLink(), S_OK);
  EXPECT_EQ(priv->IsolateFromVolumeLink(), S_FALSE);
  // S_OK means isolated and S_FALSE not isolated. Both are success codes, so a caller must compare
  // with S_OK and not use `SUCCEEDED`.
  EXPECT_EQ(priv->IsIsolatedFromVolumeLink(), S_OK);
  int status = -1;
  // Isolation keeps the link itself: index 1 is still valid, and only its status goes from 2 back
  // to 0.
  EXPECT_EQ(QorIZeb3DClipping_var(m_owner)->GetSpaceObjectLinkStatus(1, status), S_OK);
  EXPECT_EQ(status, 0);
}

// Two other features serve the clipping of `m_owner`, one under the default name and one under its
// own. The second half then lets the owner die while both adapters are still held.
TEST_F(ClippingAdapterTest, EveryAdapterOfOneOwnerUnderOneNameSeesOneClippingThatGoesWithTheOwner) {
  g_remoteOwner = m_owner;
  QorBaseUnknown_var user = QorFeatObject::CreateFeature("ClipTestUser");
  QorBaseUnknown_var named = QorFeatObject::CreateFeature("ClipTestNamedUser");
  QorIZeb3DClipping_var remote(user);
  QorIZeb3DClipping_var other(named);
  ASSERT_TRUE(remote && other);
  EXPECT_EQ(remote->SetActivation(1), S_OK);
  EXPECT_EQ(QorIZeb3DClipping_var(m_owner)->GetActivation(), 1) << "the owner's own clipping";
  EXPECT_EQ(other->GetActivation(), 0) << "another name, another clipping";
  EXPECT_EQ(other->SetSAG3D(2.0), S_OK);
  EXPECT_EQ(remote->GetSAG3D(), 0.0);
  EXPECT_TRUE(QorZeb3DClippingTestHooks::InfoOf(m_owner, "QorZeb3DClippingInfo"));
  EXPECT_TRUE(QorZeb3DClippingTestHooks::InfoOf(m_owner, "OtherClipping"));

  // A breakout kept by the owner's clipping goes with the owner.
  QorMathPoint2D a(0, 0), b(1, 0), c(0, 1);
  QorListPtrQorMathPoint2D profile;
  for (QorMathPoint2D* point : {&a, &b, &c}) profile.Append(point);
  QorIZebBreakoutClippingManager_var manager(m_owner);
  {
    // The inner scope ends the test's own reference to the breakout, leaving it to the clipping.
    // If it outlived the owner, the live-object count in `TearDown` would show it.
    QorIZebBreakoutDescription_var breakout = manager->CreateBreakout(QorMathOIJ, profile);
    ASSERT_EQ(manager->AddBreakout(breakout), S_OK);
  }
  // This smart pointer was obtained from the owner and would keep it alive, so it must go before
  // `m_owner` is released.
  manager = nullptr;
  // Held weakly, so that watching the information feature does not itself prolong its life.
  QorBaseUnknown_WR info = QorZeb3DClippingTestHooks::InfoOf(m_owner, "QorZeb3DClippingInfo");
  m_owner = nullptr;
  EXPECT_TRUE(info.IsNull());
  // Without its owner, the remote adapter has no clipping.
  EXPECT_EQ(remote->GetActivation(), 0);
  // The user feature is still alive and its adapter still answers; it is the lost owner alone that
  // turns the write into E_FAIL.
  EXPECT_EQ(remote->SetActivation(1), E_FAIL);
}

// The same checks run for two kinds of unusable owner, switched under one adapter by reassigning
// `g_remoteOwner`.
TEST_F(ClippingAdapterTest, AnOwnerThatIsNoFeatureOrNoOwnerGivesTheDefaultsAndRefusesEveryChange) {
  QorBaseUnknown_var plain = NewComponent();
  QorBaseUnknown_var user = QorFeatObject::CreateFeature("ClipTestUser");
  QorIZeb3DClipping_var clipping(user);
  QorIZeb3DBoxClipping_var box(user);
  for (QorBaseUnknown* owner : {plain.Get(), static_cast<QorBaseUnknown*>(nullptr)}) {
    SCOPED_TRACE(owner ? "plain component" : "no owner");
    g_remoteOwner = owner;
    EXPECT_EQ(clipping->SetActivation(1), E_FAIL);
    EXPECT_EQ(clipping->SetClipINorOUT(0), E_FAIL);
    EXPECT_EQ(clipping->SetSAG3D(1.0), E_FAIL);
    EXPECT_EQ(clipping->AddSpaceObjectLink(QorFeatObject::CreateFeature("ClipTestSpace")), E_FAIL);
    EXPECT_EQ(clipping->GetActivation(), 0);
    EXPECT_EQ(clipping->GetClipINorOUT(), 1);
    EXPECT_EQ(box->SetBoxObject(kO, kX, kY, kZ, QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped), E_FAIL);
    EXPECT_EQ(box->SetBoxActivation(1), E_FAIL);
    EXPECT_FALSE(box->HasBoxObject());
    // The one answer that differs between the two owners: a plain component is an owner for which
    // nothing was withdrawn and gives 1, while no owner at all gives 0.
    EXPECT_EQ(box->IsBoxClippingAvailable(), owner ? 1 : 0);
  }
  EXPECT_EQ(QorZeb3DClippingTestHooks::SetBoxClippingAvailable(plain, "QorZeb3DClippingInfo", false), E_FAIL);
}

// Each row pairs a failure switch with the operation it guards and a check of the state
// afterwards. The link and the kept breakout are set up first, so that each call would succeed if
// its switch were not set.
TEST_F(ClippingAdapterTest, AFailingOperationChangesNothingAndTellsNobody) {
  QorIZeb3DClipping_var clipping(m_owner);
  QorIZeb3DBoxClipping_var box(m_owner);
  QorIZeb3DClippingPrivate_var priv(m_owner);
  QorIZebBreakoutClippingManager_var manager(m_owner);
  QorIZeb3DClippingObserver_var observer = NewObserver("o");
  QorIZeb3DClippingObservable_var observable(m_owner);
  ASSERT_EQ(observable->AddObserver(observer), S_OK);
  QorBaseUnknown_var space = QorFeatObject::CreateFeature("ClipTestSpace");
  ASSERT_EQ(clipping->AddSpaceObjectLink(space), S_OK);
  QorMathPoint2D a(0, 0), b(1, 0), c(0, 1);
  QorListPtrQorMathPoint2D profile;
  for (QorMathPoint2D* point : {&a, &b, &c}) profile.Append(point);
  QorIZebBreakoutDescription_var kept = manager->CreateBreakout(QorMathOIJ, profile);
  ASSERT_EQ(manager->AddBreakout(kept), S_OK);
  // Made but not added, so the AddBreakout row would change the list from one entry to two if it
  // went through.
  QorIZebBreakoutDescription_var fresh = manager->CreateBreakout(QorMathOIJ, profile);
  QorIZeb3DClippingObserver_var newcomer = NewObserver("n");

  // The calls capture the test's locals, hence `std::function` and not a plain function pointer.
  // Observers cannot be listed, so their rows use the opposite operation: removing the newcomer
  // answers S_FALSE if it never got in, and adding the old observer answers S_FALSE if it is still
  // registered.
  struct Case {
    QorFailureSwitch* fail;
    std::function<HRESULT()> call;
    std::function<bool()> unchanged;
  } cases[] = {
      {&QorZeb3DClippingTestSwitches::SetActivation, [&] { return clipping->SetActivation(1); },
       [&] { return clipping->GetActivation() == 0; }},
      {&QorZeb3DClippingTestSwitches::AddSpaceObjectLink,
       [&] { return clipping->AddSpaceObjectLink(QorBaseUnknown_var(observer)); },
       [&] { return clipping->GetSpaceObjectLinkCount() == 1; }},
      {&QorZeb3DClippingTestSwitches::SetBoxObject,
       [&] { return box->SetBoxObject(kO, kX, kY, kZ, QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped); },
       [&] { return !box->HasBoxObject(); }},
      {&QorZeb3DClippingTestSwitches::SetBoxActivation, [&] { return box->SetBoxActivation(1); },
       [&] { return box->GetBoxActivation() == 0; }},
      {&QorZeb3DClippingTestSwitches::SetVolumeResultErrorStatus,
       [&] { return priv->SetVolumeResultErrorStatus(1, 5, 5); },
       [&] {
         // Starts at -1, so that a status of 0 must have come from the clipping.
         int status = -1;
         return SUCCEEDED(clipping->GetSpaceObjectLinkStatus(1, status)) && status == 0;
       }},
      {&QorZeb3DClippingTestSwitches::SetMasterObj, [&] { return priv->SetMasterObj(space); },
       [&] {
         QorBaseUnknown_var root;
         return priv->GetRootProduct(root) == S_FALSE;
       }},
      {&QorZeb3DClippingTestSwitches::IsolateFromVolumeLink, [&] { return priv->IsolateFromVolumeLink(); },
       [&] { return priv->IsIsolatedFromVolumeLink() == S_FALSE; }},
      {&QorZeb3DClippingTestSwitches::RemoveAllVolumeResults, [&] { return priv->RemoveAllVolumeResults(); },
       [] { return true; }},
      {&QorZeb3DClippingTestSwitches::AddObserver, [&] { return observable->AddObserver(newcomer); },
       [&] { return observable->RemoveObserver(newcomer) == S_FALSE; }},
      {&QorZeb3DClippingTestSwitches::RemoveObserver, [&] { return observable->RemoveObserver(observer); },
       [&] { return observable->AddObserver(observer) == S_FALSE; }},
      {&QorZeb3DClippingTestSwitches::AddBreakout, [&] { return manager->AddBreakout(fresh); },
       [&] {
         QorListValQorBaseUnknown_var listed;
         manager->GetBreakoutDescriptions(listed);
         return listed.Size() == 1;
       }},
      {&QorZeb3DClippingTestSwitches::RemoveBreakout, [&] { return manager->RemoveBreakout(kept); },
       [&] {
         QorListValQorBaseUnknown_var listed;
         manager->GetBreakoutDescriptions(listed);
         // One entry means that the kept breakout is still there; a removal would have left none.
         return listed.Size() == 1;
       }},
      {&QorZeb3DClippingTestSwitches::FireBreakoutModifEvent,
       [&] { return QorIZebBreakoutModificationSender_var(m_owner)->FireBreakoutModifEvent(); }, [] { return true; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.fail->Name());
    // The observer was registered before the link and the breakout were added, so the log already
    // has lines that must not count against the first row.
    g_told.clear();
    k.fail->FailNext();
    EXPECT_EQ(k.call(), E_FAIL);
    EXPECT_TRUE(g_told.empty());
    // Disarmed before the check, which itself calls adapter operations, and so that nothing stays
    // set for the following rows.
    k.fail->Reset();
    EXPECT_TRUE(k.unchanged());
  }
}

TEST_F(ClippingAdapterTest, TheAvailabilityOfBoxesAndBreakoutsCanBeWithdrawnPerOwner) {
  // Nothing has been written to this owner yet, and the hook still answers S_OK: unlike the
  // readers, it makes the clipping when there is none.
  ASSERT_EQ(QorZeb3DClippingTestHooks::SetBoxClippingAvailable(m_owner, "QorZeb3DClippingInfo", false), S_OK);
  EXPECT_EQ(QorIZeb3DBoxClipping_var(m_owner)->IsBoxClippingAvailable(), 0);
  // Boxes and breakouts have separate flags, so withdrawing one leaves the other at 1.
  EXPECT_EQ(QorIZebBreakoutClippingManager_var(m_owner)->IsBreakoutAvailable(), 1);
  ASSERT_EQ(QorZeb3DClippingTestHooks::SetBreakoutAvailable(m_owner, "QorZeb3DClippingInfo", false), S_OK);
  EXPECT_EQ(QorIZebBreakoutClippingManager_var(m_owner)->IsBreakoutAvailable(), 0);
  // A second feature of the same late type keeps its availability, as the flag belongs to one
  // owner's clipping and not to the type.
  QorBaseUnknown_var other = QorFeatObject::CreateFeature("ClipTestOwner");
  EXPECT_EQ(QorIZeb3DBoxClipping_var(other)->IsBoxClippingAvailable(), 1);
}

TEST_F(ClippingAdapterTest, TheAdapterHasAMetaObjectOfItsOwnOverTheClippingInterface) {
  QorMetaClass* meta = QorZeb3DClippingAdapter::MetaObject();
  EXPECT_STREQ(meta->GetName(), "QorZeb3DClippingAdapter");
  // The adapter itself is declared as an implementation, whereas the classes derived from it above
  // are stateless extensions of a late type.
  EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_Implementation);
  EXPECT_EQ(meta->GetBase(), QorIZeb3DClipping::MetaObject());
  // `GetClippingOwner` is pure virtual, so the adapter cannot be instantiated alone and its
  // creation function has only null to answer.
  EXPECT_EQ(QorZeb3DClippingAdapter::CreateItself(), nullptr) << "made only as the base of its deriving class";
}
