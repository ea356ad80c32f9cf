// The standard services of the annotation side, for one standard named at construction.
#pragma once

#include "QorDrwStdSheetFormat.h"

class QOR_OM_EXPORT QorAnnStandardServices {
 public:
  explicit QorAnnStandardServices(const QorUnicodeString& iStandardName);

  /// The standard's version; E_FAIL (version untouched) for an unknown or empty name. Failure
  /// switch: QorDrwTestSwitches::GetVersion.
  HRESULT GetVersion(int& oVersion) const;
  /// The sheet styles of the standard, in its order: a new array that the caller owns and gives
  /// back to ReleaseSheetStyles (empty, not null, when the standard has none). E_FAIL with a null
  /// array for an unknown or empty name. Failure switch: QorDrwTestSwitches::GetAvailableSheetStyles.
  HRESULT GetAvailableSheetStyles(QorDrwStdSheetStyle*& oStyles, int& oCount) const;
  /// Destroys every record and frees the array (null is accepted).
  static void ReleaseSheetStyles(QorDrwStdSheetStyle* iStyles);

  const QorUnicodeString& StandardName() const { return m_name; }

 private:
  QorUnicodeString m_name;
};
