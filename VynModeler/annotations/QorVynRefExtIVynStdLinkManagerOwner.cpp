/*
 * Tells which object carries the standard links of a component. Two implementations share the
 * interface and are kept apart by the types they are registered for: views, sheets and the other
 * references answer with their stream representation, while a shape representation answers with
 * itself.
 */
#include "annotations/QorVynRefExtIVynStdLinkManagerOwner.h"

#include "QorIVynCoreStreams.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynRefExtIVynStdLinkManagerOwner, TypeOfClass_StatelessExtension, QorIVynStdLinkManagerOwner,
                    "PCCMemVYNView", "PCCMemVYNSheet", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemMBDView", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynStdLinkManagerOwner, QorVynRefExtIVynStdLinkManagerOwner)

QOR_IMPLEMENT_CLASS(QorVynRepRefExtIVynStdLinkManagerOwner, TypeOfClass_StatelessExtension, QorIVynStdLinkManagerOwner,
                    "PCCMemVYNShapeRep")
VYN_REGISTER_BOA(QorIVynStdLinkManagerOwner, QorVynRepRefExtIVynStdLinkManagerOwner)

QorBaseUnknown_var QorVynRefExtIVynStdLinkManagerOwner::GetRepWithVynStd() {
  QorIVynCoreRefWithStream_var reference(this);
  if (VYN_NULL(reference, "NULL handler")) return nullptr;
  // The component's ComputeStandard asks the object returned here for its runtime standard; a null
  // leaves that step without a result.
  QorBaseUnknown_var stream = reference->GetStreamRep();
  if (VYN_NULL(stream, "NULL handler")) return nullptr;
  return stream;
}

QorBaseUnknown_var QorVynRepRefExtIVynStdLinkManagerOwner::GetRepWithVynStd() {
  // No stream is looked up, as the extended object is already the representation.
  QorBaseUnknown* self = GetImpl();
  if (VYN_NULL(self, "NULL handler")) return nullptr;
  return self;
}
