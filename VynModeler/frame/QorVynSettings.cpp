// The table of environment variables and the readers over it.
#include "frame/QorVynSettings.h"

#include "QorOMSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {
using Way = QorVynSettingWay;

// The living readers, so that ResetForTests can reach them. The lock guards the list only; the
// values inside the readers are atomics.
struct ReaderList {
  std::mutex lock;
  std::vector<QorVynSetting*> readers;
};
// Made at the first call, so that a file-scope reader of another unit can register whatever the
// order of static initialisers. It is not freed, so readers destroyed at exit can still leave the
// list.
ReaderList& Readers() {
  static auto* list = new ReaderList;  // lives to the end of the process
  return *list;
}
}  // namespace

// Also built at the first call, because file-scope readers look up their row during static
// initialisation.
const std::vector<QorVynSettingDef>& QorVynSettingsTable() {
  static const std::vector<QorVynSettingDef> table = {
      {"QOR_VYN_OLD_MBD_FILTERING", Way::AtLoad, 0, "3D visualisation"},
      {"VYN_SVGSTREAM_WITH_TEXT_SPEC", Way::AtLoad, 0, "streams"},
      {"ReplayPurify", Way::AtLoad, 0, "XML description of views (test harness)"},
      {"ReplayPurcov", Way::AtLoad, 0, "XML description of views (test harness)"},
      {"UFK_MEMORY_COVER", Way::AtLoad, 0, "XML description of views (test harness)"},
      {"QOR_WXN_PRINT_OLD_AMBIENT_LIGHT", Way::AtLoad, 0, "printing"},
      {"QOR_VYN_EDITOR", Way::AtLoad, 0, "2D visualisation"},
      {"QOR_NO_HLR_IN_DXF", Way::AtLoad, 0, "printing"},
      {"QOR_VYN_ADD_LAYOUT_IN_DECODE_SHEET_INSTANCE", Way::AtLoad, 0, "2D visualisation"},
      {"QOR_PRINT_VYN_NEW_VISU", Way::AtLoad, 0, "printing"},
      {"QOR_VYN_CORNER_FRAME", Way::AtLoad, 0, "layout-context visualisation"},
      {"ActivateStreamOnLayoutAndOnAS", Way::AtEachUse, 0, "view-instance factory; standards"},
      {"VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV", Way::AtFirstUseInteger, 1,
       "support planes of MBD views; 3D visualisation"},
      {"QOR_NTOQ_SECTIONING", Way::AtFirstUseInteger, 1, "3D and layout-context visualisation"},
      {"VYN_VIEW_CONNECT_QMV", Way::AtFirstUseInteger, 0,
       "displayed support planes; placement; annotations; 3D visualisation"},
      {"QOR_VYN_ACTIVATE_CAPPING", Way::AtFirstUsePresence, 0, "placement"},
      {"VYN_PLANE_WITH_STABILIZATION", Way::AtFirstUsePresence, 0, "placement"},
      {"QOR_VYN_FULL_APP_KEYS", Way::AtFirstUsePresence, 0, "application keys of views"},
      {"MBDView_Is_Not_VYNView", Way::AtFirstUsePresence, 0, "precondition of MBD views"},
      {"QOR_FORCELOADWOS", Way::AtFirstUsePresence, 0, "3D visualisation"},
      {"HASGRID", Way::AtFirstUsePresence, 0, "2D visualisation"},
      {"VYN_VIEW_WITHOUT_SMOOTH_EDGE_QMV", Way::AtFirstUseInteger, 0, "printing"},
      {"VYN_VIEW_PRINT_KSR", Way::AtEachUse, 0, "sheet print: the dump path"},
      {"QOR_OSF_LA", Way::AtEachUse, 0, "2D visualisation"},
      {"VYN_NEW_VISU_TRACES", Way::AtFirstUseInteger, 0, "3D and layout-context visualisation"},
      {"VYN_QMV_CAPPING_PERFO", Way::AtFirstUseInteger, 0, "3D visualisation"},
      {"VYN_MBD_CELL", Way::AtFirstUseInteger, 0, "3D visualisation"},
  };
  return table;
}

// Searches by exact, case-sensitive name. A null name matches no row and gets the unlisted one.
QorVynSettingDef QorVynSettingDefOf(const char* name) {
  for (const QorVynSettingDef& def : QorVynSettingsTable())
    if (name && std::strcmp(def.name, name) == 0) return def;
  return {name, Way::AtEachUse, 0, "unlisted"};
}

QorVynSetting::QorVynSetting(const char* name) : m_def(QorVynSettingDefOf(name)) {
  {
    // The inner block ends the lock before the environment is read.
    std::lock_guard guard(Readers().lock);
    Readers().readers.push_back(this);
  }
  // The answer is thrown away; the call only fixes the value now, so that a later change of the
  // variable goes unseen until Reset.
  if (m_def.way == Way::AtLoad) IsOn();
}

// A reader left in the list would be called by ResetForTests after its end.
QorVynSetting::~QorVynSetting() {
  std::lock_guard guard(Readers().lock);
  auto& readers = Readers().readers;
  readers.erase(std::remove(readers.begin(), readers.end(), this), readers.end());
}

const char* QorVynSetting::Text() const { return QorGetEnv(m_def.name); }

// The way decides what a text means. With the text "0", VYN_VIEW_PRINT_KSR gives 1, since it
// exists, while QOR_NTOQ_SECTIONING gives 0; unset, they give 0 and 1.
int QorVynSetting::Value() {
  switch (m_def.way) {
    case Way::AtEachUse: {
      const char* text = Text();
      return text ? 1 : 0;
    }
    case Way::AtFirstUseInteger: {
      int value = m_value.load(std::memory_order_acquire);
      if (value == -1) {
        // Two first readers at once both read the environment and store the same value.
        value = m_def.defaultValue;
        // The default stands only for an unset variable: a text that does not start with a number
        // gives 0, even where the default is 1.
        if (const char* text = Text()) value = std::atoi(text);
        m_value.store(value, std::memory_order_release);
      }
      return value;
    }
    case Way::AtLoad:
    case Way::AtFirstUsePresence:
    default:
      if (!m_read.load(std::memory_order_acquire)) {
        // The value is stored before the flag, so a thread that sees the flag set also sees the
        // value, not -1.
        m_value.store(Text() ? 1 : 0, std::memory_order_release);
        m_read.store(true, std::memory_order_release);
      }
      return m_value.load(std::memory_order_acquire);
  }
}

bool QorVynSetting::IsOn() { return Value() != 0; }

// Integer settings are marked unread by -1, presence settings by the flag; clearing both serves
// every way. A reader of the AtLoad way reads again at once.
void QorVynSetting::Reset() {
  m_value.store(-1, std::memory_order_release);
  m_read.store(false, std::memory_order_release);
  if (m_def.way == Way::AtLoad) IsOn();
}

// The lock is held over the whole loop, which works because Reset does not take it: std::mutex is
// not recursive.
void QorVynSettings::ResetForTests() {
  std::lock_guard guard(Readers().lock);
  for (QorVynSetting* reader : Readers().readers) reader->Reset();
}
