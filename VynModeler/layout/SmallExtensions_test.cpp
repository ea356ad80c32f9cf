// Small extensions through which platform services treat the modeler's objects as their own: the
// annotation style set of a capture, the view marker, the views of a product reference, the logical
// standard of captures and MBD views, and the modeler's name.
#include "layout/QorENMVReferenceZebViewsContainer.h"
#include "layout/QorEVynModelerPLMMacroModelerAccess.h"
#include "layout/QorVynExtIZebView.h"

#include "PLMIMacroModelerAccess.h"
#include "QorAnnStyleSets.h"
#include "QorIAnnStyleAggregate.h"
#include "QorIAnnStyleSet.h"
#include "QorIDrwStandard.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynLayout.h"
#include "QorIVynLogicalStandardProvider.h"
#include "QorIVynPresentationAccess.h"
#include "QorIZebView.h"
#include "QorIZebViewsContainer.h"

#include "QorDrwStandardRep.h"
#include "QorFeatObject.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMComponent.h"
#include "QorPLMTypes.h"
#include "VynModelerDefinitions.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VynKit;

namespace {

// Asks modeler objects for interfaces that extension classes add to them and checks the returned
// code, the output argument and the error log together, so that a silent null and a reported
// failure stay distinct. Where an extension covers a list of types, the test compares the
// extension's registered list with one spelled out here and then creates an object of each type
// and asks it. The other tests build captures, MBD views or product references, ask once with
// everything in place, then refuse a neighbouring interface and ask again. Refusals last as long
// as their objects, and the shared log is cleared between such steps.
std::vector<std::string> NamesOf(const std::vector<QorMetaClass*>& iMetas) {
  std::vector<std::string> names;
  for (QorMetaClass* meta : iMetas) names.push_back(meta->GetName());
  return names;
}

// Compared as a whole with the list the extension registers, so length and order count: a type
// added to the extension has to be added here at the same position. The four templates appear
// twice, with and without the prefix PCCMem.
const std::vector<std::string> kViewLikeTypes = {"PCCMemVYNView",
                                                 "PCCMemVYNViewInstance",
                                                 "PCCMemVYNBackgroundViewRep",
                                                 "PCCMemVYNBackgroundViewRepInstance",
                                                 "PCCMemSequenceDiagram",
                                                 "PCCMemSequenceDiagramInstance",
                                                 "PCCMemUseCaseDiagram",
                                                 "PCCMemStateMachineDiagram",
                                                 "PCCMemContextDiagram",
                                                 "PCCMemAllocationDiagram",
                                                 "PCCMemActivityDiagram",
                                                 "PCCMemUseCaseDiagramInstance",
                                                 "PCCMemStateMachineDiagramInstance",
                                                 "PCCMemContextDiagramInstance",
                                                 "PCCMemAllocationDiagramInstance",
                                                 "PCCMemActivityDiagramInstance",
                                                 "PCCMemLocationPlanView",
                                                 "PCCMemLocationPlanViewInstance",
                                                 "PCCMemVYNTextTemplate",
                                                 "VYNTextTemplate",
                                                 "PCCMemVYNTableTemplate",
                                                 "VYNTableTemplate",
                                                 "PCCMemVYNLabelTemplate",
                                                 "VYNLabelTemplate",
                                                 "PCCMemVYNDetailTemplate",
                                                 "VYNDetailTemplate",
                                                 "PCCMemVYNCapture",
                                                 "PCCMemVYNCaptureInstance"};

// Also compared in order and as a whole. It is no superset of the list above:
// PCCMemVYNBackgroundViewRepInstance and the template names without a prefix occur there but not
// here, while layouts, sheets, annotation sets and MBD views occur here but not there.
const std::vector<std::string> kModelerTypes = {"PCCMemVYNLayout",
                                                "PCCMemVYNSheet",
                                                "PCCMemVYNSheetInstance",
                                                "PCCMemVYNView",
                                                "PCCMemVYNViewInstance",
                                                "PCCMemSequenceDiagram",
                                                "PCCMemSequenceDiagramInstance",
                                                "PCCMemVYNShapeRep",
                                                "PCCMemUseCaseDiagram",
                                                "PCCMemStateMachineDiagram",
                                                "PCCMemContextDiagram",
                                                "PCCMemAllocationDiagram",
                                                "PCCMemActivityDiagram",
                                                "PCCMemUseCaseDiagramInstance",
                                                "PCCMemStateMachineDiagramInstance",
                                                "PCCMemContextDiagramInstance",
                                                "PCCMemAllocationDiagramInstance",
                                                "PCCMemActivityDiagramInstance",
                                                "PCCMemLocationPlanView",
                                                "PCCMemLocationPlanViewInstance",
                                                "PCCMemVYNCapture",
                                                "PCCMemVYNCaptureInstance",
                                                "PCCMemVYNTableTemplate",
                                                "PCCMemVYNTextTemplate",
                                                "PCCMemVYNLabelTemplate",
                                                "PCCMemVYNDetailTemplate",
                                                "PCCMemVYNSupplementalGeometry",
                                                "PCCMemVYNSupplementalGeometryInstance",
                                                "PCCMemVYN3DShape",
                                                "PCCMemVYN3DShapeInstance",
                                                "PCCMemVYNAnnotationSet",
                                                "PCCMemMBDView",
                                                "PCCMemMBDViewInstance",
                                                "PCCMemVYNViewStream",
                                                "PCCMemVYNStandardRep",
                                                "PCCMemVYNAnnotatedProduct",
                                                "PCCMemVYNIsAPresentationOf",
                                                "PCCMemVYNBackgroundViewRep"};

}  // namespace

