// The capture instance's facade of its node: how it finds the node through the sheet's manager, what it
// forwards, what it caches, and its removal hook. The manager, the groups and the nodes are stood in
// here, so that each case sets what they answer and sees what they are asked.
#include "viewsets/QorEVynCaptureInstanceForVynGroupCaptureAccessor.h"

#include "VynTestKit.h"

#include "LifeCycleObject.h"
#include "QorIPLMNavInstance.h"
#include "QorIVynCaptureInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynGroupCapturePriv.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the stand-ins answer, and what they were asked (in order).
struct StandIns {
  HRESULT findGroupsResult = S_OK;
  QorListValQorBaseUnknown_var groupsFound;  // appended by FindGroupCapture
  bool groupAnswersPriv = true;
  HRESULT findNodeResult = S_OK;
  QorBaseUnknown_WR nodeFound;
  HRESULT nodeResult = S_OK;       // what every forwarded node operation answers
  QorBaseUnknown_WR nodeInstance;  // the instance the node links
  bool sheetAnswersManager = true;
  std::vector<std::string> calls;
};
StandIns& Stand() {
  static StandIns s;
  return s;
}
void Called(const std::string& iCall) { Stand().calls.push_back(iCall); }
std::string Name(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

}  // namespace

class F2AccessorTestManager : public QorIVynGroupCaptureManager {
  QOR_DECLARE_CLASS(F2AccessorTestManager)
 public:
  HRESULT FindGroupCapture(const QorBaseUnknown_var& iObject, QorListValQorBaseUnknown_var& ioGroups) override {
    Called("FindGroupCapture(" + Name(iObject) + ")");
    ioGroups.Append(Stand().groupsFound);
    return Stand().findGroupsResult;
  }
  HRESULT GetGroupCaptures(QorListValQorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GroupCaptureInstance(const QorBaseUnknown_var&, double, QorIVynGroupCapture_var&) override {
    return E_NOTIMPL;
  }
  HRESULT GroupCaptureInstances(QorListValQorBaseUnknown_var, double, QorIVynGroupCapture_var&) override {
    return E_NOTIMPL;
  }
  HRESULT ReleaseCache(QorBaseUnknown_var) override { return E_NOTIMPL; }
  HRESULT ResetCache() override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(F2AccessorTestManager, TypeOfClass_StatelessExtension, QorIVynGroupCaptureManager, "F2AccessorNone")

class F2AccessorTestGroup : public QorIVynGroupCapture {
  QOR_DECLARE_CLASS(F2AccessorTestGroup)
 public:
  HRESULT AddCaptureInstance(const QorBaseUnknown_var&, const QorBaseUnknown_var&, int, double, double,
                             QorIVynCaptureInstance_var&) override {
    return E_NOTIMPL;
  }
  HRESULT AddCaptureInstanceToRoot(const QorBaseUnknown_var&, QorIVynCaptureInstance_var&) override {
    return E_NOTIMPL;
  }
  HRESULT GetCaptureInstances(QorListValQorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT RemoveCaptureInstance(const QorBaseUnknown_var& iObject) override {
    Called("RemoveCaptureInstance(" + Name(iObject) + ")");
    return S_OK;
  }
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var&) override { return E_NOTIMPL; }
  HRESULT GetRootNodeCapture(QorIVynNodeCapture_var&) { return E_NOTIMPL; }
  HRESULT FindNodeCapture(const QorIVynCaptureInstance_var& iInstance, QorIVynNodeCapture_var& oNode) {
    Called("FindNodeCapture(" + Name(iInstance) + ")");
    oNode = QorIVynNodeCapture_var(Stand().nodeFound.Get());
    return Stand().findNodeResult;
  }
};
QOR_IMPLEMENT_CLASS(F2AccessorTestGroup, TypeOfClass_StatelessExtension, QorIVynGroupCapture, "F2AccessorNone")
QOR_OM_DEFINE_TIE(QorIVynGroupCapturePriv, F2AccessorTestGroup, TypeOfClass_LinkedTie)

// A node that records each call with its arguments and answers Stand().nodeResult.
class F2AccessorTestNode : public QorIVynNodeCapture {
  QOR_DECLARE_CLASS(F2AccessorTestNode)
 public:
  unsigned char IsRootNode() override {
    Called("IsRootNode");
    return 1;
  }
  unsigned char IsInGroupCapture() override {
    Called("IsInGroupCapture");
    return 1;
  }
  HRESULT GetFatherCaptureInstance(QorIVynCaptureInstance_var& oFather) override {
    Called("GetFatherCaptureInstance");
    oFather = QorIVynCaptureInstance_var(Stand().nodeInstance.Get());
    return Stand().nodeResult;
  }
  HRESULT GetChildNodeCaptures(int, QorListValQorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetX(double& oX) override {
    Called("GetX");
    oX = 12.5;
    return Stand().nodeResult;
  }
  HRESULT GetY(double& oY) override {
    Called("GetY");
    oY = -4.0;
    return Stand().nodeResult;
  }
  HRESULT GetPositioningType(int& oType) override {
    Called("GetPositioningType");
    oType = 3;
    return Stand().nodeResult;
  }
  HRESULT SetX(double iX) override {
    Called("SetX(" + std::to_string(iX) + ")");
    return Stand().nodeResult;
  }
  HRESULT SetY(double iY) override {
    Called("SetY(" + std::to_string(iY) + ")");
    return Stand().nodeResult;
  }
  HRESULT SetPositioningType(int iType) override {
    Called("SetPositioningType(" + std::to_string(iType) + ")");
    return Stand().nodeResult;
  }
  HRESULT GetGroupCapture(QorIVynGroupCapture_var&) override { return E_NOTIMPL; }
  HRESULT GetCaptureInstance(QorIVynCaptureInstance_var& oInstance) override {
    Called("GetCaptureInstance");
    oInstance = QorIVynCaptureInstance_var(Stand().nodeInstance.Get());
    return Stand().nodeResult;
  }
  HRESULT SetCaptureInstance(const QorBaseUnknown_var&) override {
    Called("SetCaptureInstance");
    return S_OK;
  }
  HRESULT GetFatherNode(QorBaseUnknown_var& oFather) override {
    Called("GetFatherNode");
    oFather = Stand().nodeInstance.Get();
    return Stand().nodeResult;
  }
  HRESULT SetFatherNode(const QorBaseUnknown_var& iFather, bool iForce) override {
    Called("SetFatherNode(" + Name(iFather) + ", " + (iForce ? "force" : "keep") + ")");
    return Stand().nodeResult;
  }
  HRESULT ResetCache(int) override {
    Called("ResetCache");
    return S_OK;
  }
  HRESULT GetNodeCapture(QorBaseUnknown_var& oNode) override {
    Called("GetNodeCapture");
    oNode = GetImpl();
    return Stand().nodeResult;
  }
  unsigned char IsOnSheet() override { return 1; }
  HRESULT GetSheet(QorIVynSheet_var&) override { return E_NOTIMPL; }
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var&) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(F2AccessorTestNode, TypeOfClass_StatelessExtension, QorIVynNodeCapture, "F2AccessorNone")

namespace {

QorBaseUnknown* CreateManager(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!Stand().sheetAnswersManager) return nullptr;
  return ToCreateBOA(iObject, iOuter, F2AccessorTestManager::MetaObject(), IID_QorIVynGroupCaptureManager,
                     &F2AccessorTestManager::CreateItself);
}
QorBaseUnknown* CreateGroupPriv(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!Stand().groupAnswersPriv) return nullptr;
  return CreateTIEQorIVynGroupCapturePrivF2AccessorTestGroup(iObject, iOuter);
}
class CaptureInstanceFacadeTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    Double("PCCMemVYNSheet", IID_QorIVynGroupCaptureManager, &CreateManager);
    Double("F2AccessorGroup", IID_QorIVynGroupCapture, &VynKit::CreateDouble<QorIVynGroupCapture, F2AccessorTestGroup>);
    Double("F2AccessorGroup", IID_QorIVynGroupCapturePriv, &CreateGroupPriv);
    Double("F2AccessorNode", IID_QorIVynNodeCapture, &VynKit::CreateDouble<QorIVynNodeCapture, F2AccessorTestNode>);
    m_sheet = VynKit::NewSheet();
    m_capture = VynKit::NewView("VYNCapture");
    m_instance = VynKit::NewViewInstance(m_capture, m_sheet);
    m_group = Session().CreateForeign("F2AccessorGroup", "Group");
    m_node = Session().CreateForeign("F2AccessorNode", "Node");
    QorOMLog::Clear();
  }
  void TearDown() override {
    m_node = m_group = m_instance = m_capture = m_sheet = nullptr;
    Stand() = StandIns();
    m_doubles.Clear();
    VynSessionTest::TearDown();
  }
  void Double(const char* iLateType, const IID& iIID, QorOMCreator iCreator) {
    m_doubles.Add(iLateType, iIID, iCreator);
  }
  // The manager finds the group, whose node is the stood-in node linking the instance.
  void PutInGroup() {
    Stand().groupsFound.Append(m_group);
    Stand().nodeFound = m_node;
    Stand().nodeInstance = m_instance;
  }
  QorIVynNodeCapture_var Facade() { return QorIVynNodeCapture_var(m_instance); }
  std::vector<std::string> Calls() { return std::exchange(Stand().calls, {}); }

