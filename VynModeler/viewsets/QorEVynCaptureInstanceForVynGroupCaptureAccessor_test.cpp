// The capture instance's facade of its node: how it finds the node through its sheet's manager, what
// it forwards, what it caches, and its removal hook. The instances are grouped on a sheet through the
// sheet's group factory, so that the sheet's manager, its groups and their nodes answer.
#include "viewsets/QorEVynCaptureInstanceForVynGroupCaptureAccessor.h"

#include "VynTestKit.h"

#include "LifeCycleObject.h"
#include "QorIPLMNavInstance.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynGroupCapturePriv.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

bool Same(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }

/// The check lines written by the facade itself (not by the manager or the groups it asks).
int FacadeLines() {
  int count = 0;
  for (const VynCheckLine& line : VynKit::ReadCheckLines())
    if (line.file.find("QorEVynCaptureInstanceForVynGroupCaptureAccessor.cpp") != std::string::npos) ++count;
  return count;
}

class CaptureInstanceFacadeTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_sheet = VynKit::NewSheet();
    m_instance = NewInstance();
    QorOMLog::Clear();
  }
  void TearDown() override {
    m_instance = m_sheet = nullptr;
    VynSessionTest::TearDown();
  }

  /// An instance of a new front-view capture, on the fixture's sheet unless another father is given.
  QorBaseUnknown_var NewInstance(QorBaseUnknown* iFather = nullptr) {
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    VynViewType type = VynFrontView;
    EXPECT_EQ(QorIVynCapture_var(capture)->SetViewType(type), S_OK);
    return VynKit::NewViewInstance(capture, iFather ? iFather : m_sheet.operator->());
  }
  /// A new group of the sheet with the instance as its root, at the offset x.
  QorIVynGroupCapture_var Root(QorBaseUnknown* iInstance, double iX = 0) {
    QorIVynGroupCapture_var group;
    EXPECT_EQ(QorIVynGroupCaptureFactory_var(m_sheet)->CreateGroupCapture(group), S_OK);
    if (group) Add(group, iInstance, nullptr, iX);
    return group;
  }
  static void Add(const QorIVynGroupCapture_var& iGroup, QorBaseUnknown* iInstance, QorBaseUnknown* iFather,
                  double iX = 0) {
    QorIVynCaptureInstance_var added;
    EXPECT_EQ(iGroup->AddCaptureInstance(QorBaseUnknown_var(iInstance), QorBaseUnknown_var(iFather), VynPositioningFree,
                                         iX, 0, added),
              S_OK);
  }
  /// The node of the instance, asked of its group (not of the facade).
  static QorIVynNodeCapture_var NodeIn(const QorIVynGroupCapture_var& iGroup, QorBaseUnknown* iInstance) {
    QorIVynNodeCapture_var node;
    QorIVynGroupCapturePriv_var(iGroup)->FindNodeCapture(QorIVynCaptureInstance_var(iInstance), node);
    return node;
  }
  static std::vector<std::string> InstanceLabels(const QorIVynGroupCapture_var& iGroup) {
    QorListValQorBaseUnknown_var instances;
    EXPECT_EQ(iGroup->GetCaptureInstances(instances), S_OK);
    return VynKit::Labels(instances);
  }
  static QorIVynNodeCapture_var Facade(QorBaseUnknown* iInstance) { return QorIVynNodeCapture_var(iInstance); }
  /// Takes the instance off its PLM father (its sheet) without touching the sheet's lists, or puts it back.
  static void CutFather(QorBaseUnknown* iInstance) { QorPLMComponent::Of(iInstance)->SetFatherLink(nullptr); }
  void RestoreFather(QorBaseUnknown* iInstance) { QorPLMComponent::Of(iInstance)->SetFatherLink(m_sheet); }

  QorBaseUnknown_var m_sheet, m_instance;
};

