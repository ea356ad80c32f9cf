/*
 * Finds or makes the starter feature that a core view feature points to through its
 * ApplicativeStarter attribute. CreateAppliStarter first lets LookUpStarter read the attribute and
 * hand back the core view feature; when no starter is held, it instantiates one in that feature's
 * own container and links it. The link comes last, so a failure there has to undo the creation.
 */
#include "views/QorVynAppliStarterToolbox.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"

#include "LifeCycleObject.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorOsmSUHandler.h"
#include "interfaces/QorIVynAppliStarter.h"

namespace {
const QorUnicodeString& StarterStartup() {
  static const QorUnicodeString name("VynViewAssocPlanStarter");
  return name;
}
const QorUnicodeString& CoreCatalog() {
  static const QorUnicodeString name("VynModelerCore.feat");
  return name;
}

/// Links a new starter from the core view feature; false after a check.
bool LinkStarter(const QorBaseUnknown_var& iCoreViewFeature, const QorBaseUnknown_var& iStarter) {
  QorISpecAttrAccess_var attributes(iCoreViewFeature);
  if (VYN_NULL(attributes, "NULL handler")) return false;
  QorISpecObject_var starter(iStarter);
  if (VYN_NULL(starter, "NULL handler")) return false;
  QorISpecAttrKey_var key = attributes->GetAttrKey(VynName_ApplicativeStarter);
  if (VYN_NULL(key, "NULL handler")) return false;
  if (VYN_FAILED_HR(attributes->SetSpecObject(key, starter, 0, 0), "")) return false;
  return true;
}
}  // namespace

QorBaseUnknown_var QorVynAppliStarterToolbox::LookUpStarter(QorBaseUnknown* iObject,
                                                            QorBaseUnknown_var& oCoreViewFeature) {
  // Cleared first, so that a failed step leaves null here and the caller can tell a missing
  // feature from an empty attribute.
  oCoreViewFeature = nullptr;
  QorIVynCoreViewFeatAccess_var access(iObject);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return nullptr;
  oCoreViewFeature = feature;
  QorISpecAttrAccess_var attributes(feature);
  // Not a check from here on: a feature without the attribute is an ordinary case, unlike a
  // missing core view feature.
  if (!attributes) return nullptr;
  QorISpecAttrKey_var key = attributes->GetAttrKey(VynName_ApplicativeStarter);
  if (!key) return nullptr;
  return QorBaseUnknown_var(attributes->GetSpecObject(key, 0));
}

HRESULT QorVynAppliStarterToolbox::CreateAppliStarter(QorBaseUnknown* iObject, QorBaseUnknown_var& oStarter) {
  QorBaseUnknown_var coreViewFeature;
  QorBaseUnknown_var held = LookUpStarter(iObject, coreViewFeature);
  if (QorIVynAppliStarter_var starter{held}) {
    // IsAKindOf also accepts kinds derived from the startup. A starter of another kind is neither
    // replaced nor handed out.
    if (!starter->GetImpl()->GetMetaObject()->IsAKindOf(StarterStartup().ConvertToChar())) return kStarterOfAnotherKind;
    oStarter = held;
    return S_FALSE;
  }
  // Nothing held, or a feature that is no starter: a new starter takes its place.
  QorISpecObject_var coreFeature(coreViewFeature);
  // A null core view feature, already reported by LookUpStarter, ends here as a null container and
  // so as E_UNEXPECTED.
  QorBaseUnknown_var container = coreFeature ? coreFeature->GetFeatContainer() : QorBaseUnknown_var();
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  QorOsmSUHandler handler(StarterStartup(), QorUnicodeString(), CoreCatalog());
  QorISpecObject_var created;
  handler.Instanciate(created, container, QorUnicodeString());
  if (VYN_NULL(created, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var newStarter(created);
  if (!LinkStarter(coreViewFeature, newStarter)) {
    LifeCycleObject_var lifeCycle(newStarter);
    if (!VYN_NULL(lifeCycle, "NULL handler")) lifeCycle->Remove(0);
    VYN_FAILED("Store Starter FAILED");
    return E_UNEXPECTED;
  }
  // Written only once the link holds, so that the caller is not given a starter that has just been
  // removed.
  oStarter = newStarter;
  return S_OK;
}
