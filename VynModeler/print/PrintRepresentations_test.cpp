// The print representations: a sheet's holds its view instances and no frame, a sheet instance's is
// its reference sheet's built under the instance's layout, and views, captures, diagrams and
// background view instances print as they show in 2D.
#include "VynTestKit.h"

#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIRyxSheetFormat.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorIZebSheetFormat.h"
#include "QorKsr.h"
#include "QorOMSystem.h"
#include "QorVisuTestSwitches.h"
#include "QorZebCurrentContextServices.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"

#include <optional>
#include <vector>

namespace {

QorRep* PrintRepOf(QorBaseUnknown* iObject) {
  QorIZebPrintGeoVisu_var visu(iObject);
  return visu ? visu->GiveRep() : nullptr;
}

/// Gives the sheet an A4 landscape format with its frame shown.
void ShowFrame(QorBaseUnknown* iSheet) {
  ASSERT_EQ(QorIRyxSheetFormat_var(iSheet)->SetSheetFormatByName("ISO A4 Landscape"), S_OK);
  ASSERT_EQ(QorIZebSheetFormat_var(iSheet)->SetFrameMode(QorRyxFrameShown), S_OK);
}

/// The objects in context while each sheet body of a build ran, innermost first: the sheet body
/// pushes its object last, so the pushes that bring in a sheet or a sheet instance mark the bodies.
std::vector<std::vector<QorBaseUnknown*>> SheetBodies(const QorZebContextPushes& iPushes) {
  std::vector<std::vector<QorBaseUnknown*>> bodies;
  for (const std::vector<QorBaseUnknown*>& stack : iPushes.Stacks())
    if (QorIVynSheetInstance_var(stack.front()) || QorIVynSheet_var(stack.front())) bodies.push_back(stack);
  return bodies;
}

class PrintRepresentationsTest : public VynKitTest {};

TEST_F(PrintRepresentationsTest, ASheetPrintsItsViewInstancesWithoutTheFrameItShowsIn2D) {
  VynTestDocument doc;
  ShowFrame(doc.sheet1);
  auto* shown = dynamic_cast<Qor2DBagRep*>(QorI2DGeoVisu_var(doc.sheet1)->GiveRep());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetChildCount(), 3) << "background, views, frame";

  auto* printed = dynamic_cast<Qor2DBagRep*>(PrintRepOf(doc.sheet1));
  ASSERT_NE(printed, nullptr);
  ASSERT_EQ(printed->GetChildCount(), 2) << "background and views, no frame";
  auto* views = dynamic_cast<Qor2DBagRep*>(printed->GetChild(2));
  ASSERT_NE(views, nullptr);
  ASSERT_EQ(views->GetChildCount(), 2);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(PrintRepresentationsTest, ASheetInstancePrintsItsSheetUnderItsLayoutAndLeavesTheContextAsItWas) {
  VynTestDocument doc;
  const int depthBefore = QorZebCurrentContextServices::GetDepth();

  std::optional<QorZebContextPushes> pushes(std::in_place);
  auto* printed = dynamic_cast<Qor2DBagRep*>(PrintRepOf(doc.sheetInstance1));
  ASSERT_NE(printed, nullptr);
  std::vector<std::vector<QorBaseUnknown*>> bodies = SheetBodies(*pushes);
  ASSERT_EQ(bodies.size(), 1u);
  // The layout is pushed, then the sheet body pushes the instance itself.
  EXPECT_EQ(static_cast<int>(bodies[0].size()), depthBefore + 2);
  ASSERT_GE(bodies[0].size(), 2u);
  EXPECT_EQ(bodies[0][0], doc.sheetInstance1->GetImpl());
  EXPECT_EQ(bodies[0][1], doc.layout->GetImpl());
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), depthBefore);
  // The drawn content is the reference sheet's: its two view instances.
  ASSERT_EQ(printed->GetChildCount(), 2);
  auto* views = dynamic_cast<Qor2DBagRep*>(printed->GetChild(2));
  ASSERT_NE(views, nullptr);
  EXPECT_EQ(views->GetChildCount(), 2);

  // A sheet prints with no layout pushed.
  pushes.emplace();
  ASSERT_NE(PrintRepOf(doc.sheet2), nullptr);
  bodies = SheetBodies(*pushes);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(static_cast<int>(bodies[0].size()), depthBefore + 1);
  EXPECT_EQ(bodies[0][0], doc.sheet2->GetImpl());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(PrintRepresentationsTest, AFailedContextBuildsNothingAndLeavesTheContextAsItWas) {
  struct Row {
    const char* what;
    QorFailureSwitch& failing;
    bool built;
  };
  const Row rows[] = {
      {"the layout's push", QorVisuTestSwitches::PushObjectInContext, false},
      {"the sheet body's pop", QorVisuTestSwitches::PopObjectInContext, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    VynTestDocument doc;
    QorOMLog::Clear();
    const int depthBefore = QorZebCurrentContextServices::GetDepth();
    row.failing.FailNext();
    QorRep* rep = PrintRepOf(doc.sheetInstance1);
    EXPECT_EQ(rep != nullptr, row.built);
    EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
    row.failing.Reset();
    // A failed pop of the sheet body is the platform's: the representation is still given, and
    // the stack keeps one object more, taken off here.
    EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), depthBefore + (row.built ? 1 : 0));
    while (QorZebCurrentContextServices::GetDepth() > depthBefore) QorZebCurrentContextServices::PopObjectInContext();
  }
}

