/*
 * Takes a feature out of the model on request. The extension finds the feature it is attached to,
 * asks it for its container and leaves the removal itself to that container, keeping no state of
 * its own.
 */
#include "LifeCycleObject.h"

#include "QorFeatObject.h"
#include "QorOsmSUHandler.h"

QOR_DEFINE_INTERFACE(LifeCycleObject, QorBaseUnknown, "QorFeat",
                     {0x6B3A0201, 0x0E03, 0x4733, {0x9E, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(LifeCycleObject)

// ---- the life cycle of features -------------------------------------------------------------------

class QorOsmLifeCycleExt : public LifeCycleObject {
  QOR_DECLARE_CLASS(QorOsmLifeCycleExt)
 public:
  HRESULT Remove(int iFlag) override {
    if (iFlag != 0) return S_FALSE;  // only the removal of the feature itself takes it out
    if (QorOsmTestSwitches::Remove.ShouldFail()) return E_FAIL;
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    if (!feature) return E_UNEXPECTED;
    QorFeatObject* container = QorFeatObject::Of(feature->GetContainer());
    if (!container) return S_FALSE;
    // Nothing touches the feature after this call, as it may be gone once the container lets go of
    // it.
    return container->RemoveMember(feature);
  }
};
QOR_IMPLEMENT_CLASS(QorOsmLifeCycleExt, TypeOfClass_StatelessExtension, LifeCycleObject, "QorFeatFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(LifeCycleObject, QorOsmLifeCycleExt)
