// Presentations of product, functional and logical references, kept as connections.
#include "views/QorVynPresentationAccessExtensions.h"

#include "QorCoreTestSwitches.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationAccess.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A check line is compared as the kind of check, a bar and the text given to the check, so this is
// a null test that was passed "NULL handler".
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kBoolFalse = "BOOL IS FALSE|";

// Pairs a late type with the key its extension passes to FindPresentedReference. The two must stay
// in step with QorVynPresentationAccessExtensions.cpp, since one test undeclares the key and
// expects the operations on that type to fail.
struct PresentedKind {
  const char* lateType;
  const char* key;
};
// The tests that loop over this table cover the three extensions; a new kind of reference needs a
// row here to be covered as well.
const PresentedKind kKinds[] = {
    {"PCCMemNMVReference", "PRODUCT"},
    {"PCCMemRFLPLMFunctionalReference", "RFLPLMFunctional"},
    {"PCCMemRFLNMVLogicalReference", "RFLNMVLogical"},
};
}  // namespace

class PresentationAccessTest : public VynSessionTest {
 protected:
  // The base comes first because it provides m_session. Traces are cleared last, so what creating
  // the two layouts leaves behind does not count in a test.
  void SetUp() override {
    VynSessionTest::SetUp();
    m_layout = m_session->CreateReference("PCCMemVYNLayout", "Layout.1");
    m_otherLayout = m_session->CreateReference("PCCMemVYNLayout", "Layout.2");
    ClearTraces();
  }
  // The layouts are let go before the base tears down, so the fixture holds no handle on them by
  // then.
  void TearDown() override {
    m_layout = m_otherLayout = nullptr;
    VynSessionTest::TearDown();
  }
  // Counts the connections through the reference's own children, not through the access under
  // test, so that a fault in listing cannot hide one in attaching or detaching.
  int Connections(QorBaseUnknown* iPresented) {
    QorListValQorBaseUnknown_var children;
    QorIVynPLMReference_var(iPresented)->ListChildren(QorPLMCoreType::Connection, children);
    return children.Size();
  }
  // Starts from an empty list because listing appends; the bag is the caller's, who can then ask
  // it what was loaded. The check is an EXPECT because a gtest ASSERT cannot be used in a function
  // that returns a value.
  QorListValQorBaseUnknown_var List(QorIVynPresentationAccess* iAccess, QorOmbLifeCycleRootsBag& ioBag) {
    QorListValQorBaseUnknown_var presentations;
    EXPECT_EQ(iAccess->ListVynPresentations(presentations, ioBag), S_OK);
    return presentations;
  }

  QorBaseUnknown_var m_layout, m_otherLayout;
};

TEST_F(PresentationAccessTest, AttachingTwiceMakesTwoConnectionsAndDetachRemovesEveryMatchingOne) {
  for (const PresentedKind& kind : kKinds) {
    SCOPED_TRACE(kind.lateType);
    QorBaseUnknown_var presented = m_session->CreateReference(kind.lateType);
    QorIVynPresentationAccess_var access(presented);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->AttachVynPresentation(m_layout), S_OK);
    EXPECT_EQ(access->AttachVynPresentation(m_layout), S_OK);
    EXPECT_EQ(access->AttachVynPresentation(m_otherLayout), S_OK);
    EXPECT_EQ(Connections(presented), 3);
    QorOmbLifeCycleRootsBag bag;
    QorListValQorBaseUnknown_var listed = List(access, bag);
    // The size is asserted because the elements are indexed next. The list counts from 1, and the
    // presentations come in the order they were attached.
    ASSERT_EQ(listed.Size(), 3);
    EXPECT_TRUE(listed[1]->IsEqual(m_layout));
    EXPECT_TRUE(listed[2]->IsEqual(m_layout));
    EXPECT_TRUE(listed[3]->IsEqual(m_otherLayout));
    EXPECT_TRUE(bag.Contains(m_layout) && bag.Contains(m_otherLayout));

    EXPECT_EQ(access->DetachVynPresentation(m_layout), S_OK);
    EXPECT_EQ(Connections(presented), 1);
    QorOmbLifeCycleRootsBag after;
    listed = List(access, after);
    ASSERT_EQ(listed.Size(), 1);
    EXPECT_TRUE(listed[1]->IsEqual(m_otherLayout));
    EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  }
}

