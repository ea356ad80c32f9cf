// The update status of a view stream or of a background view representation: the atoms its
// representation is computed from, whether it needs an update, and the recorded outcome; the atoms
// get the update's notification manager before they update.
#pragma once

#include "frame/QorVynExport.h"
#include "layout/QorVynStatusAtoms.h"

#include "QorIZebUpdateStatusGatherer.h"

class ExportedByVynModeler QorVynStreamExtIZebUpdateStatusGatherer : public QorIZebUpdateStatusGatherer {
  QOR_DECLARE_CLASS(QorVynStreamExtIZebUpdateStatusGatherer)
 public:
  QorVynStreamExtIZebUpdateStatusGatherer();
  ~QorVynStreamExtIZebUpdateStatusGatherer() override;

  /// S_OK (also for an atom gathered already); S_FALSE, without a check, for an object that is no atom.
  HRESULT AddStatusAtom(QorBaseUnknown* iAtom) override;
  /// S_OK when it was gathered, S_FALSE when not; an object that is no atom: check, E_INVALIDARG.
  HRESULT RemoveStatusAtom(QorBaseUnknown* iAtom) override;
  /// Each atom gets the notification manager and updates; then the representation-reference status
  /// is 1. S_OK.
  HRESULT ApplyStatus(unsigned char iFlag) override;
  bool GetStatus(unsigned char iFlag) override;
  HRESULT SetStatus() override;
  HRESULT SetNotifManager(QorBaseUnknown* iManager) override;

 private:
  QorVynStatusAtoms m_atoms;
  QorBaseUnknown_WR m_notifManager;
};
