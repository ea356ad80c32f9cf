// Model events, visualisation events and the undo service.
#include "QorIModelEvents.h"
#include "QorOMRecorder.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {
std::string Label(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// The objects already reached by the dispatch in progress on this thread (their components).
struct DeliveryWalk {
  std::vector<const QorBaseUnknown*> reached;
  int depth = 0;
  bool Reached(const QorBaseUnknown* impl) const {
    return std::find(reached.begin(), reached.end(), impl) != reached.end();
  }
};
thread_local DeliveryWalk t_modelWalk;
}  // namespace

// ---- model events ------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorExtIModelEvents, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorExtIModelEvents::QorExtIModelEvents() = default;
QorExtIModelEvents::~QorExtIModelEvents() = default;

HRESULT QorExtIModelEvents::ChangeComponentState(int, int, const void*) { return S_OK; }

void QorExtIModelEvents::BeforeFirstDelivery() {}

HRESULT QorExtIModelEvents::GetDispatcher(QorBaseUnknown_var& oDispatcher) {
  oDispatcher = QorBaseUnknown_var(GetImpl());
  return S_OK;
}

namespace {
// The platform's channel of an object (made on demand), or null when the object has none.
QorExtIModelEvents* ChannelOf(QorBaseUnknown* iObject) {
  QorIModelEvents_var channel(iObject);
  if (!channel) return nullptr;
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(channel))
    if (auto* ext = dynamic_cast<QorExtIModelEvents*>(extension)) return ext;
  return nullptr;
}
}  // namespace

HRESULT QorExtIModelEvents::ConnectTo(QorBaseUnknown* iObject) {
  QorOMRecorder::Record("modelevent", "ConnectTo(" + Label(GetImpl()) + ", " + Label(iObject) + ")");
  if (!iObject) return E_INVALIDARG;
  QorExtIModelEvents* source = ChannelOf(iObject);
  if (!source) return E_FAIL;  // nothing to listen to
  return source->AddListener(GetImpl());
}

HRESULT QorExtIModelEvents::DeconnectFrom(QorBaseUnknown* iObject) {
  QorOMRecorder::Record("modelevent", "DeconnectFrom(" + Label(GetImpl()) + ", " + Label(iObject) + ")");
  if (!iObject) return E_INVALIDARG;
  QorExtIModelEvents* source = ChannelOf(iObject);
  if (!source) return S_FALSE;
  return source->RemoveListener(GetImpl());
}

HRESULT QorExtIModelEvents::AddListener(QorBaseUnknown* iListener) {
  QorBaseUnknown* impl = iListener->GetImpl();
  for (const QorBaseUnknown_WR& c : m_connections)
    if (QorBaseUnknown_var known = c.Get(); known && known.Get() == impl) return S_FALSE;
  m_connections.erase(
      std::remove_if(m_connections.begin(), m_connections.end(), [](const QorBaseUnknown_WR& c) { return c.IsNull(); }),
      m_connections.end());
  m_connections.emplace_back(impl);
  return S_OK;
}

HRESULT QorExtIModelEvents::RemoveListener(QorBaseUnknown* iListener) {
  QorBaseUnknown* impl = iListener->GetImpl();
  auto before = m_connections.size();
  m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                     [impl](const QorBaseUnknown_WR& c) {
                                       QorBaseUnknown_var known = c.Get();
                                       return !known || known.Get() == impl;
                                     }),
                      m_connections.end());
  return m_connections.size() < before ? S_OK : S_FALSE;
}

QorListValQorBaseUnknown_var QorExtIModelEvents::Connections() const {
  QorListValQorBaseUnknown_var list;
  for (const QorBaseUnknown_WR& c : m_connections)
    if (QorBaseUnknown_var known = c.Get()) list.Append(known);
  return list;
}

HRESULT QorExtIModelEvents::Deliver(const QorNotification& iNotification) {
  if (!m_delivered) {
    m_delivered = true;
    BeforeFirstDelivery();
  }
  QorBaseUnknown* self = GetImpl();
  QorListValQorBaseUnknown_var targets = Connections();  // a snapshot: receivers may connect more
  for (const QorBaseUnknown_var& target : targets) {
    const QorBaseUnknown* impl = target->GetImpl();
    if (t_modelWalk.Reached(impl)) continue;
    t_modelWalk.reached.push_back(impl);
    QorIModelEvents_var channel(target);
    if (channel) {
      channel->Receive(iNotification, self);
    } else {
      QorOMRecorder::Record("modelevent",
                            "Receive(" + Label(target) + ", " + iNotification.IsA() + ", " + Label(self) + ")");
    }
  }
  return S_OK;
}

