// Rules of the object-model runtime: identity, lifetime, ties, weak references, meta objects,
// dictionary lookups and bad input.
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMRecorder.h"
#include "QorOMSideData.h"
#include "QorOMSystem.h"
#include "QorUnicodeString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// ---- test interfaces ------------------------------------------------------------------------
#define QorITestA_OPS(X) X(int, ValueA, (), ())
// Each X entry gives the result type, the method name, the parameter list and the argument names
// for forwarding. The last two must agree in order: (int iDelta) goes with (iDelta).
#define QorITestB_OPS(X) X(int, ValueB, (int iDelta), (iDelta))
#define QorITestC_OPS(X) X(int, ValueC, (), ())
// The component comes back as a bare address, because the tests compare it for identity and call
// nothing through it.
#define QorITestD_OPS(X) X(const void*, ContextComponent, (), ())
// Lists what E adds to its base interface. ValueA comes from QorITestA's own list, which is why a
// tie for E has to forward both.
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
// "QorNull" is the name for no late type, so the class itself belongs to none. MakeComponent gives
// each object its late type, which lets one class stand for every kind of component in these
// tests.
QOR_IMPLEMENT_CLASS(TestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

static QorBaseUnknown_var MakeComponent(const char* lateType) {
  // CreateItself hands over a reference that the caller owns. The late type is set before any
  // query, since it decides which extensions the component finds.
  QorBaseUnknown* raw = TestComponent::CreateItself();
  QorOMRuntime::SetLateType(raw, lateType);
  QorBaseUnknown_var handle(raw);
  // The handle has taken a reference of its own, so this drops the one from the creation and
  // leaves the handle as sole owner. Released before the handle was made, the component would go
  // at once.
  raw->Release();
  return handle;
}

// ---- extensions -------------------------------------------------------------------------------
static int g_extensionsAlive = 0;

// BOA for A, linked tie for B.
class ExtAB : public QorITestA {
  QOR_DECLARE_CLASS(ExtAB)
 public:
  // Counts the living objects of this class, so that tests can tell one shared extension from two
  // and see when an extension goes.
  ExtAB() { ++g_extensionsAlive; }
  ~ExtAB() override { --g_extensionsAlive; }
  int ValueA() override { return 10; }
  // No override here: the class derives from QorITestA alone, and the tie for B calls this by
  // name. ValueB(1) gives 21, which shows that the argument went through.
  int ValueB(int delta) { return 20 + delta; }
};
// One class serves two late types. Their order matters to the meta object test, which reads
// TestSheet first and TestView at index 1.
QOR_IMPLEMENT_CLASS(ExtAB, TypeOfClass_DataExtension, QorITestA, "TestSheet", "TestView")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtAB)
QOR_PLATFORM_REGISTER_TIE(QorITestB, ExtAB)

// Unlinked tie for C.
class ExtC : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtC)
 public:
  int ValueC() { return 30; }
};
// Has TestSheet alone, so a component of type TestView answers no C; the test of failed casts
// relies on that.
QOR_IMPLEMENT_CLASS(ExtC, TypeOfClass_StatelessExtension, QorBaseUnknown, "TestSheet")
QOR_OM_DEFINE_TIE(QorITestC, ExtC, TypeOfClass_UnlinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(ExtC::MetaObject(), QorITestC::MetaObject(),
                                                       &CreateTIEQorITestCExtC, nullptr, 1))

// Call-context tie for D: the class is reached through the call context of each call.
class ExtD : public QorBaseUnknown {
  QOR_DECLARE_CALL_CONTEXT_CLASS(ExtD)
 public:
  const void* ContextComponent() {
    // A context exists while a call runs through the tie and is null outside one, so the result is
    // null when the method is called directly.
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
  // Differs from the 10 of ExtAB, which serves A on the same late type TestView. A caller that
  // asks through E's tie and gets 41 has reached this class and not the other.
  int ValueA() { return 41; }
  int ValueE() { return 42; }
};
QOR_IMPLEMENT_CLASS(ExtE, TypeOfClass_StatelessExtension, QorBaseUnknown, "TestView")
QOR_PLATFORM_REGISTER_TIE(QorITestE, ExtE)

// A class with many late types, for the publication test.
class ExtMany : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtMany)
};
// The eight names give the publication test a list long enough to be caught half filled; it
// expects a size of exactly 8.
QOR_IMPLEMENT_CLASS(ExtMany, TypeOfClass_StatelessExtension, QorBaseUnknown, "M1", "M2", "M3", "M4", "M5", "M6", "M7",
                    "M8")

// Reports of the runtime's one-thread-at-a-time check of components.
static int ThreadUseReports() {
  // Counts the assertion reports whose text begins with that source path. rfind with position 0
  // tests the prefix and looks no further. QorOMLog::Clear drops these reports too, so a count
  // taken before a Clear cannot be compared with one taken after it.
  auto assertions = QorOMLog::Assertions();
  return static_cast<int>(std::count_if(assertions.begin(), assertions.end(), [](const std::string& a) {
    return a.rfind("platform/om/QorBaseUnknown.cpp:", 0) == 0;
  }));
}

// Checks around each test that it left no object alive and caused no thread-use report. Both are
// compared with the counts at the start, so what was there before a test is not held against it.
class OmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_live = QorOMRuntime::LiveObjects();
    m_reports = ThreadUseReports();
  }
  void TearDown() override {
    // The test body has returned by now and its local handles are gone, so any surplus is an
    // object that something still references, such as a raw query result nobody released.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    if (!m_expectThreadUseReports) EXPECT_EQ(ThreadUseReports(), m_reports) << "a component was used by two threads";
  }
  long m_live = 0;
  int m_reports = 0;
  // Set by a test that provokes the reports on purpose; the comparison in TearDown is then
  // skipped.
  bool m_expectThreadUseReports = false;
};

TEST_F(OmTest, OneExtensionPerComponentAndClass) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestA_var a(sheet);
  // B is asked for after A, when the extension already exists. The tie has to find that object on
  // the component instead of making a second ExtAB.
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
  // An absolute count: one extension for each of the two sheets. It holds because tests that ran
  // earlier let go of all their ExtAB objects.
  EXPECT_EQ(g_extensionsAlive, 2);
}

TEST_F(OmTest, QueryInterfaceOnAnyPointerAnswersForTheWholeComponent) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestB_var b(sheet);
  QorITestC_var c(b);  // asked through a tie
  QorITestA_var a(c);  // asked through another tie
  ASSERT_TRUE(a && b && c);
  // GetImpl leads from an extension or a tie back to the implementation object, so any two
  // pointers can be traced to the same component.
  EXPECT_EQ(a->GetImpl(), sheet.Get());
  EXPECT_EQ(b->GetImpl(), sheet.Get());
  EXPECT_TRUE(c->IsEqual(a));
  QorBaseUnknown_var back(a);
  QorBaseUnknown_var impl;
  impl.__CastTo(a);  // base handle of an interface pointer keeps that pointer
  // Asked for the base interface, even a tie answers the implementation object, which gives each
  // component one address to be known by. The result is a raw pointer with a reference added,
  // unlike the handles above.
  EXPECT_EQ(QorQueryInterface<QorBaseUnknown>(c.Get()), sheet.Get());
  sheet->Release();  // balance the query just above
}

TEST_F(OmTest, LinkedTieIsSharedWhileItLivesUnlinkedTieIsNewEachTime) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestB_var b1(sheet), b2(sheet);
  // Both handles are held during the comparison. The tie is shared as long as somebody holds it,
  // so two temporaries used one after the other would show less.
  EXPECT_EQ(b1.Get(), b2.Get());
  QorITestC_var c1(sheet), c2(sheet);
  // Each query for C makes another tie, yet both forward to the one ExtC of the component.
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
    // The weak reference to an extension gives back that extension. One made from a tie gives the
    // component instead, as a later test shows.
    EXPECT_EQ(weakExtension.Get().Get(), static_cast<QorBaseUnknown*>(a.Get()));
    EXPECT_EQ(g_extensionsAlive, 1);
  }
  // Leaving the block dropped all three handles, and with the last one the component destroyed its
  // extension. Weak references hold nothing alive, so both now read null.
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
    // After this block the tie in b is the one strong reference left; sheet itself goes at the
    // closing brace.
    b = QorITestB_var(sheet);
  }
  EXPECT_FALSE(weak.IsNull());
  // 20 + 2: the extension behind the tie still works, so the tie kept the whole component and not
  // just itself.
  EXPECT_EQ(b->ValueB(2), 22);
  b = nullptr;
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(OmTest, CallContextTieReachesItsClassThroughTheContext) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  QorITestD_var d(sheet);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->ContextComponent(), sheet.Get());
  // The call above has returned and taken its context with it. A context left behind would show
  // the wrong component to later code on this thread.
  EXPECT_EQ(Tie_StackCtx::Current(), nullptr);
}

