/*
 * Keeps the list of 3D background contexts attached to a starter and switches their view
 * backgrounds along with it. A context enters the list once its background is activated and leaves
 * it just before the deactivation; state changes and the destructor work on whatever the list then
 * holds. That list is the only state, and its indexes start at 0.
 */
#include "placement/QorEVynViewAssocPlanStarter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "QorIZebTolvarOwner.h"

QOR_IMPLEMENT_CLASS(QorEVynViewAssocPlanStarter, TypeOfClass_DataExtension, QorIVynAppliStarter,
                    "VynViewAssocPlanStarter", "VynLinkedViewSet", "VynMainViewLink")
VYN_REGISTER_BOA(QorIVynAppliStarter, QorEVynViewAssocPlanStarter)

namespace {
/// The private side of a context that is a 3D background context; null after a check.
QorIVynViewAssocPlane3DBackgroundContextPriv_var PrivateSideOf(const QorBaseUnknown_var& iContext) {
  if (VYN_NULL(iContext, "")) return QorIVynViewAssocPlane3DBackgroundContextPriv_var();
  QorIVynViewAssocPlane3DBackgroundContext_var context(iContext);
  if (!context) {
    VYN_FAILED_INT(E_FAIL, "");
    return QorIVynViewAssocPlane3DBackgroundContextPriv_var();
  }
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(iContext);
  // The outcome of the check is not needed: a null handle is returned as it is, and the callers
  // test it.
  VYN_NULL(priv, "NULL handler");
  return priv;
}
}  // namespace

QorEVynViewAssocPlanStarter::QorEVynViewAssocPlanStarter() = default;

QorEVynViewAssocPlanStarter::~QorEVynViewAssocPlanStarter() { DeactivateAll(); }

bool QorEVynViewAssocPlanStarter::IsContextRegistered(const QorBaseUnknown_var& iObject) {
  if (VYN_NULL(iObject, "")) return false;
  return m_contexts.Locate(iObject.Get()) >= 0;
}

HRESULT QorEVynViewAssocPlanStarter::RegisterContext(const QorBaseUnknown_var& iContext) {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv = PrivateSideOf(iContext);
  if (!priv) return E_UNEXPECTED;
  // Tested before the activation, so registering twice neither activates the background again nor
  // adds a second entry.
  if (IsContextRegistered(iContext)) return S_FALSE;
  if (QorIZebTolvarOwner_var tolvar{iContext}) tolvar->RefreshTolvar();
  if (VYN_FAILED_HR(priv->ActivateVisuBackground(), "")) return E_UNEXPECTED;
  // Appended only after the activation has succeeded, so the list holds no context whose
  // background was refused.
  m_contexts.Append(iContext.Get());
  return S_OK;
}

HRESULT QorEVynViewAssocPlanStarter::UnregisterContext(const QorBaseUnknown_var& iContext) {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv = PrivateSideOf(iContext);
  if (!priv) return E_UNEXPECTED;
  if (!IsContextRegistered(iContext)) return S_FALSE;
  // Taken out before the deactivation: a background that fails to deactivate is no longer listed,
  // and later state changes pass it by.
  m_contexts.Remove(iContext.Get());
  if (VYN_FAILED_HR(priv->DeactivateVisuBackground(), "")) return E_UNEXPECTED;
  // Searches again after the removal, so an entry that is still found turns the result into
  // E_UNEXPECTED.
  if (VYN_FALSE(!IsContextRegistered(iContext), "")) return E_UNEXPECTED;
  return S_OK;
}

void QorEVynViewAssocPlanStarter::DeactivateAll() {
  for (int i = m_contexts.Size() - 1; i >= 0; --i) {
    // A context whose object is gone has no background left to deactivate.
    QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_contexts.Get(i));
    if (!priv) continue;
    VYN_FAILED_HR(priv->DeactivateVisuBackground(), "");
  }
  m_contexts.RemoveAll();
}

HRESULT QorEVynViewAssocPlanStarter::ChangeComponentState(int, int iToState, const void*) {
  switch (iToState) {
    case 1:
      // Shows each background without asking for its hide/show mode, unlike state 0 below. With
      // three contexts the indexes are visited as 2, 1, 0.
      for (int i = m_contexts.Size() - 1; i >= 0; --i) {
        QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_contexts.Get(i));
        if (VYN_NULL(priv, "NULL handler")) continue;
        priv->ShowVisuBackground();
      }
      break;
    case 0:
      for (int i = m_contexts.Size() - 1; i >= 0; --i) {
        QorBaseUnknown_var object = m_contexts.Get(i);
        QorIVynViewAssocPlane3DBackgroundContext_var context(object);
        QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(object);
        if (VYN_NULL(context, "NULL handler") || VYN_NULL(priv, "NULL handler")) continue;
        // Starts as shown, so only a mode read back as 0 hides the background: modes 1, 0, 1 hide
        // the middle one alone.
        unsigned char shown = 1;
        if (VYN_FAILED_HR(context->GetHideShowMode(shown), "")) continue;
        if (!shown) priv->HideVisuBackground();
      }
      break;
    case 2:
      DeactivateAll();
      break;
    default:
      break;
  }
  return S_OK;
}
