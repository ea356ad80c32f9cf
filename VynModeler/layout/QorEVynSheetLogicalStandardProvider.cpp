#include "layout/QorEVynSheetLogicalStandardProvider.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationSet.h"
#include "QorOmbLifeCycleRootsBag.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetLogicalStandardProvider, TypeOfClass_StatelessExtension, QorIVynLogicalStandardProvider,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynLogicalStandardProvider, QorEVynSheetLogicalStandardProvider)

QorEVynSheetLogicalStandardProvider::QorEVynSheetLogicalStandardProvider() = default;
QorEVynSheetLogicalStandardProvider::~QorEVynSheetLogicalStandardProvider() = default;

namespace {

/// The first father of the instances, in their order, that is a layout; null when none.
QorIVynLayout_var FirstLayoutOf(QorListPtrQorIPLMNavInstance& iInstances) {
  for (QorIPLMNavInstance* instance : iInstances) {
    if (!instance) continue;
    QorIPLMNavReference* father = nullptr;
    HRESULT hr = instance->GetAggregatingReference(&father);
    QorIVynLayout_var layout(SUCCEEDED(hr) ? father : nullptr);
    if (father) father->Release();
    if (layout) return layout;
  }
  return QorIVynLayout_var();
}

/// The standard of the first of the components when it is an annotation set; null otherwise.
QorIDrwStandard_var StandardOfFirst(const QorListValQorBaseUnknown_var& iComponents) {
  if (iComponents.Size() == 0) return QorIDrwStandard_var();
  QorIVynAnnotationSet_var annotationSet(iComponents[1]);
  QorIRyxElementWithStandard_var withStandard(annotationSet);
  if (!withStandard) return QorIDrwStandard_var();
  QorIRyxStandard* standard = nullptr;
  withStandard->GetStandard(&standard);
  QorIDrwStandard_var result(standard);
  if (standard) standard->Release();
  return result;
}

}  // namespace

QorIDrwStandard_var QorEVynSheetLogicalStandardProvider::GetLogicalStandard() {
  QorIDrwStandard_var result;
  QorIPLMNavReference_var sheet(GetImpl());
  if (!sheet) return result;
  QorListPtrQorIPLMNavInstance instances;
  sheet->ListNavInstances(instances);
  QorIVynLayout_var layout = FirstLayoutOf(instances);
  if (layout) {
    QorIVynPresentationSet_var presentationSet(layout);
    if (!VYN_NULL(presentationSet, "NULL handler")) {
      QorListValQorBaseUnknown_var components;
      QorOmbLifeCycleRootsBag bag;
      presentationSet->LoadPresentedComponent(components, bag);
      result = StandardOfFirst(components);
    }
  }
  for (QorIPLMNavInstance* instance : instances)
    if (instance) instance->Release();
  return result;
}
