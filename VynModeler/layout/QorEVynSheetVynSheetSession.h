// The session state of a sheet: its current annotation set, accepted only when presented on a
// layout that holds the sheet (and then made current there too), and its background flag.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSheetSession.h"

class ExportedByVynModeler QorEVynSheetVynSheetSession : public QorIVynSheetSession {
  QOR_DECLARE_CLASS(QorEVynSheetVynSheetSession)
 public:
  QorEVynSheetVynSheetSession();
  ~QorEVynSheetVynSheetSession() override;

  HRESULT SetBackgroundActive(unsigned char iActive) override;
  unsigned char IsBackgroundActive() override;
  QorIVynAnnotationSet_var GetCurrentAnnotationSet() override;
  /// The set becomes current on the first layout, in the order of the set's presenting components,
  /// that holds this sheet: in that layout's session, in the set's session (current layout), then
  /// here. E_FAIL when no such layout; E_UNEXPECTED when a step cannot be done.
  HRESULT SetCurrentAnnotationSet(QorIVynAnnotationSet_var iAnnotationSet) override;

 private:
  QorBaseUnknown_WR m_currentAnnotationSet;
  unsigned char m_backgroundActive = 0;
};
