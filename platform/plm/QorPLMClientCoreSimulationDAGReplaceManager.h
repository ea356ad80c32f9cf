// The client core's replace of a component in a DAG: every link of a structure that leads to an old
// component is moved to a new one.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"

/// The output object of a client-core service. A counted object: whoever receives it releases it.
class QOR_OM_EXPORT QorUFOServiceOutput : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorUFOServiceOutput)
 public:
  QorUFOServiceOutput();
  ~QorUFOServiceOutput() override;
  /// Number of links the service moved.
  int GetMovedLinks() const { return m_movedLinks; }
  void SetMovedLinks(int iCount) { m_movedLinks = iCount; }

 private:
  int m_movedLinks = 0;
};

/// Moves, in a stand-in above the client core, the links of its own data held by a node of the DAG
/// that lead to the old component; answers how many it moved.
using QorPLMLinkMover = int (*)(QorBaseUnknown* iNode, QorBaseUnknown* iOld, QorBaseUnknown* iNew);

class QOR_OM_EXPORT QorPLMClientCoreSimulationDAGReplaceManager {
 public:
  /// Replaces the old component by the new one in the DAG of the component: the component itself and,
  /// depth first, the references instantiated by the instances aggregated under it, each once. An
  /// instance of the old component is made an instance of the new one (and not walked into); every
  /// installed mover moves the links of its data on each node. Records "replace"
  /// "ReplaceDAG(<component>, <old>, <new>)" at every call. Answers S_OK and, when oOutput is given,
  /// a new output object with the number of moved links (the caller releases it); E_INVALIDARG for a
  /// null component, old or new; E_FAIL while the switch QorPLMReplaceTestSwitches::ReplaceDAG is set
  /// (nothing moved, no output).
  static HRESULT ReplaceDAG(QorBaseUnknown* iComponent, QorBaseUnknown* iOld, QorBaseUnknown* iNew,
                            QorUFOServiceOutput** oOutput);
  /// Installs a mover (once per function).
  static void AddLinkMover(QorPLMLinkMover iMover);
};

/// Failure switches of the DAG replace (see QorFailureSwitch).
class QOR_OM_EXPORT QorPLMReplaceTestSwitches {
 public:
  static QorFailureSwitch ReplaceDAG;
};
