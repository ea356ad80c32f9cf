/*
 * Adds work around the removal that QorSpecObjectExt carries out for two kinds of feature, and
 * gives a template root's feature container. For a 2D template the extra step follows the base
 * removal: the owning component is redrawn. For the applicative view it comes first: a support
 * plane is taken out of the captures, reached by going up from the representation to its view and
 * then over that view's instances. Remove does not ask CanRemove, so a caller must ask first if a
 * plane that still carries objects is to be kept.
 */
#include "print/QorVynFeatureRemovals.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIContainer.h"
#include "QorIMBDView.h"
#include "QorIPLMComponent.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebRedrawNode.h"
#include "QorIZebSupportPlane.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVyn2DTemplateForRemove, TypeOfClass_DataExtension, QorSpecObjectExt, "VYNTextTemplate",
                    "VYNTableTemplate", "VYNLabelTemplate", "VYNDetailTemplate")
VYN_REGISTER_TIE(QorISpecObject, QorEVyn2DTemplateForRemove)

QOR_IMPLEMENT_CLASS(QorESpecObjectForMBDApplicativeView, TypeOfClass_DataExtension, QorSpecObjectExt,
                    "VynMBDApplicativeView")
VYN_REGISTER_TIE(QorISpecObject, QorESpecObjectForMBDApplicativeView)

QOR_IMPLEMENT_CLASS(QorEVynTemplateRootFeatCoreFeatContAccess, TypeOfClass_StatelessExtension,
                    QorIVynCoreFeatContAccess, "VYNBaseTemplate")
VYN_REGISTER_BOA(QorIVynCoreFeatContAccess, QorEVynTemplateRootFeatCoreFeatContAccess)

namespace {

// Releases each non-null entry when the list goes out of scope, so the early returns further down
// need no cleanup of their own. Copying is deleted because two lists would release the same
// entries twice.
template <class L>
class Released : public L {
 public:
  Released() = default;
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;
  ~Released() {
    for (auto* entry : *this)
      if (entry) entry->Release();
  }
};

/// The father reference of a navigation instance or rep instance, with its reference.
template <class I>
HRESULT FatherOf(I* iInstance, QorBaseUnknown_var& oFather) {
  QorIPLMNavReference* father = nullptr;
  const HRESULT hr = iInstance->GetAggregatingReference(&father);
  oFather = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(father));
  // The handle is filled before this release, so the father stays alive through it. A null father
  // leaves a null handle, and the call's own result is returned either way.
  if (father) father->Release();
  return hr;
}

}  // namespace

// ---- 2D templates --------------------------------------------------------------------------------

QorEVyn2DTemplateForRemove::QorEVyn2DTemplateForRemove() = default;
QorEVyn2DTemplateForRemove::~QorEVyn2DTemplateForRemove() = default;

void QorEVyn2DTemplateForRemove::Remove(const QorBaseUnknown_var& iObject, int iFlag) {
  if (VYN_NULL(iObject, "NULL handler")) return;
  QorBaseUnknown_var feature(GetImpl());
  if (QorSpecIsAStartUp(feature) >= 0) {
    QorSpecObjectExt::Remove(iObject, iFlag);
    return;
  }
  QorSpecObjectExt::Remove(iObject, iFlag);
  // The owner shows the removal at once.
  QorIPLMComponent_var component;
  // The component is found from the template itself, not from iObject, which has just been
  // removed. Without a component the method ends quietly, the removal being already done.
  QorPLMComponentInterfacesServices::GetPLMComponentOf(feature, component);
  if (!component) return;
  QorIZebRedrawNode_var redraw(component);
  if (VYN_NULL(redraw, "NULL handler")) return;
  redraw->RedrawFromCurrentToLeaf();
}

// ---- MBD applicative view ------------------------------------------------------------------------

QorESpecObjectForMBDApplicativeView::QorESpecObjectForMBDApplicativeView() = default;
QorESpecObjectForMBDApplicativeView::~QorESpecObjectForMBDApplicativeView() = default;

