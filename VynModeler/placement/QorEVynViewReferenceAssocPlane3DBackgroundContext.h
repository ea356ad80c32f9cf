// The 3D background context of a view: its modes are boolean attributes of the view's applicative starter (defaults
// cut, selection and hide/show all TRUE); a view without starter cannot read them.
#pragma once

#include "placement/QorVynViewAssocPlane3DBackgroundContextAdapter.h"

#include "QorISpecAttrAccess.h"

class QorEVynViewReferenceAssocPlane3DBackgroundContext : public QorVynViewAssocPlane3DBackgroundContextAdapter {
  QOR_DECLARE_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContext)
 public:
  QorEVynViewReferenceAssocPlane3DBackgroundContext();
  ~QorEVynViewReferenceAssocPlane3DBackgroundContext() override;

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
