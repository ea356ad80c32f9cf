// Stream generation of a representation reference: the object modeler writes a format of the
// representation under a loadable-data key.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// Format of a stream descriptor.
enum QorOmbStreamDescriptorFormat : int {
  QorOmbStreamDescriptorFormat_AuthoringVisu = 0,
  QorOmbStreamDescriptorFormat_Alternative = 1,
};

/// The key under which loadable data of a representation is kept. Made by `Create`, deleted by the
/// caller with `delete`.
class QOR_OM_EXPORT QorOmbLoadableDataUniqueKey {
 public:
  /// Makes a key; E_FAIL and a null key when the switch QorPLMTestSwitches::CreateLoadableDataKey is set.
  static HRESULT Create(QorOmbLoadableDataUniqueKey*& oKey, QorOmbStreamDescriptorFormat iDescriptorFormat,
                        const QorUnicodeString& iKeyName, const QorUnicodeString& iFormat, int iFlag);
  ~QorOmbLoadableDataUniqueKey();
  QorOmbLoadableDataUniqueKey(const QorOmbLoadableDataUniqueKey&) = delete;
  QorOmbLoadableDataUniqueKey& operator=(const QorOmbLoadableDataUniqueKey&) = delete;

  QorOmbStreamDescriptorFormat GetDescriptorFormat() const { return m_descriptorFormat; }
  const QorUnicodeString& GetKeyName() const { return m_keyName; }
  const QorUnicodeString& GetFormat() const { return m_format; }
  int GetFlag() const { return m_flag; }
  /// Keys alive in the process (for leak checks).
  static int LiveKeys();

 private:
  QorOmbLoadableDataUniqueKey() = default;
  QorOmbStreamDescriptorFormat m_descriptorFormat = QorOmbStreamDescriptorFormat_AuthoringVisu;
  QorUnicodeString m_keyName;
  QorUnicodeString m_format;
  int m_flag = 0;
};

#define QorIOmbRepRefFormatManagement_OPS(X)                                                                \
  /** Generates the stream of a format under a key. The request is recorded (kind "stream",                 \
      "GenerateStream(<rep>, <key name>, <key format>, <format>)") and kept on the representation           \
      (QorPLMComponent::GeneratedStreams). E_INVALIDARG for a null key; failure switch                      \
      QorPLMTestSwitches::GenerateStream (E_FAIL). */                                                       \
  X(HRESULT, GenerateStream,                                                                                \
    (const QorOmbLoadableDataUniqueKey* iKey, const QorUnicodeString& iFormat, int iOption1, int iOption2), \
    (iKey, iFormat, iOption1, iOption2))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIOmbRepRefFormatManagement, QorBaseUnknown, QorIOmbRepRefFormatManagement_OPS)