class SmallExtensionsTest : public VynSessionTest {
 protected:
  // An annotation set whose single representation is an instance of the standard representation.
  QorBaseUnknown_var NewAnnotationSetOf(QorBaseUnknown* iStandardRep) {
    QorBaseUnknown_var set = NewAnnotationSet();
    // A new annotation set comes with a representation of its own. It is deleted so that the
    // instance of the standard representation is the one left and decides which standard the set
    // answers.
    QorListValQorBaseUnknown_var representations;
    QorPLMComponent::Of(set)->ListChildren(QorPLMCoreType::RepInstance, representations);
    // The children were copied into a list before, so deleting them does not disturb the
    // collection being walked.
    for (const QorBaseUnknown_var& representation : representations) Session().Delete(representation);
    QorDrwStandardRep::Instantiate(Session(), iStandardRep, set);
    return set;
  }
  // Leads from the capture to the feature that holds its styles. The tests use it to set a style
  // set, or to hide the interface, behind the back of the capture's own extension.
  static QorBaseUnknown_var StyleAggregateOf(QorBaseUnknown* iCapture) {
    return QorIVynCoreViewFeatAccess_var(iCapture)->GetCoreViewFeature();
  }
};

// ---- the annotation style set of a capture ----------------------------------------------------------

TEST_F(SmallExtensionsTest, ACaptureAnswersTheStyleSetOfItsCoreViewFeature) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorIAnnStyleSet_var styles(capture);
  ASSERT_TRUE(styles);

  // None aggregated: the aggregate's answer, passed through.
  QorBaseUnknown_var styleSet(capture);
  // The output starts out holding the capture, so the null checked next shows that the call
  // empties it. S_FALSE counts as success in COM terms: having no style set is no error.
  EXPECT_EQ(styles->GetStyleSet(styleSet), S_FALSE);
  EXPECT_FALSE(styleSet);

  QorBaseUnknown_var iso = QorAnnStyleSets::MakeStyleSet("ISO annotation styles");
  QorIAnnStyleAggregate_var aggregate(StyleAggregateOf(capture));
  ASSERT_TRUE(aggregate);
  // The style set is written on the aggregate and then read through the capture, which shows that
  // the capture passes on the aggregate's state and keeps none of its own.
  ASSERT_EQ(aggregate->SetStyleSet(iso), S_OK);
  EXPECT_EQ(styles->GetStyleSet(styleSet), S_OK);
  // Compares the objects themselves: the capture hands out the very style set that was aggregated,
  // not a copy with the same name.
  EXPECT_EQ(styleSet.Get(), iso.Get());
  EXPECT_EQ(QorAnnStyleSets::NameOf(styleSet), "ISO annotation styles");

  QorAnnStyleSets::GetStyleSetSwitch.FailNext();
  // The aggregate's own error code comes through unchanged, and the output, which still held the
  // ISO set from the call before, is emptied.
  EXPECT_EQ(styles->GetStyleSet(styleSet), E_FAIL);
  EXPECT_FALSE(styleSet);
  // A failure returned by the aggregate is passed on without a log line. The next test shows the
  // contrast: an interface that cannot be reached gives E_UNEXPECTED and a check line.
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // Only captures answer.
  EXPECT_FALSE(QorIAnnStyleSet_var(NewView()));
  EXPECT_FALSE(QorIAnnStyleSet_var(NewView("MBDView")));
}

