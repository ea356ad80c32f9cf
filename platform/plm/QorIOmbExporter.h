// The object modeler's exporter of representations, found by a creation name, and the texts of the
// stream-descriptor formats.
#pragma once

#include "QorIOmbRepRefFormatManagement.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#include <string>
#include <vector>

class QorIOmbOutputStream;

#define QorIOmbExporter_OPS(X)                                                                                  \
  /** position 1: exports the object's representation in the format into the stream. */                         \
  X(HRESULT, Export,                                                                                            \
    (QorBaseUnknown * iObject, const QorUnicodeString& iFormat, void* iArgument, QorIOmbOutputStream* iStream), \
    (iObject, iFormat, iArgument, iStream))                                                                     \
  /** position 2: exports the stream descriptor of a representation into a file. */                             \
  X(HRESULT, ExportStreamDescriptor,                                                                            \
    (QorBaseUnknown * iObject, const QorUnicodeString& iFormat, const QorUnicodeString& iDescriptorFormat,      \
     const QorUnicodeString& iPath),                                                                            \
    (iObject, iFormat, iDescriptorFormat, iPath))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIOmbExporter, QorBaseUnknown, QorIOmbExporter_OPS)

/// The output stream an export writes into: Open(1, 0, 0, 0) before writing, Write at an offset,
/// Close(0) after.
class QOR_OM_EXPORT QorIOmbOutputStream {
 public:
  virtual ~QorIOmbOutputStream();
  /// position 1.
  virtual HRESULT Open(int iMode, int iArgument2, int iArgument3, int iArgument4) = 0;
  /// position 2: writes iSize bytes at the offset; oWritten tells how many were.
  virtual HRESULT Write(long long iOffset, const void* iBuffer, int iSize, int& oWritten) = 0;
  /// position 3.
  virtual HRESULT Close(int iMode) = 0;
};

/// The text of a stream-descriptor format ("AuthoringVisu", "Alternative").
QOR_OM_EXPORT QorUnicodeString QorOmbGetFormatAsString(QorOmbStreamDescriptorFormat iFormat);

/// An output stream that keeps what is written in memory and the calls made, in order ("open 1 0 0
/// 0", "write 0 <size>", "close 0"). A short write (SetShortWrite) writes one byte less than asked.
class QOR_OM_EXPORT QorOmbMemoryOutputStream : public QorIOmbOutputStream {
 public:
  HRESULT Open(int iMode, int iArgument2, int iArgument3, int iArgument4) override;
  HRESULT Write(long long iOffset, const void* iBuffer, int iSize, int& oWritten) override;
  HRESULT Close(int iMode) override;
  void SetShortWrite(bool iShort) { m_short = iShort; }
  const std::string& Contents() const { return m_contents; }
  const std::vector<std::string>& Calls() const { return m_calls; }

 private:
  std::string m_contents;
  std::vector<std::string> m_calls;
  bool m_short = false;
};
