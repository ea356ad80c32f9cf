// The annotation-set root of the core view feature of an annotation set: the drafting standard its
// core factory was given (a standard object, or a runtime name and version).
#include "QorCoreComponent.h"
#include "QorDraftingInternal.h"
#include "QorDrwStandardCatalog.h"
#include "QorIRyxStandard.h"
#include "QorIVynAnnotationSetRootAccess.h"

// The number goes into both the first field and the last byte of the identifier, so 22 gives
// 0x44525716 and 0x16. It must differ from the numbers of the other drafting interfaces and has to
// fit in one byte.
QOR_DEFINE_INTERFACE(QorIVynAnnotationSetRootAccess, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(22))
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynAnnotationSetRootAccess)

class QorDrwFeatureExtIVynAnnotationSetRootAccess : public QorIVynAnnotationSetRootAccess {
  QOR_DECLARE_CLASS(QorDrwFeatureExtIVynAnnotationSetRootAccess)
 public:
  // Goes from the feature to its owner's core component. An owner without one gives E_UNEXPECTED,
  // and an owner with no standard that can be found gives S_FALSE.
  HRESULT GetRootStandard(QorBaseUnknown*& oStandard) override {
    oStandard = nullptr;
    QorCoreFeature* feature = QorCoreFeature::Of(GetImpl());
    QorCoreComponent* owner = feature ? QorCoreComponent::Of(feature->GetOwnerObject()) : nullptr;
    if (!owner) return E_UNEXPECTED;
    QorIRyxStandard_var standard(owner->GetStandard());
    // A standard object has priority; the name and version are looked up only without one. A name
    // that the catalog does not know ends in S_FALSE.
    if (!standard && !owner->GetStandardName().IsEmpty())
      standard = QorDrwStandardCatalog::GetStandard(owner->GetStandardName(), owner->GetStandardVersion());
    if (!standard) return S_FALSE;
    // The local handle drops its reference on return, so the caller gets one of its own and must
    // release it.
    standard->AddRef();
    oStandard = standard.Get();
    return S_OK;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwFeatureExtIVynAnnotationSetRootAccess, TypeOfClass_StatelessExtension,
                    QorIVynAnnotationSetRootAccess, "QorVynCoreViewFeature")

// Only the core view feature of an annotation set has an annotation-set root.
extern "C" QOR_OM_EXPORT QorBaseUnknown*
CreateBOAQorIVynAnnotationSetRootAccessQorDrwFeatureExtIVynAnnotationSetRootAccess(QorBaseUnknown* iObject,
                                                                                   QorBaseUnknown* iOuter) {
  QorCoreFeature* feature = QorCoreFeature::Of(iObject);
  QorPLMComponent* owner = feature ? QorPLMComponent::Of(feature->GetOwnerObject()) : nullptr;
  // The extension is registered for the core view feature, which other components such as sheets
  // have too. Answering null here makes the query fail for them.
  if (!owner || owner->LateType() != "PCCMemVYNAnnotationSet") return nullptr;
  return ToCreateBOA(iObject, iOuter, QorDrwFeatureExtIVynAnnotationSetRootAccess::MetaObject(),
                     IID_QorIVynAnnotationSetRootAccess, &QorDrwFeatureExtIVynAnnotationSetRootAccess::CreateItself);
}
// Registers the create function above by hand, so that the check of the owner runs on each
// creation.
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(
    QorDrwFeatureExtIVynAnnotationSetRootAccess::MetaObject(), QorIVynAnnotationSetRootAccess::MetaObject(),
    &CreateBOAQorIVynAnnotationSetRootAccessQorDrwFeatureExtIVynAnnotationSetRootAccess, nullptr, 1))
