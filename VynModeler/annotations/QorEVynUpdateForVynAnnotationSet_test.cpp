// The update of annotation sets and of the objects around them: whether they need an update, the
// passes down to the update-status gatherers of their view streams, and the one notification session
// of the outermost update.
#include "annotations/QorEVynUpdateForVynAnnotationSet.h"
#include "annotations/QorEVynNotifManager.h"

#include "QorCoreTestSwitches.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynNotifManager.h"
#include "QorIVynUpdate.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorIZebUpdateStatusGatherer.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMComponent.h"
#include "QorPLMTestSwitches.h"
#include "VynActivationDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// A plain component that only its holders keep alive.
class UpdateTestPlain : public QorBaseUnknown {
  QOR_DECLARE_CLASS(UpdateTestPlain)
};
QOR_IMPLEMENT_CLASS(UpdateTestPlain, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

template <class C>
QorBaseUnknown_var Make(const std::string& iLabel) {
  auto* object = new C;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(object));
  object->Release();
  QorOMRecorder::SetLabel(handle, iLabel);
  return handle;
}

/// The kit's document, with the first use of its supplemental geometry's shape gatherer behind it
/// (its root feature is no atom: a check line that is not these tests' business).
class UpdateTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    if (QorIZebUpdateStatusGatherer_var shape{StreamOf(doc->supplementalGeometry)}) shape->GetStatus(0);
    ClearTraces();
  }
  void TearDown() override {
    m_atoms.clear();
    doc.reset();
    VynKitTest::TearDown();
  }
  /// The stream (view stream, 3D shape) of a reference.
  static QorBaseUnknown_var StreamOf(QorBaseUnknown* iReference) {
    return QorIVynCoreRefWithStream_var(iReference)->GetStreamRep();
  }
  static QorBaseUnknown_var FeatureOf(QorBaseUnknown* iReference) {
    return QorCoreTestHooks::CoreViewFeatureOf(iReference);
  }
  /// A new update-status atom on the view stream of a reference: it needs an update until it has
  /// applied one, records each update as "test" "ApplyUpdate(<reference>)" and hands the reference's
  /// core view feature, which it refreshes, to the manager it was given.
  VynStatusAtom& StaleStream(QorBaseUnknown* iReference) {
    QorBaseUnknown_var handle;
    VynStatusAtom* atom = VynStatusAtom::New(handle, "Atom." + L(iReference), true);
    atom->satisfiedByUpdate = true;
    atom->refreshed = FeatureOf(iReference).Get();
    atom->onApply = [name = L(iReference)](VynStatusAtom&) {
      QorOMRecorder::Record("test", "ApplyUpdate(" + name + ")");
    };
    EXPECT_EQ(QorIZebUpdateStatusGatherer_var(StreamOf(iReference))->AddStatusAtom(handle), S_OK);
    m_atoms.push_back(handle);
    return *atom;
  }
  static QorIVynUpdate_var UpdateOf(QorBaseUnknown* iNode) { return QorIVynUpdate_var(iNode); }
  static QorIVynNotifManager_var ManagerOf(QorBaseUnknown* iAnnotationSet) {
    return QorIVynNotifManager_var(iAnnotationSet);
  }
  /// The notifications and the manager's calls recorded, in their order.
  static std::vector<std::string> Events() { return RecordedEvents({"trace"}); }
  static std::string Told(const char* iClass, QorBaseUnknown* iTarget) {
    return std::string("notify DispatchNotification(") + L(iTarget) + ", " + iClass + ")";
  }
  static std::string Asked(const char* iOperation, QorBaseUnknown* iObject) {
    return std::string("test ") + iOperation + "(" + L(iObject) + ")";
  }
  /// Makes the document's layout present its annotation set and take it as current.
  void MakeCurrentAnnotationSet() {
    QorVynCoreAnnotatedVynLayoutCntFactory factory(doc->layout);
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
    ASSERT_TRUE(connection);
    connection->AttachPresentedComponent(doc->annotationSet);
    ASSERT_EQ(
        QorIVynLayoutSession_var(doc->layout)->SetCurrentAnnotationSet(QorIVynAnnotationSet_var(doc->annotationSet)),
        S_OK);
    ClearTraces();
  }

  std::unique_ptr<VynTestDocument> doc;

 private:
  std::vector<QorBaseUnknown_var> m_atoms;
};

