// Rules of the object-model runtime: identity, lifetime, ties, weak references, meta objects,
// dictionary lookups and bad input.
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorUnicodeString.h"

#include <gtest/gtest.h>

#include <thread>

// ---- test interfaces ------------------------------------------------------------------------
#define QorITestA_OPS(X) X(int, ValueA, (), ())
#define QorITestB_OPS(X) X(int, ValueB, (int iDelta), (iDelta))
#define QorITestC_OPS(X) X(int, ValueC, (), ())
#define QorITestD_OPS(X) X(const void*, ContextComponent, (), ())
#define QorITestE_OPS(X) X(int, ValueE, (), ())
QOR_DECLARE_INTERFACE(, QorITestA, QorBaseUnknown, QorITestA_OPS)
QOR_DECLARE_INTERFACE(, QorITestB, QorBaseUnknown, QorITestB_OPS)
QOR_DECLARE_INTERFACE(, QorITestC, QorBaseUnknown, QorITestC_OPS)
QOR_DECLARE_INTERFACE(, QorITestD, QorBaseUnknown, QorITestD_OPS)
QOR_DECLARE_INTERFACE(, QorITestE, QorITestA, QorITestE_OPS)
QOR_DEFINE_INTERFACE(QorITestA, QorBaseUnknown, "om_tests", {0x10000001, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 1}})
QOR_DEFINE_INTERFACE(QorITestB, QorBaseUnknown, "om_tests", {0x10000002, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 2}})
QOR_DEFINE_INTERFACE(QorITestC, QorBaseUnknown, "om_tests", {0x10000003, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 3}})
QOR_DEFINE_INTERFACE(QorITestD, QorBaseUnknown, "om_tests", {0x10000004, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 4}})
QOR_DEFINE_INTERFACE(QorITestE, QorITestA, "om_tests", {0x10000005, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, 5}})
QOR_PLATFORM_REGISTER_INTERFACE(QorITestA)

// ---- a component of the platform, typed per object -------------------------------------------
class TestComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(TestComponent)
};
QOR_IMPLEMENT_CLASS(TestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

static QorBaseUnknown_var MakeComponent(const char* lateType) {
  QorBaseUnknown* raw = TestComponent::CreateItself();
  QorOMRuntime::SetLateType(raw, lateType);
  QorBaseUnknown_var handle(raw);
  raw->Release();
  return handle;
}

// ---- extensions -------------------------------------------------------------------------------
static int g_extensionsAlive = 0;

// BOA for A, linked tie for B.
class ExtAB : public QorITestA {
  QOR_DECLARE_CLASS(ExtAB)
 public:
  ExtAB() { ++g_extensionsAlive; }
  ~ExtAB() override { --g_extensionsAlive; }
  int ValueA() override { return 10; }
  int ValueB(int delta) { return 20 + delta; }
};
QOR_IMPLEMENT_CLASS(ExtAB, TypeOfClass_DataExtension, QorITestA, "TestSheet", "TestView")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtAB)
QOR_PLATFORM_REGISTER_TIE(QorITestB, ExtAB)

// Unlinked tie for C.
class ExtC : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtC)
 public:
  int ValueC() { return 30; }
};
QOR_IMPLEMENT_CLASS(ExtC, TypeOfClass_StatelessExtension, QorBaseUnknown, "TestSheet")
QOR_OM_DEFINE_TIE(QorITestC, ExtC, TypeOfClass_UnlinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(ExtC::MetaObject(), QorITestC::MetaObject(),
                                                       &CreateTIEQorITestCExtC, nullptr, 1))

// Call-context tie for D: the class is reached through the call context of each call.
class ExtD : public QorBaseUnknown {
  QOR_DECLARE_CALL_CONTEXT_CLASS(ExtD)
 public:
  const void* ContextComponent() {
    const Tie_StackCtx* context = Tie_StackCtx::Current();
    return context ? context->Component() : nullptr;
  }
};
QOR_IMPLEMENT_CLASS(ExtD, TypeOfClass_CallContextExtension, QorBaseUnknown, "TestSheet")
QOR_PLATFORM_REGISTER_TIE(QorITestD, ExtD)

