#include "VynHostLayoutContexts.h"

#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVynCoreFactories.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

#include <string>

namespace {

QorBaseUnknown_var Build(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  return ioFactory.BuildComponent(QorKBEType::Make(iCreationType), nullptr);
}

std::string RepText(const QorRep* iRep) {
  if (!iRep) return "none";
  return std::string(iRep->IsA()) + " with " + std::to_string(iRep->GetChildCount()) + " children";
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
  return expect.Failures();
}

VYN_HOST_SECTION(88, "Layout contexts",
                 "The annotation set and the MBD view with its instance inside a layout: an empty bag, "
                 "notifications taken, the 3D display's representation.",
                 VynHostRunLayoutContexts);
