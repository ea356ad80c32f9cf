// The cut-and-paste protocol of feature containers, and the clipboard formats registered under the
// class name of a container's implementation.
//
// The stand-in's containers (implementation class "QorFeatObject") have the format "QorFeatCont";
// extraction copies the objects to extract into the extracted list, pasting makes one copy of each
// extracted feature in the target container (its late type and role) and returns the copies.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

/// A clipboard format, known by name; formats live to the end of the process.
class QOR_OM_EXPORT QorFormat {
 public:
  explicit QorFormat(const char* iName) : m_name(iName) {}
  const char* GetName() const { return m_name; }
  /// The format registered under a class name; null when none is.
  static QorFormat* GetRegisteredFormat(const char* iClassName);
  /// Registers (or with null, removes) the format of a class name.
  static void RegisterFormat(const char* iClassName, QorFormat* iFormat);
  /// Back to the built-in registrations.
  static void ResetRegistrations();

 private:
  const char* m_name;
};

#define QorICutAndPastable_OPS(X)                                                                            \
  /** Puts the objects to extract into the extracted list, in the format: S_OK; E_FAIL for a null format. */ \
  X(HRESULT, ExtractObjects,                                                                                 \
    (QorListValQorBaseUnknown_var & oExtracted, const QorListValQorBaseUnknown_var& iObjects,                \
     const QorFormat* iFormat),                                                                              \
    (oExtracted, iObjects, iFormat))                                                                         \
  /** Pastes the extracted objects into this container in the format and returns the copies. */              \
  X(QorListValQorBaseUnknown_var, PasteObjects,                                                              \
    (const QorListValQorBaseUnknown_var& iExtracted, const QorListValQorBaseUnknown_var& iTargets,           \
     const QorFormat* iFormat),                                                                              \
    (iExtracted, iTargets, iFormat))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorICutAndPastable, QorBaseUnknown, QorICutAndPastable_OPS)

class QOR_OM_EXPORT QorCutAndPasteTestSwitches {
 public:
  /// Pastes return only this many copies (-1: every copy).
  static void SetPasteLimit(int iLimit);
  static void ResetAll();
};
