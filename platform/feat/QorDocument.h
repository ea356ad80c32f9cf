// A document of the object modeler: the unit that holds features and the links between them (for
// the modeler, the holder of the layer and filter definitions of what is drawn in it).
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// Implementation object of documents. Receivers tell a document by `IsAKindOf(QorDocument::ClassName())`.
class QOR_OM_EXPORT QorDocument : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorDocument)
 public:
  QorDocument();
  ~QorDocument() override;
  QorDocument(const QorDocument&) = delete;
  QorDocument& operator=(const QorDocument&) = delete;

  /// A new document of that name, labelled "Document.<n>" for the recorder (n counts the process's
  /// documents). Null when the runtime's allocation fails.
  static QorBaseUnknown_var Create(const char* iName);
  /// The document of any interface pointer of its component; null when it is none (no reference).
  static QorDocument* Of(QorBaseUnknown* iObject);

  const QorUnicodeString& GetName() const { return m_name; }

 private:
  QorUnicodeString m_name;
};
