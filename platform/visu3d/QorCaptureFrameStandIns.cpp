/*
 * Implements a rounded rectangle primitive, the frame colours, a settings provider and a
 * representation that stands for the leaf of a path, and defines the identities of three
 * interfaces. The pieces do not call each other. The colour override and the failure switches are
 * process-wide, so what a test sets stays in force for later callers until it is reset or used up.
 */
#include "QorCaptureFrameStandIns.h"

#include "QorTransientPathElementRep.h"
#include "QorVisuTestSwitches.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

// The number goes into both the first field and the last byte: 0x02 gives 0x7D3F0002 and a final
// 0x02. It must therefore fit in a byte and differ for each interface.
#define QOR_CAPTURE_FRAME_IID(n)                                                         \
  {                                                                                      \
    0x7D3F0000u + (n), 0x5174, 0x4F4E, { 0x9C, 0x14, 0x03, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
#define QOR_CAPTURE_FRAME_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CAPTURE_FRAME_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_CAPTURE_FRAME_INTERFACE(QorIZebSettingsProvider, 0x01)
QOR_CAPTURE_FRAME_INTERFACE(QorIAnnViewText, 0x02)
QOR_CAPTURE_FRAME_INTERFACE(QorIAnnCallout, 0x03)

// ---- rounded rectangle -----------------------------------------------------------------------------

Qor2DRectangleWithCornersGP::Qor2DRectangleWithCornersGP(const QorMathPoint2Df& iFirst, const QorMathPoint2Df& iSecond,
                                                         float iRadius)
    : m_first(iFirst), m_second(iSecond), m_radius(iRadius) {}

Qor2DRectangleWithCornersGP::~Qor2DRectangleWithCornersGP() = default;

Qor2DRectangleWithCornersGP* Qor2DRectangleWithCornersGP::CreateGPWithRoundCorners(const QorMathPoint2Df& iFirst,
                                                                                   const QorMathPoint2Df& iSecond,
                                                                                   const Qor3x3Matrix& iMatrix) {
  // Applies the matrix as an affine map: the third column is the translation and the bottom row is
  // not read.
  auto place = [&](const QorMathPoint2Df& p) {
    const double x = iMatrix.Get(0, 0) * p.x + iMatrix.Get(0, 1) * p.y + iMatrix.Get(0, 2);
    const double y = iMatrix.Get(1, 0) * p.x + iMatrix.Get(1, 1) * p.y + iMatrix.Get(1, 2);
    return QorMathPoint2Df(static_cast<float>(x), static_cast<float>(y));
  };
  // Only the two corners are mapped, so the result is the axis-parallel rectangle between their
  // images, even when the matrix rotates.
  const QorMathPoint2Df a = place(iFirst), b = place(iSecond);
  const float width = std::fabs(b.x - a.x), height = std::fabs(b.y - a.y);
  // Tested after placing, so a matrix that flattens the rectangle also gives null. Callers must
  // expect null here and when memory runs out.
  if (width == 0.0f || height == 0.0f) return nullptr;
  // The radius is a tenth of the shorter placed side: 200 by 50 gives 5. It thus stays below half
  // of either side and the corner arcs cannot overlap.
  return new (std::nothrow) Qor2DRectangleWithCornersGP(a, b, 0.1f * std::min(width, height));
}

Qor2DBoundingBox Qor2DRectangleWithCornersGP::GetBoundingBox() const {
  return Qor2DBoundingBox(m_first.x, m_first.y, m_second.x, m_second.y);
}

void Qor2DRectangleWithCornersGP::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport,
                                         const QorGraphicAttributes& iAttributes) const {
  // The corners may come in any order; sorting them keeps the arc centres inside the rectangle.
  const double x0 = std::min(m_first.x, m_second.x), x1 = std::max(m_first.x, m_second.x);
  const double y0 = std::min(m_first.y, m_second.y), y1 = std::max(m_first.y, m_second.y);
  const double r = m_radius;
  // Each corner as a quarter circle of four segments, counter-clockwise from the lower left.
  const double centres[4][2] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}};
  constexpr double kQuarter = 1.5707963267948966;
  std::vector<QorMathPoint2D> points;
  for (int corner = 0; corner < 4; ++corner) {
    // The lower left arc starts at two quarter turns, pointing left, and ends pointing down, where
    // the next corner's arc begins. This keeps the outline running one way round.
    const double start = kQuarter * (corner + 2);
    // Both ends are included, giving five points per corner and 20 in all; the straight sides come
    // from joining one arc's end to the next one's start.
    for (int step = 0; step <= 4; ++step) {
      const double angle = start + kQuarter * step / 4.0;
      points.push_back(iToSupport * QorMathPoint2D(centres[corner][0] + r * std::cos(angle),
                                                   centres[corner][1] + r * std::sin(angle)));
    }
  }
  // The true flag closes the outline, which supplies the left side between the last arc and the
  // first.
  ioRenderer.DrawPolyline(points, true, iAttributes);
}