// ---- the notification manager -------------------------------------------------------------------

TEST_F(UpdateTest, OnlyAnnotationSetsHaveANotificationManager) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  ASSERT_TRUE(manager);
  EXPECT_STREQ(manager->IsA(), "QorEVynNotifManager");
  for (QorBaseUnknown* other : {doc->layout.Get(), doc->capture.Get(), doc->mbdView.Get()})
    EXPECT_FALSE(ManagerOf(other)) << L(other);
}

TEST_F(UpdateTest, OutsideASessionTheManagerKeepsNothing) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  EXPECT_EQ(manager->AddObjectToNotify(nullptr), E_FAIL);
  EXPECT_EQ(manager->AddObjectToNotify(feature), S_FALSE);
  EXPECT_EQ(manager->DispatchNotifications(), S_FALSE);
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  EXPECT_EQ(manager->AddObjectToNotify(nullptr), E_FAIL);
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);  // an empty session
  EXPECT_EQ(manager->EndNotifSession(), S_OK);
  EXPECT_EQ(manager->DispatchNotifications(), S_FALSE);
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

// Each pending object is told in the order added, then each PLM reference that holds the single
// instance of its representation; an object without representation is told alone.
TEST_F(UpdateTest, ADispatchTellsEachObjectThenTheReferencesHoldingTheirRepresentations) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  QorBaseUnknown_var captureFeature = FeatureOf(doc->capture);
  QorBaseUnknown_var mbdFeature = FeatureOf(doc->mbdView);
  QorBaseUnknown_var plain = Make<UpdateTestPlain>("Plain.1");
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  for (QorBaseUnknown* object : {captureFeature.Get(), plain.Get(), mbdFeature.Get()})
    EXPECT_EQ(manager->AddObjectToNotify(object), S_OK);
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);
  EXPECT_EQ(Events(), (std::vector<std::string>{Told("QorDbiUpdate", captureFeature), Told("QorDbiUpdate", plain),
                                                Told("QorDbiUpdate", mbdFeature), Told("QorModify", doc->capture),
                                                Told("QorModify", doc->mbdView)}));
  // The session stays open with nothing pending.
  ClearTraces();
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);
  EXPECT_EQ(Events(), std::vector<std::string>{});
  EXPECT_EQ(manager->AddObjectToNotify(plain), S_OK);
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

TEST_F(UpdateTest, BeginningASessionAgainDropsWhatWasPending) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  EXPECT_EQ(manager->AddObjectToNotify(FeatureOf(doc->capture)), S_OK);
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

// A representation that cannot be listed (a view stream with a second instance) stops the dispatch:
// nothing is emptied and no reference is told; once it can be listed again, the same objects go out.
TEST_F(UpdateTest, ANavigationFailureKeepsThePendingObjectsAndTellsNoReference) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  QorBaseUnknown_var secondInstance =
      doc->Session().CreateRepInstance("PCCMemVYNViewStreamInstance", StreamOf(doc->capture), doc->view2);
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  EXPECT_EQ(manager->AddObjectToNotify(feature), S_OK);
  ClearTraces();
  EXPECT_EQ(manager->DispatchNotifications(), E_UNEXPECTED);
  EXPECT_EQ(Events(), (std::vector<std::string>{Told("QorDbiUpdate", feature)}));
  EXPECT_GE(CountCheckLines("BOOL IS FALSE", ""), 1);

  ASSERT_EQ(doc->Session().Delete(secondInstance), S_OK);
  secondInstance = nullptr;
  ClearTraces();
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);
  EXPECT_EQ(Events(), (std::vector<std::string>{Told("QorDbiUpdate", feature), Told("QorModify", doc->capture)}));
}

// The pending objects are held weakly: one that goes before the dispatch is left out, the others are
// told as usual.
TEST_F(UpdateTest, AnObjectGoneBeforeTheDispatchIsLeftOut) {
  QorIVynNotifManager_var manager = ManagerOf(doc->annotationSet);
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  QorBaseUnknown_var plain = Make<UpdateTestPlain>("Plain.1");
  const long liveBefore = QorOMRuntime::LiveObjects();
  ASSERT_EQ(manager->BeginNotifSession(), S_OK);
  EXPECT_EQ(manager->AddObjectToNotify(plain), S_OK);
  EXPECT_EQ(manager->AddObjectToNotify(feature), S_OK);
  EXPECT_EQ(QorOMRuntime::LiveObjects(), liveBefore);  // the manager keeps nothing alive
  plain = nullptr;
  EXPECT_EQ(manager->DispatchNotifications(), S_OK);
  EXPECT_EQ(Events(), (std::vector<std::string>{Told("QorDbiUpdate", feature), Told("QorModify", doc->capture)}));
}