TEST_F(OmTest, TieOfADerivedInterfaceForwardsBothLevels) {
  QorBaseUnknown_var view = MakeComponent("TestView");
  QorITestE_var e(view);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ValueE(), 42);
  EXPECT_EQ(e->ValueA(), 41);
  // A tie names its own class, built as TIE, then the interface, then the class it forwards to:
  // TIE + QorITestE + ExtE.
  EXPECT_STREQ(e->IsA(), "TIEQorITestEExtE");
}

TEST_F(OmTest, CastsThatFindNothingLeaveTheHandleNull) {
  QorITestA_var fromNull(static_cast<QorBaseUnknown*>(nullptr));
  EXPECT_TRUE(!fromNull);
  QorBaseUnknown_var view = MakeComponent("TestView");
  QorITestC_var c(view);  // no C on views
  EXPECT_TRUE(!c);
  QorITestA_var a;
  // ExtAB serves TestView as well as TestSheet, so this cast succeeds and gives the next one a
  // filled handle to empty.
  a.__CastTo(view);
  EXPECT_TRUE(a);
  // A cast from null clears what the handle held. Were the old pointer kept, callers that test the
  // handle would go on with the wrong object.
  a.__CastTo(nullptr);
  EXPECT_TRUE(!a);
}

TEST_F(OmTest, BadInputAnswersNoInterfaceOrRaisesTheNullHandleError) {
  QorBaseUnknown_var unknownType = MakeComponent("NoSuchLateType");
  // Starts as a value that is not null, so the check below proves that a failed query writes null
  // and does not merely leave the variable alone.
  void* answer = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(unknownType->QueryInterface(IID_QorITestA, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  const IID unknownId{0xdeadbeef, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  EXPECT_EQ(sheet->QueryInterface(unknownId, &answer), E_NOINTERFACE);
  // With nowhere to put the answer the query fails with E_INVALIDARG, although TestSheet does
  // serve A. The result differs from E_NOINTERFACE so that a caller's mistake can be told from a
  // missing interface.
  EXPECT_EQ(sheet->QueryInterface(IID_QorITestA, nullptr), E_INVALIDARG);
  EXPECT_EQ(sheet->QueryInterface("NoSuchInterface", &answer), E_NOINTERFACE);
  QorITestA_var none;
  // The handle throws on the arrow itself, before ValueA is reached, so a null handle gives a C++
  // exception and not a crash.
  EXPECT_THROW(none->ValueA(), QorNullHandleError);
}

TEST_F(OmTest, QueryByInterfaceName) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  void* answer = nullptr;
  ASSERT_EQ(sheet->QueryInterface("QorITestA", &answer), S_OK);
  // The query stores a QorBaseUnknown pointer in the void*, so it is cast back to that type first
  // and then down to the interface.
  auto* a = static_cast<QorITestA*>(static_cast<QorBaseUnknown*>(answer));
  EXPECT_EQ(a->ValueA(), 10);
  // The query added a reference that no handle owns. Without this the component would outlive the
  // test and TearDown would report a leak.
  a->Release();
}

TEST_F(OmTest, AllocationFailureInACreatorGivesNoInterface) {
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  // Set after the component is made, so the one failure falls on the making of the extension and
  // not on the sheet.
  QorOMRuntime::FailNextAllocations(1);
  QorITestA_var a(sheet);
  EXPECT_TRUE(!a);
  // The failure was used up by the first query and was not remembered as "no such interface", so
  // the same component answers now.
  QorITestA_var again(sheet);
  EXPECT_TRUE(again);
}

TEST_F(OmTest, MetaObjectsAnswerNamesKindsAndLateTypes) {
  EXPECT_STREQ(ExtAB::ClassName(), "ExtAB");
  EXPECT_EQ(ExtAB::MetaObject()->GetTypeOfClass(), TypeOfClass_DataExtension);
  EXPECT_STREQ(ExtAB::MetaObject()->GetLateType(), "TestSheet");
  ASSERT_EQ(ExtAB::MetaObject()->GetExtensionOf().size(), 2u);
  // The order is that of the class definition, and the index starts at 0, unlike in the platform's
  // lists.
  EXPECT_STREQ(ExtAB::MetaObject()->GetExtensionOf()[1]->GetName(), "TestView");
  EXPECT_STREQ(ExtAB::MetaObject()->GetLibraryName(), "platform_om_tests");
  EXPECT_EQ(ExtAB::MetaObject()->GetSize(), sizeof(ExtAB));
  // IsAKindOf follows the C++ bases. ExtAB derives from QorITestA and through it from
  // QorBaseUnknown, but it serves B through a tie, so it is no kind of QorITestB.
  EXPECT_TRUE(ExtAB::MetaObject()->IsAKindOf("QorITestA"));
  EXPECT_TRUE(ExtAB::MetaObject()->IsAKindOf("QorBaseUnknown"));
  EXPECT_FALSE(ExtAB::MetaObject()->IsAKindOf("QorITestB"));
  EXPECT_STREQ(QorITestA::ClassName(), "QorITestA");
  EXPECT_EQ(QorOMMeta::FindInterface(IID_QorITestB), QorITestB::MetaObject());
  EXPECT_NE(ExtAB::ClassId(), ExtC::ClassId());
  // The tie's kind is part of its meta object: C was defined as an unlinked tie by hand, while the
  // usual registration macro gave B a linked one.
  EXPECT_EQ(TIEQorITestCExtC::MetaObject()->GetTypeOfClass(), TypeOfClass_UnlinkedTie);
  EXPECT_EQ(TIEQorITestBExtAB::MetaObject()->GetTypeOfClass(), TypeOfClass_LinkedTie);
  for (const char* none : {"QorNull", "QORNULL", "Qornull", ""}) EXPECT_TRUE(QorMetaClass::IsNullLateType(none));
}

TEST_F(OmTest, AClassWithSeveralLateTypesIsPublishedOnlyComplete) {
  // Eight threads ask for the same meta object at once. Each counts a list that is not complete,
  // and the sum is checked after the joins, where no thread still writes.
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
// DoubleA names TestSheet but registers nothing: just its creator is defined below. It therefore
// answers where a test passes that creator on, and TestSheet keeps its 10 elsewhere.
QOR_IMPLEMENT_CLASS(DoubleA, TypeOfClass_StatelessExtension, QorITestA, "TestSheet")
QOR_OM_DEFINE_BOA_CREATOR(QorITestA, DoubleA)

TEST_F(OmTest, ATestDoubleTakesPrecedenceWhileItLives) {
  {
    // The double holds until the end of this block. sheet is declared after it and so goes first,
    // while the double is still in force.
    QorOMScopedDouble stand(/*late type*/ "TestSheet", IID_QorITestA, &CreateBOAQorITestADoubleA);
    QorBaseUnknown_var sheet = MakeComponent("TestSheet");
    EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 99);
  }
  // A new component is made, because the answer has to come from a fresh lookup and not from one
  // that the double already served.
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 10);
}

TEST_F(OmTest, LookupsAnsweredBeforeSeeTheDoublesAndBasesDeclaredSince) {
  // Makes a new component for each call, so the result shows what the dictionary answers now and
  // not what some component kept. The handle a holds the component once the temporary is gone; -1
  // stands for no interface.
  auto valueOf = [](const char* lateType) {
    QorITestA_var a(MakeComponent(lateType));
    return a ? a->ValueA() : -1;
  };
  // Asked once before the double exists, so that an answer is there to be remembered. The 99 below
  // then shows that the new double overrides it.
  EXPECT_EQ(valueOf("TestSheet"), 10);
  {
    QorOMScopedDouble stand("TestSheet", IID_QorITestA, &CreateBOAQorITestADoubleA);
    EXPECT_EQ(valueOf("TestSheet"), 99);
    // On another thread too, once the double is there.
    int other = 0;
    // The join in the same statement lets the lambda capture by reference: other and valueOf
    // outlive the thread.
    std::thread([&] { other = valueOf("TestSheet"); }).join();
    EXPECT_EQ(other, 99);
  }
  EXPECT_EQ(valueOf("TestSheet"), 10);

  // A type that found nothing finds its base's creators once the base is declared.
  EXPECT_EQ(valueOf("TestLateDeclaredSheet"), -1);
  // The name belongs to this test alone, because the check above needs a type that has no base
  // yet. After the declaration the earlier failure must no longer count, and the lookup reaches
  // ExtAB through TestSheet.
  QorOMRuntime::DeclareLateTypeBase("TestLateDeclaredSheet", "TestSheet");
  EXPECT_EQ(valueOf("TestLateDeclaredSheet"), 10);
}

TEST_F(OmTest, AFailedQueryIsAskedAgainOnceADoubleServesTheInterface) {
  // The same component, queried again and again: what found nothing finds the double while it
  // lives, on this thread and on another, and nothing once it is gone.
  QorBaseUnknown_var unserved = MakeComponent("TestUnservedSheet");
  // Asked twice: the first query looks through the dictionary, the second meets a failure that may
  // be remembered. Both have to fail before the double appears.
  EXPECT_FALSE(QorITestA_var(unserved));
  EXPECT_FALSE(QorITestA_var(unserved));
  {
    QorOMScopedDouble stand("TestUnservedSheet", IID_QorITestA, &CreateBOAQorITestADoubleA);
    QorITestA_var a(unserved);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ValueA(), 99);
    bool other = false;
    // The thread makes a component of its own, since a component serves one thread at a time; what
    // the two threads share is the dictionary.
    std::thread([&] { other = static_cast<bool>(QorITestA_var(MakeComponent("TestUnservedSheet"))); }).join();
    EXPECT_TRUE(other);
  }
  // Another component is used here, as the first has been answered by the double in the meantime.
  EXPECT_FALSE(QorITestA_var(MakeComponent("TestUnservedSheet")));
  // Interfaces told apart from the remembered failure: the component still answers its own.
  EXPECT_TRUE(QorBaseUnknown_var(unserved));
}

