// 2D clipping of views, view instances, location-plan views and instances, MBD views and instances,
// captures and capture instances: the 2D clipping of the core view feature of the view.
#pragma once

#include "QorIWxnClipping.h"

/// Positions 1 to 25 are passed to the same operation of the core view feature's QorIWxnClipping
/// and answer its result unchanged; without that target, a check ("NULL handler") and E_UNEXPECTED.
/// Positions 26 and 27 are the modeler's own answers.
class QorEVynViewWxnClipping : public QorIWxnClipping {
  QOR_DECLARE_CLASS(QorEVynViewWxnClipping)
 public:
  QorEVynViewWxnClipping();
  ~QorEVynViewWxnClipping() override;

  HRESULT SetClippingMode(int iMode) override;
  HRESULT SetClippingProfile(void* iProfile) override;
  HRESULT SetClippingProfileOffset(void* iProfile, double iOffset) override;
  HRESULT GetClippingProfile(void* oProfile) override;
  HRESULT SetClippingFrame(void* iFirstCorner, void* iSecondCorner) override;
  HRESULT GetClippingFrame(void* oFrame) override;
  HRESULT SetClippingContext(void* iContext) override;
  HRESULT RemoveClippingProfile(void* iProfile) override;
  HRESULT SetClippingDirection(double iX, double iY, double iZ, void* iContext) override;
  HRESULT GetClippingDirection(void* oDirection) override;
  HRESULT GetClippingBounds(void* oXMin, void* oYMin, void* oXMax, void* oYMax) override;
  HRESULT IsClippingActive(unsigned char* oActive) override;
  HRESULT SetClippingLineStyle(void* iStyle) override;
  HRESULT SetClippingLineThickness(double iThickness) override;
  HRESULT GetClippingLineStyle(void* oStyle) override;
  HRESULT SetCappingHatching(void* iHatching) override;
  HRESULT SetCappingActive(unsigned char iActive) override;
  HRESULT GetCappingHatching(void* oHatching) override;
  HRESULT SetCappingHatchingScale(double iScale) override;
  HRESULT GetCappingHatchingScale(void* oScale) override;
  HRESULT SetCappingColor(void* iColor) override;
  HRESULT SetClippingActive(unsigned char iActive) override;
  HRESULT GetCappingColor(void* oColor) override;
  HRESULT AddClippingObserver(QorIWxnClippingObserver* iObserver) override;
  HRESULT RemoveClippingObserver(QorIWxnClippingObserver* iObserver) override;
  /// TRUE and S_OK, without any lookup.
  HRESULT IsClippingAvailable(unsigned char& oAvailable) override;
  /// TRUE for captures and capture instances; for the other views TRUE only when the setting
  /// "QOR_VYN_ACTIVATE_CAPPING" is present (read once, at the first question that needs it). S_OK;
  /// the core view feature is not asked.
  HRESULT IsCappingAvailable(unsigned char& oAvailable) override;

 private:
  /// The core view feature's 2D clipping; null after a check when any step of the lookup fails.
  QorIWxnClipping_var FindClipping();
  /// The same, with the forwarder's own check when missing.
  QorIWxnClipping_var Target();

  QorBaseUnknown_WR m_coreViewFeature;
};
