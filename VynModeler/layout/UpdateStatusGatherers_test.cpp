// The update-status gatherers of 3D shapes, view streams and background view representations: the
// atoms they keep, whether the representation needs an update, the update, the recorded
// representation-reference status, and the root feature a 3D shape brings in at first use.
#include "QorIOmbMasterSDUpdateStatus.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynNotifManager.h"
#include "QorIZebComponentActivation.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorIZebUpdateStatusGatherer.h"

#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMComponent.h"
#include "QorPLMTestSwitches.h"
#include "QorSpecObjectUpdates.h"

#include "VynActivationDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// Something that is neither an atom nor a manager.
class GathererTestPlain : public QorBaseUnknown {
  QOR_DECLARE_CLASS(GathererTestPlain)
};
QOR_IMPLEMENT_CLASS(GathererTestPlain, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

template <class C>
QorBaseUnknown_var Make(const std::string& iLabel) {
  // The new object comes with a reference of its own and the handle takes another, so Release
  // leaves the handle as the owner. The handle has to exist before Release, or the object could be
  // gone before it is returned.
  auto* object = new C;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(object));
  object->Release();
  QorOMRecorder::SetLabel(handle, iLabel);
  return handle;
}
/// An atom of its own: answers whether it needs an update as told, and records what it is asked.
QorBaseUnknown_var MakeAtom(const std::string& iLabel, bool iNeeds = false) {
  QorBaseUnknown_var atom;
  // New fills the handle and returns the object itself, through which tracing is switched on.
  // Without tracing the tests could not tell which atoms were asked, nor in what order.
  VynStatusAtom::New(atom, iLabel, iNeeds)->traced = true;
  return atom;
}

/// The three kinds of representation that have a gatherer.
enum class Kind { Shape3D, ViewStream, BackgroundViewRep };
// The name only goes into failure messages, so that a failing pass of a loop over the kinds can be
// told from the others.
struct KindCase {
  Kind kind;
  const char* name;
};
const KindCase kKinds[] = {{Kind::Shape3D, "3D shape"},
                           {Kind::ViewStream, "view stream"},
                           {Kind::BackgroundViewRep, "background view representation"}};

// Builds representations and keeps the references they come from for the length of a test. A 3D
// shape needs special care in the helpers, because its first use deals with its root feature and
// can leave log lines or trace entries that a test would otherwise count as its own.
class GathererTest : public VynSessionTest {
 protected:
  void SetUp() override { VynSessionTest::SetUp(); }
  void TearDown() override {
    // The references go before the base class tears the session down, since it checks that nothing
    // is left.
    m_references.clear();
    VynSessionTest::TearDown();
  }

  /// A representation of a kind, from a new reference of the session (kept by the test).
  QorBaseUnknown_var Representation(Kind iKind) {
    QorBaseUnknown_var reference = iKind == Kind::Shape3D      ? NewSupplementalGeometry()
                                   : iKind == Kind::ViewStream ? NewView()
                                                               : NewSheet();
    // Holding the reference until TearDown means that a caller can work with the representation
    // alone and need not keep the reference itself.
    m_references.push_back(reference);
    return QorIVynCoreRefWithStream_var(reference)->GetStreamRep();
  }
  /// A representation of a kind without atoms: a 3D shape without root feature, which it would
  /// gather at first use.
  QorBaseUnknown_var AtomlessRepresentation(Kind iKind) {
    QorBaseUnknown_var representation = Representation(iKind);
    // Only a shape has a root feature to take away. Both the core view feature and the authoring
    // view are cleared, so that first use finds no root; the other kinds start without atoms
    // anyway.
    if (iKind == Kind::Shape3D) {
      QorCoreTestHooks::RemoveCoreViewFeature(representation);
      QorCoreTestHooks::SetAuthView(representation, nullptr);
    }
    return representation;
  }
  /// The gatherer of a new representation, past a shape's first use (which gathers its root feature).
  QorIZebUpdateStatusGatherer_var ReadyGatherer(Kind iKind) {
    QorIZebUpdateStatusGatherer_var gatherer(Representation(iKind));
    // SetStatus counts as a first use, just as GetStatus and ApplyStatus do. The log is cleared
    // afterwards because a root that is no atom leaves a refusal line there, which would upset the
    // tests that count lines.
    gatherer->SetStatus();
    QorOMLog::Clear();
    return gatherer;
  }
  static QorBaseUnknown_var RootFeatureOf(const QorBaseUnknown_var& iShape) {
    return QorCoreTestHooks::CoreViewFeatureOf(iShape);
  }
  static int RepRefStatus(QorBaseUnknown* iRepresentation) {
    // The start value shows through when the service writes nothing, so -1 reads as "nothing
    // recorded". After SetStatus the answer is 0, and after ApplyStatus it is 1. The result code
    // of the service is not looked at.
    int status = -1;
    QorPLMClientCoreRepRefServices::GetRepRefStatus(iRepresentation, status);
    return status;
  }

