#include "views/QorELayoutVYNILayout.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMReference.h"
#include "QorIVynPresentationSet.h"
#include "QorPLMTypes.h"

QOR_IMPLEMENT_CLASS(QorELayoutVYNILayout, TypeOfClass_DataExtension, VYNILayout, "PCCMemVYNLayout")
VYN_REGISTER_BOA(VYNILayout, QorELayoutVYNILayout)

QorELayoutVYNILayout::QorELayoutVYNILayout() = default;
QorELayoutVYNILayout::~QorELayoutVYNILayout() = default;

int QorELayoutVYNILayout::IsAPresentation() {
  QorIVynPLMReference_var reference(GetImpl());
  if (VYN_NULL(reference, "NULL handler")) return 0;
  QorListValQorBaseUnknown_var connections;
  reference->ListChildren(QorPLMCoreType::Connection, connections);
  for (const QorBaseUnknown_var& connection : connections) {
    if (!connection) continue;
    if (connection->IsAKindOf("PCCMemVYNIsAPresentationOf")) return 1;
  }
  return 0;
}

QorIVynAnnotationSet_var QorELayoutVYNILayout::GetAnnotationSet() {
  QorIVynPresentationSet_var presentationSet(GetImpl());
  if (VYN_NULL(presentationSet, "NULL handler")) return QorIVynAnnotationSet_var();
  QorListValQorBaseUnknown_var presented;
  QorOmbLifeCycleRootsBag bag;
  presentationSet->GetPresentedComponentList(presented, bag);
  if (presented.Size() == 0) return QorIVynAnnotationSet_var();
  return QorIVynAnnotationSet_var(presented[1]);
}

int QorELayoutVYNILayout::RefreshPresentation(QorBaseUnknown*) { return 1; }
