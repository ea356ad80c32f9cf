/*
 * Merges the boxes of a bag's 3D children, carries the result through the bag's own matrix and
 * then a caller's matrix, and drops Z to get a sheet box. The request without a matrix answers
 * from a kept result, so a change of content shows there only after InvalidateMiniBox; the request
 * with a matrix neither reads nor fills it.
 */
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"

#include "QorVisuTestSwitches.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorRyxFMB3DBagRep2DRepMBComputation, TypeOfClass_Implementation, QorRyxFMB3DBagRep,
                                 "QorNull")

QorRyxFMB3DBagRep2DRepMBComputation::QorRyxFMB3DBagRep2DRepMBComputation(bool iForCapture)
    : m_forCapture(iForCapture) {}
QorRyxFMB3DBagRep2DRepMBComputation::~QorRyxFMB3DBagRep2DRepMBComputation() = default;

QorRyxFMB3DBagRep2DRepMBComputation* QorRyxFMB3DBagRep2DRepMBComputation::CreateRep(bool iForCapture) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new QorRyxFMB3DBagRep2DRepMBComputation(iForCapture);
}

Qor2DBoundingBox QorRyxFMB3DBagRep2DRepMBComputation::Compute(const QorMathTransformation& iMatrix) const {
  Qor3DBoundingBox content;
  for (int i = 1; i <= GetChildCount(); ++i)
    if (const auto* child = dynamic_cast<const Qor3DRep*>(GetChild(i))) content.Add(child->GetBoundingBox());
  Qor2DBoundingBox box;
  if (content.IsEmpty()) return box;
  // The bag's placement comes first, then the caller's matrix. Content from (1, 2, 3) to (4, 6, 3)
  // in a bag moved by x 10 gives (11, 2) to (14, 6) under an identity matrix.
  const Qor3DBoundingBox seen = content.Transformed(GetMatrix()).Transformed(iMatrix);
  box.Add(QorMathPoint2D(seen.GetMin().GetX(), seen.GetMin().GetY()));
  box.Add(QorMathPoint2D(seen.GetMax().GetX(), seen.GetMax().GetY()));
  return box;
}

Qor2DBoundingBox* QorRyxFMB3DBagRep2DRepMBComputation::GetFrameMiniBox() {
  // A separate flag is needed because an empty box is a kept result too: empty content is not
  // measured again at each request.
  if (!m_kept) {
    m_box = Compute(QorMathTransformation());
    m_kept = true;
  }
  return m_box.IsEmpty() ? nullptr : new Qor2DBoundingBox(m_box);
}

Qor2DBoundingBox* QorRyxFMB3DBagRep2DRepMBComputation::GetFrameMiniBox(const QorMathTransformation& iMatrix) const {
  const Qor2DBoundingBox box = Compute(iMatrix);
  return box.IsEmpty() ? nullptr : new Qor2DBoundingBox(box);
}

void QorRyxFMB3DBagRep2DRepMBComputation::InvalidateMiniBox() {
  m_kept = false;
  ++m_invalidations;
}
