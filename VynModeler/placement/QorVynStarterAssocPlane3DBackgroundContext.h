// The 3D background context of a view or a capture: its modes are boolean attributes of the
// object's applicative starter, the selection and hide/show modes TRUE by default. The kind of
// context says how a missing starter is treated and which cut mode is read by default.
#pragma once

#include "placement/QorVynStarterModeStore.h"
#include "placement/QorVynViewAssocPlane3DBackgroundContextAdapter.h"

#include "QorISpecAttrAccess.h"

class QorVynStarterAssocPlane3DBackgroundContext : public QorVynViewAssocPlane3DBackgroundContextAdapter {
 public:
  ~QorVynStarterAssocPlane3DBackgroundContext() override;

  HRESULT StoreCutMode(unsigned char iMode) override;
  HRESULT ReadCutMode(unsigned char& oMode) override;
  HRESULT StoreSelectionMode(unsigned char iMode) override;
  HRESULT ReadSelectionMode(unsigned char& oMode) override;
  HRESULT StoreHideShowMode(unsigned char iMode) override;
  HRESULT ReadHideShowMode(unsigned char& oMode) override;

 protected:
  QorVynStarterAssocPlane3DBackgroundContext(QorVynStarterModeStore::Rules iRules, unsigned char iCutDefault);

 private:
  const QorVynStarterModeStore::Rules m_rules;
  const unsigned char m_cutDefault;
  /// The attribute access of the first starter found; never refreshed.
  QorISpecAttrAccess_var m_starterAttributes;
};