// ---- colours ---------------------------------------------------------------------------------------

namespace {
std::atomic<bool> g_testColorSet{false};
std::atomic<int> g_testColor[3] = {0, 0, 0};
}  // namespace

// The view type is not used. A colour set for tests replaces both the active and the inactive
// colour.
void QorZebColorToolbox::GetColorFromViewTypeAndActive(int, bool iActive, int& oRed, int& oGreen, int& oBlue) {
  if (g_testColorSet.load()) {
    oRed = g_testColor[0].load(), oGreen = g_testColor[1].load(), oBlue = g_testColor[2].load();
    return;
  }
  if (iActive)
    oRed = 213, oGreen = 65, oBlue = 65;
  else
    oRed = 65, oGreen = 173, oBlue = 213;
}

void QorZebColorToolbox::SetColorForTests(int iRed, int iGreen, int iBlue) {
  g_testColor[0] = iRed, g_testColor[1] = iGreen, g_testColor[2] = iBlue;
  // Raised after the channels are stored, so a thread that sees the flag set also sees those
  // values.
  g_testColorSet = true;
}

// Only the flag is lowered; the old channels remain but are not read until a new colour is set.
void QorZebColorToolbox::ResetForTests() { g_testColorSet = false; }

// ---- settings --------------------------------------------------------------------------------------

QorFailureSwitch QorZebSettingsToolbox::ViewFrameSettingOff("QorZebSettingsToolbox::ViewFrameSettingOff");

namespace {
class QorZebSettingsProviderImpl : public QorIZebSettingsProvider {
  QOR_DECLARE_CLASS(QorZebSettingsProviderImpl)
 public:
  int GetViewFrameSetting() override { return QorZebSettingsToolbox::ViewFrameSettingOff.ShouldFail() ? 0 : 1; }
};
}  // namespace
QOR_IMPLEMENT_CLASS(QorZebSettingsProviderImpl, TypeOfClass_Implementation, QorIZebSettingsProvider, "QorNull")

QorIZebSettingsProvider_var QorZebSettingsToolbox::GetZebSettingsProvider(const QorBaseUnknown_var& iFeature) {
  // The feature is only checked for null; it is not passed on, and each call makes a new provider.
  if (!iFeature) return QorIZebSettingsProvider_var();
  QorBaseUnknown* object = QorZebSettingsProviderImpl::CreateItself();
  if (!object) return QorIZebSettingsProvider_var();
  QorIZebSettingsProvider_var provider(object);
  // Gives up the creation's reference once the handle holds its own. Releasing first would leave
  // the handle with a destroyed object.
  object->Release();
  return provider;
}

// ---- transient path representations ---------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorTransientPathElementRep, TypeOfClass_Implementation, Qor3DRep, "QorNull")

QorTransientPathElementRep::QorTransientPathElementRep(const QorRepPath& iPath, int iMode)
    : m_path(iPath), m_mode(iMode) {}

QorTransientPathElementRep::~QorTransientPathElementRep() = default;

QorTransientPathElementRep* QorTransientPathElementRep::CreateRep(const QorRepPath& iPath, int iMode) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new QorTransientPathElementRep(iPath, iMode);
}

Qor3DBoundingBox QorTransientPathElementRep::GetBoundingBox() const {
  QorRep* leaf = m_path.GetLeaf();
  // Covers a path without a leaf and a leaf that is not 3D, both giving an empty box; the
  // dimension test is also what makes the cast below valid.
  if (!leaf || leaf->GetDimension() != 3) return Qor3DBoundingBox();
  return static_cast<Qor3DRep*>(leaf)->GetBoundingBox();
}