// ---- update nodes --------------------------------------------------------------------------------

TEST_F(UpdateTest, EveryObjectOfTheUpdateTreeIsAnUpdateNode) {
  const char* const types[] = {"PCCMemVYNAnnotationSet",
                               "PCCMemVYNLayout",
                               "PCCMemVYNSheet",
                               "PCCMemVYNSheetInstance",
                               "PCCMemMBDView",
                               "PCCMemMBDViewInstance",
                               "PCCMemVYNCapture",
                               "PCCMemVYNCaptureInstance",
                               "PCCMemVYNViewStreamInstance",
                               "PCCMemVYNViewStream",
                               "PCCMemVYNSupplementalGeometryInstance",
                               "PCCMemVYNSupplementalGeometry",
                               "PCCMemVYN3DShapeInstance",
                               "PCCMemVYN3DShape"};
  for (const char* type : types) {
    QorBaseUnknown_var found;
    for (const QorBaseUnknown_var& component : doc->Session().Components())
      if (QorPLMComponent::Of(component)->LateType() == type) {
        found = component;
        break;
      }
    ASSERT_TRUE(found) << type;
    QorIVynUpdate_var update(found);
    ASSERT_TRUE(update) << type;
    EXPECT_STREQ(update->IsA(), "QorEVynUpdateForVynAnnotationSet") << type;
  }
  EXPECT_FALSE(UpdateOf(doc->view1));
  EXPECT_FALSE(UpdateOf(doc->viewInstance1));
}

