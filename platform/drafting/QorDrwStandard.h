// The standard object of a standard of the catalog (a runtime standard): not a PLM object and not
// of the kind "VynStandard". Made by QorDrwStandardCatalog only.
#pragma once

#include "QorIRyxStandard.h"

class QOR_OM_EXPORT QorDrwStandard : public QorIRyxStandard {
  QOR_DECLARE_CLASS(QorDrwStandard)
 public:
  /// A new standard object of the name and version (the catalog interns them).
  static QorIRyxStandard_var Make(const QorUnicodeString& iName, int iVersion);
  HRESULT GetStandardName(QorUnicodeString& oName) override;
  HRESULT GetStandardVersion(int& oVersion) override;
  HRESULT GetParameterValue(const char* iName, double& oValue, int iFlag) override;
  // QorIRyxStyleManager (tie)
  int GetSheetFormatCount();
  int GetSheetStyleCount();

 private:
  QorUnicodeString m_name;
  int m_version = 0;
};

/// The counts of a standard's offer, by name (0 when unknown); shared by every standard object.
QOR_OM_EXPORT int QorDrwCountSheetFormats(const QorUnicodeString& iName);
QOR_OM_EXPORT int QorDrwCountSheetStyles(const QorUnicodeString& iName);

/// The numeric parameters of the standards, by standard name: each standard has
/// "General.StrokeFontPrintRatio" (0.7 for "ISO", 1.0 for the others) until a value is set.
class QOR_OM_EXPORT QorDrwStandardParameters {
 public:
  /// S_OK with the value; E_INVALIDARG for a null name, E_FAIL for an unknown parameter.
  static HRESULT GetValue(const QorUnicodeString& iStandard, const char* iName, double& oValue);
  /// Sets (or adds) a parameter of a standard for the process.
  static void SetValue(const QorUnicodeString& iStandard, const char* iName, double iValue);
  /// Whether a value was set, and that value (for restoring).
  static bool FindSetValue(const QorUnicodeString& iStandard, const char* iName, double& oValue);
  /// Drops the value set, so that the default applies again.
  static void UnsetValue(const QorUnicodeString& iStandard, const char* iName);
};
