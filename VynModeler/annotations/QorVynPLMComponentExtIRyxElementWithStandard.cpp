/*
 * Finds the standard of a drawing component in two steps. The helper for the standard
 * representation is asked first, and a standard from it ends the search. Otherwise the
 * representation that carries the standard links gives a name and a number, which the runtime
 * helper turns into a standard.
 */
#include "annotations/QorVynPLMComponentExtIRyxElementWithStandard.h"

#include "QorIVynStandardRuntime.h"
#include "QorIVynStdLinkManagerOwner.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynPLMComponentExtIRyxElementWithStandard, TypeOfClass_StatelessExtension,
                    QorVynRyxElementWithStandardAdapter, "PCCMemVYNView", "PCCMemVYNSheet", "PCCMemVYNShapeRep",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemMBDView",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIRyxElementWithStandard, QorVynPLMComponentExtIRyxElementWithStandard)

QorIRyxStandard_var QorVynPLMComponentExtIRyxElementWithStandard::ComputeStandard() {
  if (QorIRyxStandard_var standard = GetStandardRepHelper()) return standard;
  QorIVynStdLinkManagerOwner_var owner(this);
  if (VYN_NULL(owner, "NULL handler")) return nullptr;
  QorIVynStandardRuntime_var runtime(owner->GetRepWithVynStd());
  if (VYN_NULL(runtime, "NULL handler")) return nullptr;
  // Both values are used only on S_OK; on E_FAIL "ISO" and -1 take their place.
  QorUnicodeString name;
  int number = 0;
  const HRESULT hr = runtime->GetStandardInfo(name, number);
  // Tested against S_OK itself, not for success in general: S_FALSE, for example, would end in the
  // failed check below.
  if (hr == S_OK) return GetStandardRuntimeHelper(name, number);
  // A representation without a runtime standard is governed by the default standard.
  if (hr == E_FAIL) return GetStandardRuntimeHelper("ISO", -1);
  VYN_FAILED("standard info invalid");
  return nullptr;
}
