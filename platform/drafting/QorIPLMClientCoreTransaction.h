// The client core's current transaction, and the services that give it.
#pragma once

#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorListVal.h"

/// A list of specialised entities; it owns nothing.
class QorListPtrQorIPLMClientCoreSpecializedEntity : public QorListPtr<QorIPLMClientCoreSpecializedEntity> {};

#define QorIPLMClientCoreTransaction_OPS(X)                                                          \
  /* the platform's twelfth operation: takes the entities out of their session (recorded as */       \
  /* "plm DeleteEntities(<labels>)"). Failure switch: QorDrwTestSwitches::DeleteEntities (E_FAIL, */ \
  /* nothing deleted). */                                                                            \
  X(HRESULT, DeleteEntities, (QorListPtrQorIPLMClientCoreSpecializedEntity & iEntities), (iEntities))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreTransaction, QorBaseUnknown, QorIPLMClientCoreTransaction_OPS)

class QOR_OM_EXPORT QorPLMClientCore {
 public:
  /// The current transaction (one for the process). Failure switch:
  /// QorDrwTestSwitches::GetCurrentTransaction (E_FAIL, null).
  static HRESULT GetCurrent(QorIPLMClientCoreTransaction_var& oTransaction);
};
