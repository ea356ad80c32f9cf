/*
 * Builds, caches and gives back the visual filters of one capture. A getter returns its cached
 * filter or makes it on first use: the annotation is created from the strategy of the capture's
 * background cell, emptied, then filled with paths that start at the capture. The contents come
 * from the capture's views, its displayed support planes and, for the product filters, either the
 * governing view filter or an unfolded pattern found in the part container. Filters stay in the
 * member fields until a reset or the destructor releases them, and a null field is what makes the
 * next getter build again. The primary builds of displayed elements and plane objects also refresh
 * a secondary filter through the same filling method.
 */
#include "layoutcontext/VYNEFilterAccessForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/VYNIVisuAccess.h"
#include "visu3d/QorVynClippingToolsBox.h"
#include "visu3d/QorVynSectionToolsBox.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorIMBDView.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIPrtContainer.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebVersion.h"
#include "QorPathElement.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorWxnVisuHashObject.h"
#include "QorZebFilterToolbox.h"
#include "VYNIUnfoldedPatternRecognition.h"

#include <memory>
#include <utility>
#include <vector>

// The extension lives on the capture component, so GetImpl() gives the capture throughout. The two
// listener interfaces tied here are why CreateProductFilter can register the capture itself as
// listener on the view filters.
QOR_IMPLEMENT_CLASS(VYNEFilterAccessForCapture, TypeOfClass_DataExtension, VYNIFilterAccess, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNIFilterAccess, VYNEFilterAccessForCapture)
VYN_REGISTER_TIE(QorIWxnViewVisuFilterListener, VYNEFilterAccessForCapture)
VYN_REGISTER_TIE(QorIWxnVisuFilterAccessListener, VYNEFilterAccessForCapture)

static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");

