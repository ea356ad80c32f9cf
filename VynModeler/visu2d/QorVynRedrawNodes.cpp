/*
 * Tells the redraw mechanism which objects lie below a given one and how that object is redrawn.
 * The node classes have no fields: GetChildren starts from GetImpl() and asks it for the container
 * interfaces, while Redraw is inherited from the common base. Children are appended to the
 * caller's list, which is not cleared first. Levels without children answer S_OK, so a walk down
 * the tree ends there normally.
 */
#include "visu2d/QorVynRedrawNodes.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorIVynPLMInstance.h"
#include "QorIVynTemplateLibraryAccess.h"

// The nodes are stateless extensions, so what they answer is looked up afresh at each call. A
// field added to one of them would go against this declaration.
QOR_IMPLEMENT_CLASS(QorVynLayoutExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynLayoutExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynSheetExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynSheetExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynSheetInstExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynSheetInstExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynCaptureExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode, "PCCMemVYNCapture",
                    "PCCMemMBDView")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynCaptureExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynCaptureInstExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode,
                    "PCCMemVYNCaptureInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynCaptureInstExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynViewExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynViewExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorVynViewInstExtIRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNSupplementalGeometryInstance")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorVynViewInstExtIRedrawNode)
QOR_IMPLEMENT_CLASS(QorEVynTemplateForZebRedrawNode, TypeOfClass_StatelessExtension, QorIZebRedrawNode,
                    "PCCMemVYNDetailTemplate", "PCCMemVYNLabelTemplate", "PCCMemVYNTableTemplate",
                    "PCCMemVYNTextTemplate")
VYN_REGISTER_BOA(QorIZebRedrawNode, QorEVynTemplateForZebRedrawNode)

HRESULT QorVynRedrawNodeBase::Redraw() {
  // The channel is the object's own QorIRedrawEvent. S_OK therefore means that the channel was
  // found and called, not that the drawing succeeded.
  QorIRedrawEvent_var channel(GetImpl());
  if (VYN_NULL(channel, "NULL handler")) return E_UNEXPECTED;
  channel->Redraw();
  return S_OK;
}

namespace {
/// Appends the supplemental-geometry instances, then the view instances; without views container
/// the answer is iWithoutViews (the geometries stay appended).
HRESULT AppendGeometriesAndViews(QorBaseUnknown* iObject, QorListValQorBaseUnknown_var& ioChildren,
                                 HRESULT iWithoutViews) {
  // The geometries container is required in both uses. Without it nothing is appended, and the
  // views are not looked for.
  QorIVynSupplementalGeometriesContainer_var geometries(iObject);
  if (VYN_NULL(geometries, "NULL handler")) return E_UNEXPECTED;
  ioChildren.Append(geometries->ListSupplementalGeometryInstances());
  QorIVynViewsContainer_var views(iObject);
  // iWithoutViews decides two things at once: the result and whether the missing container is
  // reported. Take an object with two geometry instances and no views container: both geometries
  // are in the list, then S_OK returns silently, while E_UNEXPECTED is reported first and then
  // returned.
  if (!views) {
    if (iWithoutViews == S_OK) return S_OK;
    VYN_FAILED_POINTER("NULL handler");
    return iWithoutViews;
  }
  // Views come after the geometries, so the order of the children is fixed by these two appends.
  ioChildren.Append(views->GetViewInstances());
  return S_OK;
}
}  // namespace

// First step down the tree. The children are sheet instances, so the walk goes on with
// QorVynSheetInstExtIRedrawNode and not with the node of the sheet.
HRESULT QorVynLayoutExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynSheetsContainer_var sheets(GetImpl());
  if (VYN_NULL(sheets, "NULL handler")) return E_UNEXPECTED;
  ioChildren.Append(sheets->GetSheetInstances());
  return S_OK;
}

// Gives the same view instances as the sheet-instance node, but asks the sheet directly because
// here the extended object is the sheet itself.
HRESULT QorVynSheetExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  ioChildren.Append(views->GetViewInstances());
  return S_OK;
}

HRESULT QorVynSheetInstExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  // The views container belongs to the sheet, which is the instance's reference, so one step
  // through the PLM instance is needed first. Asking the instance itself would bypass the sheet
  // that holds the views.
  QorIVynViewsContainer_var views(instance->GetReference());
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  ioChildren.Append(views->GetViewInstances());
  return S_OK;
}

// A capture is expected to have a views container, so its absence is an error. A caller that gets
// E_UNEXPECTED may still find geometries added to its list.
HRESULT QorVynCaptureExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  return AppendGeometriesAndViews(GetImpl(), ioChildren, E_UNEXPECTED);
}

// For the placed capture a missing views container is normal, and the geometries alone are a
// complete answer.
HRESULT QorVynCaptureInstExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  return AppendGeometriesAndViews(GetImpl(), ioChildren, S_OK);
}

// A leaf of the redraw tree: the list stays untouched and the answer is still success.
HRESULT QorVynViewExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var&) { return S_OK; }

HRESULT QorVynViewInstExtIRedrawNode::GetChildren(QorListValQorBaseUnknown_var&) { return S_OK; }

// Neither a missing library access nor an empty library is an error: the list stays as it is,
// nothing is reported, and the result is S_OK.
HRESULT QorEVynTemplateForZebRedrawNode::GetChildren(QorListValQorBaseUnknown_var& ioChildren) {
  if (QorIVynTemplateLibraryAccess_var access(GetImpl()); access)
    if (QorBaseUnknown_var library = access->GetTemplateLibrary()) ioChildren.Append(library);
  return S_OK;
}
