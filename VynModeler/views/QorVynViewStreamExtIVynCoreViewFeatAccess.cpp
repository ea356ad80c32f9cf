/*
 * Finds the core view feature in two hops: the object's stream access gives the container that
 * VIEW_FEATCONT designates, and that container is then asked the same question. The answer is
 * cached, so later calls skip both hops while the feature lives, and GetPLMFeature takes the same
 * path.
 */
#include "views/QorVynViewStreamExtIVynCoreViewFeatAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorIZebPLMFeatAccess.h"
#include "VynCoreParams.h"

QOR_IMPLEMENT_CLASS(QorVynViewStreamExtIVynCoreViewFeatAccess, TypeOfClass_DataExtension, QorIVynCoreViewFeatAccess,
                    "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIVynCoreViewFeatAccess, QorVynViewStreamExtIVynCoreViewFeatAccess)
VYN_REGISTER_TIE(QorIZebPLMFeatAccess, QorVynViewStreamExtIVynCoreViewFeatAccess)

QorVynViewStreamExtIVynCoreViewFeatAccess::QorVynViewStreamExtIVynCoreViewFeatAccess() = default;
QorVynViewStreamExtIVynCoreViewFeatAccess::~QorVynViewStreamExtIVynCoreViewFeatAccess() = default;

QorBaseUnknown_var QorVynViewStreamExtIVynCoreViewFeatAccess::GetCoreViewFeature() {
  // The weak reference gives null once its feature is gone, and the search below then runs again.
  // A null feature stored by an earlier call is searched again in the same way.
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorIVynCoreViewStreamFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorIContainer_var container;
  access->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT);
  QorIVynCoreViewFeatAccess_var containerAccess(container);
  if (VYN_NULL(containerAccess, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = containerAccess->GetCoreViewFeature();
  m_coreViewFeature = feature;
  return feature;
}

QorBaseUnknown_var QorVynViewStreamExtIVynCoreViewFeatAccess::GetPLMFeature() { return GetCoreViewFeature(); }
