// System services of the runtime: environment, log, development stage, assertion reports.
#pragma once

#include "QorOMTypes.h"

#include <string>
#include <vector>

/// The value of an environment variable, or null when it is not set.
QOR_OM_EXPORT const char* QorGetEnv(const char* iName);

/// Writes one line to the platform's error log.
QOR_OM_EXPORT void QorSysLogError(const char* iLine);
/// Reports a fatal condition at a development stage. The stand-in records it and goes on.
QOR_OM_EXPORT void QorSysLogAbend(const char* iLine);
/// Non-zero when the process runs at a development stage.
QOR_OM_EXPORT int QorDevelopmentStage(int iFlag);
/// The platform's report of a failed assertion in a source file.
QOR_OM_EXPORT void __OmyAssertionFailed(const char* iFile, int iLine);

/// What the log services received, for tests and the host program.
namespace QorOMLog {
QOR_OM_EXPORT std::vector<std::string> Errors();
QOR_OM_EXPORT std::vector<std::string> Abends();
/// Assertion reports as "file:line".
QOR_OM_EXPORT std::vector<std::string> Assertions();
QOR_OM_EXPORT void Clear();
/// Sets what `QorDevelopmentStage` answers (0 by default, or the value of "QOR_OM_DEVELOPMENT_STAGE").
QOR_OM_EXPORT void SetDevelopmentStage(int iStage);
/// When on, each error line is also written to standard error (default: "QOR_OM_ECHO_LOG" is set).
QOR_OM_EXPORT void SetEcho(bool iEcho);
}  // namespace QorOMLog
