/*
 * Builds single components for tests by running a core factory and handing back what
 * BuildComponent gives. References go through BuildReference, which turns a creation type name
 * into a type object; instances give their reference and parent to the factory's constructor and
 * pass no type. The product and standard helpers work in the current PLM session: without one they
 * record a test failure and answer a null handle.
 */
#include "VynKitBuilders.h"

#include "QorDrwStandardRep.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorKBEObjects.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorZebPLMComponentsToolbox.h"

#include <gtest/gtest.h>

namespace VynKit {

// A null or empty name leaves the type handle null, so NewView(nullptr) and NewView("") ask for
// the same plain view. The factory stays the caller's, who can set parameters on it beforehand or
// build several references with it.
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
  // The placement goes to the factory before BuildComponent, because that call makes the instance
  // from the parameters set so far.
  factory.SetParamPosition(iX, iY);
  factory.SetParamAngle(iAngleRadians);
  factory.SetParamScale(iScale);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var PlaceViewDegrees(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX, double iY,
                                    double iAngleDegrees, double iScale) {
  // Only the angle is converted: 90 degrees reach the factory as about 1.5708 radians, while x, y
  // and scale pass unchanged.
  return PlaceViewRadians(iReference, iParent, iX, iY, iAngleDegrees * QorDegToRad, iScale);
}

HRESULT PositionOn(QorBaseUnknown* iView, QorBaseUnknown* iProduct) {
  QorIVynCoreViewFeatAccess_var access(iView);
  // The position interface is asked of the core view feature, not of the view itself. A view
  // without the access puts a null handle in the feature's place, so a missing access and a
  // feature without a position both end in E_UNEXPECTED.
  QorIVynView3DPositionPrivate_var position(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  if (!position) return E_UNEXPECTED;
  return position->SetPositionReferenceId(QorZebPLMComponentsToolbox::GetAdpId(iProduct));
}

QorBaseUnknown_var NewProduct() {
  QorPLMSession* session = QorPLMSession::Current();
  // EXPECT_NE records the failure and lets the function go on, so the null test below is still
  // needed before the session is used.
  EXPECT_NE(session, nullptr) << "a product is made in the current session";
  return session ? session->CreateReference("PCCMemNMVReference") : QorBaseUnknown_var();
}

QorBaseUnknown_var AnnotateNewProduct(QorBaseUnknown* iAnnotationSet) {
  QorBaseUnknown_var product = NewProduct();
  QorIVynAnnotatedProductAccess_var access(iAnnotationSet);
  EXPECT_TRUE(access) << "an annotation set annotates a product";
  // The product is returned even when the set could not be linked to it; the test has already been
  // marked as failed by then.
  if (access) {
    EXPECT_EQ(access->SetAnnotatedProduct(product), S_OK);
  }
  return product;
}

void PositionOnProduct(QorBaseUnknown* iView, QorBaseUnknown* iProduct) {
  EXPECT_EQ(PositionOn(iView, iProduct), S_OK) << "a view's core view feature holds its 3D position";
}

QorBaseUnknown_var NewStandardRep(const char* iStandard) {
  QorPLMSession* session = QorPLMSession::Current();
  EXPECT_NE(session, nullptr) << "a standard representation is made in the current session";
  return session ? QorDrwStandardRep::Create(*session, iStandard) : QorBaseUnknown_var();
}

void LinkStandardRep(QorBaseUnknown* iObject, QorBaseUnknown* iStandardRep) {
  EXPECT_EQ(QorDrwStandardLinks::SetStandardRep(iObject, iStandardRep), S_OK);
}

QorBaseUnknown_var NewAnnotationSetInStandard(QorBaseUnknown* iStandardRep) {
  QorVynCoreAnnotationSetFactory factory;
  // The standard must be set before BuildReference, which builds the set at once.
  EXPECT_EQ(factory.SetParamStandard(iStandardRep), S_OK);
  return BuildReference(factory, "VYNAnnotationSet");
}

void Withhold(QorBaseUnknown* iComponent, const IID& iIID) { QorPLMComponent::Of(iComponent)->Withhold(iIID); }

std::vector<QorBaseUnknown*> ImplsOf(const QorListValQorBaseUnknown_var& iList) {
  std::vector<QorBaseUnknown*> impls;
  // A null entry stays in the result as nullptr, so positions match the list: {a, null, b} gives
  // three pointers. The raw pointers hold no reference, so the components must be kept alive
  // elsewhere during the comparison.
  for (const QorBaseUnknown_var& element : iList) impls.push_back(element ? element->GetImpl() : nullptr);
  return impls;
}

std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList) {
  std::vector<std::string> labels;
  for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
  return labels;
}

}  // namespace VynKit
