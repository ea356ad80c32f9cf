// The platform's implementation of QorIModelEvents, and its adapter whose derived classes wire an
// object's channel to related objects (AutoConnect).
#pragma once

#include "QorIModelEvents.h"
#include "QorListVal.h"

#include <vector>

/// The platform's channel: one per component, as an extension with data. Its operations have the
/// names of QorIModelEvents so that a tie of the interface forwards to them.
///
/// `A.ConnectTo(B)` makes A a listener of B: A receives what B dispatches (and passes it on to its
/// own listeners). Connecting twice keeps one connection; an object without a channel cannot be
/// listened to (E_FAIL).
///
/// Recorded (kind "modelevent"): "ConnectTo(A, B)" and "DeconnectFrom(A, B)" at each call,
/// "Dispatch(A, <class>)" when A dispatches, "Receive(B, <class>, A)" for each object reached
/// (A the object it was received from).
class QOR_OM_EXPORT QorExtIModelEvents : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorExtIModelEvents)
 public:
  QorExtIModelEvents();
  ~QorExtIModelEvents() override;

  HRESULT ChangeComponentState(int iFromState, int iToState, const void* iContext = nullptr) override;

  virtual HRESULT Dispatch(const QorNotification& iNotification);
  virtual HRESULT GetDispatcher(QorBaseUnknown_var& oDispatcher);
  virtual HRESULT ConnectTo(QorBaseUnknown* iObject);
  virtual HRESULT DeconnectFrom(QorBaseUnknown* iObject);
  virtual HRESULT Receive(const QorNotification& iNotification, QorBaseUnknown* iSender);

  /// The listeners of this channel (their components), in connection order; dead ones are left out.
  QorListValQorBaseUnknown_var Connections() const;

 protected:
  /// Called before this channel first delivers anything (first Dispatch or Receive).
  virtual void BeforeFirstDelivery();

 private:
  HRESULT Deliver(const QorNotification& iNotification);
  HRESULT AddListener(QorBaseUnknown* iListener);
  HRESULT RemoveListener(QorBaseUnknown* iListener);
  std::vector<QorBaseUnknown_WR> m_connections;
  bool m_delivered = false;
};

/// The adapter of the library's model-event extensions: `AutoConnect` (no wiring here) is run once
/// per object, before its channel first delivers anything (its first Dispatch or Receive), so that
/// the wiring is in place when it is needed and never made while an object is being built.
/// `RunAutoConnect` runs it on demand (tests, the host).
class QOR_OM_EXPORT QorZebModelEventsAutoConnectAdapt : public QorExtIModelEvents {
  QOR_DECLARE_CLASS(QorZebModelEventsAutoConnectAdapt)
 public:
  QorZebModelEventsAutoConnectAdapt();
  ~QorZebModelEventsAutoConnectAdapt() override;

  HRESULT Dispatch(const QorNotification& iNotification) override;

  virtual void AutoConnect();

  /// Runs AutoConnect of the component's model-event extension (made when missing). E_NOINTERFACE
  /// when the component has no channel over this adapter.
  static HRESULT RunAutoConnect(QorBaseUnknown* iComponent);

 protected:
  void BeforeFirstDelivery() override;

 private:
  bool m_autoConnected = false;
};
