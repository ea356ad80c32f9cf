// Long lists of a component: insertion order, removal and entries that stay where they were stored.
#include "QorPLMStableEntries.h"

#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Contents(const QorPLMStableEntries<int>& iList) {
  std::vector<int> values;
  iList.ForEach([&](const int& v) { values.push_back(v); });
  return values;
}

std::vector<int> Range(int iCount) {
  std::vector<int> values;
  for (int i = 0; i < iCount; ++i) values.push_back(i);
  return values;
}

}  // namespace

// Sizes on both sides of the small first part and of the fixed chunks.
TEST(PLMStableEntriesTest, EntriesKeepTheirOrderAndRemovalKeepsTheOthersOrder) {
  for (int count : {0, 1, 15, 16, 17, 80, 81, 200}) {
    QorPLMStableEntries<int> list;
    for (int i = 0; i < count; ++i) list.push_back(i);
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count)) << count;
    EXPECT_EQ(Contents(list), Range(count)) << count;

    std::vector<int> expected;
    for (int i = 0; i < count; ++i)
      if (i % 3 != 0) expected.push_back(i);
    EXPECT_EQ(list.EraseIf([](int v) { return v % 3 == 0; }), count - static_cast<int>(expected.size())) << count;
    EXPECT_EQ(Contents(list), expected) << count;

    // Entries added after a removal come after every remaining one.
    for (int i = count; i < count + 70; ++i) {
      list.push_back(i);
      expected.push_back(i);
    }
    EXPECT_EQ(Contents(list), expected) << count;
    EXPECT_EQ(list.size(), expected.size()) << count;
  }
}

TEST(PLMStableEntriesTest, AnEntryStaysWhereItWasStoredPastTheFirstOnes) {
  QorPLMStableEntries<int> list;
  for (int i = 0; i < 17; ++i) list.push_back(i);
  const int* stored = nullptr;
  list.ForEach([&](const int& v) {
    if (v == 16) stored = &v;
  });
  for (int i = 17; i < 1000; ++i) list.push_back(i);
  const int* now = nullptr;
  list.ForEach([&](const int& v) {
    if (v == 16) now = &v;
  });
  EXPECT_EQ(now, stored);
}

// A father of many children lists them in order, removes one in the middle and lists the others.
TEST(PLMStableEntriesTest, AFatherOfManyChildrenListsAndRemovesThemInOrder) {
  const long live = QorOMRuntime::LiveObjects();
  {
    QorPLMSession session;
    QorBaseUnknown_var father = session.CreateReference("PCCMemVYNSheet");
    QorBaseUnknown_var view = session.CreateReference("PCCMemVYNView");
    std::vector<QorBaseUnknown_var> children;
    for (int i = 0; i < 150; ++i) children.push_back(session.CreateInstance("PCCMemVYNViewInstance", view, father));
    QorPLMComponent* component = QorPLMComponent::Of(father);
    ASSERT_NE(component, nullptr);
    component->RemoveChild(children[100]);
    children.erase(children.begin() + 100);
    ASSERT_EQ(session.Delete(children[5]), S_OK);
    children.erase(children.begin() + 5);

    QorListValQorBaseUnknown_var listed;
    component->ListChildren(QorPLMCoreType::Instance, listed);
    ASSERT_EQ(listed.Size(), static_cast<int>(children.size()));
    int index = 0;
    for (const QorBaseUnknown_var& child : listed) EXPECT_EQ(child.Get(), children[index++].Get()) << index;
    EXPECT_EQ(component->ChildCount(QorPLMCoreType::Instance), 148);
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live) << "components leaked";
}
