/*
 * Passes the background settings of eight kinds of view object on to the core view feature, so
 * that this class stores no setting itself. Each operation resolves its target anew through the
 * shared lookup, asks it for the reading or the writing interface, and hands back its result. The
 * only state is the feature reference that the lookup is given.
 */
#include "placement/QorEVynViewWxnBckgndVisuGetSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynCoreViewFeatureLookup.h"

#include "QorIWxnBckgndVisuSet.h"

// The class derives from the reading interface only, which is why the writing interface below is
// registered through a tie instead.
QOR_IMPLEMENT_CLASS(QorEVynViewWxnBckgndVisuGetSet, TypeOfClass_DataExtension, QorIWxnBckgndVisuGet, "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance",
                    "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIWxnBckgndVisuGet, QorEVynViewWxnBckgndVisuGetSet)
VYN_REGISTER_TIE(QorIWxnBckgndVisuSet, QorEVynViewWxnBckgndVisuGetSet)

QorEVynViewWxnBckgndVisuGetSet::QorEVynViewWxnBckgndVisuGetSet() = default;
QorEVynViewWxnBckgndVisuGetSet::~QorEVynViewWxnBckgndVisuGetSet() = default;

// The handle type selects the interface asked for. The template can be defined here because only
// the forwarders of this file use it.
template <class Handle>
Handle QorEVynViewWxnBckgndVisuGetSet::Target() {
  // The handle is null both when no feature is found and when the feature lacks the interface, so
  // one check covers the two cases.
  Handle target(QorVynCoreViewFeatureLookup::Find(this, m_coreViewFeature));
  if (VYN_NULL(target, "NULL handler")) return Handle();
  return target;
}

// Expands to a declaration and two returns, so it must be the whole body of a method. The
// interface is a parameter because getters and setters go to different ones. When the target is
// missing, the output arguments are left untouched.
#define QOR_VYN_FORWARD_BACKGROUND(INTERFACE, CALL)   \
  INTERFACE##_var target = Target<INTERFACE##_var>(); \
  if (!target) return E_UNEXPECTED;                   \
  return target->CALL

HRESULT QorEVynViewWxnBckgndVisuGetSet::GetBackgroundColor(unsigned int& oRGBA) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuGet, GetBackgroundColor(oRGBA));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::GetBackgroundVisibility(unsigned char& oShown) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuGet, GetBackgroundVisibility(oShown));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::GetBackgroundPickability(unsigned char& oPickable) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuGet, GetBackgroundPickability(oPickable));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::GetBackgroundDisplayMode(int& oMode) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuGet, GetBackgroundDisplayMode(oMode));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::GetDefaultBackgroundDisplayMode(int& oMode) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuGet, GetDefaultBackgroundDisplayMode(oMode));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::SetBackgroundColor(const unsigned int& iRGBA) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuSet, SetBackgroundColor(iRGBA));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::SetBackgroundVisibility(unsigned char iShown) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuSet, SetBackgroundVisibility(iShown));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::SetBackgroundPickability(unsigned char iPickable) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuSet, SetBackgroundPickability(iPickable));
}
HRESULT QorEVynViewWxnBckgndVisuGetSet::SetBackgroundDisplayMode(int iMode) {
  QOR_VYN_FORWARD_BACKGROUND(QorIWxnBckgndVisuSet, SetBackgroundDisplayMode(iMode));
}

#undef QOR_VYN_FORWARD_BACKGROUND
