/*
 * Resolves a component to its view feature by trying three roles in order: authored view, instance
 * leading to a reference, and reference itself.
 */
#include "annotations/QorVynSymbolViewFeature.h"

#include "frame/QorVynCheck.h"

#include "QorIVynAuthView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"

QorISpecObject_var QorVynSymbolViewFeature::Of(QorBaseUnknown* iComponent) {
  if (QorIVynAuthView_var authView = QorIVynAuthView_var(iComponent)) return QorISpecObject_var(authView);
  QorIVynPLMReference_var reference;
  if (QorIVynPLMInstance_var instance = QorIVynPLMInstance_var(iComponent))
    reference = instance->GetReference();
  else
    reference = iComponent;
  if (VYN_NULL(reference, "NULL handler")) return QorISpecObject_var();
  QorIVynCoreViewFeatAccess_var access(reference);
  if (VYN_NULL(access, "NULL handler")) return QorISpecObject_var();
  // The core feature is queried as an authored view before it is handed out, so a feature of
  // another kind ends in null here.
  QorIVynAuthView_var feature(access->GetCoreViewFeature());
  if (VYN_NULL(feature, "NULL handler")) return QorISpecObject_var();
  return QorISpecObject_var(feature);
}