TEST_F(OmTest, ALateTypeInheritsTheRegistrationsOfItsBase) {
  // Nothing is registered for TestDetailSheet itself, so the 10 below can come from TestSheet's
  // ExtAB and nowhere else.
  QorOMRuntime::DeclareLateTypeBase("TestDetailSheet", "TestSheet");
  QorBaseUnknown_var detail = MakeComponent("TestDetailSheet");
  QorITestA_var a(detail);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ValueA(), 10);
}

TEST_F(OmTest, ListsAreOneBased) {
  QorListVal<int> list;
  // The value 5 appears twice, at positions 1 and 3, so that searching from a start position and
  // removing several can both be checked.
  for (int v : {5, 7, 5}) list.Append(v);
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], 5);
  EXPECT_EQ(list.Locate(5), 1);
  // The second argument is the position to start from: from 2 on, the next 5 is at 3.
  EXPECT_EQ(list.Locate(5, 2), 3);
  // 0 can mean "not found" because positions begin at 1.
  EXPECT_EQ(list.Locate(9), 0);
  list.InsertAt(1, 1);
  EXPECT_EQ(list[1], 1);
  // The list is now 1, 5, 7, 5. Removing 5 takes out both and answers how many went, which leaves
  // 1, 7.
  EXPECT_EQ(list.RemoveValue(5), 2);
  EXPECT_EQ(list.Size(), 2);
  // Both sides of the valid range 1 to 2 are refused: 0 as the position before the first, 3 as the
  // one after the last.
  EXPECT_THROW(list[0], QorListIndexError);
  EXPECT_THROW(list[3], QorListIndexError);
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(OmTest, RecorderKeepsOrderAndLabels) {
  // The record is shared by the whole process, and the count of exactly two events below needs it
  // empty.
  QorOMRecorder::Clear();
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  // The label is set through the sheet and read through its extension, so it belongs to the
  // component and not to the pointer used.
  QorOMRecorder::SetLabel(sheet, "Sheet.1");
  QorITestA_var a(sheet);
  QorOMRecorder::Record("notify", "first " + QorOMRecorder::Label(a));
  QorOMRecorder::Record("undo", "second");
  auto events = QorOMRecorder::Events();
  // Stops the test if the count is wrong, so that events[0] is not read from a list that may be
  // empty.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].ToString(), "notify first Sheet.1");
  EXPECT_EQ(QorOMRecorder::Texts("undo"), std::vector<std::string>{"second"});
  EXPECT_EQ(QorOMRecorder::Label(nullptr), "null");
}

TEST(OmSystem, LogSinksAndDevelopmentStage) {
  // Other tests may have left lines behind, and the comparisons below are with the complete lists.
  QorOMLog::Clear();
  QorSysLogError("line\n");
  __OmyAssertionFailed("file.cpp", 12);
  EXPECT_EQ(QorOMLog::Errors(), std::vector<std::string>{"line\n"});
  EXPECT_EQ(QorOMLog::Assertions(), std::vector<std::string>{"file.cpp:12"});
  QorOMLog::SetDevelopmentStage(1);
  EXPECT_EQ(QorDevelopmentStage(0), 1);
  // Set back to 0 because the stage is shared by the process, and the threads test expects
  // QorDevelopmentStage to answer 0.
  QorOMLog::SetDevelopmentStage(0);
  QorOMLog::Clear();
}

TEST(OmSystem, UnicodeString) {
  QorUnicodeString s("FrontView");
  EXPECT_EQ(s.GetLengthInChar(), 9);
  // Strings count from 0, unlike lists: five characters from 0 are "Front", and "View" is found at
  // index 5.
  EXPECT_EQ(s.SubString(0, 5), "Front");
  EXPECT_EQ(s.SearchSubString("View"), 5);
  EXPECT_EQ(QorUnicodeString().BuildFromNum(42), "42");
  EXPECT_TRUE(QorUnicodeString(static_cast<const char*>(nullptr)).IsEmpty());
  int number = -1;
  EXPECT_EQ(QorUnicodeString("12").ConvertToNum(&number), 1);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(QorUnicodeString("x").ConvertToNum(&number), 0);
  // 99999999999 is beyond the 2147483647 that an int can hold, so the conversion fails and does
  // not wrap around.
  EXPECT_EQ(QorUnicodeString("99999999999").ConvertToNum(&number), 0);
  // Still the 12 from the good conversion: the two that failed did not touch the output.
  EXPECT_EQ(number, 12);
}

// ---- weak references that outlive their component ---------------------------------------------
// A weak reference holds what it reads of its component; the component may go first or last.
TEST_F(OmTest, WeakReferencesReadNullOnceTheComponentIsGoneWhicheverGoesFirst) {
  // The cases vary how many references are dropped while the component lives, from none to all
  // four, so the shared record is let go by the component last in some cases and by a reference
  // last in others.
  struct Case {
    const char* name;
    int releasedBefore;  // of the four references (two made, two copied), those dropped before the component
  } cases[] = {{"all after", 0}, {"one before", 1}, {"three before", 3}, {"all before", 4}};
  for (const Case& c : cases) {
    std::vector<QorBaseUnknown_WR> weak(4);
    // Declared outside the block, so it keeps the component alive after sheet and a have gone.
    QorITestB_var tie;
    {
      QorBaseUnknown_var sheet = MakeComponent("TestSheet");
      QorITestA_var a(sheet);
      tie = QorITestB_var(sheet);
      weak[0] = sheet;
      weak[1] = a;
      weak[2] = weak[0];                 // a copy
      weak[3] = QorBaseUnknown_WR(tie);  // a tie's reference gives its component
      EXPECT_EQ(weak[3].Get().Get(), sheet.Get()) << c.name;
      EXPECT_EQ(weak[1].Get().Get(), static_cast<QorBaseUnknown*>(a.Get())) << c.name;
      // Resets from the front: with releasedBefore 3, weak[0] to weak[2] go and weak[3], which
      // came from the tie, stays.
      for (int i = 0; i < c.releasedBefore; ++i) weak[i].Reset();
      for (int i = c.releasedBefore; i < 4; ++i) EXPECT_FALSE(weak[i].IsNull()) << c.name << " " << i;
    }
    if (c.releasedBefore < 4) EXPECT_FALSE(weak[3].IsNull()) << c.name << ": the tie keeps its component";
    // This was the last strong reference, so the component is destroyed here while 4 -
    // releasedBefore weak references still point at its record.
    tie = nullptr;  // the component goes now
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(weak[i].IsNull()) << c.name << " " << i;
      EXPECT_TRUE(!weak[i].Get()) << c.name << " " << i;
    }
    // Copies of a reference to a component gone read null as well; they go with the others.
    QorBaseUnknown_WR copy(weak[3]);
    QorBaseUnknown_WR assigned;
    assigned = weak[2];
    // Assigning a reference to itself must not let go of the record it is about to take again.
    assigned = assigned;
    EXPECT_TRUE(copy.IsNull() && assigned.IsNull()) << c.name;
    // Records made since do not take the storage still held by these references.
    std::vector<QorBaseUnknown_var> others;
    // Eight new components make a freed record likely to be used again. If one took the storage
    // that weak or copy still reads, the old references would suddenly find a living object.
    for (int i = 0; i < 8; ++i) {
      others.push_back(MakeComponent("TestSheet"));
      EXPECT_TRUE(QorITestA_var(others.back())) << c.name;
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(!weak[i].Get()) << c.name << " " << i << " after new records";
    EXPECT_TRUE(!copy.Get()) << c.name;
  }
  // A reference set to another component lets go of the first one's record.
  QorBaseUnknown_WR moved;
  {
    QorBaseUnknown_var first = MakeComponent("TestSheet");
    // first goes at the end of this block, so moved is left holding the record of a component that
    // no longer exists.
    moved = first;
  }
  QorBaseUnknown_var second = MakeComponent("TestSheet");
  // The assignment has to let go of that old record and take the new one; the checks at the end of
  // the test would show a mix-up.
  moved = second;
  EXPECT_EQ(moved.Get().Get(), second.Get());
}

