// The persistent order of the PLM children of layouts and sheets: listing the children in their
// stored order, applying a new order, and every refusal, with the references of every list balanced.
#include "layout/QorVynReorderPersistentAdapter.h"

#include "PLMIReorderPersistent.h"
#include "QorIPLMClientCoreReference.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIPLMComponent.h"
#include "QorIVynPLMEntity.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreChildren.h"
#include "QorPLMComponent.h"
#include "QorPLMTypes.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

// Check lines as "<kind>|<text>".
constexpr char kListingFailed[] = "|ListChildren FAILED";
// The text after the bar tells the two null checks apart: this one carries a message, the next has
// none.
constexpr char kNullHandlerLine[] = "ON POINTER |NULL handler";
constexpr char kNullPointerLine[] = "ON POINTER |";
constexpr char kBoolFalseLine[] = "BOOL IS FALSE|";

// A pointer list whose entries hold one reference each, released when it goes.
class HeldComponents {
 public:
  HeldComponents() = default;
  explicit HeldComponents(const std::vector<QorBaseUnknown*>& iObjects) {
    // The query hands over a reference that Clear releases later. A null object is kept as a null
    // entry, so that a test can place one at a chosen position.
    for (QorBaseUnknown* object : iObjects) list.Append(object ? QorQueryInterface<QorIPLMComponent>(object) : nullptr);
  }
  ~HeldComponents() { Clear(); }
  HeldComponents(const HeldComponents&) = delete;
  HeldComponents& operator=(const HeldComponents&) = delete;
  // The pointer list does not release what it holds, so each entry is released before the list is
  // emptied. Emptying it also makes a second call, such as the destructor's, harmless.
  void Clear() {
    for (QorIPLMComponent* entry : list)
      if (entry) entry->Release();
    list.RemoveAll();
  }
  // Gives implementation objects, so that comparisons do not depend on which interface pointer a
  // list holds. The result adds no references and stays valid only as long as the objects live
  // elsewhere.
  std::vector<QorBaseUnknown*> Impls() const {
    std::vector<QorBaseUnknown*> impls;
    for (QorIPLMComponent* entry : list) impls.push_back(entry ? entry->GetImpl() : nullptr);
    return impls;
  }
  QorListPtrQorIPLMComponent list;
};

// The layout's sheet instances in the PLM graph's stored order.
std::vector<QorBaseUnknown*> StoredChildren(QorBaseUnknown* iReference) {
  // Asks the component directly and not through the adapter under test, so that a refused reorder
  // can be checked independently of GetChildrenOrder.
  QorListValQorBaseUnknown_var children;
  QorPLMComponent::Of(iReference)->ListChildren(QorPLMCoreType::Instance, children);
  return ImplsOf(children);
}

}  // namespace

class ReorderTest : public VynSessionTest {
 protected:
  // The instances are created in the order a1, b1, c1, which is the stored order the tests start
  // from. The traces are cleared last, so that building the objects does not show up in what a
  // test compares.
  void SetUp() override {
    VynSessionTest::SetUp();
    layout = NewLayout();
    a = NewSheet();
    b = NewSheet();
    c = NewSheet();
    a1 = NewSheetInstance(a, layout);
    b1 = NewSheetInstance(b, layout);
    c1 = NewSheetInstance(c, layout);
    ClearTraces();
  }
  // The handles are dropped before the base class tears down, since the fixture checks for leaks.
  // Tests that loop over cases also call this by hand, so it has to leave the members ready for
  // another SetUp.
  void TearDown() override {
    withoutReference = false;
    layout = a = b = c = a1 = b1 = c1 = nullptr;
    VynSessionTest::TearDown();
  }
  static PLMIReorderPersistent_var Reorder(QorBaseUnknown* iObject) { return PLMIReorderPersistent_var(iObject); }
  // For listings that must succeed. The entries are released on return, so the pointers given back
  // rely on the graph to keep the children alive.
  static std::vector<QorBaseUnknown*> Listed(QorBaseUnknown* iObject, int iMode) {
    HeldComponents children;
    EXPECT_EQ(Reorder(iObject)->GetChildrenOrder(iMode, children.list), S_OK);
    return children.Impls();
  }

