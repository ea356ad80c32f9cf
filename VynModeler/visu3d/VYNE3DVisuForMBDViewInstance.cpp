/*
 * Draws an instance of an MBD view by putting the view's own representation in a bag, and hands
 * path and highlight questions to the display of the instance's reference. That reference is
 * looked up again on each call, so no pointer to the view or its bag is kept here. Since the bag
 * shares the view's representation, a refill of the view's bag shows through it and ModifyRep has
 * nothing to do.
 */
#include "visu3d/VYNE3DVisuForMBDViewInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynVisuTraces.h"

#include "QorIVynPLMInstance.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "VYNI3DVisu.h"

QOR_IMPLEMENT_CLASS(VYNE3DVisuForMBDViewInstance, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDViewInstance")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForMBDViewInstance)

VYNE3DVisuForMBDViewInstance::VYNE3DVisuForMBDViewInstance() {
  VynVisuTrace(0, "VYNE3DVisuForMBDViewInstance::VYNE3DVisuForMBDViewInstance");
}
VYNE3DVisuForMBDViewInstance::~VYNE3DVisuForMBDViewInstance() {
  VynVisuTrace(0, "VYNE3DVisuForMBDViewInstance::~VYNE3DVisuForMBDViewInstance");
}

QorRep* VYNE3DVisuForMBDViewInstance::BuildRep() {
  QorVynMBDBagRep* bag = QorVynMBDBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  // From here on an early exit returns the bag empty; null is returned just when no bag could be
  // created.
  if (VYN_NULL(QorVisManager::GetVisManager(), "")) return bag;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return bag;
  if (VYNI3DVisu_var view{instance->GetReference()}) {
    QorRep* rep = view->GiveRep();  // the view's display keeps its representation
    if (!VYN_NULL(rep, "")) bag->AddChild(rep);
  }
  return bag;
}

int VYNE3DVisuForMBDViewInstance::ModifyRep(const QorNotification&) { return 1; }

void VYNE3DVisuForMBDViewInstance::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuForMBDViewInstance::UnreferenceRep");
  QorExtIVisu::UnreferenceRep();
}

HRESULT VYNE3DVisuForMBDViewInstance::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  // The view starts the path with its own bag, so the instance's bag never enters it from here.
  // E_FAIL leaves oRepPath untouched when the reference has no VYNI3DVisu.
  return view ? view->BuildRepPath(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuForMBDViewInstance::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  return view ? view->BuildHighlightLook(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuForMBDViewInstance::IsHighlightValid(QorPathElement& iPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  return view ? view->IsHighlightValid(iPath) : E_FAIL;
}