// References copied to other threads, dropped there while the component goes here and after.
TEST_F(OmTest, WeakReferencesHeldOnOtherThreadsLetTheirRecordGoOnce) {
  constexpr int kThreads = 4;
  for (int round = 0; round < 20; ++round) {
    // A new component for each of the 20 rounds gives the race between its destruction and the
    // dropped references many chances to fall differently.
    QorBaseUnknown_var sheet = MakeComponent("TestSheet");
    QorBaseUnknown_WR weak(sheet);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::atomic<int> nullSeen{0};
    for (int t = 0; t < kThreads; ++t) {
      // Each thread captures a copy of its own, and mutable lets the body change it. The capture
      // is made on the main thread, while the component is surely alive.
      threads.emplace_back([copy = weak, &ready, &go, &nullSeen, t, round]() mutable {
        QorBaseUnknown_WR second(copy);
        // Raised once both references exist. The main thread waits for all four, so no reference
        // is first made while the component is going.
        ready.fetch_add(1);
        while (!go.load()) std::this_thread::yield();
        // Some drop their references while the component may still be going, some after.
        if ((t + round) % 2 == 0) second.Reset();
        while (go.load() && !copy.IsNull()) std::this_thread::yield();
        // The wait above ends when this thread's copy reads null, as go stays true once set. A
        // reference that kept reading the component as alive would hang the test there.
        nullSeen.fetch_add(copy.IsNull() ? 1 : 0);
      });
    }
    while (ready.load() < kThreads) std::this_thread::yield();
    go.store(true);
    // This is the only strong reference, so the component is destroyed here. The parity of t +
    // round makes the threads swap roles: thread 0 resets its second reference early in round 0
    // and keeps it in round 1.
    sheet = nullptr;  // the component goes while the threads hold and drop their copies
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(nullSeen.load(), kThreads) << "round " << round;
    EXPECT_TRUE(weak.IsNull());
  }
}

// ---- queries of a component being destroyed ----------------------------------------------------
// An extension whose destruction asks its component again: for what the component answered and
// kept, and through a call-context tie made there. A dying component answers nothing and keeps
// nothing: an answer would hand out a reference on a component already going.
static std::vector<std::string> g_dyingAnswers;

class ExtDyingD : public QorBaseUnknown {
  QOR_DECLARE_CALL_CONTEXT_CLASS(ExtDyingD)
 public:
  // Answers null without asking for a context, since the test needs this tie to exist and does not
  // call through it.
  const void* ContextComponent() { return nullptr; }
};
QOR_IMPLEMENT_CLASS(ExtDyingD, TypeOfClass_CallContextExtension, QorBaseUnknown, "TestDyingSheet")
QOR_PLATFORM_REGISTER_TIE(QorITestD, ExtDyingD)

class ExtDyingProbe : public QorITestA {
  QOR_DECLARE_CLASS(ExtDyingProbe)
 public:
  ~ExtDyingProbe() override {
    // Inside the extension's destructor the way back to the component still works; it is the
    // component's answers that have stopped.
    QorBaseUnknown* component = GetImpl();
    // One case for each sort of answer the component kept earlier: its extension, the
    // implementation itself and a tie.
    const std::pair<const char*, const IID*> asked[] = {
        {"A", &IID_QorITestA}, {"base", &IID_QorBaseUnknown}, {"D", &IID_QorITestD}};
    auto ask = [&](const char* when) {
      for (const auto& [name, iid] : asked) {
        void* answer = nullptr;
        const HRESULT hr = component->QueryInterface(*iid, &answer);
        // A success code or a filled pointer alone counts as answered, so a query that hands
        // something out while reporting failure is caught too.
        g_dyingAnswers.push_back(std::string(when) + " " + name + (hr == S_OK || answer ? ": answered" : ": none"));
      }
    };
    ask("dying");
    // A call-context tie made on the dying component itself: it works, but the component keeps it
    // as no answer.
    QorITestD_var tie(CreateTIEQorITestDExtDyingD(component, component));
    // The tie was made by calling its creator directly, since a query would be refused at this
    // point. Making it must succeed even though the component is going.
    g_dyingAnswers.push_back(tie ? "tie made" : "no tie");
    // Asked again while the tie is alive: had the component taken it in as an answer, "D" would
    // now be found.
    ask("with tie");
  }
  int ValueA() override { return 70; }
};
QOR_IMPLEMENT_CLASS(ExtDyingProbe, TypeOfClass_DataExtension, QorITestA, "TestDyingSheet")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtDyingProbe)

TEST_F(OmTest, AComponentBeingDestroyedAnswersNoQueryNotEvenOneItKept) {
  // The list is global and is compared whole below, so it has to start empty.
  g_dyingAnswers.clear();
  {
    QorBaseUnknown_var sheet = MakeComponent("TestDyingSheet");
    // Kept answers before the destruction: the extension, the implementation, a tie.
    EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 70);
    EXPECT_EQ(QorQueryInterface<QorBaseUnknown>(sheet.Get()), sheet.Get());
    // Without this the component would not be destroyed at the end of the block, and the
    // destructor that fills the list would not run.
    sheet->Release();  // the query's reference
    EXPECT_TRUE(QorITestD_var(sheet));
  }
  const std::vector<std::string> expected{"dying A: none",    "dying base: none",    "dying D: none",   "tie made",
                                          "with tie A: none", "with tie base: none", "with tie D: none"};
  // Seven lines: three queries before the tie was made, the tie itself, and the same three queries
  // after it.
  EXPECT_EQ(g_dyingAnswers, expected);
}

// ---- extensions go in the reverse order of their creation ------------------------------------
static std::vector<std::string> g_orderDestroyed;

class ExtOrderA : public QorITestA {
  QOR_DECLARE_CLASS(ExtOrderA)
 public:
  // Each of the three classes adds its letter as it goes, so the global list shows the order of
  // destruction.
  ~ExtOrderA() override { g_orderDestroyed.push_back("A"); }
  int ValueA() override { return 1; }
};
QOR_IMPLEMENT_CLASS(ExtOrderA, TypeOfClass_DataExtension, QorITestA, "TestOrderSheet")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtOrderA)

class ExtOrderB : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtOrderB)
 public:
  ~ExtOrderB() override { g_orderDestroyed.push_back("B"); }
  // ValueB(1) gives 3, the same number ExtOrderC answers; the two are told apart by their letters,
  // not by their values.
  int ValueB(int delta) { return 2 + delta; }
};
QOR_IMPLEMENT_CLASS(ExtOrderB, TypeOfClass_DataExtension, QorBaseUnknown, "TestOrderSheet")
QOR_PLATFORM_REGISTER_TIE(QorITestB, ExtOrderB)

class ExtOrderC : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtOrderC)
 public:
  ~ExtOrderC() override { g_orderDestroyed.push_back("C"); }
  int ValueC() { return 3; }
};
QOR_IMPLEMENT_CLASS(ExtOrderC, TypeOfClass_DataExtension, QorBaseUnknown, "TestOrderSheet")
QOR_OM_DEFINE_TIE(QorITestC, ExtOrderC, TypeOfClass_UnlinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(ExtOrderC::MetaObject(), QorITestC::MetaObject(),
                                                       &CreateTIEQorITestCExtOrderC, nullptr, 1))

TEST_F(OmTest, ExtensionsAreDestroyedInTheReverseOrderOfTheirCreation) {
  // In each case destroyed is the order of the queries read backwards: "CAB" creates C, A, B and
  // so destroys B, A, C. Three different orders rule out one that is fixed by class or by
  // registration.
  struct Case {
    const char* queries;  // the order of the first queries: A, B or C
    std::vector<std::string> destroyed;
  } cases[] = {
      {"ABC", {"C", "B", "A"}},
      {"CAB", {"B", "A", "C"}},
      {"BCA", {"A", "C", "B"}},
  };
  for (const Case& c : cases) {
    g_orderDestroyed.clear();
    {
      QorBaseUnknown_var sheet = MakeComponent("TestOrderSheet");
      std::vector<std::string> created;
      for (const char* q = c.queries; *q; ++q) {
        // Each handle goes at once: the extensions stay with the component.
        if (*q == 'A') EXPECT_EQ(QorITestA_var(sheet)->ValueA(), 1);
        // The extension is created by this first query and outlives the handle, which is gone at
        // the end of the statement.
        if (*q == 'B') EXPECT_EQ(QorITestB_var(sheet)->ValueB(1), 3);
        if (*q == 'C') EXPECT_EQ(QorITestC_var(sheet)->ValueC(), 3);
      }
      // IsA gives the class name, and 8 is the length of "ExtOrder", so "ExtOrderC" becomes "C".
      for (QorBaseUnknown* e : QorOMRuntime::ExtensionsOf(sheet)) created.push_back(e->IsA() + 8);  // after "ExtOrder"
      // ExtensionsOf lists the extensions in the order of their creation, which must be destroyed
      // read from its end.
      EXPECT_EQ(created, std::vector<std::string>(c.destroyed.rbegin(), c.destroyed.rend())) << c.queries;
      EXPECT_TRUE(g_orderDestroyed.empty());
    }
    EXPECT_EQ(g_orderDestroyed, c.destroyed) << c.queries;
  }
}

