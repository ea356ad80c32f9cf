#include "QorCoreViewDrawing.h"

#include "Qor2DRep.h"
#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorIVyn2DShape.h"
#include "QorIVyn2DShapeSet.h"
#include "QorIZebPrintGeoVisu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

QOR_DEFINE_INTERFACE(QorICoreViewDrawing, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x3E5A0901u, 0x4452, 0x5657, {0x8C, 0x33, 0x09, 0x00, 0x00, 0x00, 0x01, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorICoreViewDrawing)

#define QOR_CORE_VIEW_FEATURE_TYPES "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"

class QorCoreViewDrawingExt : public QorICoreViewDrawing {
  QOR_DECLARE_CLASS(QorCoreViewDrawingExt)
 public:
  ~QorCoreViewDrawingExt() override {
    if (m_drawing) m_drawing->Destroy();
  }
  Qor2DBagRep* GetDrawing() override {
    if (!m_drawing) m_drawing = Qor2DBagRep::CreateRep();
    return m_drawing;
  }

 private:
  Qor2DBagRep* m_drawing = nullptr;
};
QOR_IMPLEMENT_CLASS(QorCoreViewDrawingExt, TypeOfClass_DataExtension, QorICoreViewDrawing, QOR_CORE_VIEW_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorICoreViewDrawing, QorCoreViewDrawingExt)

namespace {

using Points = std::vector<QorMathPoint2D>;

/// The numbers of a shape's geometry text, in order (keys, separators and kind names skipped).
std::vector<double> NumbersOf(std::string_view iText) {
  std::vector<double> numbers;
  const char* p = iText.data();
  const char* end = p + iText.size();
  while (p < end) {
    const char c = *p;
    const bool starts = (c >= '0' && c <= '9') || c == '-' || c == '.';
    double value = 0.0;
    if (starts) {
      const auto [next, error] = std::from_chars(p, end, value);
      if (error == std::errc() && next > p) {
        numbers.push_back(value);
        p = next;
        continue;
      }
    }
    ++p;
  }
  return numbers;
}

/// Points of an arc about a centre with two radii, from a start angle by a sweep (radians).
Points Arc(double iX, double iY, double iRadiusX, double iRadiusY, double iStart, double iSweep) {
  const int segments = std::max(2, static_cast<int>(std::ceil(std::fabs(iSweep) / (std::numbers::pi / 32.0))));
  Points points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const double a = iStart + iSweep * i / segments;
    points.emplace_back(iX + iRadiusX * std::cos(a), iY + iRadiusY * std::sin(a));
  }
  return points;
}

/// The sweep from the start to the end angle, counterclockwise; equal angles make a whole turn.
double Sweep(double iStart, double iEnd) {
  double sweep = std::fmod(iEnd - iStart, 2.0 * std::numbers::pi);
  if (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
  return sweep;
}

/// The outline of a placed shape: a rectangle of the width and height from the placement's origin
/// along the images of X and Y, its corners rounded by the radius (kept within half the shorter side).
Points PlacedShape(const std::vector<double>& n) {
  const double ox = n[0], oy = n[1], xx = n[2], xy = n[3], yx = n[4], yy = n[5], w = n[6], h = n[7];
  const double r = std::clamp(n[8], 0.0, std::min(std::fabs(w), std::fabs(h)) / 2.0);
  Points local;
  if (r > 0.0) {
    const double half = std::numbers::pi / 2.0;
    const double sx = w < 0.0 ? -1.0 : 1.0, sy = h < 0.0 ? -1.0 : 1.0;
    const double corners[4][3] = {{w - sx * r, sy * r, -half},
                                  {w - sx * r, h - sy * r, 0.0},
                                  {sx * r, h - sy * r, half},
                                  {sx * r, sy * r, 2.0 * half}};
    for (const auto& corner : corners) {
      Points arc = Arc(corner[0], corner[1], sx * r, sy * r, corner[2], half);
      local.insert(local.end(), arc.begin(), arc.end());
    }
  } else {
    local = {{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}};
  }
  Points placed;
  placed.reserve(local.size());
  for (const QorMathPoint2D& p : local)
    placed.emplace_back(ox + p.GetX() * xx + p.GetY() * yx, oy + p.GetX() * xy + p.GetY() * yy);
  return placed;
}

void AddPolyline(Qor2DBagRep* ioBag, const Points& iPoints, bool iClosed) {
  for (const QorMathPoint2D& p : iPoints)
    if (!std::isfinite(p.GetX()) || !std::isfinite(p.GetY())) return;
  if (Qor2DPolylineRep* line = Qor2DPolylineRep::CreateRep(iPoints, iClosed)) {
    ioBag->AddChild(line);
    line->Release();
  }
}

/// Draws one shape of its geometry text into the bag; a text of an unknown kind or of the wrong
/// count of numbers draws nothing.
void DrawShape(Qor2DBagRep* ioBag, const std::string& iGeometry) {
  const std::size_t open = iGeometry.find('(');
  if (open == std::string::npos) return;
  const std::string_view kind(iGeometry.data(), open);
  const std::vector<double> n = NumbersOf(std::string_view(iGeometry).substr(open));
  if (kind == "Line" && n.size() == 4) {
    AddPolyline(ioBag, {{n[0], n[1]}, {n[2], n[3]}}, false);
  } else if (kind == "Polyline" && n.size() >= 4 && n.size() % 2 == 0) {
    Points points;
    for (std::size_t i = 0; i < n.size(); i += 2) points.emplace_back(n[i], n[i + 1]);
    AddPolyline(ioBag, points, false);
  } else if (kind == "Point" && n.size() == 2) {
    // A small cross of a millimetre.
    AddPolyline(ioBag, {{n[0] - 0.5, n[1]}, {n[0] + 0.5, n[1]}}, false);
    AddPolyline(ioBag, {{n[0], n[1] - 0.5}, {n[0], n[1] + 0.5}}, false);
  } else if (kind == "Shape" && n.size() == 9) {
    AddPolyline(ioBag, PlacedShape(n), true);
  } else if (kind == "ArcCircle" && n.size() == 5) {
    AddPolyline(ioBag, Arc(n[0], n[1], n[2], n[2], n[3], Sweep(n[3], n[4])), false);
  } else if (kind == "ArcEllipse" && n.size() == 6) {
    AddPolyline(ioBag, Arc(n[0], n[1], n[2], n[3], n[4], Sweep(n[4], n[5])), false);
  }
}

/// A new bag showing a core view feature: its drawing, then its 2D shapes in creation order.
Qor2DBagRep* BuildFeatureRep(QorBaseUnknown* iFeature) {
  Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
  if (!bag) return nullptr;
  QorICoreViewDrawing_var drawing(iFeature);
  if (Qor2DBagRep* content = drawing ? drawing->GetDrawing() : nullptr) bag->AddChild(content);
  QorIVyn2DShapeSet_var set(iFeature);
  QorListValQorBaseUnknown_var shapes;
  if (!set || FAILED(set->List2DShapes(shapes))) return bag;
  for (const QorBaseUnknown_var& element : shapes) {
    QorIVyn2DShape_var shape(element);
    QorUnicodeString geometry;
    if (shape && SUCCEEDED(shape->GetGeometry(geometry))) DrawShape(bag, geometry.str());
  }
  return bag;
}

}  // namespace

class QorCoreViewDrawingPrintVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorCoreViewDrawingPrintVisu)
 public:
  QorRep* BuildRep() override { return BuildFeatureRep(GetImpl()); }
};
QOR_IMPLEMENT_CLASS(QorCoreViewDrawingPrintVisu, TypeOfClass_DataExtension, QorExtIVisu, QOR_CORE_VIEW_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_TIE(QorIZebPrintGeoVisu, QorCoreViewDrawingPrintVisu)

// The same drawing on screen: the 2D display of a core view feature is what its print shows.
class QorCoreViewDrawing2DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorCoreViewDrawing2DVisu)
 public:
  QorRep* BuildRep() override { return BuildFeatureRep(GetImpl()); }
};
QOR_IMPLEMENT_CLASS(QorCoreViewDrawing2DVisu, TypeOfClass_DataExtension, QorExtIVisu, QOR_CORE_VIEW_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_TIE(QorI2DGeoVisu, QorCoreViewDrawing2DVisu)
