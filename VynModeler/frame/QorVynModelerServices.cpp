/*
 * Sends six public conversions through one local helper, so a change to its rule reaches values
 * going to the core and values read from it alike.
 */
#include "frame/QorVynModelerServices.h"

#include "frame/QorVynCheck.h"

namespace {
// One rule for all six: the two codes pass, anything else is refused as 0.
int ConvertTwoValued(int iValue) {
  if (iValue == 0 || iValue == 1) return iValue;
  // Values such as 2 and -1 end here. The 0 returned is also a valid code, so the log line is the
  // only sign of a refusal.
  VYN_FAILED("Illegal arg");
  return 0;
}
}  // namespace

int QorVynModelerServices::ConvertSheetOrientation(int iValue) { return ConvertTwoValued(iValue); }
int QorVynModelerServices::ConvertSheetFrameValue(int iValue) { return ConvertTwoValued(iValue); }
int QorVynModelerServices::ConvertViewFrameValue(int iValue) { return ConvertTwoValued(iValue); }
int QorVynModelerServices::ConvertSheetFormatValue(int iValue) { return ConvertTwoValued(iValue); }
int QorVynModelerServices::ConvertCoreSheetValue(int iValue) { return ConvertTwoValued(iValue); }
int QorVynModelerServices::ConvertCoreViewValue(int iValue) { return ConvertTwoValued(iValue); }