 public:
  // Public because the lambdas in the case tables reach these members through a ReorderTest
  // reference, and protected access from a derived test class does not allow that.
  QorBaseUnknown_var layout, a, b, c, a1, b1, c1;
  // Set by a case whose spoiling needs a scoped double: the captureless function cannot keep one
  // alive, so the test loop reads this flag and creates it.
  bool withoutReference = false;
};

// ---- reading the order ---------------------------------------------------------------------------

TEST_F(ReorderTest, ALayoutListsItsSheetInstancesAndItsRepresentationInstanceInStoredOrder) {
  PLMIReorderPersistent_var reorder(layout);
  ASSERT_TRUE(reorder);
  HeldComponents instances;
  EXPECT_EQ(reorder->GetChildrenOrder(0, instances.list), S_OK);
  EXPECT_EQ(instances.Impls(), (std::vector<QorBaseUnknown*>{a1, b1, c1}));
  // The arguments of the last listing are read as well, because the right children alone would not
  // show which flags were passed.
  const QorPLMClientCoreChildren::ListArguments asked = QorPLMClientCoreChildren::LastListArguments();
  EXPECT_EQ(asked.firstFlag, 1);
  EXPECT_EQ(asked.coreType, QorPLMCoreType::Instance);
  EXPECT_EQ(asked.lastFlag, 1);

  // Mode 1 lists the representation instances: the layout's stream instance.
  QorListValQorBaseUnknown_var repInstances;
  // The test did not create the representation instance itself, so the expected one is taken from
  // the component.
  QorPLMComponent::Of(layout)->ListChildren(QorPLMCoreType::RepInstance, repInstances);
  ASSERT_EQ(repInstances.Size(), 1);
  EXPECT_EQ(Listed(layout, 1), ImplsOf(repInstances));
  EXPECT_EQ(QorPLMClientCoreChildren::LastListArguments().coreType, QorPLMCoreType::RepInstance);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReorderTest, ASheetListsItsViewInstancesAndAnEmptySheetNothing) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var onSheet1 = NewViewInstance(view, a);
  QorBaseUnknown_var onSheet2 = NewViewInstance(capture, a);
  EXPECT_EQ(Listed(a, 0), (std::vector<QorBaseUnknown*>{onSheet1, onSheet2}));
  // No children is a success with an empty list, since Listed also expects S_OK.
  EXPECT_EQ(Listed(b, 0), std::vector<QorBaseUnknown*>{});
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReorderTest, OtherModesAnswerAtOnceWithoutAskingTheReference) {
  for (int mode : {2, 3, -1, 100}) {
    HeldComponents children;
    // An empty result with S_OK would also come from a reference that has no children; only the
    // unchanged call count shows that it was not asked.
    const int calls = QorPLMClientCoreChildren::ListSwitch.Calls();
    EXPECT_EQ(Reorder(layout)->GetChildrenOrder(mode, children.list), S_OK) << mode;
    EXPECT_EQ(children.list.Size(), 0) << mode;
    EXPECT_EQ(QorPLMClientCoreChildren::ListSwitch.Calls(), calls) << mode;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReorderTest, AnOutputThatIsNotEmptyIsRefusedAndLeftAsItWas) {
  // The entry is a real child of this layout, so the refusal comes from the list not being empty
  // and not from what it holds.
  HeldComponents children({b1});
  EXPECT_EQ(Reorder(layout)->GetChildrenOrder(0, children.list), E_UNEXPECTED);
  EXPECT_EQ(children.Impls(), (std::vector<QorBaseUnknown*>{b1}));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(ReorderTest, AFailedListingIsLoggedTwiceAndGivesNothing) {
  QorPLMClientCoreChildren::ListSwitch.FailNext();
  HeldComponents children;
  EXPECT_EQ(Reorder(layout)->GetChildrenOrder(0, children.list), E_UNEXPECTED);
  EXPECT_EQ(children.list.Size(), 0);
  // The first line is the listing's own message, which has no kind before the bar; the second is
  // the check that follows it.
  EXPECT_EQ(CheckLineTexts(), (std::vector<std::string>{kListingFailed, kBoolFalseLine}));
}

TEST_F(ReorderTest, OneListedChildThatIsNoPLMComponentEmptiesTheWholeOutput) {
  struct Case {
    const char* what;
    void (*spoil)(ReorderTest&);
  };
  // The bad entry comes after good ones: b1 is second of three, and the appended null is fourth.
  // Children converted before it have to be taken out of the output again and released, or the
  // leak check would find them.
  const Case cases[] = {
      {"a child without its PLM component",
       [](ReorderTest& t) { QorPLMComponent::Of(t.b1)->Withhold(IID_QorIPLMComponent); }},
      {"a null entry among the children",
       [](ReorderTest& t) { QorPLMComponent::Of(t.layout)->AppendChildEntry(QorPLMCoreType::Instance, nullptr); }},
  };
  for (const Case& test : cases) {
    // The framework has already run SetUp once, so each case first takes that graph down and
    // builds a new one. Otherwise an interface withheld by one case would still be missing in the
    // next.
    TearDown();
    SetUp();
    test.spoil(*this);
    HeldComponents children;
    EXPECT_EQ(Reorder(layout)->GetChildrenOrder(0, children.list), E_UNEXPECTED) << test.what;
    EXPECT_EQ(children.list.Size(), 0) << test.what;
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << test.what;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << test.what;
  }
}

TEST_F(ReorderTest, WithoutAnAggregatingReferenceNothingIsListedOrReordered) {
  struct Case {
    const char* what;
    void (*spoil)(ReorderTest&);
    std::vector<std::string> lines;  // "<kind>|<text>", in order
  };
  // The expected lines depend on where the search for the reference stops. Without the entity
  // interface, or with a null entity, a null handler is followed by a failed boolean check. When
  // the entity is found but is no client-core reference, a single null pointer line is expected.
  const Case cases[] = {
      {"a layout without its PLM entity interface",
       [](ReorderTest& t) { QorPLMComponent::Of(t.layout)->Withhold(IID_QorIVynPLMEntity); },
       {kNullHandlerLine, kBoolFalseLine}},
      {"a layout whose entity is null",
       [](ReorderTest& t) { QorPLMComponent::Of(t.layout)->SetPLMComponent(nullptr); },
       {kNullHandlerLine, kBoolFalseLine}},
      {"an entity that is no client-core reference",
       [](ReorderTest& t) { QorPLMComponent::Of(t.layout)->SetPLMComponent(t.a1); },
       {kNullPointerLine}},
      {"a layout without its client-core reference",
       [](ReorderTest& t) { t.withoutReference = true; },
       {kNullPointerLine}},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    test.spoil(*this);
    // Declared outside the condition so that the double lasts through both calls below and ends
    // with the case.
    std::unique_ptr<QorOMScopedDouble> noReference;
    if (withoutReference)
      noReference = std::make_unique<QorOMScopedDouble>("PCCMemVYNLayout", IID_QorIPLMClientCoreReference,
                                                        &VynKit::AnswerNothing);
    // Call 0 lists and call 1 reorders. Both have to stop at the same place with the same lines,
    // so the log is cleared before each.
    for (int call = 0; call < 2; ++call) {
      QorOMLog::Clear();
      HeldComponents children;
      HeldComponents moved({a1, c1});
      HeldComponents newOrder({c1, a1});
      const HRESULT hr = call == 0 ? Reorder(layout)->GetChildrenOrder(0, children.list)
                                   : Reorder(layout)->SetChildrenOrder(moved.list, newOrder.list);
      EXPECT_EQ(hr, E_UNEXPECTED) << test.what << " call " << call;
      EXPECT_EQ(children.list.Size(), 0) << test.what;
      EXPECT_EQ(CheckLineTexts(), test.lines) << test.what << " call " << call;
    }
    EXPECT_TRUE(QorOMRecorder::Texts("plm").empty()) << test.what;
  }
}

// ---- applying an order -----------------------------------------------------------------------------

TEST_F(ReorderTest, ANewOrderMovesTheChildrenOfTheFirstListIntoThePlacesTheyHeld) {
  // The first list names the places and the second says who fills them. In a1, b1, c1 the moved
  // children a1 and c1 hold places 1 and 3; the new order puts c1 in place 1 and a1 in place 3,
  // while b1 is not named and stays in place 2. The result is c1, b1, a1.
  HeldComponents moved({a1, c1});
  HeldComponents newOrder({c1, a1});
  EXPECT_EQ(Reorder(layout)->SetChildrenOrder(moved.list, newOrder.list), S_OK);
  // The reference is given all three children, although the caller named only two.
  EXPECT_EQ(QorOMRecorder::Texts("plm"),
            (std::vector<std::string>{"ReorderChildren(Layout.1: SheetInstance.3, SheetInstance.2, SheetInstance.1)"}));
  EXPECT_EQ(QorPLMClientCoreChildren::LastReorderFlag(), 1);
  EXPECT_EQ(Listed(layout, 0), (std::vector<QorBaseUnknown*>{c1, b1, a1}));
  // The caller's lists are left as they were; the fixture's leak check shows the converted lists
  // were released.
  EXPECT_EQ(moved.Impls(), (std::vector<QorBaseUnknown*>{a1, c1}));
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // The whole order at once, through the order just read.
  HeldComponents all;
  // This reads c1, b1, a1. Paired with a1, b1, c1, every place gets a named child and the starting
  // order returns.
  ASSERT_EQ(Reorder(layout)->GetChildrenOrder(0, all.list), S_OK);
  HeldComponents reversed({a1, b1, c1});
  EXPECT_EQ(Reorder(layout)->SetChildrenOrder(all.list, reversed.list), S_OK);
  EXPECT_EQ(Listed(layout, 0), (std::vector<QorBaseUnknown*>{a1, b1, c1}));
}

TEST_F(ReorderTest, ASheetReordersItsViewInstances) {
  QorBaseUnknown_var v = NewView(), w = NewView();
  QorBaseUnknown_var v1 = NewViewInstance(v, a);
  QorBaseUnknown_var w1 = NewViewInstance(w, a);
  HeldComponents moved({v1, w1});
  HeldComponents newOrder({w1, v1});
  EXPECT_EQ(Reorder(a)->SetChildrenOrder(moved.list, newOrder.list), S_OK);
  EXPECT_EQ(Listed(a, 0), (std::vector<QorBaseUnknown*>{w1, v1}));
  // Both children are named here, so the recorded call is simply the second list.
  EXPECT_EQ(QorOMRecorder::Texts("plm"),
            (std::vector<std::string>{"ReorderChildren(Sheet.1: ViewInstance.2, ViewInstance.1)"}));
}

TEST_F(ReorderTest, AnEmptyListDoesNothing) {
  HeldComponents empty;
  HeldComponents some({a1, b1});
  const int calls = QorPLMClientCoreChildren::ReorderSwitch.Calls();
  EXPECT_EQ(Reorder(layout)->SetChildrenOrder(empty.list, some.list), S_OK);
  // Two children against none is still a success, so an empty list counts as nothing to do and not
  // as a mismatch. The call count confirms that the reference was not asked.
  EXPECT_EQ(Reorder(layout)->SetChildrenOrder(some.list, empty.list), S_OK);
  EXPECT_EQ(Reorder(layout)->SetChildrenOrder(empty.list, empty.list), S_OK);
  EXPECT_EQ(QorPLMClientCoreChildren::ReorderSwitch.Calls(), calls);
  EXPECT_TRUE(QorOMRecorder::Texts("plm").empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReorderTest, ABadElementInEitherListReordersNothing) {
  struct Case {
    const char* what;
    std::vector<QorBaseUnknown*> (*first)(ReorderTest&);
    std::vector<QorBaseUnknown*> (*second)(ReorderTest&);
    std::vector<std::string> lines;  // "<kind>|<text>", in order
  };
  // The position of the bad element changes the report. A null at the head of the first list gives
  // the pointer line alone; a null further on, or in the second list, adds the failed boolean
  // check. An element that merely lacks the specialised interface gives only the boolean line.
  const Case cases[] = {
      {"null first element",
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{nullptr, t.a1};
       },
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.a1, t.b1};
       },
       {kNullPointerLine}},
      {"null later element of the first list",
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.a1, nullptr};
       },
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.b1, t.a1};
       },
       {kNullPointerLine, kBoolFalseLine}},
      {"null element of the second list",
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.a1, t.b1};
       },
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.b1, nullptr};
       },
       {kNullPointerLine, kBoolFalseLine}},
      {"an element that is no specialised entity",
       [](ReorderTest& t) {
         return std::vector<QorBaseUnknown*>{t.a1, t.b1};
       },
       [](ReorderTest& t) {
         QorPLMComponent::Of(t.a1)->Withhold(IID_QorIPLMClientCoreSpecializedEntity);
         return std::vector<QorBaseUnknown*>{t.b1, t.a1};
       },
       {kBoolFalseLine}},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    // The second list is made first, so that a withheld interface is withheld before any question.
    HeldComponents newOrder(test.second(*this));
    HeldComponents moved(test.first(*this));
    EXPECT_EQ(Reorder(layout)->SetChildrenOrder(moved.list, newOrder.list), E_UNEXPECTED) << test.what;
    EXPECT_EQ(CheckLineTexts(), test.lines) << test.what;
    EXPECT_TRUE(QorOMRecorder::Texts("plm").empty()) << test.what;
    // The stored order is compared too, since an empty record only shows that no reorder was
    // logged.
    EXPECT_EQ(StoredChildren(layout), (std::vector<QorBaseUnknown*>{a1, b1, c1})) << test.what;
  }
}

