/*
 * Checks how objects appear when a layout displays them, comparing the representation trees from
 * their layout contexts with the expected shape. The run opens a session, tries an annotation set
 * and an MBD view directly, then passes the same stream and expectation counter to two layout
 * scenarios: a ready-made document and a layout built step by step. In both scenarios the layout's
 * bag is asked for once and its pointer kept, so that later checks can tell a refilled bag from a
 * new one. The recorder is shared, so its content has to be printed before the next scenario
 * clears it.
 */
#include "VynHostLayoutContexts.h"
#include "VynHostReportText.h"

#include "VynHostDocument.h"
#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynView3DPosition.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorTransientPathElementRep.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/VYNIVisuAccess.h"

#include <string>

namespace {

QorBaseUnknown_var Build(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  return ioFactory.BuildComponent(QorKBEType::Make(iCreationType), nullptr);
}

// A missing representation becomes the text "none", so callers can print it before they check it.
std::string RepText(const QorRep* iRep) {
  if (!iRep) return "none";
  return std::string(iRep->IsA()) + " with " + std::to_string(iRep->GetChildCount()) + " children";
}

void PrintTree(std::ostream& oStream, const char* iWhen, const QorRep* iRep) {
  oStream << "  layout tree " << iWhen << ":\n";
  const std::string dump = iRep ? QorDumpRepTree(iRep) : std::string("none\n");
  std::size_t start = 0;
  while (start < dump.size()) {
    // For a dump of two one-letter lines the breaks are at 1 and 3, so start goes 0, 2, 4 and the
    // loop ends without printing a blank last line. A last line with no break gives npos: substr
    // then takes the rest and start jumps to the size.
    const std::size_t end = dump.find('\n', start);
    oStream << "    " << dump.substr(start, end - start) << "\n";
    start = end == std::string::npos ? dump.size() : end + 1;
  }
}

/// The layout of the host's document in its layout context: the first sheet instance current, then
/// the second.
void RunLayout(std::ostream& oStream, VynHostExpectations& ioExpect) {
  QorBaseUnknown_var layout = VynHostBuildDocument();
  // Drops what building the document recorded, so the events printed after this scenario belong to
  // the layout context steps alone.
  QorOMRecorder::Clear();
  QorIVynLayoutSession_var session(layout);
  QorIVynSheetsContainer_var sheets(layout);
  VYNI3DVisuLayoutContext_var context(layout);
  ioExpect.Check(session && sheets && context, "the layout answers its session, sheets and layout context");
  // Everything below dereferences these three handles, so a missing interface costs one failed
  // check and ends the scenario.
  if (!session || !sheets || !context) return;
  QorListValQorBaseUnknown_var instances = sheets->GetSheetInstances();
  ioExpect.Check(instances.Size() >= 2, "the layout has two sheet instances");
  if (instances.Size() < 2) return;
  // The list counts from 1: entries 1 and 2 are the first two instances, and the size test above
  // is what makes both reads valid. The sheet is made current before the bag is asked for, because
  // the bag is expected to hold the current instance.
  session->SetCurrentSheet(QorIVynSheetInstance_var(instances[1]));
  QorRep* bag = context->GiveRep();
  PrintTree(oStream, "with the first sheet instance current", bag);
  ioExpect.Check(bag && bag->GetChildCount() == 1, "the layout shows its current sheet instance");
  session->SetCurrentSheet(QorIVynSheetInstance_var(instances[2]));
  // The modification names the layout and its newly current instance. It is handed straight to the
  // context, which lets the check see the integer answer; RunRoadLayout relies on the session to
  // pass the change on instead.
  QorDbiModifyCurrentSheet changed(layout, instances[2]);
  const int answer = context->ModifyRep(changed);
  oStream << "  a current-sheet change: " << answer << "\n";
  PrintTree(oStream, "after it", bag);
  ioExpect.Check(answer == 1 && context->GetRep() == bag, "the layout bag is refilled, not replaced");
  // The child count is 1 before and after the change, so it cannot tell the sheets apart. The
  // child's pointer is therefore compared with the root representation of the second instance's
  // own context.
  const bool second =
      bag && bag->GetChildCount() == 1 && bag->GetChild(1) == VYNI3DVisuLayoutContext_var(instances[2])->GetRootRep();
  ioExpect.Check(second, "the layout shows the second sheet instance");
  // The layout's representation is given up first, then those of the sheet instances; bag must not
  // be used from here on.
  context->UnreferenceRep();
  for (const QorBaseUnknown_var& instance : instances) VYNI3DVisuLayoutContext_var(instance)->UnreferenceRep();
}

/// The component whose visualisation holds a representation, as the recorder names it.
std::string RepOwner(const QorRep* iRep) {
  // Gives an empty string when there is no visualisation manager or no component for the
  // representation. The tree dump calls this function back to label its nodes, and the pick report
  // tests for the empty answer.
  QorVisManager* manager = QorVisManager::GetVisManager();
  QorBaseUnknown_var owner = manager ? manager->FindComponentOfRep(iRep) : QorBaseUnknown_var();
  return owner ? VynHostLabel(owner) : std::string();
}

void PrintLabelledTree(std::ostream& oStream, const std::string& iWhen, const QorRep* iRep) {
  oStream << "  layout tree " << iWhen << ":\n";
  const std::string dump = iRep ? QorDumpRepTree(iRep, &RepOwner) : std::string("none\n");
  std::size_t start = 0;
  while (start < dump.size()) {
    const std::size_t end = dump.find('\n', start);
    oStream << "    " << dump.substr(start, end - start) << "\n";
    start = end == std::string::npos ? dump.size() : end + 1;
  }
}

/// The 3D part of a sheet's layout-context bag (its first modeler 3D bag), or null.
const QorRep* ThreeDPartOf(const QorRep* iSheetBag) {
  // Children count from 1. The null test is part of the loop condition, so a null sheet bag skips
  // the loop and gives null. The class name has to match exactly.
  for (int i = 1; iSheetBag && i <= iSheetBag->GetChildCount(); ++i)
    if (std::string(iSheetBag->GetChild(i)->IsA()) == "QorVyn3DBagRep") return iSheetBag->GetChild(i);
  return nullptr;
}

// A null representation counts as -1, which keeps it apart from an empty bag with 0 children and
// makes it fail the checks for 1 or 2 children.
int ChildCount(const QorRep* iRep) { return iRep ? iRep->GetChildCount() : -1; }

// Places a reference under a parent at a 2D position, which has to be set on the factory before it
// builds. Gives a null handle when the library offers no factory for the pair.
QorBaseUnknown_var Place(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX, double iY) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(iReference, iParent);
  if (!factory) return QorBaseUnknown_var();
  factory->SetParamPosition(iX, iY);
  return factory->BuildVynViewInstance();
}

