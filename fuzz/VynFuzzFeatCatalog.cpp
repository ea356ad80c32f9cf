// Fuzz target of the feature catalog reader: a refused text is refused with the number of one of
// its lines; a text that loads loads again.
#include "QorOsmViewSetCatalog.h"
#include "VynFuzzFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

/// True when the message reads "line <n>: ..." with n a line of the text.
bool NamesALine(const std::string& iMessage, const std::string& iText) {
  if (iMessage.rfind("line ", 0) != 0) return false;
  std::size_t at = 5, line = 0;
  while (at < iMessage.size() && iMessage[at] >= '0' && iMessage[at] <= '9' && line < 1u << 30)
    line = line * 10 + static_cast<std::size_t>(iMessage[at++] - '0');
  if (at == 5 || iMessage.compare(at, 2, ": ") != 0 || line == 0) return false;
  std::size_t lines = 0;
  for (std::size_t i = 0; i < iText.size(); ++i)
    if (iText[i] == '\n' || i + 1 == iText.size()) ++lines;
  return line <= lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  const std::string text(reinterpret_cast<const char*>(iData), iSize);
  std::string message;
  const HRESULT hr = QorOsmCatalogText::Load("VynFuzz.feat", text, &message);
  if (hr != S_OK) {
    VynFuzz::Require(hr == E_INVALIDARG, "a refusal is E_INVALIDARG");
    VynFuzz::Require(NamesALine(message, text), "a refusal names a line of the text");
    return 0;
  }
  VynFuzz::Require(message.empty(), "a text that loads has no message");
  VynFuzz::Require(QorOsmCatalogText::Load("VynFuzz.feat", text, &message) == S_OK, "a loaded text loads again");
  return 0;
}