int QorESpecObjectForMBDApplicativeView::CanRemove(const QorBaseUnknown_var& iObject) {
  if (VYN_NULL(iObject, "NULL handler")) return 0;
  QorIZebSupportPlane_var plane(iObject);
  if (!plane) return QorSpecObjectExt::CanRemove(iObject);
  QorIZebObjectsOnSupportPlane_var objects(plane);
  if (VYN_NULL(objects, "NULL handler")) return 0;
  // One object on the plane is enough to answer 0; an empty plane, like a child that is no plane,
  // is left to the base class.
  if (objects->ListObjectsOnSupportPlane(QorBaseUnknown_var(plane)).Size() > 0) return 0;
  return QorSpecObjectExt::CanRemove(iObject);
}

void QorESpecObjectForMBDApplicativeView::Remove(const QorBaseUnknown_var& iObject, int iFlag) {
  if (VYN_NULL(iObject, "NULL handler")) return;
  // A start-up skips the capture cleaning, and so does a nonzero iFlag below. The cleaning
  // precedes the base removal, while the plane can still be compared with those the captures
  // display.
  if (QorSpecIsAStartUp(GetImpl()) >= 0) {
    QorSpecObjectExt::Remove(iObject, iFlag);
    return;
  }
  // The cleaning's answer is not looked at: the removal runs in any case.
  if (QorIZebSupportPlane_var(iObject) && iFlag == 0) RemoveDisplayedSupportPlaneFromCaptures(iObject);
  QorSpecObjectExt::Remove(iObject, iFlag);
}

HRESULT QorESpecObjectForMBDApplicativeView::Update(const QorBaseUnknown_var& iObject) {
  return QorSpecObjectExt::Update(iObject);
}

HRESULT QorESpecObjectForMBDApplicativeView::RemoveDisplayedSupportPlaneFromCaptures(
    const QorBaseUnknown_var& iSupportPlane) {
  if (VYN_NULL(iSupportPlane, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavRepReference_var representation(
      QorZebPLMComponentsToolbox::GetPLMRepresentation(QorBaseUnknown_var(GetImpl())));
  if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
  Released<QorListPtrQorIPLMNavRepInstance> repInstances;
  if (VYN_FAILED_HR(representation->ListRepInstances(repInstances), "")) return E_UNEXPECTED;
  // The list counts from 1, and the size is tested before the entry is read. With no instance or
  // with two, there is no single view to go up to.
  if (repInstances.Size() != 1 || !repInstances[1]) {
    VYN_FAILED_POINTER("NULL handler");
    return E_UNEXPECTED;
  }
  QorBaseUnknown_var view;
  if (VYN_FAILED_HR(FatherOf(repInstances[1], view), "")) return E_UNEXPECTED;
  QorIPLMNavReference_var reference(view);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(QorIMBDView_var(view), "NULL handler")) return E_UNEXPECTED;
  Released<QorListPtrQorIPLMNavInstance> instances;
  if (VYN_FAILED_HR(reference->ListNavInstances(instances), "")) return E_UNEXPECTED;
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    QorBaseUnknown_var father;
    // The father of a view instance is the object that holds it; one that is no capture is passed
    // over. A failure here ends the walk, and captures already handled stay changed.
    if (VYN_FAILED_HR(FatherOf(instance, father), "")) return E_UNEXPECTED;
    if (!QorIVynCapture_var(father)) continue;
    QorIVynDisplayedSupportPlaneSet_var displayed(father);
    if (VYN_NULL(displayed, "NULL handler")) return E_UNEXPECTED;
    const QorListValQorBaseUnknown_var planes = displayed->ListDisplayedSupportPlanes();
    bool shown = false;
    // Planes are matched with IsEqual, and the search ends before the set is changed. A plane
    // listed twice still leads to one removal call.
    for (const QorBaseUnknown_var& plane : planes)
      if (plane && plane->IsEqual(iSupportPlane)) shown = true;
    if (shown) displayed->RemoveDisplayedSupportPlane(iSupportPlane);
  }
  return S_OK;
}

// ---- template root -------------------------------------------------------------------------------

QorIContainer_var QorEVynTemplateRootFeatCoreFeatContAccess::GetFeatContainer() {
  QorISpecObject_var feature(GetImpl());
  if (VYN_NULL(feature, "NULL handler")) return QorIContainer_var();
  return QorIContainer_var(feature->GetFeatContainer());
}
