// The filters of the associative-plane background: section, clipping, box clipping and breakout
// on the content bag, the tolerance-variation filter, the annotation filters made from the view's
// visualisation filter, and the filter listeners that dispatch its changes.
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "visu3d/QorEAnnotationSet3DGeoVisu.h"
#include "visu3d/QorVynSectionToolsBox.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorFilterModifications.h"
#include "QorI3DGeoVisu.h"
#include "QorIPLMComponent.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynDressUpManager.h"
#include "QorIVynSectionDressUp.h"
#include "QorIWxnClipping.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZeb3DClippingPrivate.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorIZebTolvarOwner.h"
#include "QorMathConstants.h"
#include "QorMathPlane.h"
#include "QorPathElement.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"
#include "QorVisFilter.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionResult.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorWxnClippingToolbox.h"
#include "QorZeb3DClippingPrivateToolbox.h"
#include "QorZebFilterToolbox.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

#include <memory>

// One setting shared by all backgrounds; UpdateTolvarFilter reads it on each run to decide whether
// the descriptor is loaded before it is fetched.
static QorVynSetting s_forceLoadWos("QOR_FORCELOADWOS");

// Rebuilds the section filter, the 2D clipping filter and the section representation from scratch
// on each call. False means that a needed interface or clipping state could not be had; a filter
// that comes back null is not an error.
bool QorVynAssocPlaneBackground::UpdateSectionAndClipping(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DClipping_var clipping3D(m_context);
  QorIWxnClipping_var clipping2D(m_context);
  if (VYN_NULL(clipping3D, "NULL handler") || VYN_NULL(clipping2D, "NULL handler")) return false;
  // The 2D clipping's state, each read preset to 1; only the first answer decides below.
  unsigned char active = 1, available = 1, cappingAvailable = 1;
  // Any failed read stops here, before the releases, so the filters and the section representation
  // of the previous call stay in place.
  if (VYN_FAILED_HR(clipping2D->IsClippingActive(&active), "")) return false;
  if (VYN_FAILED_HR(clipping2D->IsClippingAvailable(available), "")) return false;
  if (VYN_FAILED_HR(clipping2D->IsCappingAvailable(cappingAvailable), "")) return false;
  // The clipping plane is the OIJ plane carried through m_view3DMatrix, so that matrix must be
  // current before this method runs; a stale one would put the cut at the view's former position.
  const QorMathPlane plane = m_view3DMatrix.ApplyToPlane(QorMathOIJ);

  // From here on the former filters are gone. A return before the new ones are made leaves the bag
  // without section and 2D clipping filters.
  ReleaseFilter(iBag, m_sectionFilter);
  ReleaseFilter(iBag, m_clipping2DFilter);
  if (m_sectionRep && GetRep()) {
    // The section rep is lent by its maker: it only leaves the tree.
    if (m_computationRep) m_computationRep->RemoveChild(m_sectionRep);
  }
  // Forgotten even when there was no tree to take it out of, so that the test before AddChild
  // below sees only a representation obtained in this call.
  m_sectionRep = nullptr;

  QorIZeb3DBoxClipping_var box(m_context);
  if (VYN_NULL(box, "NULL handler")) return false;
  // Section filter and box clipping exclude each other: while the box is active no section filter
  // or section representation is made. The 2D clipping filter further down is made in both cases.
  if (!box->GetBoxActivation()) {
    QorIVynCaptureSection_var captureSection(GetInstantiatedView());
    // Sectioning needs both a setting above 0 and an instantiated view that answers to the capture
    // section interface. For a view or capture context GetInstantiatedView is empty, so only the
    // plain section filter is made.
    const bool sectioning = GetSectioningSetting() > 0 && captureSection;
    QorVisFilter* filter = nullptr;
    // The clipping state goes in inverted: active = 1 passes 0, active = 0 passes 1. The
    // sectioning flag goes in as it is, 1 when a section is to be shown.
    QorVynSectionToolsBox::CreateSectionFilter(1, QorBaseUnknown_var(m_context), active == 0 ? 1 : 0,
                                               sectioning ? 1 : 0, filter);
    m_sectionFilter = filter;
    if (m_sectionFilter) iBag->AddFilter(m_sectionFilter);
    if (sectioning) {
      const QorBaseUnknown_var dressUp = RetrieveCaptureSectionDressUp(QorBaseUnknown_var(captureSection));
      QorIVynDressUpManager_var manager(dressUp);
      // An existing dress-up takes precedence over a computed section. One that lacks the section
      // dress-up or manager interface matches neither branch, so no section representation is
      // shown and nothing is computed in its place.
      if (dressUp && QorIVynSectionDressUp_var(dressUp) && manager) {
        manager->SetDressedRep(iBag);
        if (QorI3DGeoVisu_var visu{dressUp}) m_sectionRep = visu->GetRep();
      } else if (!dressUp) {
        if (m_sectionResult) m_sectionResult->Release();
        // The result is kept in a member because the capping representation put in the tree is
        // obtained from it. The result of an earlier call is released only now, after the removal
        // step at the top.
        m_sectionResult = new QorVynSectionResult;
        auto* bag = dynamic_cast<Qor3DBagRep*>(iBag);
        // 0 is the success value here. With any other answer m_sectionRep stays null and nothing
        // is added to the tree.
        if (QorVynSectionToolsBox::ComputeSectionResult(QorBaseUnknown_var(captureSection), bag, m_sectionResult) == 0)
          m_sectionRep = m_sectionResult->GetCappingRep();
      }
      // The parent is the computation bag, not iBag, and the removal at the top relies on this
      // same parent.
      if (m_sectionRep && m_computationRep) m_computationRep->AddChild(m_sectionRep);
    }
  }
  m_clipping2DFilter = QorWxnClippingToolbox::CreateClippingVisFilter(QorBaseUnknown_var(clipping2D), plane, 1);
  if (m_clipping2DFilter) iBag->AddFilter(m_clipping2DFilter);
  return true;
}

