// The make-up value.
#include "interfaces/QorVynMakeup.h"

#include <gtest/gtest.h>

#include <limits>

TEST(QorVynMakeup, ConstructorsAndTheOrderOfTheFourValues) {
  QorVynMakeup byDefault;
  EXPECT_EQ(byDefault.x, 0.0);
  EXPECT_EQ(byDefault.y, 0.0);
  EXPECT_EQ(byDefault.angle, 0.0);
  EXPECT_EQ(byDefault.scale, 1.0);
  QorVynMakeup two(3, 4);
  EXPECT_EQ(two.x, 3.0);
  EXPECT_EQ(two.y, 4.0);
  EXPECT_EQ(two.angle, 0.0);
  EXPECT_EQ(two.scale, 1.0);
  // (x, y, scale, angle): the reverse of the field order.
  QorVynMakeup four(10, 20, 2, 45);
  EXPECT_EQ(four.x, 10.0);
  EXPECT_EQ(four.y, 20.0);
  EXPECT_EQ(four.angle, 45.0);
  EXPECT_EQ(four.scale, 2.0);
  QorVynMakeup copy(four);
  EXPECT_EQ(copy.angle, 45.0);
  EXPECT_EQ(copy.scale, 2.0);
  QorVynMakeup assigned;
  assigned = four;
  EXPECT_EQ(assigned.x, 10.0);
  EXPECT_EQ(assigned.y, 20.0);
}

TEST(QorVynMakeup, ValidOnlyForAPositiveScale) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double scale;
    int valid;
  } cases[] = {{1.0, 1}, {1e-300, 1}, {0.0, 0}, {-0.0, 0}, {-1.0, 0}, {nan, 0}, {-nan, 0}, {inf, 1}, {-inf, 0}};
  for (const auto& c : cases) EXPECT_EQ(QorVynMakeup(0, 0, c.scale, 0).IsValidVynViewMakeup(), c.valid) << c.scale;
}
