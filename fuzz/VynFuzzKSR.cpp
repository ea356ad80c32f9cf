// Fuzz target of the KSR reader: a text it reads gives a tree whose text reads back into a tree of
// the same text.
#include "QorKsr.h"
#include "QorRep.h"
#include "VynFuzzFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  QorRep* read = nullptr;
  int setting = 0;
  const int code = QorReadKsr(reinterpret_cast<const char*>(iData), iSize, read, &setting);
  VynFuzz::Require(code == 0 || code == 1, "the reader answers 0 or 1");
  VynFuzz::Require((code == 0) == (read != nullptr), "a tree exactly when read");
  if (!read) return 0;
  const std::string text = QorKsrText(read, setting);
  read->Destroy();
  QorRep* again = nullptr;
  int settingAgain = 0;
  VynFuzz::Require(QorReadKsr(text.data(), text.size(), again, &settingAgain) == 0 && again,
                   "a written text reads back");
  VynFuzz::Require(settingAgain == setting, "the setting reads back");
  const std::string textAgain = QorKsrText(again, settingAgain);
  again->Destroy();
  VynFuzz::Require(textAgain == text, "read, write, read gives the same bytes");
  return 0;
}
