/*
 * Builds the three levels of a sheet's group-capture tree: manager, group and node. Each creation
 * instantiates a feature, links it to its parent and hands it out only once that link is made;
 * when the link fails, StoreFailed takes the feature away again. CreateGroupCapture calls
 * CreateGroupCaptureManager if the sheet has no manager yet, whereas CreateNodeCapture works on a
 * group that exists already. Nothing is remembered between calls: the tree lives in the features.
 */
#include "viewsets/QorEVynGroupCaptureFactory.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "LifeCycleObject.h"
#include "QorISpecObject.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynGroupCaptureFactory, TypeOfClass_StatelessExtension, QorVynViewSetFeatAdapter,
                    "PCCMemVYNSheet", "VynGroupManagerViewSet")
VYN_REGISTER_TIE(QorIVynGroupCaptureFactory, QorEVynGroupCaptureFactory)

QorEVynGroupCaptureFactory::QorEVynGroupCaptureFactory() = default;
QorEVynGroupCaptureFactory::~QorEVynGroupCaptureFactory() = default;

QorBaseUnknown_var QorEVynGroupCaptureFactory::Self() const { return QorBaseUnknown_var(GetImpl()); }

// Callers return this result directly, with their output still null. The feature is removed only
// if it answers LifeCycleObject; E_UNEXPECTED comes back either way and replaces the code of the
// step that failed.
HRESULT QorEVynGroupCaptureFactory::StoreFailed(const QorBaseUnknown_var& iFeature) {
  if (LifeCycleObject_var lifeCycle{iFeature}) lifeCycle->Remove(0);
  VYN_FAILED("Store Starter FAILED");
  return E_UNEXPECTED;
}

HRESULT QorEVynGroupCaptureFactory::CreateGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager) {
  oManager = nullptr;
  QorBaseUnknown_var self = Self();
  // The manager feature answers QorISpecObject and the sheet does not, so this cast tells which of
  // the two was asked.
  if (QorISpecObject_var{self}) return E_FAIL;  // only a sheet has a manager to make

  // A sheet has one manager: a second request answers the one it has, whose groups stay linked.
  QorISpecObject_var existing;
  // A failed read stops here instead of counting as "no manager", which would go on to link a
  // second one.
  if (VYN_FAILED_HR(GetGroupViewSetManager(existing, self), "")) return E_UNEXPECTED;
  if (existing) {
    oManager = QorIVynGroupCaptureManager_var(existing);
    if (VYN_NULL(oManager, "NULL handler")) return E_UNEXPECTED;
    return S_OK;
  }

  QorBaseUnknown_var feature;
  if (VYN_FAILED_HR(InstantiateGroupManagerViewSet(self, feature), "")) return E_UNEXPECTED;
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  if (FAILED(SetGroupViewSetManager(self, feature))) return StoreFailed(feature);
  QorIVynGroupCaptureManager_var manager(feature);
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  oManager = manager;
  return S_OK;
}

HRESULT QorEVynGroupCaptureFactory::CreateGroupCapture(QorIVynGroupCapture_var& oGroup) {
  oGroup = nullptr;
  QorBaseUnknown_var self = Self();
  QorBaseUnknown_var manager;
  if (QorISpecObject_var{self}) {
    manager = self;  // asked on the manager feature itself
  } else {
    QorISpecObject_var linked;
    // A null link, whatever its cause, leads to CreateGroupCaptureManager, which reads the link
    // again and fails if that read does.
    GetGroupViewSetManager(linked, self);
    manager = QorBaseUnknown_var(linked);
    if (!manager) {
      QorIVynGroupCaptureManager_var made;
      if (VYN_FAILED_HR(CreateGroupCaptureManager(made), "")) return E_UNEXPECTED;
      if (VYN_NULL(made, "NULL handler")) return E_UNEXPECTED;
      manager = QorBaseUnknown_var(made);
    }
  }

  QorBaseUnknown_var feature;
  if (VYN_FAILED_HR(InstantiateGroupViewSet(self, feature), "")) return E_UNEXPECTED;
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  if (FAILED(AddGroupViewSet(manager, feature))) return StoreFailed(feature);
  // The manager's group list is read again, so that the new group is found by its lookups at once.
  if (QorIVynGroupCaptureManager_var managerExtension{manager}) managerExtension->ResetCache();
  QorIVynGroupCapture_var group(feature);
  if (VYN_NULL(group, "NULL handler")) return E_UNEXPECTED;
  oGroup = group;
  return S_OK;
}

// For three instances, BuildNodes calls this first with a null father, then twice with the root it
// got back.
HRESULT QorEVynGroupCaptureFactory::CreateNodeCapture(const QorIVynGroupCapture_var& iGroup,
                                                      const QorIVynNodeCapture_var& iFather,
                                                      const QorIVynCaptureInstance_var& iInstance,
                                                      QorIVynNodeCapture_var& oNode) {
  oNode = nullptr;
  QorBaseUnknown_var feature;
  if (VYN_FAILED_HR(InstantiateNodeViewSet(Self(), feature), "")) return E_UNEXPECTED;
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  QorIVynNodeCapture_var node(feature);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;
  // The node is filled in before AddNodeViewSet lists it, so a failure in these setters removes a
  // feature that the group's list never held.
  if (FAILED(node->SetCaptureInstance(QorBaseUnknown_var(iInstance)))) return StoreFailed(feature);
  if (FAILED(node->SetFatherNode(QorBaseUnknown_var(iFather), true))) return StoreFailed(feature);
  if (FAILED(node->SetX(0.0))) return StoreFailed(feature);
  if (FAILED(node->SetY(0.0))) return StoreFailed(feature);
  if (FAILED(node->SetPositioningType(0))) return StoreFailed(feature);
  if (FAILED(AddNodeViewSet(QorBaseUnknown_var(iGroup), feature))) return StoreFailed(feature);
  oNode = node;
  return S_OK;
}
