/*
 * Makes, reads and unlinks the applicative starter of three kinds of view, leaving creation and
 * lookup to QorVynAppliStarterToolbox. The lookup yields both the starter and, through its second
 * argument, the core view feature that holds the link. Unlinking needs the two: the feature leads
 * to the attribute, and the starter is the entry to remove.
 */
#include "views/QorEVynAssocPlaneViewStarterFactory.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"
#include "views/QorVynAppliStarterToolbox.h"

#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"

QOR_IMPLEMENT_CLASS(QorEVynAssocPlaneViewStarterFactory, TypeOfClass_StatelessExtension,
                    QorIVynAssocPlaneViewStarterFactory, "PCCMemVYNView", "PCCMemMBDView", "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIVynAssocPlaneViewStarterFactory, QorEVynAssocPlaneViewStarterFactory)
VYN_REGISTER_TIE(QorIVynAppliStarterAccess, QorEVynAssocPlaneViewStarterFactory)

namespace {
/// Takes a starter out of "ApplicativeStarter" of the core view feature; a failing removal is a check.
HRESULT RemoveStarterLink(const QorISpecAttrAccess_var& iAttributes, const QorISpecAttrKey_var& iKey,
                          const QorISpecObject_var& iStarter) {
  if (VYN_FAILED_HR(iAttributes->RemoveSpecObject(iKey, iStarter), "")) return E_UNEXPECTED;
  return S_OK;
}
}  // namespace

QorEVynAssocPlaneViewStarterFactory::QorEVynAssocPlaneViewStarterFactory() = default;
QorEVynAssocPlaneViewStarterFactory::~QorEVynAssocPlaneViewStarterFactory() = default;

HRESULT QorEVynAssocPlaneViewStarterFactory::CreateAppliStarter(QorBaseUnknown_var& oStarter) {
  return QorVynAppliStarterToolbox::CreateAppliStarter(GetImpl(), oStarter);
}

HRESULT QorEVynAssocPlaneViewStarterFactory::GetAppliStarter(QorIVynAppliStarter_var& oStarter) {
  QorBaseUnknown_var coreViewFeature;
  // Only the starter matters here; the core view feature is received because the lookup requires
  // the argument. The code is S_OK in every case, so the handle alone tells whether there is a
  // starter.
  oStarter = QorIVynAppliStarter_var(QorVynAppliStarterToolbox::LookUpStarter(GetImpl(), coreViewFeature));
  return S_OK;
}

HRESULT QorEVynAssocPlaneViewStarterFactory::UnsetAppliStarter() {
  QorBaseUnknown_var coreViewFeature;
  QorBaseUnknown_var held = QorVynAppliStarterToolbox::LookUpStarter(GetImpl(), coreViewFeature);
  // Holding no starter is an error here, whereas GetAppliStarter accepts it.
  if (VYN_NULL(held, "NULL handler")) return E_UNEXPECTED;
  // The attribute is sought on the core view feature, not on the view, so the lookup has to come
  // first.
  QorISpecAttrAccess_var attributes(coreViewFeature);
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = attributes->GetAttrKey(VynName_ApplicativeStarter);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var starter(held);
  if (VYN_NULL(starter, "NULL handler")) return E_UNEXPECTED;
  // Takes out this starter alone rather than clearing the attribute. A failing removal passes two
  // checks, one in the helper and one here.
  if (VYN_FAILED_HR(RemoveStarterLink(attributes, key, starter), "")) return E_UNEXPECTED;
  return S_OK;
}
