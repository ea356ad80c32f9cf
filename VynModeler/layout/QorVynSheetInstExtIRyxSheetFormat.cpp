#include "layout/QorVynSheetInstExtIRyxSheetFormat.h"

#include "QorIRyxFormat.h"
#include "QorIRyxSheetFormat.h"
#include "QorIRyxSheetFormatObservable.h"
#include "QorIVynSheetInstance.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynSheetInstExtIRyxSheetFormat, TypeOfClass_DataExtension, QorIZebSheetFormat,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIZebSheetFormat, QorVynSheetInstExtIRyxSheetFormat)
VYN_REGISTER_TIE(QorIRyxSheetFormat, QorVynSheetInstExtIRyxSheetFormat)
VYN_REGISTER_TIE(QorIRyxSheetFormatObservable, QorVynSheetInstExtIRyxSheetFormat)

QorVynSheetInstExtIRyxSheetFormat::QorVynSheetInstExtIRyxSheetFormat() = default;
QorVynSheetInstExtIRyxSheetFormat::~QorVynSheetInstExtIRyxSheetFormat() = default;

QorIZebSheetFormat_var QorVynSheetInstExtIRyxSheetFormat::ReferenceSheetFormat() {
  QorIVynSheetInstance_var instance(this);
  if (VYN_NULL(instance, "NULL handler")) return nullptr;
  QorIVynSheet_var sheet = instance->GetSheet();
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorIZebSheetFormat_var sheetFormat(sheet);
  if (VYN_NULL(sheetFormat, "NULL handler")) return nullptr;
  return sheetFormat;
}

// Every forwarding operation: the reference sheet's sheet format, or "NULL handler" and E_UNEXPECTED.
#define QOR_VYN_FORWARD(CALL)                                \
  QorIZebSheetFormat_var target = ReferenceSheetFormat();    \
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED; \
  return target->CALL

HRESULT QorVynSheetInstExtIRyxSheetFormat::GetSheetFormat(const IID& iid, void** oFormat) {
  QOR_VYN_FORWARD(GetSheetFormat(iid, oFormat));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::SetSheetFormat(QorIZebFormat* iFormat) {
  QorIRyxFormat_var format(iFormat);
  return SetSheetFormat(static_cast<QorBaseUnknown*>(format.Get()));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::SetSheetFormat(QorBaseUnknown* iFormat) {
  QorIZebFormat_var format(iFormat);
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  QOR_VYN_FORWARD(SetSheetFormat(format.Get()));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::SetSheetFormatByName(const QorUnicodeString& name) {
  QOR_VYN_FORWARD(SetSheetFormatByName(name));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::GetOrientation(int& oOrientation) {
  QOR_VYN_FORWARD(GetOrientation(oOrientation));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::SetOrientation(int orientation) {
  QOR_VYN_FORWARD(SetOrientation(orientation));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::GetFrameMode(unsigned char& oFrameMode) {
  QOR_VYN_FORWARD(GetFrameMode(oFrameMode));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::SetFrameMode(unsigned char frameMode) {
  QOR_VYN_FORWARD(SetFrameMode(frameMode));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::GetSheetSize(double& oWidth, double& oHeight) {
  QOR_VYN_FORWARD(GetSheetSize(oWidth, oHeight));
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::AddObserver(QorBaseUnknown* observer) {
  QorIRyxSheetFormatObservable_var observable(ReferenceSheetFormat());
  if (VYN_NULL(observable, "NULL handler")) return E_UNEXPECTED;
  return observable->AddObserver(observer);
}

HRESULT QorVynSheetInstExtIRyxSheetFormat::RemoveObserver(QorBaseUnknown* observer) {
  QorIRyxSheetFormatObservable_var observable(ReferenceSheetFormat());
  if (VYN_NULL(observable, "NULL handler")) return E_UNEXPECTED;
  return observable->RemoveObserver(observer);
}

QorIZebFormatsManager_var QorVynSheetInstExtIRyxSheetFormat::GetFormatsManager() {
  QorIZebFormatsManager_var manager(ReferenceSheetFormat());
  if (VYN_NULL(manager, "NULL handler")) return nullptr;
  return manager;
}
