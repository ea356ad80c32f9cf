#include "integration/QorVyn3DViewToolbox.h"

#include "factories/QorVynFactories.h"
#include "frame/QorVynCheck.h"
#include "integration/QorVynAuthoringUndo.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorHvlFunctions.h"
#include "QorHvlKnowledgeServices.h"
#include "QorIAnnotatedComponent.h"
#include "QorIHvlObject.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMComponent.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAuthoring.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationAccess.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorOMQuery.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMTypes.h"
#include "QorWxnClippingToolbox.h"
#include "QorZebKBENewAttributes.h"
#include "QorZebPLMComponentsToolbox.h"

#include <memory>

namespace {

// The drafting standard of an object; null after a check when it has none.
QorIRyxStandard_var RetrieveStandard(const QorBaseUnknown_var& iObject) {
  QorIRyxElementWithStandard_var element(iObject);
  if (VYN_NULL(element, "NULL handler")) return nullptr;
  QorIRyxStandard* raw = nullptr;
  HRESULT hr = element->GetStandard(&raw);
  QorIRyxStandard_var standard(raw);
  if (raw) raw->Release();
  if (VYN_NULL(standard, "NULL handler")) return nullptr;
  (void)hr;
  return standard;
}

QorIVynViewFactory_var ViewFactoryWithStandard(const QorBaseUnknown_var& iAnnotationSet) {
  QorIRyxStandard_var standard = RetrieveStandard(iAnnotationSet);
  if (!standard) return nullptr;
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamStandard(standard), "")) return nullptr;
  return factory;
}

bool SetCreationType(const QorIVynViewFactory_var& iFactory, const char* iTypeName) {
  QorIType_var type;
  QorHvlTypeProtectedServices::RetrieveKnowledgeType(iTypeName, type);
  if (VYN_NULL(type, "NULL handler")) return false;
  return !VYN_FAILED_HR(iFactory->SetParamCreationType(type), "");
}

// Builds the instance of the reference under the parent; null after a check on refusal.
QorBaseUnknown_var BuildInstance(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(iReference, iParent);
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  QorBaseUnknown_var instance = factory->BuildVynViewInstance();
  QorIPLMNavInstance_var navigation(instance);
  if (VYN_NULL(navigation, "NULL handler")) return nullptr;
  return instance;
}

QorIAdpPLMIdentificator_var AdpIdOf(const QorBaseUnknown_var& iProduct) {
  QorIPLMComponent_var component(iProduct);
  return component ? QorZebPLMComponentsToolbox::GetAdpId(component) : QorIAdpPLMIdentificator_var();
}

// A capture with exactly one representation instance records its representation's status 0.
void ResetSingleRepresentationStatus(const QorBaseUnknown_var& iCapture) {
  QorIVynPLMReference_var reference(iCapture);
  if (!reference) return;
  QorListValQorBaseUnknown_var children;
  reference->ListChildren(QorPLMCoreType::RepInstance, children);
  if (children.Size() != 1) return;
  QorIPLMNavRepInstance_var repInstance(children[1]);
  if (!repInstance) return;
  QorIPLMNavRepReference* raw = nullptr;
  if (FAILED(repInstance->GetRepReference(&raw)) || !raw) return;
  QorIPLMNavRepReference_var repReference(raw);
  raw->Release();
  QorPLMClientCoreRepRefServices::SetRepRefStatus(repReference, 0);
}

