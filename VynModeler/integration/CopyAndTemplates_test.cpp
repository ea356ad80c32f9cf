// Copy into a view, and the template behaviours and integration of layouts and sheets.
#include "integration/QorPLMTemplateVYNIntegration.h"
#include "integration/QorVynCPPToolbox.h"

#include "QorCoreTestSwitches.h"
#include "QorICutAndPastable.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMTemplate.h"
#include "QorIVynAuthoring.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPresentationAccess.h"
#include "QorPathElement.h"
#include "QorRootOccurrenceMgr.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A reference told of template instantiations: notes the object it was given.
class NotedInstantiation : public QorIVynTemplateInstantiationCB {
  QOR_DECLARE_CLASS(NotedInstantiation)
 public:
  // Keeps the implementation pointer, not the interface pointer it was handed, so a test can
  // compare it with layout->GetImpl() whichever interface the call came through. The raw pointers
  // hold no reference: they serve for comparison. A null argument is noted too, as a null entry,
  // so such a call would still show.
  HRESULT OnTemplateInstantiated(QorBaseUnknown* iNewReference) override {
    told.push_back(iNewReference ? iNewReference->GetImpl() : nullptr);
    return S_OK;
  }
  // Static because the tests never hold an instance of this extension; the list is the way its
  // calls reach them. It therefore outlives a single test, and the fixture clears it both before
  // and after.
  static std::vector<QorBaseUnknown*> told;
};
std::vector<QorBaseUnknown*> NotedInstantiation::told;

}  // namespace

// "TemplateTestNone" is a type no test here creates. The extension takes effect for references
// where a test binds it to "PCCMemNMVReference" through VynKit::Double.
QOR_IMPLEMENT_CLASS(NotedInstantiation, TypeOfClass_StatelessExtension, QorIVynTemplateInstantiationCB,
                    "TemplateTestNone")

using CopyIntoViewTest = VynSessionTest;

// Copies the core view feature of view2 into view1 twice, with different lists on entry. The
// outcome follows the count: one element against none on entry succeeds, two against three fails.
TEST_F(CopyIntoViewTest, APasteWithMoreElementsSucceedsAndAFailedOneLeavesTheCallersList) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.view2)->GetCoreViewFeature();
  ASSERT_TRUE(feature);

  QorListValQorBaseUnknown_var copies;
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, copies), S_OK);
  EXPECT_EQ(copies.Size(), 1);

  // Three on entry, two pasted: a failure, and the caller keeps its three.
  QorListValQorBaseUnknown_var held;
  held.Append(doc.view1);
  held.Append(doc.view2);
  held.Append(doc.sheet1);
  // Caps the paste at two elements, fewer than the three already in the list, which is what turns
  // an otherwise valid copy into the failing case.
  QorCutAndPasteTestSwitches::SetPasteLimit(2);
  // Drops the traces of the successful copy, so that the single check line counted below belongs
  // to the failing one.
  ClearTraces();
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, held), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  ASSERT_EQ(held.Size(), 3);
  // These lists are indexed from 1: held[1] is view1 and held[3] is sheet1, the first and last of
  // the three appended above. Comparing them shows that the contents survived, not just the count.
  EXPECT_TRUE(held[1]->IsEqual(doc.view1));
  EXPECT_TRUE(held[3]->IsEqual(doc.sheet1));
  QorCutAndPasteTestSwitches::ResetAll();
}

TEST_F(CopyIntoViewTest, AContainerWithoutFormatIsRefusedBeforeAnythingIsExtracted) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.view2)->GetCoreViewFeature();
  // Registers a null format under this name, which leaves the feature's container without one. The
  // list has to stay empty, as the copy gives up before it has anything to append.
  QorFormat::RegisterFormat("QorFeatObject", nullptr);
  QorListValQorBaseUnknown_var copies;
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, copies), E_UNEXPECTED);
  EXPECT_EQ(copies.Size(), 0);
  // Put back before the second half, so that the refusal there comes from the target view alone
  // and not from the absent format.
  QorFormat::ResetRegistrations();
  // A view without core view feature access is refused before the object is looked at.
  QorBaseUnknown_var foreign = doc.NewForeign("PCCMemNMVReference");
  ClearTraces();
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, foreign, copies), E_UNEXPECTED);
  // The whole list of check lines is compared, not a count: a second line would mean the copy went
  // on after the failed handler.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
}

using TemplateTest = VynSessionTest;

// Slot one is the one that differs: 1 for the sheet, 0 for the layout and the view. Slots two and
// three answer 0 and 1 for all three objects.
TEST_F(TemplateTest, BehaviourSlotOneTellsSheetsAndRepresentationsFromLayoutsAndViews) {
  VynTestDocument doc;
  struct Case {
    QorBaseUnknown_var object;
    int slot1;
  };
  const Case cases[] = {{doc.sheet1, 1}, {doc.layout, 0}, {doc.view1, 0}};
  for (const Case& c : cases) {
    QorIPLMTemplateBehavior_var behaviour(c.object);
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->Behavior1(), c.slot1);
    EXPECT_EQ(behaviour->Behavior3(), 1);
    EXPECT_EQ(behaviour->Behavior2(), 0);
  }
}

