// Root occurrences of product references: the occurrence through which a product structure is shown,
// made once per reference while somebody holds it.
#pragma once

#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorListVal.h"

class QOR_OM_EXPORT QorRootOccurrenceMgr {
 public:
  QorRootOccurrenceMgr() = default;

  /// Appends the root occurrences of the reference that are alive (at most one); the mode is not
  /// used. E_INVALIDARG for a null reference.
  HRESULT GetRootOccList(QorIPLMNavReference* iReference, int iMode, QorListValQorBaseUnknown_var& oOccurrences);
  /// A new root occurrence of the reference, unfolded (its representation instances get occurrences
  /// when asked). The process remembers it weakly: GetRootOccList answers it while it lives.
  /// E_INVALIDARG for a null reference; E_FAIL under the failure switch QorPLMRootOccurrenceSwitches::Create.
  HRESULT CreateAndUnfold(QorIPLMNavReference* iReference, QorIPLMNavOccurrence_var& oOccurrence, void* iContext);

  /// Number of root occurrences alive (tests).
  static int LiveRootOccurrences();
};