namespace {

/// A new path of the elements, added in order, into the filter with the plain path arguments; the
/// path goes after the call.
void AddPath(QorVisAnnotation* iFilter, std::initializer_list<QorBaseUnknown*> iElements) {
  auto path = std::make_unique<QorPathElement>();
  // Null elements are skipped, so a caller may pass an optional step without testing it: {capture,
  // null, plane} becomes the two-step path capture, plane.
  for (QorBaseUnknown* element : iElements)
    if (element) path->AddChildElement(element);
  QorZebFilterToolbox::AddPathToVisFilter(iFilter, path.get(), 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
}

// Gives null for an empty handle. The pointer comes without an added reference, so the caller's
// handle must outlive its use.
QorBaseUnknown* ComponentOf(const QorBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl() : nullptr; }

/// The first child feature of the object that recognises an unfolded pattern (first level only), else
/// the first such child of that one: 0 with the feature, 1 when there is none.
int FindUnfoldedPattern(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature, bool iFirstLevelOnly) {
  // An object that is not a spec object, or whose children cannot be listed, counts as having no
  // pattern and gives 1, the same answer as an empty list of children.
  if (!QorISpecObject_var(iObject)) return 1;
  QorISpecObjectChildren_var lister(iObject);
  QorListValQorBaseUnknown_var children;
  if (!lister || FAILED(lister->ListChildren(children))) return 1;
  for (const QorBaseUnknown_var& child : children) {
    // The first child that recognises a pattern decides the result. Children before it are passed
    // over, and those after it are not tried, even when the search below it finds nothing.
    if (!VYNIUnfoldedPatternRecognition_var(child)) continue;
    QorISpecObject_var feature(child);
    if (!feature) return 1;
    if (iFirstLevelOnly) {
      oFeature = QorBaseUnknown_var(feature->GetImpl());
      return 0;
    }
    QorBaseUnknown_var below;
    // The nested call asks for the first level only, so the search goes at most two levels down.
    // oFeature is written on success alone and is otherwise left as the caller passed it.
    if (FindUnfoldedPattern(QorBaseUnknown_var(feature->GetImpl()), below, true) != 0) return 1;
    oFeature = below;
    return 0;
  }
  return 1;
}

}  // namespace

VYNEFilterAccessForCapture::VYNEFilterAccessForCapture() {
  VynVisuTrace(0, "VYNEFilterAccessForCapture::VYNEFilterAccessForCapture");
}

// Gives back the references held by the nine filter fields. The hash store is not reference
// counted: it belongs to this object alone and is deleted.
VYNEFilterAccessForCapture::~VYNEFilterAccessForCapture() {
  VynVisuTrace(0, "VYNEFilterAccessForCapture::~VYNEFilterAccessForCapture");
  GiveUp(m_displayedElementsFilter);
  GiveUp(m_productFilter);
  GiveUp(m_planeObjectsFilter);
  GiveUp(m_productOccurrenceFilter);
  GiveUp(m_sectionFilter);
  GiveUp(m_clippingFilter);
  GiveUp(m_reversedClippingFilter);
  delete m_hashStore;
  m_hashStore = nullptr;
  GiveUp(m_secondaryDisplayedElementsFilter);
  GiveUp(m_secondaryPlaneObjectsFilter);
}

// Setting the field to null matters as much as the release: getters and creation methods take a
// non-null field for a usable filter. A null field is accepted, so resets can be repeated.
void VYNEFilterAccessForCapture::GiveUp(QorVisAnnotation*& ioFilter) {
  if (!ioFilter) return;
  ioFilter->Release();
  ioFilter = nullptr;
}

// The same rule for the section and clipping filters, which are QorVisFilter objects and not
// annotations.
void VYNEFilterAccessForCapture::GiveUp(QorVisFilter*& ioFilter) {
  if (!ioFilter) return;
  ioFilter->Release();
  ioFilter = nullptr;
}

// ---- getters ---------------------------------------------------------------------------------------

#define VYN_FILTER_GETTER(GETTER, FIELD, BUILD)            \
  QorVisAnnotation* VYNEFilterAccessForCapture::GETTER() { \
    if (FIELD) return FIELD;                               \
    if (FAILED(BUILD())) {                                 \
      VYN_FAILED_BOOL("");                                 \
      return nullptr;                                      \
    }                                                      \
    return FIELD;                                          \
  }
// These getters return a filter that already exists as it stands, without refreshing its contents;
// call the build method for that, or reset it first. The pointer is lent, with no reference added
// for the caller. Null can also follow a successful build: BuildProductFilter gives its field up
// when there is no part container, and the getter then returns null without reporting a failure.
VYN_FILTER_GETTER(GetDisplayedElementsFilter, m_displayedElementsFilter, BuildDisplayedElementsFilter)
VYN_FILTER_GETTER(GetProductFilter, m_productFilter, BuildProductFilter)
VYN_FILTER_GETTER(GetPlaneObjectsFilter, m_planeObjectsFilter, BuildPlaneObjectsFilter)
VYN_FILTER_GETTER(GetProductOccurrenceFilter, m_productOccurrenceFilter, BuildProductOccurrenceFilter)
VYN_FILTER_GETTER(GetSecondaryDisplayedElementsFilter, m_secondaryDisplayedElementsFilter,
                  BuildSecondaryDisplayedElementsFilter)
VYN_FILTER_GETTER(GetSecondaryPlaneObjectsFilter, m_secondaryPlaneObjectsFilter, BuildSecondaryPlaneObjectsFilter)
#undef VYN_FILTER_GETTER

// ---- creation --------------------------------------------------------------------------------------

QorVisAnnotationStrategy* VYNEFilterAccessForCapture::GetFilterStrategy() {
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  return cell ? cell->GetFilterStrategy() : nullptr;
}

// An existing annotation is kept whatever iMode says, so a different mode takes effect only after
// the field has been given up. The strategy can be released straight after Create, whether or not
// an annotation came out.
HRESULT VYNEFilterAccessForCapture::CreateAnnotation(QorVisAnnotation*& ioField, int iMode) {
  if (ioField) return S_OK;
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (VYN_NULL(strategy, "")) return E_UNEXPECTED;
  QorVisAnnotation::Create(ioField, strategy, iMode);
  strategy->Release();
  if (VYN_NULL(ioField, "")) return E_UNEXPECTED;
  return S_OK;
}

// Matches CreateAnnotation with mode 3, except that a missing strategy returns E_FAIL quietly.
// That suits CreateProductFilter, which calls this as an extra and ignores the result.
HRESULT VYNEFilterAccessForCapture::CreatePlaneObjectsFilter() {
  if (m_planeObjectsFilter) return S_OK;
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (!strategy) return E_FAIL;
  QorVisAnnotation::Create(m_planeObjectsFilter, strategy, 3);
  strategy->Release();
  if (VYN_NULL(m_planeObjectsFilter, "")) return E_UNEXPECTED;
  return S_OK;
}

// Creates the annotation without filling it, and registers the capture as listener on its own view
// filter and on the filter access that governs it. BuildProductFilter calls it while the field is
// null.
HRESULT VYNEFilterAccessForCapture::CreateProductFilter() {
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (!strategy) return E_FAIL;
  QorBaseUnknown* capture = GetImpl();
  if (QorIWxnViewVisuFilter_var viewFilter{capture}) viewFilter->AddListener(capture);
  QorIVynCapture_var vynCapture(capture);
  if (VYN_NULL(vynCapture, "NULL handler")) {
    // The strategy is already held here, so this early exit has to release it too.
    strategy->Release();
    return E_UNEXPECTED;
  }
  // The flag starts as true and the call's result is not checked, so a capture that leaves it
  // untouched is treated as following the view filter. The other readers of this flag start it the
  // same way.
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  int mode = 1;
  // The mode is fixed at creation. Flag false gives 1. Flag true gives 0 when there is no filter
  // access or its own mode is 0, and 1 for any other mode: a filter mode of 2, for example, gives
  // 1.
  if (flag) {
    mode = 0;
    if (QorIWxnVisuFilterAccess_var filterAccess = GetViewFilterAccess()) {
      filterAccess->AddListener(capture);
      mode = filterAccess->GetFilterMode() != 0 ? 1 : 0;
    }
  }
  QorVisAnnotation::Create(m_productFilter, strategy, mode);
  strategy->Release();
  if (VYN_NULL(m_productFilter, "")) return E_UNEXPECTED;
  // The plane objects filter is created along with the product filter, still empty.
  // ResetProductFilter drops the two together for the same reason.
  CreatePlaneObjectsFilter();
  return S_OK;
}

// Returns an empty handle when the governing object has no filter strategy or no view filter, so
// callers must test the result.
QorIWxnVisuFilterAccess_var VYNEFilterAccessForCapture::GetViewFilterAccess() {
  QorBaseUnknown* capture = GetImpl();
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler")) {
    VYN_FAILED_BOOL("");
    return QorIWxnVisuFilterAccess_var();
  }
  // A detail capture is governed by the view filter of its detail source.
  QorBaseUnknown_var governing(capture);
  // The detail source is asked of the parent capture, not of the detail itself. If the parent
  // lacks the settings interface or names no source, the capture stays its own governing object.
  if (QorIVynCaptureDetailAccess_var detail{capture}) {
    QorBaseUnknown_var parent;
    detail->GetParentCapture(parent);
    if (QorIVynCaptureDetailPriv_var settings{parent}) {
      QorBaseUnknown_var source;
      settings->GetDetailSource(source);
      if (source) governing = source;
    }
  }
  QorIWxnFilterStrategy_var strategy(governing);
  QorIWxnViewVisuFilter_var viewFilter(governing);
  if (VYN_NULL(strategy, "NULL handler") || VYN_NULL(viewFilter, "NULL handler")) return QorIWxnVisuFilterAccess_var();
  return QorIWxnVisuFilterAccess_var(QorVynVisuFilterOf(viewFilter.Get()));
}