 private:
  std::vector<QorBaseUnknown_var> m_references;
};

}  // namespace

TEST_F(GathererTest, EveryRepresentationKindAnswersTheGatherer) {
  for (const KindCase& c : kKinds) {
    QorBaseUnknown_var representation = Representation(c.kind);
    ASSERT_TRUE(representation) << c.name;
    EXPECT_TRUE(QorIZebUpdateStatusGatherer_var(representation)) << c.name;
  }
  // A reference itself has none.
  EXPECT_FALSE(QorIZebUpdateStatusGatherer_var(NewView()));
}

// Adding a known atom again answers S_OK, the same as the first time, so the return value does not
// reveal a duplicate. The trace does: a single NeedsUpdate entry after two adds proves that the
// atom is held once. Removal does tell the cases apart, with S_OK for a held atom and S_FALSE for
// one that is no longer there.
TEST_F(GathererTest, AnAtomIsKeptOnceAndRemovedOnce) {
  for (const KindCase& c : kKinds) {
    QorIZebUpdateStatusGatherer_var gatherer = ReadyGatherer(c.kind);
    QorBaseUnknown_var atom = MakeAtom("Atom.1");
    EXPECT_EQ(gatherer->AddStatusAtom(atom), S_OK) << c.name;
    // The same component through another pointer is the same atom.
    QorIZebUpdateStatusAtom_var asAtom(atom);
    EXPECT_EQ(gatherer->AddStatusAtom(asAtom), S_OK) << c.name;
    QorOMRecorder::Clear();
    gatherer->GetStatus(0);
    EXPECT_EQ(QorOMRecorder::Texts("trace"), (std::vector<std::string>{"NeedsUpdate(Atom.1, 0)"})) << c.name;
    EXPECT_EQ(gatherer->RemoveStatusAtom(atom), S_OK) << c.name;
    EXPECT_EQ(gatherer->RemoveStatusAtom(atom), S_FALSE) << c.name;
    QorOMRecorder::Clear();
    // With its only atom removed the gatherer has nobody to ask, so the update must leave the
    // trace empty.
    gatherer->ApplyStatus(0);
    EXPECT_TRUE(QorOMRecorder::Texts("trace").empty()) << c.name;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The kinds differ only in AddStatusAtom: a 3D shape answers E_INVALIDARG and logs a check line,
// while the other two answer S_FALSE and log nothing. RemoveStatusAtom is the same for all three,
// E_INVALIDARG with one line. A plain object and a null pointer are treated alike.
TEST_F(GathererTest, ObjectsThatAreNoAtomsAreRefusedEachGathererInItsWay) {
  struct Case {
    Kind kind;
    HRESULT add;
    int checkLines;  // for the add
  } const cases[] = {
      {Kind::Shape3D, E_INVALIDARG, 1}, {Kind::ViewStream, S_FALSE, 0}, {Kind::BackgroundViewRep, S_FALSE, 0}};
  QorBaseUnknown_var plain = Make<GathererTestPlain>("Plain.1");
  for (const Case& c : cases) {
    QorIZebUpdateStatusGatherer_var gatherer = ReadyGatherer(c.kind);
    // The cast gives both entries the same pointer type, which the braced list needs for its
    // element type to be deduced.
    for (QorBaseUnknown* object : {plain.Get(), static_cast<QorBaseUnknown*>(nullptr)}) {
      QorOMLog::Clear();
      EXPECT_EQ(gatherer->AddStatusAtom(object), c.add);
      EXPECT_EQ(CheckLines("ON POINTER :  ["), c.checkLines);
      // Cleared between the two calls so that the line counted for the removal cannot be one left
      // by the add.
      QorOMLog::Clear();
      EXPECT_EQ(gatherer->RemoveStatusAtom(object), E_INVALIDARG);
      EXPECT_EQ(CheckLines("ON POINTER :  ["), 1);
    }
  }
}

TEST_F(GathererTest, WithoutAtomsTheMasterDataStatusDecides) {
  struct Case {
    const char* status;
    bool needed;
  } const cases[] = {{"MustBeRebuilt", true}, {"UpdateToDate", false}, {"NotApplicable", false}};
  for (const KindCase& k : kKinds) {
    for (const Case& c : cases) {
      // A new representation for each status keeps one case from influencing the next. It must
      // have no atoms, because with atoms the master-data status is not what decides.
      QorBaseUnknown_var representation = AtomlessRepresentation(k.kind);
      QorPLMComponent::Of(representation)->SetUpdateStatus(c.status);
      EXPECT_EQ(QorIZebUpdateStatusGatherer_var(representation)->GetStatus(1), c.needed) << k.name << " " << c.status;
    }
  }
  // An unreadable status, and a representation without master data, need nothing.
  QorBaseUnknown_var unreadable = Representation(Kind::ViewStream);
  // The status asks for an update on purpose: a false answer can then only come from the failed
  // read, not from the status itself.
  QorPLMComponent::Of(unreadable)->SetUpdateStatus("MustBeRebuilt");
  QorPLMTestSwitches::GetUpdateStatus.FailAlways();
  EXPECT_FALSE(QorIZebUpdateStatusGatherer_var(unreadable)->GetStatus(0));
  // The switch fails each read until it is reset, so it has to be lifted before the next case,
  // which would otherwise pass for the wrong reason.
  QorPLMTestSwitches::GetUpdateStatus.Reset();
  // Drops whatever the failed read may have logged; the error check at the end is meant for the
  // representation without master data.
  QorOMLog::Clear();
  // The refusal lasts as long as this variable, here to the end of the test, and is set up before
  // the representation is made.
  auto noMasterData = VynKit::Refusal("PCCMemVYNViewStream", IID_QorIOmbMasterSDUpdateStatus);
  QorBaseUnknown_var without = Representation(Kind::ViewStream);
  QorPLMComponent::Of(without)->SetUpdateStatus("MustBeRebuilt");
  EXPECT_FALSE(QorIZebUpdateStatusGatherer_var(without)->GetStatus(0));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Atoms are asked in the order they were added, and the first that needs an update ends the
// search. Once there are atoms, the master-data status no longer counts: three atoms without need
// give false even under "MustBeRebuilt".
TEST_F(GathererTest, WithAtomsTheFirstAtomThatNeedsAnUpdateDecides) {
  struct Case {
    const char* name;
    bool needs[3];
    const char* masterStatus;
    bool needed;
    // How many atoms are asked before the answer is known. With needs {false, true, false} it is
    // 2, since the third atom is not reached; when no atom needs an update it is 3.
    int asked;
  } const cases[] = {
      {"none needs one", {false, false, false}, "UpdateToDate", false, 3},
      {"an out-of-date master status is not enough", {false, false, false}, "MustBeRebuilt", false, 3},
      {"the second one needs one", {false, true, false}, "UpdateToDate", true, 2},
      {"the first one needs one", {true, false, true}, "UpdateToDate", true, 1},
  };
  for (const KindCase& k : kKinds) {
    for (const Case& c : cases) {
      QorBaseUnknown_var representation = Representation(k.kind);
      QorPLMComponent::Of(representation)->SetUpdateStatus(c.masterStatus);
      QorIZebUpdateStatusGatherer_var gatherer(representation);
      std::vector<QorBaseUnknown_var> atoms;
      for (int i = 0; i < 3; ++i) {
        atoms.push_back(MakeAtom("Atom." + std::to_string(i + 1), c.needs[i]));
        gatherer->AddStatusAtom(atoms.back());
      }
      if (k.kind == Kind::Shape3D) gatherer->SetStatus();  // brings in the shape's root first
      // Whatever the shape's first use logged or traced is dropped here, so the trace compared
      // below holds the questions of this one GetStatus call.
      QorOMLog::Clear();
      QorOMRecorder::Clear();
      EXPECT_EQ(gatherer->GetStatus(2), c.needed) << k.name << ": " << c.name;
      std::vector<std::string> asked;
      // The 2 is the argument given to GetStatus, which each atom receives unchanged. For asked =
      // 2 the list is NeedsUpdate(Atom.1, 2), NeedsUpdate(Atom.2, 2).
      for (int i = 0; i < c.asked; ++i) asked.push_back("NeedsUpdate(Atom." + std::to_string(i + 1) + ", 2)");
      EXPECT_EQ(QorOMRecorder::Texts("trace"), asked) << k.name << ": " << c.name;
    }
  }
}

// Follows the recorded status through a whole cycle: -1 before anything is recorded, 0 after
// SetStatus, 1 after ApplyStatus. The cycle runs first without added atoms and then with two,
// where the trace also shows the order of the calls.
TEST_F(GathererTest, ApplyingHasEachAtomUpdateThenRecordsTheRepresentationAsUpToDate) {
  // The notification manager of an update is an annotation set's.
  QorBaseUnknown_var manager = NewAnnotationSet();
  QorOMRecorder::SetLabel(manager, "Manager.1");
  for (const KindCase& k : kKinds) {
    QorBaseUnknown_var representation = Representation(k.kind);
    QorIZebUpdateStatusGatherer_var gatherer(representation);
    EXPECT_EQ(RepRefStatus(representation), -1) << k.name << ": nothing recorded yet";
    EXPECT_EQ(gatherer->SetStatus(), S_OK) << k.name;
    EXPECT_EQ(RepRefStatus(representation), 0) << k.name;
    QorOMLog::Clear();  // a shape's first use refuses its root, which is no atom
    // Without atoms: the status is recorded all the same.
    EXPECT_EQ(gatherer->ApplyStatus(0), S_OK) << k.name;
    EXPECT_EQ(RepRefStatus(representation), 1) << k.name;
    // Puts the status back to 0. Without this, the 1 expected after the second ApplyStatus could
    // be a leftover of the first.
    EXPECT_EQ(gatherer->SetStatus(), S_OK) << k.name;
    EXPECT_EQ(RepRefStatus(representation), 0) << k.name;

    QorBaseUnknown_var a1 = MakeAtom("Atom.1"), a2 = MakeAtom("Atom.2");
    gatherer->AddStatusAtom(a1);
    gatherer->AddStatusAtom(a2);
    EXPECT_EQ(gatherer->SetNotifManager(manager), S_OK);
    QorOMRecorder::Clear();
    EXPECT_EQ(gatherer->ApplyStatus(1), S_OK);
    EXPECT_EQ(RepRefStatus(representation), 1) << k.name;
    // View streams and background representations hand the manager to each atom first.
    const std::vector<std::string> expected =
        k.kind == Kind::Shape3D
            ? std::vector<std::string>{"ApplyUpdate(Atom.1, 1)", "ApplyUpdate(Atom.2, 1)"}
            : std::vector<std::string>{"SetNotifManager(Atom.1, Manager.1)", "ApplyUpdate(Atom.1, 1)",
                                       "SetNotifManager(Atom.2, Manager.1)", "ApplyUpdate(Atom.2, 1)"};
    // The trace pins the order too: each atom gets the manager directly before its own update, not
    // all managers first and then all updates.
    EXPECT_EQ(QorOMRecorder::Texts("trace"), expected) << k.name;
    EXPECT_TRUE(QorOMLog::Errors().empty()) << k.name;
  }
}

TEST_F(GathererTest, TheNotificationManagerIsKeptWeaklyAndOnlyWhenItIsOne) {
  QorIZebUpdateStatusGatherer_var gatherer(Representation(Kind::ViewStream));
  QorBaseUnknown_var atom = MakeAtom("Atom.1");
  gatherer->AddStatusAtom(atom);
  // Runs an update and returns the first trace entry, which for a view stream is the manager
  // handed to the atom. It needs a gathered atom, because front() on an empty trace is undefined,
  // and a kind that hands the manager on, which a 3D shape does not.
  auto managerGiven = [&]() {
    QorOMRecorder::Clear();
    gatherer->ApplyStatus(0);
    return QorOMRecorder::Texts("trace").front();
  };
  EXPECT_EQ(managerGiven(), "SetNotifManager(Atom.1, null)");
  {
    QorBaseUnknown_var manager = NewAnnotationSet();
    QorOMRecorder::SetLabel(manager, "Manager.7");
    EXPECT_EQ(gatherer->SetNotifManager(manager), S_OK);
    QorBaseUnknown_var plain = Make<GathererTestPlain>("Plain.1");
    // An object that is no manager still gets S_OK but leaves the earlier one in place, as does
    // null. Passing null is therefore no way to clear the manager, and Manager.7 is still handed
    // out below.
    EXPECT_EQ(gatherer->SetNotifManager(plain), S_OK);    // ignored
    EXPECT_EQ(gatherer->SetNotifManager(nullptr), S_OK);  // ignored
    EXPECT_EQ(managerGiven(), "SetNotifManager(Atom.1, Manager.7)");
    // Deleting takes the manager out of the session, and the end of the block drops the test's own
    // handle. Only then can the weak link be seen to hold nothing.
    ASSERT_EQ(Session().Delete(manager), S_OK);
  }
  // The manager is gone: the atoms get none.
  EXPECT_EQ(managerGiven(), "SetNotifManager(Atom.1, null)");
}

// Whichever of the three calls comes first deals with the root, and later calls leave it alone.
// Each call is tried against three sorts of root: neither activable nor an atom, activable, and an
// atom. Every block makes its own shape, since a first use cannot be repeated on the same one.
TEST_F(GathererTest, AShapeBringsInItsRootFeatureOnceAtFirstUse) {
  using Use = bool (*)(QorIZebUpdateStatusGatherer_var&);
  // The lambdas capture nothing and so convert to plain function pointers. Their results are
  // ignored below; only the log and the trace are compared.
  struct Case {
    const char* name;
    Use use;
  } const uses[] = {
      {"GetStatus", [](QorIZebUpdateStatusGatherer_var& g) { return g->GetStatus(0); }},
      {"ApplyStatus", [](QorIZebUpdateStatusGatherer_var& g) { return g->ApplyStatus(0) == S_OK; }},
      {"SetStatus", [](QorIZebUpdateStatusGatherer_var& g) { return g->SetStatus() == S_OK; }},
  };
  for (const Case& c : uses) {
    // A root that is neither activable nor an atom is refused once, as any object that is no atom.
    {
      // Confined to this block, so that the root features of the following blocks are free to
      // answer as atoms again.
      auto noAtom = VynKit::Refusal("QorVynCoreViewFeature", IID_QorIZebUpdateStatusAtom);
      QorIZebUpdateStatusGatherer_var gatherer(Representation(Kind::Shape3D));
      QorOMLog::Clear();
      c.use(gatherer);
      // The repeat is the point: a root that was refused once must not be tried again, or a second
      // check line would appear.
      c.use(gatherer);
      EXPECT_EQ(CheckLines("ON POINTER :  ["), 1) << c.name;
    }
    // An activable root (stood in) is activated once.
    {
      VynScriptedComponentActivation activable({"QorVynCoreViewFeature"});
      QorBaseUnknown_var shape = Representation(Kind::Shape3D);
      QorIZebUpdateStatusGatherer_var gatherer(shape);
      QorOMLog::Clear();
      QorOMRecorder::Clear();
      c.use(gatherer);
      c.use(gatherer);
      EXPECT_EQ(QorOMRecorder::Texts("trace"),
                (std::vector<std::string>{"ActivateComponent(" + L(RootFeatureOf(shape)) + ")"}))
          << c.name;
      // An activable root is activated and not refused, so no error line may appear, unlike in the
      // block above.
      EXPECT_TRUE(QorOMLog::Errors().empty()) << c.name;
    }
    // A root that is an atom (stood in) is gathered, first.
    {
      VynScriptedStatusAtom atom({"QorVynCoreViewFeature"});
      QorBaseUnknown_var shape = Representation(Kind::Shape3D);
      QorIZebUpdateStatusGatherer_var gatherer(shape);
      QorBaseUnknown_var other = MakeAtom("Atom.9");
      // Added before the first use, so Atom.9 stands ahead of the root in the trace below: the
      // root goes behind the atoms already held.
      gatherer->AddStatusAtom(other);
      c.use(gatherer);
      QorOMRecorder::Clear();
      gatherer->GetStatus(0);
      EXPECT_EQ(QorOMRecorder::Texts("trace"),
                (std::vector<std::string>{"NeedsUpdate(Atom.9, 0)", "NeedsUpdate(" + L(RootFeatureOf(shape)) + ", 0)"}))
          << c.name;
      EXPECT_TRUE(QorOMLog::Errors().empty()) << c.name;
    }
  }
}

TEST_F(GathererTest, AShapeNeedsAnUpdateWhileItsRootFeatureIsNotUpToDateAndTheUpdateRecomputesIt) {
  QorBaseUnknown_var shape = Representation(Kind::Shape3D);
  QorBaseUnknown_var root = RootFeatureOf(shape);
  ASSERT_TRUE(root);
  // With the master data up to date, a true answer further down can only come from the root
  // feature.
  QorPLMComponent::Of(shape)->SetUpdateStatus("UpdateToDate");
  QorIZebUpdateStatusGatherer_var gatherer(shape);
  EXPECT_FALSE(gatherer->GetStatus(0));  // a new feature is up to date
  // Marks the root as out of date. GetStatus then answers true, and ApplyStatus must bring the
  // root back to 1 and record status 1 for the representation.
  ASSERT_EQ(QorSpecObjectUpdates::SetUpToDate(root, 0), S_OK);
  EXPECT_TRUE(gatherer->GetStatus(0));
  EXPECT_EQ(gatherer->ApplyStatus(0), S_OK);
  EXPECT_EQ(QorSpecObjectUpdates::IsUpToDate(root), 1);
  EXPECT_FALSE(gatherer->GetStatus(0));
  EXPECT_EQ(RepRefStatus(shape), 1);
  // Up to date, the root outweighs an out-of-date master-data status.
  QorPLMComponent::Of(shape)->SetUpdateStatus("MustBeRebuilt");
  EXPECT_FALSE(gatherer->GetStatus(0));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(GathererTest, ARootThatAsksTheGathererWhileItIsActivatedIsActivatedOnce) {
  // A root whose activation asks the shape's gatherer again.
  VynScriptedComponentActivation reentrant({"QorVynCoreViewFeature"});
  QorBaseUnknown_var shape = Representation(Kind::Shape3D);
  // A weak handle lets the callback reach the shape without adding a reference that would keep it
  // alive.
  QorBaseUnknown_WR asked = shape;
  reentrant.script.onActivate = [&](QorBaseUnknown*) {
    if (QorIZebUpdateStatusGatherer_var gatherer{asked.Get()}) gatherer->GetStatus(0);
  };
  QorOMRecorder::Clear();
  // This call activates the root, whose callback calls GetStatus on the same shape before the
  // activation has returned. The inner call must not activate the root again, or the two would
  // call each other without end; the single trace entry shows that it does not.
  EXPECT_FALSE(QorIZebUpdateStatusGatherer_var(shape)->GetStatus(0));
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{"ActivateComponent(" + L(RootFeatureOf(shape)) + ")"}));
}

// A missing root is no error: the first use logs nothing, whereas a root that is present but no
// atom is refused with a check line. Status and update then work as for a gatherer without atoms.
TEST_F(GathererTest, AShapeWithoutRootFeatureStartsWithoutOne) {
  QorBaseUnknown_var shape = Representation(Kind::Shape3D);
  QorCoreTestHooks::RemoveCoreViewFeature(shape);
  QorCoreTestHooks::SetAuthView(shape, nullptr);
  QorIZebUpdateStatusGatherer_var gatherer(shape);
  EXPECT_FALSE(gatherer->GetStatus(0));
  EXPECT_EQ(gatherer->ApplyStatus(0), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(GathererTest, GatheredAtomsLiveAsLongAsTheyAreGathered) {
  QorBaseUnknown_var representation = Representation(Kind::ViewStream);
  // Weak handles watch the atoms without keeping them alive, so after the block only the gatherer
  // can be holding them.
  QorBaseUnknown_WR removed, kept;
  {
    QorBaseUnknown_var a1 = MakeAtom("Atom.1"), a2 = MakeAtom("Atom.2");
    removed = a1;
    kept = a2;
    // The gatherer is fetched anew for each call and the handle dropped at once. The atoms survive
    // that, so they belong to the representation and not to the handle they were added through.
    QorIZebUpdateStatusGatherer_var(representation)->AddStatusAtom(a1);
    QorIZebUpdateStatusGatherer_var(representation)->AddStatusAtom(a2);
  }
  EXPECT_FALSE(removed.IsNull()) << "the gatherer keeps its atoms";
  // Removal gives up the last reference, so the atom goes at once, while the other one must stay
  // untouched.
  QorIZebUpdateStatusGatherer_var(representation)->RemoveStatusAtom(removed.Get());
  EXPECT_TRUE(removed.IsNull());
  EXPECT_FALSE(kept.IsNull());
  // The last atom goes with the representation's session (the fixture checks that nothing is left).
}
