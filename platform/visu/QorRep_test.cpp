// The box a 3D bag keeps: made once while every child's box is tracked, and forgotten by the bag and
// each bag above it whenever a child is added or removed, a matrix is set or a bag below is emptied.
#include "Qor3DRep.h"

#include "QorOMSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/// A representation handed out with its creation reference, released at the end of the scope.
template <class R>
struct Held {
  R* rep;
  explicit Held(R* iRep) : rep(iRep) {}
  ~Held() {
    if (rep) rep->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  R* operator->() const { return rep; }
  operator R*() const { return rep; }
};

/// A representation of another library measuring a box of its own: tracked or not as told, and
/// counting how often it is measured.
class MeasuredRep : public Qor3DRep {
 public:
  MeasuredRep(const Qor3DBoundingBox& iBox, bool iTracked) : m_box(iBox), m_tracked(iTracked) {}
  Qor3DBoundingBox GetBoundingBox() const override {
    ++m_measures;
    return m_box;
  }
  bool HasTrackedBox() const override { return m_tracked; }
  /// A change the bags above are not told of (allowed only to an untracked representation).
  void SetBox(const Qor3DBoundingBox& iBox) { m_box = iBox; }
  int Measures() const { return m_measures; }

 private:
  Qor3DBoundingBox m_box;
  bool m_tracked;
  mutable int m_measures = 0;
};

Qor3DPolylineRep* Segment(const QorMathPoint& iFrom, const QorMathPoint& iTo) {
  return Qor3DPolylineRep::CreateRep({iFrom, iTo}, false);
}

/// The box measured afresh, walking every bag below without using what any of them kept.
Qor3DBoundingBox Fresh(const Qor3DRep* iRep) {
  if (auto* bag = dynamic_cast<const Qor3DBagRep*>(iRep)) {
    Qor3DBoundingBox box;
    for (int i = 1; i <= bag->GetChildCount(); ++i) box.Add(Fresh(static_cast<const Qor3DRep*>(bag->GetChild(i))));
    return box.Transformed(bag->GetMatrix());
  }
  return iRep->GetBoundingBox();
}

class BagBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_reps = QorRep::LiveReps();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(QorRep::LiveReps(), m_reps) << "representations leaked";
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_reps = 0;
  long m_live = 0;
};

}  // namespace

TEST_F(BagBoxTest, EveryChangeBelowReachesTheBoxesOfEveryBagAbove) {
  // top -> middle -> leaf -> segment, and a shared bag held both by the leaf and by a second top.
  struct Tree {
    Held<Qor3DBagRep> top{Qor3DBagRep::CreateRep()};
    Held<Qor3DBagRep> other{Qor3DBagRep::CreateRep()};
    Held<Qor3DBagRep> middle{Qor3DBagRep::CreateRep()};
    Held<Qor3DBagRep> leaf{Qor3DBagRep::CreateRep()};
    Held<Qor3DBagRep> shared{Qor3DBagRep::CreateRep()};
    Held<Qor3DPolylineRep> segment{Segment({0, 0, 0}, {1, 1, 1})};
    Held<Qor3DPolylineRep> far{Segment({50, 60, 70}, {51, 61, 71})};
    Held<Qor3DPolylineRep> sharedSegment{Segment({-2, -2, -2}, {-1, -1, -1})};
    Tree() {
      top->AddChild(middle);
      middle->AddChild(leaf);
      leaf->AddChild(segment);
      leaf->AddChild(shared);
      other->AddChild(shared);
      shared->AddChild(sharedSegment);
      middle->SetMatrix(QorMathTransformation::Translation(QorMathVector(10, 0, 0)));
    }
  };
  struct Case {
    const char* change;
    std::function<void(Tree&)> apply;
  } cases[] = {
      {"a child added to the leaf", [](Tree& t) { t.leaf->AddChild(t.far); }},
      {"a child removed from the leaf", [](Tree& t) { t.leaf->RemoveChild(t.segment); }},
      {"the leaf emptied", [](Tree& t) { t.leaf->RemoveAllChildren(); }},
      {"the leaf destroyed while the middle holds it",
       [](Tree& t) {
         t.leaf->AddRef();  // Destroy drops one reference: the one taken here
         t.leaf->Destroy();
       }},
      {"the middle's matrix set",
       [](Tree& t) {
         t.middle->SetMatrix(QorMathTransformation::Translation({0, 5, 0}));
       }},
      {"the leaf's matrix set",
       [](Tree& t) {
         t.leaf->SetMatrix(QorMathTransformation::Translation({0, 0, -3}));
       }},
      {"a child added to the shared bag", [](Tree& t) { t.shared->AddChild(t.far); }},
      {"the shared bag's matrix set",
       [](Tree& t) {
         t.shared->SetMatrix(QorMathTransformation::Translation({-100, 0, 0}));
       }},
      {"the middle taken out of the top", [](Tree& t) { t.top->RemoveChild(t.middle); }},
      {"a bag that measured nothing yet filled",
       [](Tree& t) {
         Held<Qor3DBagRep> fresh(Qor3DBagRep::CreateRep());
         t.leaf->AddChild(fresh);
         fresh->AddChild(t.far);
       }},
  };
  for (const Case& c : cases) {
    Tree tree;
    // Measured twice: the second answer is the kept box.
    const Qor3DBoundingBox topBefore = tree.top->GetBoundingBox();
    EXPECT_EQ(tree.top->GetBoundingBox(), topBefore) << c.change;
    const Qor3DBoundingBox otherBefore = tree.other->GetBoundingBox();
    EXPECT_TRUE(tree.top->HasTrackedBox()) << c.change;
    c.apply(tree);
    for (Qor3DBagRep* bag : {tree.top.rep, tree.other.rep, tree.middle.rep, tree.leaf.rep, tree.shared.rep})
      EXPECT_EQ(bag->GetBoundingBox(), Fresh(bag)) << c.change;
    EXPECT_FALSE(tree.top->GetBoundingBox() == topBefore && tree.other->GetBoundingBox() == otherBefore)
        << c.change << ": the change should move a box";
  }
}

