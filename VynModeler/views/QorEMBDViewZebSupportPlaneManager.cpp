/*
 * Forwards the support-plane operations of an MBD view to the manager of its root feature, which
 * RootManager looks up anew for each call. Listing, removal and the choice of the current plane
 * pass straight through. Adding does more: once the root has made the plane, an add-child
 * notification goes out by one of two paths chosen by a setting, and the undo event of the view
 * follows.
 */
#include "views/QorEMBDViewZebSupportPlaneManager.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"

#include "QorIPLMNavReference.h"
#include "QorISpecObject.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCapture.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewZebSupportPlaneManager, TypeOfClass_StatelessExtension, QorIZebSupportPlaneManager,
                    "PCCMemMBDView")
VYN_REGISTER_BOA(QorIZebSupportPlaneManager, QorEMBDViewZebSupportPlaneManager)

static QorVynSetting s_newVisu("VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV");

namespace {
/// Releases the entries of a list of navigation instances (each holds a reference for the caller).
class NavInstances : public QorListPtrQorIPLMNavInstance {
 public:
  NavInstances() = default;
  // Copying is barred because two lists with the same pointers would release each instance twice.
  NavInstances(const NavInstances&) = delete;
  NavInstances& operator=(const NavInstances&) = delete;
  // Runs on each way out of AddSupportPlane's older path, including the early returns inside its
  // loop, so no return there has to release the instances itself.
  ~NavInstances() {
    for (QorIPLMNavInstance* instance : *this)
      if (instance) instance->Release();
  }
};
}  // namespace

QorEMBDViewZebSupportPlaneManager::QorEMBDViewZebSupportPlaneManager() = default;
QorEMBDViewZebSupportPlaneManager::~QorEMBDViewZebSupportPlaneManager() = default;

QorIZebSupportPlaneManager_var QorEMBDViewZebSupportPlaneManager::RootManager() {
  QorIVynAuthViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return nullptr;
  QorISpecObject_var root(container->GetAuthView());
  // The interface is asked of the root feature, not of the view, whose own answer is this class.
  QorIZebSupportPlaneManager_var manager(root);
  if (VYN_NULL(manager, "NULL handler")) return nullptr;
  return manager;
}

QorIZebSupportPlane_var QorEMBDViewZebSupportPlaneManager::AddSupportPlane(const QorBaseUnknown_var& iGeometry) {
  QorIZebSupportPlaneManager_var manager = RootManager();
  if (!manager) return nullptr;
  QorIZebSupportPlane_var plane = manager->AddSupportPlane(iGeometry);
  if (VYN_NULL(plane, "NULL handler")) return nullptr;
  QorBaseUnknown* view = GetImpl();
  // With any value but 0, one notification goes to the view itself. With 0, one goes out for each
  // instance whose father is no capture: three instances, one of them in a capture, give two
  // notifications.
  if (s_newVisu.Value() != 0) {
    QorDbiModifyAddChild added(view, plane);
    QorZebVisuEventsToolbox::DispatchNotification(view, added);
  } else {
    // The older path tells the fathers of the view's instances, captures apart.
    QorIPLMNavReference_var navigation(view);
    if (VYN_NULL(navigation, "NULL handler")) return nullptr;
    NavInstances instances;
    navigation->ListNavInstances(instances);
    for (QorIPLMNavInstance* instance : instances) {
      if (VYN_NULL(instance, "NULL handler")) return nullptr;
      QorIPLMNavReference* fatherPointer = nullptr;
      instance->GetAggregatingReference(&fatherPointer);
      // The handle is built before the raw pointer is released, so that father does not rest on a
      // reference already given back.
      QorBaseUnknown_var father(static_cast<QorBaseUnknown*>(fatherPointer));
      if (fatherPointer) fatherPointer->Release();
      if (VYN_NULL(father, "NULL handler")) return nullptr;
      // A capture is passed over and the loop goes on; the raw pointer has been released by then,
      // so skipping leaks nothing.
      if (QorIVynCapture_var(father)) continue;
      QorBaseUnknown* fatherComponent = father->GetImpl();
      QorDbiModifyAddChild added(fatherComponent, plane);
      QorZebVisuEventsToolbox::DispatchNotification(fatherComponent, added);
    }
  }
  // Sent for the view on both paths and after the notifications. On the older path a view without
  // instances notifies nobody but still gets this event.
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(view);
  return plane;
}

HRESULT QorEMBDViewZebSupportPlaneManager::ListSupportPlanes(QorListValQorBaseUnknown_var& ioPlanes) {
  QorIZebSupportPlaneManager_var manager = RootManager();
  // The caller's list is left untouched in this case.
  if (!manager) return E_UNEXPECTED;
  return manager->ListSupportPlanes(ioPlanes);
}

HRESULT QorEMBDViewZebSupportPlaneManager::RemoveSupportPlane(const QorBaseUnknown_var& iPlane) {
  QorIZebSupportPlaneManager_var manager = RootManager();
  if (!manager) return E_UNEXPECTED;
  return manager->RemoveSupportPlane(iPlane);
}

HRESULT QorEMBDViewZebSupportPlaneManager::SetCurrentSupportPlane(const QorBaseUnknown_var& iPlane) {
  QorIZebSupportPlaneManager_var manager = RootManager();
  if (!manager) return E_UNEXPECTED;
  return manager->SetCurrentSupportPlane(iPlane);
}
