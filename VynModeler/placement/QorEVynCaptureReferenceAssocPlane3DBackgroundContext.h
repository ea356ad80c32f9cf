// The 3D background context of a capture: its modes are boolean attributes of the capture's applicative starter
// (defaults cut FALSE, selection and hide/show TRUE); a capture without starter reads the defaults.
#pragma once

#include "placement/QorVynViewAssocPlane3DBackgroundContextAdapter.h"

#include "QorISpecAttrAccess.h"

class QorEVynCaptureReferenceAssocPlane3DBackgroundContext : public QorVynViewAssocPlane3DBackgroundContextAdapter {
  QOR_DECLARE_CLASS(QorEVynCaptureReferenceAssocPlane3DBackgroundContext)
 public:
  QorEVynCaptureReferenceAssocPlane3DBackgroundContext();
  ~QorEVynCaptureReferenceAssocPlane3DBackgroundContext() override;

  HRESULT StoreCutMode(unsigned char iMode) override;
  HRESULT ReadCutMode(unsigned char& oMode) override;
  HRESULT StoreSelectionMode(unsigned char iMode) override;
  HRESULT ReadSelectionMode(unsigned char& oMode) override;
  HRESULT StoreHideShowMode(unsigned char iMode) override;
  HRESULT ReadHideShowMode(unsigned char& oMode) override;

 private:
  /// The attribute access of the first starter found; never refreshed.
  QorISpecAttrAccess_var m_starterAttributes;
};
