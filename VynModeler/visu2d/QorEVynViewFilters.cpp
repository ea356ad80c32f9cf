/*
 * Forwards the filter interfaces of view components to their authored view feature. A call enters
 * one of the extension classes, whose own cache walks from the component to its view, to the
 * view's container and to the authored feature, then queries that feature for the wanted
 * interface. The forwarding macro turns a failed walk into the method's failure value; otherwise
 * the target's answer goes back unchanged. The cache is state kept between calls, so each
 * extension object must use it for its own component only.
 */
#include "visu2d/QorEVynViewFilters.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAuthViewsContainer.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"

#define VYN_VIEW_FILTER_SIX_TYPES                                                                       \
  "PCCMemVYNView", "PCCMemVYNViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance", \
      "PCCMemVYNCapture", "PCCMemVYNCaptureInstance"
// Adds the MBD view and its instance to the six types above. The two factories are registered on
// the shorter list, so these classes do not answer factory requests for MBD views.
#define VYN_VIEW_FILTER_EIGHT_TYPES                                                                     \
  "PCCMemVYNView", "PCCMemVYNViewInstance", "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance", \
      "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance"

QOR_IMPLEMENT_CLASS(QorEVynViewFilterAppliContextFactory, TypeOfClass_DataExtension, QorIWxnFilterAppliContextFactory,
                    VYN_VIEW_FILTER_SIX_TYPES)
VYN_REGISTER_BOA(QorIWxnFilterAppliContextFactory, QorEVynViewFilterAppliContextFactory)
QOR_IMPLEMENT_CLASS(QorEVynViewFilterFactory, TypeOfClass_DataExtension, QorIWxnVisuFilterFactory,
                    VYN_VIEW_FILTER_SIX_TYPES)
VYN_REGISTER_BOA(QorIWxnVisuFilterFactory, QorEVynViewFilterFactory)
QOR_IMPLEMENT_CLASS(QorEVynViewFilterStrategy, TypeOfClass_DataExtension, QorIWxnFilterStrategy,
                    VYN_VIEW_FILTER_EIGHT_TYPES)
VYN_REGISTER_BOA(QorIWxnFilterStrategy, QorEVynViewFilterStrategy)
QOR_IMPLEMENT_CLASS(QorEVynViewVisuFilter, TypeOfClass_DataExtension, QorIWxnViewVisuFilter,
                    VYN_VIEW_FILTER_EIGHT_TYPES)
VYN_REGISTER_BOA(QorIWxnViewVisuFilter, QorEVynViewVisuFilter)
QOR_IMPLEMENT_CLASS(QorEVynViewVisuFilters, TypeOfClass_DataExtension, QorIWxnVisuFilters, VYN_VIEW_FILTER_EIGHT_TYPES)
VYN_REGISTER_BOA(QorIWxnVisuFilters, QorEVynViewVisuFilters)
VYN_REGISTER_TIE(QorIFiltersObservable, QorEVynViewVisuFilters)

