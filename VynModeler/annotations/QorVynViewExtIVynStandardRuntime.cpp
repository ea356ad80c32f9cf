/*
 * Reads and writes a view's standard name and number on the stream of its core view. Both
 * operations resolve the stream through Target() at each call, and the result code comes back
 * without being normalised.
 */
#include "annotations/QorVynViewExtIVynStandardRuntime.h"

#include "QorIVynCoreView.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtIVynStandardRuntime, TypeOfClass_StatelessExtension, QorIVynStandardRuntime,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIVynStandardRuntime, QorVynViewExtIVynStandardRuntime)

QorIVynStandardRuntime_var QorVynViewExtIVynStandardRuntime::Target() {
  QorIVynCoreView_var view(this);
  if (VYN_NULL(view, "NULL handler")) return nullptr;
  // The runtime interface is queried on the stream, since the view itself would answer it with
  // this extension.
  QorIVynStandardRuntime_var runtime(view->GetStream());
  if (VYN_NULL(runtime, "NULL handler")) return nullptr;
  return runtime;
}

HRESULT QorVynViewExtIVynStandardRuntime::GetStandardInfo(QorUnicodeString& oName, int& oNumber) {
  QorIVynStandardRuntime_var target = Target();
  // A broken link fails two checks, one inside Target() and this one, before E_UNEXPECTED is
  // returned.
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  return target->GetStandardInfo(oName, oNumber);
}

HRESULT QorVynViewExtIVynStandardRuntime::SetStandardInfo(const QorUnicodeString& iName, int iNumber) {
  QorIVynStandardRuntime_var target = Target();
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  return target->SetStandardInfo(iName, iNumber);
}
