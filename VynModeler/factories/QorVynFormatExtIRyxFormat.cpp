#include "factories/QorVynFormatExtIRyxFormat.h"

#include "QorIRyxFormat.h"
#include "factories/QorVynFormat.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetFormat.h"

QOR_IMPLEMENT_CLASS(QorVynFormatExtIRyxFormat, TypeOfClass_StatelessExtension, QorIZebFormat, "QorVynFormat")
VYN_REGISTER_BOA(QorIZebFormat, QorVynFormatExtIRyxFormat)
VYN_REGISTER_TIE(QorIRyxFormat, QorVynFormatExtIRyxFormat)

QorVynFormatExtIRyxFormat::QorVynFormatExtIRyxFormat() = default;
QorVynFormatExtIRyxFormat::~QorVynFormatExtIRyxFormat() = default;

namespace {
// The values of the extension's format object; false (after the check) when it has none.
bool ReadDescription(QorBaseUnknown* object, QorIVynSheetFormat::VynFmtDescription& oDescription) {
  QorIVynSheetFormat_var format(object);
  if (VYN_NULL(format, "NULL handler")) return false;
  oDescription = format->GetVynFormatProperties();
  return true;
}
}  // namespace

HRESULT QorVynFormatExtIRyxFormat::GetName(QorUnicodeString& oName) {
  QorIVynSheetFormat::VynFmtDescription d;
  if (!ReadDescription(this, d)) return E_UNEXPECTED;
  oName = d.FormatName;
  return S_OK;
}

HRESULT QorVynFormatExtIRyxFormat::GetSize(double& oWidth, double& oHeight) {
  QorIVynSheetFormat::VynFmtDescription d;
  if (!ReadDescription(this, d)) return E_UNEXPECTED;
  oWidth = d.Width;
  oHeight = d.Height;
  return S_OK;
}

HRESULT QorVynFormatExtIRyxFormat::GetOrientation(int& oOrientationCode) {
  oOrientationCode = 0;
  QorIVynSheetFormat::VynFmtDescription d;
  if (!ReadDescription(this, d)) return E_UNEXPECTED;
  oOrientationCode = QorVynFormat::CodeFromOrientation(d.Orientation);
  return S_OK;
}

HRESULT QorVynFormatExtIRyxFormat::GetWidth(double& oWidth) {
  QorIVynSheetFormat::VynFmtDescription d;
  if (!ReadDescription(this, d)) return E_UNEXPECTED;
  oWidth = d.Width;
  return S_OK;
}

HRESULT QorVynFormatExtIRyxFormat::GetHeight(double& oHeight) {
  QorIVynSheetFormat::VynFmtDescription d;
  if (!ReadDescription(this, d)) return E_UNEXPECTED;
  oHeight = d.Height;
  return S_OK;
}