  VynKit::Doubles m_doubles;
  QorBaseUnknown_var m_sheet, m_capture, m_instance, m_group, m_node;
};

TEST_F(CaptureInstanceFacadeTest, ACaptureInstanceAnswersBothNodeInterfacesAndTheRemovalHook) {
  QorIVynNodeCapture_var node(m_instance);
  QorIVynGroupCaptureAccessor_var accessor(m_instance);
  LifeCycleObject_var lifeCycle(m_instance);
  ASSERT_TRUE(node && accessor && lifeCycle);
  EXPECT_TRUE(node->IsEqual(accessor));
  // One extension serves both node interfaces.
  PutInGroup();
  EXPECT_TRUE(accessor->IsInGroupCapture());
  Calls();
  double x = 0;
  EXPECT_EQ(node->GetX(x), S_OK);
  EXPECT_EQ(Calls(), std::vector<std::string>{"GetX"});  // found once, cached for both
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceOutsideAnyGroupHasNoNode) {
  QorIVynNodeCapture_var facade = Facade();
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
  EXPECT_EQ(facade->SetFatherNode(m_node, true), S_FALSE);
  EXPECT_EQ(facade->GetNodeCapture(nodeCapture), S_FALSE);
  EXPECT_EQ(facade->GetCaptureInstance(instance), S_FALSE);
  EXPECT_FALSE(instance);
  QorIVynGroupCapture_var group(m_group);
  EXPECT_EQ(facade->GetGroupCapture(group), E_FAIL);
  EXPECT_FALSE(group);
  QorListValQorBaseUnknown_var children;
  children.Append(m_node);
  EXPECT_EQ(facade->GetChildNodeCaptures(1, children), S_OK);
  EXPECT_EQ(children.Size(), 0);
  EXPECT_TRUE(facade->IsOnSheet());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A missing node is never cached: every question asks the manager again.
  std::vector<std::string> calls = Calls();
  EXPECT_EQ(static_cast<int>(calls.size()), 15);
  for (const std::string& call : calls) EXPECT_EQ(call, "FindGroupCapture(" + Name(m_instance) + ")");
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceNotOnASheetSearchesNothing) {
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  QorBaseUnknown_var inSet = VynKit::NewViewInstance(m_capture, set);
  PutInGroup();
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
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, TheSheetIsTheInstancesPLMFather) {
  QorIVynNodeCapture_var facade = Facade();
  QorIVynSheet_var sheet;
  EXPECT_EQ(facade->GetSheet(sheet), S_OK);
  EXPECT_TRUE(sheet && sheet->IsEqual(m_sheet));
  QorIVynGroupCaptureManager_var manager;
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_TRUE(manager && manager->IsEqual(m_sheet));

  EXPECT_TRUE(QorOMLog::Errors().empty());

  // An instance without father: its father query fails, so it is neither on a sheet nor has one.
  QorPLMComponent::Of(m_instance)->SetFatherLink(nullptr);
  auto ownLines = [] {
    int count = 0;
    for (const std::string& line : QorOMLog::Errors())
      if (line.find("QorEVynCaptureInstanceForVynGroupCaptureAccessor.cpp") != std::string::npos) ++count;
    return count;
  };
  EXPECT_FALSE(facade->IsOnSheet());
  EXPECT_EQ(ownLines(), 1);
  EXPECT_EQ(facade->GetSheet(sheet), E_UNEXPECTED);
  EXPECT_FALSE(sheet);
  EXPECT_EQ(ownLines(), 2);
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_FALSE(manager);
  EXPECT_FALSE(facade->IsInGroupCapture());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(CaptureInstanceFacadeTest, AnInstanceWithoutNavigationIsNotOnASheet) {
  auto noNavigation = VynKit::Refusal("PCCMemVYNCaptureInstance", IID_QorIPLMNavInstance);
  QorBaseUnknown_var other = VynKit::NewViewInstance(m_capture, m_sheet);
  PutInGroup();
  QorIVynNodeCapture_var facade(other);
  EXPECT_FALSE(facade->IsOnSheet());
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  QorIVynSheet_var sheet;
  EXPECT_EQ(facade->GetSheet(sheet), E_UNEXPECTED);
  EXPECT_EQ(QorOMLog::Errors().size(), 2u);
  EXPECT_FALSE(facade->IsInGroupCapture());  // logged once more, searched nothing
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 3);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(CaptureInstanceFacadeTest, EveryNodeOperationIsForwardedWithTheCallersArgumentsAndResult) {
  PutInGroup();
  Stand().nodeResult = 7;  // a success code of the node's own, handed back unchanged
  QorIVynNodeCapture_var facade = Facade();
  QorIVynGroupCaptureAccessor_var accessor(m_instance);
  double value = 0;
  int type = 0;
  QorIVynCaptureInstance_var father;
  QorBaseUnknown_var handle;
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    std::string recorded;
  };
  const Case cases[] = {
      {"GetX", [&] { return facade->GetX(value); }, "GetX"},
      {"GetY", [&] { return accessor->GetY(value); }, "GetY"},
      {"GetPositioningType", [&] { return facade->GetPositioningType(type); }, "GetPositioningType"},
      {"SetX", [&] { return facade->SetX(2.5); }, "SetX(2.500000)"},
      {"SetY", [&] { return accessor->SetY(-1.25); }, "SetY(-1.250000)"},
      {"SetPositioningType", [&] { return facade->SetPositioningType(6); }, "SetPositioningType(6)"},
      {"GetFatherCaptureInstance", [&] { return facade->GetFatherCaptureInstance(father); },
       "GetFatherCaptureInstance"},
      {"GetFatherNode", [&] { return facade->GetFatherNode(handle); }, "GetFatherNode"},
      {"SetFatherNode", [&] { return facade->SetFatherNode(m_group, false); }, "SetFatherNode(Group, keep)"},
      {"GetNodeCapture", [&] { return facade->GetNodeCapture(handle); }, "GetNodeCapture"},
  };
  facade->IsInGroupCapture();  // finds and caches the node
  Calls();
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), 7) << c.what;
    EXPECT_EQ(Calls(), std::vector<std::string>{c.recorded}) << c.what;
  }
  QorIVynGroupCaptureAccessor_var(m_instance)->GetX(value);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(type, 3);
  EXPECT_TRUE(father && father->IsEqual(m_instance));
  EXPECT_TRUE(handle && handle->IsEqual(m_node));  // the node gives its own feature
  EXPECT_TRUE(facade->IsRootNode());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, TheNodeIsCachedUntilResetCache) {
  PutInGroup();
  QorIVynNodeCapture_var facade = Facade();
  const std::vector<std::string> search = {"FindGroupCapture(" + Name(m_instance) + ")",
                                           "FindNodeCapture(" + Name(m_instance) + ")"};
  EXPECT_TRUE(facade->IsInGroupCapture());
  EXPECT_EQ(Calls(), search);
  double x = 0;
  facade->GetX(x);
  EXPECT_TRUE(facade->IsInGroupCapture());
  EXPECT_EQ(Calls(), std::vector<std::string>{"GetX"});
  // The group is not cached.
  QorIVynGroupCapture_var group;
  EXPECT_EQ(facade->GetGroupCapture(group), S_OK);
  EXPECT_TRUE(group && group->IsEqual(m_group));
  EXPECT_EQ(Calls(), std::vector<std::string>{search[0]});
  // After ResetCache the next operation finds the node again; the node itself is not told.
  EXPECT_EQ(facade->ResetCache(0), S_OK);
  EXPECT_TRUE(Calls().empty());
  facade->GetX(x);
  EXPECT_EQ(Calls(), (std::vector<std::string>{search[0], search[1], "GetX"}));
  // A node that is gone is looked up again.
  EXPECT_EQ(Session().Delete(m_node), S_OK);
  m_node = nullptr;
  Stand().findNodeResult = S_FALSE;
  EXPECT_EQ(facade->GetX(x), E_UNEXPECTED);
  EXPECT_EQ(Calls(), search);
}

