// The session's extensions: the modeler's PLM interfaces and the client core's interfaces on the
// modeler kinds of components. They are registered on the kind bases that the session declares as
// late-type bases of every modeler late type ("QorPLMModelerEntity", "QorPLMModelerReference", ...),
// and honour the interfaces a component withholds.
#include "QorIAlias.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIPLMClientCoreEntity.h"
#include "QorIPLMClientCoreRepReference.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIPLMComponent.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPLMRepReference.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMInternal.h"
#include "QorPLMTestSwitches.h"
#include "QorWithholdingComponent.h"

namespace {
QorPLMComponent* ComponentOf(const QorBaseUnknown* iExtension) { return QorPLMComponent::Of(iExtension->GetImpl()); }
}  // namespace

// ---- modeler PLM interfaces ---------------------------------------------------------------------

class QorPLMInstanceExt : public QorIVynPLMInstance {
  QOR_DECLARE_CLASS(QorPLMInstanceExt)
 public:
  QorBaseUnknown_var GetReference() override {
    QorPLMComponent* c = ComponentOf(this);
    return c ? c->GetReference() : QorBaseUnknown_var();
  }
  QorBaseUnknown_var GetFather() override {
    QorPLMComponent* c = ComponentOf(this);
    return c ? c->GetFather() : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorPLMInstanceExt, TypeOfClass_StatelessExtension, QorIVynPLMInstance, "QorPLMModelerInstance")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynPLMInstance, QorPLMInstanceExt)

class QorPLMReferenceExt : public QorIVynPLMReference {
  QOR_DECLARE_CLASS(QorPLMReferenceExt)
 public:
  HRESULT ListChildren(int iCoreType, QorListValQorBaseUnknown_var& ioChildren) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::ListChildren.ShouldFail()) return E_FAIL;
    c->ListChildren(iCoreType, ioChildren);
    return S_OK;
  }
  HRESULT ListInstances(QorListValQorBaseUnknown_var& ioInstances) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::ListInstances.ShouldFail()) return E_FAIL;
    c->ListInstances(ioInstances);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMReferenceExt, TypeOfClass_StatelessExtension, QorIVynPLMReference, "QorPLMModelerReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynPLMReference, QorPLMReferenceExt)

class QorPLMEntityExt : public QorIVynPLMEntity {
  QOR_DECLARE_CLASS(QorPLMEntityExt)
 public:
  QorBaseUnknown_var GetPLMComponent() override {
    QorPLMComponent* c = ComponentOf(this);
    return c ? c->GetPLMComponent() : QorBaseUnknown_var();
  }
  int GetCoreType() override {
    QorPLMComponent* c = ComponentOf(this);
    return c ? c->CoreType() : QorPLMCoreType::Reference;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMEntityExt, TypeOfClass_StatelessExtension, QorIVynPLMEntity, "QorPLMModelerEntity")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynPLMEntity, QorPLMEntityExt)

class QorPLMAliasExt : public QorIAlias {
  QOR_DECLARE_CLASS(QorPLMAliasExt)
 public:
  QorUnicodeString GetAlias() override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return QorUnicodeString();
    QorUnicodeString name;
    if (c->GetAttribute("PLM_ExternalID", name)) return name;
    return QorUnicodeString(QorOMRecorder::Label(c).c_str());
  }
};
QOR_IMPLEMENT_CLASS(QorPLMAliasExt, TypeOfClass_StatelessExtension, QorIAlias, "QorPLMModelerEntity")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIAlias, QorPLMAliasExt)

class QorPLMRepReferenceExt : public QorIVynPLMRepReference {
  QOR_DECLARE_CLASS(QorPLMRepReferenceExt)
 public:
  int IsLoaded() override { return ComponentOf(this) ? 1 : 0; }
  HRESULT PrepareRepresentation(int iMode) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::PrepareRepresentation.ShouldFail()) return E_FAIL;
    c->SetLastPreparation(iMode);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMRepReferenceExt, TypeOfClass_StatelessExtension, QorIVynPLMRepReference,
                    "QorPLMModelerRepReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynPLMRepReference, QorPLMRepReferenceExt)

// ---- client core ------------------------------------------------------------------------------

