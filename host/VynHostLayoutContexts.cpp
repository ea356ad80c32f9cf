#include "VynHostLayoutContexts.h"

#include "VynHostDocument.h"
#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorIVynLayoutSession.h"
#include "QorIVynSheetInstance.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "interfaces/QorIVynSheetsContainer.h"

#include <string>

namespace {

QorBaseUnknown_var Build(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  return ioFactory.BuildComponent(QorKBEType::Make(iCreationType), nullptr);
}

std::string RepText(const QorRep* iRep) {
  if (!iRep) return "none";
  return std::string(iRep->IsA()) + " with " + std::to_string(iRep->GetChildCount()) + " children";
}

void PrintTree(std::ostream& oStream, const char* iWhen, const QorRep* iRep) {
  oStream << "  layout tree " << iWhen << ":\n";
  const std::string dump = iRep ? QorDumpRepTree(iRep) : std::string("none\n");
  std::size_t start = 0;
  while (start < dump.size()) {
    const std::size_t end = dump.find('\n', start);
    oStream << "    " << dump.substr(start, end - start) << "\n";
    start = end == std::string::npos ? dump.size() : end + 1;
  }
}

/// The layout of the host's document in its layout context: the first sheet instance current, then
/// the second.
void RunLayout(std::ostream& oStream, VynHostExpectations& ioExpect) {
  QorBaseUnknown_var layout = VynHostBuildDocument();
  QorOMRecorder::Clear();
  QorIVynLayoutSession_var session(layout);
  QorIVynSheetsContainer_var sheets(layout);
  VYNI3DVisuLayoutContext_var context(layout);
  ioExpect.Check(session && sheets && context, "the layout answers its session, sheets and layout context");
  if (!session || !sheets || !context) return;
  QorListValQorBaseUnknown_var instances = sheets->GetSheetInstances();
  ioExpect.Check(instances.Size() >= 2, "the layout has two sheet instances");
  if (instances.Size() < 2) return;
  session->SetCurrentSheet(QorIVynSheetInstance_var(instances[1]));
  QorRep* bag = context->GiveRep();
  PrintTree(oStream, "with the first sheet instance current", bag);
  ioExpect.Check(bag && bag->GetChildCount() == 1, "the layout shows its current sheet instance");
  session->SetCurrentSheet(QorIVynSheetInstance_var(instances[2]));
  QorDbiModifyCurrentSheet changed(layout, instances[2]);
  const int answer = context->ModifyRep(changed);
  oStream << "  a current-sheet change: " << answer << "\n";
  PrintTree(oStream, "after it", bag);
  ioExpect.Check(answer == 1 && context->GetRep() == bag, "the layout bag is refilled, not replaced");
  const bool second =
      bag && bag->GetChildCount() == 1 && bag->GetChild(1) == VYNI3DVisuLayoutContext_var(instances[2])->GetRootRep();
  ioExpect.Check(second, "the layout shows the second sheet instance");
  context->UnreferenceRep();
  for (const QorBaseUnknown_var& instance : instances) VYNI3DVisuLayoutContext_var(instance)->UnreferenceRep();
}

}  // namespace

int VynHostRunLayoutContexts(std::ostream& oStream) {
  VynHostExpectations expect(oStream);
  QorPLMSession session;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreViewFactory views;
  QorBaseUnknown_var set = Build(sets, "VYNAnnotationSet");
  QorBaseUnknown_var mbd = Build(views, "MBDView");
  QorVynCoreViewInstFactory placing(mbd, set);
  QorBaseUnknown_var mbdInstance = placing.BuildComponent(nullptr, nullptr);

  VYNI3DVisuLayoutContext_var setContext(set);
  expect.Check(bool(setContext), "the annotation set answers the layout context");
  if (setContext) {
    QorRep* bag = setContext->GiveRep();
    oStream << "  annotation set: " << RepText(bag) << "\n";
    expect.Check(bag && bag->GetChildCount() == 0, "the annotation set gives an empty bag");
    QorModify modification(set);
    const int answer = setContext->ModifyRep(modification);
    oStream << "  annotation set, a modification: " << answer << "\n";
    expect.Check(answer == 1, "the annotation set takes every notification as handled");
    QorPathElement path;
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
    oStream << "  " << name << ": " << RepText(rep) << ", the 3D display's own: " << (rep && rep == display->GetRep())
            << "\n";
    expect.Check(rep && rep == display->GetRep(), "the " + name + " shows its 3D display's representation");
    context->UnreferenceRep();
  }
  VynHostPrintStep(oStream);
  RunLayout(oStream, expect);
  VynHostPrintStep(oStream);
  return expect.Failures();
}

VYN_HOST_SECTION(88, "Layout contexts",
                 "The annotation set and the MBD view with its instance inside a layout, then the document's "
                 "layout shown through its current sheet instance, before and after a current-sheet change.",
                 VynHostRunLayoutContexts);
