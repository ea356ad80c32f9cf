// The model identificator of a representation: the component whose display made it. A
// representation given one explicitly (by the maker of a representation it holds for another
// object) answers that one; else the component whose visualisation holds it, or holds the nearest
// bag above it; else none.
#pragma once

#include "QorOMHandle.h"

class QorRep;

class QOR_OM_EXPORT QorRepIdentificators {
 public:
  /// Gives the representation the component as identificator (both held weakly); null forgets it.
  static void Set(QorRep* iRep, QorBaseUnknown* iComponent);
  /// The component identifying the representation, or null when none does.
  static QorBaseUnknown_var Get(const QorRep* iRep);
};
