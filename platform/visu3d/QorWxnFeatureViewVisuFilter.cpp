// The visualisation filter of a view, as the 2D-layout library answers it on the authored view
// features ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"): the
// current filter object (none until one is set) and the listeners told of its changes.
//
// Listeners are kept weakly: the modeler's objects register themselves and some never leave (a
// capture listens to its own view), so a counted list would keep them alive with the view.
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"

#include <vector>

class QorWxnFeatureViewVisuFilterExt : public QorIWxnViewVisuFilter {
  QOR_DECLARE_CLASS(QorWxnFeatureViewVisuFilterExt)
 public:
  /// The current filter asked as the given interface; S_FALSE and null when the view has none.
  HRESULT GetVisuFilter(const IID& iIID, void** oFilter) override {
    if (!oFilter) return E_INVALIDARG;
    *oFilter = nullptr;
    if (!m_filter) return S_FALSE;
    return m_filter->QueryInterface(iIID, oFilter);
  }

  /// Makes the filter current (null clears it); the listeners are told: changing, then detached and
  /// attached, or cleared. The same filter again changes nothing and answers S_FALSE.
  HRESULT SetVisuFilter(QorBaseUnknown* iFilter) override {
    QorBaseUnknown_var given(iFilter ? iFilter->GetImpl() : nullptr);
    if (given.Get() == m_filter.Get()) return S_FALSE;
    const QorBaseUnknown_var previous = m_filter;
    QorBaseUnknown* view = GetImpl();
    const std::vector<QorIWxnViewVisuFilterListener_var> told = Listeners();
    for (const QorIWxnViewVisuFilterListener_var& listener : told) listener->OnVisuFilterChanging(view, previous);
    m_filter = given;
    for (const QorIWxnViewVisuFilterListener_var& listener : told) {
      if (!given) {
        listener->OnVisuFilterCleared(view, previous);
        continue;
      }
      if (previous) listener->OnVisuFilterDetached(view, previous);
      listener->OnVisuFilterAttached(view, given);
    }
    return S_OK;
  }

  /// Tells the listeners that the current filter's content changed; S_FALSE without a filter.
  HRESULT UpdateVisuFilter() override {
    if (!m_filter) return S_FALSE;
    const QorBaseUnknown_var filter = m_filter;
    for (const QorIWxnViewVisuFilterListener_var& listener : Listeners())
      listener->OnVisuFilterModified(GetImpl(), filter);
    return S_OK;
  }

  /// Registers an object answering QorIWxnViewVisuFilterListener, once; S_FALSE when it already is.
  HRESULT AddListener(QorBaseUnknown* iListener) override {
    if (!iListener || !QorIWxnViewVisuFilterListener_var(iListener)) return E_INVALIDARG;
    Prune();
    if (Find(iListener) != m_listeners.end()) return S_FALSE;
    m_listeners.emplace_back(iListener->GetImpl());
    return S_OK;
  }

  /// Unregisters it; S_FALSE when it was not registered.
  HRESULT RemoveListener(QorBaseUnknown* iListener) override {
    if (!iListener) return E_INVALIDARG;
    Prune();
    auto found = Find(iListener);
    if (found == m_listeners.end()) return S_FALSE;
    m_listeners.erase(found);
    return S_OK;
  }

 private:
  std::vector<QorBaseUnknown_WR>::iterator Find(QorBaseUnknown* iListener) {
    QorBaseUnknown* component = iListener->GetImpl();
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
      if (it->Get().Get() == component) return it;
    return m_listeners.end();
  }

  /// Forgets the listeners that are gone.
  void Prune() {
    std::vector<QorBaseUnknown_WR> alive;
    for (const QorBaseUnknown_WR& listener : m_listeners)
      if (listener.Get()) alive.push_back(listener);
    m_listeners.swap(alive);
  }

  /// The live listeners, held for the time of a notification (a listener may register or leave
  /// while it is told).
  std::vector<QorIWxnViewVisuFilterListener_var> Listeners() {
    Prune();
    std::vector<QorIWxnViewVisuFilterListener_var> live;
    for (const QorBaseUnknown_WR& listener : m_listeners)
      if (QorIWxnViewVisuFilterListener_var told{listener.Get()}) live.push_back(told);
    return live;
  }

  QorBaseUnknown_var m_filter;
  std::vector<QorBaseUnknown_WR> m_listeners;
};
QOR_IMPLEMENT_CLASS(QorWxnFeatureViewVisuFilterExt, TypeOfClass_DataExtension, QorIWxnViewVisuFilter,
                    "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_BOA(QorIWxnViewVisuFilter, QorWxnFeatureViewVisuFilterExt)
