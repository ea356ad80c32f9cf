// Representations of space: the base, the bag with its 3D matrix, and polylines.
#pragma once

#include "QorBoundingBox.h"
#include "QorRep.h"

#include <vector>

class QOR_OM_EXPORT Qor3DRep : public QorRep {
  QOR_DECLARE_CLASS(Qor3DRep)
 public:
  ~Qor3DRep() override;
  int GetDimension() const override { return 3; }
  /// The box of the representation, in its parent's coordinates.
  virtual Qor3DBoundingBox GetBoundingBox() const = 0;

 protected:
  Qor3DRep();
};

/// A bag of 3D representations placed by a 3D matrix.
class QOR_OM_EXPORT Qor3DBagRep : public Qor3DRep {
  QOR_DECLARE_CLASS(Qor3DBagRep)
 public:
  /// A new empty bag with the identity matrix, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor3DBagRep* CreateRep();
  ~Qor3DBagRep() override;

  /// See QorRepChildren::Add: only 3D representations join a 3D bag.
  HRESULT AddChild(QorRep* iChild) { return m_children.Add(this, iChild, 3); }
  HRESULT RemoveChild(QorRep* iChild) { return m_children.Remove(iChild); }
  void RemoveAllChildren() { m_children.RemoveAll(); }
  int GetChildCount() const override { return m_children.Size(); }
  QorRep* GetChild(int iIndex) const override { return m_children.Get(iIndex); }
  void Destroy() override;

  const QorMathTransformation& GetMatrix() const { return m_matrix; }
  void SetMatrix(const QorMathTransformation& iMatrix) { m_matrix = iMatrix; }

  /// The children's boxes, placed by the matrix.
  Qor3DBoundingBox GetBoundingBox() const override;

 protected:
  /// For the bag kinds that derive from it (each made by its own CreateRep).
  Qor3DBagRep();

 private:
  QorRepChildren m_children;
  QorMathTransformation m_matrix;
};

/// A polyline of space.
class QOR_OM_EXPORT Qor3DPolylineRep : public Qor3DRep {
  QOR_DECLARE_CLASS(Qor3DPolylineRep)
 public:
  /// A new polyline, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor3DPolylineRep* CreateRep(const std::vector<QorMathPoint>& iPoints, bool iClosed);
  ~Qor3DPolylineRep() override;
  const std::vector<QorMathPoint>& GetPoints() const { return m_points; }
  bool IsClosed() const { return m_closed; }
  Qor3DBoundingBox GetBoundingBox() const override;

 private:
  Qor3DPolylineRep();
  std::vector<QorMathPoint> m_points;
  bool m_closed = false;
};
