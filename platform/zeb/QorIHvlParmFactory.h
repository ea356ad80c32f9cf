// The knowledge engine's factory of volatile parameters (parameters that belong to no object and
// live as long as their handles), and the parameter dictionary that hands it out.
#pragma once

#include "QorIHvlParm.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIHvlParmFactory_OPS(X)                                                                 \
  /** An integer parameter of that name and value; null when it cannot be made. */                \
  X(QorIHvlParm_var, CreateInteger, (const QorUnicodeString& iName, int iValue), (iName, iValue)) \
  /** A real parameter. */                                                                        \
  X(QorIHvlParm_var, CreateReal, (const QorUnicodeString& iName, double iValue), (iName, iValue)) \
  /** A text parameter. */                                                                        \
  X(QorIHvlParm_var, CreateString, (const QorUnicodeString& iName, const QorUnicodeString& iValue), (iName, iValue))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlParmFactory, QorBaseUnknown, QorIHvlParmFactory_OPS)

class QOR_OM_EXPORT QorParmDictionary {
 public:
  /// The factory of volatile parameters (a new factory: the handle holds its only reference);
  /// null under the failure switch QorZebSystemTestSwitches::GetVolatileFactory.
  static QorIHvlParmFactory_var GetVolatileFactory();
};

/// A volatile parameter: a name and an integer, real or text value. It answers QorIHvlParm, and
/// QorIValue with the value's text (integers in decimal, reals with 17 significant digits).
class QOR_OM_EXPORT QorHvlVolatileParm : public QorIHvlParm {
  QOR_DECLARE_CLASS(QorHvlVolatileParm)
 public:
  enum Kind : int { Integer = 1, Real = 2, Text = 3 };
  /// The parameter behind any interface of its component, or null.
  static QorHvlVolatileParm* Of(QorBaseUnknown* iObject);

  const QorUnicodeString& GetName() const { return m_name; }
  Kind GetKind() const { return m_kind; }
  int GetInteger() const { return m_integer; }
  double GetReal() const { return m_real; }
  /// The value's text.
  QorUnicodeString GetText() const;

 private:
  friend class QorHvlVolatileParmFactory;
  QorUnicodeString m_name;
  Kind m_kind = Integer;
  int m_integer = 0;
  double m_real = 0.0;
  QorUnicodeString m_text;
};
