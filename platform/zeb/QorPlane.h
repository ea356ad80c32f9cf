// The plane geometry of the platform's shapes: an infinite plane of space.
#pragma once

#include "QorMathPlane.h"
#include "QorOMClassKit.h"

/// A geometry is a component of its own, held by the B-Rep elements it carries.
class QOR_OM_EXPORT QorPlane : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorPlane)
 public:
  QorPlane();
  ~QorPlane() override;

  /// A new plane geometry; null when the runtime cannot allocate it.
  static QorBaseUnknown_var Create(const QorMathPlane& iPlane);
  /// The plane geometry of any interface pointer of one; null for anything else.
  static QorPlane* Of(QorBaseUnknown* iObject);

  /// The mathematical plane the geometry carries.
  const QorMathPlane& GetMathPlane() const { return m_plane; }

 private:
  QorMathPlane m_plane;
};