TEST_F(PrintRepresentationsTest, ASheetInstanceWithoutLayoutGivesNoPrintRepresentation) {
  VynTestDocument doc;
  // An instance of the sheet in no layout: it has its sheet, and no layout to be found.
  QorBaseUnknown_var fatherless = doc.Session().CreateInstance("PCCMemVYNSheetInstance", doc.sheet1, nullptr);
  ASSERT_TRUE(QorIVynSheetInstance_var(fatherless)->GetSheet());
  ClearTraces();
  const int depthBefore = QorZebCurrentContextServices::GetDepth();
  EXPECT_EQ(PrintRepOf(fatherless), nullptr);
  // The instance says it has no layout; the print representation, that it got none.
  EXPECT_EQ(VynKit::CheckLineTexts(),
            (std::vector<std::string>{"ON POINTER |NULL handler", "ON POINTER |NULL handler"}));
  EXPECT_EQ(QorZebCurrentContextServices::GetDepth(), depthBefore);
}

TEST_F(PrintRepresentationsTest, ViewsCapturesDiagramsAndTheBackgroundViewInstancePrintAsTheyShow) {
  VynTestDocument doc;
  QorBaseUnknown_var background(QorIVynBackgroundViewAccess_var(doc.sheet1)->GetBackgroundZebView());
  ASSERT_TRUE(background);
  std::vector<std::pair<std::string, QorBaseUnknown_var>> objects = {
      {"view", doc.view1},
      {"capture", doc.capture},
      {"background view instance", background},
  };
  for (const char* kind : {"SequenceDiagram", "UseCaseDiagram", "StateMachineDiagram", "ContextDiagram",
                           "AllocationDiagram", "ActivityDiagram", "LocationPlanView"})
    objects.emplace_back(kind, VynKit::NewView(kind));
  for (const auto& [what, object] : objects) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(object);
    QorIZebPrintGeoVisu_var print(object);
    ASSERT_TRUE(print);
    QorRep* printed = print->GiveRep();
    QorRep* shown = QorI2DGeoVisu_var(object)->GiveRep();
    ASSERT_NE(printed, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(printed, shown) << "each visualisation holds its own";
    EXPECT_EQ(QorKsrText(printed, 580), QorKsrText(shown, 580));
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

}  // namespace
