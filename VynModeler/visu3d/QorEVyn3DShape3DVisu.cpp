#include "visu3d/QorEVyn3DShape3DVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "Qor3DRep.h"
#include "QorI3DGeoVisu.h"
#include "QorIDescendants.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIPrtContainer.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorRepPath.h"
#include "QorVisManager.h"

QOR_IMPLEMENT_CLASS(QorEVyn3DShape3DVisu, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYN3DShape")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEVyn3DShape3DVisu)
QOR_IMPLEMENT_CLASS(QorEVyn3DShapeInstance3DVisu, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYN3DShapeInstance")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEVyn3DShapeInstance3DVisu)

namespace {
/// The representation reference a representation instance instantiates (held), or null.
QorIPLMNavRepReference_var RepReferenceOf(QorIPLMNavRepInstance* iInstance) {
  QorIPLMNavRepReference* reference = nullptr;
  if (FAILED(iInstance->GetRepReference(&reference)) || !reference) return QorIPLMNavRepReference_var();
  QorIPLMNavRepReference_var held(reference);
  reference->Release();
  return held;
}
}  // namespace

QorEVyn3DShape3DVisu::QorEVyn3DShape3DVisu() = default;
QorEVyn3DShape3DVisu::~QorEVyn3DShape3DVisu() = default;

QorRep* QorEVyn3DShape3DVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  // Until the bag is handed out it is this extension's: it goes again on every road that answers
  // null.
  auto drop = [bag]() -> QorRep* {
    bag->Destroy();
    return nullptr;
  };
  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return drop();
  QorIContainer_var container = access->GetFeatContainer();
  if (!container) return bag;
  QorIPrtContainer_var part(container);
  if (VYN_NULL(part, "NULL handler")) return drop();
  QorBaseUnknown_var root = part->GetRootFeature();
  QorIDescendants_var descendants(root);
  if (VYN_NULL(descendants, "NULL handler")) return drop();

  QorListValQorBaseUnknown_var features;
  descendants->GetAllChildren("QorBaseUnknown", features);
  QorBaseUnknown_var annotationFeature;
  for (int i = 1; i <= features.Size(); ++i) {
    if (VYN_NULL(features[i], "")) continue;
    if (QorIVynAnnotationSetFeat_var(features[i])) {
      annotationFeature = features[i];
      break;
    }
  }
  if (QorIVynActivateVisualization_var activation(annotationFeature); activation) {
    if (VYN_FAILED_HR(activation->SetActivation(true), "")) return bag;
  }

  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  auto* rep = dynamic_cast<Qor3DRep*>(manager->BuildRep(QorModelIdentificator(root->GetImpl(), IID_QorI3DGeoVisu)));
  if (VYN_NULL(rep, "")) return bag;
  bag->AddChild(rep);

  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return bag;
  events->ConnectTo(root);
  return bag;
}

QorEVyn3DShapeInstance3DVisu::QorEVyn3DShapeInstance3DVisu() = default;
QorEVyn3DShapeInstance3DVisu::~QorEVyn3DShapeInstance3DVisu() = default;

QorRep* QorEVyn3DShapeInstance3DVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  QorIPLMNavRepInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) {
    bag->Destroy();
    return nullptr;
  }
  QorIPLMNavRepReference_var reference = RepReferenceOf(instance);
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  if (reference) {
    auto* rep =
        dynamic_cast<Qor3DRep*>(manager->BuildRep(QorModelIdentificator(reference->GetImpl(), IID_QorI3DGeoVisu)));
    if (!VYN_NULL(rep, "")) bag->AddChild(rep);
  }
  return bag;
}

HRESULT QorEVyn3DShapeInstance3DVisu::BuildReferenceRepPath(int iFlag, const QorPathElement& iPath,
                                                            QorRepPath& oRepPath) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  QorIPLMNavRepInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavRepReference_var reference = RepReferenceOf(instance);
  QorI3DGeoVisu_var referenceVisu(reference);
  QorRep* rep = referenceVisu ? referenceVisu->GiveRep() : nullptr;
  if (!rep) return S_OK;
  oRepPath.AddRep(rep);
  return iFlag == 1 ? manager->BuildRepPath(rep, iPath, oRepPath) : manager->BuildHighlightLook(rep, iPath, oRepPath);
}

HRESULT QorEVyn3DShapeInstance3DVisu::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildReferenceRepPath(1, iPath, oRepPath);
}

HRESULT QorEVyn3DShapeInstance3DVisu::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildReferenceRepPath(0, iPath, oRepPath);
}
