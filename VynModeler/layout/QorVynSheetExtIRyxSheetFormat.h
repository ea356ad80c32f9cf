// The paper format of a sheet, for the drafting side and the drawing infrastructure.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxSheetFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "QorZebInvokeOperation.h"
#include "QorZebObservable.h"

/// Keeps no format of its own: every read builds a fresh format object from the sheet's core sheet,
/// every change is written to the core sheet or through the sheet's QorIVynSheet, and a change is
/// announced to the visualisation (the format modification) and to the observers.
///
/// A format is applied only when the sheet's formats manager offers it exactly; every check passes
/// before the first write. Should a write of the core sheet fail after an earlier one succeeded,
/// what was written is put back; only when that fails too is the part written announced, so that no
/// display stays on a format the sheet no longer holds.
class ExportedByVynModeler QorVynSheetExtIRyxSheetFormat : public QorIRyxSheetFormat {
  QOR_DECLARE_CLASS(QorVynSheetExtIRyxSheetFormat)
 public:
  QorVynSheetExtIRyxSheetFormat();
  ~QorVynSheetExtIRyxSheetFormat() override;
  QorVynSheetExtIRyxSheetFormat(const QorVynSheetExtIRyxSheetFormat&) = delete;
  QorVynSheetExtIRyxSheetFormat& operator=(const QorVynSheetExtIRyxSheetFormat&) = delete;

  HRESULT GetSheetFormat(const IID& iIID, void** oFormat) override;
  HRESULT SetSheetFormat(QorBaseUnknown* iFormat) override;
  HRESULT SetSheetFormatByName(const QorUnicodeString& iName) override;
  HRESULT GetOrientation(int& oOrientation) override;
  HRESULT SetOrientation(int iOrientation) override;
  HRESULT GetFrameMode(unsigned char& oFrameMode) override;
  HRESULT SetFrameMode(unsigned char iFrameMode) override;
  HRESULT GetSheetSize(double& oWidth, double& oHeight) override;

  virtual HRESULT SetSheetFormat(QorIZebFormat* iFormat);
  virtual QorIZebFormatsManager_var GetFormatsManager();
  virtual HRESULT AddObserver(QorBaseUnknown* iObserver);
  virtual HRESULT RemoveObserver(QorBaseUnknown* iObserver);

 private:
  /// The format modification, then the observers told the kind of change.
  HRESULT Announce(int iKind);

  QorZebObservable m_observers;
};

/// The change notification applied to each observer of a sheet's format: the sheet (not counted)
/// and the kind of change (0 the frame mode, 1 the format, 2 the orientation).
class ExportedByVynModeler QorVynSheetFormatChangeOperation : public QorZebInvokeOperation {
 public:
  QorVynSheetFormatChangeOperation(QorBaseUnknown* iSheet, int iKind);
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  QorBaseUnknown* m_sheet;
  int m_kind;
};
