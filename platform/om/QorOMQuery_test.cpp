// The query that answers a handle and the query's code together: what the handle holds for each
// way a component answers, the code, and that every reference the query gives is balanced.
#include "QorOMQuery.h"
#include "QorOMClassKit.h"
#include "QorOMSystem.h"

#include <gtest/gtest.h>

#define QorIQueryTestBoa_OPS(X) X(int, BoaValue, (), ())
#define QorIQueryTestLinked_OPS(X) X(int, LinkedValue, (), ())
#define QorIQueryTestUnlinked_OPS(X) X(int, UnlinkedValue, (), ())
#define QorIQueryTestNone_OPS(X) X(int, NoneValue, (), ())
QOR_DECLARE_INTERFACE(, QorIQueryTestBoa, QorBaseUnknown, QorIQueryTestBoa_OPS)
QOR_DECLARE_INTERFACE(, QorIQueryTestLinked, QorBaseUnknown, QorIQueryTestLinked_OPS)
QOR_DECLARE_INTERFACE(, QorIQueryTestUnlinked, QorBaseUnknown, QorIQueryTestUnlinked_OPS)
QOR_DECLARE_INTERFACE(, QorIQueryTestNone, QorBaseUnknown, QorIQueryTestNone_OPS)
QOR_DEFINE_INTERFACE(QorIQueryTestBoa, QorBaseUnknown, "om_query_tests",
                     {0x10000101, 0x1, 0x1, {9, 8, 7, 6, 5, 4, 3, 1}})
QOR_DEFINE_INTERFACE(QorIQueryTestLinked, QorBaseUnknown, "om_query_tests",
                     {0x10000102, 0x1, 0x1, {9, 8, 7, 6, 5, 4, 3, 2}})
QOR_DEFINE_INTERFACE(QorIQueryTestUnlinked, QorBaseUnknown, "om_query_tests",
                     {0x10000103, 0x1, 0x1, {9, 8, 7, 6, 5, 4, 3, 3}})
QOR_DEFINE_INTERFACE(QorIQueryTestNone, QorBaseUnknown, "om_query_tests",
                     {0x10000104, 0x1, 0x1, {9, 8, 7, 6, 5, 4, 3, 4}})

class QueryTestComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QueryTestComponent)
};

// BOA for the first interface, linked tie for the second.
class QueryTestBoaExt : public QorIQueryTestBoa {
  QOR_DECLARE_CLASS(QueryTestBoaExt)
 public:
  int BoaValue() override { return 1; }
  int LinkedValue() { return 2; }
};

// Unlinked tie: a new tie at every query, whose only reference is the caller's.
class QueryTestUnlinkedExt : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QueryTestUnlinkedExt)
 public:
  int UnlinkedValue() { return 3; }
};

// A component whose query does what it is told: answer S_OK with nothing, or fail and still write
// an answer (with its reference), as a careless implementation might.
class QueryTestOdd : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QueryTestOdd)
 public:
  using QorBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID&, void** oObject) override {
    *oObject = written;
    if (written) written->AddRef();
    return code;
  }
  QorBaseUnknown* written = nullptr;
  HRESULT code = S_OK;
};

