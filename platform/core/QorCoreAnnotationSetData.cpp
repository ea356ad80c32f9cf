/*
 * Stores an integer version on an annotation set as decimal text in a component attribute, and
 * converts it back on reading; both operations accept exactly the objects that CoreAnnotationSet
 * lets through.
 */
#include "QorCoreAnnotationSetData.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynCoreContainers.h"
#include "QorWithholdingComponent.h"

#include <cstdlib>
#include <string>

QorFailureSwitch QorCoreAnnotationSetData::SetDataVersionSwitch("QorIVynCoreAnnotationSet::SetDataVersion");

namespace {
// Kept as a PLM attribute of the annotation set component: it lives and dies with the component.
constexpr char kVersionAttribute[] = "QorCoreAnnotationSetDataVersion";

// The late type alone is not enough: a component of the right type that does not answer the
// interface is turned away too.
QorCoreComponent* CoreAnnotationSet(QorBaseUnknown* iObject) {
  QorCoreComponent* c = QorCoreComponent::Of(iObject);
  if (!c || c->LateType() != "PCCMemVYNAnnotationSet") return nullptr;
  if (!QorWithholdingComponent::ObjectAnswers(c, IID_QorIVynCoreAnnotationSet)) return nullptr;
  return c;
}
}  // namespace

HRESULT QorCoreAnnotationSetData::GetDataVersion(QorBaseUnknown* iAnnotationSet, int& oVersion) {
  QorCoreComponent* c = CoreAnnotationSet(iAnnotationSet);
  if (!c) return E_INVALIDARG;
  QorUnicodeString text;
  // A missing attribute and text without a leading number both read as 0.
  oVersion = c->GetAttribute(kVersionAttribute, text) ? std::atoi(text.ConvertToChar()) : 0;
  return S_OK;
}

HRESULT QorCoreAnnotationSetData::SetDataVersion(QorBaseUnknown* iAnnotationSet, int iVersion) {
  QorCoreComponent* c = CoreAnnotationSet(iAnnotationSet);
  if (!c) return E_INVALIDARG;
  QorCoreTrace("SetDataVersion", c, std::to_string(iVersion));
  // Asked after the trace, so a switched failure is still recorded.
  if (SetDataVersionSwitch.ShouldFail()) return E_FAIL;
  c->SetAttribute(kVersionAttribute, QorUnicodeString(std::to_string(iVersion)));
  return S_OK;
}
