// The activate look: reference objects keep a one-byte flag; instances show their reference's.
#include "views/QorVynActivateLookExtensions.h"

#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "VynTestKit.h"
#include "interfaces/QorIVynActivateLook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ActivateLookTest : public VynSessionTest {
 protected:
  // Asks the object for its interface again on each call, so the value read must live with the
  // object and not with one interface pointer. The object must support the look; tests unsure of
  // that check the pointer first.
  static unsigned char Look(QorBaseUnknown* iObject) { return QorIVynActivateLook_var(iObject)->GetActivateLook(); }
  static void SetLook(QorBaseUnknown* iObject, unsigned char iFlag) {
    QorIVynActivateLook_var(iObject)->SetActivateLook(iFlag);
  }
};

TEST_F(ActivateLookTest, ReferenceObjectsStartAt0AndKeepTheirOwnFlag) {
  // Each row pairs a new object with the extension expected to answer for it. One extension serves
  // the views, sheets, sets and geometry, and the symbol reference has its own.
  struct Case {
    const char* kind;
    QorBaseUnknown_var object;
    const char* extension;
  } cases[] = {
      {"view", VynKit::NewView(), "QorEVynViewActivateLook"},
      {"capture", VynKit::NewView("VYNCapture"), "QorEVynViewActivateLook"},
      {"MBD view", VynKit::NewView("MBDView"), "QorEVynViewActivateLook"},
      {"location plan", VynKit::NewView("LocationPlanView"), "QorEVynViewActivateLook"},
      {"sequence diagram", VynKit::NewView("SequenceDiagram"), "QorEVynViewActivateLook"},
      {"use-case diagram", VynKit::NewView("UseCaseDiagram"), "QorEVynViewActivateLook"},
      {"state-machine diagram", VynKit::NewView("StateMachineDiagram"), "QorEVynViewActivateLook"},
      {"context diagram", VynKit::NewView("ContextDiagram"), "QorEVynViewActivateLook"},
      {"allocation diagram", VynKit::NewView("AllocationDiagram"), "QorEVynViewActivateLook"},
      {"activity diagram", VynKit::NewView("ActivityDiagram"), "QorEVynViewActivateLook"},
      {"sheet", VynKit::NewSheet(), "QorEVynViewActivateLook"},
      {"annotation set", VynKit::NewAnnotationSet(), "QorEVynViewActivateLook"},
      {"supplemental geometry", VynKit::NewSupplementalGeometry(), "QorEVynViewActivateLook"},
      {"symbol reference", Session().CreateReference("VynSymbolReference"), "QorEVynSymbolReferenceActivateLook"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    QorIVynActivateLook_var look(c.object);
    ASSERT_TRUE(look);
    // IsA names the implementing class, so this shows which extension answered and not merely that
    // one did.
    EXPECT_STREQ(look->IsA(), c.extension);
    EXPECT_EQ(look->GetActivateLook(), 0);
    look->SetActivateLook(1);
    EXPECT_EQ(look->GetActivateLook(), 1);
    EXPECT_EQ(Look(c.object), 1);  // the flag lives with the object's extension
    // 0xA5 is 165, beyond a boolean and beyond a signed byte, so a narrower store would alter it.
    look->SetActivateLook(0xA5);   // any byte is kept
    EXPECT_EQ(Look(c.object), 0xA5);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ActivateLookTest, AnInstanceSetsAndShowsTheFlagOfItsReference) {
  // The references come first because the instances in the table are built from them. Some also
  // act as parents: the sheet holds a capture instance, and the capture holds an MBD view
  // instance.
  QorBaseUnknown_var layout = VynKit::NewLayout();
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var mbd = VynKit::NewView("MBDView");
  QorBaseUnknown_var geometry = VynKit::NewSupplementalGeometry();
  struct Case {
    const char* kind;
    QorBaseUnknown_var reference;
    // Both are instances of the same reference, in most rows under different parents, so a flag
    // set through one must be visible through the other.
    QorBaseUnknown_var first, second;
  } cases[] = {
      {"capture instance", capture, VynKit::NewViewInstance(capture, sheet), VynKit::NewViewInstance(capture, set)},
      {"sheet instance", sheet, VynKit::NewSheetInstance(sheet, layout), VynKit::NewSheetInstance(sheet, layout)},
      {"MBD view instance", mbd, VynKit::NewViewInstance(mbd, set), VynKit::NewViewInstance(mbd, capture)},
      {"supplemental geometry instance", geometry, VynKit::NewSupplementalGeometryInstance(geometry, set),
       VynKit::NewSupplementalGeometryInstance(geometry, mbd)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(c.first);
    ASSERT_TRUE(c.second);
    // The same extension answers for all four kinds of instance, whatever its name suggests.
    EXPECT_STREQ(QorIVynActivateLook_var(c.first)->IsA(), "QorEVynCaptureInstanceActivateLook");
    EXPECT_EQ(Look(c.first), 0);
    // The call on the instance passes the flag on to the reference, where the next line reads it
    // directly.
    SetLook(c.first, 1);
    EXPECT_EQ(Look(c.reference), 1);
    EXPECT_EQ(Look(c.first), 1);
    // The parent's flag plays no part: the first row leaves the capture at 3, yet the MBD view
    // instance inside it shows 1, the value of its own reference.
    EXPECT_EQ(Look(c.second), 1);  // every other instance shows it too
    // The instance keeps no flag of its own: the reference's change shows at once.
    SetLook(c.reference, 0);
    EXPECT_EQ(Look(c.first), 0);
    // The value 3 has not been used before in this row, so reading it through the second instance
    // cannot be a leftover.
    SetLook(c.reference, 3);
    EXPECT_EQ(Look(c.second), 3);
  }
}

TEST_F(ActivateLookTest, AnInstanceOfAReferenceWithoutActivateLookShows0AndCannotBeSet) {
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var foreign = Session().CreateReference("PCCMemTestNoLook");
  QorBaseUnknown_var instance = Session().CreateInstance("PCCMemVYNCaptureInstance", foreign, sheet);
  // This is the premise of the test: the reference offers no activate look, while its instance
  // below still does.
  ASSERT_FALSE(QorIVynActivateLook_var(foreign));
  QorIVynActivateLook_var look(instance);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->GetActivateLook(), 0);
  // Setting has nowhere to store the flag, so it is ignored and the next read still gives 0.
  look->SetActivateLook(1);
  EXPECT_EQ(look->GetActivateLook(), 0);
  // Without any reference, likewise.
  QorBaseUnknown_var orphan = Session().CreateInstance("PCCMemVYNSheetInstance", nullptr, nullptr);
  // An instance with a null reference must survive both calls in the same way.
  SetLook(orphan, 1);
  EXPECT_EQ(Look(orphan), 0);
  // Neither the ignored settings nor the reads count as errors in the log.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

}  // namespace