// ---- side data ----------------------------------------------------------------------------------
struct TestSideData : QorOMSideData {
  explicit TestSideData(std::string iName) : name(std::move(iName)) {}
  // Writes to the same list as the ExtOrder classes, so one comparison shows the order between
  // extensions and side data.
  ~TestSideData() override { g_orderDestroyed.push_back(name); }
  std::string name;
};

TEST_F(OmTest, SideDataAreFoundFromAnyPointerReplacedByKeyAndGoAfterTheExtensions) {
  // The addresses of these two are the keys. They differ because the objects do; their equal
  // values play no part.
  static const char keyOne = 0, keyTwo = 0;
  g_orderDestroyed.clear();
  {
    QorBaseUnknown_var sheet = MakeComponent("TestOrderSheet");
    QorITestA_var a(sheet);
    EXPECT_EQ(QorOMRuntime::SideDataOf(sheet, &keyOne), nullptr);
    // Kept through the extension pointer but stored on the component, so the sheet finds it under
    // the same key.
    QorOMSideData* one = QorOMRuntime::KeepSideData(a, &keyOne, std::make_unique<TestSideData>("one"));
    QorOMRuntime::KeepSideData(sheet, &keyTwo, std::make_unique<TestSideData>("two"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(QorOMRuntime::SideDataOf(sheet, &keyOne), one);  // kept through the extension
    EXPECT_EQ(QorOMRuntime::SideDataOf(QorITestB_var(sheet), &keyOne), one);

    // The old data are destroyed before this call returns, so the pointer in one is dead from here
    // on. The other key is not affected.
    QorOMSideData* again = QorOMRuntime::KeepSideData(sheet, &keyOne, std::make_unique<TestSideData>("one again"));
    EXPECT_EQ(g_orderDestroyed, std::vector<std::string>{"one"});  // the replaced data went
    EXPECT_EQ(QorOMRuntime::SideDataOf(sheet, &keyOne), again);
    EXPECT_EQ(static_cast<TestSideData*>(QorOMRuntime::SideDataOf(sheet, &keyTwo))->name, "two");

    // Ownership has passed to the call even though it fails, so the data are destroyed there and
    // "none" appears in the list at once.
    EXPECT_EQ(QorOMRuntime::KeepSideData(nullptr, &keyOne, std::make_unique<TestSideData>("none")), nullptr);
    EXPECT_EQ(QorOMRuntime::SideDataOf(nullptr, &keyOne), nullptr);
    EXPECT_EQ(g_orderDestroyed, (std::vector<std::string>{"one", "none"}));  // refused data go at once
    // Cleared so that the final check sees just the destruction of the component. ExtOrderA was
    // made first and ExtOrderB by the query through B, hence "B", "A". The data kept again under
    // keyOne still go after "two", so they took the place of the data they replaced.
    g_orderDestroyed.clear();
  }
  // The extensions go before the side data; side data go the last kept first.
  EXPECT_EQ(g_orderDestroyed, (std::vector<std::string>{"B", "A", "two", "one again"}));
}

// ---- registration conflicts -------------------------------------------------------------------
// Two classes of one name, as two libraries may define them.
namespace first_library {
// The two namespaces let one program hold two C++ classes that share the platform name TestTwin,
// each with a library name of its own.
class TestTwin : public QorITestA {
  QOR_DECLARE_CLASS(TestTwin)
 public:
  int ValueA() override { return 51; }
};
QOR_IMPLEMENT_CLASS_IN("twin_first", TestTwin, TypeOfClass_DataExtension, QorITestA, "TestTwinSheet")
QorBaseUnknown* CreateTwinA(QorBaseUnknown* object, QorBaseUnknown* outer) {
  // The creator passes its own class's meta object and CreateItself, so an extension it makes
  // belongs to this TestTwin and not to the class that shares its name.
  return ToCreateBOA(object, outer, TestTwin::MetaObject(), IID_QorITestA, &TestTwin::CreateItself);
}
}  // namespace first_library

namespace second_library {
class TestTwin : public QorITestA {
  QOR_DECLARE_CLASS(TestTwin)
 public:
  int ValueA() override { return 52; }
};
// The kind and the late types differ from those of the first class, so that a merged meta object
// would show in the checks of both.
QOR_IMPLEMENT_CLASS_IN("twin_second", TestTwin, TypeOfClass_StatelessExtension, QorITestA, "TestTwinOther",
                       "TestTwinThird")
QorBaseUnknown* CreateTwinA(QorBaseUnknown* object, QorBaseUnknown* outer) {
  return ToCreateBOA(object, outer, TestTwin::MetaObject(), IID_QorITestA, &TestTwin::CreateItself);
}
}  // namespace second_library

static long CountOf(const std::vector<std::string>& lines, const std::string& line) {
  // Counts equal lines, because the list of conflicts covers the whole process and may hold other
  // entries.
  return std::count(lines.begin(), lines.end(), line);
}

TEST_F(OmTest, ASecondClassOfATakenNameIsReportedAndKeptApart) {
  // The first library's class stands first in this file and is asked first here, so it is the one
  // that takes the name.
  QorMetaClass* first = first_library::TestTwin::MetaObject();
  QorMetaClass* second = second_library::TestTwin::MetaObject();
  auto conflicts = QorOMRuntime::RegistrationConflicts();
  EXPECT_EQ(CountOf(conflicts, "class TestTwin: twin_first before twin_second"), 1);

  // The first keeps the name and its own late types; the second has a meta object of its own.
  ASSERT_NE(first, second);
  // A search by name finds the first class alone. The second can be reached through its own
  // MetaObject, not by name.
  EXPECT_EQ(QorOMMeta::Find("TestTwin"), first);
  ASSERT_EQ(first->GetExtensionOf().size(), 1u);
  EXPECT_STREQ(first->GetExtensionOf()[0]->GetName(), "TestTwinSheet");
  EXPECT_EQ(first->GetTypeOfClass(), TypeOfClass_DataExtension);
  EXPECT_STREQ(second->GetName(), "TestTwin");
  EXPECT_STREQ(second->GetLibraryName(), "twin_second");
  EXPECT_EQ(second->GetTypeOfClass(), TypeOfClass_StatelessExtension);
  EXPECT_EQ(second->GetExtensionOf().size(), 2u);
  EXPECT_EQ(second_library::TestTwin::MetaObject(), second);  // published once

  // The second's registrations are refused; the first registers for several interfaces freely.
  EXPECT_EQ(QorFillDictionary::Register(second, QorITestA::MetaObject(), &second_library::CreateTwinA, nullptr, 1),
            E_FAIL);
  EXPECT_EQ(QorFillDictionary::Register(first, QorITestA::MetaObject(), &first_library::CreateTwinA, nullptr, 1), S_OK);
  EXPECT_EQ(QorFillDictionary::Register(first, QorITestE::MetaObject(), &first_library::CreateTwinA, nullptr, 1), S_OK);
  // The list is the same as before the three registrations: the refused one added no line either,
  // since the conflict was reported when the second meta object was made.
  EXPECT_EQ(QorOMRuntime::RegistrationConflicts(), conflicts) << "re-registration of one class is no conflict";

  QorBaseUnknown_var sheet = MakeComponent("TestTwinSheet");
  QorITestA_var a(sheet);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ValueA(), 51);
  // These late types belong to the second class. They stay without an answer for A, because its
  // registration was refused and the first class did not take them over.
  for (const char* lateType : {"TestTwinOther", "TestTwinThird"}) {
    QorBaseUnknown_var other = MakeComponent(lateType);
    EXPECT_TRUE(!QorITestA_var(other)) << lateType;
  }
}

// Implementation classes whose class bases run against a late-type base declared before them.
class TestLoopBase : public QorBaseUnknown {
  QOR_DECLARE_CLASS(TestLoopBase)
};
QOR_IMPLEMENT_CLASS(TestLoopBase, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")
class TestLoopDerived : public TestLoopBase {
  QOR_DECLARE_CLASS(TestLoopDerived)
};
QOR_IMPLEMENT_CLASS(TestLoopDerived, TypeOfClass_Implementation, TestLoopBase, "QorNull")

TEST_F(OmTest, ALateTypeBaseThatWouldCloseACycleIsRefused) {
  // Gives the chain its lower end: TestCycleB on TestSheet. The cases below build on it.
  ASSERT_EQ(QorOMRuntime::DeclareLateTypeBase("TestCycleB", "TestSheet"), S_OK);
  struct Case {
    const char* type;
    const char* base;
    HRESULT result;
    bool reported;
  } cases[] = {
      {"TestCycleA", "TestCycleB", S_OK, false},    {"TestCycleC", "TestCycleA", S_OK, false},
      {"TestCycleA", "TestCycleB", S_FALSE, false},  // declared already
      {"TestCycleA", "TestCycleA", S_FALSE, false},  // a type is its own registrations
      {"TestCycleB", "TestCycleA", E_FAIL, true},    // B -> A -> B
      {"TestSheet", "TestCycleC", E_FAIL, true},     // TestSheet -> C -> A -> B -> TestSheet
      {"TestCycleB", "", E_INVALIDARG, false},      {nullptr, "TestCycleA", E_INVALIDARG, false},
  };
  // The order of the cases matters, as each works on the chain the earlier ones left. After the
  // first two it runs TestCycleC, TestCycleA, TestCycleB, TestSheet, and the two refused cases
  // each try to join a lower type to a higher one.
  for (const Case& c : cases) {
    const std::string pair = std::string(c.type ? c.type : "(null)") + " on " + c.base;
    auto before = QorOMRuntime::RegistrationConflicts();
    EXPECT_EQ(QorOMRuntime::DeclareLateTypeBase(c.type, c.base), c.result) << pair;
    auto after = QorOMRuntime::RegistrationConflicts();
    if (c.reported) {
      // A refusal adds exactly one line. The test stops here if it did not, as after.back() would
      // then be some older line or nothing at all.
      ASSERT_EQ(after.size(), before.size() + 1) << pair;
      EXPECT_EQ(after.back(),
                std::string("late type ") + c.type + ": base " + c.base + " refused, it would close a cycle");
    } else {
      // A repeated declaration, a type on itself and bad names leave the list of conflicts as it
      // was; their result code is the whole answer.
      EXPECT_EQ(after, before) << pair;
    }
  }
  // The chain is as declared: C inherits through A and B what TestSheet serves; lookups end.
  QorBaseUnknown_var c = MakeComponent("TestCycleC");
  // Found three steps down the chain, in TestSheet's ExtAB.
  EXPECT_EQ(QorITestA_var(c)->ValueA(), 10);
  EXPECT_TRUE(QorITestD_var(MakeComponent("TestCycleB")));
  // E is registered for TestView, which is not on this chain, so the lookup has to walk to the end
  // and stop.
  EXPECT_TRUE(!QorITestE_var(c));
  QorBaseUnknown_var sheet = MakeComponent("TestSheet");
  // Had the refused base of TestSheet been stored after all, this failing lookup would run around
  // the circle.
  EXPECT_TRUE(!QorITestE_var(sheet));
}

TEST_F(OmTest, LookupsEndWhenAClassCompletedLaterClosesACycleOfBases) {
  // Declared while both names are placeholders: no cycle yet.
  ASSERT_EQ(QorOMRuntime::DeclareLateTypeBase("TestLoopBase", "TestLoopDerived"), S_OK);
  // The derived class's meta object makes TestLoopBase its implementation base: the chain of
  // TestLoopBase now runs TestLoopBase -> TestLoopDerived -> TestLoopBase.
  ASSERT_EQ(TestLoopDerived::MetaObject()->GetBase(), TestLoopBase::MetaObject());
  // The component starts inside the loop, so a lookup that follows the bases comes back to its own
  // start.
  QorBaseUnknown_var loop = MakeComponent("TestLoopBase");
  void* answer = nullptr;
  // C is served nowhere on the loop. A failing lookup must visit each type once and then give up;
  // one that waited for the end of the chain would not return.
  EXPECT_EQ(loop->QueryInterface(IID_QorITestC, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  // Registrations on the loop are still found.
  ASSERT_EQ(QorFillDictionary::Register(TestLoopDerived::MetaObject(), QorITestA::MetaObject(),
                                        &CreateBOAQorITestADoubleA, nullptr, 1),
            S_OK);
  // The creator was registered for TestLoopDerived and is found from TestLoopBase, one step along
  // the loop. 99 is the value of DoubleA, whose creator was passed.
  EXPECT_EQ(QorITestA_var(loop)->ValueA(), 99);
}

// ---- threads ------------------------------------------------------------------------------------
namespace {
// A one-shot signal between threads.
class Signal {
 public:
  // The flag is set under the lock, so a waiter cannot miss it between its test and its sleep. The
  // lock is given back before the notify, so woken threads need not wait for it.
  void Raise() {
    {
      std::lock_guard guard(m_lock);
      m_raised = true;
    }
    m_changed.notify_all();
  }
  void Wait() {
    std::unique_lock guard(m_lock);
    // The condition is tested before sleeping and after each wake-up. A Wait that comes after
    // Raise returns at once, and a wake-up without cause goes back to sleep.
    m_changed.wait(guard, [this] { return m_raised; });
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  // Goes from false to true once and is not set back, so each use needs a new Signal.
  bool m_raised = false;
};
}  // namespace

// Extensions made only by the threads test, so that their tie classes are first used there.
static std::atomic<int> g_threadExtensions{0};

class ExtThreadA : public QorITestA {
  QOR_DECLARE_CLASS(ExtThreadA)
 public:
  // The counter is atomic because eight threads make and destroy these extensions at the same
  // time.
  ExtThreadA() { ++g_threadExtensions; }
  ~ExtThreadA() override { --g_threadExtensions; }
  int ValueA() override { return 70; }
};
QOR_IMPLEMENT_CLASS(ExtThreadA, TypeOfClass_DataExtension, QorITestA, "TestThreadSheet")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtThreadA)

class ExtThreadB : public QorBaseUnknown {
  QOR_DECLARE_CLASS(ExtThreadB)
 public:
  ExtThreadB() { ++g_threadExtensions; }
  ~ExtThreadB() override { --g_threadExtensions; }
  // The test passes the thread's number t and expects 80 + t, so an answer that strayed from
  // another thread would not match.
  int ValueB(int delta) { return 80 + delta; }
};
QOR_IMPLEMENT_CLASS(ExtThreadB, TypeOfClass_DataExtension, QorBaseUnknown, "TestThreadSheet")
QOR_PLATFORM_REGISTER_TIE(QorITestB, ExtThreadB)

class ExtThreadD : public QorBaseUnknown {
  QOR_DECLARE_CALL_CONTEXT_CLASS(ExtThreadD)
 public:
  const void* ContextComponent() {
    const Tie_StackCtx* context = Tie_StackCtx::Current();
    return context ? context->Component() : nullptr;
  }
};
QOR_IMPLEMENT_CLASS(ExtThreadD, TypeOfClass_CallContextExtension, QorBaseUnknown, "TestThreadSheet")
QOR_PLATFORM_REGISTER_TIE(QorITestD, ExtThreadD)

TEST_F(OmTest, ThreadsWithComponentsOfTheirOwnShareTheDictionaryAndTheMetaObjects) {
  // 8 threads with 20 rounds each: 160 rounds in all, a number the check of the trace events
  // relies on.
  constexpr int kThreads = 8, kRounds = 20;
  // All threads wait for this one signal, so they start close together and reach the first use of
  // these classes in competition.
  Signal start;
  std::atomic<int> wrong{0};
  // Failures are summed in an atomic counter and checked once after the joins, so the threads do
  // not write test reports side by side.
  auto expect = [&wrong](bool ok) {
    if (!ok) ++wrong;
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      start.Wait();
      const std::string doubled = "TestThreadDouble" + std::to_string(t);
      // Each thread has a late type of its own to stand in for. Doubles thus come and go in the
      // shared dictionary while the other threads look things up, yet no thread can see another's
      // double.
      QorOMScopedDouble stand(doubled.c_str(), IID_QorITestA, &CreateBOAQorITestADoubleA);
      for (int round = 0; round < kRounds; ++round) {
        QorBaseUnknown_var sheet = MakeComponent("TestThreadSheet");
        QorITestA_var a(sheet);
        QorITestB_var b(sheet), b2(sheet);
        QorITestD_var d(sheet);
        expect(a && b && d && b.Get() == b2.Get());
        // The lines below use the handles, and a null one would throw; the failure has been
        // counted already.
        if (!(a && b && d)) continue;
        expect(a->ValueA() == 70 && b->ValueB(t) == 80 + t && d->ContextComponent() == sheet.Get());
        // One extension each for A, B and D. The second handle for B shares the tie and adds none.
        expect(QorOMRuntime::ExtensionsOf(sheet).size() == 3u);
        QorOMRecorder::SetLabel(sheet, "Sheet." + std::to_string(t));
        QorOMRecorder::Record("trace", "round " + QorOMRecorder::Label(a));
        QorBaseUnknown_WR weak = sheet;
        expect(weak.Get().Get() == sheet.Get());

        // Dictionary and meta objects, from every thread at once.
        expect(QorOMRuntime::DeclareLateTypeBase("TestThreadDetail", "TestThreadSheet") != E_FAIL);
        // The first thread to declare this base gets S_OK and the others S_FALSE; both count as
        // good. The type then finds A through TestThreadSheet.
        QorBaseUnknown_var detail = MakeComponent("TestThreadDetail");
        QorITestA_var detailA(detail);
        expect(detailA && detailA->ValueA() == 70);
        QorBaseUnknown_var standIn = MakeComponent(doubled.c_str());
        QorITestA_var standInA(standIn);
        expect(standInA && standInA->ValueA() == 99);
        expect(QorOMMeta::Find("ExtThreadA") == ExtThreadA::MetaObject());
        expect(QorOMMeta::FindInterface(IID_QorITestB) == QorITestB::MetaObject());
        expect(QorOMMeta::FindClass(ExtThreadB::ClassId()) == ExtThreadB::MetaObject());
        expect(ExtMany::MetaObject()->GetExtensionOf().size() == 8u);
        expect(!QorOMRuntime::Registrations().empty());
        // This result and the next are dropped: the calls are made so that the shared lists are
        // read while other threads change them.
        QorOMRuntime::LoadedModules();
        QorOMRuntime::RegistrationConflicts();
        expect(QorDevelopmentStage(0) == 0);
      }
    });
  start.Raise();
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // Each thread let go of its components before it ended, so every extension made here has been
  // destroyed.
  EXPECT_EQ(g_threadExtensions.load(), 0);
  // At least 160 and not exactly, because the record was not cleared and may hold trace events
  // from before.
  EXPECT_GE(QorOMRecorder::Texts("trace").size(), static_cast<std::size_t>(kThreads * kRounds));
}

TEST(OmSystem, LogSinksAndTheRecorderTakeLinesFromManyThreads) {
  QorOMLog::Clear();
  QorOMRecorder::Clear();
  constexpr int kThreads = 6, kLines = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        QorSysLogError("line\n");
        QorSysLogAbend("abend\n");
        QorOMRecorder::Record("notify", std::to_string(t) + "." + std::to_string(i));
        // Reads the whole list while other threads add to it. The copy is taken under the lock, so
        // it is complete in itself even if it is old at once.
        QorOMLog::Errors();
        QorOMRecorder::Events();
      }
    });
  for (auto& thread : threads) thread.join();
  // 6 threads with 50 lines each: 300, so no line was lost when two threads wrote together.
  EXPECT_EQ(QorOMLog::Errors().size(), static_cast<std::size_t>(kThreads * kLines));
  EXPECT_EQ(QorOMLog::Abends().size(), static_cast<std::size_t>(kThreads * kLines));
  auto texts = QorOMRecorder::Texts("notify");
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kLines));
  // Each thread's lines keep their order.
  for (int t = 0; t < kThreads; ++t) {
    // The number the next line of thread t should carry. Lines of other threads may lie between,
    // but those with the prefix "t." must read t.0, t.1 and so on.
    int next = 0;
    for (const std::string& text : texts)
      if (text.rfind(std::to_string(t) + ".", 0) == 0)
        EXPECT_EQ(text, std::to_string(t) + "." + std::to_string(next++));
    // Reaching 50 shows that none is missing at the end, which the comparison of neighbours alone
    // would not notice.
    EXPECT_EQ(next, kLines);
  }
  QorOMLog::Clear();
  QorOMRecorder::Clear();
}

