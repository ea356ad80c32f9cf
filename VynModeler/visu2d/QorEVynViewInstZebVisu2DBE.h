// The 2D extent of a placed view or capture instance: the box of its 2D representation on its sheet.
#pragma once

#include "QorIZebVisu2DBE.h"

class QorEVynViewInstZebVisu2DBE : public QorIZebVisu2DBE {
  QOR_DECLARE_CLASS(QorEVynViewInstZebVisu2DBE)
 public:
  QorEVynViewInstZebVisu2DBE();
  ~QorEVynViewInstZebVisu2DBE() override;

  /// QorZebVisu2DBEToolbox::ComputeBoundingBox of the instance through its QorI2DGeoVisu.
  HRESULT ComputeBoundingBox(int& oHasBox, float& oXMin, float& oYMin, float& oXMax, float& oYMax) override;
};
