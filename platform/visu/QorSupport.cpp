// Viewpoints, supports and the off-screen drawing of a support into a pixel image.
#include "QorSupport.h"
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorPixelImage.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// ---- viewpoints ---------------------------------------------------------------------------------

QorViewpoint::QorViewpoint() = default;

// A support and a viewpoint each list the other, without owning it, so whichever goes first has to
// take itself out of the other's list.
QorViewpoint::~QorViewpoint() {
  // The manager goes first: its attachments are keyed by the viewpoint's address and hold
  // references of their own, which would otherwise stay filed under a viewpoint that no longer
  // exists.
  QorVisManager::ForgetViewpoint(this);
  for (QorSupport* support : m_supports) {
    auto& shown = support->m_viewpoints;
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  }
  // The list is copied and emptied before the references go, so code run by a Release finds no
  // entry here that may already be freed.
  const QorVisInlineList<QorRep*, 2> reps = m_reps;
  m_reps.clear();
  for (QorRep* rep : reps) rep->Release();
}

HRESULT QorViewpoint::AddRep(QorRep* iRep) {
  if (!iRep || iRep->GetDimension() != GetDimension()) return E_INVALIDARG;
  if (HasRep(iRep)) return S_FALSE;
  // This reference is the viewpoint's own, given back by RemoveRep or the destructor. A repeated
  // add takes none, so a single RemoveRep undoes it.
  iRep->AddRef();
  m_reps.push_back(iRep);
  return S_OK;
}

HRESULT QorViewpoint::RemoveRep(QorRep* iRep) {
  auto it = std::find(m_reps.begin(), m_reps.end(), iRep);
  if (!iRep || it == m_reps.end()) return S_FALSE;
  // The entry goes before the reference, since Release may free the representation.
  m_reps.erase(it);
  iRep->Release();
  return S_OK;
}

QorRep* QorViewpoint::GetRep(int iIndex) const {
  if (iIndex < 1 || iIndex > GetRepCount()) return nullptr;
  return m_reps[static_cast<std::size_t>(iIndex - 1)];
}

bool QorViewpoint::HasRep(const QorRep* iRep) const {
  return iRep && std::find(m_reps.begin(), m_reps.end(), iRep) != m_reps.end();
}

Qor2DViewpoint::Qor2DViewpoint() = default;
Qor2DViewpoint::~Qor2DViewpoint() = default;

void Qor2DViewpoint::ReframeOn(float iXMin, float iXMax, float iYMin, float iYMax, float iSupportWidth,
                               float iSupportHeight, float iMMInSupportUnit, float iRatioWH) {
  // The parameters come as an x range and a y range, while the box takes both minima first.
  m_frame = Qor2DBoundingBox(iXMin, iYMin, iXMax, iYMax);
  m_mmInSupportUnit = iMMInSupportUnit;
  m_ratioWH = iRatioWH;
  double width = m_frame.GetWidth(), height = m_frame.GetHeight();
  double scale = 1.0;
  // The smaller ratio keeps the whole box in view: 100 by 50 on a support of 400 by 400 gives
  // min(4, 8) = 4. A box that is flat in either direction keeps the scale 1, which also avoids
  // dividing by zero.
  if (width > 0.0 && height > 0.0 && iSupportWidth > 0.0f && iSupportHeight > 0.0f)
    scale = std::min(iSupportWidth / width, iSupportHeight / height);
  // Centred on the support; the plane's y axis goes up, the support's down.
  double offsetX = (iSupportWidth - scale * width) / 2.0;
  // Half of what the scaled box leaves free; in the example (400 - 4 * 50) / 2 = 100 units above
  // and below.
  double offsetY = (iSupportHeight - scale * height) / 2.0;
  // A point's y goes to height - offsetY - scale * (y - ymin). In the example, with minima at 0, y
  // = 0 lands on 300 and y = 50 on 100.
  m_toSupport = QorMathTransformation2D(scale, 0.0, 0.0, -scale, offsetX - scale * m_frame.GetXMin(),
                                        iSupportHeight - offsetY + scale * m_frame.GetYMin());
}

Qor3DViewpoint::Qor3DViewpoint() = default;
Qor3DViewpoint::~Qor3DViewpoint() {
  if (m_bag) m_bag->Destroy();
}

Qor3DBagRep* Qor3DViewpoint::GetBag() {
  if (!m_bag) m_bag = Qor3DBagRep::CreateRep();
  if (!m_bag) return nullptr;
  // The same bag serves every call, so a pointer from an earlier call sees its content change
  // here. Emptying it first drops what has left the viewpoint since.
  m_bag->RemoveAllChildren();
  for (int i = 1; i <= GetRepCount(); ++i) m_bag->AddChild(GetRep(i));
  return m_bag;
}

