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

  HRESULT ClippingOperation1(int iValue) override;
  HRESULT ClippingOperation2(void* iArgument) override;
  HRESULT ClippingOperation3(void* iArgument, double iValue) override;
  HRESULT ClippingOperation4(void* iArgument) override;
  HRESULT ClippingOperation5(void* iArgument1, void* iArgument2) override;
  HRESULT ClippingOperation6(void* iArgument) override;
  HRESULT ClippingOperation7(void* iArgument) override;
  HRESULT ClippingOperation8(void* iArgument) override;
  HRESULT ClippingOperation9(double iX, double iY, double iZ, void* iArgument) override;
  HRESULT ClippingOperation10(void* iArgument) override;
  HRESULT ClippingOperation11(void* iArgument1, void* iArgument2, void* iArgument3, void* iArgument4) override;
  HRESULT ClippingOperation12(unsigned char* oValue) override;
  HRESULT ClippingOperation13(void* iArgument) override;
  HRESULT ClippingOperation14(double iValue) override;
  HRESULT ClippingOperation15(void* iArgument) override;
  HRESULT ClippingOperation16(void* iArgument) override;
  HRESULT ClippingOperation17(unsigned char iValue) override;
  HRESULT ClippingOperation18(void* iArgument) override;
  HRESULT ClippingOperation19(double iValue) override;
  HRESULT ClippingOperation20(void* iArgument) override;
  HRESULT ClippingOperation21(void* iArgument) override;
  HRESULT ClippingOperation22(unsigned char iValue) override;
  HRESULT ClippingOperation23(void* iArgument) override;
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
