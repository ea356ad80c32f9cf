#include "visu3d/QorEMBDViewVyn3DVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "Qor3DRep.h"
#include "QorI3DGeoVisu.h"
#include "QorIModelEvents.h"
#include "QorIVynActivateVisualization.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorVisManager.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "QorZebVisuToolbox.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewVyn3DVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDView")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEMBDViewVyn3DVisu)
QOR_IMPLEMENT_CLASS(QorEMBDViewInstance3DGeoVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDViewInstance")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEMBDViewInstance3DGeoVisu)

QorEMBDViewVyn3DVisu::QorEMBDViewVyn3DVisu() = default;
QorEMBDViewVyn3DVisu::~QorEMBDViewVyn3DVisu() = default;

QorRep* QorEMBDViewVyn3DVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  QorIVynAuthViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return bag;
  QorIVynCoreAuthView_var coreView(container->GetAuthView());
  if (!coreView) return bag;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  QorIVynAnnotationSetFeatAccess_var access(coreView);
  if (VYN_NULL(access, "NULL handler")) return bag;
  QorIVynAnnotationSet_var feature;
  if (VYN_FAILED_HR(access->GetAnnotationSet(feature), "")) return bag;
  QorIVynActivateVisualization_var activation(feature);
  if (!activation) return bag;
  if (VYN_FAILED_HR(activation->SetActivation(true), "")) return bag;
  if (!activation->IsActivated()) return bag;
  auto* rep = dynamic_cast<Qor3DRep*>(manager->BuildRep(QorModelIdentificator(feature->GetImpl(), IID_QorI3DGeoVisu)));
  if (VYN_NULL(rep, "")) return bag;
  bag->AddChild(rep);
  return bag;
}

int QorEMBDViewVyn3DVisu::ModifyRep(const QorNotification& iNotification) {
  if (iNotification.GetMetaObject() != QorDbiModifyAddChild::MetaObject()) return QorExtIVisu::ModifyRep(iNotification);
  const auto* added = dynamic_cast<const QorDbiModifyAddChild*>(&iNotification);
  if (!added) return QorExtIVisu::ModifyRep(iNotification);
  const QorBaseUnknown_var child = added->GetChild();

  bool handled = false;
  if (QorRep* rep = GetRep(); rep && QorIVynAnnotationSetFeat_var(child)) {
    auto* bag = dynamic_cast<Qor3DBagRep*>(rep);
    if (VYN_NULL(bag, "")) return 0;
    if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(child, bag, false), "")) return 0;
    handled = true;
  }
  if (!QorIVynSupplementalGeometryInstance_var(child) && !QorIAnn3DPosition_var(child))
    return handled ? 1 : QorExtIVisu::ModifyRep(iNotification);

  // Added geometry or 3D annotations are shown by the holders of the view's instances.
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return 0;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return 0;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 1; i <= instances.Size(); ++i) {
      QorIVynPLMInstance_var instance(instances[i]);
      if (VYN_NULL(instance, "NULL handler")) return 0;
      QorBaseUnknown_var father = instance->GetFather();
      if (VYN_NULL(father, "NULL handler")) return 0;
      // First pass: the first annotation set alone; second pass: every holder.
      if (pass == 1 && !QorIVynAnnotationSet_var(father)) continue;
      QorDbiModifyAddChild forwarded(father, child);
      QorZebVisuEventsToolbox::DispatchNotification(father, forwarded);
      if (pass == 1) return 1;
    }
  }
  return 1;
}

QorEMBDViewInstance3DGeoVisu::QorEMBDViewInstance3DGeoVisu() = default;
QorEMBDViewInstance3DGeoVisu::~QorEMBDViewInstance3DGeoVisu() = default;

QorRep* QorEMBDViewInstance3DGeoVisu::BuildRep() {
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return bag;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return bag;
  QorBaseUnknown_var view = instance->GetReference();
  if (VYN_NULL(view, "NULL handler")) return bag;
  auto* rep = dynamic_cast<Qor3DRep*>(manager->BuildRep(QorModelIdentificator(view->GetImpl(), IID_QorI3DGeoVisu)));
  if (VYN_NULL(rep, "")) return bag;
  bag->AddChild(rep);
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return bag;
  events->ConnectTo(view);
  return bag;
}
