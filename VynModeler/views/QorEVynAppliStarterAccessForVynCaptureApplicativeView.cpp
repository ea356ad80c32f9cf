/*
 * Reads and clears the starter link that the applicative-view feature of a capture keeps in its
 * own attribute. Both methods go from the feature to its attribute access, then to the key found
 * by name, and differ only in the last step.
 */
#include "views/QorEVynAppliStarterAccessForVynCaptureApplicativeView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

#include "QorISpecAttrAccess.h"
#include "QorZebAttrAccessToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynAppliStarterAccessForVynCaptureApplicativeView, TypeOfClass_StatelessExtension,
                    QorBaseUnknown, "VynCaptureApplicativeView")
VYN_REGISTER_TIE(QorIVynAppliStarterAccess, QorEVynAppliStarterAccessForVynCaptureApplicativeView)

QorEVynAppliStarterAccessForVynCaptureApplicativeView::QorEVynAppliStarterAccessForVynCaptureApplicativeView() =
    default;
QorEVynAppliStarterAccessForVynCaptureApplicativeView::~QorEVynAppliStarterAccessForVynCaptureApplicativeView() =
    default;

HRESULT QorEVynAppliStarterAccessForVynCaptureApplicativeView::GetAppliStarter(QorIVynAppliStarter_var& oStarter) {
  QorISpecAttrAccess_var attributes(GetImpl());
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = QorZebAttrAccessToolbox::GetKey(attributes, VynName_ApplicativeStarter);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  // An empty attribute still ends in S_OK, so callers must test the handle as well as the code.
  // The earlier returns leave oStarter as it was.
  oStarter = QorIVynAppliStarter_var(attributes->GetSpecObject(key, 0));
  return S_OK;
}

HRESULT QorEVynAppliStarterAccessForVynCaptureApplicativeView::UnsetAppliStarter() {
  QorISpecAttrAccess_var attributes(GetImpl());
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = QorZebAttrAccessToolbox::GetKey(attributes, VynName_ApplicativeStarter);
  if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  // Clears the whole attribute without looking at its content, unlike
  // QorEVynAssocPlaneViewStarterFactory, which takes out one known starter and fails when none is
  // held.
  if (VYN_FAILED_HR(attributes->Unset(key), "")) return E_UNEXPECTED;
  return S_OK;
}