// CreateCapture with what it made recorded in the caller's undo.
QorBaseUnknown_var CreateCaptureInto(const QorBaseUnknown_var& iAnnotationSet, QorVynAuthoringUndo& ioUndo) {
  if (VYN_NULL(iAnnotationSet, "NULL handler")) return nullptr;
  if (VYN_NULL(QorIVynAnnotationSet_var(iAnnotationSet), "NULL handler")) return nullptr;
  QorIVynViewFactory_var factory = ViewFactoryWithStandard(iAnnotationSet);
  if (!factory || !SetCreationType(factory, "VYNCapture")) return nullptr;
  QorBaseUnknown_var capture = factory->BuildVynView();
  if (VYN_NULL(capture, "NULL handler")) return nullptr;
  ioUndo.Reference(capture);
  QorBaseUnknown_var instance = BuildInstance(capture, iAnnotationSet);
  if (!instance) return nullptr;
  ioUndo.Instance(instance);
  QorIVynAnnotatedProductAccess_var productAccess(iAnnotationSet);
  if (VYN_NULL(productAccess, "NULL handler")) return nullptr;
  QorIVynView3DPositionPrivate_var position(capture);
  if (VYN_NULL(position, "NULL handler")) return nullptr;
  QorOmbLifeCycleRootsBag bag;
  QorBaseUnknown_var product;
  if (VYN_FAILED_HR(productAccess->GetAnnotatedProduct(product, bag), "")) return nullptr;
  if (VYN_NULL(product, "NULL handler")) return nullptr;
  QorIAdpPLMIdentificator_var id = AdpIdOf(product);
  if (VYN_NULL(id, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(position->SetPositionReferenceId(id), "")) return nullptr;
  ResetSingleRepresentationStatus(capture);
  return capture;
}

QorBaseUnknown_var CreateMBDViewInstanceInto(const QorBaseUnknown_var& iMBDView, const QorBaseUnknown_var& iCapture) {
  if (VYN_NULL(iMBDView, "NULL handler")) return nullptr;
  if (VYN_NULL(iCapture, "NULL handler")) return nullptr;
  if (VYN_NULL(QorIVynCapture_var(iCapture), "NULL handler")) return nullptr;
  if (VYN_NULL(QorIMBDView_var(iMBDView), "NULL handler")) return nullptr;
  return BuildInstance(iMBDView, iCapture);
}

}  // namespace

namespace QorVyn3DViewToolbox {

QorBaseUnknown_var CreateAnnotationSet(const QorBaseUnknown_var& iProduct, const QorIDrwStandard_var& iStandard) {
  if (VYN_NULL(iProduct, "NULL handler")) return nullptr;
  if (VYN_NULL(iStandard, "NULL handler")) return nullptr;
  if (VYN_NULL(QorIAnnotatedComponent_var(iProduct), "NULL handler")) return nullptr;
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory();
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamStandard(iStandard), "")) return nullptr;
  QorVynAuthoringUndo undo;
  QorBaseUnknown_var set = factory->BuildVynAnnotationSet();
  undo.Reference(set);
  QorIVynAnnotatedProductAccess_var access(set);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(access->SetAnnotatedProduct(iProduct), "")) return nullptr;
  undo.Keep();
  return set;
}

QorBaseUnknown_var CreateCapture(const QorBaseUnknown_var& iAnnotationSet) {
  QorVynAuthoringUndo undo;
  QorBaseUnknown_var capture = CreateCaptureInto(iAnnotationSet, undo);
  if (capture) undo.Keep();
  return capture;
}

QorBaseUnknown_var CreateMBDView(const QorBaseUnknown_var& iAnnotationSet) {
  if (VYN_NULL(iAnnotationSet, "NULL handler")) return nullptr;
  if (VYN_NULL(QorIVynAnnotationSet_var(iAnnotationSet), "NULL handler")) return nullptr;
  QorIVynViewFactory_var factory = ViewFactoryWithStandard(iAnnotationSet);
  if (!factory || !SetCreationType(factory, "MBDView")) return nullptr;
  QorBaseUnknown_var view = factory->BuildMBDView();
  if (VYN_NULL(view, "NULL handler")) return nullptr;
  QorVynAuthoringUndo undo;
  undo.Reference(view);
  if (!BuildInstance(view, iAnnotationSet)) return nullptr;
  undo.Keep();
  return view;
}

QorBaseUnknown_var CreateMBDViewInstance(const QorBaseUnknown_var& iMBDView, const QorBaseUnknown_var& iCapture) {
  return CreateMBDViewInstanceInto(iMBDView, iCapture);
}