// ---- builds ----------------------------------------------------------------------------------------

namespace {
/// The capture's version, or a failure.
HRESULT VersionOf(QorBaseUnknown* iCapture, int& oVersion) {
  QorIZebVersion_var version(iCapture);
  if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
  oVersion = 0;
  if (VYN_FAILED_HR(version->GetVersion(oVersion), "")) return E_UNEXPECTED;
  return S_OK;
}
}  // namespace

// Refills the existing annotation in place when there is one, so pointers handed out earlier see
// the new contents.
HRESULT VYNEFilterAccessForCapture::BuildDisplayedElementsFilter() {
  if (FAILED(CreateAnnotation(m_displayedElementsFilter, 1))) return E_UNEXPECTED;
  // Clearing comes before the version test, so a capture of version 1 ends with an empty filter
  // and S_OK, not with paths from an earlier build.
  m_displayedElementsFilter->Clear();
  QorBaseUnknown* capture = GetImpl();
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler")) return E_UNEXPECTED;
  int version = 0;
  if (FAILED(VersionOf(capture, version))) return E_UNEXPECTED;
  if (version < 2) return S_OK;
  if (VYN_FAILED_HR(AddDisplayedElementsToFilter(m_displayedElementsFilter), "")) return E_UNEXPECTED;
  // The secondary filter gets the same paths in an annotation of its own. Its result is ignored: a
  // failure there does not fail the primary build.
  BuildSecondaryDisplayedElementsFilter();
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::BuildSecondaryDisplayedElementsFilter() {
  if (FAILED(CreateAnnotation(m_secondaryDisplayedElementsFilter, 1))) return E_UNEXPECTED;
  m_secondaryDisplayedElementsFilter->Clear();
  if (FAILED(AddDisplayedElementsToFilter(m_secondaryDisplayedElementsFilter))) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::BuildPlaneObjectsFilter() {
  if (FAILED(CreatePlaneObjectsFilter())) return E_UNEXPECTED;
  // Emptied before the checks below, so an early return leaves no paths of an earlier build. As
  // with the displayed elements, a version below 2 succeeds with an empty filter.
  m_planeObjectsFilter->Clear();
  QorBaseUnknown* capture = GetImpl();
  if (VYN_NULL(QorIVynCaptureVisu_var(capture), "NULL handler")) return E_UNEXPECTED;
  int version = 0;
  if (FAILED(VersionOf(capture, version))) return E_UNEXPECTED;
  if (version < 2) return S_OK;
  if (FAILED(AddPlaneObjectsToFilter(m_planeObjectsFilter))) return E_UNEXPECTED;
  BuildSecondaryPlaneObjectsFilter();
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::BuildSecondaryPlaneObjectsFilter() {
  if (FAILED(CreateAnnotation(m_secondaryPlaneObjectsFilter, 3))) return E_UNEXPECTED;
  m_secondaryPlaneObjectsFilter->Clear();
  if (FAILED(AddPlaneObjectsToFilter(m_secondaryPlaneObjectsFilter))) return E_UNEXPECTED;
  return S_OK;
}

// Fills the product filter in one of two ways. With the view filter flag set, the paths come from
// the governing view filter; without it, a single path to the unfolded pattern is added.
HRESULT VYNEFilterAccessForCapture::BuildProductFilter() {
  QorBaseUnknown* capture = GetImpl();
  QorIVynCapture_var vynCapture(capture);
  if (VYN_NULL(vynCapture, "NULL handler")) return E_UNEXPECTED;
  if (!m_productFilter) {
    if (VYN_FAILED_HR(CreateProductFilter(), "")) return E_UNEXPECTED;
    if (VYN_NULL(m_productFilter, "")) return E_UNEXPECTED;
  }
  m_productFilter->Clear();
  // The occurrence filter is rebuilt with the product filter so that both follow the same flag.
  // Its result is not checked.
  BuildProductOccurrenceFilter();
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  access->GetRootOccurrence();
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  if (flag) {
    // The store of the previous build goes before the view filter is read again, so the two fills
    // below do not start from old entries.
    delete m_hashStore;
    m_hashStore = nullptr;
    // Without a governing filter access nothing is filled: the product filter stays empty and the
    // build still succeeds.
    if (GetViewFilterAccess()) {
      FillFromViewFilter(0);
      FillFromViewFilter(1);
    }
    return S_OK;
  }
  // The field is passed by reference and may be null after this call even though S_OK is returned.
  return AddUnfoldedPatternPath(m_productFilter);
}

HRESULT VYNEFilterAccessForCapture::BuildProductOccurrenceFilter() {
  QorIVynCapture_var vynCapture(GetImpl());
  if (VYN_NULL(vynCapture, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(CreateAnnotation(m_productOccurrenceFilter, 3), "")) return E_UNEXPECTED;
  m_productOccurrenceFilter->Clear();
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  // While the capture follows its view filter this filter is deliberately left empty; the pattern
  // path is for the other case.
  if (flag) return S_OK;
  return AddUnfoldedPatternPath(m_productOccurrenceFilter);
}

HRESULT VYNEFilterAccessForCapture::ClearPlaneObjectsFilter() {
  // Works on an existing filter and does not create one: calling it before the filter is built, or
  // after a reset, is reported and fails. Unlike a reset, it keeps the annotation, so pointers to
  // it remain usable.
  if (VYN_NULL(m_planeObjectsFilter, "")) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  m_planeObjectsFilter->Clear();
  return S_OK;
}

// ---- resets ----------------------------------------------------------------------------------------

HRESULT VYNEFilterAccessForCapture::ResetDisplayedElementsFilter() {
  // Primary and secondary are dropped together, as they are built together. Pointers lent by the
  // getters are no longer backed by this object's reference after a reset.
  GiveUp(m_displayedElementsFilter);
  ResetSecondaryDisplayedElementsFilter();
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetProductFilter() {
  // Takes the plane objects filter and its secondary along, since creating the product filter
  // creates the plane objects filter too. The product occurrence filter is not touched and has its
  // own reset.
  ResetPlaneObjectsFilter();
  GiveUp(m_productFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetPlaneObjectsFilter() {
  GiveUp(m_planeObjectsFilter);
  ResetSecondaryPlaneObjectsFilter();
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetProductOccurrenceFilter() {
  GiveUp(m_productOccurrenceFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetSectionFilter() {
  GiveUp(m_sectionFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetClippingFilter() {
  GiveUp(m_clippingFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetReversedClippingFilter() {
  GiveUp(m_reversedClippingFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetSecondaryDisplayedElementsFilter() {
  GiveUp(m_secondaryDisplayedElementsFilter);
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetSecondaryPlaneObjectsFilter() {
  GiveUp(m_secondaryPlaneObjectsFilter);
  return 0;
}

QorVisFilter* VYNEFilterAccessForCapture::GetSectionFilter() {
  QorBaseUnknown_var capture(GetImpl());
  QorIVynCaptureSection_var section(capture);
  // A section that skips its filter hides the one made earlier without giving it up.
  if (section && section->SkipsSectionFilter()) return nullptr;
  if (m_sectionFilter) return m_sectionFilter;
  // The setting is reduced to a switch: 0 or less gives 0, and 1, 2 or more give 1. It is read
  // when the filter is made, so a later change needs ResetSectionFilter to take effect.
  const unsigned char sectioning = s_sectioning.Value() >= 1 ? 1 : 0;
  QorVisFilter* filter = nullptr;
  // The field takes over the pointer without adding a reference, and GiveUp releases it later. If
  // no filter comes back the field stays null and the next call asks again. The clipping getters
  // below work the same way.
  QorVynSectionToolsBox::CreateSectionFilter(0, capture, 0, sectioning, filter);
  m_sectionFilter = filter;
  return m_sectionFilter;
}

QorVisFilter* VYNEFilterAccessForCapture::GetClippingFilter() {
  if (m_clippingFilter) return m_clippingFilter;
  QorVisFilter* filter = nullptr;
  QorVynClippingToolsBox::GetClippingFilters(nullptr, QorBaseUnknown_var(GetImpl()), 0, 0, filter);
  m_clippingFilter = filter;
  return m_clippingFilter;
}

QorVisFilter* VYNEFilterAccessForCapture::GetReversedClippingFilter() {
  if (m_reversedClippingFilter) return m_reversedClippingFilter;
  QorVisFilter* filter = nullptr;
  QorVynClippingToolsBox::GetReversedClippingFilters(nullptr, QorBaseUnknown_var(GetImpl()), 0, 0, filter);
  m_reversedClippingFilter = filter;
  return m_reversedClippingFilter;
}

// ---- contents --------------------------------------------------------------------------------------

HRESULT VYNEFilterAccessForCapture::AddDisplayedElementsToFilter(QorVisAnnotation* iFilter) {
  if (VYN_NULL(iFilter, "")) return E_UNEXPECTED;
  QorBaseUnknown* capture = GetImpl();
  QorIVynViewsContainer_var views(capture);
  QorIVynDisplayedSupportPlaneSet_var displayedSet(capture);
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler") || VYN_NULL(views, "NULL handler") ||
      VYN_NULL(displayedSet, "NULL handler"))
    return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var displayed = displayedSet->ListDisplayedSupportPlanes();
  // The pairs hold counted handles, which keeps views and planes alive while raw pointers to them
  // are put into paths.
  std::vector<std::pair<QorBaseUnknown_var, QorBaseUnknown_var>> pairs;
  for (const QorBaseUnknown_var& view : views->GetViews()) {
    QorIZebSupportPlaneManager_var manager(view);
    if (!manager) continue;
    QorListValQorBaseUnknown_var planes;
    manager->ListSupportPlanes(planes);
    // A plane must be both listed by a view and displayed by the capture. If a view lists planes A
    // and B and the capture displays B, one path is added, for B.
    for (const QorBaseUnknown_var& plane : planes)
      if (plane && VynListHolds(displayed, plane)) pairs.emplace_back(view, plane);
  }
  for (const auto& [view, plane] : pairs) {
    // The view becomes a step of the path only when it is an MBD view: capture, view, plane. For
    // other views the step is null and the path is capture, plane.
    QorBaseUnknown* mbd = QorIMBDView_var(view) ? ComponentOf(view) : nullptr;
    AddPath(iFilter, {capture, mbd, plane.Get()});
  }
  if (VYN_FAILED_HR(AddSupplementalGeometriesToFilter(iFilter), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::AddSupplementalGeometriesToFilter(QorVisAnnotation* iFilter) {
  if (VYN_NULL(iFilter, "")) return E_UNEXPECTED;
  QorBaseUnknown* capture = GetImpl();
  QorIVynCapture_var vynCapture(capture);
  // An object that is not a capture adds nothing and is no failure here, unlike in the caller,
  // which has checked for it already.
  if (!vynCapture) return S_OK;
  if (static_cast<int>(vynCapture->GetViewType()) == 20) return S_OK;  // a note view shows none
  QorIVynViewsContainer_var views(capture);
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  std::vector<std::pair<QorBaseUnknown_var, QorBaseUnknown_var>> pairs;
  for (const QorBaseUnknown_var& view : views->GetViews()) {
    QorIVynSupplementalGeometriesContainer_var container(view);
    if (!container) continue;
    for (const QorBaseUnknown_var& geometry : container->ListSupplementalGeometries())
      if (geometry) pairs.emplace_back(view, geometry);
  }
  for (const auto& [view, geometry] : pairs) {
    QorBaseUnknown* mbd = QorIMBDView_var(view) ? ComponentOf(view) : nullptr;
    AddPath(iFilter, {capture, mbd, geometry.Get()});
  }
  // A second source: geometries that the capture's visualisation access lists itself. They are not
  // tied to a view, so their paths go straight from the capture to the item.
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var items;
  if (VYN_FAILED_HR(access->GetSupplementalGeometries(items, 0), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& item : items)
    if (item) AddPath(iFilter, {capture, item.Get()});
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::AddPlaneObjectsToFilter(QorVisAnnotation* iFilter) {
  QorBaseUnknown* capture = GetImpl();
  QorIVynCaptureVisu_var visu(capture);
  if (VYN_NULL(visu, "NULL handler")) return E_UNEXPECTED;
  int setting = 0;
  if (VYN_FAILED_HR(visu->GetPlaneObjectsSetting(setting), "")) return E_UNEXPECTED;
  QorIVynCapture_var vynCapture(capture);
  if (VYN_NULL(vynCapture, "NULL handler")) return E_UNEXPECTED;
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  // Nothing is added only when both conditions hold. With the flag false, a setting of 0 still
  // adds the objects; with the flag true, a setting of 1 does.
  if (flag && setting == 0) return S_OK;
  QorIVynViewsContainer_var views(capture);
  QorIVynDisplayedSupportPlaneSet_var displayedSet(capture);
  if (VYN_NULL(views, "NULL handler") || VYN_NULL(displayedSet, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var displayed = displayedSet->ListDisplayedSupportPlanes();
  for (const QorBaseUnknown_var& view : views->GetViews()) {
    QorIZebSupportPlaneManager_var manager(view);
    QorIZebObjectsOnSupportPlane_var objects(view);
    // A view has to offer both interfaces: one lists its planes, the other the objects lying on
    // them. Views that lack either are skipped without failing the build.
    if (!manager || !objects) continue;
    QorListValQorBaseUnknown_var planes;
    manager->ListSupportPlanes(planes);
    for (const QorBaseUnknown_var& plane : planes) {
      QorIZebSupportPlane_var supportPlane(plane);
      if (!supportPlane || !VynListHolds(displayed, plane)) continue;
      // Four steps lead to an object: the capture, the view's plane manager, the support plane and
      // the object itself. A displayed plane without objects adds no path.
      for (const QorBaseUnknown_var& object : objects->ListObjectsOnSupportPlane(plane))
        if (object) AddPath(iFilter, {capture, manager.Get(), supportPlane.Get(), object.Get()});
    }
  }
  return S_OK;
}

// Goes from the root occurrence to its reference, then through the reference's children to the
// first representation whose part container yields a root feature. An empty handle means either a
// failed step or no such container.
QorBaseUnknown_var VYNEFilterAccessForCapture::FindPrtContainerRoot() {
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavReference* rawReference = nullptr;
  occurrence->GetOccurrenceReference(&rawReference);
  QorIPLMNavReference_var reference(rawReference);
  // The handle keeps the reference alive from here on, so the one received from
  // GetOccurrenceReference can go back before the null check, on success and failure alike.
  if (rawReference) rawReference->Release();
  if (VYN_NULL(reference, "NULL handler")) return QorBaseUnknown_var();
  QorListPtrQorIPLMNavEntity entities;
  const int count = 0;
  reference->ListChildren(entities, count, nullptr);
  QorBaseUnknown_var root;
  for (QorIPLMNavEntity* entity : entities) {
    // Once a root is found the lookup stops but the loop runs on, because the remaining entries
    // still have to be released. An entry whose container gives no root does not end the search.
    if (!root && entity) {
      if (QorIPLMNavRepInstance_var repInstance{entity}) {
        QorIPLMNavRepReference* repReference = nullptr;
        repInstance->GetRepReference(&repReference);
        if (repReference) {
          void* raw = nullptr;
          const VynFeatContInfo prtCont("QorPrtCont", "QorPrtCont", "");
          if (SUCCEEDED(repReference->GetFeatContainerInterface(prtCont, IID_QorIPrtContainer, &raw)) && raw) {
            auto* container = static_cast<QorIPrtContainer*>(raw);
            root = container->GetRootFeature();
            // The container and the representation reference were each obtained with a reference
            // and go back here; the root feature survives in its own handle.
            container->Release();
          }
          repReference->Release();
        }
      }
    }
    if (entity) entity->Release();  // every entry belongs to the caller
  }
  return root;
}

// Adds one path to the unfolded pattern. The parameter is a reference to the field itself because
// the field is set to null when there is no part container; a caller must not use the filter
// afterwards without testing it.
HRESULT VYNEFilterAccessForCapture::AddUnfoldedPatternPath(QorVisAnnotation*& ioFilter) {
  QorBaseUnknown* capture = GetImpl();
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return E_UNEXPECTED;
  QorListPtrQorIPLMNavRepOccurrence repOccurrences;
  HRESULT hr = occurrence->ListRepOccurrences(repOccurrences);
  // The list counts from 1. The handle is taken before the entries are released below, which keeps
  // the first one alive for the path.
  QorBaseUnknown_var first = repOccurrences.Size() > 0 ? QorBaseUnknown_var(repOccurrences[1]) : QorBaseUnknown_var();
  for (QorIPLMNavRepOccurrence* entry : repOccurrences)
    if (entry) entry->Release();  // every entry belongs to the caller
  // Checked after the release loop, so that entries delivered along with a failure code are given
  // back as well.
  if (VYN_FAILED_HR(hr, "") || VYN_FALSE(repOccurrences.Size() > 0, "")) return E_UNEXPECTED;
  if (VYN_NULL(first, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var root = FindPrtContainerRoot();
  if (!root) {
    // No part container: the filter is emptied and given up; nothing else holds it, so its
    // reference goes back at once and the next getter makes a new one.
    ioFilter->Clear();
    GiveUp(ioFilter);
    return S_OK;
  }
  QorBaseUnknown_var pattern;
  // A part container without a recognised pattern is a failure, while a missing container above is
  // not. The filter is kept in this case, without a new path.
  if (FindUnfoldedPattern(root, pattern, true) != 0) {
    VYN_FAILED_POINTER("NULL handler");
    return E_UNEXPECTED;
  }
  // The five steps run from the capture through the root occurrence, its first representation
  // occurrence and the container's root feature to the pattern. Their order is the nesting that
  // the filter has to match.
  AddPath(ioFilter, {capture, occurrence.Get(), first.Get(), root.Get(), pattern.Get()});
  return S_OK;
}
