// Representations of the plane: the base, the bag with its 2D matrix, and polylines; and the
// renderer interface a support draws them through.
#pragma once

#include "QorBoundingBox.h"
#include "QorRep.h"

#include <vector>

/// What a support draws with: points are in support units (pixels, y downwards).
class QOR_OM_EXPORT Qor2DRenderer {
 public:
  virtual ~Qor2DRenderer();
  virtual void DrawPolyline(const std::vector<QorMathPoint2D>& iPoints, bool iClosed,
                            const QorGraphicAttributes& iAttributes) = 0;
  virtual void FillPolygon(const std::vector<QorMathPoint2D>& iPoints, const QorGraphicAttributes& iAttributes) = 0;
};

class QOR_OM_EXPORT Qor2DRep : public QorRep {
  QOR_DECLARE_CLASS(Qor2DRep)
 public:
  ~Qor2DRep() override;
  int GetDimension() const override { return 2; }
  /// The box of what the representation draws, in its parent's coordinates.
  virtual Qor2DBoundingBox GetBoundingBox() const = 0;
  /// Draws the representation, its coordinates taken to the support by the transformation.
  virtual void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const = 0;

  /// The bounding element: the box kept by the last ComputeBoundingElement or SetBoundingElement
  /// (empty until then), in the parent's coordinates.
  const Qor2DBoundingBox& GetBoundingElement() const { return m_boundingElement; }
  void SetBoundingElement(const Qor2DBoundingBox& iBox) { m_boundingElement = iBox; }
  /// Widens the bounding element by a box (an empty box adds nothing).
  void AddBoundingElement(const Qor2DBoundingBox& iBox) { m_boundingElement.Add(iBox); }
  /// Computes the bounding element again from what the representation draws (a bag computes its
  /// children's first). The flag is not used.
  virtual void ComputeBoundingElement(int iForce);

 protected:
  Qor2DRep();

 private:
  Qor2DBoundingBox m_boundingElement;
};

/// A bag of 2D representations placed by a 2D matrix.
class QOR_OM_EXPORT Qor2DBagRep : public Qor2DRep {
  QOR_DECLARE_CLASS(Qor2DBagRep)
 public:
  /// A new empty bag with the identity matrix, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor2DBagRep* CreateRep();
  ~Qor2DBagRep() override;

  /// See QorRepChildren::Add: only 2D representations join a 2D bag.
  HRESULT AddChild(QorRep* iChild) { return m_children.Add(this, iChild, 2); }
  HRESULT RemoveChild(QorRep* iChild) { return m_children.Remove(iChild); }
  void RemoveAllChildren() { m_children.RemoveAll(); }
  int GetChildCount() const override { return m_children.Size(); }
  QorRep* GetChild(int iIndex) const override { return m_children.Get(iIndex); }
  void Destroy() override;

  const QorMathTransformation2D& GetMatrix() const { return m_matrix; }
  void SetMatrix(const QorMathTransformation2D& iMatrix) { m_matrix = iMatrix; }

  /// The children's boxes, placed by the matrix.
  Qor2DBoundingBox GetBoundingBox() const override;
  /// Shown children in order, through the matrix.
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;
  /// The children's bounding elements first, then the bag's own.
  void ComputeBoundingElement(int iForce) override;

 protected:
  Qor2DBagRep();

 private:
  QorRepChildren m_children;
  QorMathTransformation2D m_matrix;
};

/// A polyline of the plane, open or closed; a closed one may be filled.
class QOR_OM_EXPORT Qor2DPolylineRep : public Qor2DRep {
  QOR_DECLARE_CLASS(Qor2DPolylineRep)
 public:
  /// A new polyline, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor2DPolylineRep* CreateRep(const std::vector<QorMathPoint2D>& iPoints, bool iClosed, bool iFilled = false);
  /// The closed rectangle of two corners.
  static Qor2DPolylineRep* CreateRectangle(double iX1, double iY1, double iX2, double iY2, bool iFilled = false);
  ~Qor2DPolylineRep() override;

  const std::vector<QorMathPoint2D>& GetPoints() const { return m_points; }
  bool IsClosed() const { return m_closed; }
  /// Only a closed polyline is filled.
  bool IsFilled() const { return m_closed && m_filled; }

  Qor2DBoundingBox GetBoundingBox() const override;
  /// The filled area first (when filled), then the line.
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;

 private:
  Qor2DPolylineRep();
  std::vector<QorMathPoint2D> m_points;
  bool m_closed = false;
  bool m_filled = false;
};