// A tie of an interface derived from another: forwarders of both levels.
class ExtE : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtE)
 public:
  int ValueA() { return 41; }
  int ValueE() { return 42; }
};
QOR_IMPLEMENT_CLASS(ExtE, TypeOfClass_StatelessExtension, QorBaseUnknown, "TestView")
QOR_PLATFORM_REGISTER_TIE(QorITestE, ExtE)

// A class with many late types, for the publication test.
class ExtMany : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtMany)
};
QOR_IMPLEMENT_CLASS(ExtMany, TypeOfClass_StatelessExtension, QorBaseUnknown, "M1", "M2", "M3", "M4", "M5", "M6", "M7",
                    "M8")

class OmTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

TEST_F(OmTest, OneExtensionPerComponentAndClass) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestA_var a(sheet);
  QorITestB_var b(sheet);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ValueA(), 10);
  EXPECT_EQ(b->ValueB(1), 21);
  // A and B are answered by the same extension: the tie forwards to the BOA object.
  EXPECT_EQ(Tie_Target(b.Get()), static_cast<QorBaseUnknown*>(a.Get()));
  EXPECT_EQ(QorOMRuntime::ExtensionsOf(sheet).size(), 1u);

  QorBaseUnknown_var other = MakeComponent("TestSheet");
  QorITestA_var a2(other);
  EXPECT_NE(a2.Get(), a.Get());
  EXPECT_EQ(g_extensionsAlive, 2);
}

TEST_F(OmTest, QueryInterfaceOnAnyPointerAnswersForTheWholeComponent) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestB_var b(sheet);
  QorITestC_var c(b);  // asked through a tie
  QorITestA_var a(c);  // asked through another tie
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->GetImpl(), sheet.Get());
  EXPECT_EQ(b->GetImpl(), sheet.Get());
  EXPECT_TRUE(c->IsEqual(a));
  QorBaseUnknown_var back(a);
  QorBaseUnknown_var impl;
  impl.__CastTo(a);  // base handle of an interface pointer keeps that pointer
  EXPECT_EQ(QorQueryInterface<QorBaseUnknown>(c.Get()), sheet.Get());
  sheet->Release();  // balance the query just above
}

TEST_F(OmTest, LinkedTieIsSharedWhileItLivesUnlinkedTieIsNewEachTime) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestB_var b1(sheet), b2(sheet);
  EXPECT_EQ(b1.Get(), b2.Get());
  QorITestC_var c1(sheet), c2(sheet);
  EXPECT_NE(c1.Get(), c2.Get());
  EXPECT_EQ(c1->ValueC(), 30);
  // The tie's own query for its interface answers the tie itself.
  QorITestC_var c3(c1.Get());
  EXPECT_EQ(c3.Get(), c1.Get());
}

TEST_F(OmTest, ExtensionsAndTiesDieWithTheComponentAndWeakReferencesReadNull) {
  QorBaseUnknown_WR weakSheet, weakExtension;
  {
    QorBaseUnknown_var sheet = MakeComponent("TestSheet");
    QorITestA_var a(sheet);
    QorITestB_var b(sheet);
    weakSheet = sheet;
    weakExtension = a;
    EXPECT_FALSE(weakSheet.IsNull());
    EXPECT_EQ(weakExtension.Get().Get(), static_cast<QorBaseUnknown*>(a.Get()));
    EXPECT_EQ(g_extensionsAlive, 1);
  }
  EXPECT_EQ(g_extensionsAlive, 0);
  EXPECT_TRUE(weakSheet.IsNull());
  EXPECT_TRUE(!weakExtension.Get());
}

TEST_F(OmTest, TieKeepsItsComponentAlive) {
  QorBaseUnknown_WR weak;
  QorITestB_var b;
  {
    QorBaseUnknown_var sheet = MakeComponent("TestSheet");
    weak = sheet;
    b = QorITestB_var(sheet);
  }
  EXPECT_FALSE(weak.IsNull());
  EXPECT_EQ(b->ValueB(2), 22);
  b = nullptr;
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(OmTest, CallContextTieReachesItsClassThroughTheContext) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestD_var d(sheet);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->ContextComponent(), sheet.Get());
  EXPECT_EQ(Tie_StackCtx::Current(), nullptr);
}

