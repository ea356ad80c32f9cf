/*
 * Finds the capture behind a capture instance: the component is taken as a PLM instance, and its
 * reference is asked for the capture interface. Nothing is kept between calls, so each call
 * follows the link as it then stands.
 */
#include "views/QorEVynCaptureInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureInstance, TypeOfClass_StatelessExtension, QorIVynCaptureInstance,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynCaptureInstance, QorEVynCaptureInstance)

QorEVynCaptureInstance::QorEVynCaptureInstance() = default;
QorEVynCaptureInstance::~QorEVynCaptureInstance() = default;

QorIVynCapture_var QorEVynCaptureInstance::GetCapture() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynCapture_var();
  QorIVynCapture_var capture(instance->GetReference());
  if (VYN_NULL(capture, "NULL handler")) return QorIVynCapture_var();
  return capture;
}
