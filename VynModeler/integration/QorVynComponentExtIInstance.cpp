#include "integration/QorVynComponentExtIInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#define QOR_VYN_INSTANCE_REGISTRATIONS(C)        \
  VYN_REGISTER_TIE(QorIInstanceAttributes, C)    \
  VYN_REGISTER_TIE(QorIInstance, C)              \
  VYN_REGISTER_TIE(QorIAttributesDescription, C) \
  VYN_REGISTER_BOA(QorIParmPublisher, C)

QOR_IMPLEMENT_CLASS(QorVynComponentExtIInstance, TypeOfClass_DataExtension, QorVynComponentExtIInstanceAdapter,
                    "PCCMemVYNSheetInstance", "PCCMemVYNViewInstance", "PCCMemMBDViewInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance", "PCCMemVYNView",
                    "PCCMemMBDView", "PCCMemLocationPlanView", "PCCMemRYXResultView", "PCCMemSequenceDiagram",
                    "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemVYNAnnotationSet", "PCCMemVYNCapture",
                    "PCCMemVYNCaptureInstance", "PCCMemVYNSupplementalGeometry",
                    "PCCMemVYNSupplementalGeometryInstance", "PCCMemVYN3DShape", "PCCMemVYN3DShapeInstance",
                    "PCCMemVYNShapeRep", "PCCMemVYNBackgroundViewRep", "PCCMemVYNBackgroundViewRepInstance")
QOR_VYN_INSTANCE_REGISTRATIONS(QorVynComponentExtIInstance)

QOR_IMPLEMENT_CLASS(QorVynLayoutExtIInstance, TypeOfClass_DataExtension, QorVynComponentExtIInstanceAdapter,
                    "PCCMemVYNLayout")
QOR_VYN_INSTANCE_REGISTRATIONS(QorVynLayoutExtIInstance)

QOR_IMPLEMENT_CLASS(QorVynSheetExtIInstance, TypeOfClass_DataExtension, QorVynComponentExtIInstanceAdapter,
                    "PCCMemVYNSheet")
QOR_VYN_INSTANCE_REGISTRATIONS(QorVynSheetExtIInstance)

namespace {
void VisitEach(const QorListValQorBaseUnknown_var& iChildren, QorIVisitor* iVisitor, int iRecursive) {
  for (const QorBaseUnknown_var& child : iChildren) {
    QorIParmPublisher_var publisher(child);
    if (VYN_NULL(publisher, "NULL handler")) continue;
    iVisitor->Visit(publisher);
    if (iRecursive) publisher->VisitChildren(iVisitor, iRecursive);
  }
}
}  // namespace

void QorVynLayoutExtIInstance::VisitChildren(QorIVisitor* iVisitor, int iRecursive) {
  if (VYN_NULL(iVisitor, "")) return;
  QorIVynSheetsContainer_var sheets(GetImpl());
  if (VYN_NULL(sheets, "NULL handler")) return;
  VisitEach(sheets->GetSheetInstances(), iVisitor, iRecursive);
}

void QorVynSheetExtIInstance::VisitChildren(QorIVisitor* iVisitor, int iRecursive) {
  if (VYN_NULL(iVisitor, "")) return;
  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return;
  VisitEach(views->GetViewInstances(), iVisitor, iRecursive);
}
