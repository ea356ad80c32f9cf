// The update status of a 3D shape: the atoms its representation is computed from (its root feature
// among them, brought in at first use), whether it needs an update, and the recorded outcome.
#pragma once

#include "frame/QorVynExport.h"
#include "layout/QorVynStatusAtoms.h"

#include "QorIZebUpdateStatusGatherer.h"

class ExportedByVynModeler QorVyn3DShapeExtIZebUpdateStatusGatherer : public QorIZebUpdateStatusGatherer {
  QOR_DECLARE_CLASS(QorVyn3DShapeExtIZebUpdateStatusGatherer)
 public:
  QorVyn3DShapeExtIZebUpdateStatusGatherer();
  ~QorVyn3DShapeExtIZebUpdateStatusGatherer() override;

  /// S_OK (also for an atom gathered already); an object that is no atom: check, E_INVALIDARG.
  HRESULT AddStatusAtom(QorBaseUnknown* iAtom) override;
  /// S_OK when it was gathered, S_FALSE when not; an object that is no atom: check, E_INVALIDARG.
  HRESULT RemoveStatusAtom(QorBaseUnknown* iAtom) override;
  /// Each atom updates, then the representation-reference status is 1. S_OK.
  HRESULT ApplyStatus(unsigned char iFlag) override;
  /// Without atoms: whether the master data reads "MustBeRebuilt"; with atoms: the first true answer
  /// of an atom, else the last answer.
  bool GetStatus(unsigned char iFlag) override;
  /// The representation-reference status is 0. S_OK.
  HRESULT SetStatus() override;
  /// Kept (weakly) when the object is a notification manager. S_OK.
  HRESULT SetNotifManager(QorBaseUnknown* iManager) override;

 private:
  /// Brings in the shape's root feature once: activated when it can be, else gathered.
  void FirstUse();

  bool m_initialised = false;
  QorVynStatusAtoms m_atoms;
  QorBaseUnknown_WR m_notifManager;
};
