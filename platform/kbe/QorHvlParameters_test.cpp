// Literal parameters and the scale format.
#include "QorHvlParameters.h"

#include <gtest/gtest.h>

TEST(HvlParameters, AParameterTakesAFormatMadeOnAnElement) {
  // Taken before any object is made, so the comparison after the inner scope shows that the
  // handles gave all their references back.
  const long live = QorOMRuntime::LiveObjects();
  {
    QorIHvlParmFormatAccess_var parameter = QorHvlLiteralParameter::Make("Scale", 0.5);
    ASSERT_TRUE(parameter);
    EXPECT_FALSE(parameter->GetFormat());
    QorIHvlParmFormatAccess_var element = QorHvlLiteralParameter::Make("Element", 0.0);
    auto* made = new QorHvlNewScaleFormat(element);
    QorIParmFormat_var format(made);
    // The format is created with a count of 1 and the handle adds its own, so this leaves the
    // handle as the only holder.
    made->Release();
    EXPECT_EQ(format->GetFormatName(), "Scale");
    EXPECT_EQ(format->GetFormatContext().Get(), element.Get());
    EXPECT_EQ(parameter->SetFormat(format), S_OK);
    EXPECT_EQ(parameter->GetFormat().Get(), format.Get());
    // Drops the only counted reference to the element, so the format's weak one must now read
    // null.
    element = nullptr;
    EXPECT_FALSE(format->GetFormatContext()) << "the element is kept weakly";
    EXPECT_EQ(parameter->SetFormat(nullptr), S_OK);
    EXPECT_FALSE(parameter->GetFormat());
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live);
}
