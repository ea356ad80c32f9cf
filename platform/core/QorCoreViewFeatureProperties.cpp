// What core view features answer besides their core data: their version, their view name and its
// parameter, their graphic properties, and the attributes their type declares. Also the identifiers
// of the 3D-position and view-name interfaces.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorExtIVisProperties.h"
#include "QorFeatAttributes.h"
#include "QorIViewNameOwner.h"
#include "QorIVynCoreView.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorWithholdingComponent.h"

#define QOR_CORE_FEATURE_IID(n)                                                          \
  {                                                                                      \
    0x7C2F5000u + (n), 0x4732, 0x4705, { 0x9C, 0x22, 0x05, 0x00, 0x00, 0x00, 0x00, (n) } \
  }

QOR_DEFINE_INTERFACE(QorIVynView3DPosition, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_FEATURE_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynView3DPosition)
QOR_DEFINE_INTERFACE(QorIVynView3DPositionPrivate, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_FEATURE_IID(0x02))
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynView3DPositionPrivate)
QOR_DEFINE_INTERFACE(QorIVynView3DPositionListener, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_FEATURE_IID(0x03))
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynView3DPositionListener)
QOR_DEFINE_INTERFACE(QorIViewName, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_FEATURE_IID(0x04))
QOR_PLATFORM_REGISTER_INTERFACE(QorIViewName)
QOR_DEFINE_INTERFACE(QorIViewNameOwner, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_CORE_FEATURE_IID(0x05))
QOR_PLATFORM_REGISTER_INTERFACE(QorIViewNameOwner)

// ---- attributes of core view features -------------------------------------------------------------

// The link to the component a view presents, kept on its authored view (the core view feature).
QOR_OM_STATIC_REGISTRATION(QorFeatAttributeCatalog::Declare("QorVynCoreViewFeature", "RepresentedComponent",
                                                            QorSpecAttrKind::ExternalLink))
QOR_OM_STATIC_REGISTRATION(QorFeatAttributeCatalog::Declare("QorVynCoreCaptureFeature", "RepresentedComponent",
                                                            QorSpecAttrKind::ExternalLink))
QOR_OM_STATIC_REGISTRATION(QorFeatAttributeCatalog::Declare("QorVynCoreMBDViewFeature", "RepresentedComponent",
                                                            QorSpecAttrKind::ExternalLink))

// ---- version ----------------------------------------------------------------------------------------

/// The version number of a view kept on its core view feature (0 at creation).
class QorCoreFeatureVersionExt : public QorIVynVersion {
  QOR_DECLARE_CLASS(QorCoreFeatureVersionExt)
 public:
  HRESULT SetVersion(int iVersion) override {
    QorCoreTrace("SetVersion", GetImpl(), std::to_string(iVersion));
    if (QorCoreTestSwitches::SetVersion.ShouldFail()) return E_FAIL;
    m_version = iVersion;
    return S_OK;
  }
  HRESULT GetVersion(int& oVersion) override {
    oVersion = m_version;
    return S_OK;
  }

 private:
  int m_version = 0;
};
QOR_IMPLEMENT_CLASS(QorCoreFeatureVersionExt, TypeOfClass_DataExtension, QorIVynVersion, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynVersion, QorCoreFeatureVersionExt)

// ---- view name ------------------------------------------------------------------------------------------

/// A view name: a component of its own held by its owner.
class QorCoreViewName : public QorIViewName {
  QOR_DECLARE_CLASS(QorCoreViewName)
 public:
  HRESULT GetText(QorUnicodeString& oText) override {
    oText = m_text;
    return S_OK;
  }
  HRESULT SetText(const QorUnicodeString& iText) override {
    m_text = iText;
    return S_OK;
  }

 private:
  QorUnicodeString m_text;
};
QOR_IMPLEMENT_CLASS(QorCoreViewName, TypeOfClass_Implementation, QorIViewName, "QorNull")

/// The knowledge parameter of a view name.
class QorCoreViewNameParameter : public QorIHvlParm {
  QOR_DECLARE_CLASS(QorCoreViewNameParameter)
 public:
  QorIValue_var GetValue() override { return nullptr; }
  HRESULT ValuateObject(QorBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT ValuateBoolean(QorHvl::Boolean) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(QorCoreViewNameParameter, TypeOfClass_Implementation, QorIHvlParm, "QorNull")

namespace {
template <class C, class I>
QorHandle<I> MakeComponent(const std::string& iLabel) {
  QorBaseUnknown* raw = C::CreateItself();
  if (!raw) return QorHandle<I>();
  QorHandle<I> handle(static_cast<C*>(raw));
  raw->Release();
  QorOMRecorder::SetLabel(raw, iLabel);
  return handle;
}
}  // namespace

/// The name of the view of a core view feature and its parameter, made on demand.
class QorCoreViewNameOwnerExt : public QorIViewNameOwner {
  QOR_DECLARE_CLASS(QorCoreViewNameOwnerExt)
 public:
  HRESULT CreateViewName(const QorUnicodeString& iText) override {
    if (m_name) return SUCCEEDED(m_name->SetText(iText)) ? S_FALSE : E_FAIL;
    std::string label = QorOMRecorder::Label(GetImpl());
    QorIViewName_var name = MakeComponent<QorCoreViewName, QorIViewName>(label + ".ViewName");
    QorIHvlParm_var parameter = MakeComponent<QorCoreViewNameParameter, QorIHvlParm>(label + ".ViewNameParameter");
    if (!name || !parameter) return E_FAIL;
    name->SetText(iText);
    m_name = name;
    m_parameter = parameter;
    return S_OK;
  }
  HRESULT DeleteViewName() override {
    if (!m_name) return S_FALSE;
    m_name = nullptr;
    m_parameter = nullptr;
    return S_OK;
  }
  QorIViewName_var GetViewName() override { return m_name; }
  QorIHvlParm_var GetViewNameParameter() override { return m_parameter; }
  HRESULT SetViewNameParameter(QorBaseUnknown* iParameter) override {
    QorIHvlParm_var parameter(iParameter);
    if (!parameter) return E_INVALIDARG;
    if (!m_name) return E_FAIL;
    m_parameter = parameter;
    return S_OK;
  }

 private:
  QorIViewName_var m_name;
  QorIHvlParm_var m_parameter;
};
QOR_IMPLEMENT_CLASS(QorCoreViewNameOwnerExt, TypeOfClass_DataExtension, QorIViewNameOwner, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIViewNameOwner, QorCoreViewNameOwnerExt)

// ---- graphic properties -------------------------------------------------------------------------------

/// The graphic properties of a view kept on its core view feature: the platform's standard ones.
class QorCoreFeatureVisPropertiesExt : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(QorCoreFeatureVisPropertiesExt)
};
QOR_IMPLEMENT_CLASS(QorCoreFeatureVisPropertiesExt, TypeOfClass_DataExtension, QorBaseUnknown, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVisProperties, QorCoreFeatureVisPropertiesExt)
