// Base of the positioning extensions of placed views and of views: the 2D placement of a view on
// its sheet, read and written at once in the platform's core features.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxViewPositioning.h"

/// Works on the core view instance of the extended object (X, Y, scale, angle in radians, position
/// observers) and on the core view of the view it places (frame state, scale status, observers).
/// Keeps no value of its own.
///
/// Angles: this interface speaks degrees, the core view instance keeps radians; `SetAngle` converts
/// degrees to radians once, `GetAngle` and its overload convert radians to degrees once.
///
/// Answered as `QorIRyxViewPositioning` itself; placed views also answer `QorIZebViewMakeUp` through a
/// tie that forwards every operation to the same-named operation here, so overrides apply.
class ExportedByVynModeler QorVynViewPositioningAdapter : public QorIRyxViewPositioning {
  QOR_DECLARE_CLASS(QorVynViewPositioningAdapter)
 public:
  QorVynViewPositioningAdapter();
  ~QorVynViewPositioningAdapter() override;

  /// The object's own `GetPosition`; (0, 0) after a check when that fails.
  QorMathPoint2D GetOrigin() override;
  /// X then Y; a failed X leaves Y unwritten, a failed Y leaves the new X. No notification.
  HRESULT SetOrigin(const QorMathPoint2D& iOrigin) override;
  /// Degrees; 0 after a check without a core view instance.
  double GetAngle() override;
  /// Degrees, stored as radians. No notification.
  HRESULT SetAngle(double iDegrees) override;
  /// 1 after a check without a core view instance.
  double GetScale() override;
  /// On success, dispatches a `QorZebModifyMatrix` built on the core view instance through its
  /// `QorIModelEvents` (when it answers that interface).
  HRESULT SetScale(double iScale) override;
  /// The four literals are not provided: a check "Should not be called" and a null handle.
  QorIHvlParm_var GetXAsLiteral() override;
  QorIHvlParm_var GetYAsLiteral() override;
  QorIHvlParm_var GetAngleAsLiteral() override;
  QorIHvlParm_var GetScaleAsLiteral() override;
  /// Registers the observer on the core view instance, and also on the core view of the placed view
  /// when that view holds its own scale (scale status 1).
  HRESULT AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
  HRESULT RemoveViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override;
  /// The object's own `GetAngle` (degrees) with S_OK; E_UNEXPECTED, unwritten, without a core view
  /// instance.
  HRESULT GetAngle(double& oDegrees) override;
  /// The object's own `GetScale`; S_OK always.
  HRESULT GetScale(double& oScale) override;
  HRESULT GetPosition(double& oX, double& oY) override;
  /// The object's own `SetOrigin`, so that an override applies.
  HRESULT SetPosition(double iX, double iY) override;

  /// 1 when the frame of the placed view is shown, 0 when hidden; S_OK with the output unwritten
  /// on an object that is no view instance.
  virtual HRESULT IsFrameVisible(unsigned char& oVisible);
  /// Only 1 shows the frame; any other value hides it. No notification.
  virtual HRESULT SetFrameVisibility(unsigned char iVisible);
};
