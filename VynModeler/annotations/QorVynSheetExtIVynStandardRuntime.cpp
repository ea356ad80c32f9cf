#include "annotations/QorVynSheetExtIVynStandardRuntime.h"

#include "QorIVynCoreSheet.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIVynStandardRuntime, TypeOfClass_StatelessExtension, QorIVynStandardRuntime,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynStandardRuntime, QorVynSheetExtIVynStandardRuntime)

QorIVynStandardRuntime_var QorVynSheetExtIVynStandardRuntime::Target() {
  QorIVynCoreSheet_var sheet(this);
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorIVynStandardRuntime_var runtime(sheet->GetStream());
  if (VYN_NULL(runtime, "NULL handler")) return nullptr;
  return runtime;
}

HRESULT QorVynSheetExtIVynStandardRuntime::GetStandardInfo(QorUnicodeString& oName, int& oNumber) {
  QorIVynStandardRuntime_var target = Target();
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  return target->GetStandardInfo(oName, oNumber);
}

HRESULT QorVynSheetExtIVynStandardRuntime::SetStandardInfo(const QorUnicodeString& name, int number) {
  QorIVynStandardRuntime_var target = Target();
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  return target->SetStandardInfo(name, number);
}
