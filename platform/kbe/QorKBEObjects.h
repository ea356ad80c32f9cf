// The knowledge engine's own objects: types, instances (proxies) and values.
//
// Each is a component of its own (an implementation class); the Make functions hand back a handle
// that holds the only reference.
#pragma once

#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIValue.h"

/// A knowledge type with a name.
class QOR_OM_EXPORT QorKBEType : public QorIType {
  QOR_DECLARE_CLASS(QorKBEType)
 public:
  static QorIType_var Make(const QorUnicodeString& iName);
  QorUnicodeString Name() override { return m_name; }

 private:
  QorUnicodeString m_name;
};

/// A knowledge instance: a logical name and a type; public.
class QOR_OM_EXPORT QorKBEInstance : public QorIInstance {
  QOR_DECLARE_CLASS(QorKBEInstance)
 public:
  static QorIInstance_var Make(const QorUnicodeString& iLogicalName, QorIType* iType);
  QorUnicodeString GetLogicalName() override { return m_name; }
  HRESULT SetLogicalName(const QorUnicodeString& iName) override;
  int IsPublic() override { return 1; }
  QorIType_var Type() override { return m_type; }

 private:
  QorUnicodeString m_name;
  QorIType_var m_type;
};

/// A knowledge value: a text or an object (held with a reference).
class QOR_OM_EXPORT QorKBEValue : public QorIValue {
  QOR_DECLARE_CLASS(QorKBEValue)
 public:
  static QorIValue_var MakeText(const QorUnicodeString& iText);
  static QorIValue_var MakeObject(QorBaseUnknown* iObject);
  QorUnicodeString AsString() override { return m_text; }
  QorBaseUnknown_var AsObject() override { return m_object; }

 private:
  QorUnicodeString m_text;
  QorBaseUnknown_var m_object;
};