TEST_F(ReorderTest, AReorderThatTheReferenceRefusesFailsAndLeaksNothing) {
  enum class Second { SameChildren, OtherChildren, ChildOfAnotherLayout };
  struct Case {
    const char* what;
    Second second;
    bool failSwitch;
  };
  const Case cases[] = {
      {"the reference fails", Second::SameChildren, true},
      {"not the same children", Second::OtherChildren, false},
      {"a child of another layout", Second::ChildOfAnotherLayout, false},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    // An instance of the same sheet a, but under a second layout: sharing the sheet does not make
    // it a child of this one.
    QorBaseUnknown_var elsewhere = NewSheetInstance(a, NewLayout());
    // The extra layout and instance were created after SetUp cleared the traces, so the record is
    // cleared again to hold only what the reorder adds.
    QorOMRecorder::Clear();
    if (test.failSwitch) QorPLMClientCoreChildren::ReorderSwitch.FailNext();
    {
      // The inner braces release both lists before the expectations below are checked.
      HeldComponents moved({a1, b1});
      // Against a1 and b1 in the first list, c1 is a child of this layout that the first list does
      // not name, while elsewhere is no child of it at all. The lengths match in every case, so it
      // is the content that is refused.
      HeldComponents newOrder(test.second == Second::SameChildren    ? std::vector<QorBaseUnknown*>{b1, a1}
                              : test.second == Second::OtherChildren ? std::vector<QorBaseUnknown*>{c1, a1}
                                                                     : std::vector<QorBaseUnknown*>{elsewhere, a1});
      EXPECT_EQ(Reorder(layout)->SetChildrenOrder(moved.list, newOrder.list), E_UNEXPECTED) << test.what;
    }
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << test.what;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << test.what;
    EXPECT_TRUE(QorOMRecorder::Texts("plm").empty()) << test.what;
    EXPECT_EQ(Listed(layout, 0), (std::vector<QorBaseUnknown*>{a1, b1, c1})) << test.what;
  }
}

