#include "QorDrwRuntimeStandard.h"

#include "QorCoreComponent.h"
#include "QorDrwTestSwitches.h"
#include "QorIVynStandardRuntime.h"

#include <cstdlib>
#include <string>

namespace {
constexpr const char* kForcedResult = "StandardInfoResult";

// The component that holds the runtime standard of a representation: itself when it has one, else
// the reference that aggregates an instance of it.
QorCoreComponent* Holder(QorCoreComponent* representation) {
  if (!representation->GetStandardName().IsEmpty()) return representation;
  QorListValQorBaseUnknown_var instances;
  representation->ListInstances(instances);
  for (const QorBaseUnknown_var& instance : instances) {
    QorPLMComponent* plmInstance = QorPLMComponent::Of(instance);
    if (!plmInstance) continue;
    QorCoreComponent* owner = QorCoreComponent::Of(plmInstance->GetFather());
    if (owner && !owner->GetStandardName().IsEmpty()) return owner;
  }
  return nullptr;
}
}  // namespace

void QorDrwRuntimeStandard::ForceInfoResult(QorBaseUnknown* representation, HRESULT result) {
  if (QorPLMComponent* c = QorPLMComponent::Of(representation))
    c->SetAttribute(kForcedResult, QorUnicodeString(std::to_string(static_cast<long long>(result))));
}

void QorDrwRuntimeStandard::ClearInfoResult(QorBaseUnknown* representation) {
  if (QorPLMComponent* c = QorPLMComponent::Of(representation)) c->RemoveAttribute(kForcedResult);
}

/// The platform's runtime standard of a representation, over what the core keeps.
class QorDrwRepExtIVynStandardRuntime : public QorIVynStandardRuntime {
  QOR_DECLARE_CLASS(QorDrwRepExtIVynStandardRuntime)
 public:
  HRESULT GetStandardInfo(QorUnicodeString& oName, int& oNumber) override {
    QorCoreComponent* c = QorCoreComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    QorUnicodeString text;
    if (c->GetAttribute(kForcedResult, text)) return static_cast<HRESULT>(std::atoll(text.ConvertToChar()));
    QorCoreComponent* holder = Holder(c);
    if (!holder) return E_FAIL;
    oName = holder->GetStandardName();
    oNumber = holder->GetStandardVersion();
    return S_OK;
  }
  HRESULT SetStandardInfo(const QorUnicodeString& name, int number) override {
    QorCoreComponent* c = QorCoreComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    if (QorDrwTestSwitches::SetStandardInfo.ShouldFail()) return E_FAIL;
    c->SetStandardRuntime(name, number);
    return S_OK;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwRepExtIVynStandardRuntime, TypeOfClass_StatelessExtension, QorIVynStandardRuntime,
                    "PCCMemVYNBackgroundViewRep", "PCCMemVYNViewStream", "PCCMemVYNShapeRep", "PCCMemVYNStream")
QOR_PLATFORM_REGISTER_BOA(QorIVynStandardRuntime, QorDrwRepExtIVynStandardRuntime)
