#include "layoutcontext/VYNEFilterAccessForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/VYNIVisuAccess.h"
#include "visu3d/QorVynClippingToolsBox.h"
#include "visu3d/QorVynSectionToolsBox.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorFilterModifications.h"
#include "QorIMBDView.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIPrtContainer.h"
#include "QorISpecObject.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebVersion.h"
#include "QorPathElement.h"
#include "QorSysBftier.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorWxnVisuHashObject.h"
#include "QorZebFilterToolbox.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNIUnfoldedPatternRecognition.h"

#include <memory>
#include <utility>
#include <vector>

QOR_IMPLEMENT_CLASS(VYNEFilterAccessForCapture, TypeOfClass_DataExtension, VYNIFilterAccess, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNIFilterAccess, VYNEFilterAccessForCapture)
VYN_REGISTER_TIE(QorIWxnViewVisuFilterListener, VYNEFilterAccessForCapture)
VYN_REGISTER_TIE(QorIWxnVisuFilterAccessListener, VYNEFilterAccessForCapture)

static QorVynSetting s_traces("VYN_NEW_VISU_TRACES");
static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");

namespace {

bool Holds(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  QorBaseUnknown* component = iObject ? iObject->GetImpl() : nullptr;
  for (const QorBaseUnknown_var& element : iList)
    if (element && element->GetImpl() == component) return true;
  return false;
}

/// A new path of the elements, added in order, into the filter with the plain path arguments; the
/// path goes after the call.
void AddPath(QorVisAnnotation* iFilter, std::initializer_list<QorBaseUnknown*> iElements) {
  auto path = std::make_unique<QorPathElement>();
  for (QorBaseUnknown* element : iElements)
    if (element) path->AddChildElement(element);
  QorZebFilterToolbox::AddPathToVisFilter(iFilter, path.get(), 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
}

QorBaseUnknown* ComponentOf(const QorBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl() : nullptr; }

/// The first child feature of the object that recognises an unfolded pattern (first level only), else
/// the first such child of that one: 0 with the feature, 1 when there is none.
int FindUnfoldedPattern(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature, bool iFirstLevelOnly) {
  if (!QorISpecObject_var(iObject)) return 1;
  QorISpecObjectChildren_var lister(iObject);
  QorListValQorBaseUnknown_var children;
  if (!lister || FAILED(lister->ListChildren(children))) return 1;
  for (const QorBaseUnknown_var& child : children) {
    if (!VYNIUnfoldedPatternRecognition_var(child)) continue;
    QorISpecObject_var feature(child);
    if (!feature) return 1;
    if (iFirstLevelOnly) {
      oFeature = QorBaseUnknown_var(feature->GetImpl());
      return 0;
    }
    QorBaseUnknown_var below;
    if (FindUnfoldedPattern(QorBaseUnknown_var(feature->GetImpl()), below, true) != 0) return 1;
    oFeature = below;
    return 0;
  }
  return 1;
}

}  // namespace

VYNEFilterAccessForCapture::VYNEFilterAccessForCapture() {
  if (s_traces.Value() > 0) QorSysBftier(999, "VYNEFilterAccessForCapture::VYNEFilterAccessForCapture");
}

VYNEFilterAccessForCapture::~VYNEFilterAccessForCapture() {
  if (s_traces.Value() > 0) QorSysBftier(999, "VYNEFilterAccessForCapture::~VYNEFilterAccessForCapture");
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

void VYNEFilterAccessForCapture::GiveUp(QorVisAnnotation*& ioFilter) {
  if (!ioFilter) return;
  ioFilter->Release();
  ioFilter = nullptr;
}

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

HRESULT VYNEFilterAccessForCapture::CreateAnnotation(QorVisAnnotation*& ioField, int iMode) {
  if (ioField) return S_OK;
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (VYN_NULL(strategy, "")) return E_UNEXPECTED;
  QorVisAnnotation::Create(ioField, strategy, iMode);
  strategy->Release();
  if (VYN_NULL(ioField, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::CreatePlaneObjectsFilter() {
  if (m_planeObjectsFilter) return S_OK;
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (!strategy) return E_FAIL;
  QorVisAnnotation::Create(m_planeObjectsFilter, strategy, 3);
  strategy->Release();
  if (VYN_NULL(m_planeObjectsFilter, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::CreateProductFilter() {
  QorVisAnnotationStrategy* strategy = GetFilterStrategy();
  if (!strategy) return E_FAIL;
  QorBaseUnknown* capture = GetImpl();
  if (QorIWxnViewVisuFilter_var viewFilter{capture}) viewFilter->AddListener(capture);
  QorIVynCapture_var vynCapture(capture);
  if (VYN_NULL(vynCapture, "NULL handler")) {
    strategy->Release();
    return E_UNEXPECTED;
  }
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  int mode = 1;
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
  CreatePlaneObjectsFilter();
  return S_OK;
}

QorIWxnVisuFilterAccess_var VYNEFilterAccessForCapture::GetViewFilterAccess() {
  QorBaseUnknown* capture = GetImpl();
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler")) {
    VYN_FAILED_BOOL("");
    return QorIWxnVisuFilterAccess_var();
  }
  // A detail capture is governed by the view filter of its detail source.
  QorBaseUnknown_var governing(capture);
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

HRESULT VYNEFilterAccessForCapture::BuildDisplayedElementsFilter() {
  if (FAILED(CreateAnnotation(m_displayedElementsFilter, 1))) return E_UNEXPECTED;
  m_displayedElementsFilter->Clear();
  QorBaseUnknown* capture = GetImpl();
  if (VYN_NULL(QorIVynCapture_var(capture), "NULL handler")) return E_UNEXPECTED;
  int version = 0;
  if (FAILED(VersionOf(capture, version))) return E_UNEXPECTED;
  if (version < 2) return S_OK;
  if (VYN_FAILED_HR(AddDisplayedElementsToFilter(m_displayedElementsFilter), "")) return E_UNEXPECTED;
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

HRESULT VYNEFilterAccessForCapture::BuildProductFilter() {
  QorBaseUnknown* capture = GetImpl();
  QorIVynCapture_var vynCapture(capture);
  if (VYN_NULL(vynCapture, "NULL handler")) return E_UNEXPECTED;
  if (!m_productFilter) {
    if (VYN_FAILED_HR(CreateProductFilter(), "")) return E_UNEXPECTED;
    if (VYN_NULL(m_productFilter, "")) return E_UNEXPECTED;
  }
  m_productFilter->Clear();
  BuildProductOccurrenceFilter();
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  access->GetRootOccurrence();
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  if (flag) {
    delete m_hashStore;
    m_hashStore = nullptr;
    if (GetViewFilterAccess()) {
      FillFromViewFilter(0);
      FillFromViewFilter(1);
    }
    return S_OK;
  }
  return AddUnfoldedPatternPath(m_productFilter);
}

HRESULT VYNEFilterAccessForCapture::BuildProductOccurrenceFilter() {
  QorIVynCapture_var vynCapture(GetImpl());
  if (VYN_NULL(vynCapture, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(CreateAnnotation(m_productOccurrenceFilter, 3), "")) return E_UNEXPECTED;
  m_productOccurrenceFilter->Clear();
  bool flag = true;
  vynCapture->GetViewFilterFlag(flag);
  if (flag) return S_OK;
  return AddUnfoldedPatternPath(m_productOccurrenceFilter);
}

HRESULT VYNEFilterAccessForCapture::ClearPlaneObjectsFilter() {
  if (VYN_NULL(m_planeObjectsFilter, "")) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  m_planeObjectsFilter->Clear();
  return S_OK;
}

// ---- resets ----------------------------------------------------------------------------------------

HRESULT VYNEFilterAccessForCapture::ResetDisplayedElementsFilter() {
  GiveUp(m_displayedElementsFilter);
  ResetSecondaryDisplayedElementsFilter();
  return 0;
}
HRESULT VYNEFilterAccessForCapture::ResetProductFilter() {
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
  const unsigned char sectioning = s_sectioning.Value() >= 1 ? 1 : 0;
  QorVisFilter* filter = nullptr;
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
  std::vector<std::pair<QorBaseUnknown_var, QorBaseUnknown_var>> pairs;
  for (const QorBaseUnknown_var& view : views->GetViews()) {
    QorIZebSupportPlaneManager_var manager(view);
    if (!manager) continue;
    QorListValQorBaseUnknown_var planes;
    manager->ListSupportPlanes(planes);
    for (const QorBaseUnknown_var& plane : planes)
      if (plane && Holds(displayed, plane)) pairs.emplace_back(view, plane);
  }
  for (const auto& [view, plane] : pairs) {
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
  if (flag && setting == 0) return S_OK;
  QorIVynViewsContainer_var views(capture);
  QorIVynDisplayedSupportPlaneSet_var displayedSet(capture);
  if (VYN_NULL(views, "NULL handler") || VYN_NULL(displayedSet, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var displayed = displayedSet->ListDisplayedSupportPlanes();
  for (const QorBaseUnknown_var& view : views->GetViews()) {
    QorIZebSupportPlaneManager_var manager(view);
    QorIZebObjectsOnSupportPlane_var objects(view);
    if (!manager || !objects) continue;
    QorListValQorBaseUnknown_var planes;
    manager->ListSupportPlanes(planes);
    for (const QorBaseUnknown_var& plane : planes) {
      QorIZebSupportPlane_var supportPlane(plane);
      if (!supportPlane || !Holds(displayed, plane)) continue;
      for (const QorBaseUnknown_var& object : objects->ListObjectsOnSupportPlane(plane))
        if (object) AddPath(iFilter, {capture, manager.Get(), supportPlane.Get(), object.Get()});
    }
  }
  return S_OK;
}

QorBaseUnknown_var VYNEFilterAccessForCapture::FindPrtContainerRoot() {
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavReference* rawReference = nullptr;
  occurrence->GetOccurrenceReference(&rawReference);
  QorIPLMNavReference_var reference(rawReference);
  if (rawReference) rawReference->Release();
  if (VYN_NULL(reference, "NULL handler")) return QorBaseUnknown_var();
  QorListPtrQorIPLMNavEntity entities;
  const int count = 0;
  reference->ListChildren(entities, count, nullptr);
  QorBaseUnknown_var root;
  for (QorIPLMNavEntity* entity : entities) {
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

HRESULT VYNEFilterAccessForCapture::AddUnfoldedPatternPath(QorVisAnnotation*& ioFilter) {
  QorBaseUnknown* capture = GetImpl();
  VYNIVisuAccess_var access(capture);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return E_UNEXPECTED;
  QorListPtrQorIPLMNavRepOccurrence repOccurrences;
  HRESULT hr = occurrence->ListRepOccurrences(repOccurrences);
  QorBaseUnknown_var first = repOccurrences.Size() > 0 ? QorBaseUnknown_var(repOccurrences[1]) : QorBaseUnknown_var();
  for (QorIPLMNavRepOccurrence* entry : repOccurrences)
    if (entry) entry->Release();  // every entry belongs to the caller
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
  if (FindUnfoldedPattern(root, pattern, true) != 0) {
    VYN_FAILED_POINTER("NULL handler");
    return E_UNEXPECTED;
  }
  AddPath(ioFilter, {capture, occurrence.Get(), first.Get(), root.Get(), pattern.Get()});
  return S_OK;
}

// ---- listeners -------------------------------------------------------------------------------------

QorBaseUnknown_var VYNEFilterAccessForCapture::ContextAnnotationSet() {
  VYNIVisuAccess_var access(GetImpl());
  if (!access) return QorBaseUnknown_var();
  QorBaseUnknown_var context = access->GetAnnotationSet();
  if (!QorIVynAnnotationSet_var(context) && !QorIVynAnnotationSetSession_var(context)) {
    if (QorIVynLayoutSession_var layout{context}) context = QorBaseUnknown_var(layout->GetCurrentAnnotationSet());
  }
  QorIVynAnnotationSet_var set(context);
  return set ? QorBaseUnknown_var(set->GetImpl()) : QorBaseUnknown_var();
}

template <class Build>
void VYNEFilterAccessForCapture::Notify(Build iBuild) {
  if (QorBaseUnknown_var set = ContextAnnotationSet()) iBuild(set.Get());
  iBuild(GetImpl());
}

void VYNEFilterAccessForCapture::OnVisuFilterChanging(QorBaseUnknown*, QorBaseUnknown*) {}

void VYNEFilterAccessForCapture::OnVisuFilterAttached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  filter->AddListener(GetImpl());
  ResetProductFilter();
  ResetProductOccurrenceFilter();
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, filter);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnVisuFilterDetached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  filter->RemoveListener(GetImpl());
}

void VYNEFilterAccessForCapture::OnVisuFilterCleared(QorBaseUnknown*, QorBaseUnknown*) {
  ResetProductFilter();
  ResetProductOccurrenceFilter();
  Notify([](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, QorIWxnVisuFilterAccess_var());
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnVisuFilterModified(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  OnFilterChanged(iFilter);
}

void VYNEFilterAccessForCapture::OnFilterChanged(QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, filter);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectAdded notification(iOn, filter, object);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectRemoved notification(iOn, filter, object);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject,
                                                                 int iFilterType, unsigned char iFlag) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectPropertiesChanged notification(iOn, filter, object, iFilterType, iFlag);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

// ---- view-filter translation -----------------------------------------------------------------------

void VYNEFilterAccessForCapture::FillFromViewFilter(int iPass) {
  QorIWxnVisuFilterAccess_var filter = GetViewFilterAccess();
  if (VYN_NULL(filter, "NULL handler")) return;
  QorIWxnVisuFilterAccess2_var iterators(filter);
  if (VYN_NULL(iterators, "NULL handler")) return;
  QorIWxnIterator_var iterator;
  const HRESULT hr = filter->GetFilterMode() != 0 ? iterators->GetObjectIterator(iterator, 0, 0)
                                                  : iterators->GetOtherObjectIterator(iterator, 0, 0);
  if (VYN_FAILED_HR(hr, "") || !iterator) return;
  QorBaseUnknown_var object;
  while (SUCCEEDED(iterator->Next(object)) && object) {
    if (QorIWxnPackedPathAccess_var(object)) {
      VYN_FAILED_HR(AddPackedObjectToFilters(filter, object, 0, iPass), "");
    } else {
      QorIWxnVisuFilterable_var filterable(object);
      if (VYN_NULL(filterable, "NULL handler")) {
        VYN_FAILED_BOOL("");
      } else if (iPass == 0) {
        StoreFilterable(object, QorBaseUnknown_var(filterable));
      } else {
        FilterObjectProperties properties;
        if (FAILED(GetObjectProperties(filter, QorBaseUnknown_var(filterable), properties)))
          VYN_FAILED_BOOL("");
        else
          AddLinkToFilters(filter, object, properties, 0);
      }
    }
    object = QorBaseUnknown_var();
  }
  iterator->Destroy(1);
}

HRESULT VYNEFilterAccessForCapture::AddPackedObjectToFilters(const QorIWxnVisuFilterAccess_var& iFilter,
                                                             const QorBaseUnknown_var& iObject, int iUncut, int iPass) {
  if (VYN_NULL(iFilter, "NULL handler") || VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorIWxnPackedPathAccess_var packed(iObject);
  QorIWxnVisuFilterable_var filterable(iObject);
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(packed, "NULL handler") || VYN_NULL(filterable, "NULL handler") || VYN_NULL(strategy, "NULL handler"))
    return E_UNEXPECTED;
  FilterObjectProperties properties;
  if (VYN_FAILED_HR(GetObjectProperties(iFilter, iObject, properties), "")) return E_UNEXPECTED;
  QorIWxnIterator_var paths;
  if (VYN_FAILED_HR(packed->GetPathIterator(paths), "")) return E_UNEXPECTED;
  if (VYN_NULL(paths, "")) return E_UNEXPECTED;
  QorBaseUnknown_var next;
  while (SUCCEEDED(paths->Next(next)) && next) {
    // A path of the packed object is given as a link component; its path of components is read back.
    std::unique_ptr<QorPathElement> given(QorWxnFilterLinks::CreatePathFromASMLink(strategy, next));
    std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromPathOfRefInst(strategy, given.get()));
    next = QorBaseUnknown_var();
    if (VYN_NULL(path, "")) continue;
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(strategy, path.get());
    if (VYN_NULL(link, "NULL handler")) continue;
    if (iPass == 1)
      AddLinkToFilters(iFilter, link, properties, iUncut);
    else
      StoreFilterable(link, iObject);
  }
  paths->Destroy(1);
  return S_OK;
}

std::uintptr_t VYNEFilterAccessForCapture::GetFilterKey(const QorBaseUnknown_var& iLink) {
  if (VYN_NULL(iLink, "")) return 0;
  if (QorIWxnFilterKey_var key{iLink}) return key->GetKey();
  return reinterpret_cast<std::uintptr_t>(iLink->GetImpl());
}

void VYNEFilterAccessForCapture::StoreFilterable(const QorBaseUnknown_var& iLink,
                                                 const QorBaseUnknown_var& iFilterable) {
  if (VYN_NULL(iLink, "")) return;
  if (iLink->GetImpl()->IsNull()) {
    VYN_FAILED("iObject is IsNull");
    return;
  }
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(strategy, "NULL handler")) return;
  if (!m_hashStore) m_hashStore = new QorWxnVisuHashObject(1001, strategy);
  if (VYN_NULL(m_hashStore, "")) return;
  std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromASMLink(strategy, iLink));
  if (VYN_NULL(path, "")) return;
  VYN_FAILED_HR(
      m_hashStore->PutInStoreObject(GetFilterKey(iLink), path.get(), iFilterable ? iFilterable->GetImpl() : nullptr),
      "");
}

HRESULT VYNEFilterAccessForCapture::GetObjectProperties(const QorIWxnVisuFilterAccess_var& iFilter,
                                                        const QorBaseUnknown_var& iObject,
                                                        FilterObjectProperties& oProperties) {
  if (VYN_NULL(iFilter, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (VYN_NULL(object, "")) return E_UNEXPECTED;
  bool answers[5] = {false, false, false, true, true};
  for (int index : {0, 1, 2, 4, 3}) {
    if (FAILED(iFilter->GetObjectFlag(object, index, answers[index]))) {
      VYN_FAILED("Failed to get info");
      return E_FAIL;
    }
  }
  oProperties.flag0 = !answers[0];
  oProperties.flag1 = !answers[1];
  oProperties.flag2 = !answers[2];
  oProperties.flag3 = !answers[3];
  oProperties.flag4 = answers[4];
  int a = -1, b = -1, c = -1, set = -1;
  if (VYN_FAILED_HR(iFilter->GetObjectTriple(object, a, b, c, set), "")) return E_UNEXPECTED;
  oProperties.tripleSet = set;
  oProperties.triple[0] = set ? a : -1;
  oProperties.triple[1] = set ? b : -1;
  oProperties.triple[2] = set ? c : -1;
  int value = -1, valueSet = -1;
  if (VYN_FAILED_HR(iFilter->GetObjectValue(object, value, valueSet), "")) return E_UNEXPECTED;
  oProperties.valueSet = valueSet;
  oProperties.value = valueSet ? value : -1;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::AddLinkToFilters(const QorIWxnVisuFilterAccess_var& iFilter,
                                                     const QorBaseUnknown_var& iLink,
                                                     const FilterObjectProperties& iProperties, int iUncut) {
  if (VYN_NULL(iLink, "NULL handler") || VYN_NULL(iFilter, "NULL handler")) return E_UNEXPECTED;
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(strategy, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_hashStore, "")) return E_UNEXPECTED;
  std::unique_ptr<QorPathElement> full(QorWxnFilterLinks::CreatePathFromASMLink(strategy, iLink));
  if (VYN_NULL(full, "")) return E_UNEXPECTED;
  // The properties of an ancestor stored with two objects or more, the shortest such prefix last.
  FilterObjectProperties current = iProperties;
  FilterObjectProperties candidate = iProperties;
  const int n = full->GetSize();
  for (int j = n; j >= 0; --j) {
    QorPathElement prefix;
    for (int i = 1; i <= j; ++i) prefix.AddChildElement(full->GetElement(i));
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(strategy, &prefix);
    if (!link) continue;
    QorListValQorBaseUnknown_var stored;
    if (VYN_FAILED_HR(m_hashStore->GetFilterableList(GetFilterKey(link), stored), "")) continue;
    int seen = 0;
    for (const QorBaseUnknown_var& entry : stored) {
      if (!entry) continue;
      if (++seen == 1) {
        if (FAILED(GetObjectProperties(iFilter, entry, candidate))) VYN_FAILED_BOOL("");
      } else {
        current = candidate;
        break;
      }
    }
  }
  FilterPathKind kind = kProductComponent;
  ClassifyPath(*full, kind);
  VYNIFilterAccess_var self(GetImpl());
  if (VYN_NULL(self, "NULL handler")) return E_UNEXPECTED;
  std::vector<QorVisAnnotation*> targets;
  QorVisAnnotation* occurrenceTarget = nullptr;
  if (kind == kObjectOnSupportPlane) {
    if (current.flag4) {
      targets = {m_planeObjectsFilter, m_secondaryPlaneObjectsFilter};
    } else {
      targets = {GetDisplayedElementsFilter(), GetSecondaryDisplayedElementsFilter()};
    }
  } else if (kind == kSupplementalGeometry) {
    targets = {GetDisplayedElementsFilter(), GetSecondaryDisplayedElementsFilter()};
  } else {
    targets = {GetProductFilter()};
    QorVisAnnotation* occurrence = GetProductOccurrenceFilter();
    if (iFilter->GetFilterMode() != 0 || current.flag4) occurrenceTarget = occurrence;
  }
  for (QorVisAnnotation* target : targets) {
    if (!target) continue;
    QorZebFilterToolbox::AddPathToVisFilterWithUncut(
        target, full.get(), current.flag0, current.flag1, current.flag2, current.flag3, iUncut, 0, current.triple[0],
        current.triple[1], current.triple[2], current.tripleSet, current.value, current.valueSet);
  }
  if (occurrenceTarget)
    QorZebFilterToolbox::AddPathToVisFilterWithUncut(occurrenceTarget, full.get(), 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1,
                                                     -1);
  return S_OK;
}

void VYNEFilterAccessForCapture::ClassifyPath(QorPathElement& ioPath, FilterPathKind& oKind) {
  if (VYN_FALSE(ioPath.GetSize() > 0, "")) return;
  QorBaseUnknown_var first(ioPath.GetElement(1));
  if (VYN_NULL(first, "NULL handler")) return;
  if (QorIZebSupportPlaneManager_var(first)) {
    oKind = kObjectOnSupportPlane;
    QorBaseUnknown_var last(ioPath.GetElement(ioPath.GetSize()));
    if (!last) return;
    // The path now reads capture, then the object on the plane.
    ioPath.RemoveAll();
    ioPath.AddChildElement(GetImpl());
    ioPath.AddChildElement(last);
    return;
  }
  if (QorIVynSupplementalGeometry_var(first)) {
    oKind = kSupplementalGeometry;
    return;
  }
  oKind = kProductComponent;
  if (QorIPLMNavOccurrence_var(first)) return;
  QorIPLMNavReference_var reference(first);
  if (VYN_NULL(reference, "NULL handler")) return;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return;
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return;
  QorIPLMNavReference* raw = nullptr;
  occurrence->GetOccurrenceReference(&raw);
  QorIPLMNavReference_var root(raw);
  if (raw) raw->Release();
  if (VYN_NULL(root, "NULL handler")) return;
  if (!root->IsEqual(first)) {
    VYN_FAILED_BOOL("");
    return;
  }
  // The root occurrence heads the path in place of the root reference.
  std::vector<QorBaseUnknown_var> rest;
  for (int i = 2; i <= ioPath.GetSize(); ++i) rest.emplace_back(ioPath.GetElement(i));
  ioPath.RemoveAll();
  ioPath.AddChildElement(occurrence);
  for (const QorBaseUnknown_var& element : rest) ioPath.AddChildElement(element);
}