QorIMBDView_var Create3DView(const QorBaseUnknown_var& iPresentedObject, const QorIType_var& iType,
                             const QorUnicodeString& iStandardName) {
  if (VYN_NULL(iPresentedObject, "NULL handler")) return nullptr;
  if (VYN_NULL(iType, "NULL handler")) return nullptr;
  if (VYN_FALSE(iType->Name() == "MBDView", "")) return nullptr;
  QorIVynPresentationAccess_var access(iPresentedObject);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamStandardRuntime(iStandardName, -1), "")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamCreationType(iType), "")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamViewFrame(0), "")) return nullptr;
  QorIMBDView_var view = factory->BuildMBDView();
  if (VYN_NULL(view, "NULL handler")) return nullptr;
  QorVynAuthoringUndo undo;
  undo.Reference(view);
  if (VYN_FAILED_HR(access->AttachVynPresentation(view), "")) return nullptr;
  undo.Keep();
  return view;
}

QorBaseUnknown_var CreateNoteView(const QorBaseUnknown_var& iProduct, const QorIDrwStandard_var& iStandard) {
  if (VYN_NULL(iProduct, "NULL handler")) return nullptr;
  if (VYN_NULL(iStandard, "NULL handler")) return nullptr;
  QorIRyxStandard_var standard(iStandard);
  if (VYN_NULL(standard, "NULL handler")) return nullptr;
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(factory->SetParamStandard(standard), "")) return nullptr;
  if (!SetCreationType(factory, "VYNCapture")) return nullptr;
  QorBaseUnknown_var built = factory->BuildVynView();
  QorVynAuthoringUndo undo;
  undo.Reference(built);
  QorIVynCapture_var capture(built);
  if (VYN_NULL(capture, "NULL handler")) return nullptr;
  VynViewType noteView = VynNoteView;
  capture->SetViewType(noteView);
  QorIVynView3DPositionPrivate_var position(capture);
  if (VYN_NULL(position, "NULL handler")) return nullptr;
  QorIAdpPLMIdentificator_var id = AdpIdOf(iProduct);
  if (VYN_NULL(id, "NULL handler")) return nullptr;
  if (VYN_FAILED_HR(position->SetPositionReferenceId(id), "")) return nullptr;
  undo.Keep();
  return built;
}

QorIDrwStandard_var CreateBasicVynStandardRep(const QorUnicodeString& iStandardName,
                                              const QorUnicodeString& iObjectName) {
  QorIType_var type;
  if (VYN_FAILED_HR(QorHvlPLMNavPublicServices::RetrieveKnowledgeType("VYNStandardRep", type), "")) return nullptr;
  QorIInstance_var attributes;
  if (VYN_FAILED_HR(
          QorHvlPLMCoreServices::InitializeAttributesWithBusinessLogic(type, nullptr, attributes, nullptr, nullptr),
          ""))
    return nullptr;
  if (VYN_NULL(attributes, "NULL handler")) return nullptr;
  QorIParmDictionary_var dictionary = QorHvlGlobalFunctions::GetParmDictionary();
  QorIHvlParmFactory_var volatileFactory = QorHvlGlobalFunctions::GetVolatileFactory();
  if (VYN_NULL(dictionary, "NULL handler") || VYN_NULL(volatileFactory, "NULL handler")) return nullptr;
  QorIHvlParm_var parameter = volatileFactory->CreateString(QorUnicodeString(), iStandardName);
  QorIValue_var value(parameter);
  QorIType_var stringType = dictionary->StringType();
  if (VYN_FAILED_HR(QorHvlObjectAttrReadUIServices::AddDynamicAttributeOnProxy(
                        attributes, QorZebKBENewAttributes::ZEB_STANDARD, stringType, value),
                    ""))
    return nullptr;
  QorBaseUnknown_var object;
  QorUnicodeString error;
  if (VYN_FAILED_HR(
          QorHvlPLMObjectOperationsServices::NewPLMObject(type, nullptr, attributes, object, error, 1, nullptr), ""))
    return nullptr;
  if (VYN_NULL(object, "NULL handler")) return nullptr;
  QorVynAuthoringUndo undo;
  undo.Reference(object);
  QorIHvlObject_var named(object);
  if (VYN_NULL(named, "NULL handler")) return nullptr;
  const QorUnicodeString& name = iObjectName.IsEmpty() ? iStandardName : iObjectName;
  if (VYN_FAILED_HR(named->SetName(name), "")) return nullptr;
  undo.Keep();
  return QorIDrwStandard_var(object);
}

