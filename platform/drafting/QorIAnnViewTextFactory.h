// The 3D annotation services' factory of the annotation text of a view.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// Annotation view kinds that the annotation services know.
class QOR_OM_EXPORT QorAnnViewKind {
 public:
  static constexpr int Projection = 1;
  static constexpr int Auxiliary = 2;
  static constexpr int Section = 3;
  static constexpr int SectionCut = 4;
  static constexpr int Detail = 5;
  static constexpr int Isometric = 6;
  static constexpr int Axonometric = 7;
};

#define QorIAnnViewTextFactory_OPS(X)                                                                       \
  /* makes the annotation text of a view: the text, the new text object, and the annotation */              \
  /* view kind of the view (an object that knows its view kind may replace the one given) */                \
  X(HRESULT, CreateViewText, (const QorUnicodeString& iText, QorBaseUnknown_var& oViewText, int iViewKind), \
    (iText, oViewText, iViewKind))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnViewTextFactory, QorBaseUnknown, QorIAnnViewTextFactory_OPS)
