#include "layout/QorVynSheetExtIRyxSheetFormat.h"

#include "QorDrwStdSheetFormat.h"
#include "QorIRyxSheetFormatObservable.h"
#include "QorIRyxSheetFormatObserver.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynSheet.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebSheetFormat.h"
#include "QorZebVisuEventsToolbox.h"
#include "factories/QorVynFormatFactories.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynModelerServices.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIRyxSheetFormat, TypeOfClass_DataExtension, QorIRyxSheetFormat, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIRyxSheetFormat, QorVynSheetExtIRyxSheetFormat)
VYN_REGISTER_TIE(QorIZebSheetFormat, QorVynSheetExtIRyxSheetFormat)
VYN_REGISTER_TIE(QorIRyxSheetFormatObservable, QorVynSheetExtIRyxSheetFormat)

namespace {
constexpr int kFrameModeChanged = 0;
constexpr int kFormatChanged = 1;
constexpr int kOrientationChanged = 2;

// The values of a format as the platform reads them.
struct FormatValues {
  QorUnicodeString name;
  double width = 0.0;
  double height = 0.0;
  int orientationCode = 0;
  bool custom = false;
};

// false when one of the three reads fails.
bool ReadValues(QorIZebFormat* format, FormatValues& oValues) {
  if (FAILED(format->GetName(oValues.name))) return false;
  if (FAILED(format->GetSize(oValues.width, oValues.height))) return false;
  if (FAILED(format->GetOrientation(oValues.orientationCode))) return false;
  oValues.custom = !QorIZebCustomFormat_var(format).IsNull();
  return true;
}

// Only a format that the sheet's formats manager offers is applied: the same name, size and kind,
// and the same orientation code unless the given format leaves the orientation open (codes 0 and
// 1, as formats found by name or read from a sheet do), which then leaves the sheet's as it is.
// S_OK when offered, else E_UNEXPECTED.
HRESULT CheckOffered(const QorIZebFormatsManager_var& manager, const FormatValues& given) {
  const bool openOrientation = given.orientationCode == QorDrwOrientationCode::Open ||
                               given.orientationCode == QorDrwOrientationCode::Unspecified;
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var offered;
  if (VYN_FAILED_HR(manager->GetAllFormats(offered), "")) return E_UNEXPECTED;
  bool found = false;
  for (const QorBaseUnknown_var& element : offered) {
    QorIZebFormat_var candidate(element);
    if (VYN_NULL(candidate, "NULL handler")) continue;
    FormatValues values;
    if (VYN_FALSE(ReadValues(candidate, values), "")) continue;
    if (values.name == given.name && values.width == given.width && values.height == given.height &&
        (openOrientation || values.orientationCode == given.orientationCode) && values.custom == given.custom) {
      found = true;
      break;
    }
  }
  if (VYN_FALSE(found, "")) return E_UNEXPECTED;
  return S_OK;
}

// The orientation the code asks for, settled before anything is written: -1 leaves it unchanged;
// oWrite when it differs from the core sheet's. E_UNEXPECTED for a code below the open one.
HRESULT SettleOrientation(const FormatValues& given, const QorIVynCoreSheet_var& core, int& oOrientation,
                          bool& oWrite) {
  oOrientation = -1;
  oWrite = false;
  if (given.orientationCode == QorDrwOrientationCode::Landscape) {
    oOrientation = QorIVynSheet::Landscape;
  } else if (given.orientationCode == QorDrwOrientationCode::Portrait) {
    oOrientation = QorIVynSheet::Portrait;
  } else if (given.orientationCode < QorDrwOrientationCode::Open) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  } else if (given.orientationCode > QorDrwOrientationCode::Landscape) {
    VYN_FAILED("Internal error");
    oOrientation = QorIVynSheet::Landscape;
  }
  if (oOrientation != -1) {
    int coreOrientation = 0;
    core->GetOrientation(coreOrientation);
    oWrite = QorVynModelerServices::ConvertSheetFormatValue(coreOrientation) != oOrientation;
  }
  return S_OK;
}
}  // namespace

