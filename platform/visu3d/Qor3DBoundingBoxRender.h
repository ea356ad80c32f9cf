// A render that measures what it draws: the 3D box of representations as the viewer shows them.
#pragma once

#include "Qor3DRep.h"
#include "QorMathFloat.h"

class QOR_OM_EXPORT Qor3DBoundingBoxRender {
 public:
  /// A render placing what it draws by the transformation.
  explicit Qor3DBoundingBoxRender(const QorMathTransformation& iTransformation);
  /// Adds the box of a representation (of its children, placed by their bags' matrices) to the box
  /// measured. Filters on the bags are taken as keeping everything.
  void Draw(const Qor3DRep* iRep);
  /// The box measured: S_OK, or S_FALSE with the points untouched when nothing was drawn.
  HRESULT GetBoundingBox(QorMathPointf& oMin, QorMathPointf& oMax) const;

 private:
  QorMathTransformation m_transformation;
  Qor3DBoundingBox m_box;
};
