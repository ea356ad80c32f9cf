// The drawing infrastructure's toolboxes over the scene graph: visualisation objects in bags, and
// the line thicknesses of a viewer's support.
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorIVisu.h"
#include "QorSupport.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebViewerToolbox.h"
#include "QorZebVisuToolbox.h"

namespace {

/// The representation of dimension iDimension that the object's visualisation gives, or null (lent:
/// its visualisation holds it).
QorRep* VisuRepOf(QorBaseUnknown* iObject, int iDimension) {
  // An object that is itself a visualisation has the last word: if its representation has another
  // dimension the answer is null, and the manager is not asked.
  if (auto* visu = dynamic_cast<QorIVisu*>(iObject)) {
    QorRep* rep = visu->GiveRep();
    return rep && rep->GetDimension() == iDimension ? rep : nullptr;
  }
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) return nullptr;
  // A visualisation already known to the manager is preferred over asking the object's interfaces
  // one by one.
  if (QorExtIVisu* shown = manager->FindVisuOf(iObject, iDimension)) return shown->GetRep();
  for (const IID& iid : manager->GetVisuInterfaces(iDimension)) {
    void* answer = nullptr;
    if (FAILED(iObject->QueryInterface(iid, &answer)) || !answer) continue;
    // QueryInterface hands over a counted reference. The handle takes its own before the raw one
    // is released, so the count stays balanced on each way out of the iteration.
    QorBaseUnknown_var held(static_cast<QorBaseUnknown*>(answer));
    static_cast<QorBaseUnknown*>(answer)->Release();
    auto* visu = dynamic_cast<QorIVisu*>(held.Get());
    if (!visu) continue;
    // A representation of the wrong dimension does not end the search here; the next interface is
    // tried.
    if (QorRep* rep = visu->GiveRep(); rep && rep->GetDimension() == iDimension) return rep;
  }
  return nullptr;
}

template <class Bag>
HRESULT AddTo(const QorBaseUnknown_var& iObject, Bag* iBag, int iDimension) {
  // Tested before the arguments, so an armed switch gives E_FAIL even for a null object or bag.
  if (QorVisuTestSwitches::AddVisuObject.ShouldFail()) return E_FAIL;
  if (!iObject || !iBag) return E_INVALIDARG;
  QorRep* rep = VisuRepOf(iObject, iDimension);
  if (!rep) return E_FAIL;
  HRESULT hr = iBag->AddChild(rep);
  // S_FALSE is not a failure and passes through, telling the caller that the child was already
  // there; every failure code becomes E_FAIL.
  return FAILED(hr) ? E_FAIL : hr;
}

}  // namespace

HRESULT QorZebVisuToolbox::Add3DVisuObject(const QorBaseUnknown_var& iObject, Qor3DBagRep* iBag, const bool&) {
  return AddTo(iObject, iBag, 3);
}

HRESULT QorZebVisuToolbox::AddVisuObject(const QorBaseUnknown_var& iObject, Qor2DBagRep* iBag, const bool&) {
  return AddTo(iObject, iBag, 2);
}

HRESULT QorZebVisuToolbox::AddDelegatedVisuObject(const QorBaseUnknown_var& iObject, Qor2DBagRep* iBag) {
  return AddTo(iObject, iBag, 2);
}

void QorZebVisuToolbox::SetVisualPriority(const QorRyxVisualObjectTypes& iType, Qor2DRep& ioRep) {
  ioRep.SetVisualPriority(iType);
}

// The table is built once and returned by reference, so it stays valid for callers. Thickness
// index 3 is 0.25, at vector position 2.
const std::vector<float>& QorZebViewerToolbox::DrawingThicknesses() {
  static const std::vector<float> thicknesses = {0.13f, 0.18f, 0.25f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f};
  return thicknesses;
}

HRESULT QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport(QorSupport* ioSupport, QorBaseUnknown* iObject) {
  if (QorVisuTestSwitches::ApplyThicknessAndLinetypesOnSupport.ShouldFail()) return E_FAIL;
  // The object is only checked for null; it does not influence which table the support gets.
  if (!ioSupport || !iObject) return E_INVALIDARG;
  ioSupport->SetThicknessTable(DrawingThicknesses());
  return S_OK;
}