QorBaseUnknown_var CreateDetailCapture(const QorBaseUnknown_var& iAnnotationSet, const QorBaseUnknown_var& iParent,
                                       const QorBaseUnknown_var& iMBDView,
                                       const QorBaseUnknown_var& iSupplementalGeometry, QorBaseUnknown_var& oSketch) {
  if (VYN_NULL(iAnnotationSet, "NULL handler")) return nullptr;
  if (VYN_NULL(iParent, "NULL handler")) return nullptr;
  QorIVynCapture_var parent(iParent);
  if (VYN_NULL(parent, "NULL handler")) return nullptr;
  if (iMBDView && VYN_NULL(QorIMBDView_var(iMBDView), "NULL handler")) return nullptr;
  if (VYN_NULL(QorIVynSupplementalGeometry_var(iSupplementalGeometry), "NULL handler")) return nullptr;

  QorVynAuthoringUndo undo;
  QorBaseUnknown_var handle = CreateCaptureInto(iAnnotationSet, undo);
  if (VYN_NULL(handle, "NULL handler")) return nullptr;
  QorIVynCapture_var capture(handle);
  if (VYN_NULL(capture, "NULL handler")) return nullptr;
  VynViewType detailView = VynDetailView;
  capture->SetViewType(detailView);

  QorBaseUnknown_var detail;
  if (QorIVynCaptureDetailAccess_var access(capture); access) {
    if (VYN_FAILED_HR(access->SetParentCapture(parent), "")) return nullptr;
    if (VYN_FAILED_HR(access->GetCaptureDetail(detail), "")) return nullptr;
  }
  QorIVynCaptureDetail_var detailObject(detail);
  if (VYN_NULL(detailObject, "NULL handler")) return nullptr;

  if (iMBDView) {
    QorIMBDViewInstance_var mbdInstance(CreateMBDViewInstanceInto(iMBDView, handle));
    if (VYN_NULL(mbdInstance, "NULL handler")) return nullptr;
    undo.Instance(mbdInstance);
  }
  QorIVynSupplementalGeometryInstanceFactory_var geometryFactory =
      QorVynFactories::VynSupplementalGeometryInstanceFactory(iSupplementalGeometry, handle);
  if (VYN_NULL(geometryFactory, "NULL handler")) return nullptr;
  QorBaseUnknown_var geometryInstance = geometryFactory->BuildVynSupplementalGeometryInstance();
  if (VYN_NULL(QorIVynSupplementalGeometryInstance_var(geometryInstance), "NULL handler")) return nullptr;
  undo.Instance(geometryInstance);

  QorIZebPosition3D_var position(iParent);
  if (VYN_NULL(position, "NULL handler")) return nullptr;
  QorMathPlane* rawPlane = nullptr;
  if (VYN_FAILED_HR(position->GetPlane(rawPlane), "")) {
    delete rawPlane;
    return nullptr;
  }
  std::unique_ptr<QorMathPlane> plane(rawPlane);
  if (VYN_NULL(plane, "")) return nullptr;
  QorIVynCoreFeatContAccess_var containerAccess(iSupplementalGeometry);
  if (VYN_NULL(containerAccess, "NULL handler")) return nullptr;
  QorBaseUnknown_var container(containerAccess->GetFeatContainer());
  if (VYN_NULL(container, "NULL handler")) return nullptr;
  QorBaseUnknown_var sketch;
  QorWxnClippingToolbox::CreateUpdateSketchFromPlane(plane.get(), container, sketch, handle);
  plane.reset();
  if (VYN_NULL(sketch, "NULL handler")) return nullptr;
  undo.Feature(sketch);
  oSketch = sketch;
  if (PLMIOmbVirtualObjectDescriptor_var descriptor(handle); descriptor) detailObject->SetDetailDescriptor(descriptor);
  detailObject->SetDetailFlag(true);
  undo.Keep();
  return QorBaseUnknown_var(capture);
}

