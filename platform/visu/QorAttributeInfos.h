// The description of a knowledge attribute or application key: its knowledge type, its name, the
// name shown to the user, three flags and a description text.
#pragma once

#include "QorIType.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorAttributeInfos {
 public:
  QorAttributeInfos() = default;
  /// The flags, in this order: shown (offered to the user), editable (the user may change the
  /// value), computed (the value is computed when asked).
  QorAttributeInfos(QorIType* iType, const QorUnicodeString& iName, const QorUnicodeString& iDisplayName,
                    unsigned char iShown, unsigned char iEditable, unsigned char iComputed,
                    const QorUnicodeString& iDescription);

  const QorIType_var& GetType() const { return m_type; }
  const QorUnicodeString& GetName() const { return m_name; }
  const QorUnicodeString& GetDisplayName() const { return m_displayName; }
  unsigned char IsShown() const { return m_shown; }
  unsigned char IsEditable() const { return m_editable; }
  unsigned char IsComputed() const { return m_computed; }
  const QorUnicodeString& GetDescription() const { return m_description; }

  void SetType(QorIType* iType) { m_type = iType; }
  void SetName(const QorUnicodeString& iName) { m_name = iName; }
  void SetDisplayName(const QorUnicodeString& iName) { m_displayName = iName; }

 private:
  QorIType_var m_type;
  QorUnicodeString m_name;
  QorUnicodeString m_displayName;
  unsigned char m_shown = 0;
  unsigned char m_editable = 0;
  unsigned char m_computed = 0;
  QorUnicodeString m_description;
};
