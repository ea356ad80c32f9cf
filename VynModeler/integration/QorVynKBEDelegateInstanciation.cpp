#include "integration/QorVynKBEDelegateInstanciation.h"

#include "factories/QorVynFactories.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "integration/QorVynAuthoringUndo.h"

#include "QorHvlKnowledgeServices.h"
#include "QorIAnnotatedComponent.h"
#include "QorIMBDView.h"
#include "QorIPLMComponent.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynSheet.h"
#include "QorIVynStandardRuntime.h"
#include "QorIVynStdLinkManagerOwner.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorInstanciationContext.h"
#include "QorMsgCatalog.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorZebKBENewAttributes.h"
#include "QorZebPLMComponentsToolbox.h"
#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorVynKBEDelegateInstanciation, TypeOfClass_Implementation, QorDelegateInstanciationAdapter,
                    "QorNull")
VYN_REGISTER_BOA(QorIDelegateInstanciation, QorVynKBEDelegateInstanciation)
VYN_REGISTER_CREATION_FUNCTION("QorVynKBEDelegateInstanciation", QorVynKBEDelegateInstanciation)

QOR_IMPLEMENT_CLASS(QorVYNTOQKBEDelegateInstanciation, TypeOfClass_Implementation, QorDelegateInstanciationAdapter,
                    "Qornull")
VYN_REGISTER_BOA(QorIDelegateInstanciation, QorVYNTOQKBEDelegateInstanciation)
VYN_REGISTER_CREATION_FUNCTION("QorVYNTOQKBEDelegateInstanciation", QorVYNTOQKBEDelegateInstanciation)

namespace {

// Names the object; a missing name or object is nothing to do.
HRESULT NameObject(QorBaseUnknown* iObject, const QorUnicodeString& iName) {
  if (iName.IsEmpty() || !iObject) return S_OK;
  QorIHvlObject_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(object->SetName(iName), "")) return E_UNEXPECTED;
  return S_OK;
}

void NameOrLog(QorBaseUnknown* iObject, const QorUnicodeString& iName) {
  if (FAILED(NameObject(iObject, iName))) VYN_FAILED_BOOL("Internal error");
}

// The object held by a named creation argument; null when there is none.
QorBaseUnknown_var ArgumentObject(QorInstanciationContext* iContext, const QorUnicodeString& iName) {
  if (VYN_NULL(iContext, "")) return nullptr;
  if (VYN_NULL(iContext->RetrieveProxy(), "NULL handler")) return nullptr;
  QorIValue_var value;
  if (FAILED(iContext->RetrieveArgument(-1, iName, value))) return nullptr;
  if (VYN_NULL(value, "NULL handler")) return nullptr;
  return value->AsObject();
}

bool IsaSortOf(QorIType* iType, const QorUnicodeString& iName, bool& oAnswer) {
  return !VYN_FAILED_HR(QorHvlTypeProtectedServices::IsaSortOf(iType, iName, oAnswer), "");
}

// Steps shared by every creation: a context whose proxy is a knowledge instance.
HRESULT CheckContext(QorInstanciationContext* iContext) {
  if (VYN_NULL(iContext, "")) return E_UNEXPECTED;
  if (!QorIInstance_var(iContext->RetrieveProxy())) return E_INVALIDARG;
  return S_OK;
}

HRESULT HandBack(QorBaseUnknown* iObject, QorIHvlObject_var& oNewObject) {
  QorIHvlObject_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
  oNewObject = object;
  return S_OK;
}

// The standard copy from a sheet to a new view: S_FALSE tells that the view takes the sheet's
// runtime standard (the sheet carries no standard representation of its own to share).
HRESULT CopyStandardRep(const QorIVynStdLinkManagerOwner_var& iFrom, const QorIVynStdLinkManagerOwner_var& iTo) {
  if (!iFrom || !iTo) return E_FAIL;
  return S_FALSE;
}

}  // namespace

