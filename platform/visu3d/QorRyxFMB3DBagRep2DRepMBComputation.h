// The bag of a view's background that computes the frame mini-box: the 2D box that the 3D content
// below it takes on the sheet (its XY extent seen through the bag's placement). The box is computed
// once and kept until it is invalidated.
#pragma once

#include "QorBoundingBox.h"
#include "QorMathTransformation.h"
#include "QorVyn3DBagReps.h"

class QOR_OM_EXPORT QorRyxFMB3DBagRep2DRepMBComputation : public QorRyxFMB3DBagRep {
  QOR_DECLARE_CLASS(QorRyxFMB3DBagRep2DRepMBComputation)
 public:
  /// A new bag, or null (failure switch QorVisuTestSwitches::CreateRep). iForCapture tells that the
  /// content is the product of a capture instance.
  static QorRyxFMB3DBagRep2DRepMBComputation* CreateRep(bool iForCapture);
  ~QorRyxFMB3DBagRep2DRepMBComputation() override;

  bool IsForCapture() const { return m_forCapture; }
  /// The mini-box of the content (a new box for the caller), kept until InvalidateMiniBox; null
  /// when the content is empty.
  Qor2DBoundingBox* GetFrameMiniBox();
  /// The mini-box of the content seen through a 3D matrix (a new box), computed afresh; null when
  /// the content is empty.
  Qor2DBoundingBox* GetFrameMiniBox(const QorMathTransformation& iMatrix) const;
  /// Forgets the kept box, so that the next request computes it again.
  void InvalidateMiniBox();
  /// Times the kept box was invalidated (tests).
  int GetInvalidationCount() const { return m_invalidations; }

 protected:
  explicit QorRyxFMB3DBagRep2DRepMBComputation(bool iForCapture);

 private:
  Qor2DBoundingBox Compute(const QorMathTransformation& iMatrix) const;
  bool m_forCapture;
  bool m_kept = false;
  Qor2DBoundingBox m_box;
  int m_invalidations = 0;
};
