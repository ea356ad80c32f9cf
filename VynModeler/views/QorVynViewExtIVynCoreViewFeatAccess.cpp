/*
 * Reaches the core view feature of a view-like object in two steps, from the object to its feature
 * container and from there to the feature. GetPLMFeature takes the same path, so both interfaces
 * share one cached handle.
 */
#include "views/QorVynViewExtIVynCoreViewFeatAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorIZebPLMFeatAccess.h"

// A data extension, because m_coreViewFeature has to be kept for each object.
QOR_IMPLEMENT_CLASS(QorVynViewExtIVynCoreViewFeatAccess, TypeOfClass_DataExtension, QorIVynCoreViewFeatAccess,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemVYNSheet",
                    "PCCMemMBDView", "PCCMemVYNCapture", "PCCMemRYXResultView", "PCCMemLocationPlanView",
                    "PCCMemVYNLayout", "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynCoreViewFeatAccess, QorVynViewExtIVynCoreViewFeatAccess)
VYN_REGISTER_TIE(QorIZebPLMFeatAccess, QorVynViewExtIVynCoreViewFeatAccess)

QorVynViewExtIVynCoreViewFeatAccess::QorVynViewExtIVynCoreViewFeatAccess() = default;
QorVynViewExtIVynCoreViewFeatAccess::~QorVynViewExtIVynCoreViewFeatAccess() = default;

QorBaseUnknown_var QorVynViewExtIVynCoreViewFeatAccess::GetCoreViewFeature() {
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  // The container is asked for the same interface that this class implements for the view object.
  QorIVynCoreViewFeatAccess_var containerAccess(access->GetFeatContainer());
  if (VYN_NULL(containerAccess, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = containerAccess->GetCoreViewFeature();
  // A null feature is stored without a check; the next call then finds the cache empty and repeats
  // the lookup.
  m_coreViewFeature = feature;
  return feature;
}

QorBaseUnknown_var QorVynViewExtIVynCoreViewFeatAccess::GetPLMFeature() { return GetCoreViewFeature(); }