// An extension whose making waits, so that one thread stays inside a call on its component.
static Signal* g_gateEntered = nullptr;
// Both pointers are null outside the gate test, and the constructor then passes without waiting.
static Signal* g_gateRelease = nullptr;

class ExtGate : public QorITestA {
  QOR_DECLARE_CLASS(ExtGate)
 public:
  ExtGate() {
    // Raised first and then waited, so the test knows that the thread is inside the constructor,
    // and with it inside the component's query, before it lets the other thread in.
    if (g_gateEntered) g_gateEntered->Raise();
    if (g_gateRelease) g_gateRelease->Wait();
  }
  int ValueA() override { return 60; }
};
QOR_IMPLEMENT_CLASS(ExtGate, TypeOfClass_DataExtension, QorITestA, "TestGateSheet")
QOR_PLATFORM_REGISTER_BOA(QorITestA, ExtGate)

TEST_F(OmTest, AnotherThreadsCallWhileOneIsInProgressIsReported) {
  if (!QorOMRuntime::ChecksComponentThreads()) GTEST_SKIP() << "the check is made by debug builds";
  m_expectThreadUseReports = true;
  // Counts start from nothing here. The number the fixture took in SetUp no longer applies, which
  // is another reason to switch its comparison off.
  QorOMLog::Clear();
  QorBaseUnknown_var gate = MakeComponent("TestGateSheet");
  // The threads get the raw pointer, since copying a handle would itself count a reference on the
  // component. gate holds the component until both are done.
  QorBaseUnknown* component = gate.Get();
  Signal entered, release;
  g_gateEntered = &entered;
  g_gateRelease = &release;

  // Thread A makes the first query and waits inside the making of the extension.
  std::thread a([component] { EXPECT_EQ(QorITestA_var(component)->ValueA(), 60); });
  // Without this wait thread b might run before a has entered the component, and there would be
  // nothing to report.
  entered.Wait();
  std::thread b([component, &release] {
    // Each entry is one way to touch the component from the second thread. The order matters for
    // the first two: Release takes back the reference AddRef gave, so the count is as before.
    struct Use {
      const char* name;
      std::function<void()> run;
    } uses[] = {
        {"AddRef", [component] { component->AddRef(); }},
        {"Release", [component] { component->Release(); }},
        {"QueryInterface",
         [component] {
           void* answer = nullptr;
           ASSERT_EQ(component->QueryInterface(IID_QorBaseUnknown, &answer), S_OK);
           static_cast<QorBaseUnknown*>(answer)->Release();
         }},
        {"LateTypeOf", [component] { EXPECT_STREQ(QorOMRuntime::LateTypeOf(component), "TestGateSheet"); }},
        {"weak reference", [component] { QorBaseUnknown_WR weak(component); }},
    };
    for (const Use& use : uses) {
      // Taken anew for each use, so that one kind of call cannot pass on the reports of an earlier
      // one.
      int before = ThreadUseReports();
      use.run();
      EXPECT_GT(ThreadUseReports(), before) << use.name;
    }
    // Comes after all the uses, because a stays inside its call until this signal. Raised earlier,
    // some uses might find the component free.
    release.Raise();
  });
  // b is joined first: a cannot finish until b has raised the release.
  b.join();
  a.join();
  // The signals are locals of this test, so the pointers must not outlive it; an ExtGate made
  // later would wait on a dead object.
  g_gateEntered = g_gateRelease = nullptr;

  // Joined threads have handed the component over: later uses, here and on a new thread, are sound.
  int reports = ThreadUseReports();
  // Answered by the extension made on thread a, so no constructor runs and the handover alone is
  // tested.
  EXPECT_EQ(QorITestA_var(gate)->ValueA(), 60);
  std::thread c([component] { EXPECT_EQ(QorITestA_var(component)->ValueA(), 60); });
  c.join();
  EXPECT_EQ(ThreadUseReports(), reports);
  QorOMLog::Clear();
}

