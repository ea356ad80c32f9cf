// The 3D clipping of core view features: the platform's clipping adapter serving the feature itself,
// kept under the modeler's information name "Clipping3DInfo". Every interface can be withheld.
#include "QorCoreInternal.h"
#include "QorWithholdingComponent.h"
#include "QorZeb3DClippingAdapter.h"

class QorCoreFeature3DClipping : public QorZeb3DClippingAdapter {
  QOR_DECLARE_CLASS(QorCoreFeature3DClipping)
 public:
  const char* GetClippingInfoName() override { return "Clipping3DInfo"; }
  QorBaseUnknown_var GetClippingOwner() override { return QorBaseUnknown_var(GetImpl()); }
};
QOR_IMPLEMENT_CLASS(QorCoreFeature3DClipping, TypeOfClass_StatelessExtension, QorZeb3DClippingAdapter,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZeb3DClipping, QorCoreFeature3DClipping)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIZeb3DBoxClipping, QorCoreFeature3DClipping)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIZeb3DClippingObservable, QorCoreFeature3DClipping)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIZeb3DClippingPrivate, QorCoreFeature3DClipping)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIZebBreakoutClippingManager, QorCoreFeature3DClipping)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIZebBreakoutModificationSender, QorCoreFeature3DClipping)
