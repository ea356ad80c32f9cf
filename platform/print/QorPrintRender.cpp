/*
 * Renders a print image by flattening its tree of compositions into support images, each with its
 * transformation to the page. The placed frames together give the page in millimetres, and the
 * resolution turns that into a pixel size. Each support image then becomes one representation in a
 * temporary 2D viewpoint, which an off-screen support draws into the pixel image. Measuring and
 * drawing share the same flattening, so they agree on positions.
 */
#include "QorPrintRender.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorPixelImage.h"
#include "QorPrintImages.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVyn3DBagReps.h"

#include <cmath>
#include <vector>

namespace {

// A support image borrowed from the tree, with the transformation from its viewpoint's plane to
// the page; valid only while the tree lives.
struct Leaf {
  const QorPrintSupportImage* image;
  QorMathTransformation2D placement;
};

void CollectLeaves(const QorPrintImage* iImage, const QorMathTransformation2D& iPlacement,
                   std::vector<Leaf>& ioLeaves) {
  // Null fails both casts and so adds nothing.
  if (auto* support = dynamic_cast<const QorPrintSupportImage*>(iImage)) {
    ioLeaves.push_back({support, iPlacement});
    return;
  }
  auto* composition = dynamic_cast<const QorPrintCompositionImage*>(iImage);
  if (!composition) return;
  for (int i = 1; i <= composition->GetImageCount(); ++i) {
    const QorPrintCompositionImage::Placement* p = composition->GetPlacement(i);
    // Scales first, then moves: at scale 2 and position (5, 0), the point (10, 10) lands on (25,
    // 20). The outer placement multiplies from the left, so nested positions are scaled by their
    // parents.
    QorMathTransformation2D placed(p->scale, 0.0, 0.0, p->scale, p->x, p->y);
    CollectLeaves(p->image, iPlacement * placed, ioLeaves);
  }
}

/// The plane part of a transformation of space: how it moves the plane z = 0, seen from above.
QorMathTransformation2D PlanePart(const QorMathTransformation& iTransformation) {
  double c[12] = {};
  iTransformation.GetCoefficients(c, 12);
  // The coefficients are three axis columns followed by the translation. Dropping the third of
  // each group loses the depth: a move by (10, 10, -5) keeps only 10 and 10.
  return QorMathTransformation2D(c[0], c[1], c[3], c[4], c[9], c[10]);
}

}  // namespace

/// What one support image shows, drawn into the page.
class QorPrintSceneRep : public Qor2DRep {
  QOR_DECLARE_CLASS(QorPrintSceneRep)
 public:
  static QorPrintSceneRep* Make(const Leaf& iLeaf) {
    auto* rep = new QorPrintSceneRep;
    rep->m_leaf = iLeaf;
    return rep;
  }
  // Empty, because the page is measured by QorPrintGetImagePage and not from this box.
  Qor2DBoundingBox GetBoundingBox() const override { return {}; }
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override {
    const QorSupport* support = m_leaf.image->GetSupport();
    if (!support) return;
    QorMathTransformation2D toSupport = iToSupport * m_leaf.placement;
    // The passes enclose the viewpoint loop, so lines end up above the 2D drawings of later
    // viewpoints as well.
    for (int pass = 0; pass < 2; ++pass)
      for (const QorViewpoint* viewpoint : support->GetViewpoints())
        for (int i = 1; i <= viewpoint->GetRepCount(); ++i) {
          QorRep* rep = viewpoint->GetRep(i);
          if (auto* plane = dynamic_cast<Qor2DRep*>(rep)) {
            if (pass == 0) Draw2D(*plane, ioRenderer, toSupport);
          } else {
            Walk(rep, QorMathTransformation(), pass, ioRenderer, toSupport);
          }
        }
  }

 private:
  QorPrintSceneRep() = default;

  static void Draw2D(Qor2DRep& ioRep, Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) {
    if (!ioRep.IsShown()) return;
    ioRep.ComputeBoundingElement(1);
    ioRep.Render(ioRenderer, iToSupport);
  }

  // Pass 0 draws the 2D drawings carried into space, pass 1 the 3D polylines above them.
  static void Walk(QorRep* iRep, const QorMathTransformation& iPlaced, int iPass, Qor2DRenderer& ioRenderer,
                   const QorMathTransformation2D& iToSupport) {
    // A hidden bag hides everything below it, since the walk stops here.
    if (!iRep || !iRep->IsShown()) return;
    if (auto* carrier = dynamic_cast<Qor2DTo3DRep*>(iRep)) {
      if (iPass != 0) return;
      QorMathTransformation2D toSupport = iToSupport * PlanePart(iPlaced * carrier->GetMatrix());
      for (int i = 1; i <= carrier->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<Qor2DRep*>(carrier->GetChild(i))) Draw2D(*child, ioRenderer, toSupport);
      return;
    }
    if (auto* bag = dynamic_cast<Qor3DBagRep*>(iRep)) {
      // Matrices accumulate on the way down, the parent's on the left.
      QorMathTransformation placed = iPlaced * bag->GetMatrix();
      for (int i = 1; i <= bag->GetChildCount(); ++i) Walk(bag->GetChild(i), placed, iPass, ioRenderer, iToSupport);
      return;
    }
    if (auto* line = dynamic_cast<Qor3DPolylineRep*>(iRep); line && iPass == 1) {
      std::vector<QorMathPoint2D> points;
      points.reserve(line->GetPoints().size());
      for (const QorMathPoint& p : line->GetPoints()) {
        QorMathPoint q = iPlaced * p;
        points.push_back(iToSupport * QorMathPoint2D(q.GetX(), q.GetY()));
      }
      ioRenderer.DrawPolyline(points, line->IsClosed(), line->GetGraphicAttributes());
    }
  }

