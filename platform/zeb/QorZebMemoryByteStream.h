// A byte stream that keeps what is written in memory (the review output of tests and of the host).
#pragma once

#include "QorIByteStream.h"

#include <string>

/// Implementation object that answers QorIByteStream itself. Writing fails (E_FAIL, nothing kept)
/// while QorZebBvkTestSwitches::WriteByteStream is set.
class QOR_OM_EXPORT QorZebMemoryByteStream : public QorIByteStream {
  QOR_DECLARE_CLASS(QorZebMemoryByteStream)
 public:
  QorZebMemoryByteStream();
  ~QorZebMemoryByteStream() override;

  /// A new, empty stream; null when the runtime's allocation fails.
  static QorIByteStream_var Create();
  /// The stream object of a handle made by Create (null for any other object).
  static QorZebMemoryByteStream* Of(QorBaseUnknown* iObject);

  HRESULT Write(const char* iBytes, int iLength) override;
  const std::string& Contents() const { return m_contents; }

 private:
  std::string m_contents;
};
