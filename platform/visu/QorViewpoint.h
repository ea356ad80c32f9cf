// Viewpoints: what a support shows. A viewpoint holds a reference on each representation added to
// it; a 2D viewpoint frames a box of its plane onto its support.
#pragma once

#include "QorBoundingBox.h"
#include "QorRep.h"
#include "QorVisInlineList.h"

#include <vector>

class Qor3DBagRep;
class QorSupport;

class QOR_OM_EXPORT QorViewpoint {
 public:
  /// Leaves its supports, drops the visualisation manager's attachments to it and releases its
  /// representations.
  virtual ~QorViewpoint();
  QorViewpoint(const QorViewpoint&) = delete;
  QorViewpoint& operator=(const QorViewpoint&) = delete;

  /// 2 or 3: the dimension of the representations it shows.
  virtual int GetDimension() const = 0;
  /// E_INVALIDARG for null or a representation of another dimension; S_FALSE when it is there
  /// already; S_OK when added (with a reference).
  HRESULT AddRep(QorRep* iRep);
  /// S_FALSE when it is not there.
  HRESULT RemoveRep(QorRep* iRep);
  int GetRepCount() const { return static_cast<int>(m_reps.size()); }
  /// 1-based; lent; null outside.
  QorRep* GetRep(int iIndex) const;
  bool HasRep(const QorRep* iRep) const;

  /// Supports that show the viewpoint (lent).
  const QorVisInlineList<QorSupport*, 2>& GetSupports() const { return m_supports; }

 protected:
  QorViewpoint();

 private:
  friend class QorSupport;
  QorVisInlineList<QorRep*, 2> m_reps;
  QorVisInlineList<QorSupport*, 2> m_supports;
};

/// A viewpoint of the plane. Model y goes up, support y goes down.
class QOR_OM_EXPORT Qor2DViewpoint : public QorViewpoint {
 public:
  Qor2DViewpoint();
  ~Qor2DViewpoint() override;
  int GetDimension() const override { return 2; }

  /// Frames the box [iXMin, iXMax] x [iYMin, iYMax] of the plane onto a support of the given size in
  /// support units, as large as it fits with its proportions kept, centred. The millimetres per
  /// support unit and the support's width-to-height ratio are kept for the drawing. A box without
  /// extent is taken at one support unit per model unit.
  void ReframeOn(float iXMin, float iXMax, float iYMin, float iYMax, float iSupportWidth, float iSupportHeight,
                 float iMMInSupportUnit, float iRatioWH);

  /// Model coordinates to support units (identity until framed).
  const QorMathTransformation2D& GetModelToSupport() const { return m_toSupport; }
  /// The box last framed (empty until framed).
  const Qor2DBoundingBox& GetFrame() const { return m_frame; }
  float GetMMInSupportUnit() const { return m_mmInSupportUnit; }
  float GetRatioWH() const { return m_ratioWH; }

 private:
  QorMathTransformation2D m_toSupport;
  Qor2DBoundingBox m_frame;
  float m_mmInSupportUnit = 0.0f;
  float m_ratioWH = 1.0f;
};

/// A viewpoint of space: an eye looking at a target, with an up direction.
class QOR_OM_EXPORT Qor3DViewpoint : public QorViewpoint {
 public:
  Qor3DViewpoint();
  ~Qor3DViewpoint() override;
  int GetDimension() const override { return 3; }

  void SetEye(const QorMathPoint& iEye) { m_eye = iEye; }
  void SetTarget(const QorMathPoint& iTarget) { m_target = iTarget; }
  void SetUpDirection(const QorMathVector& iUp) { m_up = iUp; }
  const QorMathPoint& GetEye() const { return m_eye; }
  const QorMathPoint& GetTarget() const { return m_target; }
  const QorMathVector& GetUpDirection() const { return m_up; }
  /// The box of every representation shown.
  Qor3DBoundingBox GetBoundingBox() const;

  /// 1 makes the viewpoint the main 3D viewpoint of its supports (a flag kept for the print engine).
  void SetMain3DViewpoint(int iMain) { m_main = iMain; }
  int IsMain3DViewpoint() const { return m_main; }
  /// A bag holding what the viewpoint shows at the call, kept by the viewpoint until the next call
  /// or its end (lent); null when it cannot be made.
  Qor3DBagRep* GetBag();

 private:
  int m_main = 0;
  Qor3DBagRep* m_bag = nullptr;
  QorMathPoint m_eye{0.0, 0.0, 1000.0};
  QorMathPoint m_target{0.0, 0.0, 0.0};
  QorMathVector m_up{0.0, 1.0, 0.0};
};