Qor3DBoundingBox Qor3DViewpoint::GetBoundingBox() const {
  Qor3DBoundingBox box;
  for (int i = 1; i <= GetRepCount(); ++i)
    if (auto* rep = dynamic_cast<Qor3DRep*>(GetRep(i))) box.Add(rep->GetBoundingBox());
  return box;
}

// ---- supports -----------------------------------------------------------------------------------

QorSupport::QorSupport(int iWidth, int iHeight, void* iWindow)
    : m_width(std::max(iWidth, 0)), m_height(std::max(iHeight, 0)), m_window(iWindow) {}

QorSupport::~QorSupport() {
  for (QorViewpoint* viewpoint : m_viewpoints) {
    auto& supports = viewpoint->m_supports;
    supports.erase(std::remove(supports.begin(), supports.end(), this), supports.end());
  }
}

float QorSupport::GetRatioWH() const {
  return m_height == 0 ? 1.0f : static_cast<float>(m_width) / static_cast<float>(m_height);
}

HRESULT QorSupport::AddViewpoint(QorViewpoint* iViewpoint, int iFlag) {
  if (!iViewpoint) return E_INVALIDARG;
  // Refusing a second entry keeps the two lists in step, with one entry here for one in the
  // viewpoint.
  if (std::find(m_viewpoints.begin(), m_viewpoints.end(), iViewpoint) != m_viewpoints.end()) return S_FALSE;
  // List order is drawing order, so later viewpoints paint over the front one. A second call with
  // flag 1 goes ahead of the first.
  if (iFlag == 1)
    m_viewpoints.insert(m_viewpoints.begin(), iViewpoint);
  else
    m_viewpoints.push_back(iViewpoint);
  iViewpoint->m_supports.push_back(this);
  return S_OK;
}

HRESULT QorSupport::RemoveViewpoint(QorViewpoint* iViewpoint) {
  auto it = std::find(m_viewpoints.begin(), m_viewpoints.end(), iViewpoint);
  if (!iViewpoint || it == m_viewpoints.end()) return S_FALSE;
  m_viewpoints.erase(it);
  auto& supports = iViewpoint->m_supports;
  supports.erase(std::remove(supports.begin(), supports.end(), this), supports.end());
  return S_OK;
}

void QorSupport::SetViewMode(int iMode, int iOn) {
  if (iOn)
    m_viewMode |= iMode;
  else
    m_viewMode &= ~iMode;
}

void QorSupport::SetBackgroundColor(float iRed, float iGreen, float iBlue) {
  m_background[0] = std::clamp(iRed, 0.0f, 1.0f);
  m_background[1] = std::clamp(iGreen, 0.0f, 1.0f);
  m_background[2] = std::clamp(iBlue, 0.0f, 1.0f);
}

void QorSupport::GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const {
  oRed = m_background[0];
  oGreen = m_background[1];
  oBlue = m_background[2];
}

int QorSupport::GetThicknessInSupportUnits(int iIndex) const {
  if (iIndex < 1 || iIndex > static_cast<int>(m_thicknesses.size())) return 1;
  // With 25.4 / 96 = 0.2646 mm per unit, 0.7 mm is 2.65 units and becomes 3, while 0.2 mm is 0.76
  // and is raised to 1.
  double units = m_thicknesses[static_cast<std::size_t>(iIndex - 1)] / GetMMInSupportUnit();
  // The finite test comes before the rounding because lround has no defined result for NaN or
  // infinity.
  if (!std::isfinite(units) || units < 1.0) return 1;
  return static_cast<int>(std::lround(std::min(units, 64.0)));
}

// ---- drawing into an image ----------------------------------------------------------------------

namespace {

/// Draws lines and areas into the image: lines with a square brush of the thickness, areas by
/// scan lines through pixel centres (even-odd rule).
class ImageRenderer : public Qor2DRenderer {
 public:
  ImageRenderer(QorPixelImage& ioImage, const QorSupport& iSupport) : m_image(ioImage), m_support(iSupport) {}

  void DrawPolyline(const std::vector<QorMathPoint2D>& iPoints, bool iClosed,
                    const QorGraphicAttributes& iAttributes) override {
    if (!(m_support.GetViewMode() & QorSupportViewMode_Edges)) return;
    int width = m_support.GetThicknessInSupportUnits(iAttributes.thickness);
    std::size_t n = iPoints.size();
    // A single point gives the loop below no segment, so it is drawn as one dab of the brush.
    if (n == 1) Segment(iPoints[0], iPoints[0], width, iAttributes);
    // The test is i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < n; ++i) Segment(iPoints[i], iPoints[i + 1], width, iAttributes);
    // With two points a closing segment would only retrace the first one.
    if (iClosed && n > 2) Segment(iPoints[n - 1], iPoints[0], width, iAttributes);
  }

