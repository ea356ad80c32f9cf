// Completion parameters of PLM opening: what an opener brings into memory beside the elements asked.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAdpProtectedCompletionParameters_OPS(X)                                                \
  /** position 1: the name of the parameter set ("Authoring"). */                                  \
  X(HRESULT, GetName, (QorUnicodeString & oName), (oName))                                         \
  /** position 2: 1 when every opened instance is completed with the reference it instantiates. */ \
  X(int, CompletesInstantiatedReferences, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAdpProtectedCompletionParameters, QorBaseUnknown,
                      QorIAdpProtectedCompletionParameters_OPS)

/// The platform's predefined completion parameters.
class QOR_OM_EXPORT QorAdpProtectedCompletionParametersFactory {
 public:
  /// A new parameter object (one per call) for authoring: "Authoring", which completes instances with
  /// their references. Null when the switch QorAdpTestSwitches::Authoring is set.
  static QorIAdpProtectedCompletionParameters_var Authoring();
};
