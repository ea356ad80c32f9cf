/*
 * Answers for a capture instance by passing both list requests to the views container of the
 * capture it instantiates. CaptureContainer finds that container anew at each call and nothing is
 * stored here, so a list comes from the capture as it is at that moment.
 */
#include "layout/QorVynCaptureInstanceExtIVynViewsContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCaptureInstance.h"

QOR_IMPLEMENT_CLASS(QorVynCaptureInstanceExtIVynViewsContainer, TypeOfClass_StatelessExtension, QorIVynViewsContainer,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynViewsContainer, QorVynCaptureInstanceExtIVynViewsContainer)

QorVynCaptureInstanceExtIVynViewsContainer::QorVynCaptureInstanceExtIVynViewsContainer() = default;
QorVynCaptureInstanceExtIVynViewsContainer::~QorVynCaptureInstanceExtIVynViewsContainer() = default;

QorIVynViewsContainer_var QorVynCaptureInstanceExtIVynViewsContainer::CaptureContainer() {
  QorIVynCaptureInstance_var captureInstance(GetImpl());
  QorIVynViewsContainer_var container;
  // Without a capture instance the handle simply stays null, so the one check below covers both an
  // object that is no capture instance and a capture that gives no views container.
  if (captureInstance) container = QorIVynViewsContainer_var(captureInstance->GetCapture());
  if (VYN_NULL(container, "NULL handler")) return QorIVynViewsContainer_var();
  return container;
}

QorListValQorBaseUnknown_var QorVynCaptureInstanceExtIVynViewsContainer::GetViewInstances() {
  QorIVynViewsContainer_var container = CaptureContainer();
  // The check was already raised in CaptureContainer, so a missing container just gives an empty
  // list here.
  return container ? container->GetViewInstances() : QorListValQorBaseUnknown_var();
}

QorListValQorBaseUnknown_var QorVynCaptureInstanceExtIVynViewsContainer::GetViews() {
  QorIVynViewsContainer_var container = CaptureContainer();
  return container ? container->GetViews() : QorListValQorBaseUnknown_var();
}