TEST_F(CaptureInstanceFacadeTest, WhatTheGroupLookupCannotTellEndsWithoutNode) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    HRESULT groupResult;
    size_t lines;
  };
  const Case cases[] = {
      {"no group", [] {}, E_FAIL, 0},
      {"two groups",
       [this] {
         Stand().groupsFound.Append(m_group);
         Stand().groupsFound.Append(m_group);
       },
       E_FAIL, 0},
      {"the search fails",
       [this] {
         PutInGroup();
         Stand().findGroupsResult = E_FAIL;
       },
       E_UNEXPECTED, 1},
      {"the group is no group", [this] { Stand().groupsFound.Append(m_node); }, E_UNEXPECTED, 1},
      {"the group has no private side",
       [this] {
         PutInGroup();
         Stand().groupAnswersPriv = false;
       },
       S_OK, 0},
  };
  for (const Case& c : cases) {
    Stand() = StandIns();
    c.arrange();
    QorBaseUnknown_var instance = VynKit::NewViewInstance(VynKit::NewView("VYNCapture"), m_sheet);
    QorIVynNodeCapture_var facade(instance);
    QorOMLog::Clear();
    QorIVynGroupCapture_var group;
    EXPECT_EQ(facade->GetGroupCapture(group), c.groupResult) << c.what;
    EXPECT_EQ(QorOMLog::Errors().size(), c.lines) << c.what;
    QorOMLog::Clear();
    double x = 0;
    EXPECT_EQ(facade->GetX(x), S_FALSE) << c.what;
    EXPECT_FALSE(facade->IsInGroupCapture()) << c.what;
    EXPECT_EQ(QorOMLog::Errors().size(), 2 * c.lines) << c.what;  // the group's check at each lookup
  }
}

