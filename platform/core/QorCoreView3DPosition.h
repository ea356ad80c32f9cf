// The 3D position that core view features keep for their view: the private side of the position
// (the position reference, the 3D matrix of the view's core view, the position listeners) and the
// tolerances of the view's geometric computations.
//
// A core view feature answers QorIVynView3DPositionPrivate itself: its position reference reads
// -10050 (an empty identifier) until one is set; its reads and writes of the
// matrix go to the core view of the object the feature belongs to; a write tells every listener
// (On3DPositionAboutToChange, then On3DPositionModified). Listeners are kept weakly, each once, in
// registration order. It also answers QorIZebTolerancesManager: kind 1 gives 0.001 (the model
// resolution), 2 gives 1e-6 (angles), 3 gives 1e-6 (planes and matrices), any other kind 0.
#pragma once

#include "QorFailureSwitch.h"
#include "QorListVal.h"
#include "QorOMHandle.h"

/// Failure switches of the core view feature's 3D position (E_FAIL, nothing changed).
class QOR_OM_EXPORT QorCoreView3DPositionSwitches {
 public:
  static QorFailureSwitch SetPositionReferenceId;
  static QorFailureSwitch Set3DMatrix;
  static QorFailureSwitch AddPositionListener;
  static QorFailureSwitch RemovePositionListener;
  static void ResetAll();
};

class QOR_OM_EXPORT QorCoreView3DPositionHooks {
 public:
  /// The living listeners registered with a core view feature, in order (empty for anything else).
  static QorListValQorBaseUnknown_var ListenersOf(QorBaseUnknown* iCoreViewFeature);
};
