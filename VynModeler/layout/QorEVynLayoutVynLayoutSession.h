// The session state of a layout: current sheet instance, current annotation set, displayed sheet
// instances, sheet state and display mode. Changing the current sheet loads its content through the
// embedded layout loader (when the platform gives the session's bag) and is announced on the layout.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynLayoutSession.h"
#include "layout/QorVynLayoutLoader.h"

using QorListValQorBaseUnknown_WR = QorListVal<QorBaseUnknown_WR>;

class ExportedByVynModeler QorEVynLayoutVynLayoutSession : public QorIVynLayoutSession {
  QOR_DECLARE_CLASS(QorEVynLayoutVynLayoutSession)
 public:
  QorEVynLayoutVynLayoutSession();
  ~QorEVynLayoutVynLayoutSession() override;

  QorIVynSheetInstance_var GetCurrentSheet() override;
  /// Same sheet instance: nothing. Otherwise stores it, resets the sheet state, loads its content
  /// when the loader is given the session's bag, and dispatches QorDbiModifyCurrentSheet.
  void SetCurrentSheet(QorIVynSheetInstance_var iSheetInstance) override;
  void SetSheetState(int iState) override;
  int GetSheetState() override;
  QorIVynAnnotationSet_var GetCurrentAnnotationSet() override;
  /// S_OK for the current set (nothing sent) and for null (cleared, announced); otherwise the set
  /// must present this layout: E_UNEXPECTED when it cannot tell, E_FAIL when it does not.
  HRESULT SetCurrentAnnotationSet(QorIVynAnnotationSet_var iAnnotationSet) override;
  HRESULT GetDisplayedSheets(QorListValQorBaseUnknown_var& oSheetInstances) override;
  /// E_FAIL at the first element that is not one of the layout's sheet instances, keeping those before.
  HRESULT SetDisplayedSheets(const QorListValQorBaseUnknown_var& iSheetInstances) override;
  int GetDisplayMode() override;
  HRESULT SetDisplayMode(const int& iMode) override;

  /// Builds the loader from the layout and gives it the rules and parameters of the session (runs
  /// once, when the extension is made for its layout).
  void ConfigureLoader();

 private:
  QorBaseUnknown_WR m_currentSheet;
  QorBaseUnknown_WR m_currentAnnotationSet;
  QorVynLayoutLoader m_loader;
  QorListValQorBaseUnknown_WR m_displayedSheets;
  int m_sheetState = 0;
  int m_displayMode = 0;
  bool m_configured = false;
};