HRESULT QorExtIModelEvents::Dispatch(const QorNotification& iNotification) {
  QorBaseUnknown* self = GetImpl();
  QorOMRecorder::Record("modelevent", "Dispatch(" + Label(self) + ", " + iNotification.IsA() + ")");
  bool outermost = t_modelWalk.depth == 0;
  if (outermost) t_modelWalk.reached.assign(1, self);
  ++t_modelWalk.depth;
  HRESULT hr = Deliver(iNotification);
  --t_modelWalk.depth;
  if (outermost) t_modelWalk.reached.clear();
  return hr;
}

HRESULT QorExtIModelEvents::Receive(const QorNotification& iNotification, QorBaseUnknown* iSender) {
  QorBaseUnknown* self = GetImpl();
  QorOMRecorder::Record("modelevent",
                        "Receive(" + Label(self) + ", " + iNotification.IsA() + ", " + Label(iSender) + ")");
  bool outermost = t_modelWalk.depth == 0;
  if (outermost) {
    t_modelWalk.reached.assign(1, self);
    if (iSender) t_modelWalk.reached.push_back(iSender->GetImpl());
  }
  ++t_modelWalk.depth;
  HRESULT hr = Deliver(iNotification);
  --t_modelWalk.depth;
  if (outermost) t_modelWalk.reached.clear();
  return hr;
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebModelEventsAutoConnectAdapt, TypeOfClass_DataExtension, QorExtIModelEvents,
                                 "QorNull")

QorZebModelEventsAutoConnectAdapt::QorZebModelEventsAutoConnectAdapt() = default;
QorZebModelEventsAutoConnectAdapt::~QorZebModelEventsAutoConnectAdapt() = default;

HRESULT QorZebModelEventsAutoConnectAdapt::Dispatch(const QorNotification& iNotification) {
  return QorExtIModelEvents::Dispatch(iNotification);
}

void QorZebModelEventsAutoConnectAdapt::AutoConnect() {}

void QorZebModelEventsAutoConnectAdapt::BeforeFirstDelivery() {
  if (m_autoConnected) return;
  m_autoConnected = true;
  AutoConnect();
}

