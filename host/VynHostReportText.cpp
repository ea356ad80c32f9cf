#include "VynHostReportText.h"

#include "QorOMRecorder.h"
#include "QorOMSystem.h"

#include <cmath>
#include <cstdio>

std::string VynHostLabel(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

std::string VynHostNumber(double iValue, int iDecimals) {
  const double zero = iDecimals < 0 ? 5e-13 : 0.5 * std::pow(10.0, -iDecimals);
  if (std::fabs(iValue) < zero) iValue = 0.0;
  char text[64];
  if (iDecimals < 0)
    std::snprintf(text, sizeof text, "%.6g", iValue);
  else
    std::snprintf(text, sizeof text, "%.*f", iDecimals, iValue);
  return text;
}

std::string VynHostResult(HRESULT iResult) {
  switch (iResult) {
    case S_OK:
      return "S_OK";
    case S_FALSE:
      return "S_FALSE";
    case E_FAIL:
      return "E_FAIL";
    case E_UNEXPECTED:
      return "E_UNEXPECTED";
    case E_NOTIMPL:
      return "E_NOTIMPL";
    case E_INVALIDARG:
      return "E_INVALIDARG";
    case E_NOINTERFACE:
      return "E_NOINTERFACE";
    default:
      break;
  }
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(iResult));
  return text;
}

void VynHostPrintChecks(std::ostream& oStream, const std::string& iIndent) {
  for (const std::string& line : QorOMLog::Errors()) oStream << iIndent << "check " << line;
  QorOMLog::Clear();
}

int VynHostPrintExpectedChecks(std::ostream& oStream, const std::string& iIndent) {
  const std::vector<std::string> lines = QorOMLog::Errors();
  for (const std::string& line : lines) oStream << iIndent << "expected check line: " << line;
  QorOMLog::Clear();
  return static_cast<int>(lines.size());
}