QorBaseUnknown_var CreateAuxiliaryCapture(const QorBaseUnknown_var& iAnnotationSet, const QorBaseUnknown_var& iParent,
                                          const QorBaseUnknown_var& iMBDView, const unsigned char& iFlag,
                                          const QorBaseUnknown_var& iDescriptorObject) {
  if (VYN_NULL(iAnnotationSet, "NULL handler")) return nullptr;
  if (iMBDView && VYN_NULL(QorIMBDView_var(iMBDView), "NULL handler")) return nullptr;
  QorVynAuthoringUndo undo;
  QorBaseUnknown_var handle = CreateCaptureInto(iAnnotationSet, undo);
  if (VYN_NULL(handle, "NULL handler")) return nullptr;
  QorIVynCapture_var capture(handle);
  if (VYN_NULL(capture, "NULL handler")) return nullptr;
  VynViewType auxiliaryView = VynAuxiliary;
  capture->SetViewType(auxiliaryView);
  QorBaseUnknown_var auxiliary;
  if (QorIVynCaptureAuxiliaryAccess_var access(capture); access) {
    if (VYN_FAILED_HR(access->CreateCaptureAuxiliary(), "")) return nullptr;
    if (VYN_FAILED_HR(access->GetCaptureAuxiliary(auxiliary), "")) return nullptr;
  }
  QorIVynCaptureAuxiliaryObject_var auxiliaryObject(auxiliary);
  if (VYN_NULL(auxiliaryObject, "NULL handler")) return nullptr;
  if (iMBDView) {
    QorIMBDViewInstance_var mbdInstance(CreateMBDViewInstanceInto(iMBDView, handle));
    if (VYN_NULL(mbdInstance, "NULL handler")) return nullptr;
    undo.Instance(mbdInstance);
  }
  auxiliaryObject->SetAuxiliaryOption(iFlag);
  if (iParent) auxiliaryObject->SetAuxiliaryParent(QorIVynCapture_var(iParent));
  if (iDescriptorObject) {
    PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptorObject);
    if (VYN_NULL(descriptor, "NULL handler")) return nullptr;
    auxiliaryObject->SetAuxiliaryDescriptor(descriptor);
  }
  undo.Keep();
  return QorBaseUnknown_var(capture);
}

HRESULT CreateDrivenSupportPlane(QorBaseUnknown* iCapture, QorBaseUnknown* iElement, QorBaseUnknown* iSecondElement,
                                 QorBaseUnknown_var& oPlane) {
  if (VYN_NULL(iCapture, "") || VYN_NULL(iElement, "") || VYN_NULL(iSecondElement, "")) return E_UNEXPECTED;
  QorIVynCapturePriv_var capture(iCapture);
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var planes;
  if (VYN_FAILED_HR(capture->CreateDrivenSupportPlanes(iElement, iSecondElement, planes), "")) return E_UNEXPECTED;
  if (planes.Size() != 1) return E_FAIL;
  oPlane = planes[1];
  return S_OK;
}

HRESULT CreateAllDrivenSupportPlanesFromCapture(QorBaseUnknown* iCapture, QorBaseUnknown* iElement,
                                                QorListValQorBaseUnknown_var& oPlanes) {
  if (VYN_NULL(iCapture, "") || VYN_NULL(iElement, "")) return E_UNEXPECTED;
  QorIVynCapturePriv_var capture(iCapture);
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(capture->CreateDrivenSupportPlanes(iElement, QorBaseUnknown_var(), oPlanes), ""))
    return E_UNEXPECTED;
  return S_OK;
}

}  // namespace QorVyn3DViewToolbox
