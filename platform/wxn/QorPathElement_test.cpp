// Reading a path from its leaf: from the leaf element itself, or from above the leaf object.
#include "QorPathElement.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// What NextFatherElement gives, call after call, until it gives null.
std::vector<QorBaseUnknown*> Fathers(QorPathElement& ioPath) {
  // Reading uses up the cursor, so the caller places it before each call and must place it again
  // to read a second time.
  std::vector<QorBaseUnknown*> read;
  while (QorBaseUnknown* element = ioPath.NextFatherElement()) read.push_back(element);
  return read;
}

}  // namespace

TEST(QorPathElement, FromTheLeafElementTheLeafComesFirstFromTheLeafObjectItsFather) {
  QorPLMSession session;
  QorBaseUnknown_var root = session.CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var middle = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var leaf = session.CreateReference("PCCMemVYNView");
  QorPathElement path;
  // The two-object form puts middle below root, so after the next call the path is root, middle,
  // leaf.
  path.AddChildElement(root, middle);
  path.AddChildElement(leaf);

  path.InitToLeafElement();
  EXPECT_EQ(path.GetPosition(), 3);
  EXPECT_EQ(Fathers(path), (std::vector<QorBaseUnknown*>{leaf, middle, root}));

  path.InitToLeafObject();
  // Three elements put the cursor at 3 - 1 = 2, which is why the leaf is missing from the reading
  // below.
  EXPECT_EQ(path.GetPosition(), 2);
  EXPECT_EQ(Fathers(path), (std::vector<QorBaseUnknown*>{middle, root}));
  EXPECT_EQ(path.GetSize(), 3) << "reading leaves the path whole";
}

TEST(QorPathElement, ALeafObjectWithoutFatherGivesNothing) {
  QorPLMSession session;
  QorBaseUnknown_var only = session.CreateReference("PCCMemVYNView");
  QorPathElement empty, single;
  single.AddChildElement(only);
  // Sizes 0 and 1 both fail the test for more than one element, so the cursor is set to 0 in
  // either case.
  for (QorPathElement* path : {&empty, &single}) {
    SCOPED_TRACE(path->GetSize());
    path->InitToLeafObject();
    EXPECT_EQ(path->GetPosition(), 0);
    EXPECT_EQ(path->NextFatherElement(), nullptr);
  }
  // The same path does give its leaf when read from the leaf element: the cursor starts at 1, and
  // one read takes it to 0.
  single.InitToLeafElement();
  EXPECT_EQ(single.NextFatherElement(), only.Get());
  EXPECT_EQ(single.NextFatherElement(), nullptr);
}
