// The client core's stored order of the children of a reference: listing the children of one core
// type as specialised entities, and moving them to a new order.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorListVal.h"

/// The work behind the child listing and the reorder of the client core's reference
/// (`QorIPLMClientCoreReference`, platform/drafting), over the PLM session's graph.
///
/// The children of a reference keep the order in which they were aggregated; a reorder rewrites
/// that order for one core type. Entries of a list hold one reference each for the receiver.
class QOR_OM_EXPORT QorPLMClientCoreChildren {
 public:
  QorPLMClientCoreChildren() = delete;

  /// Appends to the list the children of the reference aggregated with the core type (1 instances,
  /// 3 representation instances), in their stored order, each as a specialised entity with a
  /// reference for the caller; a null entry of the graph gives a null entry, a child that is no
  /// specialised entity is left out. The two flags are the platform's; they are kept as the last
  /// arguments (see `LastListArguments`). E_INVALIDARG for an object that is no PLM reference or
  /// another core type; E_FAIL, nothing appended, while `ListSwitch` is set.
  static HRESULT ListChildren(QorBaseUnknown* iReference, QorListPtr<QorIPLMClientCoreSpecializedEntity>& ioChildren,
                              int iFirstFlag, int iCoreType, int iLastFlag);

  /// Moves children of the reference: the places that the children of the first list hold among
  /// the reference's children of their core type go, in stored order, to the children of the
  /// second list, in its order. Both lists must hold the same children of the reference, once
  /// each, of one core type; otherwise E_INVALIDARG and nothing moves. Records
  /// "plm ReorderChildren(<reference>: <children of that core type in their new order>)".
  /// E_FAIL, nothing moved, while `ReorderSwitch` is set.
  static HRESULT ReorderChildren(QorBaseUnknown* iReference,
                                 const QorListPtr<QorIPLMClientCoreSpecializedEntity>& iChildren,
                                 const QorListPtr<QorIPLMClientCoreSpecializedEntity>& iNewOrder, int iFlag);

  /// The arguments of the last listing (flags and core type), -1 each before the first one.
  struct ListArguments {
    int firstFlag = -1;
    int coreType = -1;
    int lastFlag = -1;
  };
  static ListArguments LastListArguments();
  /// The flag of the last reorder, -1 before the first one.
  static int LastReorderFlag();

  /// Failure switches of the two operations (reset by `QorFailureSwitch::ResetEverySwitch`).
  static QorFailureSwitch ListSwitch;
  static QorFailureSwitch ReorderSwitch;
};
