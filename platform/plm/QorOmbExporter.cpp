#include "QorIOmbExporter.h"

QOR_DEFINE_INTERFACE(QorIOmbExporter, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x3E5A0801u, 0x4F4D, 0x4245, {0x8C, 0x33, 0x08, 0x00, 0x00, 0x00, 0x01, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIOmbExporter)

QorIOmbOutputStream::~QorIOmbOutputStream() = default;

QorUnicodeString QorOmbGetFormatAsString(QorOmbStreamDescriptorFormat iFormat) {
  switch (iFormat) {
    case QorOmbStreamDescriptorFormat_AuthoringVisu:
      return "AuthoringVisu";
    case QorOmbStreamDescriptorFormat_Alternative:
      return "Alternative";
  }
  return "";
}

HRESULT QorOmbMemoryOutputStream::Open(int iMode, int iArgument2, int iArgument3, int iArgument4) {
  m_calls.push_back("open " + std::to_string(iMode) + " " + std::to_string(iArgument2) + " " +
                    std::to_string(iArgument3) + " " + std::to_string(iArgument4));
  return S_OK;
}

HRESULT QorOmbMemoryOutputStream::Write(long long iOffset, const void* iBuffer, int iSize, int& oWritten) {
  m_calls.push_back("write " + std::to_string(iOffset) + " " + std::to_string(iSize));
  oWritten = 0;
  if (!iBuffer || iSize < 0) return E_INVALIDARG;
  oWritten = m_short && iSize > 0 ? iSize - 1 : iSize;
  m_contents.append(static_cast<const char*>(iBuffer), static_cast<std::size_t>(oWritten));
  return S_OK;
}

HRESULT QorOmbMemoryOutputStream::Close(int iMode) {
  m_calls.push_back("close " + std::to_string(iMode));
  return S_OK;
}