  void FillPolygon(const std::vector<QorMathPoint2D>& iPoints, const QorGraphicAttributes& iAttributes) override {
    if (!(m_support.GetViewMode() & QorSupportViewMode_Faces) || iPoints.size() < 3) return;
    double ymin = iPoints[0].GetY(), ymax = ymin;
    for (const QorMathPoint2D& p : iPoints) {
      // One NaN or infinite coordinate drops the whole area; a NaN among the crossings would break
      // the ordering std::sort relies on.
      if (!std::isfinite(p.GetX()) || !std::isfinite(p.GetY())) return;
      ymin = std::min(ymin, p.GetY());
      ymax = std::max(ymax, p.GetY());
    }
    // Rows are limited to the image while still doubles, so a far-off vertex adds no rows and the
    // later casts to int stay in range.
    double first = std::max(0.0, std::floor(ymin));
    double last = std::min(static_cast<double>(m_image.GetHeight() - 1), std::ceil(ymax));
    std::vector<double> crossings;
    for (double row = first; row <= last; ++row) {
      double yc = row + 0.5;
      crossings.clear();
      for (std::size_t i = 0; i < iPoints.size(); ++i) {
        const QorMathPoint2D& a = iPoints[i];
        const QorMathPoint2D& b = iPoints[(i + 1) % iPoints.size()];
        // The half-open test counts a vertex on the scan line once where the outline passes
        // through it, and twice or not at all where it turns back, so the crossings come in pairs.
        // A horizontal edge fails both halves, which keeps the divisor below from being zero.
        if ((a.GetY() <= yc && yc < b.GetY()) || (b.GetY() <= yc && yc < a.GetY()))
          crossings.push_back(a.GetX() + (yc - a.GetY()) * (b.GetX() - a.GetX()) / (b.GetY() - a.GetY()));
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // A pixel is filled when its centre lies between the two crossings, ends included.
        // Crossings at 2.0 and 5.0 give ceil(1.5) = 2 to floor(4.5) = 4, the centres 2.5 to 4.5.
        double from = std::max(std::ceil(crossings[i] - 0.5), 0.0);
        double to = std::min(std::floor(crossings[i + 1] - 0.5), static_cast<double>(m_image.GetWidth() - 1));
        for (double x = from; x <= to; ++x) Plot(static_cast<int>(x), static_cast<int>(row), iAttributes);
      }
    }
  }

 private:
  // Makes no bounds test of its own: Brush and FillPolygon pass only coordinates inside the image.
  void Plot(int iX, int iY, const QorGraphicAttributes& iAttributes) {
    m_image.SetPixel(iX, iY, static_cast<unsigned char>(iAttributes.red), static_cast<unsigned char>(iAttributes.green),
                     static_cast<unsigned char>(iAttributes.blue));
  }

  void Brush(long long iX, long long iY, int iWidth, const QorGraphicAttributes& iAttributes) {
    // An even width puts its extra pixel to the right and below: width 3 covers -1 to 1, width 4
    // covers -1 to 2.
    int before = (iWidth - 1) / 2;
    for (int dy = -before; dy < iWidth - before; ++dy)
      for (int dx = -before; dx < iWidth - before; ++dx) {
        long long x = iX + dx, y = iY + dy;
        if (x >= 0 && y >= 0 && x < m_image.GetWidth() && y < m_image.GetHeight())
          Plot(static_cast<int>(x), static_cast<int>(y), iAttributes);
      }
  }