// ListModes appends without emptying the lists it is given, so a caller that reuses its lists gets
// the mode again: two calls give "Attach" twice. Modes and names grow together, one entry each per
// call.
TEST_F(TemplateTest, TheIntegrationsModesAreAppendedAtEachAsking) {
  VynTestDocument doc;
  QorIPLMTemplateRootIntegration_var integration(doc.layout);
  ASSERT_TRUE(integration);
  QorListValQorString modes;
  QorListValQorUnicodeString names;
  EXPECT_EQ(integration->ListModes(modes, names), S_OK);
  EXPECT_EQ(integration->ListModes(modes, names), S_OK);
  ASSERT_EQ(modes.Size(), 2);
  EXPECT_EQ(modes[1].str(), "Attach");
  EXPECT_EQ(modes[2].str(), "Attach");
  EXPECT_EQ(names.Size(), 2);
  // The integration is answered by the layout and not by a view, so the query on a view yields a
  // null handle.
  EXPECT_FALSE(QorIPLMTemplateRootIntegration_var(doc.view1));
}

// Sets up the two ends of an attachment: a new layout, which answers the integration, and a
// product reference to receive it. The derived fixture below adds the occurrences needed to search
// for the target.
class TemplateAttachTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    NotedInstantiation::told.clear();
    layout = VynKit::NewLayout();
    product = Session().CreateReference("PCCMemNMVReference", "Product.1");
    integration = QorIPLMTemplateRootIntegration_var(layout);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can use
    // the integration without checking it again.
    ASSERT_TRUE(integration);
  }
  void TearDown() override {
    // The handles are members and would otherwise last until the fixture is destroyed, after the
    // session has been torn down. They are released here while the session still stands.
    integration = nullptr;
    layout = product = nullptr;
    NotedInstantiation::told.clear();
    VynSessionTest::TearDown();
  }
  // Reads the attachments back from the receiving side, as implementation pointers that compare
  // directly with layout->GetImpl(). It looks at product only; a test with another target has to
  // list that one itself.
  std::vector<QorBaseUnknown*> Presentations() {
    QorListValQorBaseUnknown_var presentations;
    QorOmbLifeCycleRootsBag bag;
    QorIVynPresentationAccess_var(product)->ListVynPresentations(presentations, bag);
    return VynKit::ImplsOf(presentations);
  }
  QorBaseUnknown_var layout, product;
  QorIPLMTemplateRootIntegration_var integration;
};

