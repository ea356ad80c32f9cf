// The layouts that present an annotation set (through the PLM relations "VYNIsAPresentationOf" and
// by opening them), the PLM type name the set gives to the replace of its references, and its marker.
#include "annotations/QorEVynAnnotationSetVynPresentedComponent.h"
#include "annotations/QorEAnnSetVYNIAnnSet.h"
#include "annotations/QorEVynAnnotationSetPLMReplaceReference.h"

#include "PLMIReplaceReference.h"
#include "PLMModelerCoreServices.h"
#include "QorIPLMComponent.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPresentedComponent.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorZebPLMPresentations.h"
#include "VYNIAnnotationSet.h"
#include "VynModelerDefinitions.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

namespace {

// One annotation set presented by two layouts, with both connections kept so that the tests can
// look for them in the bag. The layouts are attached in the order 1, 2, and the expected lists
// rely on that order.
class PresentedComponentTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    set = NewAnnotationSet();
    layout1 = NewLayout();
    layout2 = NewLayout();
    connection1 = Present(layout1, set);
    connection2 = Present(layout2, set);
    ClearTraces();
  }
  void TearDown() override {
    // The handles are dropped before the base fixture ends its session, and the recorded relations
    // are forgotten so that the next test does not meet them.
    set = layout1 = layout2 = connection1 = connection2 = nullptr;
    QorOmbRelationalBrowseServices::ForgetRecordedRelations();
    VynSessionTest::TearDown();
  }
  // Builds a connection under the layout, attaches the set to it and returns the connection's
  // implementation, which is the object the bag is later asked for. A connection that cannot be
  // built fails the expectation and gives null instead of being dereferenced.
  static QorBaseUnknown_var Present(QorBaseUnknown* iLayout, QorBaseUnknown* iAnnotationSet) {
    QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
    EXPECT_TRUE(connection);
    if (connection) connection->AttachPresentedComponent(QorBaseUnknown_var(iAnnotationSet));
    return QorBaseUnknown_var(connection ? connection->GetImpl() : nullptr);
  }
  std::vector<std::string> BothLayouts() const {
    return {QorOMRecorder::Label(layout1), QorOMRecorder::Label(layout2)};
  }

  QorBaseUnknown_var set;
  QorBaseUnknown_var layout1;
  QorBaseUnknown_var layout2;
  QorBaseUnknown_var connection1;
  QorBaseUnknown_var connection2;
};

