// The session state of an annotation set while it is loaded: its current capture, its first and
// second current MBD views, its current layout among those that present it, and two display modes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAnnotationSetSession.h"

/// Every setter first compares the new object with the current one (by component; two nulls are
/// equal) and answers S_OK at once when they are the same. The objects are held weakly: a getter
/// answers null once its object is gone. Notifications go to the annotation set itself.
class ExportedByVynModeler QorEAnnotationSetVynAnnotationSetSession : public QorIVynAnnotationSetSession {
  QOR_DECLARE_CLASS(QorEAnnotationSetVynAnnotationSetSession)
 public:
  QorEAnnotationSetVynAnnotationSetSession();
  ~QorEAnnotationSetVynAnnotationSetSession() override;

  QorIVynCapture_var GetCurrentCapture() override;
  /// A capture of the set (null clears): tells every capture of the set (the new one first) the
  /// annotation set through VYNIVisuAccess, and, when GetViewConnectSetting() is non-zero, dispatches
  /// QorDbiModifyCurrentCapture. E_FAIL for a capture of another set; E_UNEXPECTED ("NULL handler")
  /// when the annotation set does not answer QorIVynAnnotationSet.
  HRESULT SetCurrentCapture(QorIVynCapture_var iCapture) override;
  QorIMBDView_var GetCurrentMBDView() override;
  /// An MBD view of the set; E_FAIL for null or another set's view. No notification.
  HRESULT SetCurrentMBDView(QorIMBDView_var iView) override;
  QorIMBDView_var GetSecondCurrentMBDView() override;
  /// The same, for the second current MBD view.
  HRESULT SetSecondCurrentMBDView(QorIMBDView_var iView) override;
  QorIVynLayout_var GetCurrentLayout() override;
  /// A layout that presents the set (null: the first that does, also when none is current), then
  /// QorDbiModifyCurrentLayout; the layout already current: S_OK, nothing sent. E_FAIL when no layout
  /// presents the set or the layout is not one of them; E_UNEXPECTED when the set cannot tell its
  /// presentations.
  HRESULT SetCurrentLayout(QorIVynLayout_var iLayout) override;
  /// Stores the mode and dispatches QorDbiModifyVisuMode at every call; S_OK.
  HRESULT SetVisuMode(const int& iMode) override;
  int GetVisuMode() override;
  /// Stores the mode and dispatches QorDbiModifyGhostMode at every call; S_OK.
  HRESULT SetGhostMode(const int& iMode) override;
  int GetGhostMode() override;

 private:
  HRESULT SetMBDView(QorBaseUnknown_WR& ioStored, const QorIMBDView_var& iView);

  QorBaseUnknown_WR m_currentCapture;
  QorBaseUnknown_WR m_currentMBDView;
  QorBaseUnknown_WR m_secondCurrentMBDView;
  QorBaseUnknown_WR m_currentLayout;
  int m_visuMode = 1;
  int m_ghostMode = 0;
};
