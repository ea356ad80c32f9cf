// Placement of a sheet instance in its layout: four numbers kept in the extension itself.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxViewPositioning.h"
#include "QorIZebPosition2D.h"

/// Origin (X, Y), angle in degrees and scale of a sheet instance. Nothing is persisted or shared:
/// a new extension object starts from (0, 0), 0 and 1. Observers are accepted and not recorded,
/// and no setter notifies. Answers `QorIRyxViewPositioning` itself and `QorIZebPosition2D` through
/// a tie; the rotation of `QorIZebPosition2D` is the angle converted to radians.
class ExportedByVynModeler QorEVynSheetPositioning : public QorIRyxViewPositioning {
  QOR_DECLARE_CLASS(QorEVynSheetPositioning)
 public:
  QorEVynSheetPositioning();
  ~QorEVynSheetPositioning() override;

  QorMathPoint2D GetOrigin() override;
  HRESULT SetOrigin(const QorMathPoint2D& iOrigin) override;
  double GetAngle() override;
  HRESULT SetAngle(double iDegrees) override;
  double GetScale() override;
  HRESULT SetScale(double iScale) override;
  QorIHvlParm_var GetXAsLiteral() override;
  QorIHvlParm_var GetYAsLiteral() override;
  QorIHvlParm_var GetAngleAsLiteral() override;
  QorIHvlParm_var GetScaleAsLiteral() override;
  HRESULT AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
  HRESULT RemoveViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
  HRESULT GetAngle(double& oDegrees) override;
  HRESULT GetScale(double& oScale) override;
  HRESULT GetPosition(double& oX, double& oY) override;
  HRESULT SetPosition(double iX, double iY) override;

  // The operations of QorIZebPosition2D, in its order.
  virtual QorMathTransformation2D Get2DObjectTransfo();
  virtual HRESULT Get2DObjectPosition(double& oX, double& oY);
  virtual HRESULT Get2DObjectRotation(double& oRadians);
  virtual unsigned char ApplyRotation();
  virtual HRESULT Get2DObjectScale(double& oScale);
  virtual unsigned char ApplyScale();

 private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_angle = 0.0;  // degrees, as last set
  double m_scale = 1.0;
};
