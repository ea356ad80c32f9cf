#include "layout/QorEVynLogicalStandardProvider.h"

#include "frame/QorVynRegistration.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotationSet.h"

QOR_IMPLEMENT_CLASS(QorEVynLogicalStandardProvider, TypeOfClass_StatelessExtension, QorIVynLogicalStandardProvider,
                    "PCCMemVYNCapture", "PCCMemMBDView")
VYN_REGISTER_BOA(QorIVynLogicalStandardProvider, QorEVynLogicalStandardProvider)

QorEVynLogicalStandardProvider::QorEVynLogicalStandardProvider() = default;
QorEVynLogicalStandardProvider::~QorEVynLogicalStandardProvider() = default;

QorIDrwStandard_var QorEVynLogicalStandardProvider::GetLogicalStandard() {
  QorIDrwStandard_var result;
  QorIPLMNavReference_var reference(GetImpl());
  if (!reference) return result;

  QorListPtrQorIPLMNavInstance instances;
  reference->ListNavInstances(instances);
  QorBaseUnknown_var annotationSet;
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    QorIPLMNavReference* father = nullptr;
    instance->GetAggregatingReference(&father);
    QorBaseUnknown_var heldFather(father);
    if (father) father->Release();
    if (QorIVynAnnotationSet_var(heldFather)) {
      annotationSet = heldFather;
      break;
    }
  }
  // Every entry was handed out with a reference for us.
  for (QorIPLMNavInstance* instance : instances)
    if (instance) instance->Release();
  instances.RemoveAll();

  QorIRyxElementWithStandard_var withStandard(annotationSet);
  if (!withStandard) return result;
  QorIRyxStandard* standard = nullptr;
  withStandard->GetStandard(&standard);
  if (standard) {
    result = QorIDrwStandard_var(standard);
    standard->Release();
  }
  return result;
}