TEST_F(CaptureInstanceFacadeTest, ACaptureInstanceAnswersBothNodeInterfacesAndTheRemovalHook) {
  QorIVynNodeCapture_var node(m_instance);
  QorIVynGroupCaptureAccessor_var accessor(m_instance);
  LifeCycleObject_var lifeCycle(m_instance);
  ASSERT_TRUE(node && accessor && lifeCycle);
  EXPECT_TRUE(node->IsEqual(accessor));
  // One extension serves both node interfaces: the node the accessor found answers the node
  // interface even once the instance, off its sheet, could find it no more.
  Root(m_instance, 12.5);
  EXPECT_TRUE(accessor->IsInGroupCapture());
  CutFather(m_instance);
  double x = 0;
  EXPECT_EQ(node->GetX(x), S_OK);
  EXPECT_EQ(x, 12.5);
  EXPECT_TRUE(QorOMLog::Errors().empty());  // found once, cached for both
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceOutsideAnyGroupHasNoNode) {
  // The sheet's manager holds a group, of another instance.
  QorBaseUnknown_var other = NewInstance();
  QorIVynGroupCapture_var otherGroup = Root(other);
  QorOMLog::Clear();
  QorIVynNodeCapture_var facade = Facade(m_instance);
  EXPECT_FALSE(facade->IsInGroupCapture());
  EXPECT_FALSE(facade->IsRootNode());
  double x = 99;
  int type = 99;
  QorIVynCaptureInstance_var father(m_instance), instance(m_instance);
  QorBaseUnknown_var fatherNode(m_sheet), nodeCapture(m_sheet);
  EXPECT_EQ(facade->GetX(x), S_FALSE);
  EXPECT_EQ(facade->GetY(x), S_FALSE);
  EXPECT_EQ(facade->GetPositioningType(type), S_FALSE);
  EXPECT_EQ(x, 99);
  EXPECT_EQ(type, 99);
  EXPECT_EQ(facade->SetX(1), S_FALSE);
  EXPECT_EQ(facade->SetY(1), S_FALSE);
  EXPECT_EQ(facade->SetPositioningType(1), S_FALSE);
  EXPECT_EQ(facade->GetFatherCaptureInstance(father), S_FALSE);
  EXPECT_EQ(facade->GetFatherNode(fatherNode), S_FALSE);
  EXPECT_EQ(facade->SetFatherNode(other, true), S_FALSE);
  EXPECT_EQ(facade->GetNodeCapture(nodeCapture), S_FALSE);
  EXPECT_EQ(facade->GetCaptureInstance(instance), S_FALSE);
  EXPECT_FALSE(instance);
  QorIVynGroupCapture_var group(otherGroup);
  EXPECT_EQ(facade->GetGroupCapture(group), E_FAIL);
  EXPECT_FALSE(group);
  QorListValQorBaseUnknown_var children;
  children.Append(other);
  EXPECT_EQ(facade->GetChildNodeCaptures(1, children), S_OK);
  EXPECT_EQ(children.Size(), 0);
  EXPECT_TRUE(facade->IsOnSheet());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // The other instance's node is untouched by all this.
  QorBaseUnknown_var otherFather;
  EXPECT_EQ(Facade(other)->GetFatherNode(otherFather), S_OK);
  EXPECT_FALSE(otherFather);
  // A missing node is never cached: once the instance joins a group, the next question finds its node.
  Add(otherGroup, m_instance, other, 4.0);
  EXPECT_TRUE(facade->IsInGroupCapture());
  EXPECT_EQ(facade->GetFatherCaptureInstance(father), S_OK);
  EXPECT_TRUE(Same(father, other));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceNotOnASheetSearchesNothing) {
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  QorBaseUnknown_var inSet = NewInstance(set);
  // Its capture is grouped on the sheet, through an instance of its own there.
  QorIVynGroupCapture_var group = Root(inSet);
  ASSERT_EQ(InstanceLabels(group).size(), 1u);
  EXPECT_NE(InstanceLabels(group)[0], QorOMRecorder::Label(inSet));
  QorOMLog::Clear();
  QorIVynNodeCapture_var facade(inSet);
  EXPECT_FALSE(facade->IsOnSheet());
  QorIVynSheet_var sheet(m_sheet);
  EXPECT_EQ(facade->GetSheet(sheet), E_FAIL);
  EXPECT_FALSE(sheet);
  EXPECT_FALSE(facade->IsInGroupCapture());
  double x = 0;
  EXPECT_EQ(facade->GetX(x), S_FALSE);
  QorIVynGroupCaptureManager_var manager(m_sheet);
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_FALSE(manager);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, TheSheetIsTheInstancesPLMFather) {
  QorIVynNodeCapture_var facade = Facade(m_instance);
  QorIVynSheet_var sheet;
  EXPECT_EQ(facade->GetSheet(sheet), S_OK);
  EXPECT_TRUE(sheet && sheet->IsEqual(m_sheet));
  QorIVynGroupCaptureManager_var manager;
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_TRUE(manager && manager->IsEqual(m_sheet));
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // An instance without father: its father query fails, so it is neither on a sheet nor has one,
  // and it looks for no node, although it is grouped.
  Root(m_instance);
  QorOMLog::Clear();
  CutFather(m_instance);
  EXPECT_FALSE(facade->IsOnSheet());
  EXPECT_EQ(FacadeLines(), 1);
  const size_t fatherRead = QorOMLog::Errors().size();  // the lines of one failed father query
  EXPECT_EQ(facade->GetSheet(sheet), E_UNEXPECTED);
  EXPECT_FALSE(sheet);
  EXPECT_EQ(FacadeLines(), 2);
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_FALSE(manager);
  const size_t before = QorOMLog::Errors().size();
  EXPECT_FALSE(facade->IsInGroupCapture());
  EXPECT_EQ(FacadeLines(), 3);  // its father query, and nothing asked of the manager
  EXPECT_EQ(QorOMLog::Errors().size(), before + fatherRead);
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceWithoutNavigationIsNotOnASheet) {
  Root(m_instance);  // the sheet's manager holds a group
  auto noNavigation = VynKit::Refusal("PCCMemVYNCaptureInstance", IID_QorIPLMNavInstance);
  QorBaseUnknown_var other = NewInstance();
  QorOMLog::Clear();
  QorIVynNodeCapture_var facade(other);
  EXPECT_FALSE(facade->IsOnSheet());
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  QorIVynSheet_var sheet;
  EXPECT_EQ(facade->GetSheet(sheet), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
  EXPECT_FALSE(facade->IsInGroupCapture());  // logged once more, searched nothing
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 3);
  EXPECT_EQ(FacadeLines(), 3);
  EXPECT_EQ(QorOMLog::Errors().size(), 3u);
}

