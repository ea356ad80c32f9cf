// The notification manager of an annotation set: during an update it gathers the objects whose
// representations must be refreshed, then tells each of them and the PLM reference that holds its
// representation, once.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynNotifManager.h"
#include "QorSysSimpleHashTable.h"

#include <memory>
#include <vector>

/// A session is open while the pending table exists. The table holds the components added (their
/// implementation objects), each once; the manager also keeps a weak reference per entry, so that a
/// component destroyed before the dispatch is left out instead of being reached.
class ExportedByVynModeler QorEVynNotifManager : public QorIVynNotifManager {
  QOR_DECLARE_CLASS(QorEVynNotifManager)
 public:
  QorEVynNotifManager();
  ~QorEVynNotifManager() override;

  /// E_FAIL for null; S_FALSE (nothing kept) when no session is open; S_OK once the component is held.
  HRESULT AddObjectToNotify(QorBaseUnknown* iObject) override;
  /// Dispatches a QorDbiUpdate to every pending object in table order and gathers the PLM reference
  /// that holds the single representation instance of its PLM representation; then empties the
  /// pending table and dispatches a QorModify (QorBaseUnknown, 1) to each gathered reference.
  /// S_FALSE when no session is open; E_UNEXPECTED (logged, nothing emptied, no QorModify) when a
  /// representation cannot be navigated.
  HRESULT DispatchNotifications() override;
  /// Opens a new session, dropping the pending objects of an open one without notifying them.
  HRESULT BeginNotifSession() override;
  /// Closes the session, dropping its pending objects.
  HRESULT EndNotifSession() override;

 private:
  /// Keeps one component in a table and its weak reference at the same position.
  static void Keep(QorSysSimpleHashTable& ioTable, std::vector<QorBaseUnknown_WR>& ioAlive, QorBaseUnknown* iImpl);
  /// The PLM reference to notify for a pending object (null when none); E_UNEXPECTED on a failed navigation.
  static HRESULT HoldingReferenceOf(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oReference);

  std::unique_ptr<QorSysSimpleHashTable> m_pendingTable;
  std::vector<QorBaseUnknown_WR> m_pendingAlive;
  /// Counts the sessions opened and closed, so that a dispatch knows whether its table is still the one.
  unsigned m_generation = 0;
};
