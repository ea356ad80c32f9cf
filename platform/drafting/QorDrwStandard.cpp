#include "QorDrwStandard.h"

#include "QorDrwStandardCatalog.h"
#include "QorIDrwStandard.h"
#include "QorIRyxStyleManager.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorDrwStandard, TypeOfClass_Implementation, QorIRyxStandard, "QorNull")
QOR_PLATFORM_REGISTER_TIE(QorIDrwStandard, QorDrwStandard)
QOR_PLATFORM_REGISTER_TIE(QorIRyxStyleManager, QorDrwStandard)

QorIRyxStandard_var QorDrwStandard::Make(const QorUnicodeString& name, int version) {
  auto* standard = new QorDrwStandard;
  if (!standard) return nullptr;
  standard->m_name = name;
  standard->m_version = version;
  QorIRyxStandard_var handle(standard);
  standard->Release();
  return handle;
}

HRESULT QorDrwStandard::GetStandardName(QorUnicodeString& oName) {
  oName = m_name;
  return S_OK;
}

HRESULT QorDrwStandard::GetStandardVersion(int& oVersion) {
  oVersion = m_version;
  return S_OK;
}

int QorDrwStandard::GetSheetFormatCount() { return QorDrwCountSheetFormats(m_name); }
int QorDrwStandard::GetSheetStyleCount() { return QorDrwCountSheetStyles(m_name); }

int QorDrwCountSheetFormats(const QorUnicodeString& name) {
  QorDrwStandardDefinition definition;
  return QorDrwStandardCatalog::Find(name, definition) ? static_cast<int>(definition.SheetFormats.size()) : 0;
}

int QorDrwCountSheetStyles(const QorUnicodeString& name) {
  QorDrwStandardDefinition definition;
  return QorDrwStandardCatalog::Find(name, definition) ? static_cast<int>(definition.SheetStyles.size()) : 0;
}