TEST_F(UpdateTest, AnAnnotationSetWithAStaleViewStreamIsUpdatedAndTellsOnce) {
  VynStatusAtom& atom = StaleStream(doc->capture);
  QorIVynUpdate_var set = UpdateOf(doc->annotationSet);
  EXPECT_TRUE(set->NeedsUpdate(true));
  EXPECT_EQ(set->Update(true), S_OK);
  EXPECT_EQ(atom.applied, 1);
  EXPECT_EQ(atom.added, S_OK);  // collected inside the session
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  EXPECT_EQ(Events(), (std::vector<std::string>{"test ApplyUpdate(" + L(doc->capture) + ")",
                                                Told("QorDbiUpdate", feature), Told("QorModify", doc->capture)}));
  EXPECT_FALSE(set->NeedsUpdate(true));
  // The session is closed again.
  EXPECT_EQ(ManagerOf(doc->annotationSet)->AddObjectToNotify(feature), S_FALSE);
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

// A stubborn stream: every pass of a node has its gatherer apply 4 rounds; an annotation set runs 4
// passes, an MBD view or its instance one, and a layout 4, each updating its annotation set (4 passes).
TEST_F(UpdateTest, AnnotationSetsAndLayoutsRunUpToFourPassesOtherNodesOne) {
  MakeCurrentAnnotationSet();
  VynStatusAtom& atom = StaleStream(doc->mbdView);  // shown in the annotation set only
  atom.satisfiedByUpdate = false;                   // stubborn
  struct Case {
    QorBaseUnknown* node;
    int applied;
  } const cases[] = {{doc->annotationSet, 16}, {doc->layout, 64}, {doc->mbdView, 4}, {doc->mbdViewInstance, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(L(c.node));
    atom.applied = 0;
    ClearTraces();
    EXPECT_EQ(UpdateOf(c.node)->Update(false), S_OK);
    EXPECT_EQ(atom.applied, c.applied);
    // Collected at every round, held once, told once at the end of the outermost update.
    QorBaseUnknown_var feature = FeatureOf(doc->mbdView);
    EXPECT_EQ(RecordedEvents({"trace", "test"}),
              (std::vector<std::string>{Told("QorDbiUpdate", feature), Told("QorModify", doc->mbdView)}));
    EXPECT_TRUE(UpdateOf(c.node)->NeedsUpdate(false));
  }
}

// Only the update that found the manager itself opens, dispatches and closes the session; the nodes
// below it are handed the manager and add to it: every round adds inside the one session, and the
// feature and its capture are told once, after the last round.
TEST_F(UpdateTest, OnlyTheOutermostUpdateHoldsTheNotificationSession) {
  MakeCurrentAnnotationSet();
  VynStatusAtom& atom = StaleStream(doc->capture);
  atom.satisfiedByUpdate = false;  // stubborn
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  const std::string applied = "test ApplyUpdate(" + L(doc->capture) + ")";
  for (QorBaseUnknown* node :
       {doc->annotationSet.Get(), doc->layout.Get(), doc->capture.Get(), doc->captureInstance.Get()}) {
    SCOPED_TRACE(L(node));
    ClearTraces();
    atom.applied = 0;
    atom.refused = 0;
    EXPECT_EQ(UpdateOf(node)->Update(true), S_OK);
    EXPECT_GE(atom.applied, 1);
    EXPECT_EQ(atom.refused, 0);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(atom.applied) + 2);
    for (int i = 0; i < atom.applied; ++i) EXPECT_EQ(events[i], applied);
    EXPECT_EQ(events[events.size() - 2], Told("QorDbiUpdate", feature));
    EXPECT_EQ(events.back(), Told("QorModify", doc->capture));
    // The session is closed again.
    EXPECT_EQ(ManagerOf(doc->annotationSet)->AddObjectToNotify(feature), S_FALSE);
  }
}

// A manager handed down is added to without a session of the node's own: outside any session it keeps
// nothing and nothing is told. A null manager, or an object without one, leaves the handed one.
TEST_F(UpdateTest, AManagerHandedDownIsUsedOnceAndANullOneClearsNothing) {
  VynStatusAtom& atom = StaleStream(doc->capture);
  atom.satisfiedByUpdate = false;  // stubborn
  QorIVynUpdate_var capture = UpdateOf(doc->capture);
  EXPECT_EQ(capture->SetNotifManager(doc->annotationSet), S_OK);
  EXPECT_EQ(capture->SetNotifManager(nullptr), S_OK);
  EXPECT_EQ(capture->SetNotifManager(doc->layout), S_OK);  // no manager
  EXPECT_EQ(capture->Update(true), S_OK);
  EXPECT_GE(atom.applied, 1);
  EXPECT_EQ(atom.refused, atom.applied);  // every round added outside a session
  EXPECT_EQ(atom.added, S_FALSE);
  EXPECT_EQ(RecordedEvents({"trace", "test"}), std::vector<std::string>{});
  // Forgotten after that update: the next one finds the manager itself and holds the session.
  ClearTraces();
  atom.refused = 0;
  EXPECT_EQ(capture->Update(true), S_OK);
  EXPECT_EQ(atom.refused, 0);
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  EXPECT_EQ(RecordedEvents({"trace", "test"}),
            (std::vector<std::string>{Told("QorDbiUpdate", feature), Told("QorModify", doc->capture)}));
}

// A layout takes its current annotation set as its last child and updates through its manager: a
// capture on its second sheet comes before the MBD view of its annotation set.
TEST_F(UpdateTest, ALayoutUpdatesItsSheetsThenItsCurrentAnnotationSet) {
  MakeCurrentAnnotationSet();
  QorBaseUnknown_var onSecondSheet = doc->NewView("VYNCapture");
  QorBaseUnknown_var placed = doc->PlaceViewDegrees(onSecondSheet, doc->sheet2);
  VynStatusAtom& inSet = StaleStream(doc->mbdView);
  VynStatusAtom& onSheet = StaleStream(onSecondSheet);
  EXPECT_TRUE(UpdateOf(doc->layout)->NeedsUpdate(true));
  ClearTraces();
  EXPECT_EQ(UpdateOf(doc->layout)->Update(true), S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("test"), (std::vector<std::string>{"ApplyUpdate(" + L(onSecondSheet) + ")",
                                                                    "ApplyUpdate(" + L(doc->mbdView) + ")"}));
  EXPECT_EQ(onSheet.added, S_OK);
  EXPECT_EQ(inSet.added, S_OK);
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            (std::vector<std::string>{
                "DispatchNotification(" + L(FeatureOf(onSecondSheet)) + ", QorDbiUpdate)",
                "DispatchNotification(" + L(FeatureOf(doc->mbdView)) + ", QorDbiUpdate)",
                "DispatchNotification(" + L(onSecondSheet) + ", QorModify)",
                "DispatchNotification(" + L(doc->mbdView) + ", QorModify)",
            }));
  EXPECT_FALSE(UpdateOf(doc->layout)->NeedsUpdate(true));
}

