/*
 * Keeps a sheet's background activation in step between this extension, the sheet's session and
 * the drawing. The drawing follows through the notification: QorVynSheetVisuAdapt recognises its
 * interface key and then reads IsActive and GetViewMode back from here.
 */
#include "visu2d/QorVynSheetExtActivateBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynSheetSession.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtActivateBackground, TypeOfClass_DataExtension, QorIVynSheetActivateBackground,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynSheetActivateBackground, QorVynSheetExtActivateBackground)

QorVynSheetExtActivateBackground::QorVynSheetExtActivateBackground() = default;
QorVynSheetExtActivateBackground::~QorVynSheetExtActivateBackground() = default;

HRESULT QorVynSheetExtActivateBackground::SetActive(bool iActive, bool iNotify) {
  if (iActive == m_active) return S_OK;
  // The flag is kept only once the session has it, so that the two never disagree.
  QorIVynSheetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  session->SetBackgroundActive(iActive ? 1 : 0);
  m_active = iActive;
  // Sent last, because a receiver reads the flag back and must find the new value.
  if (iNotify) QorZebVisuEventsToolbox::DispatchModify(GetImpl(), IID_QorIVynSheetActivateBackground);
  return S_OK;
}

HRESULT QorVynSheetExtActivateBackground::SetViewMode(int iViewMode) {
  // Stored without range check or notification, so a drawn frame keeps its colour until the
  // activation is next applied.
  m_viewMode = iViewMode;
  return S_OK;
}

HRESULT QorVynSheetExtActivateBackground::GetViewMode(int& oViewMode) {
  oViewMode = m_viewMode;
  return S_OK;
}
