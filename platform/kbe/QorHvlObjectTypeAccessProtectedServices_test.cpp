// The primary knowledge type of a knowledge instance.
#include "QorHvlObjectTypeAccessProtectedServices.h"
#include "QorKBEObjects.h"
#include "QorOMDictionary.h"

#include <gtest/gtest.h>

// The inner block releases its handles before the live objects are counted again, so the final
// comparison catches a leaked reference.
TEST(HvlObjectTypeAccess, ThePrimaryTypeIsTheTypeTheInstanceWasMadeWith) {
  const long live = QorOMRuntime::LiveObjects();
  {
    QorIType_var type = QorKBEType::Make("VYNView");
    QorIInstance_var typed = QorKBEInstance::Make("View.1", type);
    QorIType_var primary = QorHvlObjectTypeAccessProtectedServices::GetPrimaryType(typed);
    ASSERT_TRUE(primary);
    // Compares addresses: the very type object must come back, not another one with the same name.
    EXPECT_EQ(primary.Get(), type.Get());
    EXPECT_EQ(primary->Name(), "VYNView");
    // An instance without a type is valid input and gives a null handle.
    EXPECT_FALSE(QorHvlObjectTypeAccessProtectedServices::GetPrimaryType(QorKBEInstance::Make("Untyped", nullptr)));
    EXPECT_FALSE(QorHvlObjectTypeAccessProtectedServices::GetPrimaryType(nullptr));
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live);
}
