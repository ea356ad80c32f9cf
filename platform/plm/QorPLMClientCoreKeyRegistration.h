// The client core's registry of declared PLM keys.
#pragma once

#include "QorUnicodeString.h"

/// Keys declared by default, each with its own text as declared text: "RFLPLMFunctional",
/// "RFLNMVLogical", "PRODUCT", "VYNModeler03". Tests declare and undeclare; `ResetAll` of
/// QorPLMTestSwitches restores the defaults.
class QOR_OM_EXPORT QorPLMClientCoreKeyRegistration {
 public:
  /// True when the key is declared; its declared text is then written into oDeclaredText.
  static bool IsKeyDeclared(const QorUnicodeString& iKey, QorUnicodeString& oDeclaredText);
  static void DeclareKey(const QorUnicodeString& iKey, const QorUnicodeString& iDeclaredText);
  static void UndeclareKey(const QorUnicodeString& iKey);
  static void RestoreDefaults();
};