TEST_F(ReorderTest, EveryChildMayBeReorderedAndANullChildIsRefused) {
  HeldComponents children({a1, b1, c1});
  for (QorIPLMComponent* child : children.list) {
    // Starting from 4 makes the answer visible: a 0 afterwards must have been written by the call.
    // In the null case below, the 4 that remains shows that a refusal leaves the output alone.
    int status = 4;
    EXPECT_EQ(Reorder(layout)->GetReorderStatus(child, status), S_OK);
    EXPECT_EQ(status, 0);
  }
  int status = 4;
  EXPECT_EQ(Reorder(a)->GetReorderStatus(nullptr, status), E_UNEXPECTED);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(CountCheckLines("ON POINTER ", ""), 1);
}

// ---- an object kind that refuses its children -------------------------------------------------------

// A sheet whose children may not be reordered, or whose answer fails (the adapter asks its own
// GetReorderStatus for the first child and applies that status to every element).
class ReorderRefusingSheetDouble : public QorVynReorderPersistentAdapter {
  QOR_DECLARE_CLASS(ReorderRefusingSheetDouble)
 public:
  // Static because the creator builds the double without arguments, so a test can steer it only
  // through the class. The values outlive a test, and each use has to set them first.
  static inline HRESULT s_statusResult = S_OK;
  static inline int s_status = 1;
  HRESULT GetReorderStatus(QorIPLMComponent*, int& oStatus) override {
    oStatus = s_status;
    return s_statusResult;
  }
  // Names the sheet itself as the reference, so the lookup cannot fail and a refusal has to come
  // from the status.
  HRESULT GetAggregatingEntity(QorBaseUnknown_var& oEntity) override {
    oEntity = GetImpl();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(ReorderRefusingSheetDouble, TypeOfClass_StatelessExtension, QorVynReorderPersistentAdapter,
                    "ReorderRefusingSheetDouble")
QOR_OM_DEFINE_BOA_CREATOR(PLMIReorderPersistent, ReorderRefusingSheetDouble)

TEST_F(ReorderTest, AChildStatusOtherThanZeroOrAFailedStatusReordersNothing) {
  // Stands in for the sheet's own reorder interface until the end of the test, and is set up
  // before the sheet is created.
  QorOMScopedDouble refusing("PCCMemVYNSheet", IID_PLMIReorderPersistent,
                             &CreateBOAPLMIReorderPersistentReorderRefusingSheetDouble);
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var v = NewView(), w = NewView();
  QorBaseUnknown_var v1 = NewViewInstance(v, sheet), w1 = NewViewInstance(w, sheet);
  struct Case {
    HRESULT statusResult;
    int status;
  };
  // The first two cases succeed with a status other than 0, and 1 refuses just as 4 does. The
  // third has the permitting status 0 but a failed result, which is enough to refuse on its own.
  for (const Case test : {Case{S_OK, 1}, Case{S_OK, 4}, Case{E_FAIL, 0}}) {
    ReorderRefusingSheetDouble::s_statusResult = test.statusResult;
    ReorderRefusingSheetDouble::s_status = test.status;
    QorOMLog::Clear();
    HeldComponents moved({v1, w1});
    HeldComponents newOrder({w1, v1});
    EXPECT_EQ(Reorder(sheet)->SetChildrenOrder(moved.list, newOrder.list), E_UNEXPECTED) << test.status;
    // The refused status itself is not logged: one line, from the operation.
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << test.status;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << test.status;
  }
  EXPECT_TRUE(QorOMRecorder::Texts("plm").empty());
  // The same double now answers S_OK and 0 and the reorder goes through, which shows that the
  // refusals above came from the status and not from the double or the lists.
  ReorderRefusingSheetDouble::s_statusResult = S_OK;
  ReorderRefusingSheetDouble::s_status = 0;
  HeldComponents moved({v1, w1});
  HeldComponents newOrder({w1, v1});
  EXPECT_EQ(Reorder(sheet)->SetChildrenOrder(moved.list, newOrder.list), S_OK);
  EXPECT_EQ(Listed(sheet, 0), (std::vector<QorBaseUnknown*>{w1, v1}));
}