// ---- layouts, sheets, views, symbol libraries -----------------------------------------------------

QorVynKBEDelegateInstanciation::QorVynKBEDelegateInstanciation() = default;
QorVynKBEDelegateInstanciation::~QorVynKBEDelegateInstanciation() = default;

HRESULT QorVynKBEDelegateInstanciation::Instanciate(const QorIHvlObject_var& iDestination,
                                                    const QorUnicodeString& iName, const QorUnicodeString& iTypeName,
                                                    QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext) {
  QorIType_var type;
  HRESULT hr = RetrieveTypeToInstanciate(iTypeName, type);
  if (VYN_FALSE(SUCCEEDED(hr) && type, "")) return E_INVALIDARG;
  const VynModelerTypeDescription* rows[] = {&VynModelerDefinitions::VYNLayout, &VynModelerDefinitions::VYNSheet,
                                             &VynModelerDefinitions::VYNAbstractView,
                                             &VynModelerDefinitions::VYNCatalog};
  for (int row = 0; row < 4; ++row) {
    bool match = false;
    if (!IsaSortOf(type, rows[row]->GetTypeName(), match)) return E_INVALIDARG;
    if (!match) continue;
    switch (row) {
      case 0:
        return CreateLayout(iDestination, iName, oNewObject, iContext);
      case 1:
        return CreateSheet(iDestination, iName, oNewObject, iContext);
      case 2:
        return CreateView(type, iDestination, iName, oNewObject, iContext);
      default:
        return CreateSymbolLibrary(iDestination, iName, oNewObject, iContext);
    }
  }
  return E_INVALIDARG;
}

