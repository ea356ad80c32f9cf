/*
 * Builds the 3D picture of a supplemental geometry and of its instances by nesting bags. A
 * geometry's bag holds what the visualization manager builds for its 3D shape instance, and an
 * instance's bag holds what the manager builds for its reference, so the instance shows the
 * geometry through the geometry's own display class. Rep paths and highlighting go down the same
 * nesting, starting with the geometry's own representation. Picking goes the other way: the
 * decoded path loses the shape levels, so the selection lands on the geometry.
 */
#include "visu3d/QorEVynSupplementalGeometry3DVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "Qor3DRep.h"
#include "QorI3DGeoVisu.h"
#include "QorIVyn3DShape.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"

#include <vector>

QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometry3DVisu, TypeOfClass_DataExtension, QorBaseUnknown,
                    "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEVynSupplementalGeometry3DVisu)
QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometryInstance3DVisu, TypeOfClass_DataExtension, QorBaseUnknown,
                    "PCCMemVYNSupplementalGeometryInstance")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEVynSupplementalGeometryInstance3DVisu)

namespace {
/// Adds the 3D representation the manager builds for the object to the bag; anything else is logged.
void AddBuiltRep(QorVisManager& ioManager, QorBaseUnknown* iObject, Qor3DBagRep& ioBag) {
  QorRep* rep = ioManager.BuildRep(QorModelIdentificator(iObject, IID_QorI3DGeoVisu));
  // The cast of a null pointer is null too, so the one check below covers both a missing
  // representation and one that is not 3D.
  auto* rep3D = dynamic_cast<Qor3DRep*>(rep);
  if (!VYN_NULL(rep3D, "")) ioBag.AddChild(rep3D);
}
}  // namespace

QorEVynSupplementalGeometry3DVisu::QorEVynSupplementalGeometry3DVisu() = default;
QorEVynSupplementalGeometry3DVisu::~QorEVynSupplementalGeometry3DVisu() = default;

QorRep* QorEVynSupplementalGeometry3DVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  QorIVynSupplementalGeometry_var geometry(GetImpl());
  if (VYN_NULL(geometry, "NULL handler")) return bag;
  QorIVyn3DShapeInstance_var shapeInstance = geometry->Get3DShapeInstance();
  // A geometry without a shape instance is a normal state, so it gives the empty bag without a log
  // line, unlike the checks around it.
  if (!shapeInstance) return bag;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  AddBuiltRep(*manager, shapeInstance->GetImpl(), *bag);
  return bag;
}

HRESULT QorEVynSupplementalGeometry3DVisu::BuildShapeRepPath(int iFlag, const QorPathElement& iPath,
                                                             QorRepPath& oRepPath) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  // The geometry's own representation comes first, unlike the path of a shape instance.
  oRepPath.AddRep(GetRep());
  QorIVynSupplementalGeometry_var geometry(GetImpl());
  if (VYN_NULL(geometry, "NULL handler")) return E_UNEXPECTED;
  QorIVyn3DShapeInstance_var shapeInstance = geometry->Get3DShapeInstance();
  QorI3DGeoVisu_var shapeVisu(shapeInstance);
  QorRep* shapeRep = shapeVisu ? shapeVisu->GiveRep() : nullptr;
  // Without a shape representation the path keeps the geometry's own entry alone, and that counts
  // as success.
  if (!shapeRep) return S_OK;
  oRepPath.AddRep(shapeRep);
  // The value 1 extends the path for display and any other value extends it for highlighting; the
  // two callers pass 1 and 0.
  return iFlag == 1 ? manager->BuildRepPath(shapeRep, iPath, oRepPath)
                    : manager->BuildHighlightLook(shapeRep, iPath, oRepPath);
}

HRESULT QorEVynSupplementalGeometry3DVisu::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildShapeRepPath(1, iPath, oRepPath);
}

HRESULT QorEVynSupplementalGeometry3DVisu::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildShapeRepPath(0, iPath, oRepPath);
}

HRESULT QorEVynSupplementalGeometry3DVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  // The base class fills the path first; its result is returned as it is, whatever the filtering
  // below takes out.
  HRESULT hr = QorExtIVisu::DecodeGraphic(iPick, oPath);
  // The elements to keep are gathered apart because the path is emptied as a whole and then
  // refilled in the same order.
  std::vector<QorBaseUnknown_var> kept;
  bool removed = false;
  for (int i = 1; i <= oPath.GetSize(); ++i) {
    QorBaseUnknown* element = oPath.GetElement(i);
    // For example, a path of annotation set, geometry, shape instance and shape keeps its first
    // two elements.
    if (QorIVyn3DShapeInstance_var(element) || QorIVyn3DShape_var(element)) {
      removed = true;
      continue;
    }
    kept.emplace_back(element);
  }
  if (removed) {
    oPath.RemoveAll();
    for (const QorBaseUnknown_var& element : kept) oPath.AddChildElement(element.Get());
  }
  return hr;
}

QorEVynSupplementalGeometryInstance3DVisu::QorEVynSupplementalGeometryInstance3DVisu() = default;
QorEVynSupplementalGeometryInstance3DVisu::~QorEVynSupplementalGeometryInstance3DVisu() = default;

QorRep* QorEVynSupplementalGeometryInstance3DVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return bag;
  QorBaseUnknown_var reference(instance->GetReference());
  if (VYN_NULL(reference, "NULL handler")) return bag;
  // The reference is the geometry itself, so this call reaches the geometry's BuildRep and its bag
  // becomes the child here.
  AddBuiltRep(*manager, reference->GetImpl(), *bag);
  return bag;
}
