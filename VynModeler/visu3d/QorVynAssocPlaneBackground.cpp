#include "visu3d/QorVynAssocPlaneBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewVisuBackground.h"

#include "QorFrmEditor.h"
#include "QorI3DGeoVisu.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIVynViewInstance.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorRootOccurrenceMgr.h"
#include "QorZebPLMComponentsToolbox.h"

#include <memory>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAssocPlaneBackground, TypeOfClass_Implementation, QorExtIVisu, "QorNull")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIVynViewVisuBackground, QorVynAssocPlaneBackground)

QorVynAssocPlaneBackground::QorVynAssocPlaneBackground(const QorIVynViewAssocPlane3DBackgroundContext_var& iContext)
    : m_context(iContext) {
  Initialize();
}

QorVynAssocPlaneBackground::~QorVynAssocPlaneBackground() {
  Reset();
  m_context = QorIVynViewAssocPlane3DBackgroundContext_var();
  m_rootOccurrence = QorBaseUnknown_var();
}

void QorVynAssocPlaneBackground::Initialize() {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return;
  if (QorBaseUnknown_var editor = QorFrmEditor::GetCurrentEditor())
    m_backgroundEditor = QorIVynBackgroundEditor_var(editor);
  m_filterStrategy = QorIWxnFilterStrategy_var(m_context);
  if (VYN_NULL(m_filterStrategy, "NULL handler")) return;
  QorIAdpPLMIdentificator_var id;
  if (VYN_FAILED_HR(priv->GetViewPositionReferenceId(id), "")) return;
  QorBaseUnknown_var component = QorZebPLMComponentsToolbox::FindInSession(id);
  if (!component) component = QorZebPLMComponentsToolbox::FindOrOpenInVisuMode(m_openedComponents, id);
  if (VYN_NULL(component, "NULL handler")) return;
  QorIPLMNavReference_var reference(component);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorRootOccurrenceMgr manager;
  QorListValQorBaseUnknown_var occurrences;
  manager.GetRootOccList(reference, 1, occurrences);
  QorBaseUnknown_var occurrence;
  if (occurrences.Size() == 0) {
    QorIPLMNavOccurrence_var made;
    manager.CreateAndUnfold(reference, made, nullptr);
    occurrence = QorBaseUnknown_var(made);
  } else {
    occurrence = occurrences[1];
  }
  if (VYN_NULL(QorIPLMNavOccurrence_var(occurrence), "NULL handler")) return;
  m_rootOccurrence = occurrence;
}

void QorVynAssocPlaneBackground::Reset() {
  m_openedComponents.RemoveAll();
  m_backgroundEditor = QorIVynBackgroundEditor_var();
  m_filterStrategy = QorIWxnFilterStrategy_var();
  m_built = false;
}

HRESULT QorVynAssocPlaneBackground::ActivateInternal(bool iConnectListeners) {
  if (VYN_NULL(m_context, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  if (m_backgroundEditor) {
    auto path = std::make_unique<QorPathElement>();
    path->AddChildElement(this);
    if (VYN_FAILED_HR(m_backgroundEditor->ActivateBackground(path.get()), "")) return E_UNEXPECTED;
  }
  if (iConnectListeners) priv->ConnectListeners();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::DeactivateInternal(bool iDisconnectListeners) {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  if (iDisconnectListeners) priv->DisconnectListeners();
  if (m_backgroundEditor) {
    auto path = std::make_unique<QorPathElement>();
    path->AddChildElement(this);
    if (VYN_FAILED_HR(m_backgroundEditor->DeactivateBackground(path.get()), "")) return E_UNEXPECTED;
  }
  QorIRyxFrameMiniBoxController_var controller(m_context);
  if (VYN_NULL(controller, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(controller->RemoveMiniBoxProvider(QorBaseUnknown_var(GetImpl())), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::Activate() {
  return VYN_FAILED_HR(ActivateInternal(true), "") ? E_UNEXPECTED : S_OK;
}

HRESULT QorVynAssocPlaneBackground::Deactivate() {
  return VYN_FAILED_HR(DeactivateInternal(true), "") ? E_UNEXPECTED : S_OK;
}

HRESULT QorVynAssocPlaneBackground::Hide() {
  if (!m_shown) return S_FALSE;
  m_shown = false;
  if (QorRep* rep = GetRep()) rep->SetShowMode(1);
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::Show() {
  if (m_shown) return S_FALSE;
  m_shown = true;
  if (QorRep* rep = GetRep()) rep->SetShowMode(0);
  return S_OK;
}

QorBaseUnknown_var QorVynAssocPlaneBackground::GetInstantiatedView() {
  QorIVynViewInstance_var instance(m_context);
  if (!instance) return QorBaseUnknown_var();
  QorBaseUnknown_var view(instance->GetView());
  VYN_NULL(view, "NULL handler");
  return view;
}