// ---- the change notification ---------------------------------------------------------------------

QorVynSheetFormatChangeOperation::QorVynSheetFormatChangeOperation(QorBaseUnknown* sheet, int kind)
    : m_sheet(sheet), m_kind(kind) {
  VYN_FALSE(m_sheet, "NULL pointer!");
}

HRESULT QorVynSheetFormatChangeOperation::Invoke(QorBaseUnknown* iObserver) {
  if (VYN_NULL(m_sheet, "")) return E_UNEXPECTED;
  QorIRyxSheetFormatObserver_var observer(iObserver);
  if (VYN_NULL(observer, "NULL handler")) return E_UNEXPECTED;
  switch (m_kind) {
    case kFrameModeChanged:
      observer->OnFrameModeChanged(m_sheet);
      break;
    case kFormatChanged:
      observer->OnFormatChanged(m_sheet);
      break;
    case kOrientationChanged:
      observer->OnOrientationChanged(m_sheet);
      break;
    default:
      VYN_FAILED("Invalid enum value!");
      return E_FAIL;
  }
  return S_OK;
}

// ---- the sheet format ------------------------------------------------------------------------------

QorVynSheetExtIRyxSheetFormat::QorVynSheetExtIRyxSheetFormat() : m_observers(nullptr) {}
QorVynSheetExtIRyxSheetFormat::~QorVynSheetExtIRyxSheetFormat() = default;

