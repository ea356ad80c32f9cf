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