TEST_F(UpdateTest, ANodeWithoutAnnotationSetUpdatesWithoutManager) {
  QorBaseUnknown_var capture = doc->NewView("VYNCapture");
  VynStatusAtom& atom = StaleStream(capture);
  EXPECT_EQ(UpdateOf(capture)->Update(true), S_OK);
  EXPECT_EQ(atom.applied, 1);
  EXPECT_EQ(atom.added, E_UNEXPECTED);  // no manager was offered
  EXPECT_EQ(RecordedEvents({"trace", "test"}), std::vector<std::string>{});
}

// A cached false is never trusted; a true stands until a pass asks again, for both kinds.
TEST_F(UpdateTest, InvalidatingMarksBothKindsUntilTheNextPass) {
  VynStatusAtom& atom = StaleStream(doc->capture);
  atom.needs = false;
  QorIVynUpdate_var set = UpdateOf(doc->annotationSet);
  EXPECT_FALSE(set->NeedsUpdate(true));
  const int asked = atom.asked;
  EXPECT_GT(asked, 0);
  EXPECT_FALSE(set->NeedsUpdate(true));
  EXPECT_GT(atom.asked, asked);

  EXPECT_EQ(set->InvalidateUpdateStatus(), S_OK);
  int status = -1;
  QorPLMClientCoreRepRefServices::GetRepRefStatus(StreamOf(doc->capture), status);
  EXPECT_EQ(status, 0);  // the stream is marked out of date
  const int askedAfterInvalidation = atom.asked;
  EXPECT_TRUE(set->NeedsUpdate(true));
  EXPECT_TRUE(set->NeedsUpdate(false));
  EXPECT_TRUE(UpdateOf(doc->capture)->NeedsUpdate(true));
  EXPECT_EQ(atom.asked, askedAfterInvalidation);  // nothing asked below

  // An update of one kind makes both recompute.
  EXPECT_EQ(set->Update(false), S_OK);
  QorPLMClientCoreRepRefServices::GetRepRefStatus(StreamOf(doc->capture), status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(set->NeedsUpdate(true));
  EXPECT_GT(atom.asked, askedAfterInvalidation);
}

// A failed pass is logged and followed by the next one, which updates what is stale.
TEST_F(UpdateTest, AFailedListingOfChildrenFailsThePassAndTheNextPassGoesOn) {
  VynStatusAtom& atom = StaleStream(doc->capture);
  QorIVynUpdate_var set = UpdateOf(doc->annotationSet);
  ASSERT_EQ(set->InvalidateUpdateStatus(), S_OK);
  ClearTraces();
  QorPLMTestSwitches::ListChildren.FailNext(1);
  EXPECT_EQ(set->Update(true), S_OK);
  EXPECT_GE(CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_EQ(atom.applied, 1);

  QorPLMTestSwitches::ListChildren.FailAlways();
  ClearTraces();
  EXPECT_EQ(set->InvalidateUpdateStatus(), E_UNEXPECTED);
  EXPECT_GE(CountCheckLines("BOOL IS FALSE", ""), 1);
}

// An object collected during the update and released before its end is not reached at the dispatch.
TEST_F(UpdateTest, AnObjectReleasedInsideTheUpdateSessionIsNotDispatchedTo) {
  VynStatusAtom& atom = StaleStream(doc->capture);
  // The atom also refreshes an object that only it holds, released right after it was handed over.
  QorBaseUnknown_var temporary = Make<UpdateTestPlain>("Temporary.1");
  atom.onApply = [&, record = atom.onApply](VynStatusAtom& iAtom) {
    record(iAtom);
    QorIVynNotifManager_var given(iAtom.manager.Get());
    if (given && temporary) {
      given->AddObjectToNotify(temporary);
      temporary = nullptr;  // gone before the dispatch
    }
  };
  EXPECT_EQ(UpdateOf(doc->annotationSet)->Update(true), S_OK);
  EXPECT_FALSE(temporary);
  QorBaseUnknown_var feature = FeatureOf(doc->capture);
  EXPECT_EQ(RecordedEvents({"trace", "test"}),
            (std::vector<std::string>{Told("QorDbiUpdate", feature), Told("QorModify", doc->capture)}));
}

}  // namespace
