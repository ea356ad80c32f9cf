// Point and text representations of the plane.
#pragma once

#include "Qor2DRep.h"
#include "QorMathPoint2D.h"

#include <string>

/// A point drawn as a small mark of a symbol type (1: a cross, 2: a square, any other: a dot).
class QOR_OM_EXPORT Qor2DPointRep : public Qor2DRep {
  QOR_DECLARE_CLASS(Qor2DPointRep)
 public:
  /// A new point, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor2DPointRep* CreateRep(const QorMathPoint2D& iPoint, int iSymbol);
  ~Qor2DPointRep() override;

  const QorMathPoint2D& GetPoint() const { return m_point; }
  int GetSymbol() const { return m_symbol; }
  /// The point itself (the mark has no extent in the model).
  Qor2DBoundingBox GetBoundingBox() const override;
  /// A mark of two support units around the point.
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;

 private:
  Qor2DPointRep();
  QorMathPoint2D m_point;
  int m_symbol = 1;
};

/// A line of text anchored at its lower-left corner, of a height in model units and a font name.
class QOR_OM_EXPORT Qor2DTextRep : public Qor2DRep {
  QOR_DECLARE_CLASS(Qor2DTextRep)
 public:
  /// A new text, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor2DTextRep* CreateRep(const QorMathPoint2D& iAnchor, const std::string& iText, double iHeight,
                                 const std::string& iFont = "Stroke");
  ~Qor2DTextRep() override;

  const QorMathPoint2D& GetAnchor() const { return m_anchor; }
  const std::string& GetText() const { return m_text; }
  double GetHeight() const { return m_height; }
  const std::string& GetFont() const { return m_font; }
  /// The box the text takes: each character 0.6 of the height wide.
  Qor2DBoundingBox GetBoundingBox() const override;
  /// Draws the text's baseline (the raster support has no fonts).
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;

 private:
  Qor2DTextRep();
  QorMathPoint2D m_anchor;
  std::string m_text;
  double m_height = 1.0;
  std::string m_font;
};