TEST_F(CaptureInstanceFacadeTest, ASheetWithoutManagerIsUnexpected) {
  Stand().sheetAnswersManager = false;
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var instance = VynKit::NewViewInstance(m_capture, sheet);
  QorIVynNodeCapture_var facade(instance);
  QorIVynGroupCapture_var group;
  EXPECT_EQ(facade->GetGroupCapture(group), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  QorIVynGroupCaptureManager_var manager(sheet);
  EXPECT_EQ(facade->GetGroupCaptureManager(manager), S_OK);
  EXPECT_FALSE(manager);
}

TEST_F(CaptureInstanceFacadeTest, AGroupThatCannotGiveTheNodeMakesEveryForwardUnexpected) {
  struct Case {
    const char* what;
    HRESULT findNode;
    bool giveNode;
  };
  const Case cases[] = {{"the node search fails", E_FAIL, true},
                        {"the group finds no node", S_FALSE, false},
                        {"a success without node", S_OK, false}};
  for (const Case& c : cases) {
    Stand() = StandIns();
    PutInGroup();
    Stand().findNodeResult = c.findNode;
    if (!c.giveNode) Stand().nodeFound = nullptr;
    QorBaseUnknown_var instance = VynKit::NewViewInstance(VynKit::NewView("VYNCapture"), m_sheet);
    Stand().nodeInstance = instance;
    QorIVynNodeCapture_var facade(instance);
    QorOMLog::Clear();
    double x = 5;
    EXPECT_EQ(facade->GetX(x), E_UNEXPECTED) << c.what;
    EXPECT_EQ(x, 5) << c.what;
    EXPECT_EQ(QorOMLog::Errors().size(), 2u) << c.what;  // the lookup's check and the forward's
    EXPECT_FALSE(facade->IsRootNode()) << c.what;
    EXPECT_FALSE(facade->IsInGroupCapture()) << c.what;
    QorIVynCaptureInstance_var linked(instance);
    EXPECT_EQ(facade->GetCaptureInstance(linked), E_UNEXPECTED) << c.what;
    EXPECT_FALSE(linked) << c.what;
    QorListValQorBaseUnknown_var children;
    EXPECT_EQ(facade->GetChildNodeCaptures(0, children), E_UNEXPECTED) << c.what;
    EXPECT_EQ(VynKit::CheckLines(VynKit::kBoolFalse), 10) << c.what;
  }
}

TEST_F(CaptureInstanceFacadeTest, TheCaptureInstanceIsTheInstanceItselfOnlyWhenItsNodeLinksIt) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    HRESULT expected;
  };
  QorBaseUnknown_var other = VynKit::NewViewInstance(VynKit::NewView("VYNCapture"), m_sheet);
  const Case cases[] = {
      {"the node links the instance", [] {}, S_OK},
      {"the node links another instance", [&] { Stand().nodeInstance = other; }, E_FAIL},
      {"the node links none", [] { Stand().nodeInstance = nullptr; }, E_FAIL},
      {"the node's read fails", [] { Stand().nodeResult = E_FAIL; }, E_FAIL},
  };
  for (const Case& c : cases) {
    Stand() = StandIns();
    QorBaseUnknown_var instance = VynKit::NewViewInstance(VynKit::NewView("VYNCapture"), m_sheet);
    QorBaseUnknown_var node = Session().CreateForeign("F2AccessorNode", "OtherNode");
    Stand().groupsFound.Append(m_group);
    Stand().nodeFound = node;
    Stand().nodeInstance = instance;
    c.arrange();
    QorIVynCaptureInstance_var result(other);
    EXPECT_EQ(QorIVynNodeCapture_var(instance)->GetCaptureInstance(result), c.expected) << c.what;
    EXPECT_EQ(result && result->IsEqual(instance), c.expected == S_OK) << c.what;
    if (c.expected != S_OK) EXPECT_FALSE(result) << c.what;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, ACaptureInstanceLinksNoOtherInstance) {
  PutInGroup();
  QorIVynNodeCapture_var facade = Facade();
  QorBaseUnknown_var other = VynKit::NewViewInstance(m_capture, m_sheet);
  EXPECT_EQ(facade->SetCaptureInstance(other), E_FAIL);
  EXPECT_EQ(facade->SetCaptureInstance(m_instance), E_FAIL);
  EXPECT_EQ(facade->SetCaptureInstance(nullptr), E_FAIL);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureInstanceFacadeTest, RemovalWithFlagZeroTakesAGroupedInstanceOutOfItsGroup) {
  struct Case {
    const char* what;
    bool inGroup;
    int flag;
    std::vector<std::string> calls;
  };
  const std::string find = "FindGroupCapture(" + Name(m_instance) + ")";
  const Case cases[] = {
      {"in a group, flag 0",
       true,
       0,
       {find, "FindNodeCapture(" + Name(m_instance) + ")", find, "RemoveCaptureInstance(" + Name(m_instance) + ")"}},
      {"in a group, flag 1", true, 1, {}},
      {"outside any group, flag 0", false, 0, {find}},
  };
  for (const Case& c : cases) {
    Stand() = StandIns();
    if (c.inGroup) PutInGroup();
    QorIVynNodeCapture_var(m_instance)->ResetCache(0);
    EXPECT_EQ(LifeCycleObject_var(m_instance)->Remove(c.flag), S_OK) << c.what;
    EXPECT_EQ(Calls(), c.calls) << c.what;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

}  // namespace
