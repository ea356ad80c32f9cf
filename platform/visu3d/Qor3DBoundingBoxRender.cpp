/*
 * Unites the boxes of the shown representations it is given, each first placed by the render's
 * transformation, and hands out the total in single precision.
 */
#include "Qor3DBoundingBoxRender.h"

Qor3DBoundingBoxRender::Qor3DBoundingBoxRender(const QorMathTransformation& iTransformation)
    : m_transformation(iTransformation) {}

void Qor3DBoundingBoxRender::Draw(const Qor3DRep* iRep) {
  if (iRep && iRep->IsShown()) m_box.Add(iRep->GetBoundingBox().Transformed(m_transformation));
}

HRESULT Qor3DBoundingBoxRender::GetBoundingBox(QorMathPointf& oMin, QorMathPointf& oMax) const {
  // S_FALSE passes SUCCEEDED, so callers must compare with S_OK before reading the points.
  if (m_box.IsEmpty()) return S_FALSE;
  const QorMathPoint min = m_box.GetMin(), max = m_box.GetMax();
  oMin = QorMathPointf(static_cast<float>(min.GetX()), static_cast<float>(min.GetY()), static_cast<float>(min.GetZ()));
  oMax = QorMathPointf(static_cast<float>(max.GetX()), static_cast<float>(max.GetY()), static_cast<float>(max.GetZ()));
  return S_OK;
}
