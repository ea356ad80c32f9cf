// The client core's specialised entity of modeler instances: the children that a reference lists
// and reorders are handled as specialised entities (QorPLMClientCoreChildren).
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorPLMComponent.h"
#include "QorWithholdingComponent.h"

class QorPLMInstanceSpecializedEntityExt : public QorIPLMClientCoreSpecializedEntity {
  QOR_DECLARE_CLASS(QorPLMInstanceSpecializedEntityExt)
 public:
  HRESULT GetSpecializedType(QorUnicodeString& oType) override {
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    oType = c->LateType();
    return S_OK;
  }
  /// Key texts lead to references only: an instance answers E_FAIL and null.
  HRESULT LookupByKeyText(const QorUnicodeString&, QorBaseUnknown*& oObject) override {
    oObject = nullptr;
    return E_FAIL;
  }
};
QOR_IMPLEMENT_CLASS(QorPLMInstanceSpecializedEntityExt, TypeOfClass_StatelessExtension,
                    QorIPLMClientCoreSpecializedEntity, "QorPLMModelerInstance")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPLMClientCoreSpecializedEntity, QorPLMInstanceSpecializedEntityExt)