TEST_F(BagBoxTest, ABagMeasuresItsChildrenOnceUntilSomethingBelowChanges) {
  Held<Qor3DBagRep> top(Qor3DBagRep::CreateRep());
  Held<Qor3DBagRep> inner(Qor3DBagRep::CreateRep());
  auto* measured = new MeasuredRep(Qor3DBoundingBox({0, 0, 0}, {1, 2, 3}), true);
  Held<Qor3DRep> held(measured);
  top->AddChild(inner);
  inner->AddChild(measured);
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({0, 0, 0}, {1, 2, 3}));
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({0, 0, 0}, {1, 2, 3}));
  EXPECT_EQ(measured->Measures(), 1);
  inner->SetMatrix(QorMathTransformation::Translation({1, 0, 0}));
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({1, 0, 0}, {2, 2, 3}));
  EXPECT_EQ(measured->Measures(), 2);
  // Adding a child that is there already changes nothing and keeps the box.
  EXPECT_EQ(inner->AddChild(measured), S_FALSE);
  top->GetBoundingBox();
  EXPECT_EQ(measured->Measures(), 2);
}

TEST_F(BagBoxTest, ABagOverAChildWhoseBoxIsNotTrackedMeasuresItEachTime) {
  Held<Qor3DBagRep> top(Qor3DBagRep::CreateRep());
  Held<Qor3DBagRep> inner(Qor3DBagRep::CreateRep());
  Held<Qor3DPolylineRep> segment(Segment({0, 0, 0}, {1, 1, 1}));
  auto* measured = new MeasuredRep(Qor3DBoundingBox({0, 0, 0}, {1, 1, 1}), false);
  Held<Qor3DRep> held(measured);
  top->AddChild(inner);
  inner->AddChild(segment);
  inner->AddChild(measured);
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({0, 0, 0}, {1, 1, 1}));
  EXPECT_FALSE(top->HasTrackedBox());
  measured->SetBox(Qor3DBoundingBox({0, 0, 0}, {4, 4, 4}));
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({0, 0, 0}, {4, 4, 4}));
  // Once the untracked child leaves, the bags keep their boxes again.
  inner->RemoveChild(measured);
  EXPECT_EQ(top->GetBoundingBox(), Qor3DBoundingBox({0, 0, 0}, {1, 1, 1}));
  EXPECT_TRUE(top->HasTrackedBox());
  const int measures = measured->Measures();
  top->GetBoundingBox();
  EXPECT_EQ(measured->Measures(), measures);
}
