/*
 * Lets a sheet answer the group-capture manager interface while holding no grouping logic of its
 * own: each operation obtains the manager object and passes the call on. ObtainManager looks first
 * at the weak member, then at the link of the sheet's root feature, and on request asks the
 * sheet's factory for a new manager. The two grouping operations request creation; the find, list
 * and cache operations do not, so a query on a sheet without a manager does not make one.
 */
#include "viewsets/QorEVynSheetForVynGroupCaptureManager.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "interfaces/QorIVynGroupCaptureFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetForVynGroupCaptureManager, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter,
                    "PCCMemVYNSheet")
VYN_REGISTER_TIE(QorIVynGroupCaptureManager, QorEVynSheetForVynGroupCaptureManager)

QorEVynSheetForVynGroupCaptureManager::QorEVynSheetForVynGroupCaptureManager() = default;
QorEVynSheetForVynGroupCaptureManager::~QorEVynSheetForVynGroupCaptureManager() = default;

HRESULT QorEVynSheetForVynGroupCaptureManager::ObtainManager(bool iCreate, QorIVynGroupCaptureManager_var& oManager) {
  oManager = nullptr;
  // The member is weak, so a manager that has gone away reads as null here and the search starts
  // again.
  QorBaseUnknown_var manager = m_manager.Get();
  if (!manager) {
    QorBaseUnknown_var sheet(GetImpl());
    QorISpecObject_var linked;
    // The result is not looked at: the call nulls linked before anything else, so a failure counts
    // as having no manager.
    GetGroupViewSetManager(linked, sheet);
    manager = QorBaseUnknown_var(linked);
    if (!manager && iCreate) {
      QorIVynGroupCaptureFactory_var factory(sheet);
      if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
      QorIVynGroupCaptureManager_var made;
      if (VYN_FAILED_HR(factory->CreateGroupCaptureManager(made), "")) return E_UNEXPECTED;
      if (VYN_NULL(made, "NULL handler")) return E_UNEXPECTED;
      manager = QorBaseUnknown_var(made->GetImpl());
    }
    // Null may be stored too, which leaves the next call to search again.
    m_manager = manager;
  }
  // The interface is asked of the kept object on each call. An object that does not answer it
  // gives a null oManager with S_OK, which the forwarding macro treats as no manager.
  oManager = QorIVynGroupCaptureManager_var(manager);
  return S_OK;
}

// Obtains the manager (made first when CREATE), then forwards CALL; without a manager the operation
// answers S_OK and forwards nothing.
#define VYN_FORWARD_TO_MANAGER(CREATE, CALL)                 \
  do {                                                       \
    QorIVynGroupCaptureManager_var manager;                  \
    if (VYN_FAILED_HR(ObtainManager(CREATE, manager), "")) { \
      return E_UNEXPECTED;                                   \
    }                                                        \
    if (!manager) return S_OK;                               \
    return manager->CALL;                                    \
  } while (0)

HRESULT QorEVynSheetForVynGroupCaptureManager::FindGroupCapture(const QorBaseUnknown_var& iObject,
                                                                QorListValQorBaseUnknown_var& ioGroups) {
  VYN_FORWARD_TO_MANAGER(false, FindGroupCapture(iObject, ioGroups));
}

HRESULT QorEVynSheetForVynGroupCaptureManager::GetGroupCaptures(QorListValQorBaseUnknown_var& oGroups) {
  VYN_FORWARD_TO_MANAGER(false, GetGroupCaptures(oGroups));
}

HRESULT QorEVynSheetForVynGroupCaptureManager::GroupCaptureInstance(const QorBaseUnknown_var& iObject, double iSpacing,
                                                                    QorIVynGroupCapture_var& oGroup) {
  // Creation is requested because a first group needs a manager to take it; the object and the
  // spacing are passed on as they are.
  VYN_FORWARD_TO_MANAGER(true, GroupCaptureInstance(iObject, iSpacing, oGroup));
}

HRESULT QorEVynSheetForVynGroupCaptureManager::GroupCaptureInstances(QorListValQorBaseUnknown_var iObjects,
                                                                     double iSpacing, QorIVynGroupCapture_var& oGroup) {
  VYN_FORWARD_TO_MANAGER(true, GroupCaptureInstances(iObjects, iSpacing, oGroup));
}

HRESULT QorEVynSheetForVynGroupCaptureManager::ReleaseCache(QorBaseUnknown_var iObject) {
  VYN_FORWARD_TO_MANAGER(false, ReleaseCache(iObject));
}

HRESULT QorEVynSheetForVynGroupCaptureManager::ResetCache() { VYN_FORWARD_TO_MANAGER(false, ResetCache()); }
