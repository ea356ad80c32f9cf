#include "layout/QorVynSheetInstExtIVynSheetInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynSheetInstExtIVynSheetInstance, TypeOfClass_StatelessExtension, QorIVynSheetInstance,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIVynSheetInstance, QorVynSheetInstExtIVynSheetInstance)

QorVynSheetInstExtIVynSheetInstance::QorVynSheetInstExtIVynSheetInstance() = default;
QorVynSheetInstExtIVynSheetInstance::~QorVynSheetInstExtIVynSheetInstance() = default;

QorIVynSheet_var QorVynSheetInstExtIVynSheetInstance::GetSheet() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynSheet_var();
  QorIVynSheet_var sheet(instance->GetReference());
  if (VYN_NULL(sheet, "NULL handler")) return QorIVynSheet_var();
  return sheet;
}

QorIVynLayout_var QorVynSheetInstExtIVynSheetInstance::GetLayout() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynLayout_var();
  QorIVynLayout_var layout(instance->GetFather());
  if (VYN_NULL(layout, "NULL handler")) return QorIVynLayout_var();
  return layout;
}
