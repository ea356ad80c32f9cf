// The frames of the drawing infrastructure: the sheet frame (plain or with a gradient border) and
// the frame drawn around a view placed on a sheet.
#pragma once

#include "Qor2DCustomRep.h"

/// A colour of three channels 0..255.
struct QOR_OM_EXPORT ColorRGB {
  int red = 0;
  int green = 0;
  int blue = 0;
};

/// The plain frame of a sheet of width x height: the sheet's border and an inner border 10 units in.
/// Drawn in its graphic attributes' colour (SetColor).
class QOR_OM_EXPORT QorZebSheetFrameRep : public Qor2DRep {
  QOR_DECLARE_CLASS(QorZebSheetFrameRep)
 public:
  /// A new frame, or null for a size that is not positive (or the failure switch
  /// QorVisuTestSwitches::CreateRep).
  static QorZebSheetFrameRep* CreateRep(float iWidth, float iHeight);
  ~QorZebSheetFrameRep() override;
  float GetWidth() const { return m_width; }
  float GetHeight() const { return m_height; }
  Qor2DBoundingBox GetBoundingBox() const override;
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;

 private:
  QorZebSheetFrameRep();
  float m_width = 0.0f;
  float m_height = 0.0f;
};

/// The frame of a sheet with a gradient border: a custom rep of three primitives (the sheet's
/// border, the inner border 10 units in, and a shading line between them), each in the attribute
/// set 0xFD040400, 0x000000FF (colour index 253).
class QOR_OM_EXPORT QorZebSheetFrameGradient : public Qor2DCustomRep {
  QOR_DECLARE_CLASS(QorZebSheetFrameGradient)
 public:
  /// A new frame, or null for a size that is not positive (or the failure switch).
  static QorZebSheetFrameGradient* CreateRep(float iWidth, float iHeight);
  ~QorZebSheetFrameGradient() override;
  /// The size the frame was made for.
  float GetWidth() const { return m_width; }
  float GetHeight() const { return m_height; }

 private:
  QorZebSheetFrameGradient();
  float m_width = 0.0f;
  float m_height = 0.0f;
};

/// The frame drawn around a placed view: a rectangle between two corner points, placed by a view-
/// frame matrix. Its own bounding element stays empty, so that the bag holding it measures its
/// content only.
class QOR_OM_EXPORT QorZebViewFrameRep : public Qor2DCustomRep {
  QOR_DECLARE_CLASS(QorZebViewFrameRep)
 public:
  ~QorZebViewFrameRep() override;

  /// Stores the corners and the matrix, then makes the frame's primitive (AddOrReplaceGP).
  void SetFrameSize(const QorMathPoint2D& iCorner1, const QorMathPoint2D& iCorner2,
                    const QorMathTransformation2D& iMatrix);
  const QorMathPoint2D& GetFirstCorner() const { return m_corner1; }
  const QorMathPoint2D& GetSecondCorner() const { return m_corner2; }
  const QorMathTransformation2D& GetFrameMatrix() const { return m_matrix; }
  /// The colour the frame is drawn in (over the attribute sets' indexes).
  void SetNormalFrameColor(const ColorRGB& iColor);
  const ColorRGB& GetNormalFrameColor() const { return m_color; }

  /// The box of the primitives; the frame counts as empty for its parents (GetBoundingElement).
  Qor2DBoundingBox GetFrameBox() const { return Qor2DCustomRep::GetBoundingBox(); }
  Qor2DBoundingBox GetBoundingBox() const override { return GetBoundingElement(); }
  void ComputeBoundingElement(int) override {}

 protected:
  /// The two flags are the platform's and are kept only.
  QorZebViewFrameRep(bool iFirst, bool iSecond);
  /// Makes (or replaces) the frame's primitive: here a closed polyline of the four corners' images.
  virtual void AddOrReplaceGP();
  QorGraphicAttributeSet FrameAttributes() const { return {}; }

 private:
  QorMathPoint2D m_corner1, m_corner2;
  QorMathTransformation2D m_matrix;
  ColorRGB m_color;
  bool m_flags[2] = {false, false};
};
