// The feature catalogs kept as text, and the modeler's core catalog "VynModelerCore.feat".
//
// The core catalog is the file catalogs/VynModelerCore.feat of this stand-in, built into it; the file
// documents its format (one `startup <type>` or `attribute <type> <name> <kind>` a line). It declares
// the five view-set startups ("VynMainViewSet", "VynLinkedViewSet", "VynGroupManagerViewSet",
// "VynGroupViewSet", "VynNodeViewSet") with their attributes, the starters "VynViewAssocPlanStarter"
// and "VynMainViewLink", and the holders "MainViewSet", "ApplicativeStarter" and
// "GroupViewSetManager" on the core view features of captures ("QorVynCoreCaptureFeature") and sheets
// ("QorVynCoreViewFeature"). Everything is declared when the stand-in loads; declaring again changes
// nothing.
#pragma once

#include "QorOMTypes.h"
#include "QorUnicodeString.h"

#include <string>

class QOR_OM_EXPORT QorOsmCatalogText {
 public:
  /// Reads a catalog text and declares its startups (in the catalog iCatalog) and attributes. The
  /// whole text is checked first: a bad line (unknown word, missing or extra field, unknown kind)
  /// answers E_INVALIDARG with "line <n>: <what>" in oError and declares nothing. An attribute that
  /// its type declares already with another kind keeps its first kind: E_INVALIDARG once the rest
  /// is declared, naming the line. S_OK otherwise.
  static HRESULT Load(const QorUnicodeString& iCatalog, const std::string& iText, std::string* oError = nullptr);
  /// The text of the core catalog "VynModelerCore.feat" as built into the stand-in.
  static const char* CoreCatalogText();
};

class QOR_OM_EXPORT QorOsmViewSetCatalog {
 public:
  /// Declares the core catalog "VynModelerCore.feat" from its text.
  static void Declare();
};