HRESULT QorZebModelEventsAutoConnectAdapt::RunAutoConnect(QorBaseUnknown* iComponent) {
  if (!iComponent) return E_INVALIDARG;
  QorIModelEvents_var channel(iComponent);  // makes the extension when missing
  if (!channel) return E_NOINTERFACE;
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iComponent)) {
    if (auto* adapter = dynamic_cast<QorZebModelEventsAutoConnectAdapt*>(extension)) {
      adapter->m_autoConnected = true;
      adapter->AutoConnect();
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

// ---- visualisation events ----------------------------------------------------------------------

namespace {
// The listeners of each source, indexed so that connecting costs the same however many listeners a
// source already has (a sheet listened to by each of its instances).
struct VisuSource {
  QorBaseUnknown_WR source;
  std::vector<QorBaseUnknown_WR> listeners;                     // in connection order
  std::unordered_map<const QorBaseUnknown*, std::size_t> slot;  // listener -> its place in listeners
};

struct VisuConnections {
  std::mutex lock;
  std::unordered_map<const QorBaseUnknown*, VisuSource> bySource;
  std::size_t sweptAt = 64;
  QorZebDeliveryFunction delivery = nullptr;
  static VisuConnections& Get() {
    static auto* connections = new VisuConnections;  // lives to the end of the process
    return *connections;
  }
  // The entry of a living source; an entry left by a source that is gone is cleared for reuse.
  VisuSource& EntryOf(QorBaseUnknown* iSource) {
    VisuSource& entry = bySource[iSource];
    if (entry.source.IsNull()) {
      entry = VisuSource();
      entry.source = iSource;
    }
    return entry;
  }
  // Drops the entries of sources that are gone, now and then, so the index does not grow for ever.
  void SweepNowAndThen() {
    if (bySource.size() < 2 * sweptAt) return;
    for (auto it = bySource.begin(); it != bySource.end();)
      it = it->second.source.IsNull() ? bySource.erase(it) : std::next(it);
    sweptAt = std::max<std::size_t>(64, bySource.size());
  }
};

HRESULT Deliver(QorBaseUnknown* iTarget, const QorNotification& iNotification) {
  VisuConnections& v = VisuConnections::Get();
  QorZebDeliveryFunction delivery;
  {
    std::lock_guard guard(v.lock);
    delivery = v.delivery;
  }
  if (!delivery || !iTarget) return S_OK;
  std::vector<const QorBaseUnknown*> reached{iTarget->GetImpl()};
  QorListValQorBaseUnknown_var pending;
  pending.Append(QorBaseUnknown_var(iTarget->GetImpl()));
  for (int i = 1; i <= pending.Size(); ++i) {
    QorBaseUnknown_var receiver = pending[i];
    delivery(receiver, iNotification);
    for (const QorBaseUnknown_var& listener : QorZebVisuEventsToolbox::ListenersOf(receiver)) {
      if (std::find(reached.begin(), reached.end(), listener.Get()) != reached.end()) continue;
      reached.push_back(listener.Get());
      pending.Append(listener);
    }
  }
  return S_OK;
}
}  // namespace

HRESULT QorZebVisuEventsToolbox::Connect(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  QorOMRecorder::Record("connect", "Connect(" + Label(iFirst) + ", " + Label(iSecond) + ")");
  if (!iFirst || !iSecond) return E_INVALIDARG;
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  v.SweepNowAndThen();
  QorBaseUnknown* listener = iFirst->GetImpl();
  VisuSource& entry = v.EntryOf(iSecond->GetImpl());
  auto known = entry.slot.find(listener);
  if (known != entry.slot.end()) {
    QorBaseUnknown_WR& held = entry.listeners[known->second];
    if (!held.IsNull()) return S_FALSE;
    held = listener;  // a listener that is gone left its place to one at the same address
    return S_OK;
  }
  entry.slot.emplace(listener, entry.listeners.size());
  entry.listeners.emplace_back(listener);
  return S_OK;
}

QorListValQorBaseUnknown_var QorZebVisuEventsToolbox::ListenersOf(QorBaseUnknown* iSource) {
  QorListValQorBaseUnknown_var listeners;
  if (!iSource) return listeners;
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  auto it = v.bySource.find(iSource->GetImpl());
  if (it == v.bySource.end() || it->second.source.IsNull()) return listeners;
  for (const QorBaseUnknown_WR& held : it->second.listeners)
    if (QorBaseUnknown_var listener = held.Get()) listeners.Append(listener);
  return listeners;
}

QorZebDeliveryFunction QorZebVisuEventsToolbox::GetDelivery() {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  return v.delivery;
}

void QorZebVisuEventsToolbox::SetDelivery(QorZebDeliveryFunction iDelivery) {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  v.delivery = iDelivery;
}

void QorZebVisuEventsToolbox::ForgetConnections() {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  v.bySource.clear();
}

HRESULT QorZebVisuEventsToolbox::DispatchModifyAddChild(const QorBaseUnknown_var& iParent,
                                                        const QorBaseUnknown_var& iChild) {
  QorOMRecorder::Record("notify", "DispatchModifyAddChild(" + Label(iParent) + ", " + Label(iChild) + ")");
  if (!iParent) return E_INVALIDARG;
  QorDbiModifyAddChild modification(iParent, iChild);
  return Deliver(iParent, modification);
}

HRESULT QorZebVisuEventsToolbox::DispatchNotification(QorBaseUnknown* iTarget, const QorNotification& iNotification) {
  QorOMRecorder::Record("notify", "DispatchNotification(" + Label(iTarget) + ", " + iNotification.IsA() + ")");
  if (!iTarget) return E_INVALIDARG;
  return Deliver(iTarget, iNotification);
}

HRESULT QorZebVisuEventsToolbox::DispatchNotification(QorBaseUnknown* iTarget, const QorNotification* iNotification) {
  if (!iNotification) {
    QorOMRecorder::Record("notify", "DispatchNotification(" + Label(iTarget) + ", null)");
    return E_INVALIDARG;
  }
  return DispatchNotification(iTarget, *iNotification);
}

HRESULT QorZebVisuEventsToolbox::DispatchModifyFormat(QorBaseUnknown* iSheet) {
  QorOMRecorder::Record("notify", "DispatchModifyFormat(" + Label(iSheet) + ")");
  if (!iSheet) return E_INVALIDARG;
  QorZebModifyFormat modification(iSheet);
  return Deliver(iSheet, modification);
}

HRESULT QorZebVisuEventsToolbox::DispatchModify(QorBaseUnknown* iTarget, const IID& iIID, int iValue) {
  QorOMRecorder::Record("notify", "DispatchModify(" + Label(iTarget) + ")");
  if (!iTarget) return E_INVALIDARG;
  QorModify modification(iTarget, iIID, iValue);
  return Deliver(iTarget, modification);
}

HRESULT QorZebVisuEventsToolbox::DispatchModifyViewFrameStatus(QorBaseUnknown* iTarget) {
  QorOMRecorder::Record("notify", "DispatchModifyViewFrameStatus(" + Label(iTarget) + ")");
  if (!iTarget) return E_INVALIDARG;
  QorModifyViewFrameStatus modification(iTarget);
  return Deliver(iTarget, modification);
}

// ---- undo ----------------------------------------------------------------------------------------

HRESULT QorZebModelerUndoRedoServices::DispatchZebModificationEvent(QorBaseUnknown* iComponent) {
  QorOMRecorder::Record("undo", "DispatchZebModificationEvent(" + Label(iComponent) + ")");
  return iComponent ? S_OK : E_INVALIDARG;
}