TEST_F(PresentationAccessTest, ListingAppendsWithoutClearing) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference");
  QorIVynPresentationAccess_var access(product);
  access->AttachVynPresentation(m_layout);
  QorListValQorBaseUnknown_var presentations;
  presentations.Append(m_otherLayout);
  // A null entry already in the list has to survive too: the 2 entries put in here stay at 1 and
  // 2, and the attached layout lands at 3.
  presentations.Append(QorBaseUnknown_var());
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->ListVynPresentations(presentations, bag), S_OK);
  ASSERT_EQ(presentations.Size(), 3);
  EXPECT_TRUE(presentations[1]->IsEqual(m_otherLayout));
  EXPECT_TRUE(!presentations[2]);
  EXPECT_TRUE(presentations[3]->IsEqual(m_layout));
  // A presented reference without connections lists nothing and still answers S_OK.
  QorBaseUnknown_var empty = m_session->CreateReference("PCCMemNMVReference");
  QorListValQorBaseUnknown_var none;
  EXPECT_EQ(QorIVynPresentationAccess_var(empty)->ListVynPresentations(none, bag), S_OK);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(PresentationAccessTest, DetachingWhatWasNeverAttached) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference");
  QorIVynPresentationAccess_var access(product);
  // No connection at all: S_OK without clean-up.
  EXPECT_EQ(access->DetachVynPresentation(m_layout), S_OK);
  EXPECT_TRUE(QorOMRecorder::Texts("connection").empty());
  // Connections to another presentation: S_OK, nothing removed, the clean-up runs on each.
  access->AttachVynPresentation(m_otherLayout);
  // Drops what the attach recorded, so that the entries read below come from the detach alone.
  QorOMRecorder::Clear();
  EXPECT_EQ(access->DetachVynPresentation(m_layout), S_OK);
  EXPECT_EQ(Connections(product), 1);
  std::vector<std::string> done = QorOMRecorder::Texts("connection");
  ASSERT_EQ(done.size(), 1u);
  // Searching backwards from position 0 can match at the very start only, which makes this a
  // "begins with" test.
  EXPECT_EQ(done[0].rfind("CleanUp(", 0), 0u);
  EXPECT_EQ(access->DetachVynPresentation(nullptr), E_UNEXPECTED);
  // The log is not cleared within this test, so this single line also shows that the two detaches
  // answering S_OK logged no check.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |"});
}

TEST_F(PresentationAccessTest, ReferencesWithoutPresentedReferenceAndPresentationsThatAreNoEntities) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference");
  QorIVynPresentationAccess_var access(product);
  // A presentation that is no PLM entity is refused; no connection is made.
  QorBaseUnknown_var foreign = m_session->CreateForeign("PCCMemForeign");
  EXPECT_EQ(access->AttachVynPresentation(foreign), E_UNEXPECTED);
  EXPECT_EQ(access->AttachVynPresentation(nullptr), E_UNEXPECTED);
  // One line for each refused attach: neither the foreign object nor the null handle yields a PLM
  // entity.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
  EXPECT_EQ(Connections(product), 0);

  // An undeclared key leaves no presented reference: the three operations fail.
  for (const PresentedKind& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    // Lines logged for the previous kind would otherwise spoil the exact comparisons below.
    QorOMLog::Clear();
    QorBaseUnknown_var presented = m_session->CreateReference(kind.lateType);
    QorIVynPresentationAccess_var undeclared(presented);
    // The key registration outlives the loop pass, so RestoreDefaults must be reached. The checks
    // up to it are therefore EXPECTs; a failing ASSERT would leave the test with the key still
    // undeclared.
    QorPLMClientCoreKeyRegistration::UndeclareKey(kind.key);
    QorListValQorBaseUnknown_var list;
    QorOmbLifeCycleRootsBag bag;
    EXPECT_EQ(undeclared->AttachVynPresentation(m_layout), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
    QorOMLog::Clear();
    EXPECT_EQ(undeclared->ListVynPresentations(list, bag), E_UNEXPECTED);
    EXPECT_EQ(undeclared->DetachVynPresentation(m_layout), E_UNEXPECTED);
    // Listing and detaching each log a pair, the null test and then the failed result, hence 2 x 2
    // lines in this order.
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kBoolFalse, kNullHandler, kBoolFalse}));
    QorPLMClientCoreKeyRegistration::RestoreDefaults();
  }
}

// The steps share one reference and build on each other: the connection made while the clean-up
// fails is the one whose removal fails later, so their order matters.
TEST_F(PresentationAccessTest, FailuresOfTheConnections) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference");
  QorIVynPresentationAccess_var access(product);
  // The connection cannot take its presentation: E_UNEXPECTED; the empty connection is left to the
  // clean-up of the next write.
  QorCoreTestSwitches::SetConnectionTarget.FailNext();
  EXPECT_EQ(access->AttachVynPresentation(m_layout), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});
  // A failing clean-up is logged and does not change the answer.
  QorOMLog::Clear();
  // The clean-up may run on more than one connection, so the switch stays on for the whole attach
  // and the number of lines is left open. It is reset before the detach, whose single line must
  // come from the removal.
  QorCoreTestSwitches::CleanUpConnection.FailAlways();
  EXPECT_EQ(access->AttachVynPresentation(m_layout), S_OK);
  QorCoreTestSwitches::CleanUpConnection.Reset();
  std::vector<std::string> lines = VynKit::CheckLineTexts();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line, "BOOL IS FALSE|Internal error");
  // A failing removal is logged too; detach still answers S_OK.
  QorOMLog::Clear();
  QorCoreTestSwitches::RemoveConnection.FailNext();
  // One connection to m_layout exists at this point, so one removal is tried and one line is
  // logged.
  EXPECT_EQ(access->DetachVynPresentation(m_layout), S_OK);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|Internal error"});
  // Connections cannot be listed.
  QorOMLog::Clear();
  QorCoreTestSwitches::ListPLMChildren.FailNext();
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(access->ListVynPresentations(list, bag), E_UNEXPECTED);
  // A single failed listing is reported twice, as in the pairs logged for an undeclared key.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kBoolFalse, kBoolFalse}));
}
