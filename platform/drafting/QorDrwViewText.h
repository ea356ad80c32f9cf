// Annotation texts of views, as the 3D annotation services make them for the core view features of
// captures (QorIAnnViewTextFactory on late type "QorVynCoreCaptureFeature").
#pragma once

#include "QorIAnnViewTextFactory.h"
#include "QorIVynAnnotationSetFeat.h"

/// An annotation text (a QorIAnnViewText): its text and the annotation view kind it was made for. Each one made is
/// recorded as "trace CreateViewText(<feature>, <text>, <kind>)".
class QOR_OM_EXPORT QorDrwViewText : public QorIAnnViewText {
  QOR_DECLARE_CLASS(QorDrwViewText)
 public:
  static QorDrwViewText* Of(QorBaseUnknown* iObject);
  const QorUnicodeString& Text() const { return m_text; }
  int ViewKind() const { return m_kind; }

 private:
  friend class QorDrwFeatureExtIAnnViewTextFactory;
  QorUnicodeString m_text;
  int m_kind = 0;
};
