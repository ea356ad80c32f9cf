/*
 * Finds the component a representation stands for. Set records weak pairs in a table shared by the
 * process and guarded by a mutex. Get climbs through first parents, asking the table and then the
 * manager at each level.
 */
#include "QorRepIdentificators.h"

#include "QorRep.h"
#include "QorVisManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct Entry {
  QorBaseUnknown_WR rep;
  QorBaseUnknown_WR component;
};
struct Table {
  std::mutex lock;
  std::vector<Entry> entries;
  static Table& Get() {
    static auto* table = new Table;  // lives to the end of the process
    return *table;
  }
};
}  // namespace

void QorRepIdentificators::Set(QorRep* iRep, QorBaseUnknown* iComponent) {
  if (!iRep) return;
  Table& t = Table::Get();
  std::lock_guard guard(t.lock);
  // Also sweeps out entries whose representation has gone, so the table does not grow with dead
  // ones.
  std::erase_if(t.entries, [&](const Entry& e) { return e.rep.IsNull() || e.rep.Get().Get() == iRep; });
  if (iComponent) t.entries.push_back({iRep, iComponent->GetImpl()});
}

QorBaseUnknown_var QorRepIdentificators::Get(const QorRep* iRep) {
  for (const QorRep* rep = iRep; rep; rep = rep->GetParents().empty() ? nullptr : rep->GetParents().front()) {
    {
      Table& t = Table::Get();
      // The lock ends with this block, before the manager is called.
      std::lock_guard guard(t.lock);
      for (const Entry& e : t.entries)
        if (!e.rep.IsNull() && e.rep.Get().Get() == rep) return e.component.Get();
    }
    if (QorVisManager* manager = QorVisManager::GetVisManager())
      if (QorBaseUnknown_var component = manager->FindComponentOfRep(rep)) return component;
  }
  return QorBaseUnknown_var();
}
