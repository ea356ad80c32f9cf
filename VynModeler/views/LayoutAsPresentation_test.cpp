// A layout as a presentation (whether it presents, which annotation set), and the annotated-component
// marker of product and representation references.
#include "VynLayoutDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIAnnotatedComponent.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationSet.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypedComponent.h"
#include "VYNILayout.h"

#include <gtest/gtest.h>

using namespace VynKit;

namespace {

using LayoutAsPresentationTest = VynLayoutSessionTest;

TEST_F(LayoutAsPresentationTest, ALayoutIsAPresentationWhenAConnectionChildIsOfThePresentationType) {
  QorBaseUnknown_var layout = NewLayout();
  VYNILayout_var presentation(layout);
  ASSERT_TRUE(presentation);
  EXPECT_EQ(presentation->IsAPresentation(), 0);
  // Connections of other types do not count, a later one of the type does.
  Session().CreateConnection("PCCMemVYNIsAPresentationOf", layout);  // untyped: no kind of its late type
  // A typed connection of another late type must leave the answer at 0, so being typed is not
  // enough and the late type has to match as well.
  QorPLMTypedComponent::CreateConnection("PCCMemVYNAnnotatedVynLayoutCnt", layout);
  EXPECT_EQ(presentation->IsAPresentation(), 0);
  // Puts a connection entry with a null object ahead of the matching one. The scan has to step
  // over it without stopping, or the answer below would stay 0.
  QorPLMComponent::Of(layout)->AppendChildEntry(QorPLMCoreType::Connection, nullptr);
  // Same late type name as the untyped connection above, which did not count; only the typed
  // creation makes the answer go from 0 to 1.
  QorPLMTypedComponent::CreateConnection("PCCMemVYNIsAPresentationOf", layout);
  EXPECT_EQ(presentation->IsAPresentation(), 1);
  EXPECT_EQ(presentation->RefreshPresentation(nullptr), 1);
  EXPECT_EQ(presentation->RefreshPresentation(layout), 1);
  // Also covers the null entry and the connections that do not match: passing over them logs
  // nothing.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutAsPresentationTest, TheAnnotationSetIsTheFirstPresentedComponentWhenItIsOne) {
  VynAnnotationSetNeighbours neighbours;
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var set = NewAnnotationSet();
  VYNILayout_var presentation(layout);
  // Nothing is presented yet, which gives a null result and, by the log check at the end, no
  // error.
  EXPECT_FALSE(presentation->GetAnnotationSet());
  QorIVynPresentationSet_var(layout)->AddPresentedComponent(set);
  // With a second set present, the identity check below tells the first component from the last.
  QorIVynPresentationSet_var(layout)->AddPresentedComponent(NewAnnotationSet());
  EXPECT_EQ(presentation->GetAnnotationSet()->GetImpl(), set.Get());
  // A product listed first hides the set behind it.
  QorBaseUnknown_var other = NewLayout();
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  // The product has to be attached before the set is added, since the position in the list is what
  // this half depends on.
  QorIVynCoreAnnotatedVynLayoutCnt_var(QorVynCoreAnnotatedVynLayoutCntFactory(other).BuildVynAnnotatedVynLayoutCnt())
      ->AttachPresentedComponent(product);
  QorIVynPresentationSet_var(other)->AddPresentedComponent(set);
  // Null although a valid set is second: only the first component is looked at, with no search
  // further on.
  EXPECT_FALSE(VYNILayout_var(other)->GetAnnotationSet());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayoutAsPresentationTest, ALayoutThatIsNoPLMReferenceIsNoPresentation) {
  QorBaseUnknown_var layout = NewLayout();
  Withhold(layout, IID_QorIVynPLMReference);
  EXPECT_EQ(VYNILayout_var(layout)->IsAPresentation(), 0);
  // A layout without connections also answers 0, so this one log line is what shows that the
  // withheld interface was met.
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(LayoutAsPresentationTest, ALayoutWithoutPresentationSetPresentsNoAnnotationSet) {
  auto noSet = VynKit::Refusal("PCCMemVYNLayout", IID_QorIVynPresentationSet);
  QorBaseUnknown_var layout = NewLayout();
  EXPECT_FALSE(VYNILayout_var(layout)->GetAnnotationSet());
  // An empty layout gives the same null result but logs nothing; the check line tells the two
  // cases apart.
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

TEST_F(LayoutAsPresentationTest, ProductAndRepresentationReferencesAreAnnotatedComponents) {
  struct Case {
    const char* lateType;
    bool representation;
    bool annotated;
  };
  // For example, the sheet is created as a plain reference, gives no annotated component
  // interface, and is then refused with E_UNEXPECTED.
  const Case cases[] = {{"PCCMemNMVReference", false, true},
                        {"PCCMemNMVRepReference", true, true},
                        {"PCCMemVYNSheet", false, false},
                        {"PCCMemVYNLayout", false, false}};
  // One set serves all cases in turn, so the refusals come after it has already accepted two
  // objects.
  QorBaseUnknown_var set = NewAnnotationSet();
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorBaseUnknown_var object =
        c.representation ? Session().CreateRepReference(c.lateType) : Session().CreateReference(c.lateType);
    EXPECT_EQ(QorIAnnotatedComponent_var(object) != nullptr, c.annotated) << c.lateType;
    EXPECT_EQ(QorIVynAnnotatedProductAccess_var(set)->SetAnnotatedProduct(object), c.annotated ? S_OK : E_UNEXPECTED)
        << c.lateType;
  }
}

}  // namespace
