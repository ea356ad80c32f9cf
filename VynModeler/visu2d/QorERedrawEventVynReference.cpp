/*
 * Passes a redraw of a reference on to its instances. Both methods run the base class's redraw
 * first, then hand a member function pointer to ForEachInstance, which calls that operation on the
 * channel of each listed instance.
 */
#include "visu2d/QorERedrawEventVynReference.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMReference.h"

QOR_IMPLEMENT_CLASS(QorERedrawEventVynReference, TypeOfClass_CallContextExtension, QorRedrawObject, "PCCMemVYNCapture",
                    "PCCMemMBDView", "PCCMemVYNSheet", "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_TIE(QorIRedrawEvent, QorERedrawEventVynReference)

namespace {
/// Calls the operation on each instance's redraw channel; false without PLM reference.
bool ForEachInstance(QorBaseUnknown* iReference, HRESULT (QorIRedrawEvent::*iOperation)()) {
  QorIVynPLMReference_var reference(iReference);
  if (VYN_NULL(reference, "NULL handler")) return false;
  QorListValQorBaseUnknown_var instances;
  reference->ListInstances(instances);
  // The result of each call is ignored, so an instance whose redraw fails does not keep the later
  // ones from theirs.
  for (const QorBaseUnknown_var& instance : instances)
    if (QorIRedrawEvent_var channel(instance); channel) (channel.Get()->*iOperation)();
  return true;
}
}  // namespace

HRESULT QorERedrawEventVynReference::Redraw() {
  HRESULT hr = QorRedrawObject::Redraw();
  ForEachInstance(GetImpl(), &QorIRedrawEvent::Redraw);
  return hr;
}

HRESULT QorERedrawEventVynReference::RedrawNodeVisu() {
  QorRedrawObject::RedrawNodeVisu();
  return ForEachInstance(GetImpl(), &QorIRedrawEvent::RedrawNodeVisu) ? S_OK : E_UNEXPECTED;
}
