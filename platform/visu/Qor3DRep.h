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
  /// True when the box last given changes only through operations that tell the bags above
  /// (BoxChanged), so that a bag may keep a box made of it. False by default: a kind that measures
  /// state of its own says so only when every change of that state is told.
  virtual bool HasTrackedBox() const { return false; }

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
  HRESULT AddChild(QorRep* iChild);
  HRESULT RemoveChild(QorRep* iChild);
  void RemoveAllChildren();
  int GetChildCount() const override { return m_children.Size(); }
  QorRep* GetChild(int iIndex) const override { return m_children.Get(iIndex); }
  void Destroy() override;

  const QorMathTransformation& GetMatrix() const { return m_matrix; }
  void SetMatrix(const QorMathTransformation& iMatrix);

  /// The children's boxes, placed by the matrix. The box is kept while every child's box is tracked
  /// (HasTrackedBox), until a child is added or removed, the matrix is set, or a bag below changes.
  Qor3DBoundingBox GetBoundingBox() const override;
  /// Whether the box last given is kept (see GetBoundingBox).
  bool HasTrackedBox() const override { return m_boxKept; }

 protected:
  /// For the bag kinds that derive from it (each made by its own CreateRep).
  Qor3DBagRep();
  bool ForgetBox() override;

 private:
  QorRepChildren m_children;
  QorMathTransformation m_matrix;
  mutable Qor3DBoundingBox m_box;
  mutable bool m_boxKept = false;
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
  /// The points never change.
  bool HasTrackedBox() const override { return true; }

 private:
  Qor3DPolylineRep();
  std::vector<QorMathPoint> m_points;
  bool m_closed = false;
};
