/*
 * Gives PLM components a name that can be read and written through QorIHvlObject, and lets the
 * knowledge services make standard representations. The name lives in the component's attribute
 * "V_Name", so the extension itself keeps no state. The maker is registered at load under
 * "VYNStandardRep" and works in whichever session is current when it is called.
 */
#include "QorDrwKnowledgeObjects.h"

#include "QorDrwStandardRep.h"
#include "QorHvlKnowledgeServices.h"
#include "QorIHvlObject.h"
#include "QorKBEObjects.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorZebKBENewAttributes.h"

QorFailureSwitch QorDrwKnowledgeTestSwitches::SetName("QorIHvlObject::SetName");

namespace {

class QorDrwPLMObjectExtIHvlObject : public QorIHvlObject {
  QOR_DECLARE_CLASS(QorDrwPLMObjectExtIHvlObject)
 public:
  // An object that is no PLM component gives an empty name, as there is no result to report it.
  QorUnicodeString GetName() override {
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    QorUnicodeString name;
    if (c) c->GetAttribute("V_Name", name);
    return name;
  }
  HRESULT SetName(const QorUnicodeString& iName) override {
    QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
    if (!c) return E_UNEXPECTED;
    // Tested before the attribute is written, so a forced failure leaves the old name in place.
    if (QorDrwKnowledgeTestSwitches::SetName.ShouldFail()) return E_FAIL;
    c->SetAttribute("V_Name", iName);
    return S_OK;
  }
};

// A basic standard representation in the current session, carrying the standard that the
// attribute "Standard" of the knowledge instance names.
QorBaseUnknown_var MakeStandardRep(QorIType*, QorIInstance* iAttributes) {
  QorKBEInstance* attributes = QorKBEInstance::Of(iAttributes);
  QorIValue_var standard;
  if (!attributes || !attributes->GetDynamicAttribute(QorZebKBENewAttributes::ZEB_STANDARD, standard) || !standard)
    return nullptr;
  QorPLMSession* session = QorPLMSession::Current();
  if (!session) return nullptr;
  return QorDrwStandardRep::Create(*session, standard->AsString());
}

// The comma expression turns the registration into an initializer, which makes it run at load.
const bool kMakerRegistered =
    (QorHvlPLMObjectOperationsServices::RegisterMaker("VYNStandardRep", &MakeStandardRep), true);

}  // namespace

QOR_IMPLEMENT_CLASS(QorDrwPLMObjectExtIHvlObject, TypeOfClass_StatelessExtension, QorIHvlObject, "PCCMemVYNLayout",
                    "PCCMemVYNSheet", "PCCMemVYNSheetInstance", "PCCMemVYNView", "PCCMemVYNViewInstance",
                    "PCCMemVYNCapture", "PCCMemVYNCaptureInstance", "PCCMemVYNAnnotationSet", "PCCMemMBDView",
                    "PCCMemMBDViewInstance", "PCCMemVYNSupplementalGeometry", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYNShapeRep", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance",
                    "PCCMemVYNStandardRep")
QOR_PLATFORM_REGISTER_BOA(QorIHvlObject, QorDrwPLMObjectExtIHvlObject)
