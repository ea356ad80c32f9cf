// A B-Rep face of a product's shape: an element carried by geometries (its surface first). It
// answers QorIBRepAccess and, as any element that links may designate, QorILinkableObject with the
// platform's defaults.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorBRepFace : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorBRepFace)
 public:
  QorBRepFace();
  ~QorBRepFace() override;

  /// A new face carried by the geometries (kept counted; null entries are kept as given); null
  /// when the runtime cannot allocate it.
  static QorBaseUnknown_var Create(const QorListValQorBaseUnknown_var& iGeometries);
  static QorBRepFace* Of(QorBaseUnknown* iObject);

  const QorListValQorBaseUnknown_var& Geometries() const { return m_geometries; }

 private:
  QorListValQorBaseUnknown_var m_geometries;
};
