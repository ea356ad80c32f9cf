/*
 * Checks the layout contexts of the annotation set, the MBD view and the MBD view instance against
 * the component's ordinary VYNI3DVisu display. The set is tried without a current layout, with
 * one, and as the keeper of its context set and father. The views are tried with their display and
 * with that interface refused. Each test makes its own document, so no representation or session
 * state passes from one to the next.
 */
#include "VynDoubles.h"
#include "VynTestKit.h"

#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorNotification.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class LayoutContextOfAnnotationSetTest : public VynKitTest {};

TEST_F(LayoutContextOfAnnotationSetTest, AnEmptyBagEveryNotificationHandledAndPathsOnlyWhileALayoutIsCurrent) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var context(doc.annotationSet);
  ASSERT_TRUE(context);
  // No representation held yet: no path.
  QorPathElement path;
  path.AddChildElement(doc.annotationSet, doc.mbdViewInstance);
  QorRepPath reps;
  // Nothing has asked for a representation yet, so E_FAIL comes before the session or the layout
  // is looked at.
  EXPECT_EQ(context->BuildRepPath(path, reps), E_FAIL);
  EXPECT_EQ(context->BuildHighlightLook(path, reps), E_FAIL);

  // GiveRep leaves the bag held by the context, which is what lets the later path calls get past
  // their first check.
  QorRep* bag = context->GiveRep();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildCount(), 0);
  // A second BuildRep hands a new bag of its own to the caller.
  QorRep* other = context->BuildRep();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, bag);
  // A bag from BuildRep belongs to the caller and must be released here; the one from GiveRep
  // stays with the context until UnreferenceRep.
  other->Release();

  // Whatever the notification, 1 and nothing changes.
  QorModify modification(doc.annotationSet);
  QorDbiModifyAddChild added(doc.annotationSet, doc.capture);
  QorZebModifyMatrix3D moved(doc.annotationSet);
  for (const QorNotification* notification : std::vector<const QorNotification*>{&modification, &added, &moved})
    EXPECT_EQ(context->ModifyRep(*notification), 1);
  EXPECT_EQ(context->GetRep(), bag);
  EXPECT_EQ(bag->GetChildCount(), 0);

  // No current layout: S_OK and the rep path as it was received.
  QorIVynAnnotationSetSession_var session(doc.annotationSet);
  ASSERT_TRUE(session);
  ASSERT_FALSE(session->GetCurrentLayout());
  // One entry is put in beforehand, so a size of 1 after the call shows that the path was neither
  // extended nor emptied.
  reps.AddRep(bag);
  EXPECT_EQ(context->BuildRepPath(path, reps), S_OK);
  EXPECT_EQ(reps.GetSize(), 1);
  context->UnreferenceRep();
}

TEST_F(LayoutContextOfAnnotationSetTest, WithALayoutCurrentThePathIsThatOfTheSetsDisplay) {
  VynTestDocument doc;
  ASSERT_EQ(QorIVynPresentationSet_var(doc.layout)->AddPresentedComponent(doc.annotationSet), S_OK);
  QorIVynAnnotationSetSession_var session(doc.annotationSet);
  ASSERT_EQ(session->SetCurrentLayout(QorIVynLayout_var(doc.layout)), S_OK);
  // Without a current layout BuildRepPath would answer S_OK and leave the path empty, so the
  // comparison below would say nothing about the delegation.
  ASSERT_TRUE(session->GetCurrentLayout());
  VYNI3DVisuLayoutContext_var context(doc.annotationSet);
  ASSERT_NE(context->GiveRep(), nullptr);
  VYNI3DVisu_var display(doc.annotationSet);
  // The display needs a representation of its own: the context's bag only satisfies the context's
  // check, while the path compared comes from the display.
  ASSERT_NE(display->GiveRep(), nullptr);
  QorPathElement path;
  path.AddChildElement(doc.annotationSet);
  QorRepPath throughContext;
  QorRepPath throughDisplay;
  EXPECT_EQ(context->BuildRepPath(path, throughContext), display->BuildRepPath(path, throughDisplay));
  ASSERT_EQ(throughContext.GetSize(), throughDisplay.GetSize());
  // At least one entry is required, so that two empty paths cannot pass as equal.
  EXPECT_GE(throughContext.GetSize(), 1);
  EXPECT_EQ(throughContext.GetRep(1), throughDisplay.GetRep(1));
  context->UnreferenceRep();
  display->UnreferenceRep();
}

