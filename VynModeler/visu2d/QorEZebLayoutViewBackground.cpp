/*
 * Keeps a private copy of a background path and hands out a fresh clone on each request, so
 * neither the creator's path nor a caller's copy can change the one held here.
 */
#include "visu2d/QorEZebLayoutViewBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorPathElement.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorEZebLayoutViewBackground, TypeOfClass_Implementation, QorIZebLayoutViewBackground,
                                 "QorNull")

namespace {
/// The platform never makes one on demand: every one is made by the background.
QorBaseUnknown* CreateNoLayoutViewBackground(QorBaseUnknown*, QorBaseUnknown*) { return nullptr; }
}  // namespace
VYN_REGISTER_EXTENSION_ENTRY(QorIZebLayoutViewBackground, QorEZebLayoutViewBackground, CreateNoLayoutViewBackground)

QorEZebLayoutViewBackground::QorEZebLayoutViewBackground(const QorPathElement* iPath)
    : m_path(iPath ? iPath->Clone() : nullptr) {}

// The clone made by the constructor is owned here; deleting null is harmless when there was no
// path.
QorEZebLayoutViewBackground::~QorEZebLayoutViewBackground() { delete m_path; }

HRESULT QorEZebLayoutViewBackground::GetBackgroundPath(QorPathElement*& oPath) {
  if (VYN_NULL(m_path, "")) return E_UNEXPECTED;
  oPath = m_path->Clone();
  return S_OK;
}
