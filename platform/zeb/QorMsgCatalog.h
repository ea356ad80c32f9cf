// The platform's message catalogs: texts of the user interface found by catalog and key.
//
// The catalogs are resources of the platform. The stand-in carries "DraftCatalogNLS" (the drafting
// catalog, with the keys "nbSheet" and "numSheet"); other texts may be added by a library or a test.
#pragma once

#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorMsgCatalog {
 public:
  /// The text of the key in the catalog, with "/P1" .. "/P9" replaced by the parameters given; the
  /// default text (its parameters replaced too) when the catalog or the key is unknown.
  static QorUnicodeString BuildMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey,
                                       const QorUnicodeString* iParameters = nullptr, int iParameterCount = 0,
                                       const QorUnicodeString& iDefaultText = QorUnicodeString());
  /// True when the catalog holds the key.
  static bool HasMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey);
  /// Adds or replaces a text (tests and libraries).
  static void SetMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey, const QorUnicodeString& iText);
  /// Removes a text (tests).
  static void RemoveMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey);
  /// Back to the platform's own catalogs.
  static void ResetAll();
};