class QorPLMClientCoreEntityExt : public QorIPLMClientCoreEntity {
  QOR_DECLARE_CLASS(QorPLMClientCoreEntityExt)
 public:
  HRESULT GetPLMIdentifier(QorUnicodeString& oIdentifier) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    oIdentifier = c->Identifier();
    return S_OK;
  }
  HRESULT GetPLMTypeName(QorUnicodeString& oType) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    oType = c->LateType();
    return S_OK;
  }
  int IsInSession() override {
    QorPLMComponent* c = ComponentOf(this);
    return c && c->IsLoadedInSession() ? 1 : 0;
  }
  HRESULT SetNavigationContext(void* iFirst, void* iSecond) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::SetNavigationContext.ShouldFail()) return E_FAIL;
    c->SetLastNavigation(iFirst, iSecond);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMClientCoreEntityExt, TypeOfClass_StatelessExtension, QorIPLMClientCoreEntity,
                    "QorPLMModelerEntity")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMClientCoreEntity, QorPLMClientCoreEntityExt)

class QorPLMClientCoreRepReferenceExt : public QorIPLMClientCoreRepReference {
  QOR_DECLARE_CLASS(QorPLMClientCoreRepReferenceExt)
 public:
  HRESULT GetUpdateStatus(QorUnicodeString& oStatus) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::GetUpdateStatus.ShouldFail()) return E_FAIL;
    oStatus = c->UpdateStatus();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMClientCoreRepReferenceExt, TypeOfClass_StatelessExtension, QorIPLMClientCoreRepReference,
                    "QorPLMModelerRepReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMClientCoreRepReference, QorPLMClientCoreRepReferenceExt)

class QorPLMClientCoreSpecializedEntityExt : public QorIPLMClientCoreSpecializedEntity {
  QOR_DECLARE_CLASS(QorPLMClientCoreSpecializedEntityExt)
 public:
  HRESULT GetSpecializedType(QorUnicodeString& oType) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    oType = c->LateType();
    return S_OK;
  }
  HRESULT LookupByKeyText(const QorUnicodeString& iText, QorBaseUnknown*& oObject) override {
    oObject = nullptr;
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::LookupByKeyText.ShouldFail()) return E_FAIL;
    if (!QorPLMIsDeclaredKeyText(iText)) return E_FAIL;
    QorBaseUnknown_var target = c->GetLookupTarget();
    if (!target) return S_FALSE;
    oObject = target.Get();
    oObject->AddRef();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMClientCoreSpecializedEntityExt, TypeOfClass_StatelessExtension,
                    QorIPLMClientCoreSpecializedEntity, "QorPLMModelerReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMClientCoreSpecializedEntity, QorPLMClientCoreSpecializedEntityExt)

class QorPLMComponentExt : public QorIPLMComponent {
  QOR_DECLARE_CLASS(QorPLMComponentExt)
 public:
  HRESULT GetAdpID(QorIAdpPLMIdentificator_var& oIdentifier) override {
    oIdentifier = nullptr;
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (QorPLMTestSwitches::GetAdpID.ShouldFail()) return E_FAIL;
    oIdentifier = QorPLMMakeIdentificatorOf(c);
    return oIdentifier ? S_OK : E_FAIL;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMComponentExt, TypeOfClass_StatelessExtension, QorIPLMComponent, "QorPLMModelerEntity")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMComponent, QorPLMComponentExt)

class QorPLMRepFormatManagementExt : public QorIOmbRepRefFormatManagement {
  QOR_DECLARE_CLASS(QorPLMRepFormatManagementExt)
 public:
  HRESULT GenerateStream(const QorOmbLoadableDataUniqueKey* iKey, const QorUnicodeString& iFormat, int, int) override {
    QorPLMComponent* c = ComponentOf(this);
    if (!c) return E_UNEXPECTED;
    if (!iKey) return E_INVALIDARG;
    if (QorPLMTestSwitches::GenerateStream.ShouldFail()) return E_FAIL;
    const std::string request = iKey->GetKeyName().str() + "/" + iKey->GetFormat().str() + "/" + iFormat.str();
    c->AddGeneratedStream(request);
    QorOMRecorder::Record("stream", "GenerateStream(" + QorOMRecorder::Label(c) + ", " + iKey->GetKeyName().str() +
                                        ", " + iKey->GetFormat().str() + ", " + iFormat.str() + ")");
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMRepFormatManagementExt, TypeOfClass_StatelessExtension, QorIOmbRepRefFormatManagement,
                    "QorPLMModelerRepReference")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIOmbRepRefFormatManagement, QorPLMRepFormatManagementExt)
