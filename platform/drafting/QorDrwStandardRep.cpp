#include "QorDrwStandardRep.h"

#include "QorCoreComponent.h"
#include "QorDrwStandard.h"
#include "QorDrwStandardCatalog.h"
#include "QorIDrwStandard.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIRyxStyleManager.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"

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

void QorDrwStandardRep::DeclareLateTypeBases() {
  // A standard representation is a view stream that carries a standard: its late types take the
  // registrations of view streams and their instances (navigation, PLM) as their own. The session
  // declares a late type's base when it adopts a component of it, so this is done again after every
  // component the drafting libraries put into a session.
  QorOMRuntime::DeclareLateTypeBase("PCCMemVYNViewStream", "QorPLMModelerRepReference");
  QorOMRuntime::DeclareLateTypeBase("PCCMemVYNViewStreamInstance", "QorPLMModelerRepInstance");
  QorOMRuntime::DeclareLateTypeBase(kLateType, "PCCMemVYNViewStream");
  QorOMRuntime::DeclareLateTypeBase(kInstanceLateType, "PCCMemVYNViewStreamInstance");
}

QorBaseUnknown_var QorDrwStandardRep::Create(QorPLMSession& session, const QorUnicodeString& standardName, int version,
                                             const char* label) {
  auto* rep = new QorDrwStandardRep;
  if (!rep) return nullptr;
  rep->m_standardName = standardName;
  rep->m_standardVersion = version;
  QorBaseUnknown_var handle = session.Adopt(rep, QorPLMKind::RepReference, kLateType, label);
  DeclareLateTypeBases();
  return handle;
}

QorBaseUnknown_var QorDrwStandardRep::Instantiate(QorPLMSession& session, QorBaseUnknown* standardRep,
                                                  QorBaseUnknown* father, const char* label) {
  if (!Of(standardRep)) return nullptr;
  QorBaseUnknown_var instance = session.CreateRepInstance(kInstanceLateType, standardRep, father, label);
  DeclareLateTypeBases();
  return instance;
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
  HRESULT GetParameterValue(const char* iName, double& oValue, int) override {
    QorDrwStandardRep* rep = QorDrwStandardRep::Of(GetImpl());
    if (!rep) return E_UNEXPECTED;
    return QorDrwStandardParameters::GetValue(rep->StandardName(), iName, oValue);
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

// Its meta object is of the kind "VynStandard" too, so that the standard interface pointer and its
// implementation object answer that kind alike.
QOR_IMPLEMENT_CLASS(QorDrwStandardRepExtIRyxStandard, TypeOfClass_StatelessExtension, QorDrwVynStandardKind,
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
  component->SetStandardRepLink(standardRep ? static_cast<QorBaseUnknown*>(QorDrwStandardRep::Of(standardRep))
                                            : nullptr);
  return S_OK;
}

// ---- the client-core side of standard-representation instances ------------------------------------

/// Instances of standard representations are specialised entities of the client core too, so that a
/// transaction can delete them.
class QorDrwStandardRepInstanceExtIPLMClientCoreSpecializedEntity : public QorIPLMClientCoreSpecializedEntity {
  QOR_DECLARE_CLASS(QorDrwStandardRepInstanceExtIPLMClientCoreSpecializedEntity)
 public:
  HRESULT GetSpecializedType(QorUnicodeString& oType) override {
    oType = QorDrwStandardRep::kInstanceLateType;
    return S_OK;
  }
  HRESULT LookupByKeyText(const QorUnicodeString&, QorBaseUnknown*& oObject) override {
    oObject = nullptr;
    return E_FAIL;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwStandardRepInstanceExtIPLMClientCoreSpecializedEntity, TypeOfClass_StatelessExtension,
                    QorIPLMClientCoreSpecializedEntity, "PCCMemVYNStandardRepInstance")
QOR_PLATFORM_REGISTER_BOA(QorIPLMClientCoreSpecializedEntity,
                          QorDrwStandardRepInstanceExtIPLMClientCoreSpecializedEntity)

// ---- the standard representation of a new annotation set ---------------------------------------

namespace {
// An annotation set built with a standard gets, as its representation, an instance of that
// standard's representation: the given one, or a new one carrying the given standard object.
QorBaseUnknown_var InstantiateStandardOfAnnotationSet(QorBaseUnknown* iStandard, QorBaseUnknown* iAnnotationSet) {
  QorPLMComponent* set = QorPLMComponent::Of(iAnnotationSet);
  if (!set || !set->Session() || !iStandard) return nullptr;
  QorPLMSession& session = *set->Session();
  QorBaseUnknown_var representation;
  if (QorDrwStandardRep::Of(iStandard)) {
    representation = iStandard;
  } else {
    QorIRyxStandard_var standard(iStandard);
    if (!standard) return nullptr;
    QorUnicodeString name;
    int version = -1;
    if (FAILED(standard->GetStandardName(name)) || FAILED(standard->GetStandardVersion(version))) return nullptr;
    representation = QorDrwStandardRep::Create(session, name, version);
  }
  return QorDrwStandardRep::Instantiate(session, representation, iAnnotationSet);
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(
    QorVynCoreAnnotationSetFactory::SetStandardRepresentationMaker(&InstantiateStandardOfAnnotationSet))
