/*
 * Turns a notification into the work a display has to do. FirstOf names the few changes told apart
 * on their own, while WorksFor walks a constant table from top to bottom and gathers the work of
 * the matching rows. Matches decides row by row, either by kind or by exact class.
 */
#include "visu3d/QorVynModificationTable.h"

#include "QorModify.h"
#include "QorZebModifications.h"

namespace {

using Work = QorVynModificationTable::Work;

/// One row: a modification of the kind (or of exactly the class), and its work. A row that is only a
/// fall-back matches when no row above it did.
struct Row {
  const char* kind;
  // Set in place of kind; held as a function because the meta object is fetched when a
  // notification is matched.
  QorMetaClass* (*exactly)();
  Work work;
  bool whenNoneAbove;
};

// Order counts: works come out in row order, and a fall-back row looks only at the rows above it.
constexpr Row kRows[] = {
    {"QorDbiModifyCurrentLayout", nullptr, Work::Refresh, false},
    {"QorDbiModifyVisuMode", nullptr, Work::RebuildFiltersAndRefresh, false},
    {"QorModifyFilterObjectPropertiesChanged", nullptr, Work::RebuildProductFilterAndRefresh, false},
    {"QorModifyFilterObjectRemoved", nullptr, Work::RebuildFiltersAndRefresh, false},
    {"QorModifyFilterObjectAdded", nullptr, Work::Refresh, false},
    {"QorModifyFilterChanged", nullptr, Work::Refresh, true},
    // The generic modification and an update rebuild the support planes.
    {nullptr, &QorModify::MetaObject, Work::RebuildSupportPlanes, false},
    {nullptr, &QorDbiUpdate::MetaObject, Work::RebuildSupportPlanes, false},
    {"QorZebModifyMatrix3D", nullptr, Work::Refresh, false},
    {"QorDbiModifyReroute", nullptr, Work::Reroute, false},
    {"QorModifyViewFrameStatus", nullptr, Work::Refresh, false},
    {"QorZebModifyMatrix", nullptr, Work::Acknowledge, false},
    {"QorDbiModifyGhostMode", nullptr, Work::GhostMode, false},
};

bool Matches(const Row& iRow, const QorNotification& iNotification) {
  // Comparing meta objects leaves derived classes out, so a more specific modification does not
  // rebuild the support planes through the generic row.
  if (iRow.exactly) return iNotification.GetMetaObject() == iRow.exactly();
  return iNotification.IsAKindOf(iRow.kind) != 0;
}

}  // namespace

QorVynModificationTable::First QorVynModificationTable::FirstOf(const QorNotification& iNotification) {
  if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject()) return First::ChildAdded;
  if (iNotification.GetMetaObject() == QorDbiModifyAddDisplayedSupportPlane::MetaObject())
    return First::DisplayedSupportPlaneAdded;
  if (iNotification.IsAKindOf("QorDbiModifyCurrentCapture")) return First::CurrentCaptureChanged;
  return First::None;
}

std::vector<QorVynModificationTable::Work> QorVynModificationTable::WorksFor(const QorNotification& iNotification) {
  std::vector<Work> works;
  // A notification may match several rows and then gets several works, repeats included. With a
  // work already gathered, the QorModifyFilterChanged row is skipped.
  for (const Row& row : kRows)
    if ((!row.whenNoneAbove || works.empty()) && Matches(row, iNotification)) works.push_back(row.work);
  return works;
}
