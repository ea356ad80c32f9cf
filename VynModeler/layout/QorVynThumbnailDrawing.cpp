#include "layout/QorVynThumbnailDrawing.h"

#include <climits>
#include <cmath>

bool QorVynPixelsOf(double iSize, int& oPixels) {
  if (!std::isfinite(iSize) || iSize <= static_cast<double>(INT_MIN) - 1.0 ||
      iSize >= static_cast<double>(INT_MAX) + 1.0)
    return false;
  oPixels = static_cast<int>(iSize);
  return true;
}
