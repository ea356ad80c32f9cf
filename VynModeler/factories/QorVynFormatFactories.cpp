#include "factories/QorVynFormatFactories.h"

#include "QorDrwStdSheetFormat.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxFormat.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynSheet.h"
#include "QorRyxStandardServices.h"
#include "factories/QorVynFormat.h"
#include "frame/QorVynCheck.h"

namespace {

// Hands the creation reference of a new format to a handle of its QorIVynSheetFormat.
QorIVynSheetFormat_var Adopt(QorVynFormat* format) {
  if (!format) return nullptr;
  QorIVynSheetFormat_var handle(format);
  format->Release();
  return handle;
}

// The sheet's drafting standard; null after a check when it has none.
QorIRyxStandard_var StandardOfSheet(QorIVynSheet* sheet) {
  QorIRyxElementWithStandard_var element(sheet);
  if (VYN_NULL(element, "NULL handler")) return nullptr;
  QorIRyxStandard* raw = nullptr;
  HRESULT hr = element->GetStandard(&raw);
  QorIRyxStandard_var standard(raw);
  if (raw) raw->Release();
  if (VYN_FAILED_HR(hr, "")) return nullptr;
  if (VYN_NULL(standard, "NULL handler")) return nullptr;
  return standard;
}

}  // namespace

QorIVynSheetFormat_var QorVynFormatFactories::BuildVynSheetFormat(const QorUnicodeString& name, double width,
                                                                  double height, QorIVynSheetFormat::FmtType type) {
  if (VYN_FALSE(width > 0.0, "")) return nullptr;
  if (VYN_FALSE(height > 0.0, "")) return nullptr;
  QorVynFormat* format =
      QorVynFormat::CreateVynFormat(name, width, height, type, QorIVynSheetFormat::FmtOrientationOpen);
  if (!format) {
    VYN_FAILED_POINTER("");
    return nullptr;
  }
  QorIVynSheetFormat_var handle = Adopt(format);
  if (VYN_NULL(handle, "NULL handler")) return nullptr;
  return handle;
}

QorIVynSheetFormat_var QorVynFormatFactories::BuildVynSheetFormat(const QorDrwStdSheetStyle& style) {
  QorIVynSheetFormat_var handle = Adopt(QorVynFormat::CreateVynFormat(
      style.Format.Name, style.Format.Width, style.Format.Height, QorIVynSheetFormat::FmtStandard,
      QorVynFormat::OrientationFromCode(style.Format.OrientationCode)));
  if (VYN_NULL(handle, "NULL handler")) return nullptr;
  return handle;
}

QorBaseUnknown_var QorVynFormatFactories::BuildVynSheetFormat(QorIVynSheet* sheet) {
  QorIVynCoreSheet_var core(sheet);
  if (VYN_NULL(core, "NULL handler")) return nullptr;
  QorUnicodeString name;
  double width = 0.0, height = 0.0;
  bool custom = false;
  core->GetFormatName(name);
  core->GetFormatSize(width, height);
  core->GetCustomFormat(custom);
  if (!(width > 0.0 && height > 0.0)) return nullptr;
  QorIVynSheetFormat_var format = BuildVynSheetFormat(
      name, width, height, custom ? QorIVynSheetFormat::FmtCustom : QorIVynSheetFormat::FmtStandard);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  return format;
}

QorListValQorBaseUnknown_var QorVynFormatFactories::BuildVynSheetStdFormats(QorIVynSheet* sheet) {
  QorListValQorBaseUnknown_var formats;
  if (VYN_NULL(sheet, "")) return formats;
  QorIRyxStandard_var standard = StandardOfSheet(sheet);
  if (!standard) return formats;
  QorDrwStdSheetFormat* records = nullptr;
  int count = 0;
  QorRyxStandardServices::GetSheetFormats(standard, records, count);
  if (VYN_NULL(records, "")) return formats;
  if (VYN_FALSE(count != 0, "")) {
    QorRyxStandardServices::ReleaseSheetFormats(records);
    return formats;
  }
  for (int i = 0; i < count; ++i) {
    // The records' orientations are not used: these formats leave the orientation open.
    QorIVynSheetFormat_var format =
        BuildVynSheetFormat(records[i].Name, records[i].Width, records[i].Height, QorIVynSheetFormat::FmtStandard);
    if (VYN_NULL(format, "NULL handler")) continue;
    formats.Append(format);
  }
  QorRyxStandardServices::ReleaseSheetFormats(records);
  return formats;
}

QorBaseUnknown_var QorVynFormatFactories::BuildVynSheetFormatFromName(QorIVynSheet* sheet,
                                                                      const QorUnicodeString& name) {
  if (VYN_NULL(sheet, "")) return nullptr;
  QorListValQorBaseUnknown_var formats = BuildVynSheetStdFormats(sheet);
  if (VYN_FALSE(formats.Size() > 0, "")) return nullptr;
  for (const QorBaseUnknown_var& element : formats) {
    QorIRyxFormat_var format(element);
    if (VYN_NULL(format, "NULL handler")) continue;
    QorUnicodeString formatName;
    if (VYN_FAILED_HR(format->GetName(formatName), "")) continue;
    if (formatName == name) return format;
  }
  return nullptr;
}

QorIVynSheetFormat_var QorVynFormatFactories::BuildVynSheetCustomFormat(const QorIRyxStandard_var& standard,
                                                                        const QorUnicodeString& name) {
  if (VYN_NULL(standard, "NULL handler")) return nullptr;
  QorDrwStdSheetFormat* records = nullptr;
  int count = 0;
  QorRyxStandardServices::GetSheetFormats(standard, records, count);
  if (VYN_NULL(records, "")) return nullptr;
  if (VYN_FALSE(count > 0, "")) {
    QorRyxStandardServices::ReleaseSheetFormats(records);
    return nullptr;
  }
  QorIVynSheetFormat_var format;
  for (int i = 0; i < count; ++i) {
    if (records[i].Name != name) continue;
    format = Adopt(QorVynFormat::CreateVynFormat(records[i].Name, records[i].Width, records[i].Height,
                                                 QorIVynSheetFormat::FmtCustom,
                                                 QorVynFormat::OrientationFromCode(records[i].OrientationCode)));
    break;
  }
  QorRyxStandardServices::ReleaseSheetFormats(records);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  return format;
}
