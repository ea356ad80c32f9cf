/*
 * Pins the answers of the modification table, one row of data for each kind of modification tried.
 * A row holds a factory, the expected first road and the expected works; one loop builds the
 * modification and asks the table both questions. The rows depend on nothing but their own
 * modification, so their order does not matter.
 */
#include "VynTestKit.h"

#include "visu3d/QorVynModificationTable.h"

#include "QorFilterModifications.h"
#include "QorModify.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using First = QorVynModificationTable::First;
using Work = QorVynModificationTable::Work;
using Works = std::vector<Work>;
}  // namespace

// Both answers are checked for each row, so the three modifications with a road of their own are
// also shown to have no works, and "remove child" and "frame" to have neither road nor works.
TEST_F(VynKitTest, TheModificationTableNamesTheWorksOfEachModificationInItsOrder) {
  // A new kind of modification needs just one more row here; the loop stays as it is.
  struct Case {
    const char* name;
    // A factory and not an object: the modification is made inside the loop, and the row can be
    // copied into the array although a unique_ptr cannot.
    std::function<std::unique_ptr<QorNotification>()> make;
    First first;
    // Compared as a whole vector, so a missing work, an extra one or a changed order fails the
    // row.
    Works works;
  };
  // Null handles for the constructors that want a filter or an object. The factories capture them
  // by reference, so they must stay in scope until the loop has run.
  const QorIWxnVisuFilterAccess_var noFilter;
  const QorBaseUnknown_var none;
  const Case cases[] = {
      {"add child", [] { return std::make_unique<QorDbiModifyAddChild>(nullptr, nullptr); }, First::ChildAdded, {}},
      {"displayed support plane",
       [] { return std::make_unique<QorDbiModifyAddDisplayedSupportPlane>(nullptr, nullptr); },
       First::DisplayedSupportPlaneAdded,
       {}},
      {"current capture",
       [] { return std::make_unique<QorDbiModifyCurrentCapture>(nullptr, nullptr); },
       First::CurrentCaptureChanged,
       {}},
      {"current layout",
       [] { return std::make_unique<QorDbiModifyCurrentLayout>(nullptr, nullptr); },
       First::None,
       {Work::Refresh}},
      {"visu mode",
       [] { return std::make_unique<QorDbiModifyVisuMode>(nullptr, 2); },
       First::None,
       {Work::RebuildFiltersAndRefresh}},
      {"filter changed",
       [&] { return std::make_unique<QorModifyFilterChanged>(nullptr, noFilter); },
       First::None,
       {Work::Refresh}},
      // A kind of filter change matched above: the fall-back row of the filter change adds nothing.
      {"filter object added",
       [&] { return std::make_unique<QorModifyFilterObjectAdded>(nullptr, noFilter, none); },
       First::None,
       {Work::Refresh}},
      {"filter object removed",
       [&] { return std::make_unique<QorModifyFilterObjectRemoved>(nullptr, noFilter, none); },
       First::None,
       {Work::RebuildFiltersAndRefresh}},
      {"filter object properties",
       [&] { return std::make_unique<QorModifyFilterObjectPropertiesChanged>(nullptr, noFilter, none, 0, 0); },
       First::None,
       {Work::RebuildProductFilterAndRefresh}},
      {"generic", [] { return std::make_unique<QorModify>(nullptr); }, First::None, {Work::RebuildSupportPlanes}},
      {"update", [] { return std::make_unique<QorDbiUpdate>(nullptr); }, First::None, {Work::RebuildSupportPlanes}},
      // Every modification is a kind of the generic one; only exactly the generic one rebuilds.
      {"matrix", [] { return std::make_unique<QorZebModifyMatrix>(nullptr); }, First::None, {Work::Acknowledge}},
      {"matrix 3D", [] { return std::make_unique<QorZebModifyMatrix3D>(nullptr); }, First::None, {Work::Refresh}},
      {"reroute", [] { return std::make_unique<QorDbiModifyReroute>(nullptr); }, First::None, {Work::Reroute}},
      {"view frame status",
       [] { return std::make_unique<QorModifyViewFrameStatus>(nullptr); },
       First::None,
       {Work::Refresh}},
      {"ghost mode",
       [] { return std::make_unique<QorDbiModifyGhostMode>(nullptr, 1); },
       First::None,
       {Work::GhostMode}},
      {"remove child", [] { return std::make_unique<QorDbiModifyRemoveChild>(nullptr, nullptr); }, First::None, {}},
      {"frame", [] { return std::make_unique<QorZebModifyFrame>(nullptr); }, First::None, {}},
  };
  for (const Case& c : cases) {
    // Puts the row's name into a failure message, as the expectations below are shared by all
    // rows.
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QorNotification> notification = c.make();
    EXPECT_EQ(QorVynModificationTable::FirstOf(*notification), c.first);
    EXPECT_EQ(QorVynModificationTable::WorksFor(*notification), c.works);
  }
}