TEST_F(OmTest, TieOfADerivedInterfaceForwardsBothLevels) {
  QorBaseUnknown_var view = MakeComponent("TestView");
  QorITestE_var e(view);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ValueE(), 42);
  EXPECT_EQ(e->ValueA(), 41);
  EXPECT_STREQ(e->IsA(), "TIEQorITestEExtE");
}

TEST_F(OmTest, CastsThatFindNothingLeaveTheHandleNull) {
  QorITestA_var fromNull(static_cast<QorBaseUnknown*>(nullptr));
  EXPECT_TRUE(!fromNull);
  QorBaseUnknown_var view = MakeComponent("TestView");
  QorITestC_var c(view);  // no C on views
  EXPECT_TRUE(!c);
  QorITestA_var a;
  a.__CastTo(view);
  EXPECT_TRUE(a);
  a.__CastTo(nullptr);
  EXPECT_TRUE(!a);
}

TEST_F(OmTest, BadInputAnswersNoInterfaceOrRaisesTheNullHandleError) {
  QorBaseUnknown_var unknownType = MakeComponent("NoSuchLateType");
  void* answer = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(unknownType->QueryInterface(IID_QorITestA, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  const IID unknownId{0xdeadbeef, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  EXPECT_EQ(sheet->QueryInterface(unknownId, &answer), E_NOINTERFACE);
  EXPECT_EQ(sheet->QueryInterface(IID_QorITestA, nullptr), E_INVALIDARG);
  EXPECT_EQ(sheet->QueryInterface("NoSuchInterface", &answer), E_NOINTERFACE);
  QorITestA_var none;
  EXPECT_THROW(none->ValueA(), QorNullHandleError);
}

TEST_F(OmTest, QueryByInterfaceName) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  void* answer = nullptr;
  ASSERT_EQ(sheet->QueryInterface("QorITestA", &answer), S_OK);
  auto* a = static_cast<QorITestA*>(static_cast<QorBaseUnknown*>(answer));
  EXPECT_EQ(a->ValueA(), 10);
  a->Release();
}

TEST_F(OmTest, AllocationFailureInACreatorGivesNoInterface) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorOMRuntime::FailNextAllocations(1);
  QorITestA_var a(sheet);
  EXPECT_TRUE(!a);
  QorITestA_var again(sheet);
  EXPECT_TRUE(again);
}

TEST_F(OmTest, MetaObjectsAnswerNamesKindsAndLateTypes) {
  EXPECT_STREQ(ExtAB::ClassName(), "ExtAB");
  EXPECT_EQ(ExtAB::MetaObject()->GetTypeOfClass(), TypeOfClass_DataExtension);
  EXPECT_STREQ(ExtAB::MetaObject()->GetLateType(), "TestSheet");
  ASSERT_EQ(ExtAB::MetaObject()->GetExtensionOf().size(), 2u);
  EXPECT_STREQ(ExtAB::MetaObject()->GetExtensionOf()[1]->GetName(), "TestView");
  EXPECT_STREQ(ExtAB::MetaObject()->GetLibraryName(), "platform_om_tests");
  EXPECT_EQ(ExtAB::MetaObject()->GetSize(), sizeof(ExtAB));
  EXPECT_TRUE(ExtAB::MetaObject()->IsAKindOf("QorITestA"));
  EXPECT_TRUE(ExtAB::MetaObject()->IsAKindOf("QorBaseUnknown"));
  EXPECT_FALSE(ExtAB::MetaObject()->IsAKindOf("QorITestB"));
  EXPECT_STREQ(QorITestA::ClassName(), "QorITestA");
  EXPECT_EQ(QorOMMeta::FindInterface(IID_QorITestB), QorITestB::MetaObject());
  EXPECT_NE(ExtAB::ClassId(), ExtC::ClassId());
  EXPECT_EQ(TIEQorITestCExtC::MetaObject()->GetTypeOfClass(), TypeOfClass_UnlinkedTie);
  EXPECT_EQ(TIEQorITestBExtAB::MetaObject()->GetTypeOfClass(), TypeOfClass_LinkedTie);
  for (const char* none : {"QorNull", "QORNULL", "Qornull", ""}) EXPECT_TRUE(QorMetaClass::IsNullLateType(none));
}

TEST_F(OmTest, AClassWithSeveralLateTypesIsPublishedOnlyComplete) {
  std::vector<std::thread> threads;
  std::atomic<int> incomplete{0};
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      if (ExtMany::MetaObject()->GetExtensionOf().size() != 8) ++incomplete;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(incomplete.load(), 0);
}

// A double stands in for one (late type, interface) pair in tests.
class DoubleA : public QorITestA {
  QOR_DECLARE_CLASS(DoubleA)
 public:
  int ValueA() override { return 99; }
};
QOR_IMPLEMENT_CLASS(DoubleA, TypeOfClass_StatelessExtension, QorITestA, "TestSheet")
QOR_OM_DEFINE_BOA_CREATOR(QorITestA, DoubleA)

TEST_F(OmTest, ATestDoubleTakesPrecedenceWhileItLives) {
  {
    QorOMScopedDouble stand(/*late type*/ "TestSheet", IID_QorITestA, &CreateBOAQorITestADoubleA);
    QorBaseUnknown_var sheet = MakeComponent("TestSheet");
    EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 99);
  }
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 10);
}

