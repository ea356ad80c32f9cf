// The short pointer lists of the scene graph: the same answers in place and once moved to the heap.
#include "QorVisInlineList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using List = QorVisInlineList<int*, 2>;

std::vector<int*> Items(const List& iList) { return std::vector<int*>(iList.begin(), iList.end()); }

int g_values[6];
int* At(int i) { return &g_values[i]; }

// Every count around the in-place capacity: appends, an insertion in front, erasures of the first,
// a middle and the last entry keep the order of the others.
TEST(QorVisInlineListTest, KeepsOrderAcrossTheInPlaceCapacity) {
  for (int count = 0; count <= 5; ++count) {
    SCOPED_TRACE(count);
    List list;
    std::vector<int*> expected;
    for (int i = 1; i <= count; ++i) {
      list.push_back(At(i));
      expected.push_back(At(i));
    }
    list.insert(list.begin(), At(0));
    expected.insert(expected.begin(), At(0));
    ASSERT_EQ(Items(list), expected);
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_EQ(list[0], At(0));

    for (int step = 0; step < 3 && !expected.empty(); ++step) {
      const std::size_t position = step == 0 ? 0 : step == 1 ? expected.size() / 2 : expected.size() - 1;
      list.erase(list.begin() + position);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(position));
      ASSERT_EQ(Items(list), expected);
    }
  }
}

TEST(QorVisInlineListTest, RemovesARangeAndRefillsAfterClear) {
  List list;
  for (int i = 0; i < 6; ++i) list.push_back(At(i % 2 == 0 ? 0 : i));
  list.erase(std::remove(list.begin(), list.end(), At(0)), list.end());
  EXPECT_EQ(Items(list), (std::vector<int*>{At(1), At(3), At(5)}));
  list.clear();
  EXPECT_TRUE(list.empty());
  for (int i = 0; i < 4; ++i) list.push_back(At(i));
  EXPECT_EQ(Items(list), (std::vector<int*>{At(0), At(1), At(2), At(3)}));
}

// A copy owns its entries: changing one list leaves the other as it was, in place or not.
TEST(QorVisInlineListTest, CopiesAreIndependent) {
  for (int count : {1, 2, 5}) {
    SCOPED_TRACE(count);
    List original;
    for (int i = 0; i < count; ++i) original.push_back(At(i));
    List copy = original;
    copy.push_back(At(5));
    copy.erase(copy.begin());
    EXPECT_EQ(original.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(original[0], At(0));
    List assigned;
    assigned.push_back(At(5));
    assigned = original;
    EXPECT_EQ(Items(assigned), Items(original));
    const List& same = assigned;
    assigned = same;  // assigning a list to itself keeps its entries
    EXPECT_EQ(Items(assigned), Items(original));
  }
}

}  // namespace
