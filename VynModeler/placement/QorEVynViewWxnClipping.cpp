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
QorVynSetting s_activateCapping("QOR_VYN_ACTIVATE_CAPPING");
}  // namespace

QorEVynViewWxnClipping::QorEVynViewWxnClipping() = default;
QorEVynViewWxnClipping::~QorEVynViewWxnClipping() = default;

QorIWxnClipping_var QorEVynViewWxnClipping::FindClipping() {
  QorBaseUnknown_var feature = QorVynCoreViewFeatureLookup::Find(this, m_coreViewFeature);
  if (!feature) return QorIWxnClipping_var();
  QorIWxnClipping_var clipping(feature);
  if (VYN_NULL(clipping, "NULL handler")) return QorIWxnClipping_var();
  return clipping;
}

QorIWxnClipping_var QorEVynViewWxnClipping::Target() {
  QorIWxnClipping_var clipping = FindClipping();
  if (VYN_NULL(clipping, "NULL handler")) return QorIWxnClipping_var();
  return clipping;
}

#define QOR_VYN_FORWARD_CLIPPING(CALL)   \
  QorIWxnClipping_var target = Target(); \
  if (!target) return E_UNEXPECTED;      \
  return target->CALL;

HRESULT QorEVynViewWxnClipping::ClippingOperation1(int iValue){QOR_VYN_FORWARD_CLIPPING(
    ClippingOperation1(iValue))} HRESULT QorEVynViewWxnClipping::ClippingOperation2(void* iArgument){
    QOR_VYN_FORWARD_CLIPPING(ClippingOperation2(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation3(void* iArgument, double iValue){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation3(iArgument, iValue))} HRESULT QorEVynViewWxnClipping::ClippingOperation4(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation4(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation5(void* iArgument1, void* iArgument2){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation5(iArgument1, iArgument2))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation6(void* iArgument){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation6(iArgument))} HRESULT QorEVynViewWxnClipping::ClippingOperation7(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation7(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation8(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation8(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation9(double iX, double iY, double iZ, void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation9(iX, iY, iZ, iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation10(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation10(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation11(void* iArgument1, void* iArgument2, void* iArgument3, void* iArgument4){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation11(iArgument1, iArgument2, iArgument3, iArgument4))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation12(unsigned char* oValue){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation12(oValue))} HRESULT QorEVynViewWxnClipping::ClippingOperation13(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation13(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation14(double iValue){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation14(iValue))} HRESULT QorEVynViewWxnClipping::ClippingOperation15(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation15(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation16(void* iArgument){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation16(iArgument))} HRESULT QorEVynViewWxnClipping::ClippingOperation17(unsigned char iValue){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation17(iValue))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation18(void* iArgument){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation18(iArgument))} HRESULT QorEVynViewWxnClipping::ClippingOperation19(double iValue){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation19(iValue))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation20(void* iArgument){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation20(iArgument))} HRESULT QorEVynViewWxnClipping::ClippingOperation21(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation21(iArgument))} HRESULT
    QorEVynViewWxnClipping::ClippingOperation22(unsigned char iValue){QOR_VYN_FORWARD_CLIPPING(
        ClippingOperation22(iValue))} HRESULT QorEVynViewWxnClipping::ClippingOperation23(void* iArgument){
        QOR_VYN_FORWARD_CLIPPING(ClippingOperation23(iArgument))} HRESULT
    QorEVynViewWxnClipping::AddClippingObserver(QorIWxnClippingObserver* iObserver){
        QOR_VYN_FORWARD_CLIPPING(AddClippingObserver(iObserver))} HRESULT
    QorEVynViewWxnClipping::RemoveClippingObserver(QorIWxnClippingObserver* iObserver){
        QOR_VYN_FORWARD_CLIPPING(RemoveClippingObserver(iObserver))}
#undef QOR_VYN_FORWARD_CLIPPING

HRESULT QorEVynViewWxnClipping::IsClippingAvailable(unsigned char& oAvailable) {
  oAvailable = 1;
  return S_OK;
}

HRESULT QorEVynViewWxnClipping::IsCappingAvailable(unsigned char& oAvailable) {
  oAvailable = 0;
  if (QorIVynCapture_var(this))
    oAvailable = 1;
  else if (QorIVynCaptureInstance_var(this))
    oAvailable = 1;
  else if (s_activateCapping.IsOn())
    oAvailable = 1;
  return S_OK;
}
