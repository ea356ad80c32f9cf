// Knowledge parameters and their formats: a literal parameter (a named value with a format), and the
// scale format, made on an element whose drafting standard gives its rules.
#pragma once

#include "QorIHvlParmFormatAccess.h"
#include "QorIParmFormat.h"

/// A literal parameter: a name, a value and the format set on it (counted). Answers
/// QorIHvlParmFormatAccess itself.
class QOR_OM_EXPORT QorHvlLiteralParameter : public QorIHvlParmFormatAccess {
  QOR_DECLARE_CLASS(QorHvlLiteralParameter)
 public:
  /// A new parameter; the handle holds the only reference (null when allocation fails).
  static QorIHvlParmFormatAccess_var Make(const QorUnicodeString& iName, double iValue);
  HRESULT SetFormat(QorIParmFormat* iFormat) override;
  QorIParmFormat_var GetFormat() override { return m_format; }
  const QorUnicodeString& GetName() const { return m_name; }
  double GetValue() const { return m_value; }

 private:
  QorUnicodeString m_name;
  double m_value = 0.0;
  QorIParmFormat_var m_format;
};

/// The format of scale parameters: made with `new` on an element (anything answering the drafting
/// interface of elements with a standard; kept weakly), counted from 1 like every component.
class QOR_OM_EXPORT QorHvlNewScaleFormat : public QorIParmFormat {
  QOR_DECLARE_CLASS(QorHvlNewScaleFormat)
 public:
  QorHvlNewScaleFormat();
  explicit QorHvlNewScaleFormat(QorBaseUnknown* iElementWithStandard);
  ~QorHvlNewScaleFormat() override;
  /// "Scale".
  QorUnicodeString GetFormatName() override;
  /// The element the format was made on.
  QorBaseUnknown_var GetFormatContext() override { return m_element.Get(); }

 private:
  QorBaseUnknown_WR m_element;
};
