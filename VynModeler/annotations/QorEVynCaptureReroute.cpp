#include "annotations/QorEVynCaptureReroute.h"

#include "annotations/QorVynRerouteToolbox.h"
#include "frame/QorVynRegistration.h"

#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureReroute, TypeOfClass_StatelessExtension, QorIVynReroute, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynReroute, QorEVynCaptureReroute)

QorEVynCaptureReroute::QorEVynCaptureReroute() = default;
QorEVynCaptureReroute::~QorEVynCaptureReroute() = default;

HRESULT QorEVynCaptureReroute::Reroute(QorBaseUnknown* iNewProduct) {
  QorBaseUnknown* capture = GetImpl();
  bool replaced = false;
  const HRESULT result = QorVynRerouteToolbox::ReplaceAnnotatedProduct(capture, iNewProduct, replaced);
  if (!replaced) return result;
  QorDbiModifyReroute modification(capture);
  QorZebVisuEventsToolbox::DispatchNotification(capture, modification);
  return result;
}