HRESULT QorVynSheetExtIRyxSheetFormat::Announce(int kind) {
  QorBaseUnknown* sheet = GetImpl();
  QorZebVisuEventsToolbox::DispatchModifyFormat(sheet);
  QorVynSheetFormatChangeOperation operation(sheet, kind);
  if (VYN_FAILED_HR(m_observers.Notify(operation, 0), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetExtIRyxSheetFormat::GetSheetFormat(const IID& iid, void** oFormat) {
  QorIVynSheet_var sheet(this);
  QorIZebFormat_var format(QorVynFormatFactories::BuildVynSheetFormat(sheet));
  // A sheet without a format (a size that is not positive) leaves the output as it is.
  if (!format) return S_OK;
  return format->QueryInterface(iid, oFormat);
}

HRESULT QorVynSheetExtIRyxSheetFormat::SetSheetFormat(QorBaseUnknown* iFormat) {
  if (VYN_NULL(iFormat, "")) return E_UNEXPECTED;
  QorIZebFormat_var format(iFormat);
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  return SetSheetFormat(format.Get());
}

HRESULT QorVynSheetExtIRyxSheetFormat::SetSheetFormatByName(const QorUnicodeString& name) {
  QorIVynSheet_var sheet(this);
  QorIZebFormat_var format(QorVynFormatFactories::BuildVynSheetFormatFromName(sheet, name));
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(SetSheetFormat(format.Get()), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetExtIRyxSheetFormat::SetSheetFormat(QorIZebFormat* iFormat) {
  if (VYN_NULL(iFormat, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreSheet_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;

  FormatValues given;
  if (VYN_FALSE(SUCCEEDED(iFormat->GetName(given.name)), "")) return E_UNEXPECTED;
  if (VYN_FALSE(SUCCEEDED(iFormat->GetSize(given.width, given.height)), "")) return E_UNEXPECTED;
  if (VYN_FALSE(SUCCEEDED(iFormat->GetOrientation(given.orientationCode)), "")) return E_UNEXPECTED;
  given.custom = !QorIZebCustomFormat_var(iFormat).IsNull();

  if (const HRESULT offered = CheckOffered(QorIZebFormatsManager_var(this), given); offered != S_OK) return offered;
  int orientation = -1;
  bool writeOrientation = false;
  if (const HRESULT settled = SettleOrientation(given, core, orientation, writeOrientation); settled != S_OK)
    return settled;

  // What the writes below may replace, read first so that a failed change can be put back.
  FormatValues old;
  if (VYN_FAILED_HR(core->GetFormatName(old.name), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(core->GetFormatSize(old.width, old.height), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(core->GetCustomFormat(old.custom), "")) return E_UNEXPECTED;

  // Writes: name, size, custom flag, orientation, all or nothing. When one fails, what was written
  // is put back in the reverse order and nothing is announced: the sheet is as it was. Only when
  // putting back fails too does the sheet hold part of the change, which is then announced so that
  // displays follow what the sheet holds.
  int written = 0;
  auto failWrite = [&]() {
    bool restored = true;
    if (written >= 3) restored = SUCCEEDED(core->SetCustomFormat(old.custom)) && restored;
    if (written >= 2) restored = SUCCEEDED(core->SetFormatSize(old.width, old.height)) && restored;
    if (written >= 1) restored = SUCCEEDED(core->SetFormatName(old.name)) && restored;
    if (VYN_FALSE(restored, "Internal error")) {
      Announce(kFormatChanged);
    }
    return E_UNEXPECTED;
  };
  if (VYN_FAILED_HR(core->SetFormatName(given.name), "")) return failWrite();
  ++written;
  if (VYN_FAILED_HR(core->SetFormatSize(given.width, given.height), "")) return failWrite();
  ++written;
  if (VYN_FAILED_HR(core->SetCustomFormat(given.custom), "")) return failWrite();
  ++written;
  if (writeOrientation &&
      VYN_FAILED_HR(core->SetOrientation(QorVynModelerServices::ConvertSheetOrientation(orientation)), ""))
    return failWrite();
  return Announce(kFormatChanged);
}

HRESULT QorVynSheetExtIRyxSheetFormat::GetOrientation(int& oOrientation) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  oOrientation = sheet->GetOrientation() == QorIVynSheet::Portrait ? QorRyxPortrait : QorRyxLandscape;
  return S_OK;
}

HRESULT QorVynSheetExtIRyxSheetFormat::SetOrientation(int value) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  const QorIVynSheet::Orientation orientation =
      value == QorRyxPortrait ? QorIVynSheet::Portrait : QorIVynSheet::Landscape;
  if (VYN_FAILED_HR(sheet->SetOrientation(orientation), "")) return E_UNEXPECTED;
  return Announce(kOrientationChanged);
}

HRESULT QorVynSheetExtIRyxSheetFormat::GetFrameMode(unsigned char& oFrameMode) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  oFrameMode = sheet->GetFrameMode() == QorIVynSheet::FrameShown ? QorRyxFrameShown : QorRyxFrameHidden;
  return S_OK;
}

HRESULT QorVynSheetExtIRyxSheetFormat::SetFrameMode(unsigned char value) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  const QorIVynSheet::FrameMode mode = value == QorRyxFrameShown ? QorIVynSheet::FrameShown : QorIVynSheet::FrameHidden;
  if (VYN_FAILED_HR(sheet->SetFrameMode(mode), "")) return E_UNEXPECTED;
  return Announce(kFrameModeChanged);
}

HRESULT QorVynSheetExtIRyxSheetFormat::GetSheetSize(double& oWidth, double& oHeight) {
  QorIVynSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  QorVynSheetSize size = sheet->GetSheetSize();
  oWidth = size.width;
  oHeight = size.height;
  return S_OK;
}

QorIZebFormatsManager_var QorVynSheetExtIRyxSheetFormat::GetFormatsManager() {
  QorIZebFormatsManager_var manager(this);
  if (VYN_NULL(manager, "NULL handler")) return nullptr;
  return manager;
}

HRESULT QorVynSheetExtIRyxSheetFormat::AddObserver(QorBaseUnknown* observer) {
  if (VYN_NULL(observer, "")) return E_UNEXPECTED;
  return m_observers.AddObserver(observer);
}

HRESULT QorVynSheetExtIRyxSheetFormat::RemoveObserver(QorBaseUnknown* observer) {
  if (VYN_NULL(observer, "")) return E_UNEXPECTED;
  return m_observers.RemoveObserver(observer);
}