  // Keeps the part of the segment within the image widened by a margin; false when none is left.
  // A cut end lies exactly on the border it was cut by, so that far ends lose no precision.
  bool Clip(double& ioX0, double& ioY0, double& ioX1, double& ioY1, double iMargin) const {
    const double lo[2] = {-iMargin, -iMargin};
    const double hi[2] = {m_image.GetWidth() + iMargin, m_image.GetHeight() + iMargin};
    const double p[2] = {ioX0, ioY0}, d[2] = {ioX1 - ioX0, ioY1 - ioY0};
    // The segment is p + t * d with t from 0 to 1, and each axis narrows [t0, t1] to the stretch
    // between its borders. From x = -10 to 30 with borders -2 and 12, t0 becomes 8 / 40 = 0.2 and
    // t1 becomes 22 / 40 = 0.55.
    double t0 = 0.0, t1 = 1.0;
    int axis0 = -1, axis1 = -1;
    double border0 = 0.0, border1 = 0.0;
    for (int axis = 0; axis < 2; ++axis) {
      // A segment that does not move along this axis is either wholly between the borders or
      // wholly outside, and has no t to divide for.
      if (d[axis] == 0.0) {
        if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
        continue;
      }
      double ta = (lo[axis] - p[axis]) / d[axis], tb = (hi[axis] - p[axis]) / d[axis];
      double ba = lo[axis], bb = hi[axis];
      // A segment running backwards along the axis meets the high border first, so the borders are
      // swapped together with their parameters.
      if (ta > tb) {
        std::swap(ta, tb);
        std::swap(ba, bb);
      }
      if (ta > t0) {
        t0 = ta;
        axis0 = axis;
        border0 = ba;
      }
      if (tb < t1) {
        t1 = tb;
        axis1 = axis;
        border1 = bb;
      }
      if (t0 > t1) return false;
    }
    double q0[2] = {p[0] + t0 * d[0], p[1] + t0 * d[1]};
    double q1[2] = {p[0] + t1 * d[0], p[1] + t1 * d[1]};
    if (axis0 >= 0) q0[axis0] = border0;
    if (axis1 >= 0) q1[axis1] = border1;
    if (t0 == 0.0) q0[0] = p[0], q0[1] = p[1];
    // An uncut end keeps its own coordinates, because p + 1 * d can differ from them by a rounding
    // error that floor would turn into another pixel.
    if (t1 == 1.0) q1[0] = ioX1, q1[1] = ioY1;
    ioX0 = q0[0];
    ioY0 = q0[1];
    ioX1 = q1[0];
    ioY1 = q1[1];
    return true;
  }

  void Segment(const QorMathPoint2D& iFrom, const QorMathPoint2D& iTo, int iWidth,
               const QorGraphicAttributes& iAttributes) {
    double x0 = iFrom.GetX(), y0 = iFrom.GetY(), x1 = iTo.GetX(), y1 = iTo.GetY();
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // The brush reaches about half its width from the line, so a margin of the width plus one
    // loses nothing visible. The cut also bounds the number of steps below and keeps the casts to
    // integers in range.
    if (!Clip(x0, y0, x1, y1, iWidth + 1.0)) return;
    long long ax = static_cast<long long>(std::floor(x0)), ay = static_cast<long long>(std::floor(y0));
    long long bx = static_cast<long long>(std::floor(x1)), by = static_cast<long long>(std::floor(y1));
    // Integer line stepping: dy is kept negative so that one error term serves both axes and all
    // slopes.
    long long dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    long long sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long error = dx + dy;
    for (;;) {
      Brush(ax, ay, iWidth, iAttributes);
      if (ax == bx && ay == by) break;
      // Both tests use the error from before the step, so one pass can move diagonally. From (0,0)
      // to (3,1) the error starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
      long long twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        ax += sx;
      }
      if (twice <= dx) {
        error += dx;
        ay += sy;
      }
    }
  }

  QorPixelImage& m_image;
  const QorSupport& m_support;
};

unsigned char ToByte(float iValue) {
  // Rounds to the nearest value, halves upwards: 0.5 gives 127.5 and so 128.
  return static_cast<unsigned char>(std::lround(std::clamp(iValue, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

QorOffScreenSupport* createSupport(QorSupport* iSupport, QorPixelImage* iImage, void*) {
  if (QorVisuTestSwitches::CreateSupport.ShouldFail()) return nullptr;
  if (!iSupport || !iImage || !iImage->IsValid()) return nullptr;
  // The renderer uses support units directly as pixel indexes, so the two sizes have to agree.
  if (iSupport->GetWidth() != iImage->GetWidth() || iSupport->GetHeight() != iImage->GetHeight()) return nullptr;
  return new QorOffScreenSupport(iSupport, iImage);
}

HRESULT QorOffScreenSupport::Draw() {
  float red, green, blue;
  m_support->GetBackgroundColor(red, green, blue);
  m_image->Fill(ToByte(red), ToByte(green), ToByte(blue));
  ImageRenderer renderer(*m_image, *m_support);
  for (QorViewpoint* viewpoint : m_support->GetViewpoints()) {
    auto* plane = dynamic_cast<Qor2DViewpoint*>(viewpoint);
    // Viewpoints that are not of the plane are passed over and leave no mark on the image.
    if (!plane) continue;
    for (int i = 1; i <= plane->GetRepCount(); ++i)
      if (auto* rep = dynamic_cast<Qor2DRep*>(plane->GetRep(i)); rep && rep->IsShown()) {
        // Boxes (and what follows them, as the frames of placed views) are computed before drawing.
        rep->ComputeBoundingElement(1);
        rep->Render(renderer, plane->GetModelToSupport());
      }
  }
  ++m_draws;
  return S_OK;
}

// The destructor is private, so callers end the object here. The support and the image are not
// owned and stay.
void QorOffScreenSupport::Release() { delete this; }
