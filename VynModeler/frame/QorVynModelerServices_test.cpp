// The two-valued converters between the modeler interfaces' enumerations and the core codes.
#include "frame/QorVynModelerServices.h"

#include "QorOMDictionary.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ModelerServicesTest : public VynKitTest {};

// The empty kind matches lines written by VYN_FAILED, which is how the converters report.
int IllegalArgLines() { return VynKit::CountCheckLines("", "Illegal arg"); }

}  // namespace

TEST_F(ModelerServicesTest, EveryConverterKeepsZeroAndOneAndRefusesAnythingElseAsZero) {
  using Converter = int (*)(int);
  // Static member functions convert to plain function pointers, so one loop can run the same cases
  // over all six.
  const Converter converters[] = {
      &QorVynModelerServices::ConvertSheetOrientation, &QorVynModelerServices::ConvertSheetFrameValue,
      &QorVynModelerServices::ConvertViewFrameValue,   &QorVynModelerServices::ConvertSheetFormatValue,
      &QorVynModelerServices::ConvertCoreSheetValue,   &QorVynModelerServices::ConvertCoreViewValue};
  struct Case {
    int value, converted, illegal;
  };
  // 2 and -1 lie just outside the accepted pair on either side, and 1000 lies far from it.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {-1, 0, 1}, {1000, 0, 1}};
  for (Converter convert : converters) {
    for (const Case& c : cases) {
      // Cleared for each value, so the counts below belong to one conversion.
      QorOMLog::Clear();
      EXPECT_EQ(convert(c.value), c.converted) << c.value;
      EXPECT_EQ(IllegalArgLines(), c.illegal) << c.value;
      // The total must equal the "Illegal arg" count, so no other error line may appear.
      EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.illegal) << c.value;
    }
  }
}
