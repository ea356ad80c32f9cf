/*
 * Finds the annotation set of an MBD view by putting the question to the root feature of the
 * view's container of authoring views. Views and view instances share the extension: an instance
 * is first resolved to its reference, after which both follow the same path. Nothing is cached, so
 * each call walks that path again.
 */
#include "views/QorEMBDViewVynAnnotationSetFeatAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorISpecObject.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewVynAnnotationSetFeatAccess, TypeOfClass_StatelessExtension,
                    QorIVynAnnotationSetFeatAccess, "PCCMemMBDView", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIVynAnnotationSetFeatAccess, QorEMBDViewVynAnnotationSetFeatAccess)

QorEMBDViewVynAnnotationSetFeatAccess::QorEMBDViewVynAnnotationSetFeatAccess() = default;
QorEMBDViewVynAnnotationSetFeatAccess::~QorEMBDViewVynAnnotationSetFeatAccess() = default;

HRESULT QorEMBDViewVynAnnotationSetFeatAccess::GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) {
  QorBaseUnknown* component = GetImpl();
  QorIVynPLMReference_var reference(component);
  // The reference interface is tried first; only a component that does not answer it is treated as
  // an instance.
  if (!reference) {
    // An instance answers for the MBD view it instantiates.
    QorIVynPLMInstance_var instance(component);
    if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
    reference = QorIVynPLMReference_var(instance->GetReference());
  }
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorIVynAuthViewsContainer_var authViews(reference);
  if (VYN_NULL(authViews, "NULL handler")) return E_UNEXPECTED;
  QorISpecObject_var root(authViews->GetAuthView());
  QorIVynAnnotationSetFeatAccess_var rootAccess(root);
  if (VYN_NULL(rootAccess, "NULL handler")) return E_UNEXPECTED;
  // The root's code is passed on unchanged, so callers can meet failures other than E_UNEXPECTED.
  return rootAccess->GetAnnotationSet(oAnnotationSet);
}
