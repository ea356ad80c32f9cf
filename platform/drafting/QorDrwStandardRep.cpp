#include "QorDrwStandardRep.h"

#include "QorCoreComponent.h"
#include "QorDrwStandard.h"
#include "QorDrwStandardCatalog.h"
#include "QorIDrwStandard.h"
#include "QorIRyxStyleManager.h"
#include "QorPLMSession.h"

QorMetaClass* QorDrwVynStandardKind::MetaObject() {
  static std::atomic<QorMetaClass*> cache{nullptr};
  if (QorMetaClass* meta = cache.load(std::memory_order_acquire)) return meta;
  static const char* const lateTypes[] = {"QorNull"};
  return QorOMBuildClassMeta(cache, "VynStandard", TypeOfClass_Implementation, &QorPLMComponent::MetaObject, lateTypes,
                             1, "QorDrafting", sizeof(QorPLMComponent));
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorDrwStandardRep, TypeOfClass_Implementation, QorDrwVynStandardKind, "QorNull")

const char* const QorDrwStandardRep::kLateType = "PCCMemVYNStandardRep";
const char* const QorDrwStandardRep::kInstanceLateType = "PCCMemVYNStandardRepInstance";

QorBaseUnknown_var QorDrwStandardRep::Create(QorPLMSession& session, const QorUnicodeString& standardName,
                                             int version, const char* label) {
  auto* rep = new QorDrwStandardRep;
  if (!rep) return nullptr;
  rep->m_standardName = standardName;
  rep->m_standardVersion = version;
  return session.Adopt(rep, QorPLMKind::RepReference, kLateType, label);
}

QorDrwStandardRep* QorDrwStandardRep::Of(QorBaseUnknown* object) {
  return dynamic_cast<QorDrwStandardRep*>(QorPLMComponent::Of(object));
}

// ---- the standard side of a standard representation --------------------------------------------

/// Answers the standard interfaces on standard representations, from the standard they carry.
class QorDrwStandardRepExtIRyxStandard : public QorIRyxStandard {
  QOR_DECLARE_CLASS(QorDrwStandardRepExtIRyxStandard)
 public:
  HRESULT GetStandardName(QorUnicodeString& oName) override {
    QorDrwStandardRep* rep = QorDrwStandardRep::Of(GetImpl());
    if (!rep) return E_UNEXPECTED;
    oName = rep->StandardName();
    return S_OK;
  }
  HRESULT GetStandardVersion(int& oVersion) override {
    QorDrwStandardRep* rep = QorDrwStandardRep::Of(GetImpl());
    if (!rep) return E_UNEXPECTED;
    if (rep->StandardVersion() != -1) {
      oVersion = rep->StandardVersion();
      return S_OK;
    }
    QorDrwStandardDefinition definition;
    if (!QorDrwStandardCatalog::Find(rep->StandardName(), definition)) return E_FAIL;
    oVersion = definition.Version;
    return S_OK;
  }
  int GetSheetFormatCount() {
    QorDrwStandardRep* rep = QorDrwStandardRep::Of(GetImpl());
    return rep ? QorDrwCountSheetFormats(rep->StandardName()) : 0;
  }
  int GetSheetStyleCount() {
    QorDrwStandardRep* rep = QorDrwStandardRep::Of(GetImpl());
    return rep ? QorDrwCountSheetStyles(rep->StandardName()) : 0;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwStandardRepExtIRyxStandard, TypeOfClass_StatelessExtension, QorIRyxStandard,
                    "PCCMemVYNStandardRep")
QOR_PLATFORM_REGISTER_BOA(QorIRyxStandard, QorDrwStandardRepExtIRyxStandard)
QOR_PLATFORM_REGISTER_TIE(QorIDrwStandard, QorDrwStandardRepExtIRyxStandard)
QOR_PLATFORM_REGISTER_TIE(QorIRyxStyleManager, QorDrwStandardRepExtIRyxStandard)

// ---- links ---------------------------------------------------------------------------------------

QorBaseUnknown_var QorDrwStandardLinks::GetStandardRep(QorBaseUnknown* object) {
  QorCoreComponent* component = QorCoreComponent::Of(object);
  if (!component) return nullptr;
  if (QorBaseUnknown_var linked = component->GetStandardRepLink(); QorDrwStandardRep::Of(linked)) return linked;
  if (QorBaseUnknown_var given = component->GetStandard(); QorDrwStandardRep::Of(given)) return given;
  return nullptr;
}

HRESULT QorDrwStandardLinks::SetStandardRep(QorBaseUnknown* object, QorBaseUnknown* standardRep) {
  QorCoreComponent* component = QorCoreComponent::Of(object);
  if (!component) return E_INVALIDARG;
  if (standardRep && !QorDrwStandardRep::Of(standardRep)) return E_INVALIDARG;
  component->SetStandardRepLink(standardRep ? static_cast<QorBaseUnknown*>(QorDrwStandardRep::Of(standardRep)) : nullptr);
  return S_OK;
}

// A standard representation is a stream representation that carries a standard: its late types
// take the registrations of streams and stream instances (navigation, core streams) as their own.
QOR_OM_STATIC_REGISTRATION(QorOMRuntime::DeclareLateTypeBase(QorDrwStandardRep::kLateType, "PCCMemVYNStream"))
QOR_OM_STATIC_REGISTRATION(QorOMRuntime::DeclareLateTypeBase(QorDrwStandardRep::kInstanceLateType,
                                                             "PCCMemVYNStreamInstance"))
