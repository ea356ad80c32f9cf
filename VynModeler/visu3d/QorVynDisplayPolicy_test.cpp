/*
 * Pins down the display policy first as a plain value and then against live objects. The value
 * tests go through the flag combinations and the copies that change one flag. The fixture tests
 * check that a policy picks the matching display of a section dress-up, and that the
 * layout-context adapters on a layout, a sheet, a sheet instance and a capture instance start out
 * with the policy expected of them.
 */
#include "VynTestKit.h"

#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "QorOMRecorder.h"
#include "QorRep.h"
#include "QorVynSectionDressUp.h"
#include "VYNI3DVisu.h"

#include <string>

using Fallback = QorVynDisplayPolicy::Fallback;

// The four rows cover both values of both flags, so a new answer on the policy needs a column here
// to be checked in each place.
TEST(QorVynDisplayPolicy, EachPlaceAnswersWhatItBorrowsFallsBackOnAndFilters) {
  struct Case {
    QorVynDisplayPolicy policy;
    bool borrows;
    Fallback fallback;
    bool emptyDisplayedFilter;
    bool clipsGhost;
  } const cases[] = {
      {QorVynDisplayPolicy(), false, Fallback::AnnotationSet, true, true},
      {QorVynDisplayPolicy(true, false), false, Fallback::None, true, false},
      {QorVynDisplayPolicy(true, true), true, Fallback::CaptureLayoutContext, false, false},
      // A print display not yet put in its layout: it falls back as a display of its own would.
      {QorVynDisplayPolicy::Print(), false, Fallback::AnnotationSet, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.policy.InLayoutContext()) + std::to_string(c.policy.IsPrint()));
    EXPECT_EQ(c.policy.BorrowsDisplayBags(), c.borrows);
    EXPECT_EQ(c.policy.SubRepFallback(), c.fallback);
    EXPECT_EQ(c.policy.AppliesEmptyDisplayedElementsFilter(), c.emptyDisplayedFilter);
    EXPECT_EQ(c.policy.ClipsGhost(), c.clipsGhost);
  }
}

TEST(QorVynDisplayPolicy, ChangingOnePlaceKeepsTheOther) {
  const QorVynDisplayPolicy print = QorVynDisplayPolicy::Print();
  EXPECT_EQ(print.InLayoutContext(true), QorVynDisplayPolicy(true, true));
  // Print() is outside a layout and printing: going in gives (true, true), coming back out gives
  // (false, true) again, so the print flag survives the round trip.
  EXPECT_EQ(print.InLayoutContext(true).InLayoutContext(false), print);
  EXPECT_EQ(QorVynDisplayPolicy(true, false).Printing(true), QorVynDisplayPolicy(true, true));
  EXPECT_EQ(QorVynDisplayPolicy(true, true).Printing(false), QorVynDisplayPolicy(true, false));
}

// The print flag alone changes nothing here: Print() still gets the 3D display, and the print one
// needs both flags.
TEST_F(VynKitTest, ADisplayPolicyTakesTheSectionDressUpsDisplayOfItsPlace) {
  const QorBaseUnknown_var dressUp = QorVynSectionDressUp::Create("DressUp.1");
  struct Case {
    QorVynDisplayPolicy policy;
    const char* display;
  } const cases[] = {{QorVynDisplayPolicy(), "3D"},
                     {QorVynDisplayPolicy::Print(), "3D"},
                     {QorVynDisplayPolicy(true, false), "layout"},
                     {QorVynDisplayPolicy(true, true), "print"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    QorIVisu_var visu = c.policy.DressUpVisuOf(dressUp);
    ASSERT_TRUE(visu);
    QorRep* rep = visu->GiveRep();  // lent
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(QorOMRecorder::Label(rep), std::string("dress-up of DressUp.1 (") + c.display + ")");
    visu->UnreferenceRep();
  }
  // A null dress-up comes back as a null handle.
  EXPECT_FALSE(QorVynDisplayPolicy(true, true).DressUpVisuOf(QorBaseUnknown_var()));
}

TEST_F(VynKitTest, ThePrintLayoutContextsAreMadeWithThePrintPolicy) {
  VynTestDocument doc;
  struct Case {
    QorBaseUnknown_var object;
    const char* print;
  } const cases[] = {{doc.layout, "VYNE3DVisuLayoutContextPrintForLayout"},
                     {doc.sheet1, "VYNE3DVisuLayoutContextPrintForSheet"},
                     {doc.sheetInstance1, "VYNE3DVisuLayoutContextPrintForSheetInstance"},
                     {doc.captureOnSheet, "VYNE3DVisuLayoutContextPrintForCaptureInstance"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.print);
    ASSERT_TRUE(VYNI3DVisuLayoutContextPrint_var(c.object));
    ASSERT_TRUE(VYNI3DVisuLayoutContext_var(c.object));
    // Counted so that the test cannot pass when the loop meets no adapter to check.
    int prints = 0, displays = 0;
    for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(c.object)) {
      // Some register a platform class as their meta base: the C++ class tells.
      const auto* adapter = dynamic_cast<const VYNE3DVisuAdapter*>(extension);
      if (!adapter) continue;
      const QorVynDisplayPolicy policy = adapter->GetPolicy();
      // The print class is compared by its full name first, since that name contains
      // "LayoutContext" too and would otherwise match the branch for displays.
      if (std::string(extension->IsA()) == c.print) {
        ++prints;
        EXPECT_EQ(policy, QorVynDisplayPolicy::Print());
      } else if (std::string(extension->IsA()).find("LayoutContext") != std::string::npos) {
        ++displays;
        // The adapter's class says layout context, yet its policy starts outside a layout, just as
        // the print one starts as (false, true).
        EXPECT_EQ(policy, QorVynDisplayPolicy());
      }
    }
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(displays, 1);
  }
}
