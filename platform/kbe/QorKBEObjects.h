// The knowledge engine's own objects: types, instances (proxies) and values.
//
// Each is a component of its own (an implementation class); the Make functions hand back a handle
// that holds the only reference.
#pragma once

#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIValue.h"

#include <map>
#include <string>

/// A knowledge type with a name; it may derive from a base type and belong to a package.
class QOR_OM_EXPORT QorKBEType : public QorIType {
  QOR_DECLARE_CLASS(QorKBEType)
 public:
  static QorIType_var Make(const QorUnicodeString& iName);
  static QorIType_var Make(const QorUnicodeString& iName, QorIType* iBase, const QorUnicodeString& iPackage);
  /// The type behind any interface of its component, or null.
  static QorKBEType* Of(QorBaseUnknown* iObject);
  QorUnicodeString Name() override { return m_name; }
  QorIType_var GetBase() const { return m_base; }
  const QorUnicodeString& GetPackage() const { return m_package; }
  /// True when the type is the named one or derives from it.
  bool IsaSortOf(const QorUnicodeString& iName) const;

 private:
  QorUnicodeString m_name;
  QorIType_var m_base;
  QorUnicodeString m_package;
};

/// A knowledge instance: a logical name, a type and dynamic attributes (named values); public.
class QOR_OM_EXPORT QorKBEInstance : public QorIInstance {
  QOR_DECLARE_CLASS(QorKBEInstance)
 public:
  static QorIInstance_var Make(const QorUnicodeString& iLogicalName, QorIType* iType);
  static QorKBEInstance* Of(QorBaseUnknown* iObject);
  /// A dynamic attribute's value; false when there is no attribute of that name (a present
  /// attribute may hold a null value).
  bool GetDynamicAttribute(const QorUnicodeString& iName, QorIValue_var& oValue) const;
  void SetDynamicAttribute(const QorUnicodeString& iName, QorIValue* iValue);
  void RemoveDynamicAttribute(const QorUnicodeString& iName);
  /// The type of each dynamic attribute added with one (null when none was given).
  QorIType_var GetDynamicAttributeType(const QorUnicodeString& iName) const;
  void SetDynamicAttributeType(const QorUnicodeString& iName, QorIType* iType);
  QorUnicodeString GetLogicalName() override { return m_name; }
  HRESULT SetLogicalName(const QorUnicodeString& iName) override;
  int IsPublic() override { return 1; }
  QorIType_var Type() override { return m_type; }

 private:
  QorUnicodeString m_name;
  QorIType_var m_type;
  std::map<std::string, QorIValue_var> m_attributes;
  std::map<std::string, QorIType_var> m_attributeTypes;
};

/// A knowledge value: a text, a real, an integer or an object (held with a reference). A number's
/// text is its decimal form.
class QOR_OM_EXPORT QorKBEValue : public QorIValue {
  QOR_DECLARE_CLASS(QorKBEValue)
 public:
  static QorIValue_var MakeText(const QorUnicodeString& iText);
  static QorIValue_var MakeObject(QorBaseUnknown* iObject);
  static QorIValue_var MakeReal(double iValue);
  static QorIValue_var MakeInteger(int iValue);
  QorUnicodeString AsString() override { return m_text; }
  QorBaseUnknown_var AsObject() override { return m_object; }
  double AsReal() override { return m_real; }
  int AsInteger() override { return m_integer; }

 private:
  QorUnicodeString m_text;
  QorBaseUnknown_var m_object;
  double m_real = 0.0;
  int m_integer = 0;
};