// Brings the volume filter in line with the context's 3D clipping. A context without that
// interface counts as done and gives true; false is kept for a null bag or a missing private
// clipping interface.
bool QorVynAssocPlaneBackground::UpdateClippingVolume(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DClipping_var clipping(m_context);
  if (!clipping) return true;
  if (VYN_NULL(QorIZeb3DClippingPrivate_var(m_context), "NULL handler")) return false;
  if (!clipping->GetActivation()) {
    ReleaseFilter(iBag, m_clippingVolumeFilter);
    return true;
  }
  bool made = false, changed = false;
  QorVisClippingVolumeFilter* filter = QorZeb3DClippingPrivateToolbox::CreateVisClippingVolumeFilter(
      iBag, QorBaseUnknown_var(clipping), m_clippingVolumeFilter, made, changed);
  // A null answer leaves the member as it was, and the check below then returns before the
  // direction is set.
  if (filter) {
    if (m_clippingVolumeFilter) m_clippingVolumeFilter->Release();
    m_clippingVolumeFilter = filter;
    filter->SetSupportedViewpointsType(1);
    iBag->AddFilter(filter);
  }
  if (VYN_NULL(m_clippingVolumeFilter, "NULL handler") || VYN_NULL(filter, "NULL handler")) return true;
  // The direction is reduced to 0 or 1, so any non-zero answer from the clipping gives mode 1.
  filter->SetClippingDirectionMode(clipping->GetClipINorOUT() ? 1 : 0);
  // This check has no effect on the outcome: the method returns true whatever the volume's state
  // is.
  VYN_FALSE(QorZeb3DClippingPrivateToolbox::IsVolumeResultUpToDate(QorBaseUnknown_var(clipping)), "");
  return true;
}

