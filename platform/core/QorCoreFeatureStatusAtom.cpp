// Core view features are update-status atoms of the representations they root: a feature that is not
// up to date makes its representation need an update, and updating the atom recomputes the feature.
// The interface can be withheld.
#include "QorCoreInternal.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorSpecObjectUpdates.h"
#include "QorWithholdingComponent.h"

class QorCoreFeatureStatusAtom : public QorIZebUpdateStatusAtom {
  QOR_DECLARE_CLASS(QorCoreFeatureStatusAtom)
 public:
  bool NeedsUpdate(unsigned char) override { return QorSpecObjectUpdates::IsUpToDate(GetImpl()) == 0; }
  HRESULT ApplyUpdate(unsigned char) override { return QorSpecObjectUpdates::Update(GetImpl(), QorBaseUnknown_var()); }
  HRESULT QueryUpdateInfo(void*) override { return S_OK; }
  /// The feature notifies nothing of its own: the manager is not needed.
  HRESULT SetNotifManager(QorBaseUnknown*) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(QorCoreFeatureStatusAtom, TypeOfClass_StatelessExtension, QorIZebUpdateStatusAtom,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebUpdateStatusAtom, QorCoreFeatureStatusAtom)
