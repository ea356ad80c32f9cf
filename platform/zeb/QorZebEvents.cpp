// Model events, visualisation events and the undo service.
#include "QorIModelEvents.h"
#include "QorOMRecorder.h"
#include "QorOMSideData.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {
std::string Label(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// The objects already reached by the dispatch in progress on this thread (their components).
struct DeliveryWalk {
  std::vector<const QorBaseUnknown*> reached;
  // Counts the Dispatch and Receive calls nested on this thread. Zero marks the next one as the
  // outermost, which fills reached at its start and empties it at its end.
  int depth = 0;
  bool Reached(const QorBaseUnknown* impl) const {
    return std::find(reached.begin(), reached.end(), impl) != reached.end();
  }
};
// Shared by the channels of all objects on the thread, since a delivery hops from one channel to
// the next and must see what the earlier ones have reached.
thread_local DeliveryWalk t_modelWalk;
}  // namespace

// ---- model events ------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorExtIModelEvents, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorExtIModelEvents::QorExtIModelEvents() = default;
QorExtIModelEvents::~QorExtIModelEvents() = default;

HRESULT QorExtIModelEvents::ChangeComponentState(int, int, const void*) { return S_OK; }

// Deliver calls this before it reads the connections, so listeners that an override adds to this
// channel still get the first notification.
void QorExtIModelEvents::BeforeFirstDelivery() {}

HRESULT QorExtIModelEvents::GetDispatcher(QorBaseUnknown_var& oDispatcher) {
  oDispatcher = QorBaseUnknown_var(GetImpl());
  return S_OK;
}

namespace {
// The platform's channel of an object (made on demand), or null when the object has none.
QorExtIModelEvents* ChannelOf(QorBaseUnknown* iObject) {
  // The interface is asked for first because that makes the extension; the loop then finds the
  // implementation object, which holds the connection list. A channel not built on
  // QorExtIModelEvents gives null too.
  QorIModelEvents_var channel(iObject);
  if (!channel) return nullptr;
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(channel))
    if (auto* ext = dynamic_cast<QorExtIModelEvents*>(extension)) return ext;
  return nullptr;
}
}  // namespace

// The connection is stored with the source, not with this listener. The result is S_OK for a new
// connection, S_FALSE for one already held, E_INVALIDARG for null and E_FAIL for an object without
// a channel.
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
  // Without a channel there is no connection to undo, so this is no failure, unlike in ConnectTo.
  if (!source) return S_FALSE;
  return source->RemoveListener(GetImpl());
}

