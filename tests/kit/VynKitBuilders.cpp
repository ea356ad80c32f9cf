#include "VynKitBuilders.h"

#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorKBEObjects.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorVynCoreFactories.h"
#include "QorZebPLMComponentsToolbox.h"

namespace VynKit {

QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  QorIType_var type;
  if (iCreationType && *iCreationType) type = QorKBEType::Make(iCreationType);
  return ioFactory.BuildComponent(type, nullptr);
}

QorBaseUnknown_var NewLayout() {
  QorVynCoreLayoutFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSheet() {
  QorVynCoreSheetFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewView(const char* iCreationType) {
  QorVynCoreViewFactory factory;
  return BuildReference(factory, iCreationType);
}

QorBaseUnknown_var NewAnnotationSet() {
  QorVynCoreAnnotationSetFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSupplementalGeometry() {
  QorVynCoreSupplementalGeometryFactory factory;
  return BuildReference(factory);
}

QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout) {
  QorVynCoreSheetInstFactory factory(iSheet, iLayout);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent) {
  QorVynCoreViewInstFactory factory(iView, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var NewSupplementalGeometryInstance(QorBaseUnknown* iGeometry, QorBaseUnknown* iParent) {
  QorVynCoreSupplementalGeometryInstanceFactory factory(iGeometry, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var PlaceViewRadians(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX, double iY,
                                    double iAngleRadians, double iScale) {
  QorVynCoreViewInstFactory factory(iReference, iParent);
  factory.SetParamPosition(iX, iY);
  factory.SetParamAngle(iAngleRadians);
  factory.SetParamScale(iScale);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var PlaceViewDegrees(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX, double iY,
                                    double iAngleDegrees, double iScale) {
  return PlaceViewRadians(iReference, iParent, iX, iY, iAngleDegrees * QorDegToRad, iScale);
}

HRESULT PositionOn(QorBaseUnknown* iView, QorBaseUnknown* iProduct) {
  QorIVynCoreViewFeatAccess_var access(iView);
  QorIVynView3DPositionPrivate_var position(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  if (!position) return E_UNEXPECTED;
  return position->SetPositionReferenceId(QorZebPLMComponentsToolbox::GetAdpId(iProduct));
}

void Withhold(QorBaseUnknown* iComponent, const IID& iIID) { QorPLMComponent::Of(iComponent)->Withhold(iIID); }

std::vector<QorBaseUnknown*> ImplsOf(const QorListValQorBaseUnknown_var& iList) {
  std::vector<QorBaseUnknown*> impls;
  for (const QorBaseUnknown_var& element : iList) impls.push_back(element ? element->GetImpl() : nullptr);
  return impls;
}

std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList) {
  std::vector<std::string> labels;
  for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
  return labels;
}

}  // namespace VynKit