// Remakes the box filter while the box is active and releases it when it is not. The box is placed
// with m_view3DMatrix, so this too must run again after the view has moved.
bool QorVynAssocPlaneBackground::UpdateBoxClipping(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DBoxClipping_var box(m_context);
  if (VYN_NULL(box, "NULL handler")) return false;
  if (!box->HasBoxObject()) return true;
  if (!box->GetBoxActivation()) {
    ReleaseFilter(iBag, m_boxClippingFilter);
    return true;
  }
  QorVisFilter* filter = QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
      iBag, QorBaseUnknown_var(box), m_boxClippingFilter, nullptr, m_view3DMatrix, QorBaseUnknown_var(m_context), 0, 0);
  // The old filter was handed to the creation call as an argument, so its reference is given up
  // only after that call.
  if (m_boxClippingFilter) m_boxClippingFilter->Release();
  m_boxClippingFilter = filter;
  return true;
}

// Takes the current clipping volume filter as input and stores the outcome in the same member. It
// therefore has to run after UpdateClippingVolume; in the opposite order it would work from the
// volume filter of an earlier pass.
bool QorVynAssocPlaneBackground::UpdateBreakout(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZebBreakoutClippingManager_var manager(m_context);
  if (VYN_NULL(manager, "NULL handler")) return true;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return false;
  QorVisFilter* filter = QorZeb3DClippingPrivateToolbox::CreateBreakoutClipping(
      iBag, m_clippingVolumeFilter, QorBaseUnknown_var(), QorBaseUnknown_var(manager), QorMathTransformation(),
      QorBaseUnknown_var(QorIRyxViewPositioning_var(priv)));
  if (m_clippingVolumeFilter) m_clippingVolumeFilter->Release();
  // A null result is stored as well, so after this step the member may be empty even though volume
  // clipping is active.
  m_clippingVolumeFilter = filter;
  if (filter) iBag->AddFilter(filter);
  return true;
}
// Builds the path from the descriptor's root component down to its target object, then makes a
// fresh annotation filter and puts that path into it. A context that is no owner, or an owner
// without a descriptor, is an ordinary case and ends quietly.
void QorVynAssocPlaneBackground::UpdateTolvarFilter() {
  QorIZebTolvarOwner_var owner(m_context);
  if (!owner) return;
  if (VYN_NULL(m_filterStrategy, "NULL handler")) return;
  if (s_forceLoadWos.IsOn()) owner->LoadTolvarDescriptor(1);
  QorBaseUnknown_var described;
  owner->GetTolvarDescriptor(described);
  PLMIOmbVirtualObjectDescriptor_var descriptor(described);
  if (!descriptor) return;
  QorBaseUnknown_var rootComponent;
  if (VYN_FAILED_HR(descriptor->GetRootComponent(rootComponent), "")) return;
  QorIPLMComponent_var root(rootComponent);
  if (VYN_NULL(root, "NULL handler")) return;
  auto path = std::make_unique<QorPathElement>();
  // Elements are added from the top down, and the order matters because the path is a chain of
  // parents. A root, two intermediates, a leaf and a target give a path of five elements.
  path->AddChildElement(root->GetImpl());
  QorListValQorBaseUnknown_var intermediates;
  if (VYN_FAILED_HR(descriptor->ListIntermediateComponents(intermediates), "")) return;
  for (const QorBaseUnknown_var& component : intermediates) {
    // A null intermediate is skipped, not fatal; the path is then one element shorter.
    if (VYN_NULL(component, "NULL handler")) continue;
    path->AddChildElement(component);
  }
  QorBaseUnknown_var leaf;
  // The leaf is optional, unlike the root and the target: without it the target follows the last
  // intermediate directly.
  if (SUCCEEDED(descriptor->GetLeafComponent(leaf)) && leaf) path->AddChildElement(leaf);
  QorBaseUnknown_var target;
  descriptor->GetTargetObject(IID_QorBaseUnknown, target);
  if (VYN_NULL(target, "NULL handler")) return;
  path->AddChildElement(target);

  if (VYN_NULL(m_filterBag, "NULL handler")) return;
  // The former filter is dropped only once the whole path exists; each return above leaves it in
  // place.
  ReleaseAnnotationFilter(m_filterBag, m_tolvarFilter);
  if (VYN_NULL(m_cell, "NULL handler")) return;
  QorVisAnnotationStrategy* strategy = m_cell->GetFilterStrategy();
  QorVisAnnotation::Create(m_tolvarFilter, strategy, 0);
  // Gives back the reference obtained from GetFilterStrategy, before the null check so that the
  // early return does not leak it.
  if (strategy) strategy->Release();
  if (VYN_NULL(m_tolvarFilter, "NULL handler")) return;
  m_filterBag->AddFilter(m_tolvarFilter);

  // The descriptor's components already form the path of components the filter takes.
  std::unique_ptr<QorPathElement> filterPath(path->Clone());
  if (VYN_NULL(filterPath, "NULL handler")) return;
  bool onSupportPlane = false;
  // The walk is given the current root occurrence before it resolves the path, as
  // UpdateVisuFilters does before its own conversion.
  m_walk->SetRootOccurrence(m_rootOccurrence);
  m_walk->ResolveFilterPath(*filterPath, onSupportPlane);
  QorZebFilterToolbox::AddPathToVisFilter(m_tolvarFilter, filterPath.get(), 1, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
}
// Common exit of the filter listeners below: they do not touch the annotation filters themselves,
// they only send a notification on the background's implementation object.
void QorVynAssocPlaneBackground::DispatchFilterChanged(const QorNotification& iNotification) {
  QorZebVisuEventsToolbox::DispatchNotification(GetImpl(), iNotification);
}

// Nothing to do ahead of a change; the attached, cleared and modified callbacks dispatch once it
// has happened.
void QorVynAssocPlaneBackground::OnVisuFilterChanging(QorBaseUnknown*, QorBaseUnknown*) {}

// Starts listening to the new filter, so that later edits of its objects arrive here too, and then
// announces the change. The matching RemoveListener is in OnVisuFilterDetached.
void QorVynAssocPlaneBackground::OnVisuFilterAttached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  access->AddListener(GetImpl());
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), access));
}

