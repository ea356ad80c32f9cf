// Qualified startup identifiers of the feature catalogs: "`<startup>`#<n>@`<catalog>`", e.g.
// "`VynSymbolRefManager`#14@`VynSymb.feat`". The number is the catalog's own and is not used here.
#pragma once

#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorOsmQualifiedStartup {
 public:
  /// The startup type and catalog names of a qualified identifier. False (both outputs emptied) when
  /// the text is not of that form or a name is empty.
  static bool Split(const QorUnicodeString& iQualified, QorUnicodeString& oStartup, QorUnicodeString& oCatalog);
};
