/*
 * Backs the adapter's three mode hooks with boolean attributes on the object's starter. Each hook
 * hands QorVynStarterModeStore its attribute name, the rules fixed at construction and the one
 * shared attribute access, so the first successful lookup serves all three modes. The adapter
 * keeps its own cache of each mode in front of these hooks.
 */
#include "placement/QorVynStarterAssocPlane3DBackgroundContext.h"

QorVynStarterAssocPlane3DBackgroundContext::QorVynStarterAssocPlane3DBackgroundContext(
    QorVynStarterModeStore::Rules iRules, unsigned char iCutDefault)
    : m_rules(iRules), m_cutDefault(iCutDefault) {}

QorVynStarterAssocPlane3DBackgroundContext::~QorVynStarterAssocPlane3DBackgroundContext() = default;

HRESULT QorVynStarterAssocPlane3DBackgroundContext::StoreCutMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, m_rules, "CutMode", iMode);
}
HRESULT QorVynStarterAssocPlane3DBackgroundContext::ReadCutMode(unsigned char& oMode) {
  // Where the rules require access and there is none, this fails and leaves oMode alone;
  // m_cutDefault answers only in the other cases without a stored value.
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, m_rules, "CutMode", m_cutDefault, oMode);
}
HRESULT QorVynStarterAssocPlane3DBackgroundContext::StoreSelectionMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, m_rules, "SelectionMode", iMode);
}
HRESULT QorVynStarterAssocPlane3DBackgroundContext::ReadSelectionMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, m_rules, "SelectionMode", 1, oMode);
}
HRESULT QorVynStarterAssocPlane3DBackgroundContext::StoreHideShowMode(unsigned char iMode) {
  return QorVynStarterModeStore::Store(GetImpl(), m_starterAttributes, m_rules, "HideShowMode", iMode);
}
HRESULT QorVynStarterAssocPlane3DBackgroundContext::ReadHideShowMode(unsigned char& oMode) {
  return QorVynStarterModeStore::Read(GetImpl(), m_starterAttributes, m_rules, "HideShowMode", 1, oMode);
}
