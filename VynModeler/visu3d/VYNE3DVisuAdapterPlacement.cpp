// Placement and measure of the 3D visualisation adapter: the root placed by the 2D position of the
// object shown, and the boxes of its representations.
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "visu3d/QorVynClippingToolsBox.h"

#include "Qor3DBoundingBoxRender.h"
#include "QorIVynView3DPosition.h"
#include "QorIZebPosition2D.h"
#include "QorVyn3DBagReps.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr auto AsBag = &QorVynDisplayTree::AsBag;
}  // namespace

// ---- placement and measure -------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::PlaceRootBy2DPosition() {
  // RepOf gives a general rep, so the cast is checked: a root that is missing or is no 3D bag
  // cannot be placed.
  auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep));
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  QorMathTransformation transformation;
  // S_FALSE passes here, so an object without a 2D position gets the default transformation on its
  // root.
  if (VYN_FALSE(SUCCEEDED(ComputePosition2DTransformation(QorBaseUnknown_var(GetImpl()), transformation)), ""))
    return E_UNEXPECTED;
  SetBagMatrix(bag, transformation, false);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ComputePosition2DTransformation(const QorBaseUnknown_var& iObject,
                                                           QorMathTransformation& oTransformation) {
  if (!iObject) return E_FAIL;
  QorIZebPosition2D_var position(iObject);
  if (!position) return S_FALSE;
  double x = 0.0, y = 0.0, a = 0.0, k = 1.0;
  if (VYN_FAILED_HR(position->Get2DObjectPosition(x, y), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Get2DObjectRotation(a), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Get2DObjectScale(k), "")) return E_UNEXPECTED;
  const double c = std::cos(a) * k, s = std::sin(a) * k;
  // The coefficients are the three axes, each scaled by k, followed by the translation. Position
  // (30, 40), a quarter turn and scale 2 give c = 0 and s = 2, hence 0 2 0, -2 0 0, 0 0 2, 30 40
  // 0. The angle is in radians.
  const double coefficients[12] = {c, s, 0, -s, c, 0, 0, 0, k, x, y, 0};
  oTransformation.SetCoefficients(coefficients, 12);
  return S_OK;
}

void VYNE3DVisuAdapter::SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation, bool iInvert) {
  if (!iBag) return;
  QorMathTransformation copy = iTransformation;
  // A transformation without an inverse leaves the bag's matrix as it was.
  if (iInvert && VYN_FAILED_HR(iTransformation.ComputeInverse(copy), "")) return;
  double coefficients[12];
  if (VYN_FAILED_HR(copy.GetCoefficients(coefficients, 12), "")) return;
  QorMathTransformation matrix;
  matrix.SetCoefficients(coefficients, 12);
  iBag->SetMatrix(matrix);
}

HRESULT VYNE3DVisuAdapter::ComputeBoundingBox(QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax) {
  if (!iRep) return S_FALSE;
  // The dimension is checked before the static cast below, which is valid for a 3D rep alone. The
  // box is untouched on both early returns.
  if (iRep->GetDimension() != 3) return E_FAIL;
  Qor3DBoundingBoxRender render{QorMathTransformation()};
  render.Draw(static_cast<Qor3DRep*>(iRep));
  return render.GetBoundingBox(oMin, oMax);
}

HRESULT VYNE3DVisuAdapter::ComputeViewBoxClipping(QorMathPointf& ioMin, QorMathPointf& ioMax) {
  Qor3DBagRep* temporary = Qor3DBagRep::CreateRep();
  if (VYN_NULL(temporary, "")) return E_UNEXPECTED;
  // Declared before the next checks so that their early returns destroy the temporary bag too.
  struct Drop {
    Qor3DBagRep* bag;
    ~Drop() { bag->Destroy(); }
  } drop{temporary};
  QorIVynView3DPosition_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  QorMathTransformation matrix;
  if (VYN_FAILED_HR(position->Get3DMatrix(matrix), "")) return E_UNEXPECTED;
  // The inverse of the view's matrix brings the content into the view's own axes, where the box is
  // measured.
  SetBagMatrix(temporary, matrix, true);

  bool measured = false;
  bool empty = false;
  if (QorRep* clipped = GetClippedRep(); AsBag(clipped)) {
    temporary->AddChild(clipped);
    ComputeBoundingBox(temporary, ioMin, ioMax);
    // The bag of the display is taken out again before the support planes are measured, or their
    // box would include it. Without a clipped bag the box starts as the caller gave it.
    temporary->RemoveChild(clipped);
    measured = true;
  }
  QorMathPointf extentMin(0, 0, 0), extentMax(0, 0, 0);
  if (QorVynClippingToolsBox::GetClippingExtent(QorBaseUnknown_var(GetImpl()), extentMin, extentMax) == S_OK &&
      measured) {
    // The box becomes the overlap in x and y, and z is left alone. Content from -50 to 50 and an
    // extent of (0, 0) to (10, 20) give (0, 0) to (10, 20).
    ioMin.x = std::max(ioMin.x, extentMin.x);
    ioMin.y = std::max(ioMin.y, extentMin.y);
    ioMax.x = std::min(ioMax.x, extentMax.x);
    ioMax.y = std::min(ioMax.y, extentMax.y);
    if (ioMin.x > ioMax.x || ioMin.y > ioMax.y) {
      // No overlap: the clipped content shows nothing, an empty box rather than an inverted one.
      ioMin.x = ioMin.y = ioMax.x = ioMax.y = 0.0f;
      empty = true;
    }
  }
  if (QorRep* planes = GetSupportPlaneRep(); AsBag(planes)) {
    temporary->AddChild(planes);
    QorMathPointf planesMin(0, 0, 0), planesMax(0, 0, 0);
    ComputeBoundingBox(temporary, planesMin, planesMax);
    temporary->RemoveChild(planes);
    const float extent = std::fabs(planesMin.y - planesMax.y) + std::fabs(planesMin.x - planesMax.x);
    if (extent > 0.0001f) {
      // The empty box lies at the origin, so joining it would pull the origin in: planes from 5 to
      // 8 would give 0 to 8. They replace it instead.
      if (empty) {
        ioMin.x = planesMin.x, ioMin.y = planesMin.y, ioMax.x = planesMax.x, ioMax.y = planesMax.y;
      } else {
        ioMin.x = std::min(ioMin.x, planesMin.x);
        ioMin.y = std::min(ioMin.y, planesMin.y);
        ioMax.x = std::max(ioMax.x, planesMax.x);
        ioMax.y = std::max(ioMax.y, planesMax.y);
      }
    }
  }
  return S_OK;
}
