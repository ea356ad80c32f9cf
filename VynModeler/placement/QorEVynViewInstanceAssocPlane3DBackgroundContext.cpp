/*
 * Keeps the cut, selection and hide/show modes of a placed view in its core view instance. Each
 * override passes GetImpl() and a pointer to the matching getter or setter to ReadMode or
 * StoreMode, which look up the core view instance and make the call. No mode is held in this
 * class, so a read always goes to the core view instance. The modes are unsigned char on this side
 * and bool on the other.
 */
#include "placement/QorEVynViewInstanceAssocPlane3DBackgroundContext.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"

#include "QorIVynCoreViewInstance.h"

QOR_IMPLEMENT_CLASS(QorEVynViewInstanceAssocPlane3DBackgroundContext, TypeOfClass_DataExtension,
                    QorVynViewAssocPlane3DBackgroundContextAdapter, "PCCMemVYNViewInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContext, QorEVynViewInstanceAssocPlane3DBackgroundContext)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneObservable, QorEVynViewInstanceAssocPlane3DBackgroundContext)

namespace {
using Reader = HRESULT (QorIVynCoreViewInstance::*)(bool&);
using Writer = HRESULT (QorIVynCoreViewInstance::*)(bool);

// Shared body of the three readers. The member pointer is applied to the raw pointer of the
// handle, and a failure of the getter is returned as it came, without a check.
HRESULT ReadMode(QorBaseUnknown* iObject, Reader iRead, unsigned char& oMode) {
  QorIVynCoreViewInstance_var core(iObject);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  bool mode = false;
  HRESULT hr = (core.Get()->*iRead)(mode);
  // Written only on success, so the caller's value survives a failed read.
  if (SUCCEEDED(hr)) oMode = mode ? 1 : 0;
  return hr;
}

// Shared body of the three writers; the setter's answer goes back to the caller unchanged. Any
// value but 0 is passed on as true, so a mode of 2 is stored like 1, and ReadMode gives out only 0
// or 1.
HRESULT StoreMode(QorBaseUnknown* iObject, Writer iWrite, unsigned char iMode) {
  QorIVynCoreViewInstance_var core(iObject);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  return (core.Get()->*iWrite)(iMode != 0);
}
}  // namespace

QorEVynViewInstanceAssocPlane3DBackgroundContext::QorEVynViewInstanceAssocPlane3DBackgroundContext() = default;
QorEVynViewInstanceAssocPlane3DBackgroundContext::~QorEVynViewInstanceAssocPlane3DBackgroundContext() = default;

HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::StoreCutMode(unsigned char iMode) {
  return StoreMode(GetImpl(), &QorIVynCoreViewInstance::SetCutMode, iMode);
}
HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::ReadCutMode(unsigned char& oMode) {
  return ReadMode(GetImpl(), &QorIVynCoreViewInstance::GetCutMode, oMode);
}
HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::StoreSelectionMode(unsigned char iMode) {
  return StoreMode(GetImpl(), &QorIVynCoreViewInstance::SetSelectionMode, iMode);
}
HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::ReadSelectionMode(unsigned char& oMode) {
  return ReadMode(GetImpl(), &QorIVynCoreViewInstance::GetSelectionMode, oMode);
}
HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::StoreHideShowMode(unsigned char iMode) {
  return StoreMode(GetImpl(), &QorIVynCoreViewInstance::SetHideShowMode, iMode);
}
HRESULT QorEVynViewInstanceAssocPlane3DBackgroundContext::ReadHideShowMode(unsigned char& oMode) {
  return ReadMode(GetImpl(), &QorIVynCoreViewInstance::GetHideShowMode, oMode);
}