QorBaseUnknown_var QorVynAuthoredViewCache::ResolveComponent(QorBaseUnknown* iComponent) {
  // With a filled cache iComponent is not looked at. Failures are not stored, so a call that fails
  // now walks the whole path again next time.
  if (QorBaseUnknown_var cached = m_authoredView.Get()) return cached;
  QorBaseUnknown_var view;
  // The instance interface is tried first, because an instance has to be replaced by the view it
  // places; other components must be views themselves.
  if (QorIVynViewInstance_var instance(iComponent); instance)
    view = instance->GetView();
  else
    view = QorIVynView_var(iComponent);
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  QorIVynAuthViewsContainer_var container(view);
  if (VYN_NULL(container, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var authored = container->GetAuthView();
  if (VYN_NULL(authored, "NULL handler")) return QorBaseUnknown_var();
  // The implementation object is kept rather than the interface handle received, as the same
  // cached feature is later queried for whatever interface the caller names.
  QorBaseUnknown_var component(authored->GetImpl());
  m_authoredView = component;
  return component;
}

QorBaseUnknown_var QorVynAuthoredViewCache::ResolveFor(QorBaseUnknown* iComponent, const IID& iIID) {
  QorBaseUnknown_var authored = ResolveComponent(iComponent);
  // No check here: ResolveComponent has already logged the step that failed.
  if (!authored) return QorBaseUnknown_var();
  QorBaseUnknown* answer = nullptr;
  // A success code with a null pointer counts as a failure too, so the handle below is built on a
  // real object.
  if (FAILED(authored->QueryInterface(iIID, reinterpret_cast<void**>(&answer))) || !answer) {
    VYN_FAILED_POINTER("NULL handler");
    return QorBaseUnknown_var();
  }
  QorBaseUnknown_var handle(answer);
  // QueryInterface handed over a reference of its own. It is given back only once the handle
  // exists, so the object stays referenced throughout.
  answer->Release();
  return handle;
}

// Each forwarding: resolve (logged when it fails), then log again and give the failure value.
#define VYN_FORWARD_FILTER(I, FAILURE, CALL)              \
  I##_var target(m_cache.ResolveFor(GetImpl(), IID_##I)); \
  if (VYN_NULL(target, "NULL handler")) return FAILURE;   \
  return target->CALL;

// The macro supplies the whole body, returns included. Example: a view without a container logs
// one check in ResolveComponent and a second in the macro, then gives the null handle.
QorBaseUnknown_var QorEVynViewFilterAppliContextFactory::CreateAppliContext(QorBaseUnknown* iObject){
    VYN_FORWARD_FILTER(QorIWxnFilterAppliContextFactory, QorBaseUnknown_var(), CreateAppliContext(iObject))}

// When the resolution fails oFilter is not touched, so callers must test the result before using
// it.
HRESULT QorEVynViewFilterFactory::CreateVisuFilter(QorBaseUnknown* iContext, QorBaseUnknown_var& oFilter, int iKind){
    VYN_FORWARD_FILTER(QorIWxnVisuFilterFactory, E_UNEXPECTED, CreateVisuFilter(iContext, oFilter, iKind))}

HRESULT QorEVynViewFilterFactory::CreateVisuFilterFromDefinition(QorBaseUnknown* iDefinition, QorBaseUnknown* iContext,
                                                                 QorBaseUnknown_var& oFilter){
    VYN_FORWARD_FILTER(QorIWxnVisuFilterFactory, E_UNEXPECTED,
                       CreateVisuFilterFromDefinition(iDefinition, iContext, oFilter))}

// Does not use the cache: the owner stays the extended component, even when its authored view
// cannot be reached.
QorBaseUnknown_var QorEVynViewFilterStrategy::GetStrategyOwner() {
  return QorBaseUnknown_var(GetImpl());
}

// Written without the macro, so a failed resolution logs one check instead of two and the caller
// has to accept a null strategy.
QorIWxnFilterStrategy_var QorEVynViewFilterStrategy::GetDelegateStrategy() {
  return QorIWxnFilterStrategy_var(m_cache.ResolveFor(GetImpl(), IID_QorIWxnFilterStrategy));
}

HRESULT QorEVynViewVisuFilter::GetVisuFilter(const IID& iIID, void** oFilter){
    VYN_FORWARD_FILTER(QorIWxnViewVisuFilter, E_UNEXPECTED, GetVisuFilter(iIID, oFilter))}

HRESULT QorEVynViewVisuFilter::SetVisuFilter(QorBaseUnknown* iFilter){
    VYN_FORWARD_FILTER(QorIWxnViewVisuFilter, E_UNEXPECTED, SetVisuFilter(iFilter))}

HRESULT QorEVynViewVisuFilter::UpdateVisuFilter(){
    VYN_FORWARD_FILTER(QorIWxnViewVisuFilter, E_UNEXPECTED, UpdateVisuFilter())}

// The listener is registered on the authored feature, not here; RemoveListener has to reach that
// same feature to undo it.
HRESULT QorEVynViewVisuFilter::AddListener(QorBaseUnknown* iListener){
    VYN_FORWARD_FILTER(QorIWxnViewVisuFilter, E_UNEXPECTED, AddListener(iListener))}

HRESULT QorEVynViewVisuFilter::RemoveListener(QorBaseUnknown* iListener){
    VYN_FORWARD_FILTER(QorIWxnViewVisuFilter, E_UNEXPECTED, RemoveListener(iListener))}

HRESULT QorEVynViewVisuFilters::ListVisuFilters(QorListValQorBaseUnknown_var& ioFilters){
    VYN_FORWARD_FILTER(QorIWxnVisuFilters, E_UNEXPECTED, ListVisuFilters(ioFilters))}

// The rank is passed on as it comes; its base and range are left to the authored view's filters.
HRESULT QorEVynViewVisuFilters::GetVisuFilterAt(int iRank, QorUnicodeString& oName, QorBaseUnknown_var& oFilter){
    VYN_FORWARD_FILTER(QorIWxnVisuFilters, E_UNEXPECTED, GetVisuFilterAt(iRank, oName, oFilter))}

HRESULT QorEVynViewVisuFilters::SetCurrentVisuFilter(const QorUnicodeString& iName){
    VYN_FORWARD_FILTER(QorIWxnVisuFilters, E_UNEXPECTED, SetCurrentVisuFilter(iName))}

// Reaches the observable in two steps, through the QorIWxnVisuFilters of the authored feature, and
// so shares the cache with the filter methods.
QorIFiltersObservable_var QorEVynViewVisuFilters::Observable() {
  // A failed resolution is logged by the resolution; a missing observable by the caller.
  QorIWxnVisuFilters_var filters(m_cache.ResolveFor(GetImpl(), IID_QorIWxnVisuFilters));
  return filters ? QorIFiltersObservable_var(filters) : QorIFiltersObservable_var();
}

HRESULT QorEVynViewVisuFilters::AddObserver(QorBaseUnknown* iObserver) {
  QorIFiltersObservable_var observable = Observable();
  // Logs the second check after a failed resolution, but the only one when the filters are found
  // and do not answer QorIFiltersObservable.
  if (VYN_NULL(observable, "NULL handler")) return E_UNEXPECTED;
  return observable->AddObserver(iObserver);
}

HRESULT QorEVynViewVisuFilters::RemoveObserver(QorBaseUnknown* iObserver) {
  QorIFiltersObservable_var observable = Observable();
  if (VYN_NULL(observable, "NULL handler")) return E_UNEXPECTED;
  return observable->RemoveObserver(iObserver);
}