/// The layout of the typical road (built through the library's factories) in its layout context,
/// and how it follows the road's next steps.
void RunRoadLayout(std::ostream& oStream, VynHostExpectations& ioExpect) {
  QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
  QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
  QorBaseUnknown_var sheet1 = sheets->BuildVynSheet();
  QorBaseUnknown_var sheet2 = sheets->BuildVynSheet();
  // Each sheet is put in the layout through an instance. A null factory leaves the instance null,
  // which the single check further down catches.
  QorIVynSheetInstanceFactory_var first = QorVynFactories::VynSheetInstanceFactory(sheet1, layout);
  QorBaseUnknown_var sheetInstance1 = first ? first->BuildVynSheetInstance() : QorBaseUnknown_var();
  QorIVynSheetInstanceFactory_var second = QorVynFactories::VynSheetInstanceFactory(sheet2, layout);
  QorBaseUnknown_var sheetInstance2 = second ? second->BuildVynSheetInstance() : QorBaseUnknown_var();
  QorBaseUnknown_var view = QorVynFactories::VynViewFactory()->BuildVynView();
  QorIVynViewFactory_var captures = QorVynFactories::VynViewFactory();
  // The creation type stays set on this factory, which is used again later to build the second
  // capture.
  captures->SetParamCreationType(QorKBEType::Make("VYNCapture"));
  QorBaseUnknown_var capture = captures->BuildVynView();
  // The capture belongs to an annotation set that annotates a product.
  QorIVynAnnotationSetFactory_var sets = QorVynFactories::VynAnnotationSetFactory();
  QorBaseUnknown_var set = sets->BuildVynAnnotationSet();
  QorPLMSession* plm = QorPLMSession::Current();
  // The product needs a current PLM session; the caller keeps one alive for the whole run.
  QorBaseUnknown_var product = plm ? plm->CreateReference("PCCMemNMVReference") : QorBaseUnknown_var();
  if (QorIVynAnnotatedProductAccess_var annotated{set}) annotated->SetAnnotatedProduct(product);
  // The capture joins the annotation set through the core factory, as a capture made in a set is.
  QorVynCoreViewInstFactory joining(capture, set);
  QorBaseUnknown_var inSet = joining.BuildComponent(nullptr, nullptr);
  QorBaseUnknown_var viewInstance = Place(view, sheet1, 120.0, 80.0);
  QorBaseUnknown_var captureInstance = Place(capture, sheet1, 40.0, 30.0);
  QorIVynLayoutSession_var session(layout);
  VYNI3DVisuLayoutContext_var context(layout);
  // Gathers the handles that the rest of the scenario depends on, so a failed build step is
  // reported once and stops the run before a bag is asked for.
  const bool built =
      layout && sheetInstance1 && sheetInstance2 && viewInstance && captureInstance && session && context;
  ioExpect.Check(built, "the road builds its layout, two sheets in it, a view and a capture on the first sheet");
  if (!built) return;
  // Remembers whether captures answer a layout context here, because the pick at the end can be
  // judged only if they do.
  const bool captureShows = bool(VYNI3DVisuLayoutContext_var(capture));
  oStream << "  the capture's own layout context: "
          << (captureShows ? "present" : "not built here: its instances show empty bags") << "\n";
  // Selecting the sheet before the recorder is cleared keeps this selection and the whole build
  // out of the printed events.
  session->SetCurrentSheet(QorIVynSheetInstance_var(sheetInstance1));
  QorOMRecorder::Clear();

  QorRep* bag = context->GiveRep();
  PrintLabelledTree(oStream, "of the road's layout, " + VynHostLabel(sheetInstance1) + " current", bag);
  VYNI3DVisuLayoutContext_var sheet1Context(sheet1);
  // The sheet holds a view instance and a capture instance, yet its 3D part is expected to have
  // one child: the capture instance alone counts there.
  ioExpect.Check(bag && ChildCount(bag) == 1 && ChildCount(ThreeDPartOf(sheet1Context->GetRep())) == 1,
                 "the layout shows the current sheet instance, its sheet the one capture instance");

  // A second capture placed on the first sheet: the factory's add-child reaches the sheet.
  QorBaseUnknown_var capture2 = captures->BuildVynView();
  QorVynCoreViewInstFactory joining2(capture2, set);  // made in the annotation set, as the first one
  QorBaseUnknown_var inSet2 = joining2.BuildComponent(nullptr, nullptr);
  QorBaseUnknown_var capture2Instance = Place(capture2, sheet1, 200.0, 30.0);
  // No modification is sent by hand after the placement, so a change seen in the same bag comes
  // from the factory's own notification.
  PrintLabelledTree(oStream, "after " + VynHostLabel(capture2Instance) + " was added", bag);
  ioExpect.Check(ChildCount(ThreeDPartOf(sheet1Context->GetRep())) == 2,
                 "the sheet's 3D part was rebuilt with both capture instances");

  // The second sheet instance current: the session tells the layout.
  session->SetCurrentSheet(QorIVynSheetInstance_var(sheetInstance2));
  PrintLabelledTree(oStream, "after the current sheet became " + VynHostLabel(sheetInstance2), bag);
  // The kept pointer shows that the bag was refilled in place, and the child's pointer shows that
  // the content is the second sheet instance rather than the first.
  ioExpect.Check(context->GetRep() == bag && ChildCount(bag) == 1 &&
                     bag->GetChild(1) == VYNI3DVisuLayoutContext_var(sheetInstance2)->GetRootRep(),
                 "the layout bag is refilled with the second sheet instance");

  // The capture moved in 3D: placed on the current sheet first, then its 3D matrix announced.
  QorBaseUnknown_var onSecond = Place(capture, sheet2, 60.0, 60.0);
  // The library's factory takes one instance of a reference per parent; the core factory places
  // the capture a second time on the same sheet.
  QorVynCoreViewInstFactory again(capture, sheet2);
  QorBaseUnknown_var onSecondAgain = again.BuildComponent(nullptr, nullptr);
  // An instance built by the core factory is announced to the sheet explicitly here, whereas the
  // placements made through Place rely on the library's factory for that. The check below expects
  // both instances, so it depends on this call.
  if (onSecondAgain) QorZebVisuEventsToolbox::DispatchModifyAddChild(sheet2, onSecondAgain);
  VYNI3DVisuLayoutContext_var sheet2Context(sheet2);
  ioExpect.Check(ChildCount(ThreeDPartOf(sheet2Context->GetRep())) == 2,
                 "the second sheet shows the capture placed twice on it");
  // The capture's new place in 3D, then the modification that announces it.
  if (QorIVynView3DPosition_var position{capture})
    position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0.0, 0.0, 25.0)));
  // The modification names the capture itself and neither of its instances, so the display has to
  // find both placements on the second sheet from the reference.
  QorZebModifyMatrix3D moved(capture);
  QorZebVisuEventsToolbox::DispatchNotification(capture, moved);
  PrintLabelledTree(
      oStream, "after " + VynHostLabel(capture) + " moved in 3D (placed twice on " + VynHostLabel(sheet2) + ")", bag);

  // A pick on a product occurrence inside the capture placed twice: the capture shows the product
  // its annotation set annotates, whose occurrence shows inside the capture's picture.
  VYNIVisuAccess_var access(capture);
  // Stays null when the capture gives no visualisation access; the pick is still tried and its
  // result printed.
  QorBaseUnknown_var occurrence = access ? QorBaseUnknown_var(access->GetRootOccurrence()) : QorBaseUnknown_var();
  QorPathElement path;
  // The path runs from the top down in pairs of an object and the child chosen in it: layout and
  // sheet instance, sheet and capture instance, capture and occurrence. It names onSecond but not
  // onSecondAgain, although the check below expects a highlight through both.
  path.AddChildElement(layout, sheetInstance2);
  path.AddChildElement(sheet2, onSecond);
  path.AddChildElement(capture, occurrence);
  // Puts the path back at its top element, so that the context starts resolving from the layout.
  path.InitToTopElement();
  QorRepPath reps;
  const HRESULT picked = context->BuildHighlightLook(path, reps);
  oStream << "  a pick on " << (occurrence ? VynHostLabel(occurrence) : std::string("no occurrence")) << " in "
          << VynHostLabel(capture) << ": " << VynHostResult(picked) << ", " << reps.GetSize() << " reps\n";
  // Counts the representations that carry a path of their own. With the capture placed twice, 2
  // are expected, one for each instance.
  int through = 0;
  for (int i = 1; i <= reps.GetSize(); ++i) {
    const QorRep* rep = reps.GetRep(i);
    oStream << "    " << rep->IsA();
    if (const auto* transient = dynamic_cast<const QorTransientPathElementRep*>(rep)) {
      ++through;
      oStream << ":";
      // Lists the inner path from its first element, counting from 1, with the owner of each
      // representation where one is known. This shows which capture instance a highlight goes
      // through.
      for (int k = 1; k <= transient->GetPath().GetSize(); ++k) {
        const QorRep* inner = transient->GetPath().GetRep(k);
        const std::string owner = RepOwner(inner);
        oStream << " " << inner->IsA() << (owner.empty() ? "" : " " + owner);
      }
    } else if (const std::string owner = RepOwner(rep); !owner.empty()) {
      oStream << " " << owner;
    }
    oStream << "\n";
  }
  // Without a layout context for the capture the occurrence cannot be resolved, so a note is
  // printed and no failure is counted.
  if (captureShows)
    ioExpect.Check(SUCCEEDED(picked) && through == 2, "one highlight path through each instance of the capture");
  else
    oStream << "  (no highlight path: the capture's layout context, which resolves the occurrence, is not built "
               "here)\n";

  context->UnreferenceRep();
  // Some of these handles may be null or answer no layout context, such as the captures noted
  // above; the test inside the loop skips them.
  for (const QorBaseUnknown_var& object : {sheetInstance1, sheetInstance2, sheet1, sheet2, captureInstance,
                                           capture2Instance, onSecond, onSecondAgain, inSet, inSet2, capture, capture2})
    if (VYNI3DVisuLayoutContext_var shownContext{object}) shownContext->UnreferenceRep();
}

