#include "QorDrwStandard.h"

#include "QorDrwStandardCatalog.h"
#include "QorIDrwStandard.h"
#include "QorIRyxStyleManager.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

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

HRESULT QorDrwStandard::GetParameterValue(const char* iName, double& oValue, int) {
  return QorDrwStandardParameters::GetValue(m_name, iName, oValue);
}

namespace {
std::mutex& ParametersLock() {
  static std::mutex lock;
  return lock;
}
/// Orders (standard, parameter) keys, and compares them with views of the names: a lookup builds
/// no string.
struct ParameterKeyLess {
  using is_transparent = void;
  using View = std::pair<std::string_view, std::string_view>;
  static View AsView(const std::pair<std::string, std::string>& iKey) { return {iKey.first, iKey.second}; }
  static const View& AsView(const View& iKey) { return iKey; }
  template <class A, class B>
  bool operator()(const A& iLeft, const B& iRight) const {
    return AsView(iLeft) < AsView(iRight);
  }
};
using ParameterMap = std::map<std::pair<std::string, std::string>, double, ParameterKeyLess>;
ParameterMap& SetParameters() {
  static auto* values = new ParameterMap;
  return *values;
}
}  // namespace

HRESULT QorDrwStandardParameters::GetValue(const QorUnicodeString& iStandard, const char* iName, double& oValue) {
  if (!iName) return E_INVALIDARG;
  if (FindSetValue(iStandard, iName, oValue)) return S_OK;
  if (std::string_view(iName) != "General.StrokeFontPrintRatio") return E_FAIL;
  oValue = iStandard.str() == "ISO" ? 0.7 : 1.0;
  return S_OK;
}

void QorDrwStandardParameters::SetValue(const QorUnicodeString& iStandard, const char* iName, double iValue) {
  if (!iName) return;
  std::lock_guard<std::mutex> hold(ParametersLock());
  SetParameters()[{iStandard.ConvertToChar(), iName}] = iValue;
}

bool QorDrwStandardParameters::FindSetValue(const QorUnicodeString& iStandard, const char* iName, double& oValue) {
  if (!iName) return false;
  std::lock_guard<std::mutex> hold(ParametersLock());
  const ParameterMap& values = SetParameters();
  auto found = values.find(ParameterKeyLess::View(iStandard.str(), iName));
  if (found == values.end()) return false;
  oValue = found->second;
  return true;
}

void QorDrwStandardParameters::UnsetValue(const QorUnicodeString& iStandard, const char* iName) {
  if (!iName) return;
  std::lock_guard<std::mutex> hold(ParametersLock());
  SetParameters().erase({iStandard.ConvertToChar(), iName});
}