TEST_F(SmallExtensionsTest, ACaptureWithoutFeatureAccessOrStyleAggregateHasNoStyleSet) {
  {
    // Refuses the interface for the whole type until the block ends. The capture after the block
    // has its feature access back, so the second half tests the style aggregate alone.
    auto noFeatureAccess = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynCoreViewFeatAccess);
    QorBaseUnknown_var capture = Session().CreateReference("PCCMemVYNCapture");
    QorBaseUnknown_var styleSet;
    EXPECT_EQ(QorIAnnStyleSet_var(capture)->GetStyleSet(styleSet), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
  }
  QorOMLog::Clear();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  // Hides the interface on this one feature, one step further along than the refusal above. The
  // code and the single check line are the same for both steps.
  QorFeatObject::Of(StyleAggregateOf(capture))->Withhold(IID_QorIAnnStyleAggregate);
  QorBaseUnknown_var styleSet;
  EXPECT_EQ(QorIAnnStyleSet_var(capture)->GetStyleSet(styleSet), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

// ---- the view marker and the modeler's name -----------------------------------------------------------

TEST_F(SmallExtensionsTest, EveryViewLikeTypeAnswersTheViewMarker) {
  // Checks the registration itself. The loop after it checks that the registration takes effect on
  // objects, which a comparison of names would not show.
  EXPECT_EQ(NamesOf(QorVynExtIZebView::MetaObject()->GetExtensionOf()), kViewLikeTypes);
  for (const std::string& lateType : kViewLikeTypes) {
    // A bare object of the type is enough, since the marker depends on the late type; nothing has
    // to be placed on a sheet or filled first.
    QorBaseUnknown_var object = Session().CreateReference(lateType.c_str());
    EXPECT_TRUE(QorIZebView_var(object)) << lateType;
  }
  // Counterexamples from the same modeler. The MBD view is notable: it answers the logical
  // standard, as tested further down, but is no drawing view.
  for (const char* lateType : {"PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemMBDView", "PCCMemVYNAnnotationSet"}) {
    QorBaseUnknown_var object = Session().CreateReference(lateType);
    EXPECT_FALSE(QorIZebView_var(object)) << lateType;
  }
  // A built capture and its instance, as the drawing infrastructure meets them.
  QorBaseUnknown_var capture = NewView("VYNCapture");
  EXPECT_TRUE(QorIZebView_var(capture));
  EXPECT_TRUE(QorIZebView_var(NewViewInstance(capture, NewSheet())));
}

TEST_F(SmallExtensionsTest, EveryModelerTypeNamesTheSameModeler) {
  EXPECT_EQ(NamesOf(QorEVynModelerPLMMacroModelerAccess::MetaObject()->GetExtensionOf()), kModelerTypes);
  for (const std::string& lateType : kModelerTypes) {
    QorBaseUnknown_var object = Session().CreateReference(lateType.c_str());
    PLMIMacroModelerAccess_var access(object);
    ASSERT_TRUE(access) << lateType;
    // Compared with the shared constant here and with the literal text on the next line, so a
    // changed constant fails the test as well as an extension that stops using it.
    EXPECT_EQ(access->GetModelerName(), VynModelerDefinitions::VYNModelerName) << lateType;
    EXPECT_EQ(access->GetModelerName(), "VYNModeler") << lateType;
  }
  // Types outside the list must not claim the modeler, among them the product reference whose
  // views are listed in the next test.
  for (const char* lateType : {"PCCMemNMVReference", "PCCMemRYXResultView"}) {
    QorBaseUnknown_var object = Session().CreateReference(lateType);
    EXPECT_FALSE(PLMIMacroModelerAccess_var(object)) << lateType;
  }
  EXPECT_TRUE(QorOMRuntime::RegistrationConflicts().empty());
}

// ---- the views of a product reference ---------------------------------------------------------------

TEST_F(SmallExtensionsTest, AProductReferenceListsItsPresentationsAsItsViews) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  QorIZebViewsContainer_var views(product);
  ASSERT_TRUE(views);

  // Presented nowhere: an empty list; what the output held is gone.
  QorListValQorBaseUnknown_var listed;
  listed.Append(product);
  EXPECT_EQ(views->GetAllViews(listed), S_OK);
  EXPECT_EQ(listed.Size(), 0);

  QorBaseUnknown_var first = NewLayout(), second = NewLayout();
  // The presentations are attached through the product's own access, and the views container has
  // to find them there. The test hands it nothing directly.
  QorIVynPresentationAccess_var presentations(product);
  ASSERT_EQ(presentations->AttachVynPresentation(first), S_OK);
  ASSERT_EQ(presentations->AttachVynPresentation(second), S_OK);
  // The list gets a foreign entry again before the call. If the call appended to it, the
  // comparison below would see three entries instead of two.
  listed.Append(product);
  EXPECT_EQ(views->GetAllViews(listed), S_OK);
  // The order matters: the views come in the order in which the presentations were attached.
  EXPECT_EQ(ImplsOf(listed), (std::vector<QorBaseUnknown*>{first, second}));

  // The platform adapter's operations over that list.
  int count = 0;
  // The interface id acts as a filter. Both presentations are layouts, so both count.
  EXPECT_EQ(views->GetNumberOfViews(count, IID_QorIVynLayout), S_OK);
  EXPECT_EQ(count, 2);
  int number = 0;
  EXPECT_EQ(views->GetViewNumber(second, number, IID_QorBaseUnknown), S_OK);
  // Numbers start at 1: the second of two layouts is number 2, where counting from 0 would give 1.
  EXPECT_EQ(number, 2);
  QorListValQorBaseUnknown_var zebViews;
  // Filtering by the drawing view interface leaves nothing, and that is still a success with an
  // empty list.
  EXPECT_EQ(views->GetViewList(zebViews, IID_QorIZebView), S_OK);
  EXPECT_EQ(zebViews.Size(), 0) << "layouts are no drawing views";
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SmallExtensionsTest, AProductReferenceThatCannotListItsPresentationsFails) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  // A presentation is attached so that the empty list below is the effect of the failure and not
  // of a product that is presented nowhere.
  QorIVynPresentationAccess_var(product)->AttachVynPresentation(NewLayout());
  // The key registration is shared by the whole test program. With PRODUCT undeclared the
  // presentations cannot be listed; the defaults are restored once the checks are done.
  QorPLMClientCoreKeyRegistration::UndeclareKey("PRODUCT");
  QorListValQorBaseUnknown_var listed;
  listed.Append(product);
  EXPECT_EQ(QorIZebViewsContainer_var(product)->GetAllViews(listed), E_UNEXPECTED);
  // The product put in before the call is gone: the output is emptied on failure too, so a caller
  // cannot mistake old entries for views.
  EXPECT_EQ(listed.Size(), 0);
  // Looks at the last line alone, without a count, so lines logged earlier on the way to the
  // failure are allowed.
  EXPECT_EQ(QorOMLog::Errors().back().find(kBoolFalse) != std::string::npos, true);
  // The checks before this one are non-fatal, so the key comes back even when one of them fails,
  // and later tests find the usual registration.
  QorPLMClientCoreKeyRegistration::RestoreDefaults();

  QorOMLog::Clear();
  // Here the access to the presentations cannot be had at all. The code is the same as before, but
  // the log tells the two apart: a null handler here, a false result above.
  auto noAccess = VynKit::Refusal("PCCMemNMVReference", IID_QorIVynPresentationAccess);
  QorBaseUnknown_var bare = Session().CreateReference("PCCMemNMVReference");
  EXPECT_EQ(QorIZebViewsContainer_var(bare)->GetAllViews(listed), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

// ---- the logical standard of captures and MBD views ------------------------------------------------

TEST_F(SmallExtensionsTest, ACaptureOrMBDViewInAnAnnotationSetAnswersTheSetsStandard) {
  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(Session(), "ANSI");
  for (const char* creationType : {"VYNCapture", "MBDView"}) {
    QorBaseUnknown_var reference = NewView(creationType);
    // One provider is asked twice, before and after the reference enters an annotation set, so a
    // null remembered from the first call would show.
    QorIVynLogicalStandardProvider_var provider(reference);
    ASSERT_TRUE(provider) << creationType;
    // Placed on sheets only: no logical standard.
    NewViewInstance(reference, NewSheet());
    EXPECT_FALSE(provider->GetLogicalStandard()) << creationType;
    // Then in an annotation set: its standard.
    NewViewInstance(reference, NewAnnotationSetOf(ansi));
    QorIDrwStandard_var standard = provider->GetLogicalStandard();
    ASSERT_TRUE(standard) << creationType;
    // The set holds an instance of the standard representation, while the answer equals the
    // representation itself, the one object shared by both rounds of the loop.
    EXPECT_TRUE(standard->IsEqual(ansi)) << creationType;
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  EXPECT_FALSE(QorIVynLogicalStandardProvider_var(NewView())) << "a plain view is no provider";
}

TEST_F(SmallExtensionsTest, TheFirstInstanceInAnAnnotationSetDecides) {
  QorBaseUnknown_var iso = QorDrwStandardRep::Create(Session(), "ISO");
  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(Session(), "ANSI");
  QorBaseUnknown_var capture = NewView("VYNCapture");
  // The instances are made in the order sheet, ISO set, ANSI set. The sheet is passed over because
  // it is no annotation set, and the search ends at the ISO set, so ANSI is not reached.
  NewViewInstance(capture, NewSheet());
  NewViewInstance(capture, NewAnnotationSetOf(iso));
  NewViewInstance(capture, NewAnnotationSetOf(ansi));
  QorIDrwStandard_var standard = QorIVynLogicalStandardProvider_var(capture)->GetLogicalStandard();
  ASSERT_TRUE(standard);
  EXPECT_TRUE(standard->IsEqual(iso));

  // An annotation set that tells no standard (its plain stream is no standard representation)
  // ends the search too: the result stays null, silently.
  QorBaseUnknown_var other = NewView("VYNCapture");
  NewViewInstance(other, NewAnnotationSet());
  NewViewInstance(other, NewAnnotationSetOf(ansi));
  // Cleared after the objects are built, so the check for silence covers the question alone.
  QorOMLog::Clear();
  EXPECT_FALSE(QorIVynLogicalStandardProvider_var(other)->GetLogicalStandard());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(SmallExtensionsTest, NoNavigationOrNoStandardOfTheAnnotationSetGivesNoLogicalStandard) {
  {
    // The capture is in a set made in ANSI, so the null answer can be put down to the refused
    // interface. The refusal ends with the block.
    auto noStandard = VynKit::Refusal("PCCMemVYNAnnotationSet", IID_QorIRyxElementWithStandard);
    QorBaseUnknown_var capture = NewView("VYNCapture");
    NewViewInstance(capture, NewAnnotationSetOf(QorDrwStandardRep::Create(Session(), "ANSI")));
    EXPECT_FALSE(QorIVynLogicalStandardProvider_var(capture)->GetLogicalStandard());
  }
  {
    // Without navigation the provider cannot get from the reference to its instances, although one
    // exists in an annotation set.
    auto noNavigation = VynKit::Refusal("PCCMemMBDView", IID_QorIPLMNavReference);
    QorBaseUnknown_var mbdView = NewView("MBDView");
    NewViewInstance(mbdView, NewAnnotationSetOf(QorDrwStandardRep::Create(Session(), "ANSI")));
    EXPECT_FALSE(QorIVynLogicalStandardProvider_var(mbdView)->GetLogicalStandard());
  }
  // A reference without instances.
  EXPECT_FALSE(QorIVynLogicalStandardProvider_var(NewView("VYNCapture"))->GetLogicalStandard());
}