/// Prints the events and check lines recorded since the last step under their heading, if any.
void PrintRecorded(std::ostream& oStream, const char* iHeading) {
  // The heading depends on there being an event or an error, but the step is printed in either
  // case.
  if (!QorOMRecorder::Events().empty() || !QorOMLog::Errors().empty()) oStream << "-- " << iHeading << "\n";
  VynHostPrintStep(oStream);
}

}  // namespace

int VynHostRunLayoutContexts(std::ostream& oStream) {
  VynHostExpectations expect(oStream);
  // Locals are destroyed in reverse order, so the factories and handles declared below are
  // released before the session closes.
  QorPLMSession session;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreViewFactory views;
  QorBaseUnknown_var set = Build(sets, "VYNAnnotationSet");
  QorBaseUnknown_var mbd = Build(views, "MBDView");
  QorVynCoreViewInstFactory placing(mbd, set);
  // Puts the MBD view into the annotation set. The instance is kept because its own layout context
  // is checked later.
  QorBaseUnknown_var mbdInstance = placing.BuildComponent(nullptr, nullptr);

  VYNI3DVisuLayoutContext_var setContext(set);
  expect.Check(bool(setContext), "the annotation set answers the layout context");
  if (setContext) {
    QorRep* bag = setContext->GiveRep();
    oStream << "  annotation set: " << RepText(bag) << "\n";
    // The set already holds the MBD view instance at this point, so an empty bag means that the
    // set does not show its content itself.
    expect.Check(bag && bag->GetChildCount() == 0, "the annotation set gives an empty bag");
    QorModify modification(set);
    const int answer = setContext->ModifyRep(modification);
    oStream << "  annotation set, a modification: " << answer << "\n";
    expect.Check(answer == 1, "the annotation set takes every notification as handled");
    QorPathElement path;
    // The path holds the set alone and no layout is current. That is expected to count as success
    // with nothing added, not as an error.
    path.AddChildElement(set);
    QorRepPath reps;
    const HRESULT result = setContext->BuildRepPath(path, reps);
    oStream << "  annotation set, a rep path with no current layout: " << VynHostResult(result) << ", "
            << reps.GetSize() << " reps\n";
    expect.Check(result == S_OK && reps.GetSize() == 0, "no current layout: no rep added");
    setContext->UnreferenceRep();
  }

  for (const QorBaseUnknown_var& object : {mbd, mbdInstance}) {
    const std::string name = object == mbd ? "MBD view" : "MBD view instance";
    VYNI3DVisuLayoutContext_var context(object);
    VYNI3DVisu_var display(object);
    expect.Check(context && display, "the " + name + " answers the layout context and the 3D display");
    if (!context || !display) continue;
    QorRep* rep = context->GiveRep();
    // The test for null comes first, so two missing representations do not pass as a match.
    oStream << "  " << name << ": " << RepText(rep) << ", the 3D display's own: " << (rep && rep == display->GetRep())
            << "\n";
    expect.Check(rep && rep == display->GetRep(), "the " + name + " shows its 3D display's representation");
    context->UnreferenceRep();
  }
  // Has to come before RunLayout, which clears the recorder and would lose these events; the next
  // call stands before RunRoadLayout for the same reason.
  PrintRecorded(oStream, "what the annotation set and the MBD view recorded");
  RunLayout(oStream, expect);
  PrintRecorded(oStream, "what the document's layout recorded: connections, notifications, traces");
  RunRoadLayout(oStream, expect);
  PrintRecorded(oStream, "what the road's layout recorded: connections, notifications, traces");
  return expect.Failures();
}

VYN_HOST_SECTION(88, "Layout contexts",
                 "The annotation set and the MBD view with its instance inside a layout, then the document's "
                 "layout shown through its current sheet instance, before and after a current-sheet change, "
                 "then the typical road's layout: shown, a capture instance added, a current-sheet change, a "
                 "capture moved in 3D and a pick inside a capture placed twice.",
                 VynHostRunLayoutContexts);
