// The 3D background context of a placed view (view, location-plan view, MBD view and capture
// instances): its modes are those of the core view instance.
#pragma once

#include "placement/QorVynViewAssocPlane3DBackgroundContextAdapter.h"

class QorEVynViewInstanceAssocPlane3DBackgroundContext : public QorVynViewAssocPlane3DBackgroundContextAdapter {
  QOR_DECLARE_CLASS(QorEVynViewInstanceAssocPlane3DBackgroundContext)
 public:
  QorEVynViewInstanceAssocPlane3DBackgroundContext();
  ~QorEVynViewInstanceAssocPlane3DBackgroundContext() override;

  /// The core view instance's answer; E_UNEXPECTED (out untouched) after a check without one.
  HRESULT StoreCutMode(unsigned char iMode) override;
  HRESULT ReadCutMode(unsigned char& oMode) override;
  HRESULT StoreSelectionMode(unsigned char iMode) override;
  HRESULT ReadSelectionMode(unsigned char& oMode) override;
  HRESULT StoreHideShowMode(unsigned char iMode) override;
  HRESULT ReadHideShowMode(unsigned char& oMode) override;
};
