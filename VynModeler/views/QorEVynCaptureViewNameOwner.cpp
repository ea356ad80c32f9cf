/*
 * Lets a capture answer view name calls by forwarding them to the same interface on its core view
 * feature. Each public operation asks TargetOwner for that interface, and TargetOwner converts the
 * feature that Target finds. A step that fails is reported where it happens, and the operation
 * then ends with E_UNEXPECTED or a null handle.
 */
#include "views/QorEVynCaptureViewNameOwner.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureViewNameOwner, TypeOfClass_StatelessExtension, QorIViewNameOwner, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIViewNameOwner, QorEVynCaptureViewNameOwner)

QorEVynCaptureViewNameOwner::QorEVynCaptureViewNameOwner() = default;
QorEVynCaptureViewNameOwner::~QorEVynCaptureViewNameOwner() = default;

QorBaseUnknown_var QorEVynCaptureViewNameOwner::Target() {
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorIVynView_var view;
  // The component is tried as a view instance first, which leads to its view; otherwise the
  // component itself must be the view.
  if (QorIVynViewInstance_var instance(GetImpl()); instance)
    view = instance->GetView();
  else
    view = QorIVynView_var(GetImpl());
  if (VYN_OMY_ASSERT(view)) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(view);
  if (VYN_OMY_ASSERT(access)) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_OMY_ASSERT(feature)) return QorBaseUnknown_var();
  m_coreViewFeature = feature->GetImpl();
  return feature;
}

QorIViewNameOwner_var QorEVynCaptureViewNameOwner::TargetOwner() {
  // A null target ends here too, so the operations need to test just this one handle.
  QorIViewNameOwner_var owner(Target());
  if (VYN_OMY_ASSERT(owner)) return QorIViewNameOwner_var();
  return owner;
}

HRESULT QorEVynCaptureViewNameOwner::CreateViewName(const QorUnicodeString& iText) {
  QorIViewNameOwner_var owner = TargetOwner();
  return owner ? owner->CreateViewName(iText) : E_UNEXPECTED;
}

HRESULT QorEVynCaptureViewNameOwner::DeleteViewName() {
  QorIViewNameOwner_var owner = TargetOwner();
  return owner ? owner->DeleteViewName() : E_UNEXPECTED;
}

QorIViewName_var QorEVynCaptureViewNameOwner::GetViewName() {
  QorIViewNameOwner_var owner = TargetOwner();
  return owner ? owner->GetViewName() : QorIViewName_var();
}

QorIHvlParm_var QorEVynCaptureViewNameOwner::GetViewNameParameter() {
  QorIViewNameOwner_var owner = TargetOwner();
  return owner ? owner->GetViewNameParameter() : QorIHvlParm_var();
}

// The parameter is handed on unchecked, null included; the feature's owner decides what it
// accepts.
HRESULT QorEVynCaptureViewNameOwner::SetViewNameParameter(QorBaseUnknown* iParameter) {
  QorIViewNameOwner_var owner = TargetOwner();
  return owner ? owner->SetViewNameParameter(iParameter) : E_UNEXPECTED;
}
