// The knowledge engine's factory of volatile parameters (parameters that belong to no object and
// live as long as their handles), and the parameter dictionary that hands it out.
#pragma once

#include "QorIHvlParm.h"
#include "QorIType.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIHvlParmFactory_OPS(X)                                                                                    \
  /** An integer parameter of that name and value; null when it cannot be made. */                                   \
  X(QorIHvlParm_var, CreateInteger, (const QorUnicodeString& iName, int iValue), (iName, iValue))                    \
  /** A real parameter. */                                                                                           \
  X(QorIHvlParm_var, CreateReal, (const QorUnicodeString& iName, double iValue), (iName, iValue))                    \
  /** A text parameter. */                                                                                           \
  X(QorIHvlParm_var, CreateString, (const QorUnicodeString& iName, const QorUnicodeString& iValue), (iName, iValue)) \
  /** An empty list parameter (it answers QorIHvlListParm). */                                                       \
  X(QorIHvlParm_var, CreateList, (const QorUnicodeString& iName), (iName))                                           \
  /** A parameter holding an object; null makes an unvalued parameter. */                                            \
  X(QorIHvlParm_var, CreateObject, (const QorUnicodeString& iName, QorBaseUnknown* iObject), (iName, iObject))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlParmFactory, QorBaseUnknown, QorIHvlParmFactory_OPS)

#define QorIParmDictionary_OPS(X)      \
  X(QorIType_var, BooleanType, (), ()) \
  X(QorIType_var, RealType, (), ())    \
  X(QorIType_var, ListType, (), ())    \
  X(QorIType_var, StringType, (), ())  \
  X(QorIType_var, IntegerType, (), ())
/// The parameter dictionary: the basic types of parameters.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIParmDictionary, QorBaseUnknown, QorIParmDictionary_OPS)

class QOR_OM_EXPORT QorParmDictionary {
 public:
  /// The basic types ("Boolean", "Real", "List", "String", "Integer" of the type dictionary).
  static QorIType_var BooleanType();
  static QorIType_var RealType();
  static QorIType_var ListType();
  static QorIType_var StringType();
  static QorIType_var IntegerType();
  /// The factory of volatile parameters (a new factory: the handle holds its only reference);
  /// null under the failure switch QorZebSystemTestSwitches::GetVolatileFactory.
  static QorIHvlParmFactory_var GetVolatileFactory();
};

/// A volatile parameter: a name and an integer, real, text, object, Boolean or list value, or none.
/// It answers QorIHvlParm, QorIValue (with the value's text: integers in decimal, reals with 17
/// significant digits) while it holds a value, and QorIHvlListParm when it is a list.
class QOR_OM_EXPORT QorHvlVolatileParm : public QorIHvlParm {
  QOR_DECLARE_CLASS(QorHvlVolatileParm)
 public:
  enum Kind : int { Integer = 1, Real = 2, Text = 3, Object = 4, Boolean = 5, List = 6, None = 7 };
  QorIValue_var GetValue() override;
  HRESULT ValuateObject(QorBaseUnknown* iObject) override;
  HRESULT ValuateBoolean(QorHvl::Boolean iValue) override;
  /// The parameter behind any interface of its component, or null.
  static QorHvlVolatileParm* Of(QorBaseUnknown* iObject);

  const QorUnicodeString& GetName() const { return m_name; }
  Kind GetKind() const { return m_kind; }
  int GetInteger() const { return m_integer; }
  double GetReal() const { return m_real; }
  /// The value's text.
  QorUnicodeString GetText() const;
  const QorBaseUnknown_var& GetObject() const { return m_object; }
  QorListValQorBaseUnknown_var& Elements() { return m_elements; }

 private:
  friend class QorHvlVolatileParmFactory;
  QorUnicodeString m_name;
  Kind m_kind = Integer;
  int m_integer = 0;
  double m_real = 0.0;
  QorUnicodeString m_text;
  QorBaseUnknown_var m_object;
  QorListValQorBaseUnknown_var m_elements;
};
