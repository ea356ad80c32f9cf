/*
 * Provides named style sets and lets each core view feature keep one. MakeStyleSet creates the
 * object, SetStyleSet on a feature's aggregate holds it, and GetStyleSet hands it back for NameOf
 * to read. A failure switch can make the reading step fail without touching what is kept.
 */
#include "QorAnnStyleSets.h"

#include "QorIAnnStyleAggregate.h"
#include "QorIAnnStyleSet.h"
#include "QorWithholdingComponent.h"

QOR_DEFINE_INTERFACE(QorIAnnStyleSet, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x6A600005u, 0x4736, 0x4D52, {0x96, 0x47, 0x36, 0x00, 0x00, 0x00, 0x00, 0x05}})
QOR_DEFINE_INTERFACE(QorIAnnStyleAggregate, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x6A600006u, 0x4736, 0x4D52, {0x96, 0x47, 0x36, 0x00, 0x00, 0x00, 0x00, 0x06}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnnStyleSet)
QOR_PLATFORM_REGISTER_INTERFACE(QorIAnnStyleAggregate)

QorFailureSwitch QorAnnStyleSets::GetStyleSetSwitch("QorIAnnStyleAggregate::GetStyleSet");

// ---- style sets ----------------------------------------------------------------------------------

class QorAnnStyleSetObject : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorAnnStyleSetObject)
 public:
  QorUnicodeString m_name;
};
QOR_IMPLEMENT_CLASS(QorAnnStyleSetObject, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBaseUnknown_var QorAnnStyleSets::MakeStyleSet(const QorUnicodeString& iName) {
  auto* styleSet = new QorAnnStyleSetObject;
  if (!styleSet) return QorBaseUnknown_var();
  styleSet->m_name = iName;
  QorBaseUnknown_var held(styleSet);
  // The handle has taken its own reference, so the one from creation is dropped: the count goes
  // from 2 to 1 and the returned handle alone keeps the set alive.
  styleSet->Release();
  return held;
}

QorUnicodeString QorAnnStyleSets::NameOf(QorBaseUnknown* iStyleSet) {
  // Going through GetImpl lets any interface pointer of the style set work. Null, a foreign object
  // and a set with an empty name all give an empty string.
  auto* styleSet = iStyleSet ? dynamic_cast<QorAnnStyleSetObject*>(iStyleSet->GetImpl()) : nullptr;
  return styleSet ? styleSet->m_name : QorUnicodeString();
}

// ---- the aggregate of the core view features -------------------------------------------------------

class QorAnnCoreFeatureStyleAggregate : public QorIAnnStyleAggregate {
  QOR_DECLARE_CLASS(QorAnnCoreFeatureStyleAggregate)
 public:
  HRESULT SetStyleSet(QorBaseUnknown* iStyleSet) override {
    // The object's kind isn't checked, and null removes the style set, after which GetStyleSet
    // answers S_FALSE.
    m_styleSet = iStyleSet;
    return S_OK;
  }
  HRESULT GetStyleSet(QorBaseUnknown_var& oStyleSet) override {
    // Cleared before the switch is tested, so a failed call leaves null and not the caller's
    // earlier value.
    oStyleSet = nullptr;
    if (QorAnnStyleSets::GetStyleSetSwitch.ShouldFail()) return E_FAIL;
    oStyleSet = m_styleSet;
    return oStyleSet ? S_OK : S_FALSE;
  }

 private:
  QorBaseUnknown_var m_styleSet;
};
QOR_IMPLEMENT_CLASS(QorAnnCoreFeatureStyleAggregate, TypeOfClass_DataExtension, QorIAnnStyleAggregate,
                    "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIAnnStyleAggregate, QorAnnCoreFeatureStyleAggregate)
