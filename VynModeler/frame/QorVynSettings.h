// The library's switches: environment variables read through the platform's `QorGetEnv`, each in
// one of four ways. Every reading unit holds its own reader:
//
//   static QorVynSetting s_connect("VYN_VIEW_CONNECT_QMV");   // at file scope of the reading unit
//   if (s_connect.Value() != 0) ...
//
// The way and the default of a variable come from the one table of the library (QorVynSettingsTable).
#pragma once

#include "frame/QorVynExport.h"

#include <atomic>
#include <vector>

enum class QorVynSettingWay {
  AtLoad,              ///< read by the reader's static initialiser; on when the variable exists
  AtFirstUsePresence,  ///< read once, at the first question; on when the variable exists
  AtFirstUseInteger,   ///< read once: the default, or `atoi` of the value when the variable exists
  AtEachUse,           ///< read again at every question
};

struct QorVynSettingDef {
  const char* name;
  QorVynSettingWay way;
  int defaultValue;  ///< integer settings only
  const char* reader;
};

/// The table of every environment variable the library reads.
ExportedByVynModeler const std::vector<QorVynSettingDef>& QorVynSettingsTable();
/// The table's row of a variable; a variable outside the table is read at each use, for presence.
ExportedByVynModeler QorVynSettingDef QorVynSettingDefOf(const char* iName);

/// One reader of one variable, in the way the table gives.
class ExportedByVynModeler QorVynSetting {
 public:
  explicit QorVynSetting(const char* iName);
  ~QorVynSetting();
  QorVynSetting(const QorVynSetting&) = delete;
  QorVynSetting& operator=(const QorVynSetting&) = delete;

  /// Presence settings: on when the variable exists (whatever its value, "0" included).
  bool IsOn();
  /// Integer settings: the value; presence settings: 1 when on, else 0.
  int Value();
  /// The variable's text now, or null when unset (read at each call, whatever the way).
  const char* Text() const;
  const QorVynSettingDef& Definition() const { return m_def; }
  /// Forgets what was read, so that the next question reads the environment again.
  void Reset();

 private:
  QorVynSettingDef m_def;
  // -1 until read; then 0/1 for presence or the integer value.
  std::atomic<int> m_value{-1};
  std::atomic<bool> m_read{false};
};

namespace QorVynSettings {
/// Makes every reader of the library forget what it read (tests of settings read once).
ExportedByVynModeler void ResetForTests();
}  // namespace QorVynSettings
