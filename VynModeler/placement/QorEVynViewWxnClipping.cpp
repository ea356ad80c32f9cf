/*
 * Answers the 2D clipping interface for eight kinds of view object by handing the work to the
 * clipping of their core view feature. A forwarded call goes through Target and FindClipping to
 * the shared lookup, then to the operation of the same name, whose result comes back as it is. The
 * two availability questions at the end leave this path and are answered here, so they also work
 * for an object that has no core view feature.
 */
#include "placement/QorEVynViewWxnClipping.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "placement/QorVynCoreViewFeatureLookup.h"

#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"

QOR_IMPLEMENT_CLASS(QorEVynViewWxnClipping, TypeOfClass_DataExtension, QorIWxnClipping, "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance",
                    "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIWxnClipping, QorEVynViewWxnClipping)

namespace {
// Shared by all objects of this class. Its value is kept after the first read, so a later change
// of the environment has no effect until the settings are reset.
QorVynSetting s_activateCapping("QOR_VYN_ACTIVATE_CAPPING");
}  // namespace

QorEVynViewWxnClipping::QorEVynViewWxnClipping() = default;
QorEVynViewWxnClipping::~QorEVynViewWxnClipping() = default;

// Two steps can fail: finding the feature, and getting its clipping interface. Only the second
// raises a check here.
QorIWxnClipping_var QorEVynViewWxnClipping::FindClipping() {
  QorBaseUnknown_var feature = QorVynCoreViewFeatureLookup::Find(this, m_coreViewFeature);
  // Returns quietly, as the missing target is still reported by the check in Target.
  if (!feature) return QorIWxnClipping_var();
  QorIWxnClipping_var clipping(feature);
  if (VYN_NULL(clipping, "NULL handler")) return QorIWxnClipping_var();
  return clipping;
}

// Raises its own check on top of those of the steps before. A feature without the clipping
// interface therefore gives two checks, one in FindClipping and one here.
QorIWxnClipping_var QorEVynViewWxnClipping::Target() {
  QorIWxnClipping_var clipping = FindClipping();
  if (VYN_NULL(clipping, "NULL handler")) return QorIWxnClipping_var();
  return clipping;
}

// Declares a local and returns, so it has to be the whole body of a method. The target is looked
// up at each call and not kept between calls.
#define QOR_VYN_FORWARD_CLIPPING(CALL)   \
  QorIWxnClipping_var target = Target(); \
  if (!target) return E_UNEXPECTED;      \
  return target->CALL

HRESULT QorEVynViewWxnClipping::SetClippingMode(int iMode) { QOR_VYN_FORWARD_CLIPPING(SetClippingMode(iMode)); }
HRESULT QorEVynViewWxnClipping::SetClippingProfile(void* iProfile) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingProfile(iProfile));
}
HRESULT QorEVynViewWxnClipping::SetClippingProfileOffset(void* iProfile, double iOffset) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingProfileOffset(iProfile, iOffset));
}
HRESULT QorEVynViewWxnClipping::GetClippingProfile(void* oProfile) {
  QOR_VYN_FORWARD_CLIPPING(GetClippingProfile(oProfile));
}
HRESULT QorEVynViewWxnClipping::SetClippingFrame(void* iFirstCorner, void* iSecondCorner) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingFrame(iFirstCorner, iSecondCorner));
}
HRESULT QorEVynViewWxnClipping::GetClippingFrame(void* oFrame) { QOR_VYN_FORWARD_CLIPPING(GetClippingFrame(oFrame)); }
HRESULT QorEVynViewWxnClipping::SetClippingContext(void* iContext) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingContext(iContext));
}
HRESULT QorEVynViewWxnClipping::RemoveClippingProfile(void* iProfile) {
  QOR_VYN_FORWARD_CLIPPING(RemoveClippingProfile(iProfile));
}
HRESULT QorEVynViewWxnClipping::SetClippingDirection(double iX, double iY, double iZ, void* iContext) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingDirection(iX, iY, iZ, iContext));
}
HRESULT QorEVynViewWxnClipping::GetClippingDirection(void* oDirection) {
  QOR_VYN_FORWARD_CLIPPING(GetClippingDirection(oDirection));
}
HRESULT QorEVynViewWxnClipping::GetClippingBounds(void* oXMin, void* oYMin, void* oXMax, void* oYMax) {
  QOR_VYN_FORWARD_CLIPPING(GetClippingBounds(oXMin, oYMin, oXMax, oYMax));
}
// The pointer is passed on without a test for null, so the core view feature decides what a null
// flag means and its result reaches the caller.
HRESULT QorEVynViewWxnClipping::IsClippingActive(unsigned char* oActive) {
  QOR_VYN_FORWARD_CLIPPING(IsClippingActive(oActive));
}
HRESULT QorEVynViewWxnClipping::SetClippingLineStyle(void* iStyle) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingLineStyle(iStyle));
}
HRESULT QorEVynViewWxnClipping::SetClippingLineThickness(double iThickness) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingLineThickness(iThickness));
}
HRESULT QorEVynViewWxnClipping::GetClippingLineStyle(void* oStyle) {
  QOR_VYN_FORWARD_CLIPPING(GetClippingLineStyle(oStyle));
}
HRESULT QorEVynViewWxnClipping::SetCappingHatching(void* iHatching) {
  QOR_VYN_FORWARD_CLIPPING(SetCappingHatching(iHatching));
}
HRESULT QorEVynViewWxnClipping::SetCappingActive(unsigned char iActive) {
  QOR_VYN_FORWARD_CLIPPING(SetCappingActive(iActive));
}
HRESULT QorEVynViewWxnClipping::GetCappingHatching(void* oHatching) {
  QOR_VYN_FORWARD_CLIPPING(GetCappingHatching(oHatching));
}
HRESULT QorEVynViewWxnClipping::SetCappingHatchingScale(double iScale) {
  QOR_VYN_FORWARD_CLIPPING(SetCappingHatchingScale(iScale));
}
HRESULT QorEVynViewWxnClipping::GetCappingHatchingScale(void* oScale) {
  QOR_VYN_FORWARD_CLIPPING(GetCappingHatchingScale(oScale));
}
HRESULT QorEVynViewWxnClipping::SetCappingColor(void* iColor) { QOR_VYN_FORWARD_CLIPPING(SetCappingColor(iColor)); }
HRESULT QorEVynViewWxnClipping::SetClippingActive(unsigned char iActive) {
  QOR_VYN_FORWARD_CLIPPING(SetClippingActive(iActive));
}
HRESULT QorEVynViewWxnClipping::GetCappingColor(void* oColor) { QOR_VYN_FORWARD_CLIPPING(GetCappingColor(oColor)); }
// The observer is registered on the core view feature, not on this object. Views and instances
// that resolve to the same feature therefore share one list of observers.
HRESULT QorEVynViewWxnClipping::AddClippingObserver(QorIWxnClippingObserver* iObserver) {
  QOR_VYN_FORWARD_CLIPPING(AddClippingObserver(iObserver));
}
// Goes through the same lookup as adding, so an observer can be removed through any object that
// leads to the same feature.
HRESULT QorEVynViewWxnClipping::RemoveClippingObserver(QorIWxnClippingObserver* iObserver) {
  QOR_VYN_FORWARD_CLIPPING(RemoveClippingObserver(iObserver));
}
#undef QOR_VYN_FORWARD_CLIPPING

// Says only that the interface can be used. Whether clipping is switched on is the separate
// question IsClippingActive.
HRESULT QorEVynViewWxnClipping::IsClippingAvailable(unsigned char& oAvailable) {
  oAvailable = 1;
  return S_OK;
}

// The order of the questions matters: the kind of object is tested first, so a capture or capture
// instance gets 1 without the setting being read. A plain view gets 0 with the setting absent and
// 1 with it present.
HRESULT QorEVynViewWxnClipping::IsCappingAvailable(unsigned char& oAvailable) {
  // The output is written before any test, so it holds a valid answer whichever branch is taken.
  oAvailable = 0;
  // The conversion asks the extended object for its capture interface, and a null handle means
  // that it is not a capture.
  if (QorIVynCapture_var(this))
    oAvailable = 1;
  else if (QorIVynCaptureInstance_var(this))
    oAvailable = 1;
  else if (s_activateCapping.IsOn())
    oAvailable = 1;
  return S_OK;
}