// Only ends the listening; no notification is sent from here.
void QorVynAssocPlaneBackground::OnVisuFilterDetached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  access->RemoveListener(GetImpl());
}

// The notification carries an empty filter access, which marks that no filter applies any more.
void QorVynAssocPlaneBackground::OnVisuFilterCleared(QorBaseUnknown*, QorBaseUnknown*) {
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), QorIWxnVisuFilterAccess_var()));
}

void QorVynAssocPlaneBackground::OnVisuFilterModified(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  OnFilterChanged(iFilter);
}

void QorVynAssocPlaneBackground::OnFilterChanged(QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), access));
}

// Both the filter access and the object must be there; if either is null the event is dropped
// without a notification.
void QorVynAssocPlaneBackground::OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectAdded(GetImpl(), access, object));
}

void QorVynAssocPlaneBackground::OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectRemoved(GetImpl(), access, object));
}

// The filter type and the flag are passed on unchanged, with no interpretation here.
void QorVynAssocPlaneBackground::OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject,
                                                                 int iFilterType, unsigned char iFlag) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectPropertiesChanged(GetImpl(), access, object, iFilterType, iFlag));
}

// ---- visualisation filters ------------------------------------------------------------------------

QorBaseUnknown_var QorVynAssocPlaneBackground::GetViewVisuFilter() {
  QorIWxnViewVisuFilter_var filter(m_context);
  // An empty result also stands for a context without the filter interface; UpdateVisuFilters then
  // leaves the view without annotation filters.
  if (VYN_NULL(filter, "NULL handler")) return QorBaseUnknown_var();
  return QorVynVisuFilterOf(filter.Get());
}