HRESULT QorExtIModelEvents::AddListener(QorBaseUnknown* iListener) {
  // Connections are compared by component, so the same object reached through another interface
  // pointer counts as known. iListener must not be null.
  QorBaseUnknown* impl = iListener->GetImpl();
  for (const QorBaseUnknown_WR& c : m_connections)
    if (QorBaseUnknown_var known = c.Get(); known && known.Get() == impl) return S_FALSE;
  // Dead references are cleared out just before the list grows, so listeners that come and go do
  // not pile up in a long-lived source.
  m_connections.erase(
      std::remove_if(m_connections.begin(), m_connections.end(), [](const QorBaseUnknown_WR& c) { return c.IsNull(); }),
      m_connections.end());
  // Held weakly: being connected does not keep a listener alive.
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

// Turns the weak references into usable pointers, in connection order, leaving out listeners that
// are gone.
QorListValQorBaseUnknown_var QorExtIModelEvents::Connections() const {
  QorListValQorBaseUnknown_var list;
  for (const QorBaseUnknown_WR& c : m_connections)
    if (QorBaseUnknown_var known = c.Get()) list.Append(known);
  return list;
}

// Goes depth first: a listener passes the event on to its own listeners before the next target
// here is tried. If B and then C listen to A, and C also listens to B, a dispatch from A runs A,
// B, C with B as C's sender, and A's own turn for C is skipped. Called by Dispatch and Receive,
// which prepare the walk.
HRESULT QorExtIModelEvents::Deliver(const QorNotification& iNotification) {
  if (!m_delivered) {
    // Set before the hook runs, so a delivery started from inside the hook does not call it again.
    m_delivered = true;
    BeforeFirstDelivery();
  }
  QorBaseUnknown* self = GetImpl();
  QorListValQorBaseUnknown_var targets = Connections();  // a snapshot: receivers may connect more
  for (const QorBaseUnknown_var& target : targets) {
    const QorBaseUnknown* impl = target->GetImpl();
    if (t_modelWalk.Reached(impl)) continue;
    // Marked before Receive is called, because the listener's own Deliver reads the same list.
    // Marked afterwards, two components listening to each other would call each other without end.
    t_modelWalk.reached.push_back(impl);
    QorIModelEvents_var channel(target);
    if (channel) {
      // The result is not looked at, so a listener that fails does not keep the others from being
      // told.
      channel->Receive(iNotification, self);
    } else {
      // A target without a channel gets no call and passes nothing on; the record has the same
      // form as the one Receive writes.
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
  // The sender counts as reached from the start, which ends a loop leading back to it. A dispatch
  // made during a delivery keeps the running list, so components already reached are passed over.
  if (outermost) t_modelWalk.reached.assign(1, self);
  ++t_modelWalk.depth;
  HRESULT hr = Deliver(iNotification);
  --t_modelWalk.depth;
  if (outermost) t_modelWalk.reached.clear();
  return hr;
}

// Being told and passing on are one step: after the record, the event goes to this component's own
// listeners with this component as the sender, not the first one.
HRESULT QorExtIModelEvents::Receive(const QorNotification& iNotification, QorBaseUnknown* iSender) {
  QorBaseUnknown* self = GetImpl();
  QorOMRecorder::Record("modelevent",
                        "Receive(" + Label(self) + ", " + iNotification.IsA() + ", " + Label(iSender) + ")");
  bool outermost = t_modelWalk.depth == 0;
  if (outermost) {
    t_modelWalk.reached.assign(1, self);
    // Applies when Receive is called outside a running walk. The sender was not marked by a
    // Dispatch then, so it is marked here to keep the event from going back to it.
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

// Adds nothing to the base. The wiring hangs on the first delivery and not on this method, so a
// component that first receives an event is wired as well.
HRESULT QorZebModelEventsAutoConnectAdapt::Dispatch(const QorNotification& iNotification) {
  return QorExtIModelEvents::Dispatch(iNotification);
}

void QorZebModelEventsAutoConnectAdapt::AutoConnect() {}

void QorZebModelEventsAutoConnectAdapt::BeforeFirstDelivery() {
  if (m_autoConnected) return;
  // Separate from the base's m_delivered, because RunAutoConnect may have done the wiring before
  // the first delivery. Set before AutoConnect, so a delivery made during the wiring cannot start
  // it again.
  m_autoConnected = true;
  AutoConnect();
}

// Runs the wiring at once, even if it has run before. A component whose channel does not derive
// from this adapter gets E_NOINTERFACE.
HRESULT QorZebModelEventsAutoConnectAdapt::RunAutoConnect(QorBaseUnknown* iComponent) {
  if (!iComponent) return E_INVALIDARG;
  QorIModelEvents_var channel(iComponent);  // makes the extension when missing
  if (!channel) return E_NOINTERFACE;
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iComponent)) {
    if (auto* adapter = dynamic_cast<QorZebModelEventsAutoConnectAdapt*>(extension)) {
      // Tells the first delivery that the wiring is done, so it is not repeated there.
      adapter->m_autoConnected = true;
      adapter->AutoConnect();
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

// ---- visualisation events ----------------------------------------------------------------------

namespace {
// The listeners of one source, kept on the source component itself: a connection touches the source
// and nothing that grows with the number of sources, and the listeners go with the source.
struct VisuListeners : QorOMSideData {
  struct Held {
    const QorBaseUnknown* key;  // the listener's component when it connected
    // Becomes null when the listener is destroyed, while key keeps the old address. Find can
    // therefore return an entry whose listener is gone.
    QorBaseUnknown_WR listener;
  };
  std::uint64_t generation = 0;  // the connections' generation these belong to
  std::vector<Held> listeners;   // in connection order
  // Listener -> its place in listeners, made once a source has many listeners, so that connecting
  // costs the same however many a source already has (a sheet listened to by each of its instances).
  std::unique_ptr<std::unordered_map<const QorBaseUnknown*, std::size_t>> slot;
  // The eighth Add builds the index from the whole list; with up to seven listeners Find scans
  // them.
  static constexpr std::size_t kIndexedFrom = 8;

  Held* Find(const QorBaseUnknown* iListener) {
    // The index holds positions and not pointers, because a growing vector moves its entries.
    // Positions stay right as long as entries are neither removed nor reordered.
    if (slot) {
      auto it = slot->find(iListener);
      return it == slot->end() ? nullptr : &listeners[it->second];
    }
    for (Held& held : listeners)
      if (held.key == iListener) return &held;
    return nullptr;
  }
  // Call it after Find has returned null: a second entry with the same key would list the listener
  // twice.
  void Add(QorBaseUnknown* iListener) {
    listeners.push_back({iListener, QorBaseUnknown_WR(iListener)});
    if (slot) {
      slot->emplace(iListener, listeners.size() - 1);
    } else if (listeners.size() >= kIndexedFrom) {
      slot = std::make_unique<std::unordered_map<const QorBaseUnknown*, std::size_t>>();
      for (std::size_t i = 0; i < listeners.size(); ++i) slot->emplace(listeners[i].key, i);
    }
  }
};

// The key of the listeners among a component's side data.
const char kListenersKey = 0;

struct VisuConnections {
  // Guards the generation, the delivery function and the listener lists of all sources.
  // ListenersOf and ListenersToFill below do not take it, so their caller must hold it. It is not
  // recursive.
  std::mutex lock;
  // Forgetting every connection starts a new generation: listeners kept under an older one count
  // as none.
  std::uint64_t generation = 1;
  // While this is null, dispatches are recorded but delivered to nobody.
  QorZebDeliveryFunction delivery = nullptr;
  static VisuConnections& Get() {
    static auto* connections = new VisuConnections;  // lives to the end of the process
    return *connections;
  }
  // The listeners of a source in this generation, or null when it has none.
  VisuListeners* ListenersOf(QorBaseUnknown* iSource) {
    auto* kept = static_cast<VisuListeners*>(QorOMRuntime::SideDataOf(iSource, &kListenersKey));
    // A list stamped 1 counts as none once the generation is 2, although it still hangs on its
    // source.
    return kept && kept->generation == generation ? kept : nullptr;
  }
  // The listeners of a living source, made empty when missing or of an older generation; null when
  // the source is being destroyed.
  VisuListeners* ListenersToFill(QorBaseUnknown* iSource) {
    auto* kept = static_cast<VisuListeners*>(QorOMRuntime::SideDataOf(iSource, &kListenersKey));
    // An outdated list is replaced and not restamped, since a new stamp would bring its forgotten
    // listeners back.
    if (!kept || kept->generation != generation)
      kept = static_cast<VisuListeners*>(
          QorOMRuntime::KeepSideData(iSource, &kListenersKey, std::make_unique<VisuListeners>()));
    // A new list starts at generation 0, which never matches because the count starts at 1;
    // without this stamp ListenersOf would not see it.
    if (kept) kept->generation = generation;
    return kept;
  }
};

// Goes breadth first from the target, unlike the model events: pending is both the queue and the
// record of who was served, and reached keeps a component from entering it twice. If an instance
// listens to a view and a sheet to the instance, the order is view, instance, sheet.
HRESULT Deliver(QorBaseUnknown* iTarget, const QorNotification& iNotification) {
  VisuConnections& v = VisuConnections::Get();
  QorZebDeliveryFunction delivery;
  {
    // Held just long enough to copy the function. ListenersOf takes the same lock below, and the
    // delivery function may connect more, so holding it longer would deadlock.
    std::lock_guard guard(v.lock);
    delivery = v.delivery;
  }
  if (!delivery || !iTarget) return S_OK;
  std::vector<const QorBaseUnknown*> reached{iTarget->GetImpl()};
  QorListValQorBaseUnknown_var pending;
  pending.Append(QorBaseUnknown_var(iTarget->GetImpl()));
  // The list counts from 1, and its size is read anew each round because the loop appends to it.
  for (int i = 1; i <= pending.Size(); ++i) {
    QorBaseUnknown_var receiver = pending[i];
    delivery(receiver, iNotification);
    // Asked after the delivery, so a listener that connects to this receiver while it is being
    // served is still reached.
    for (const QorBaseUnknown_var& listener : QorZebVisuEventsToolbox::ListenersOf(receiver)) {
      if (std::find(reached.begin(), reached.end(), listener.Get()) != reached.end()) continue;
      reached.push_back(listener.Get());
      pending.Append(listener);
    }
  }
  return S_OK;
}
}  // namespace

// iFirst becomes the listener and iSecond the source.
HRESULT QorZebVisuEventsToolbox::Connect(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  QorOMRecorder::Record("connect", "Connect(" + Label(iFirst) + ", " + Label(iSecond) + ")");
  if (!iFirst || !iSecond) return E_INVALIDARG;
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  QorBaseUnknown* listener = iFirst->GetImpl();
  VisuListeners* listeners = v.ListenersToFill(iSecond->GetImpl());
  if (!listeners) return E_FAIL;  // the source is going
  // Entries of dead listeners stay in the list, so a match by address may belong to an object that
  // is gone. Only a living one is a duplicate; otherwise the newcomer takes over the old position
  // in the order.
  if (VisuListeners::Held* known = listeners->Find(listener)) {
    if (!known->listener.IsNull()) return S_FALSE;
    known->listener = listener;  // a listener that is gone left its place to one at the same address
    return S_OK;
  }
  listeners->Add(listener);
  return S_OK;
}

// Returns a list of its own that can be walked without the lock. Null, an unknown source and
// forgotten connections all give an empty one.
QorListValQorBaseUnknown_var QorZebVisuEventsToolbox::ListenersOf(QorBaseUnknown* iSource) {
  QorListValQorBaseUnknown_var listeners;
  if (!iSource) return listeners;
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  VisuListeners* kept = v.ListenersOf(iSource->GetImpl());
  if (!kept) return listeners;
  for (const VisuListeners::Held& held : kept->listeners)
    if (QorBaseUnknown_var listener = held.listener.Get()) listeners.Append(listener);
  return listeners;
}

QorZebDeliveryFunction QorZebVisuEventsToolbox::GetDelivery() {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  return v.delivery;
}

// Null turns delivery off. A dispatch already running keeps the function it copied at its start.
void QorZebVisuEventsToolbox::SetDelivery(QorZebDeliveryFunction iDelivery) {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  v.delivery = iDelivery;
}

void QorZebVisuEventsToolbox::ForgetConnections() {
  VisuConnections& v = VisuConnections::Get();
  std::lock_guard guard(v.lock);
  // Visits no source: old lists stay where they are until the next Connect to their source
  // replaces them or the source goes.
  ++v.generation;
}

HRESULT QorZebVisuEventsToolbox::DispatchModifyAddChild(const QorBaseUnknown_var& iParent,
                                                        const QorBaseUnknown_var& iChild) {
  QorOMRecorder::Record("notify", "DispatchModifyAddChild(" + Label(iParent) + ", " + Label(iChild) + ")");
  if (!iParent) return E_INVALIDARG;
  // The modification lives for this call alone, so a delivery function must not keep a reference
  // to it. The parent is the first receiver; the child is told if it is among the listeners
  // reached.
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
    // Recorded here because the other overload, which records the remaining calls, is not reached
    // with null.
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
  // The interface and the value travel in the modification; the record above names the target
  // alone.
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
  // Checked before the argument, so a forced failure gives E_FAIL even for a null component.
  if (QorZebTestSwitches::DispatchZebModificationEvent.ShouldFail()) return E_FAIL;
  // Nothing is sent to listeners here; the result tells whether a component was given.
  return iComponent ? S_OK : E_INVALIDARG;
}
