// The core's 2D templates and what they answer; the marker of sheet stream instances.
#include "QorVynCoreTemplates.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheetStreamInstance.h"
#include "QorIVynTemplateLibraryAccess.h"
#include "QorPLMSession.h"
#include "VynCoreParams.h"

#include <cstring>
#include <string>

// A bare comma-separated list, so the same macro fills the braces of the loop in
// IsTemplateLateType and the trailing arguments of QOR_IMPLEMENT_CLASS. A late type added here
// therefore becomes creatable and gets the three template extensions together. Each entry has to
// start with "PCCMem", because FeatureTypeOf cuts that many characters off without looking at
// them.
#define QOR_CORE_TEMPLATE_TYPES \
  "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate", "PCCMemVYNDetailTemplate"

QOR_DEFINE_INTERFACE(QorIVynTemplateLibraryAccess, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x8A4B0201u, 0x4256, 0x4B52, {0x91, 0x2E, 0x04, 0x00, 0x00, 0x00, 0x02, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynTemplateLibraryAccess)
QOR_DEFINE_INTERFACE(QorIVynCoreSheetStreamInstance, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x8A4B0202u, 0x4256, 0x4B52, {0x91, 0x2E, 0x04, 0x00, 0x00, 0x00, 0x02, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynCoreSheetStreamInstance)

namespace {

/// A core component that is a kind of its late type, and knows its template library.
class QorCoreTemplateComponent final : public QorCoreComponent {
 public:
  // The component's own late type is tested first, which lets one C++ class stand for four
  // template kinds. A null name skips that comparison and is left to the base class.
  int IsAKindOf(const char* iName) const override {
    if (iName && LateType() == iName) return 1;
    return QorCoreComponent::IsAKindOf(iName);
  }
  // Weak reference: the template does not keep its library alive, and whoever sets the library has
  // to hold it.
  QorBaseUnknown_WR library;
};

// Goes through GetImpl() so that a handle on an extension still leads to the component behind it.
// Objects of another class give null from the dynamic_cast, which callers turn into E_INVALIDARG
// or an empty handle.
QorCoreTemplateComponent* TemplateOf(QorBaseUnknown* iObject) {
  return iObject ? dynamic_cast<QorCoreTemplateComponent*>(iObject->GetImpl()) : nullptr;
}

// Lets an extension reach its component's state; the extensions are stateless, so everything they
// answer is read through here on each call.
QorCoreTemplateComponent* Template(const QorBaseUnknown* iExtension) { return TemplateOf(iExtension->GetImpl()); }

/// "PCCMemVYNTextTemplate" -> "VYNTextTemplate".
std::string FeatureTypeOf(const std::string& iLateType) { return iLateType.substr(std::strlen("PCCMem")); }

}  // namespace

// Whole names are compared, case included, so "VYNTextTemplate" without its prefix is refused.
bool QorVynCoreTemplates::IsTemplateLateType(const char* iLateType) {
  if (!iLateType) return false;
  for (const char* lateType : {QOR_CORE_TEMPLATE_TYPES})
    if (std::strcmp(lateType, iLateType) == 0) return true;
  return false;
}

QorBaseUnknown_var QorVynCoreTemplates::CreateTemplate(const char* iLateType) {
  // This check also protects FeatureTypeOf: substr throws when the start position lies past the
  // end of the string, and accepted names are longer than the prefix.
  if (!IsTemplateLateType(iLateType)) return QorBaseUnknown_var();
  auto* component = new QorCoreTemplateComponent;
  if (!component) return QorBaseUnknown_var();
  // Uses the current session directly, so one must exist before a template is created.
  QorBaseUnknown_var handle = QorPLMSession::Current()->Adopt(component, QorPLMKind::Reference, iLateType);
  // The label is read after adoption and names the parts: "TextTemplate.1" gives
  // "TextTemplate.1.FeatCont" and "TextTemplate.1.Feature".
  const std::string label = QorOMRecorder::Label(handle);
  QorBaseUnknown_var container =
      QorFeatObject::CreateContainer("QorVynFeatCont", handle, (label + ".FeatCont").c_str());
  QorFeatObject* box = QorFeatObject::Of(container);
  if (!box) return QorBaseUnknown_var();
  QorBaseUnknown_var feature =
      QorFeatObject::CreateFeature(FeatureTypeOf(iLateType).c_str(), "Template", (label + ".Feature").c_str());
  if (!feature) return QorBaseUnknown_var();
  // Membership and slot are both needed: RemoveTemplateFeature takes the feature out as a member,
  // while TemplateFeatureOf finds it through the slot.
  box->AddMember(feature);
  box->SetSlot("Template", feature);
  // Attached last, so the component never carries a container that still lacks its feature.
  component->SetOwnContainer(container);
  return handle;
}

// An empty handle can mean that the object is no template, that it has no container, or that its
// feature was removed.
QorBaseUnknown_var QorVynCoreTemplates::TemplateFeatureOf(QorBaseUnknown* iTemplate) {
  QorCoreTemplateComponent* t = TemplateOf(iTemplate);
  QorFeatObject* box = t ? QorFeatObject::Of(t->GetOwnContainer()) : nullptr;
  return box ? box->GetSlot("Template") : QorBaseUnknown_var();
}

HRESULT QorVynCoreTemplates::RemoveTemplateFeature(QorBaseUnknown* iTemplate) {
  QorCoreTemplateComponent* t = TemplateOf(iTemplate);
  QorFeatObject* box = t ? QorFeatObject::Of(t->GetOwnContainer()) : nullptr;
  if (!box) return E_INVALIDARG;
  QorBaseUnknown_var feature = box->GetSlot("Template");
  // An empty slot is reported as S_FALSE, so a repeated removal is harmless and can be told apart
  // from an object that is no template.
  if (!feature) return S_FALSE;
  return box->RemoveMember(feature);
}

// Only the template argument is checked; the library may be any object, and null clears the link.
HRESULT QorVynCoreTemplates::SetTemplateLibrary(QorBaseUnknown* iTemplate, QorBaseUnknown* iLibraryOrNull) {
  QorCoreTemplateComponent* t = TemplateOf(iTemplate);
  if (!t) return E_INVALIDARG;
  t->library = iLibraryOrNull;
  return S_OK;
}

// ---- what templates answer ------------------------------------------------------------------------

class QorCoreTemplateFeatContAccessExt : public QorIVynCoreFeatContAccess {
  QOR_DECLARE_CLASS(QorCoreTemplateFeatContAccessExt)
 public:
  QorIContainer_var GetFeatContainer() override {
    QorCoreTemplateComponent* t = Template(this);
    return t ? QorIContainer_var(t->GetOwnContainer()) : QorIContainer_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreTemplateFeatContAccessExt, TypeOfClass_StatelessExtension, QorIVynCoreFeatContAccess,
                    QOR_CORE_TEMPLATE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreFeatContAccess, QorCoreTemplateFeatContAccessExt)

class QorCoreTemplateStreamFeatContExt : public QorIVynCoreViewStreamFeatContAccess {
  QOR_DECLARE_CLASS(QorCoreTemplateStreamFeatContExt)
 public:
  HRESULT GetViewStreamFeatContainer(QorIContainer_var& oContainer, const VynFeatContInfo& iDescription) override {
    // Cleared before any test, so a caller reusing its handle does not keep the container of an
    // earlier call when this one fails or returns S_FALSE.
    oContainer = nullptr;
    QorCoreTemplateComponent* t = Template(this);
    if (!t) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetViewStreamFeatContainer.ShouldFail()) return E_FAIL;
    // Two descriptions lead to the container: the general VIEW_FEATCONT and the template's own
    // container info. Another one is not an error, just S_FALSE with an empty handle.
    if (iDescription != VynCoreParams::VIEW_FEATCONT && iDescription != t->GetContainerInfo()) return S_FALSE;
    oContainer = QorIContainer_var(t->GetOwnContainer());
    return oContainer ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreTemplateStreamFeatContExt, TypeOfClass_StatelessExtension,
                    QorIVynCoreViewStreamFeatContAccess, QOR_CORE_TEMPLATE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewStreamFeatContAccess, QorCoreTemplateStreamFeatContExt)

class QorCoreTemplateLibraryAccessExt : public QorIVynTemplateLibraryAccess {
  QOR_DECLARE_CLASS(QorCoreTemplateLibraryAccessExt)
 public:
  QorBaseUnknown_var GetTemplateLibrary() override {
    QorCoreTemplateComponent* t = Template(this);
    return t ? t->library.Get() : QorBaseUnknown_var();
  }
  HRESULT GetTemplateFeature(QorBaseUnknown_var& oFeature, int iRank) override {
    oFeature = nullptr;
    if (!Template(this)) return E_UNEXPECTED;
    // A template has a single feature, so 0 is the one valid rank.
    if (iRank != 0) return E_INVALIDARG;
    oFeature = QorVynCoreTemplates::TemplateFeatureOf(GetImpl());
    return oFeature ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreTemplateLibraryAccessExt, TypeOfClass_StatelessExtension, QorIVynTemplateLibraryAccess,
                    QOR_CORE_TEMPLATE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynTemplateLibraryAccess, QorCoreTemplateLibraryAccessExt)

// ---- sheet stream instances ---------------------------------------------------------------------

class QorCoreSheetStreamInstanceExt : public QorIVynCoreSheetStreamInstance {
  // Declares no method of its own: being able to obtain the interface is the whole answer.
  QOR_DECLARE_CLASS(QorCoreSheetStreamInstanceExt)
};
QOR_IMPLEMENT_CLASS(QorCoreSheetStreamInstanceExt, TypeOfClass_StatelessExtension, QorIVynCoreSheetStreamInstance,
                    "PCCMemVYNBackgroundViewRepInstance")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreSheetStreamInstance, QorCoreSheetStreamInstanceExt)
