// Visualisation events: connections between components and delivery of modifications.
#pragma once

#include "QorListVal.h"
#include "QorNotification.h"

/// Delivers a notification to one receiver (installed by the visualisation layer or a test).
using QorZebDeliveryFunction = void (*)(QorBaseUnknown* iReceiver, const QorNotification& iNotification);

/// The callers do not look at the results; every call is recorded in the event stream with the
/// components' labels:
///   kind "connect": "Connect(A, B)"
///   kind "notify":  "DispatchModifyAddChild(P, C)", "DispatchNotification(T, <class>)",
///                   "DispatchModifyFormat(S)", "DispatchModify(T)", "DispatchModifyViewFrameStatus(T)"
/// `Connect(listener, source)` makes the first component listen to the visualisation events of the
/// second. A dispatch on a target is delivered, through the installed delivery function, to the
/// target and then to its listeners and theirs, each once. The modification object lives only for
/// the call: nothing keeps it.
class QOR_OM_EXPORT QorZebVisuEventsToolbox {
 public:
  static HRESULT Connect(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond);
  /// Builds a QorDbiModifyAddChild (parent, child) and dispatches it on the parent.
  static HRESULT DispatchModifyAddChild(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iChild);
  static HRESULT DispatchNotification(QorBaseUnknown* iTarget, const QorNotification& iNotification);
  static HRESULT DispatchNotification(QorBaseUnknown* iTarget, const QorNotification* iNotification);
  /// Builds a QorZebModifyFormat on the sheet and dispatches it on the sheet.
  static HRESULT DispatchModifyFormat(QorBaseUnknown* iSheet);
  /// Builds a QorModify (target, identifier, value) and dispatches it on the target.
  static HRESULT DispatchModify(QorBaseUnknown* iTarget, const IID& iIID, int iValue = 1);
  /// Builds a QorModifyViewFrameStatus on the target and dispatches it.
  static HRESULT DispatchModifyViewFrameStatus(QorBaseUnknown* iTarget);

  /// The components that listen to a source, in connection order.
  static QorListValQorBaseUnknown_var ListenersOf(QorBaseUnknown* iSource);
  /// Installs the delivery function (null: nothing is delivered, dispatches are only recorded).
  static void SetDelivery(QorZebDeliveryFunction iDelivery);
  /// The delivery function installed, or null.
  static QorZebDeliveryFunction GetDelivery();
  /// Forgets every connection (tests).
  static void ForgetConnections();
};
