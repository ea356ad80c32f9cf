// The background activation of a sheet (the background being edited): the flag, mirrored in the
// sheet's session, and the view mode whose value colours the frame while it is active.
#pragma once

#include "interfaces/QorIVynSheetActivateBackground.h"

class QorVynSheetExtActivateBackground : public QorIVynSheetActivateBackground {
  QOR_DECLARE_CLASS(QorVynSheetExtActivateBackground)
 public:
  QorVynSheetExtActivateBackground();
  ~QorVynSheetExtActivateBackground() override;

  /// A new flag goes to the sheet's session, then is kept, then (with iNotify) announced by a
  /// modification keyed by IID_QorIVynSheetActivateBackground. Without a session: "NULL handler",
  /// E_UNEXPECTED, nothing kept or sent. The same flag again: S_OK, nothing done.
  HRESULT SetActive(bool iActive, bool iNotify) override;
  bool IsActive() override { return m_active; }
  HRESULT SetViewMode(int iViewMode) override;
  HRESULT GetViewMode(int& oViewMode) override;

 private:
  int m_viewMode = 253;
  bool m_active = false;
};