TEST_F(LayoutContextOfAnnotationSetTest, TheContextSetAndTheFatherAreKeptAndTheSetHasNoLayoutRep) {
  VynTestDocument doc;
  VYNI3DVisuLayoutContext_var setContext(doc.annotationSet);
  ASSERT_TRUE(setContext);
  QorBaseUnknown_var stored;
  EXPECT_EQ(setContext->SetAnnotationSet(doc.annotationSet), S_OK);
  EXPECT_EQ(setContext->GetAnnotationSet(stored), S_OK);
  // Comparing GetImpl() pointers makes the check independent of the interface through which the
  // handler reaches the component.
  EXPECT_EQ(stored->GetImpl(), doc.annotationSet->GetImpl());
  EXPECT_EQ(setContext->SetFather(doc.layout), S_OK);
  EXPECT_EQ(setContext->GetFather(stored), S_OK);
  EXPECT_EQ(stored->GetImpl(), doc.layout->GetImpl());
  // The set's class does not override GetLayoutRep, so this is the inherited answer.
  EXPECT_EQ(setContext->GetLayoutRep(), nullptr);
}

TEST_F(LayoutContextOfAnnotationSetTest, MBDViewsAndTheirInstancesAreTheirOrdinaryDisplay) {
  VynTestDocument doc;
  // The braced list needs a single element type, hence operator->() to get plain QorBaseUnknown
  // pointers from the handlers.
  for (QorBaseUnknown* object : {doc.mbdView.operator->(), doc.mbdViewInstance.operator->()}) {
    SCOPED_TRACE(QorOMRecorder::Label(object));
    VYNI3DVisuLayoutContext_var context(object);
    VYNI3DVisu_var display(object);
    ASSERT_TRUE(context);
    ASSERT_TRUE(display);
    QorRep* rep = context->GiveRep();
    ASSERT_NE(rep, nullptr);
    // The same pointer on both sides shows that the context passed the request on and built no
    // second representation.
    EXPECT_EQ(rep, display->GetRep());
    EXPECT_EQ(context->GetRep(), display->GetRep());
    QorModify modification(object);
    EXPECT_EQ(context->ModifyRep(modification), 1);
    context->UnreferenceRep();
    // Giving the representation up through the context must reach the display itself.
    EXPECT_EQ(display->GetRep(), nullptr);
  }
}

TEST_F(LayoutContextOfAnnotationSetTest, AnMBDViewWithoutDisplayAnswersNullZeroAndFail) {
  VynTestDocument doc;
  struct Case {
    const char* lateType;
    QorBaseUnknown* object;
  };
  for (const Case& c : {Case{"PCCMemMBDView", doc.mbdView}, Case{"PCCMemMBDViewInstance", doc.mbdViewInstance}}) {
    SCOPED_TRACE(c.lateType);
    // The named local keeps the refusal object alive to the end of this pass, so each call below,
    // UnreferenceRep included, meets a component without VYNI3DVisu.
    auto noDisplay = VynKit::Refusal(c.lateType, IID_VYNI3DVisu);
    VYNI3DVisuLayoutContext_var context(c.object);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->BuildRep(), nullptr);
    EXPECT_EQ(context->GiveRep(), nullptr);
    EXPECT_EQ(context->GetRep(), nullptr);
    QorModify modification(c.object);
    EXPECT_EQ(context->ModifyRep(modification), 0);
    QorPathElement path;
    path.AddChildElement(c.object);
    QorRepPath reps;
    EXPECT_EQ(context->BuildRepPath(path, reps), E_FAIL);
    EXPECT_EQ(context->BuildHighlightLook(path, reps), E_FAIL);
    EXPECT_EQ(context->IsHighlightValid(path), E_FAIL);
    context->UnreferenceRep();
  }
}

TEST_F(LayoutContextOfAnnotationSetTest, NothingIsTracedWithoutTheTraceLevel) {
  VynTestDocument doc;
  // Cleared once the document exists, so that only the calls below are counted.
  QorOMRecorder::Clear();
  VYNI3DVisuLayoutContext_var context(doc.annotationSet);
  QorModify modification(doc.annotationSet);
  context->ModifyRep(modification);
  VYNI3DVisuLayoutContext_var view(doc.mbdView);
  view->UnreferenceRep();
  // Construction, ModifyRep and UnreferenceRep go through VynVisuTrace with 0, 2 and 1 as first
  // argument, so the empty list covers three kinds of trace.
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{});
}

}  // namespace
