/*
 * Filters and writes the displays' trace lines through one shared reader. The comparison is
 * strict: level 0 needs a value of at least 1. Class and operation are joined only once the level
 * passes.
 */
#include "frame/QorVynVisuTraces.h"

#include "QorSysBftier.h"
#include "frame/QorVynSettings.h"

#include <string>

namespace {
// The trace channel every display of the family writes to.
constexpr int kVisuTraceChannel = 999;
}  // namespace

bool VynVisuTracesAbove(int iLevel) {
  static QorVynSetting s_traces("VYN_NEW_VISU_TRACES");
  return s_traces.Value() > iLevel;
}

void VynVisuTrace(int iLevel, const char* iText) {
  if (VynVisuTracesAbove(iLevel)) QorSysBftier(kVisuTraceChannel, iText);
}

void VynVisuTrace(int iLevel, const char* iClass, const char* iOperation) {
  if (VynVisuTracesAbove(iLevel)) QorSysBftier(kVisuTraceChannel, (std::string(iClass) + "::" + iOperation).c_str());
}