TEST_F(OmTest, ALateTypeInheritsTheRegistrationsOfItsBase) {
  QorOMRuntime::DeclareLateTypeBase("TestDetailSheet", "TestSheet");
  QorBaseUnknown_var detail = MakeComponent("TestDetailSheet");
  QorITestA_var a(detail);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ValueA(), 10);
}

TEST_F(OmTest, ListsAreOneBased) {
  QorListVal<int> list;
  for (int v : {5, 7, 5}) list.Append(v);
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], 5);
  EXPECT_EQ(list.Locate(5), 1);
  EXPECT_EQ(list.Locate(5, 2), 3);
  EXPECT_EQ(list.Locate(9), 0);
  list.InsertAt(1, 1);
  EXPECT_EQ(list[1], 1);
  EXPECT_EQ(list.RemoveValue(5), 2);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_THROW(list[0], QorListIndexError);
  EXPECT_THROW(list[3], QorListIndexError);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(OmTest, RecorderKeepsOrderAndLabels) {
  QorOMRecorder::Clear();
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorOMRecorder::SetLabel(sheet, "Sheet.1");
  QorITestA_var a(sheet);
  QorOMRecorder::Record("notify", "first " + QorOMRecorder::Label(a));
  QorOMRecorder::Record("undo", "second");
  auto events = QorOMRecorder::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].ToString(), "notify first Sheet.1");
  EXPECT_EQ(QorOMRecorder::Texts("undo"), std::vector<std::string>{"second"});
  EXPECT_EQ(QorOMRecorder::Label(nullptr), "null");
}

TEST(OmSystem, LogSinksAndDevelopmentStage) {
  QorOMLog::Clear();
  QorSysLogError("line\n");
  __OmyAssertionFailed("file.cpp", 12);
  EXPECT_EQ(QorOMLog::Errors(), std::vector<std::string>{"line\n"});
  EXPECT_EQ(QorOMLog::Assertions(), std::vector<std::string>{"file.cpp:12"});
  QorOMLog::SetDevelopmentStage(1);
  EXPECT_EQ(QorDevelopmentStage(0), 1);
  QorOMLog::SetDevelopmentStage(0);
  QorOMLog::Clear();
}

TEST(OmSystem, UnicodeString) {
  QorUnicodeString s("FrontView");
  EXPECT_EQ(s.GetLengthInChar(), 9);
  EXPECT_EQ(s.SubString(0, 5), "Front");
  EXPECT_EQ(s.SearchSubString("View"), 5);
  EXPECT_EQ(QorUnicodeString().BuildFromNum(42), "42");
  EXPECT_TRUE(QorUnicodeString(static_cast<const char*>(nullptr)).IsEmpty());
  int number = -1;
  EXPECT_EQ(QorUnicodeString("12").ConvertToNum(&number), 1);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(QorUnicodeString("x").ConvertToNum(&number), 0);
  EXPECT_EQ(QorUnicodeString("99999999999").ConvertToNum(&number), 0);
  EXPECT_EQ(number, 12);
}
