/*
 * Creates, measures and draws two simple representations, a marked point and a line of text. Their
 * constructors are private, so objects come from the CreateRep methods, which fill in the model
 * data. The boxes stay in model units, while Render maps to the support and sends plain polylines
 * to the renderer, or nothing when hidden.
 */
#include "Qor2DMarkRep.h"

#include "QorVisuTestSwitches.h"

#include <vector>

QOR_IMPLEMENT_CLASS(Qor2DPointRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor2DTextRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")

Qor2DPointRep::Qor2DPointRep() = default;
Qor2DPointRep::~Qor2DPointRep() = default;

Qor2DPointRep* Qor2DPointRep::CreateRep(const QorMathPoint2D& iPoint, int iSymbol) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  auto* rep = new Qor2DPointRep;
  rep->m_point = iPoint;
  rep->m_symbol = iSymbol;
  return rep;
}

Qor2DBoundingBox Qor2DPointRep::GetBoundingBox() const {
  Qor2DBoundingBox box;
  box.Add(m_point);
  return box;
}

void Qor2DPointRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown()) return;
  const QorMathPoint2D p = iToSupport * m_point;
  const double x = p.GetX(), y = p.GetY();
  // The arms are added after the transformation, so the mark keeps its size at any scale: a point
  // mapped to (100, 50) spans 98 to 102.
  ioRenderer.DrawPolyline({{x - 2, y}, {x + 2, y}}, false, GetGraphicAttributes());
  ioRenderer.DrawPolyline({{x, y - 2}, {x, y + 2}}, false, GetGraphicAttributes());
}

Qor2DTextRep::Qor2DTextRep() = default;
Qor2DTextRep::~Qor2DTextRep() = default;

Qor2DTextRep* Qor2DTextRep::CreateRep(const QorMathPoint2D& iAnchor, const std::string& iText, double iHeight,
                                      const std::string& iFont) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  auto* rep = new Qor2DTextRep;
  rep->m_anchor = iAnchor;
  rep->m_text = iText;
  // A zero, negative or NaN height becomes 1, so the box keeps a positive height.
  rep->m_height = iHeight > 0 ? iHeight : 1.0;
  rep->m_font = iFont;
  return rep;
}

Qor2DBoundingBox Qor2DTextRep::GetBoundingBox() const {
  // Five characters of height 2 take 0.6 * 2 * 5 = 6 units.
  const double width = 0.6 * m_height * static_cast<double>(m_text.size());
  return Qor2DBoundingBox(m_anchor.GetX(), m_anchor.GetY(), m_anchor.GetX() + width, m_anchor.GetY() + m_height);
}

void Qor2DTextRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown() || m_text.empty()) return;
  const Qor2DBoundingBox box = GetBoundingBox();
  ioRenderer.DrawPolyline({iToSupport * QorMathPoint2D(box.GetXMin(), box.GetYMin()),
                           iToSupport * QorMathPoint2D(box.GetXMax(), box.GetYMin())},
                          false, GetGraphicAttributes());
}