QOR_IMPLEMENT_CLASS(QueryTestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")
QOR_IMPLEMENT_CLASS(QueryTestBoaExt, TypeOfClass_DataExtension, QorIQueryTestBoa, "QueryTestSheet")
QOR_PLATFORM_REGISTER_BOA(QorIQueryTestBoa, QueryTestBoaExt)
QOR_PLATFORM_REGISTER_TIE(QorIQueryTestLinked, QueryTestBoaExt)
QOR_IMPLEMENT_CLASS(QueryTestUnlinkedExt, TypeOfClass_StatelessExtension, QorBaseUnknown, "QueryTestSheet")
QOR_OM_DEFINE_TIE(QorIQueryTestUnlinked, QueryTestUnlinkedExt, TypeOfClass_UnlinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(QueryTestUnlinkedExt::MetaObject(),
                                                       QorIQueryTestUnlinked::MetaObject(),
                                                       &CreateTIEQorIQueryTestUnlinkedQueryTestUnlinkedExt, nullptr, 1))
QOR_IMPLEMENT_CLASS(QueryTestOdd, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

namespace {

template <class C>
QorBaseUnknown_var Make(const char* iLateType = nullptr) {
  QorBaseUnknown* raw = C::CreateItself();
  if (iLateType) QorOMRuntime::SetLateType(raw, iLateType);
  QorBaseUnknown_var handle(raw);
  raw->Release();
  return handle;
}

/// The count of an object (a component's, or a tie's own), read without changing it.
ULONG CountOf(QorBaseUnknown* iObject) {
  ULONG count = iObject->AddRef();
  iObject->Release();
  return count - 1;
}

class OmQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

}  // namespace

TEST_F(OmQueryTest, EachWayOfAnsweringGivesAHandleThatHoldsTheOnlyReferenceOfTheQuery) {
  QorBaseUnknown_var sheet = Make<QueryTestComponent>("QueryTestSheet");
  const ULONG before = CountOf(sheet);
  {
    auto [boa, hr] = QorQueryHandle<QorIQueryTestBoa>(sheet);
    EXPECT_EQ(hr, S_OK);
    ASSERT_TRUE(boa);
    EXPECT_EQ(boa->BoaValue(), 1);
    EXPECT_EQ(boa->GetImpl(), sheet.Get());
    // The extension's reference goes to its component: one more, the handle's.
    EXPECT_EQ(CountOf(sheet), before + 1);
  }
  EXPECT_EQ(CountOf(sheet), before);
  {
    auto [linked, hr] = QorQueryHandle<QorIQueryTestLinked>(sheet);
    EXPECT_EQ(hr, S_OK);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->LinkedValue(), 2);
    EXPECT_EQ(CountOf(linked), 1u);  // the tie's own count: the handle's alone
    // Asked again while it lives, the linked tie is the same one.
    EXPECT_EQ(QorQueryHandle<QorIQueryTestLinked>(sheet).handle.Get(), linked.Get());
  }
  {
    auto [unlinked, hr] = QorQueryHandle<QorIQueryTestUnlinked>(sheet);
    EXPECT_EQ(hr, S_OK);
    ASSERT_TRUE(unlinked);
    EXPECT_EQ(unlinked->UnlinkedValue(), 3);
    EXPECT_EQ(CountOf(unlinked), 1u);
    EXPECT_NE(QorQueryHandle<QorIQueryTestUnlinked>(sheet).handle.Get(), unlinked.Get());
  }
  // The base interface answers the implementation object, through any of its pointers.
  QorIQueryTestLinked_var tie(sheet);
  auto [base, hr] = QorQueryHandle<QorBaseUnknown>(tie);
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(base.Get(), sheet.Get());
  base = nullptr;
  tie = nullptr;
  EXPECT_EQ(CountOf(sheet), before);
}

TEST_F(OmQueryTest, WhatDoesNotAnswerGivesANullHandleWithTheCode) {
  QorBaseUnknown_var sheet = Make<QueryTestComponent>("QueryTestSheet");
  QorBaseUnknown_var plain = Make<QueryTestComponent>();
  struct Case {
    const char* name;
    QorBaseUnknown* object;
  } const cases[] = {
      {"an interface the component does not answer", sheet.Get()},
      {"a component without extensions", plain.Get()},
      {"no object at all", nullptr},
  };
  for (const Case& c : cases) {
    QorQueryAnswer<QorIQueryTestNone> answer = QorQueryHandle<QorIQueryTestNone>(c.object);
    EXPECT_EQ(answer.hr, E_NOINTERFACE) << c.name;
    EXPECT_FALSE(answer.handle) << c.name;
  }
  EXPECT_FALSE(QorQueryHandle<QorIQueryTestBoa>(plain).handle);
}

TEST_F(OmQueryTest, AQueryThatBreaksTheRulesLeavesNothingBehind) {
  QorBaseUnknown_var odd = Make<QueryTestOdd>();
  QorBaseUnknown_var other = Make<QueryTestComponent>();
  auto* query = static_cast<QueryTestOdd*>(odd.Get());
  const ULONG before = CountOf(other);
  struct Case {
    const char* name;
    bool writes;
    HRESULT code;
    bool held;
  } const cases[] = {
      {"success without an answer", false, S_OK, false},
      {"success with an answer", true, S_OK, true},
      {"failure that writes an answer all the same", true, E_FAIL, false},
      {"failure without an answer", false, E_NOINTERFACE, false},
  };
  for (const Case& c : cases) {
    query->written = c.writes ? other.Get() : nullptr;
    query->code = c.code;
    {
      QorQueryAnswer<QorBaseUnknown> answer = QorQueryHandle<QorBaseUnknown>(odd);
      EXPECT_EQ(answer.hr, c.code) << c.name;
      EXPECT_EQ(answer.handle.Get(), c.held ? other.Get() : nullptr) << c.name;
      EXPECT_EQ(CountOf(other), before + (c.held ? 1 : 0)) << c.name;
    }
    EXPECT_EQ(CountOf(other), before) << c.name;
  }
}
