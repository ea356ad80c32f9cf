/*
 * Builds a view instance in three stages: checks on the reference, the build by the core factory,
 * then event wiring and an undo notification. The scale test comes before the build, so a refusal
 * there leaves nothing to take back, while a failure after the build must remove the new instance.
 * The setters hand their values to the same core factory that the build uses.
 */
#include "factories/QorVynViewInstFactory.h"

#include "QorIModelEvents.h"
#include "QorIVynCapture.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebVisuEventsToolbox.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewInstanceFactory.h"
#include "interfaces/QorIVynViewScaleStatus.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynViewInstFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynViewInstanceFactory, QorVynViewInstFactory)

QorVynViewInstFactory::QorVynViewInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent)
    : m_coreFactory(new QorVynCoreViewInstFactory(iReference, iParent)) {
  if (!iReference) VYN_FAILED_BOOL("Illegal argument");
  if (!iParent) {
    VYN_FAILED_BOOL("Illegal argument");
  } else {
    // Kept for the later builds, which use it for the event links and as the object reported to
    // the undo service.
    m_parent = iParent->GetImpl();
  }
}

QorVynViewInstFactory::~QorVynViewInstFactory() = default;

QorZebCoreFactory* QorVynViewInstFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorBaseUnknown_var QorVynViewInstFactory::BuildVynViewInstance() {
  if (VYN_NULL(m_coreFactory, "NULL handler")) return nullptr;
  QorBaseUnknown_var reference = m_coreFactory->GetReference();
  QorIVynViewScaleStatus_var scaleStatus(reference);
  if (VYN_NULL(scaleStatus, "NULL handler")) return nullptr;
  // Read at each build and not in the constructor, so one factory can refuse now and build later,
  // once the status has changed.
  if (!scaleStatus->GetScaleStatus()) {
    VYN_FAILED("Cannot multi-instanciate a view with scale on view instance");
    return nullptr;
  }
  QorBaseUnknown_var instance = Build();
  if (VYN_NULL(instance, "NULL handler")) return nullptr;

  if (QorIVynCapture_var capture(reference); capture) {
    QorZebVisuEventsToolbox::Connect(instance->GetImpl(), reference->GetImpl());
    QorZebVisuEventsToolbox::Connect(m_parent, instance->GetImpl());
    QorZebVisuEventsToolbox::DispatchModifyAddChild(m_parent, instance);
  } else {
    QorIModelEvents_var events(instance);
    if (VYN_NULL(events, "NULL handler")) {
      // The instance already exists here, so returning null alone would leave it behind although
      // the caller got nothing.
      QorVynFactoriesCleanup::RemoveBuiltInstance(instance);
      return nullptr;
    }
    // scaleStatus is a handle on the reference itself, already checked for null, so the instance
    // is connected to the view it shows.
    events->ConnectTo(scaleStatus);
  }
  if (VYN_NULL(m_parent, "NULL handler")) {
    QorVynFactoriesCleanup::RemoveBuiltInstance(instance);
    return nullptr;
  }
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(m_parent);
  return instance;
}

HRESULT QorVynViewInstFactory::SetParamScale(double iScale) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  // The core's own failure code is not passed on: the caller sees E_UNEXPECTED whatever the cause,
  // and the log gets a line of the boolean kind.
  if (VYN_FAILED_HR(m_coreFactory->SetParamScale(iScale), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewInstFactory::SetParamAngle(double iAngle) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamAngle(iAngle), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewInstFactory::SetParamPosition(double iX, double iY) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamPosition(iX, iY), "")) return E_UNEXPECTED;
  return S_OK;
}
