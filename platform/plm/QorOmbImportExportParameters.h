// The parameters the object modeler hands along an import, an export or a save: named values, each
// an object or a text.
#pragma once

#include "QorOMHandle.h"
#include "QorUnicodeString.h"

#include <map>
#include <string>

/// A value of any kind: empty, an object (held with a reference) or a text.
class QOR_OM_EXPORT QorOmxAny {
 public:
  QorOmxAny() = default;
  explicit QorOmxAny(QorBaseUnknown* iObject) : m_object(iObject), m_kind(iObject ? Object : Empty) {}
  explicit QorOmxAny(const QorUnicodeString& iText) : m_text(iText), m_kind(Text) {}

  bool IsEmpty() const { return m_kind == Empty; }
  bool IsText() const { return m_kind == Text; }
  /// The object held, lent; null for a text or an empty value.
  QorBaseUnknown* GetPointer() const { return m_object.Get(); }
  /// The text held; empty for an object.
  const QorUnicodeString& GetText() const { return m_text; }

 private:
  enum Kind { Empty, Object, Text };
  QorBaseUnknown_var m_object;
  QorUnicodeString m_text;
  Kind m_kind = Empty;
};

/// Names of the parameters the object modeler itself sets.
class QOR_OM_EXPORT omb_cst {
 public:
  /// The object being streamed (an object value).
  static const char* const ObjectToStream;
};

class QOR_OM_EXPORT QorOmbImportExportParameters {
 public:
  QorOmbImportExportParameters() = default;

  /// Sets a parameter (replacing one of the same name). E_INVALIDARG for an empty name.
  HRESULT SetAnyParameterValue(const QorUnicodeString& iName, const QorOmxAny& iValue);
  /// E_FAIL, the value untouched, when there is no parameter of that name.
  HRESULT GetAnyParameterValue(const QorUnicodeString& iName, QorOmxAny& oValue) const;
  /// Registers a text parameter (replacing one of the same name). E_INVALIDARG for an empty name;
  /// failure switch QorOmbTestSwitches::RegisterParameter (E_FAIL, nothing registered).
  HRESULT RegisterParameter(const QorUnicodeString& iName, const QorUnicodeString& iValue);
  /// The text of a text parameter; E_FAIL, the text untouched, when there is none of that name.
  HRESULT GetParameterValue(const QorUnicodeString& iName, QorUnicodeString& oValue) const;
  int GetParameterCount() const { return static_cast<int>(m_values.size()); }

 private:
  std::map<std::string, QorOmxAny> m_values;
};