HRESULT QorVynKBEDelegateInstanciation::CreateLayout(const QorIHvlObject_var& iDestination,
                                                     const QorUnicodeString& iName, QorIHvlObject_var& oNewObject,
                                                     QorInstanciationContext* iContext) {
  if (HRESULT hr = CheckContext(iContext); hr != S_OK) return hr;
  if (iDestination) return E_INVALIDARG;
  QorIVynLayoutFactory_var factory = QorVynFactories::VynLayoutFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIVynLayout_var layout = factory->BuildVynLayout();
  if (!layout) return E_FAIL;
  QorVynAuthoringUndo undo;
  undo.Reference(layout);
  NameOrLog(layout, iName);
  if (QorBaseUnknown_var set = ArgumentObject(iContext, VynModelerDefinitions::VYNAnnotationSet.GetTypeName())) {
    QorIVynPresentationSet_var presentations(layout);
    if (VYN_NULL(presentations, "NULL handler")) return E_UNEXPECTED;
    presentations->AddPresentedComponent(set);
  }
  HRESULT hr = HandBack(layout, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVynKBEDelegateInstanciation::CreateSheet(const QorIHvlObject_var& iDestination,
                                                    const QorUnicodeString& iName, QorIHvlObject_var& oNewObject,
                                                    QorInstanciationContext* iContext) {
  if (HRESULT hr = CheckContext(iContext); hr != S_OK) return hr;
  if (iDestination && !QorIVynLayout_var(iDestination)) return E_INVALIDARG;
  QorIVynSheetFactory_var factory = QorVynFactories::VynSheetFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorIVynSheet_var sheet = factory->BuildVynSheet();
  QorVynAuthoringUndo undo;
  undo.Reference(sheet);
  QorBaseUnknown_var made = QorBaseUnknown_var(sheet);
  if (iDestination) {
    if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
    QorIVynSheetInstanceFactory_var instanceFactory = QorVynFactories::VynSheetInstanceFactory(sheet, iDestination);
    if (VYN_NULL(instanceFactory, "NULL handler")) return E_UNEXPECTED;
    made = instanceFactory->BuildVynSheetInstance();
    undo.Instance(made);
  }
  if (!made || !QorIHvlObject_var(made)) return E_FAIL;
  NameOrLog(sheet, iName);
  HRESULT hr = HandBack(made, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVynKBEDelegateInstanciation::CreateView(QorIType* iType, const QorIHvlObject_var& iDestination,
                                                   const QorUnicodeString& iName, QorIHvlObject_var& oNewObject,
                                                   QorInstanciationContext* iContext) {
  if (HRESULT hr = CheckContext(iContext); hr != S_OK) return hr;
  bool isMBDView = false;
  if (!IsaSortOf(iType, "MBDView", isMBDView)) return E_INVALIDARG;
  if (isMBDView ? !QorIVynAnnotationSet_var(iDestination) : !QorIVynSheet_var(iDestination)) return E_INVALIDARG;
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorVynAuthoringUndo undo;
  QorBaseUnknown_var view;
  if (isMBDView) {
    QorIRyxElementWithStandard_var element(iDestination);
    if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
    QorIRyxStandard* raw = nullptr;
    element->GetStandard(&raw);
    QorIRyxStandard_var standard(raw);
    if (raw) raw->Release();
    if (VYN_NULL(standard, "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(factory->SetParamStandard(standard), "")) return E_UNEXPECTED;
    view = QorBaseUnknown_var(factory->BuildMBDView());
    if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
    undo.Reference(view);
  } else {
    view = QorBaseUnknown_var(factory->BuildVynView());
    if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
    undo.Reference(view);
    HRESULT hr = CopyStandardRep(QorIVynStdLinkManagerOwner_var(iDestination), QorIVynStdLinkManagerOwner_var(view));
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    if (hr == S_FALSE) {
      QorIVynStandardRuntime_var from(iDestination), to(view);
      if (VYN_NULL(from, "NULL handler") || VYN_NULL(to, "NULL handler")) return E_UNEXPECTED;
      QorUnicodeString standardName;
      int number = 0;
      if (VYN_FAILED_HR(from->GetStandardInfo(standardName, number), "")) return E_UNEXPECTED;
      if (VYN_FAILED_HR(to->SetStandardInfo(standardName, number), "")) return E_UNEXPECTED;
    }
  }
  QorIVynViewInstanceFactory_var instanceFactory = QorVynFactories::VynViewInstanceFactory(view, iDestination);
  if (VYN_NULL(instanceFactory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var instance = instanceFactory->BuildVynViewInstance();
  if (!instance || !QorIHvlObject_var(instance)) return E_FAIL;
  undo.Instance(instance);
  NameOrLog(view, iName);
  HRESULT hr = HandBack(instance, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVynKBEDelegateInstanciation::CreateSymbolLibrary(const QorIHvlObject_var& iDestination,
                                                            const QorUnicodeString& iName,
                                                            QorIHvlObject_var& oNewObject,
                                                            QorInstanciationContext* iContext) {
  if (HRESULT hr = CheckContext(iContext); hr != S_OK) return hr;
  if (iDestination) return E_INVALIDARG;
  QorIVynSymbolLibraryFactory_var factory = QorVynFactories::VynSymbolLibraryFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var library = factory->BuildVynSymbolLibrary();
  QorVynAuthoringUndo undo;
  undo.Reference(library);
  if (VYN_NULL(QorIVynSymbolReferenceSet_var(library), "NULL handler")) return E_UNEXPECTED;
  NameOrLog(library, iName);
  HRESULT hr = HandBack(library, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

// ---- annotation sets, captures, supplemental geometry ----------------------------------------------

QorVYNTOQKBEDelegateInstanciation::QorVYNTOQKBEDelegateInstanciation() = default;
QorVYNTOQKBEDelegateInstanciation::~QorVYNTOQKBEDelegateInstanciation() = default;

HRESULT QorVYNTOQKBEDelegateInstanciation::Instanciate(const QorIHvlObject_var& iDestination,
                                                       const QorUnicodeString& iName, const QorUnicodeString& iTypeName,
                                                       QorIHvlObject_var& oNewObject,
                                                       QorInstanciationContext* iContext) {
  if (HRESULT hr = CheckContext(iContext); hr != S_OK) return hr;
  QorIType_var type;
  HRESULT hr = RetrieveTypeToInstanciate(iTypeName, type);
  if (VYN_FALSE(SUCCEEDED(hr) && type, "")) return E_INVALIDARG;
  const VynModelerTypeDescription* rows[] = {&VynModelerDefinitions::VYNAnnotationSet,
                                             &VynModelerDefinitions::VYNCapture,
                                             &VynModelerDefinitions::VYNSupplementalGeometry};
  for (int row = 0; row < 3; ++row) {
    bool match = false;
    if (!IsaSortOf(type, rows[row]->GetTypeName(), match)) return E_INVALIDARG;
    if (!match) continue;
    if (row == 0) return CreateAnnotationSet(iDestination, iName, oNewObject, iContext);
    if (row == 1) return CreateCapture(iDestination, iName, oNewObject, iContext);
    return CreateSupplementalGeometry(iDestination, iName, oNewObject, iContext);
  }
  return E_INVALIDARG;
}

HRESULT QorVYNTOQKBEDelegateInstanciation::CreateAnnotationSet(const QorIHvlObject_var& iDestination,
                                                               const QorUnicodeString& iName,
                                                               QorIHvlObject_var& oNewObject,
                                                               QorInstanciationContext* iContext) {
  if (iDestination) return E_INVALIDARG;
  QorBaseUnknown* proxy = iContext->RetrieveProxy();
  QorIValue_var scale;
  if (SUCCEEDED(QorHvlObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, "V_ContextScale", scale)) && scale &&
      !scale->AsString().IsEmpty())
    QorHvlObjectAttrWriteServices::SetValueWithString(proxy, "V_Scale", scale->AsString());
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var set = QorBaseUnknown_var(factory->BuildVynAnnotationSet());
  QorVynAuthoringUndo undo;
  undo.Reference(set);
  QorIVynAnnotatedProductAccess_var access(set);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  NameOrLog(set, iName);
  QorBaseUnknown_var product = ArgumentObject(iContext, VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName());
  QorIPLMComponent_var component(product);
  if (VYN_NULL(QorIAnnotatedComponent_var(component), "NULL handler")) return E_UNEXPECTED;
  // A set whose product cannot be set is no annotation set of that product: the request fails.
  if (FAILED(access->SetAnnotatedProduct(product))) {
    VYN_FAILED_BOOL("Annotated Product error");
    return E_UNEXPECTED;
  }
  HRESULT hr = HandBack(set, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVYNTOQKBEDelegateInstanciation::CreateCapture(const QorIHvlObject_var& iDestination,
                                                         const QorUnicodeString& iName, QorIHvlObject_var& oNewObject,
                                                         QorInstanciationContext* iContext) {
  if (!QorIVynAnnotationSet_var(iDestination)) return E_INVALIDARG;
  QorIRyxElementWithStandard_var element(iDestination);
  if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
  QorIRyxStandard* raw = nullptr;
  element->GetStandard(&raw);
  QorIRyxStandard_var standard(raw);
  if (raw) raw->Release();
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(factory->SetParamStandard(standard), "")) return E_UNEXPECTED;
  QorIType_var captureType;
  QorHvlTypeProtectedServices::RetrieveKnowledgeType("VYNCapture", captureType);
  if (VYN_NULL(captureType, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(factory->SetParamCreationType(captureType), "")) return E_UNEXPECTED;
  QorBaseUnknown_var capture = QorBaseUnknown_var(factory->BuildVynView());
  QorVynAuthoringUndo undo;
  undo.Reference(capture);
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler")) return E_UNEXPECTED;
  NameOrLog(capture, iName);
  QorIVynAnnotatedProductAccess_var access(iDestination);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorOmbLifeCycleRootsBag bag;
  QorBaseUnknown_var product;
  access->GetAnnotatedProduct(product, bag);
  if (VYN_NULL(product, "NULL handler")) return E_UNEXPECTED;
  QorIPLMComponent_var component(product);
  QorIAdpPLMIdentificator_var id = component ? QorZebPLMComponentsToolbox::GetAdpId(component) : nullptr;
  if (VYN_NULL(id, "NULL handler")) return E_UNEXPECTED;
  QorIVynView3DPositionPrivate_var position(capture);
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  position->SetPositionReferenceId(id);
  QorIVynViewInstanceFactory_var instanceFactory = QorVynFactories::VynViewInstanceFactory(capture, iDestination);
  if (VYN_NULL(instanceFactory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var instance = instanceFactory->BuildVynViewInstance();
  undo.Instance(instance);
  if (VYN_NULL(QorIVynCaptureInstance_var(instance), "NULL handler")) return E_UNEXPECTED;
  HRESULT hr = HandBack(instance, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVYNTOQKBEDelegateInstanciation::CreateSupplementalGeometry(const QorIHvlObject_var& iDestination,
                                                                      const QorUnicodeString& iName,
                                                                      QorIHvlObject_var& oNewObject,
                                                                      QorInstanciationContext* iContext) {
  if (!QorIVynAnnotationSet_var(iDestination) && !QorIMBDView_var(iDestination) && !QorIVynCapture_var(iDestination))
    return E_INVALIDARG;
  QorIVynSupplementalGeometryFactory_var factory = QorVynFactories::VynSupplementalGeometryFactory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var geometry = QorBaseUnknown_var(factory->BuildVynSupplementalGeometry());
  if (VYN_NULL(geometry, "NULL handler")) return E_UNEXPECTED;
  QorVynAuthoringUndo undo;
  undo.Reference(geometry);
  NameOrLog(geometry, iName);
  QorIVynSupplementalGeometryInstanceFactory_var instanceFactory =
      QorVynFactories::VynSupplementalGeometryInstanceFactory(geometry, iDestination);
  if (VYN_NULL(instanceFactory, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var instance = instanceFactory->BuildVynSupplementalGeometryInstance();
  undo.Instance(instance);
  QorIVynSupplementalGeometryInstance_var typed(instance);
  if (VYN_NULL(typed, "NULL handler")) return E_UNEXPECTED;
  HRESULT hr = HandBack(typed, oNewObject);
  if (SUCCEEDED(hr)) undo.Keep();
  return hr;
}

HRESULT QorVYNTOQKBEDelegateInstanciation::ValidateModel(QorBaseUnknown* iObject, QorUnicodeString& oMessage) {
  oMessage = QorUnicodeString();
  QorIType_var type;
  QorHvlPLMCoreServices::RetrieveTypeFromProxy(iObject, type);
  bool isSet = false;
  if (FAILED(
          QorHvlTypeProtectedServices::IsaSortOf(type, VynModelerDefinitions::VYNAnnotationSet.GetTypeName(), isSet)) ||
      !isSet)
    return S_OK;
  auto missing = [&](const QorUnicodeString& iAttribute) {
    QorIValue_var value;
    return FAILED(QorHvlObjectAttrReadUIServices::GetDynamicAttributeOnProxy(iObject, iAttribute, value)) || !value ||
           !value->AsObject();
  };
  const char* const catalog = "QorVYNTOQKBEDelegateInstanciation";
  bool lacking = false;
  if (missing(QorZebKBENewAttributes::ZEB_STANDARDREP)) {
    oMessage = QorMsgCatalog::BuildMessage(catalog, "StandardError");
    lacking = true;
  }
  if (missing(VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName())) {
    std::string text = oMessage.str();
    if (!text.empty()) text += "\n";
    text += QorMsgCatalog::BuildMessage(catalog, "AnnotatedProductError").str();
    oMessage = QorUnicodeString(text);
    lacking = true;
  }
  return lacking ? S_FALSE : S_OK;
}