TEST_F(PresentedComponentTest, ThePresentingLayoutsAreAppendedAndTheirConnectionsKeptInTheBag) {
  QorIVynPresentedComponent_var presented(set);
  ASSERT_TRUE(presented);
  EXPECT_STREQ(presented->IsA(), "QorEVynAnnotationSetVynPresentedComponent");
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(presented->GetPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(Labels(list), BothLayouts());
  // One root for each connection: the layouts themselves go into the list, not into the bag.
  EXPECT_EQ(bag.Size(), 2);
  EXPECT_TRUE(bag.Contains(connection1) && bag.Contains(connection2));
  // The list is appended to, never cleared: each layout is there twice after a second call.
  EXPECT_EQ(presented->GetPresentedComponents(list, bag), S_OK);
  const std::vector<std::string> once = BothLayouts();
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Labels(list), twice);
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

TEST_F(PresentedComponentTest, WithoutTheModelerKeyNothingIsListed) {
  // The missing key ends the call after the snapshot is taken but before a relation is read. The
  // list starts with layout2, so the test also shows that an entry already there survives.
  QorPLMClientCoreKeyRegistration::UndeclareKey(QorUnicodeString("VYNModeler03"));
  QorListValQorBaseUnknown_var list;
  list.Append(layout2);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(QorIVynPresentedComponent_var(set)->GetPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(Labels(list), (std::vector<std::string>{QorOMRecorder::Label(layout2)}));
  EXPECT_EQ(bag.Size(), 0);
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

// No matching relation gives an empty snapshot, which is a plain S_OK; only a null snapshot is
// answered with E_UNEXPECTED.
TEST_F(PresentedComponentTest, ASetThatNoLayoutPresentsListsNothing) {
  QorBaseUnknown_var alone = NewAnnotationSet();
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(QorIVynPresentedComponent_var(alone)->GetPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

// A relation that cannot be followed is skipped after a check; the others are listed.
TEST_F(PresentedComponentTest, ARelationThatCannotBeFollowedIsSkipped) {
  struct Case {
    const char* what;
    QorFailureSwitch* failing;
  } const cases[] = {{"other end", &QorOmbRelationTestSwitches::GetOtherEnd},
                     {"base entity", &QorPLMConnectionTestSwitches::GetBaseEntity},
                     {"holder of the connection", &QorPLMConnectionTestSwitches::GetComponent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTraces();
    // The single failure is used up by the first relation, that of layout1. The walk then goes on
    // normally, so the list holds layout2 alone, one check line is written and connection1 stays
    // out of the bag.
    c.failing->FailNext(1);
    QorListValQorBaseUnknown_var list;
    QorOmbLifeCycleRootsBag bag;
    EXPECT_EQ(QorIVynPresentedComponent_var(set)->GetPresentedComponents(list, bag), S_OK);
    c.failing->Reset();
    EXPECT_EQ(Labels(list), (std::vector<std::string>{QorOMRecorder::Label(layout2)}));
    EXPECT_EQ(CheckLines(kBoolFalse), 1);
    EXPECT_FALSE(bag.Contains(connection1));
  }
  // A relation of that name from an object that is no connection is skipped the same way; one of
  // another name is not even looked at.
  QorBaseUnknown_var view = NewView();
  // The view passes the name filter and is stopped only when a connection is asked of it, which
  // accounts for the single check line expected below. The "Default" relation does not pass the
  // filter, so it adds neither a line nor a second layout1.
  ASSERT_EQ(QorOmbRelationalBrowseServices::AddRelation(QorUnicodeString("VYNIsAPresentationOf"), view, set), S_OK);
  ASSERT_EQ(QorOmbRelationalBrowseServices::AddRelation(QorUnicodeString("Default"), layout1, set), S_OK);
  ClearTraces();
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(QorIVynPresentedComponent_var(set)->GetPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(Labels(list), BothLayouts());
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_FALSE(bag.Contains(view));
}

TEST_F(PresentedComponentTest, NoComponentOrNoSnapshotIsUnexpected) {
  QorListValQorBaseUnknown_var list;
  QorOmbLifeCycleRootsBag bag;
  // The failing snapshot comes back as a null pointer, hence the null-pointer check line; the
  // withheld component further down fails in the query and gives the other kind.
  QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.FailAlways();
  EXPECT_EQ(QorIVynPresentedComponent_var(set)->GetPresentedComponents(list, bag), E_UNEXPECTED);
  QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.Reset();
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_EQ(list.Size(), 0);

  QorBaseUnknown_var withoutComponent = NewAnnotationSet();
  Withhold(withoutComponent, IID_QorIPLMComponent);
  ClearTraces();
  EXPECT_EQ(QorIVynPresentedComponent_var(withoutComponent)->GetPresentedComponents(list, bag), E_UNEXPECTED);
  EXPECT_EQ(QorIVynPresentedComponent_var(withoutComponent)->LoadPresentedComponents(list, bag), E_UNEXPECTED);
  // Both methods ask for the component first, so each of the two calls stops there and writes one
  // line.
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(PresentedComponentTest, LoadingReplacesTheListByThePresentingLayouts) {
  QorListValQorBaseUnknown_var list;
  // The set is a stray entry that must be gone after the load; GetPresentedComponents would have
  // kept it in front of the layouts.
  list.Append(set);
  QorOmbLifeCycleRootsBag bag;
  EXPECT_EQ(QorIVynPresentedComponent_var(set)->LoadPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(Labels(list), BothLayouts());
  EXPECT_TRUE(bag.Contains(layout1) && bag.Contains(layout2));
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});

  // Presented by nothing: an empty list.
  QorBaseUnknown_var alone = NewAnnotationSet();
  // The list still holds the two layouts loaded above, so a size of 0 shows that an empty result
  // replaces the old content as well.
  EXPECT_EQ(QorIVynPresentedComponent_var(alone)->LoadPresentedComponents(list, bag), S_OK);
  EXPECT_EQ(list.Size(), 0);
}

TEST_F(PresentedComponentTest, AFailedLookUpOfThePresentationsLeavesTheListAsItWas) {
  QorListValQorBaseUnknown_var list;
  list.Append(set);
  QorOmbLifeCycleRootsBag bag;
  // The look-up fails before a loader is made, so the bag stays empty too. A failure at a later
  // layout would leave those already opened in the bag.
  QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.FailAlways();
  EXPECT_EQ(QorIVynPresentedComponent_var(set)->LoadPresentedComponents(list, bag), E_UNEXPECTED);
  QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.Reset();
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  EXPECT_EQ(Labels(list), (std::vector<std::string>{QorOMRecorder::Label(set)}));
  EXPECT_EQ(bag.Size(), 0);
}

TEST_F(PresentedComponentTest, TheReplaceOfReferencesNamesTheAnnotationSetType) {
  PLMIReplaceReference_var replace(set);
  ASSERT_TRUE(replace);
  EXPECT_STREQ(replace->IsA(), "QorEVynAnnotationSetPLMReplaceReference");
  // The starting text differs from the type name, so the comparison below holds only if the method
  // really writes its output.
  QorUnicodeString name("unchanged");
  EXPECT_EQ(replace->GetPLMTypeName(name), S_OK);
  EXPECT_EQ(name, VynModelerDefinitions::VYNAnnotationSet.GetTypeName());
  EXPECT_FALSE(name.str().empty());
}

// The marker is asked of a set, a layout and a capture, and only the set may answer. The checks
// after it make sure that the set's other extensions do not reach layouts.
TEST_F(PresentedComponentTest, OnlyAnnotationSetsAnswerTheMarker) {
  VYNIAnnotationSet_var marker(set);
  ASSERT_TRUE(marker);
  EXPECT_STREQ(marker->IsA(), "QorEAnnSetVYNIAnnSet");
  EXPECT_FALSE(VYNIAnnotationSet_var(layout1));
  EXPECT_FALSE(VYNIAnnotationSet_var(NewView("VYNCapture")));
  // The other extensions of this file are the annotation set's only.
  EXPECT_FALSE(QorIVynPresentedComponent_var(layout1));
  PLMIReplaceReference_var layoutReplace(layout1);
  // A layout may well answer this interface through another extension, so the test rules out only
  // the annotation set's class and not the interface itself.
  EXPECT_TRUE(!layoutReplace || std::string(layoutReplace->IsA()) != "QorEVynAnnotationSetPLMReplaceReference");
}

}  // namespace
