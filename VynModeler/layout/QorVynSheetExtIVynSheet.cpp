/*
 * Answers a sheet's size, orientation, frame mode and two properties from the core sheet that the
 * same object carries. Methods start by taking the core handle from GetImpl() and stop there when
 * it is null. Orientation and frame mode pass through the converters of QorVynModelerServices on
 * their way in and out, whereas the size and the two properties do not. Getters that return a
 * plain value cannot report a failure and answer a fixed default; methods with an HRESULT pass the
 * failure on through it.
 */
#include "layout/QorVynSheetExtIVynSheet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynModelerServices.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreSheet.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

#include <utility>

QOR_IMPLEMENT_CLASS(QorVynSheetExtIVynSheet, TypeOfClass_DataExtension, QorIVynSheet, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynSheet, QorVynSheetExtIVynSheet)

QorVynSheetExtIVynSheet::QorVynSheetExtIVynSheet() = default;
QorVynSheetExtIVynSheet::~QorVynSheetExtIVynSheet() = default;

QorVynSheetSize QorVynSheetExtIVynSheet::GetSheetSize() {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorVynSheetSize(0.0, 0.0);
  double width = 0.0, height = 0.0;
  if (VYN_FAILED_HR(core->GetFormatSize(width, height), "")) return QorVynSheetSize(0.0, 0.0);
  int orientation = QorIVynSheet::Landscape;
  // The failed read may have left anything in the variable, so it is set again; the size is then
  // answered as stored, not exchanged.
  if (VYN_FAILED_HR(core->GetOrientation(orientation), "")) orientation = QorIVynSheet::Landscape;
  // The stored size does not follow the orientation: 594 by 420 with core orientation 1 is
  // answered as 420 by 594.
  if (orientation != QorIVynSheet::Landscape) std::swap(width, height);
  return QorVynSheetSize(width, height);
}

QorIVynSheet::Orientation QorVynSheetExtIVynSheet::GetOrientation() {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorIVynSheet::Landscape;
  int orientation = 0;
  if (VYN_FAILED_HR(core->GetOrientation(orientation), "")) return QorIVynSheet::Landscape;
  return static_cast<QorIVynSheet::Orientation>(QorVynModelerServices::ConvertSheetFormatValue(orientation));
}

HRESULT QorVynSheetExtIVynSheet::SetOrientation(const QorIVynSheet::Orientation& iOrientation) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  int fixed = -1;
  if (VYN_FAILED_HR(core->GetFixedOrientation(fixed), "")) return E_UNEXPECTED;
  // The fixed orientation is checked against the value that would be written, so that a value
  // refused by the converter (written as 0) cannot turn a sheet whose orientation is fixed to 1.
  int value = QorVynModelerServices::ConvertSheetOrientation(static_cast<int>(iOrientation));
  // Only the two known values restrict anything: with fixed at any other number both parts are
  // false and the write goes ahead. Writing the value the sheet is already fixed to is allowed as
  // well.
  if ((fixed == QorIVynSheet::Landscape && value == QorIVynSheet::Portrait) ||
      (fixed == QorIVynSheet::Portrait && value == QorIVynSheet::Landscape))
    return E_FAIL;
  if (VYN_FAILED_HR(core->SetOrientation(value), "")) return E_UNEXPECTED;
  return S_OK;
}

QorIVynSheet::FrameMode QorVynSheetExtIVynSheet::GetFrameMode() {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorIVynSheet::FrameHidden;
  int frame = QorIVynSheet::FrameHidden;
  if (VYN_FAILED_HR(core->GetFrameValue(frame), "")) return QorIVynSheet::FrameHidden;
  return static_cast<QorIVynSheet::FrameMode>(QorVynModelerServices::ConvertCoreSheetValue(frame));
}

HRESULT QorVynSheetExtIVynSheet::SetFrameMode(const QorIVynSheet::FrameMode& iFrameMode) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  int old = 0;
  // Read before the write, because the former value could not be had afterwards; a failing read
  // also ends the call with nothing written.
  if (VYN_FAILED_HR(core->GetFrameValue(old), "")) return E_UNEXPECTED;
  int value = QorVynModelerServices::ConvertSheetFrameValue(static_cast<int>(iFrameMode));
  if (VYN_FAILED_HR(core->SetFrameValue(value), "")) return E_UNEXPECTED;
  if (static_cast<int>(iFrameMode) != old) {
    QorBaseUnknown* sheet = GetImpl();
    QorZebModifyFrame modification(sheet);
    QorZebVisuEventsToolbox::DispatchNotification(sheet, modification);
  }
  return S_OK;
}

HRESULT QorVynSheetExtIVynSheet::GetRealProperty(double& oValue) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  // The core's own result goes to the caller unchanged, so a failure here need not be
  // E_UNEXPECTED.
  return core->GetRealProperty(oValue);
}

HRESULT QorVynSheetExtIVynSheet::SetRealProperty(double iValue) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->SetRealProperty(iValue);
}

HRESULT QorVynSheetExtIVynSheet::GetTextProperty(QorUnicodeString& oText) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->GetTextProperty(oText);
}

HRESULT QorVynSheetExtIVynSheet::SetTextProperty(QorUnicodeString iText) {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "")) return E_UNEXPECTED;
  return core->SetTextProperty(std::move(iText));
}
