// The data version the core keeps for an annotation set.
//
// The core annotation set (QorIVynCoreAnnotationSet) reads and writes it as its first and second
// operations; until those are declared on the interface, callers reach the same store here. The
// version is 0 until written.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorCoreAnnotationSetData {
 public:
  /// The data version of a core annotation set. E_INVALIDARG for an object that is none.
  static HRESULT GetDataVersion(QorBaseUnknown* iAnnotationSet, int& oVersion);
  /// Writes the data version; traced as "SetDataVersion(<set>, <version>)" while the core traces.
  /// E_INVALIDARG for an object that is no core annotation set; E_FAIL (nothing written) while the
  /// switch SetDataVersionSwitch is set.
  static HRESULT SetDataVersion(QorBaseUnknown* iAnnotationSet, int iVersion);

  static QorFailureSwitch SetDataVersionSwitch;
};
