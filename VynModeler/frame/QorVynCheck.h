// The one check pattern of the library: a failed check writes one line to the platform's log and
// the operation returns its failure code; the caller is never stopped.
//
//   if (VYN_NULL(spSheet, "NULL handler")) return E_UNEXPECTED;
//   if (VYN_FALSE(SUCCEEDED(hr), "")) return E_UNEXPECTED;
//
// The line reads ">> ASSERTION FAILED <kind>: <text> [File: <path>:<line>].<<" with the kind cut at
// 32 characters, the text at 40 and the path at 128.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMSystem.h"

#include <string>

/// Kinds of check.
inline constexpr const char kVynCheckPointer[] = "ON POINTER ";
inline constexpr const char kVynCheckBool[] = "BOOL IS FALSE";
inline constexpr const char kVynCheckIntFormat[] = "ON INT VALUE (VAL=%d)";

/// Formats a check line exactly as it is logged.
ExportedByVynModeler std::string QorVynFormatCheckLine(const char* iKind, const char* iText, const char* iFile,
                                                       int iLine);
/// Logs a failed check: to standard output and `QorSysLogAbend` at a development stage, else to
/// `QorSysLogError`.
ExportedByVynModeler void QorVynCheckFailed(const char* iKind, const char* iText, const char* iFile, int iLine);
/// Logs a failed integer check; the value is written into the kind.
ExportedByVynModeler void QorVynCheckFailedInt(int iValue, const char* iText, const char* iFile, int iLine);

#define VYN_FAILED_POINTER(TEXT) QorVynCheckFailed(kVynCheckPointer, TEXT, __FILE__, __LINE__)
#define VYN_FAILED_BOOL(TEXT) QorVynCheckFailed(kVynCheckBool, TEXT, __FILE__, __LINE__)
#define VYN_FAILED_INT(VALUE, TEXT) QorVynCheckFailedInt(VALUE, TEXT, __FILE__, __LINE__)
/// A check with the empty kind and a text of its own (such as "standard info invalid").
#define VYN_FAILED(TEXT) QorVynCheckFailed("", TEXT, __FILE__, __LINE__)

/// True (after logging "ON POINTER ") when the pointer or handle is null.
#define VYN_NULL(PTR, TEXT) (!(PTR) ? (VYN_FAILED_POINTER(TEXT), true) : false)
/// True (after logging "BOOL IS FALSE") when the condition does not hold.
#define VYN_FALSE(COND, TEXT) (!(COND) ? (VYN_FAILED_BOOL(TEXT), true) : false)
/// True (after logging "BOOL IS FALSE") when the result code is a failure.
#define VYN_FAILED_HR(HR, TEXT) (FAILED(HR) ? (VYN_FAILED_BOOL(TEXT), true) : false)
/// Reports through the platform's `__OmyAssertionFailed` when the condition does not hold; true then.
#define VYN_OMY_ASSERT(COND) (!(COND) ? (__OmyAssertionFailed(__FILE__, __LINE__), true) : false)
