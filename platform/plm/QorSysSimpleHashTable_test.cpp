// The system's simple pointer table and its trace.
#include "QorSysSimpleHashTable.h"
#include "QorOMRecorder.h"
#include "QorSysBftier.h"

#include <gtest/gtest.h>

namespace {

// Entries 0 and 2 hold the same value at different addresses: the pointer functions keep them
// apart, the value functions below make them one element.
int g_values[4] = {10, 20, 10, 30};

// Elements are equal when the integers they point at are.
unsigned int HashByValue(void* iElement) { return static_cast<unsigned int>(*static_cast<int*>(iElement)); }
int CompareByValue(void* iFirst, void* iSecond) {
  return *static_cast<int*>(iFirst) == *static_cast<int*>(iSecond) ? 0 : 1;
}

TEST(SysSimpleHashTableTest, PointersAreHeldOnceInInsertionOrder) {
  QorSysSimpleHashTable table(0, &QorSimpleHashIt, &QorSimpleHashCompare);
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Insert(&g_values[1]), &g_values[1]);
  EXPECT_EQ(table.Insert(&g_values[0]), &g_values[0]);
  EXPECT_EQ(table.Insert(&g_values[1]), &g_values[1]);  // held already
  EXPECT_EQ(table.Insert(&g_values[2]), &g_values[2]);  // same value, another pointer
  EXPECT_EQ(table.Insert(nullptr), nullptr);
  ASSERT_EQ(table.Size(), 3);
  EXPECT_EQ(table.Get(0), &g_values[1]);
  EXPECT_EQ(table.Get(1), &g_values[0]);
  EXPECT_EQ(table.Get(2), &g_values[2]);
  EXPECT_EQ(table.Get(3), nullptr);
  EXPECT_EQ(table.Get(-1), nullptr);
  EXPECT_EQ(table.Locate(&g_values[0]), &g_values[0]);
  EXPECT_EQ(table.Locate(&g_values[3]), nullptr);

  EXPECT_EQ(table.Remove(&g_values[1]), &g_values[1]);
  // Nothing is left to remove, which also shows that the repeated Insert above added no second
  // entry.
  EXPECT_EQ(table.Remove(&g_values[1]), nullptr);
  EXPECT_EQ(table.Get(0), &g_values[0]);  // the later ones moved down
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
}

TEST(SysSimpleHashTableTest, TheComparisonFunctionDecidesWhatIsTheSameElement) {
  QorSysSimpleHashTable table(4, &HashByValue, &CompareByValue);
  EXPECT_EQ(table.Insert(&g_values[0]), &g_values[0]);
  EXPECT_EQ(table.Insert(&g_values[2]), &g_values[0]);  // 10 is held: the held element answers
  EXPECT_EQ(table.Size(), 1);
  EXPECT_EQ(table.Locate(&g_values[2]), &g_values[0]);
  // The answer is the stored address, not the one passed in, although both point at 10.
  EXPECT_EQ(table.Remove(&g_values[2]), &g_values[0]);
  EXPECT_EQ(table.Size(), 0);
  // Without functions the pointer ones are used.
  QorSysSimpleHashTable byPointer(0, nullptr, nullptr);
  byPointer.Insert(&g_values[0]);
  byPointer.Insert(&g_values[2]);
  // Both integers are 10, so a size of 2 proves that the null arguments selected comparison by
  // address.
  EXPECT_EQ(byPointer.Size(), 2);
  EXPECT_EQ(QorSimpleHashCompare(&g_values[0], &g_values[0]), 0);
  EXPECT_NE(QorSimpleHashCompare(&g_values[0], &g_values[2]), 0);
}

TEST(SysBftierTest, TracesAreRecorded) {
  // The recorder's texts are compared as a whole below, so an entry left by earlier code would
  // fail the test; the closing Clear keeps these two entries from reaching later ones.
  QorOMRecorder::Clear();
  QorSysBftier(777, "Some::Operation");
  // A null text still leaves the comma and space in the line, hence the expected "QorSysBftier(1,
  // )".
  QorSysBftier(1, nullptr);
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (std::vector<std::string>{"QorSysBftier(777, Some::Operation)", "QorSysBftier(1, )"}));
  QorOMRecorder::Clear();
}

}  // namespace