TEST_F(CaptureInstanceFacadeTest, EveryNodeOperationIsForwardedWithTheCallersArgumentsAndResult) {
  // m_instance is the root; child and other hang under it.
  QorBaseUnknown_var child = NewInstance(), other = NewInstance();
  QorIVynGroupCapture_var group = Root(m_instance);
  Add(group, child, m_instance, 3.0);
  Add(group, other, m_instance, 8.0);
  QorIVynNodeCapture_var rootNode = NodeIn(group, m_instance), node = NodeIn(group, child),
                         otherNode = NodeIn(group, other);
  ASSERT_TRUE(rootNode && node && otherNode);
  QorOMLog::Clear();
  QorIVynNodeCapture_var facade = Facade(child);
  QorIVynGroupCaptureAccessor_var accessor(child);

  // Reads answer what the node answers.
  double value = -1, nodeValue = -2;
  EXPECT_EQ(facade->GetX(value), node->GetX(nodeValue));
  EXPECT_EQ(value, nodeValue);
  EXPECT_EQ(accessor->GetY(value), node->GetY(nodeValue));
  EXPECT_EQ(value, nodeValue);
  int type = -1, nodeType = -2;
  EXPECT_EQ(facade->GetPositioningType(type), node->GetPositioningType(nodeType));
  EXPECT_EQ(type, nodeType);
  QorListValQorBaseUnknown_var children, nodeChildren;
  EXPECT_EQ(Facade(m_instance)->GetChildNodeCaptures(0, children), S_OK);
  EXPECT_EQ(rootNode->GetChildNodeCaptures(0, nodeChildren), S_OK);
  EXPECT_EQ(VynKit::Labels(children), VynKit::Labels(nodeChildren));
  EXPECT_EQ(children.Size(), 2);

  // Writes reach the node with the caller's arguments, and its result comes back unchanged.
  auto fatherOf = [](const QorIVynNodeCapture_var& iNode) {
    QorBaseUnknown_var father;
    iNode->GetFatherNode(father);
    return father;
  };
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT expected;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"SetX", [&] { return facade->SetX(2.5); }, S_OK,
       [&] {
         double x = 0;
         return node->GetX(x) == S_OK && x == 2.5;
       }},
      {"SetY", [&] { return accessor->SetY(-1.25); }, S_OK,
       [&] {
         double y = 0;
         return node->GetY(y) == S_OK && y == -1.25;
       }},
      {"SetPositioningType", [&] { return facade->SetPositioningType(6); }, S_OK,
       [&] {
         int t = 0;
         return node->GetPositioningType(t) == S_OK && t == 6;
       }},
      {"SetFatherNode, kept: a node moves under another", [&] { return Facade(other)->SetFatherNode(child, false); },
       S_OK, [&] { return Same(fatherOf(otherNode), node); }},
      {"SetFatherNode, forced", [&] { return Facade(other)->SetFatherNode(m_instance, true); }, S_OK,
       [&] { return Same(fatherOf(otherNode), rootNode); }},
      {"SetFatherNode, kept: the node refuses to make a hung node a root",
       [&] { return Facade(other)->SetFatherNode(QorBaseUnknown_var(), false); }, E_FAIL,
       [&] { return Same(fatherOf(otherNode), rootNode); }},
      {"SetFatherNode: the node refuses to hang a root under its own child",
       [&] { return Facade(m_instance)->SetFatherNode(child, false); }, E_FAIL, [&] { return !fatherOf(rootNode); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_TRUE(c.done()) << c.what;
  }
  QorIVynGroupCaptureAccessor_var(child)->GetX(value);
  EXPECT_EQ(value, 2.5);

  QorIVynCaptureInstance_var father;
  EXPECT_EQ(facade->GetFatherCaptureInstance(father), S_OK);
  EXPECT_TRUE(Same(father, m_instance));
  QorBaseUnknown_var handle;
  EXPECT_EQ(facade->GetFatherNode(handle), S_OK);
  EXPECT_TRUE(Same(handle, rootNode));
  EXPECT_EQ(facade->GetNodeCapture(handle), S_OK);
  EXPECT_TRUE(Same(handle, node));  // the node gives its own feature
  EXPECT_TRUE(Facade(m_instance)->IsRootNode());
  EXPECT_FALSE(facade->IsRootNode());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, TheNodeIsCachedUntilResetCache) {
  QorIVynGroupCapture_var group = Root(m_instance, 12.5);
  QorIVynNodeCapture_var facade = Facade(m_instance);
  EXPECT_TRUE(facade->IsInGroupCapture());  // finds and keeps the node
  // Off its sheet the instance could find the node no more: the kept one answers.
  CutFather(m_instance);
  double x = 0;
  EXPECT_EQ(facade->GetX(x), S_OK);
  EXPECT_EQ(x, 12.5);
  EXPECT_TRUE(facade->IsInGroupCapture());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // The group is not kept: it is asked of the sheet's manager, which the instance no longer reaches.
  QorIVynGroupCapture_var found(group);
  EXPECT_EQ(facade->GetGroupCapture(found), E_UNEXPECTED);
  EXPECT_FALSE(found);
  // After ResetCache the next operation looks the node up again: off the sheet, it finds none.
  EXPECT_EQ(facade->ResetCache(0), S_OK);
  x = 0;
  EXPECT_EQ(facade->GetX(x), S_FALSE);
  EXPECT_EQ(x, 0);
  // Back on the sheet it finds the node, which was not told: it still links the instance.
  RestoreFather(m_instance);
  QorOMLog::Clear();
  EXPECT_EQ(facade->GetX(x), S_OK);
  EXPECT_EQ(x, 12.5);
  EXPECT_EQ(facade->GetGroupCapture(found), S_OK);
  EXPECT_TRUE(Same(found, group));
  // A node that is gone is looked up again: taken out and put back, the instance answers its new node.
  EXPECT_EQ(group->RemoveCaptureInstance(m_instance), S_OK);
  EXPECT_FALSE(facade->IsInGroupCapture());
  Add(group, m_instance, nullptr, -3.0);
  EXPECT_EQ(facade->GetX(x), S_OK);
  EXPECT_EQ(x, -3.0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, WhatTheGroupLookupCannotTellEndsWithoutNode) {
  QorIVynGroupCapture_var held = Root(m_instance);  // the sheet's manager holds a group
  struct Case {
    const char* what;
    std::function<QorBaseUnknown_var(VynKit::Doubles&)> arrange;  // the instance
    HRESULT groupResult;
    int lines;  // the facade's own check lines at each lookup
  };
  const Case cases[] = {
      {"no group", [this](VynKit::Doubles&) { return NewInstance(); }, E_FAIL, 0},
      {"the search fails: the manager cannot tell the instance's capture",
       [this](VynKit::Doubles& ioDoubles) {
         ioDoubles.Refuse("PCCMemVYNCaptureInstance", IID_QorIVynPLMInstance);
         return NewInstance();
       },
       E_UNEXPECTED, 1},
      {"the group has no private side",
       [this](VynKit::Doubles& ioDoubles) {
         ioDoubles.Refuse("VynGroupViewSet", IID_QorIVynGroupCapturePriv);
         QorBaseUnknown_var instance = NewInstance();
         Root(instance);
         return instance;
       },
       S_OK, 0},
  };
  for (const Case& c : cases) {
    VynKit::Doubles doubles;
    QorBaseUnknown_var instance = c.arrange(doubles);
    QorIVynNodeCapture_var facade(instance);
    QorOMLog::Clear();
    QorIVynGroupCapture_var group(held);
    EXPECT_EQ(facade->GetGroupCapture(group), c.groupResult) << c.what;
    EXPECT_EQ(bool(group), c.groupResult == S_OK) << c.what;
    EXPECT_EQ(FacadeLines(), c.lines) << c.what;
    QorOMLog::Clear();
    double x = 0;
    EXPECT_EQ(facade->GetX(x), S_FALSE) << c.what;
    EXPECT_FALSE(facade->IsInGroupCapture()) << c.what;
    EXPECT_EQ(FacadeLines(), 2 * c.lines) << c.what;  // its check at each lookup
  }
}

TEST_F(CaptureInstanceFacadeTest, ASheetWithoutManagerIsUnexpected) {
  auto noManager = VynKit::Refusal("PCCMemVYNSheet", IID_QorIVynGroupCaptureManager);
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var instance = NewInstance(sheet);
  QorOMLog::Clear();
  QorIVynNodeCapture_var facade(instance);
  QorIVynGroupCapture_var group;
  EXPECT_EQ(facade->GetGroupCapture(group), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  QorIVynGroupCaptureManager_var manager(sheet);
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_FALSE(manager);
}

TEST_F(CaptureInstanceFacadeTest, TheCaptureInstanceOfAGroupedInstanceIsTheInstanceItself) {
  QorBaseUnknown_var other = NewInstance();
  QorIVynGroupCapture_var group = Root(other);
  Add(group, m_instance, other);
  QorIVynCaptureInstance_var result(other);
  EXPECT_EQ(Facade(m_instance)->GetCaptureInstance(result), S_OK);
  EXPECT_TRUE(Same(result, m_instance));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, ACaptureInstanceLinksNoOtherInstance) {
  QorIVynGroupCapture_var group = Root(m_instance);
  QorIVynNodeCapture_var facade = Facade(m_instance);
  QorBaseUnknown_var other = NewInstance();
  EXPECT_EQ(facade->SetCaptureInstance(other), E_FAIL);
  EXPECT_EQ(facade->SetCaptureInstance(m_instance), E_FAIL);
  EXPECT_EQ(facade->SetCaptureInstance(nullptr), E_FAIL);
  // Its node still links it, and no other.
  QorIVynCaptureInstance_var linked;
  EXPECT_EQ(NodeIn(group, m_instance)->GetCaptureInstance(linked), S_OK);
  EXPECT_TRUE(Same(linked, m_instance));
  EXPECT_FALSE(Facade(other)->IsInGroupCapture());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, RemovalWithFlagZeroTakesAGroupedInstanceOutOfItsGroup) {
  QorIVynGroupCapture_var group = Root(m_instance);
  const std::string root = QorOMRecorder::Label(m_instance);
  struct Case {
    const char* what;
    bool inGroup;
    int flag;
    bool staysInGroup;
  };
  const Case cases[] = {
      {"in a group, flag 0", true, 0, false},
      {"in a group, flag 1", true, 1, true},
      {"outside any group, flag 0", false, 0, false},
  };
  for (const Case& c : cases) {
    QorBaseUnknown_var instance = NewInstance();
    if (c.inGroup) Add(group, instance, m_instance);
    EXPECT_EQ(LifeCycleObject_var(instance)->Remove(c.flag), S_OK) << c.what;
    EXPECT_EQ(bool(Facade(instance)->IsInGroupCapture()), c.staysInGroup) << c.what;
    std::vector<std::string> expected = {root};
    if (c.staysInGroup) expected.push_back(QorOMRecorder::Label(instance));
    EXPECT_EQ(InstanceLabels(group), expected) << c.what;
    if (c.staysInGroup) EXPECT_EQ(group->RemoveCaptureInstance(instance), S_OK) << c.what;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

}  // namespace