// A creator that asks its component again and again before answering: nested calls deeper than
// the check counts.
class ExtDeep : public QorITestA {
  QOR_DECLARE_CLASS(ExtDeep)
 public:
  int ValueA() override { return 65; }
};
QOR_IMPLEMENT_CLASS(ExtDeep, TypeOfClass_DataExtension, QorITestA, "TestDeepSheet")
static QorBaseUnknown* CreateDeep(QorBaseUnknown* object, QorBaseUnknown* outer) {
  // Each query made here leads back into this function, since no extension exists yet. depth
  // counts the levels on this thread: the calls at 0 to 39 ask again, and the one at 40 makes the
  // extension.
  thread_local int depth = 0;
  if (depth == 40) return ToCreateBOA(object, outer, ExtDeep::MetaObject(), IID_QorITestA, &ExtDeep::CreateItself);
  ++depth;
  void* answer = nullptr;
  object->QueryInterface(IID_QorITestA, &answer);
  // Taken back on the way out, so depth is 0 again once the outermost call returns.
  --depth;
  auto* extension = static_cast<QorBaseUnknown*>(answer);
  if (extension) extension->Release();  // the component keeps it; the query adds the caller's reference
  // Each outer level gives back the extension the innermost one made, so 41 nested calls end in a
  // single object.
  return extension;
}
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(ExtDeep::MetaObject(), QorITestA::MetaObject(), &CreateDeep,
                                                       nullptr, 1))

TEST_F(OmTest, DeeplyNestedCallsOfOneThreadHandOverCleanly) {
  QorBaseUnknown_var deep = MakeComponent("TestDeepSheet");
  QorBaseUnknown* component = deep.Get();
  std::thread a([component] { EXPECT_EQ(QorITestA_var(component)->ValueA(), 65); });
  // The join hands the component to the next thread. If the nested calls had left it marked as in
  // use, thread b would cause reports, and the fixture's TearDown would fail the test.
  a.join();
  std::thread b([component] {
    EXPECT_EQ(QorITestA_var(component)->ValueA(), 65);
    QorITestA_var again(component);
  });
  b.join();
  // One extension, although the creator returned it 41 times: giving back an object the component
  // has already does not add it again.
  EXPECT_EQ(QorOMRuntime::ExtensionsOf(deep).size(), 1u);
}

