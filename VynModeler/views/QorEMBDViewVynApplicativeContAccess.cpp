/*
 * Gets the applicative container by asking the same object for its core feature access and
 * returning that container as it is. One implementation serves both registered types.
 */
#include "views/QorEMBDViewVynApplicativeContAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewVynApplicativeContAccess, TypeOfClass_StatelessExtension, QorIVynApplicativeContAccess,
                    "PCCMemMBDView", "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(QorIVynApplicativeContAccess, QorEMBDViewVynApplicativeContAccess)

QorEMBDViewVynApplicativeContAccess::QorEMBDViewVynApplicativeContAccess() = default;
QorEMBDViewVynApplicativeContAccess::~QorEMBDViewVynApplicativeContAccess() = default;

QorIContainer_var QorEMBDViewVynApplicativeContAccess::GetApplicativeContainer() {
  QorIVynCoreFeatContAccess_var access(GetImpl());
  // The signature has no HRESULT, so an empty handle is the caller's only sign of failure.
  if (VYN_NULL(access, "NULL handler")) return QorIContainer_var();
  return access->GetFeatContainer();
}