  Leaf m_leaf{nullptr, {}};
};
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPrintSceneRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")

bool QorPrintGetImagePage(const QorPrintImage* iImage, Qor2DBoundingBox& oPage) {
  oPage = Qor2DBoundingBox();
  std::vector<Leaf> leaves;
  CollectLeaves(iImage, QorMathTransformation2D(), leaves);
  for (const Leaf& leaf : leaves) {
    const Qor2DViewpoint* viewpoint = leaf.image->GetViewpoint();
    // An image without a frame does not enlarge the page, but it is still drawn if another one
    // supplies the page.
    if (!viewpoint || viewpoint->GetFrame().IsEmpty()) continue;
    const Qor2DBoundingBox& frame = viewpoint->GetFrame();
    for (double x : {frame.GetXMin(), frame.GetXMax()})
      for (double y : {frame.GetYMin(), frame.GetYMax()}) oPage.Add(leaf.placement * QorMathPoint2D(x, y));
  }
  return !oPage.IsEmpty() && oPage.GetWidth() > 0.0 && oPage.GetHeight() > 0.0;
}

HRESULT QorPrintRenderImage(const QorPrintImage* iImage, double iPixelsPerMM, QorPixelImage*& oImage) {
  oImage = nullptr;
  // Written as a negated comparison so that NaN is refused too.
  if (!iImage || !(iPixelsPerMM > 0.0) || !std::isfinite(iPixelsPerMM)) return E_INVALIDARG;
  Qor2DBoundingBox page;
  if (!QorPrintGetImagePage(iImage, page)) return E_FAIL;
  // The small slack absorbs rounding: 200.0000001 pixels gives 200, not 201.
  double width = std::ceil(page.GetWidth() * iPixelsPerMM - 1e-6),
         height = std::ceil(page.GetHeight() * iPixelsPerMM - 1e-6);
  if (width < 1.0) width = 1.0;
  if (height < 1.0) height = 1.0;
  // Multiplied as doubles, so an oversized page is refused before the conversion to int.
  if (width * height > static_cast<double>(QorPixelImage::kMaxPixels)) return E_INVALIDARG;
  int w = static_cast<int>(width), h = static_cast<int>(height);
  auto* image = new QorPixelImage(w, h, QorPixelFormat_RGB24);
  if (!image || !image->IsValid()) {
    delete image;
    return E_OUTOFMEMORY;
  }
  QorSupport paper(w, h, nullptr);
  paper.SetViewMode(QorSupportViewMode_Faces, 1);
  Qor2DViewpoint viewpoint;
  viewpoint.ReframeOn(static_cast<float>(page.GetXMin()), static_cast<float>(page.GetXMax()),
                      static_cast<float>(page.GetYMin()), static_cast<float>(page.GetYMax()), static_cast<float>(w),
                      static_cast<float>(h), static_cast<float>(1.0 / iPixelsPerMM),
                      static_cast<float>(width / height));
  std::vector<Leaf> leaves;
  CollectLeaves(iImage, QorMathTransformation2D(), leaves);
  for (const Leaf& leaf : leaves) {
    QorPrintSceneRep* scene = QorPrintSceneRep::Make(leaf);
    viewpoint.AddRep(scene);
    scene->Release();
  }
  paper.AddViewpoint(&viewpoint, 1);
  // Stays the result if no off-screen support can be made.
  HRESULT result = E_OUTOFMEMORY;
  if (QorOffScreenSupport* drawing = createSupport(&paper, image, nullptr)) {
    result = drawing->Draw();
    drawing->Release();
  }
  // The viewpoint is destroyed before the paper, so it is detached first, also when drawing
  // failed.
  paper.RemoveViewpoint(&viewpoint);
  if (FAILED(result)) {
    delete image;
    return result;
  }
  // Set only on success; the caller then deletes the image.
  oImage = image;
  return S_OK;
}

HRESULT QorPrintWriteImagePNG(const QorPrintImage* iImage, const std::string& iPath, double iPixelsPerMM, int* oWidth,
                              int* oHeight) {
  QorPixelImage* image = nullptr;
  HRESULT result = QorPrintRenderImage(iImage, iPixelsPerMM, image);
  if (FAILED(result)) return result;
  result = image->WritePNG(iPath);
  // The sizes are written only once the file is; on failure they keep their old values.
  if (SUCCEEDED(result)) {
    if (oWidth) *oWidth = image->GetWidth();
    if (oHeight) *oHeight = image->GetHeight();
  }
  delete image;
  return result;
}