// ---- many answers and extensions on one component ---------------------------------------------
// Eight interfaces answered by linked ties of eight classes on one late type: the component keeps
// more answers and extensions than its record holds in place.
#define QorITestWide_OPS(X) X(int, Wide, (), ())
// N is pasted into the names and enters the identifier twice, as 0x10000100 + N and as the last
// byte. With N = 3 this makes QorITestWide3, ExtWide3 and a Wide that answers 3, so a mixed-up
// answer shows as a wrong number.
#define QOR_OM_TEST_WIDE(N)                                                                   \
  QOR_DECLARE_INTERFACE(, QorITestWide##N, QorBaseUnknown, QorITestWide_OPS)                  \
  QOR_DEFINE_INTERFACE(QorITestWide##N, QorBaseUnknown, "om_tests",                           \
                       {0x10000100 + N, 0x1, 0x1, {1, 2, 3, 4, 5, 6, 7, N}})                  \
  class ExtWide##N : public QorBaseUnknown {                                                  \
    QOR_DECLARE_CLASS(ExtWide##N)                                                             \
   public:                                                                                    \
    int Wide() { return N; }                                                                  \
  };                                                                                          \
  QOR_IMPLEMENT_CLASS(ExtWide##N, TypeOfClass_DataExtension, QorBaseUnknown, "TestWideSheet") \
  QOR_PLATFORM_REGISTER_TIE(QorITestWide##N, ExtWide##N)
QOR_OM_TEST_WIDE(1)
QOR_OM_TEST_WIDE(2)
QOR_OM_TEST_WIDE(3)
QOR_OM_TEST_WIDE(4)
QOR_OM_TEST_WIDE(5)
QOR_OM_TEST_WIDE(6)
QOR_OM_TEST_WIDE(7)
QOR_OM_TEST_WIDE(8)

TEST_F(OmTest, AComponentWithManyAnswersAndExtensionsKeepsEachInterfaceApart) {
  QorBaseUnknown_var sheet = MakeComponent("TestWideSheet");
  QorITestWide1_var w1(sheet);
  QorITestWide2_var w2(sheet);
  QorITestWide3_var w3(sheet);
  QorITestWide4_var w4(sheet);
  QorITestWide5_var w5(sheet);
  QorITestWide6_var w6(sheet);
  QorITestWide7_var w7(sheet);
  QorITestWide8_var w8(sheet);
  // Captures the handles by reference, so the same lambda checks the new ties after w3 and w5 have
  // been replaced.
  auto answers = [&] {
    return std::vector<int>{w1->Wide(), w2->Wide(), w3->Wide(), w4->Wide(),
                            w5->Wide(), w6->Wide(), w7->Wide(), w8->Wide()};
  };
  const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(answers(), expected);
  EXPECT_EQ(QorOMRuntime::ExtensionsOf(sheet).size(), 8u);
  // Linked ties are shared while they live, and each answers for the component.
  EXPECT_EQ(QorITestWide7_var(sheet).Get(), w7.Get());
  EXPECT_EQ(w7->GetImpl(), sheet.Get());
  // Two ties for different interfaces count as equal because both belong to this component.
  EXPECT_TRUE(w2->IsEqual(w8));
  // Ties dropped from the middle leave the others found; new ones answer their own interface.
  w3 = nullptr;
  // With w3 and w5 gone, their ties are destroyed, but ExtWide3 and ExtWide5 remain on the
  // component.
  w5 = nullptr;
  EXPECT_EQ(QorITestWide8_var(sheet).Get(), w8.Get());
  // The six ties still held; 3 and 5 are left out, since a query for them would make new ties.
  const std::pair<const IID*, QorBaseUnknown*> held[] = {{&IID_QorITestWide1, w1}, {&IID_QorITestWide2, w2},
                                                         {&IID_QorITestWide4, w4}, {&IID_QorITestWide6, w6},
                                                         {&IID_QorITestWide7, w7}, {&IID_QorITestWide8, w8}};
  for (const auto& [iid, tie] : held) {
    void* answer = nullptr;
    ASSERT_EQ(sheet->QueryInterface(*iid, &answer), S_OK);
    EXPECT_EQ(answer, tie) << "a tie still held is the one a new query answers";
    // Each raw query added a reference, and the tie's handle keeps its own.
    static_cast<QorBaseUnknown*>(answer)->Release();
  }
  w3 = QorITestWide3_var(sheet);
  w5 = QorITestWide5_var(sheet);
  ASSERT_TRUE(w3 && w5);
  EXPECT_EQ(answers(), expected);
  // Asked through the tie for another interface, and still the tie that w5 holds is the answer.
  EXPECT_EQ(QorITestWide5_var(w1).Get(), w5.Get());
  // Still eight: the new ties for 3 and 5 went back to the extensions already there.
  EXPECT_EQ(QorOMRuntime::ExtensionsOf(sheet).size(), 8u);
}

// Ties dropped and made again in every order, round after round: the answers kept apart from the
// record's first ones shrink and grow again without losing or mixing any interface.
TEST_F(OmTest, LinkedTiesDroppedAndMadeAgainKeepEveryOtherAnswer) {
  QorBaseUnknown_var sheet = MakeComponent("TestWideSheet");
  // Starts with null handles, so the first round makes all eight ties.
  std::vector<QorBaseUnknown_var> held(8);
  // The interfaces are different types, so a switch picks one by number. The result is a base
  // handle, which keeps the tie's own pointer and so can be compared with a later answer.
  auto make = [&](int n) -> QorBaseUnknown_var {
    switch (n) {
      case 0:
        return QorITestWide1_var(sheet);
      case 1:
        return QorITestWide2_var(sheet);
      case 2:
        return QorITestWide3_var(sheet);
      case 3:
        return QorITestWide4_var(sheet);
      case 4:
        return QorITestWide5_var(sheet);
      case 5:
        return QorITestWide6_var(sheet);
      case 6:
        return QorITestWide7_var(sheet);
      default:
        return QorITestWide8_var(sheet);
    }
  };
  const IID* iids[] = {&IID_QorITestWide1, &IID_QorITestWide2, &IID_QorITestWide3, &IID_QorITestWide4,
                       &IID_QorITestWide5, &IID_QorITestWide6, &IID_QorITestWide7, &IID_QorITestWide8};
  // 7n + round is a multiple of 3 exactly when n + round is. Round 0 picks 0, 3, 6, round 1 picks
  // 2, 5 and round 2 picks 1, 4, 7; then it repeats, so each tie is dropped in every third round.
  for (int round = 0; round < 24; ++round) {
    // Drop a few (the first, the last or one in the middle of those held), then make all again.
    for (int n = 0; n < 8; ++n)
      if ((n * 7 + round) % 3 == 0) held[n] = nullptr;
    for (int n = 0; n < 8; ++n) {
      // Ties that were not dropped are left alone, so old and new answers stand side by side in
      // the checks below.
      if (held[n]) continue;
      held[n] = make(n);
      ASSERT_TRUE(held[n]) << "round " << round << ", interface " << n + 1;
    }
    for (int n = 0; n < 8; ++n) {
      void* answer = nullptr;
      ASSERT_EQ(sheet->QueryInterface(*iids[n], &answer), S_OK);
      // Checked for all eight, the kept ties included, because dropping one answer could also
      // disturb where the others are found.
      EXPECT_EQ(answer, held[n].Get()) << "round " << round << ": the tie held is the one answered";
      static_cast<QorBaseUnknown*>(answer)->Release();
    }
  }
  // 24 rounds of new ties made no new extension; each tie went back to the one its component kept.
  EXPECT_EQ(QorOMRuntime::ExtensionsOf(sheet).size(), 8u);
}

// ---- counting across threads ------------------------------------------------------------------
TEST_F(OmTest, ObjectsMadeOnOneThreadAndDestroyedOnAnotherAreCountedOnce) {
  const long before = QorOMRuntime::LiveObjects();
  // Compared with a starting value, since the counter covers the whole process.
  const int extensionsBefore = g_extensionsAlive;
  std::vector<QorBaseUnknown_var> made;
  std::thread maker([&made] {
    for (int i = 0; i < 20; ++i) {
      QorBaseUnknown_var sheet = MakeComponent("TestSheet");
      QorITestA_var a(sheet);
      // The copy in made holds the component and, through it, the extension. sheet and a go at the
      // end of each pass.
      made.push_back(sheet);
    }
    // Made and destroyed here.
    QorITestA_var(MakeComponent("TestSheet"));
  });
  maker.join();  // the maker has ended: what it counted is still counted
  // 20 components with one ExtAB each make 40. The pair destroyed on the maker's own thread adds
  // nothing.
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before + 40) << "20 components and their extensions";
  EXPECT_EQ(g_extensionsAlive, extensionsBefore + 20);
  // Shrinking to 10 destroys the last ten handles on this thread, and with them ten components and
  // ten extensions made on another.
  std::thread dropper([&made] { made.resize(10); });
  dropper.join();
  // 40 less 20. If the count were kept for each thread alone, objects made on one and destroyed on
  // another would not balance.
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before + 20);
  made.clear();  // and the rest here
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before);
  EXPECT_EQ(g_extensionsAlive, extensionsBefore);
}