// The callback is optional. The first target does not implement it, yet the attachment succeeds,
// and the empty check list at the end shows that its absence is not treated as a failed check.
TEST_F(TemplateAttachTest, TheNewLayoutIsAttachedToTheTargetWhichIsToldWhenItListens) {
  EXPECT_EQ(integration->Attach(QorString("Attach"), product), S_OK);
  EXPECT_EQ(Presentations(), std::vector<QorBaseUnknown*>{layout->GetImpl()});
  EXPECT_TRUE(NotedInstantiation::told.empty());

  // From here on references of this type answer the callback. The second target is created
  // afterwards, and the list then holds exactly one entry: the earlier attachment is not announced
  // late.
  auto listening = VynKit::Double<QorIVynTemplateInstantiationCB, NotedInstantiation>("PCCMemNMVReference");
  QorBaseUnknown_var other = Session().CreateReference("PCCMemNMVReference", "Product.2");
  EXPECT_EQ(integration->Attach(QorString("Attach"), other), S_OK);
  EXPECT_EQ(NotedInstantiation::told, std::vector<QorBaseUnknown*>{layout->GetImpl()});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(TemplateAttachTest, AnotherModeOrAFailedAttachmentIsReportedAndTellsNobody) {
  auto listening = VynKit::Double<QorIVynTemplateInstantiationCB, NotedInstantiation>("PCCMemNMVReference");
  // The mode is compared exactly, case included, so "attach" is refused like the empty string.
  // Each of the three modes leaves one failed check, hence the count of 3.
  for (const char* mode : {"", "attach", "Instantiate"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(integration->Attach(QorString(mode), product), E_UNEXPECTED);
  }
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 3);
  EXPECT_TRUE(Presentations().empty());
  ClearTraces();

  // A target that cannot take the presentation (the platform builds it no presentation connection)
  // is not told of it.
  QorBaseUnknown_var refusingTarget = Session().CreateReference("PCCMemNMVReference", "Product.2");
  // Failing connections are switched on after the target exists and off again before its
  // presentations are listed, so that only the attachment meets the failure.
  QorCoreTestSwitches::BuildConnection.FailAlways();
  EXPECT_EQ(integration->Attach(QorString("Attach"), refusingTarget), E_UNEXPECTED);
  QorCoreTestSwitches::BuildConnection.Reset();
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_TRUE(NotedInstantiation::told.empty());
  QorListValQorBaseUnknown_var presentations;
  QorOmbLifeCycleRootsBag bag;
  // Presentations() reads product, so this target is listed directly. Checking S_OK along with the
  // size tells a truly empty list from a listing that failed.
  EXPECT_EQ(QorIVynPresentationAccess_var(refusingTarget)->ListVynPresentations(presentations, bag), S_OK);
  EXPECT_EQ(presentations.Size(), 0);
}

// ---- the attach target of an instantiation ----------------------------------------------------------

// An instantiation path: the occurrences from the top down, then the new layout as its leaf.
class TemplateTargetTest : public TemplateAttachTest {
 protected:
  // A failed creation is recorded by EXPECT but the handle is returned all the same, so callers
  // assert their handles before building a path from them.
  QorIPLMNavOccurrence_var OccurrenceOf(QorBaseUnknown* iReference) {
    QorIPLMNavOccurrence_var occurrence;
    EXPECT_EQ(m_occurrences.CreateAndUnfold(QorIPLMNavReference_var(iReference), occurrence, nullptr), S_OK);
    return occurrence;
  }
  QorRootOccurrenceMgr m_occurrences;
};

TEST_F(TemplateTargetTest, TheTargetIsTheReferenceOfTheOccurrenceNextToTheLeaf) {
  QorBaseUnknown_var assembly = Session().CreateReference("PCCMemNMVReference", "Assembly.1");
  QorIPLMNavOccurrence_var top = OccurrenceOf(assembly), below = OccurrenceOf(product);
  ASSERT_TRUE(top && below);
  QorPathElement path;
  // Builds the path Assembly.1, Product.1, layout. The search has to take the second of the three,
  // the neighbour of the leaf, and return the reference behind that occurrence rather than the
  // occurrence itself.
  path.AddChildElement(top, below);
  path.AddChildElement(layout);
  QorBaseUnknown_var target;
  ASSERT_EQ(integration->GetAttachTarget(QorString("Attach"), &path, target), S_OK);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->GetImpl(), product->GetImpl()) << "the product the layout is made under, not the one above";
  EXPECT_TRUE(QorIVynPresentationAccess_var(target));
  // Searching for the target leaves the caller's path as it was, with its three elements.
  EXPECT_EQ(path.GetSize(), 3);

  // The target found is the one the attachment gives the layout to.
  EXPECT_EQ(integration->Attach(QorString("Attach"), target), S_OK);
  EXPECT_EQ(Presentations(), std::vector<QorBaseUnknown*>{layout->GetImpl()});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(TemplateTargetTest, APathWithoutAPresentingOccurrenceNextToTheLeafGivesNoTarget) {
  QorIPLMNavOccurrence_var ofProduct = OccurrenceOf(product), ofSheet = OccurrenceOf(VynKit::NewSheet());
  ASSERT_TRUE(ofProduct && ofSheet);
  QorPathElement alone, underAReference, underASheet, empty;
  alone.AddChildElement(layout);
  // The path is occurrence, reference, layout. A valid occurrence stands one step higher, but only
  // the element next to the leaf counts and the search does not climb on to it.
  underAReference.AddChildElement(ofProduct, product);  // the product itself is no occurrence
  underAReference.AddChildElement(layout);
  underASheet.AddChildElement(ofSheet, layout);  // a sheet takes no presentation
  struct Case {
    const char* what;
    const char* mode;
    QorPathElement* path;
    std::string line;
  };
  // The first two cases pair a wrong mode with a path that would be refused as well. Their "BOOL
  // IS FALSE|" line, not the pointer line, shows that the mode is checked before the path. A null
  // path is told from a failed handler by the missing "NULL handler" text.
  const Case cases[] = {
      {"no mode", "", &underAReference, "BOOL IS FALSE|"},
      {"another mode", "attach", &underAReference, "BOOL IS FALSE|"},
      {"no path", "Attach", nullptr, "ON POINTER |"},
      {"an empty path", "Attach", &empty, "ON POINTER |NULL handler"},
      {"the leaf alone", "Attach", &alone, "ON POINTER |NULL handler"},
      {"a reference next to the leaf", "Attach", &underAReference, "ON POINTER |NULL handler"},
      {"an occurrence of a sheet next to the leaf", "Attach", &underASheet, "ON POINTER |NULL handler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh handle for each case, so that an empty one afterwards means this call gave no
    // target.
    QorBaseUnknown_var target;
    EXPECT_EQ(integration->GetAttachTarget(QorString(c.mode), c.path, target), E_UNEXPECTED);
    EXPECT_FALSE(target);
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{c.line});
    ClearTraces();
  }
  // Asking for a target attaches nothing, whatever the outcome.
  EXPECT_TRUE(Presentations().empty());
}
