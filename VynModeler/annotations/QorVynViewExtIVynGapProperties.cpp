/*
 * Passes gap reads and writes from a view on to its core authoring view. Each public method starts
 * with CoreView(), and no pointer is kept between calls, so a method sees the core view as it is
 * at that moment. Writers send the core's result through Normalised(), while readers return the
 * value directly.
 */
#include "annotations/QorVynViewExtIVynGapProperties.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtIVynGapProperties, TypeOfClass_StatelessExtension, QorIVynGapProperties,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIVynGapProperties, QorVynViewExtIVynGapProperties)

QorVynViewExtIVynGapProperties::QorVynViewExtIVynGapProperties() = default;
QorVynViewExtIVynGapProperties::~QorVynViewExtIVynGapProperties() = default;

QorIVynGapProperties_var QorVynViewExtIVynGapProperties::CoreView() {
  QorIVynCoreViewFeatAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return QorIVynGapProperties_var();
  QorIVynCoreAuthView_var coreView(access->GetCoreViewFeature());
  if (VYN_NULL(coreView, "NULL handler")) return QorIVynGapProperties_var();
  // Asked of the core view and not of this object, whose own answer to the interface is this
  // extension.
  QorIVynGapProperties_var gaps(coreView);
  if (VYN_NULL(gaps, "NULL handler")) return QorIVynGapProperties_var();
  return gaps;
}

// Success codes are flattened too: setting type 2 twice gets S_FALSE from the core the second
// time, and the caller still sees S_OK.
HRESULT QorVynViewExtIVynGapProperties::Normalised(HRESULT iResult) {
  if (VYN_FAILED_HR(iResult, "")) return E_UNEXPECTED;
  return S_OK;
}

int QorVynViewExtIVynGapProperties::GetGapType() {
  QorIVynGapProperties_var core = CoreView();
  // A 0 from a missing core view looks the same as a 0 from the core; only the failed check tells
  // them apart.
  return core ? core->GetGapType() : 0;
}

HRESULT QorVynViewExtIVynGapProperties::SetGapType(int iType) {
  QorIVynGapProperties_var core = CoreView();
  if (!core) return E_UNEXPECTED;
  return Normalised(core->SetGapType(iType));
}

double QorVynViewExtIVynGapProperties::GetGapSize() {
  QorIVynGapProperties_var core = CoreView();
  return core ? core->GetGapSize() : 0.0;
}

HRESULT QorVynViewExtIVynGapProperties::SetGapSize(double iSize) {
  QorIVynGapProperties_var core = CoreView();
  if (!core) return E_UNEXPECTED;
  return Normalised(core->SetGapSize(iSize));
}

int QorVynViewExtIVynGapProperties::GetGapPriority() {
  QorIVynGapProperties_var core = CoreView();
  return core ? core->GetGapPriority() : 0;
}

HRESULT QorVynViewExtIVynGapProperties::SetGapPriority(int iPriority) {
  QorIVynGapProperties_var core = CoreView();
  if (!core) return E_UNEXPECTED;
  return Normalised(core->SetGapPriority(iPriority));
}

HRESULT QorVynViewExtIVynGapProperties::SetGapColor(const unsigned int* iRGBA) {
  QorIVynGapProperties_var core = CoreView();
  if (!core) return E_UNEXPECTED;
  return Normalised(core->SetGapColor(iRGBA));
}

int QorVynViewExtIVynGapProperties::GetGapColor(unsigned int* oRGBA) {
  QorIVynGapProperties_var core = CoreView();
  // On the 0 of a missing core view oRGBA is not written, so the caller's variable keeps its
  // earlier content.
  return core ? core->GetGapColor(oRGBA) : 0;
}