namespace {
/// Puts the walked paths into the background's annotation filters: support-plane paths into the
/// third filter when their flag4 is set, else the second, with their components and value; product
/// paths into the first, without them.
class BackgroundFilterSink : public QorVynVisuFilterWalk::Sink {
 public:
  // Only a reference to the background is kept, so the sink must not outlive it; UpdateVisuFilters
  // uses one on its stack.
  explicit BackgroundFilterSink(const QorVynAssocPlaneBackground& iBackground) : m_background(iBackground) {}
  void AddPath(QorPathElement* iPath, const QorVynVisuFilterRecord& iRecord, bool iOnSupportPlane,
               int iExtra) override {
    const QorVynVisuFilterRecord none;
    // Product paths take the integer fields of a default record, so whatever components and value
    // their own record holds is left out. The flags passed below still come from the real record.
    const QorVynVisuFilterRecord& ints = iOnSupportPlane ? iRecord : none;
    // The numbering starts at 1: a product path goes to filter 1 whatever its flag4, a
    // support-plane path with flag4 = 0 to filter 2, and with flag4 = 1 to filter 3.
    QorVisAnnotation* filter = m_background.GetAnnotationFilter(!iOnSupportPlane ? 1 : iRecord.flag4 ? 3 : 2);
    QorZebFilterToolbox::AddPathToVisFilter(filter, iPath, iRecord.flag0, iRecord.flag1, iRecord.flag2, iExtra, 0,
                                            ints.component1, ints.component2, ints.component3, ints.componentsSet,
                                            ints.value, ints.valueSet);
  }

 private:
  const QorVynAssocPlaneBackground& m_background;
};
}  // namespace

// Works in two passes over the view's filter, with the creation of the three annotation filters in
// between. The old filters and the walk's store go first, so nothing from a former filter is
// carried over.
void QorVynAssocPlaneBackground::UpdateVisuFilters() {
  if (VYN_NULL(m_filterBag, "NULL handler") || VYN_NULL(m_contentBag, "NULL handler")) return;
  ReleaseAnnotationFilter(m_filterBag, m_annotationFilters[0]);
  ReleaseAnnotationFilter(m_supportPlaneBag, m_annotationFilters[1]);
  ReleaseAnnotationFilter(m_supportPlaneBag, m_annotationFilters[2]);
  m_walk->DeleteStore();
  QorIWxnVisuFilterAccess_var access(GetViewVisuFilter());
  // Without a current filter the method ends here, with the old filters released and none made.
  if (!access) return;
  m_walk->SetFilterStrategy(QorBaseUnknown_var(m_filterStrategy));
  m_walk->SetRootOccurrence(m_rootOccurrence);
  BackgroundFilterSink sink(*this);
  // This pass runs before any of the three filters has been made again; the one with 1 at the end
  // runs when all three exist and can take paths.
  m_walk->ConvertVisuFilter(QorBaseUnknown_var(access), 0, sink);
  const int mode = access->GetFilterMode() != 0 ? 1 : 0;
  if (VYN_NULL(m_cell, "NULL handler")) return;
  QorVisAnnotationStrategy* strategy = m_cell->GetFilterStrategy();
  // The first two filters follow the view's filter mode, reduced to 0 or 1, while the third has a
  // fixed mode. A filter mode of 2 gives 1, 1, 3 and a mode of 0 gives 0, 0, 3.
  const int modes[3] = {mode, mode, 3};
  for (int i = 0; i < 3; ++i) {
    QorVisAnnotation::Create(m_annotationFilters[i], strategy, modes[i]);
    // One failed creation ends the method before the second pass. The filters made earlier in the
    // loop stay in their bags, and the strategy reference is given back here because the release
    // after the loop is not reached.
    if (VYN_NULL(m_annotationFilters[i], "NULL handler")) {
      if (strategy) strategy->Release();
      return;
    }
    // The first filter acts on the product's filter bag, the other two on the support-plane bag.
    // When there is no support-plane bag they are still made, so the sink has a target, but they
    // are attached to nothing.
    Qor3DFilterBagRep* bag = i == 0 ? m_filterBag : m_supportPlaneBag;
    if (bag) bag->AddFilter(m_annotationFilters[i]);
  }
  if (strategy) strategy->Release();
  m_walk->ConvertVisuFilter(QorBaseUnknown_var(access), 1, sink);
}
