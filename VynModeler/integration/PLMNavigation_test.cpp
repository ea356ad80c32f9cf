// PLM navigation of the modeler's objects, documented references and the update status of
// representations, over a document built by the core library's factories. Every navigation object
// handed out is released by the test; the fixture's leak check holds the callee to the same.
#include "integration/QorEVynDocumentedReference.h"

#include "QorIOmbMasterSDUpdateStatus.h"
#include "QorIPLMDocumentedReference.h"
#include "QorIPLMNavEntity.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSheet.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"
#include "QorVynCoreFactories.h"
#include "QorZebVisuEventsToolbox.h"
#include "VynCoreParams.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;
using DocumentTest = VynSessionTest;

namespace {
// Gives back every reference a navigation list holds; answers the entries' components in order.
template <class List>
std::vector<QorBaseUnknown*> ReleaseAll(List& ioList) {
  std::vector<QorBaseUnknown*> impls;
  for (auto* entry : ioList) {
    // The component's address is read before the entry is released, because the entry may be gone
    // afterwards. A null entry is kept as nullptr, so the answer has as many elements as the list
    // had.
    impls.push_back(entry ? entry->GetImpl() : nullptr);
    if (entry) entry->Release();
  }
  // The entries no longer own a reference at this point. Emptying the list keeps them from being
  // used or released again and lets the caller pass the same list to another call.
  ioList.RemoveAll();
  return impls;
}
QorBaseUnknown* ImplAndRelease(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  // Same order as in ReleaseAll: address first, then release. The result is meant for comparing
  // identity while the test's own handles keep the component alive; a null input gives null back,
  // so a missing object fails the comparison instead of crashing.
  QorBaseUnknown* impl = iObject->GetImpl();
  iObject->Release();
  return impl;
}
// The object passed must answer the core sheet interface, since the converted handle is used
// without a test. The same holds for the two helpers below with their own interfaces.
QorBaseUnknown_var StreamOfSheet(QorBaseUnknown* iSheet) { return QorIVynCoreSheet_var(iSheet)->GetStream(); }
QorBaseUnknown_var StreamOfView(QorBaseUnknown* iView) { return QorIVynCoreView_var(iView)->GetStream(); }
QorBaseUnknown_var StreamInstanceOf(QorBaseUnknown* iStream) {
  // A sheet's stream answers the view stream interface too, so this works on the result of
  // StreamOfSheet, which is how the tests below use it.
  return QorIVynCoreViewStream_var(iStream)->GetViewStreamInstance();
}
}  // namespace

// ---- entities ------------------------------------------------------------------------------------

TEST_F(DocumentTest, EveryEntityAnswersItsCoreTypeAndHandsOnTheNavigationContext) {
  QorBaseUnknown_var layout = NewLayout(), sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
  QorBaseUnknown_var stream = StreamOfSheet(sheet);
  struct Case {
    QorBaseUnknown_var entity;
    int coreType;
  };
  // The table runs through the four kinds of entity: a reference answers 0, an instance 1, a
  // representation 2 and a representation instance 3. The instance of the stream exists without
  // being created here; it comes with the sheet.
  const Case cases[] = {{sheet, 0}, {instance, 1}, {stream, 2}, {StreamInstanceOf(stream), 3}};
  for (const Case& c : cases) {
    QorIPLMNavEntity_var entity(c.entity);
    ASSERT_TRUE(entity) << QorOMRecorder::Label(c.entity);
    // Starts at -1, which is none of the four answers, so the 0 expected for the sheet must really
    // have been written.
    int coreType = -1;
    EXPECT_EQ(entity->GetCoreType(coreType), S_OK);
    EXPECT_EQ(coreType, c.coreType) << QorOMRecorder::Label(c.entity);
    // The two integers serve just as distinct addresses. The component has to have received the
    // same two pointers in the same order, which a swap or a dropped argument would reveal.
    int first = 0, second = 0;
    EXPECT_EQ(entity->SetNavigationContext(&first, &second), S_OK);
    EXPECT_EQ(QorPLMComponent::Of(c.entity)->LastNavigationFirst(), &first);
    EXPECT_EQ(QorPLMComponent::Of(c.entity)->LastNavigationSecond(), &second);
    QorUnicodeString type;
    EXPECT_EQ(entity->GetPLMType(type), S_OK);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, AFailedNavigationContextIsReportedNotSwallowed) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIPLMNavEntity_var entity(sheet);
  QorPLMTestSwitches::SetNavigationContext.FailNext();
  EXPECT_EQ(entity->SetNavigationContext(nullptr, nullptr), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  // The second failure lies earlier than the first: with no PLM component behind the object there
  // is nothing to call, and the log shows a null pointer instead of a refused call.
  QorPLMComponent::Of(sheet)->SetPLMComponent(nullptr);
  EXPECT_EQ(entity->SetNavigationContext(nullptr, nullptr), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
}

// ---- instances ------------------------------------------------------------------------------------

TEST_F(DocumentTest, AnInstanceLeadsToItsFatherAndItsReference) {
  QorBaseUnknown_var layout = NewLayout(), sheet = NewSheet();
  // The sheet is what the instance instantiates and the layout is what holds it, so below the
  // layout is expected as the aggregating reference and the sheet as the instantiated one.
  QorIPLMNavInstance_var instance(NewSheetInstance(sheet, layout));
  ASSERT_TRUE(instance);
  QorIPLMNavReference* father = nullptr;
  QorIPLMNavReference* reference = nullptr;
  EXPECT_EQ(instance->GetAggregatingReference(&father), S_OK);
  EXPECT_EQ(instance->GetInstantiatedReference(&reference), S_OK);
  // Both answers arrive with a reference that the caller owns. The helper gives it back in the
  // same step as the comparison.
  EXPECT_EQ(ImplAndRelease(father), layout.Get());
  EXPECT_EQ(ImplAndRelease(reference), sheet.Get());
  int argument = 0;
  EXPECT_EQ(instance->QueryOccurrenceInfo(&argument), S_OK);
  EXPECT_EQ(instance->QueryPositionInfo(&argument), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(DocumentTest, MissingReferencesOfAnInstanceFailEachInItsOwnWay) {
  QorBaseUnknown_var layout = NewLayout();
  // An instance with neither a reference nor a father, made through the session because the kit's
  // helper is given both.
  QorBaseUnknown_var orphan = Session().CreateInstance("PCCMemVYNSheetInstance", nullptr, nullptr);
  QorIPLMNavInstance_var instance(orphan);
  // A pointer that is not null and must never be followed. If a failing call left its output
  // untouched, the check for null after it would find this value.
  auto* const garbage = reinterpret_cast<QorIPLMNavReference*>(0x10);
  QorIPLMNavReference* out = garbage;
  // A missing reference is a quiet E_FAIL with nothing logged, while the missing father below is
  // E_UNEXPECTED with a line in the log. Callers can tell the two apart by the result.
  EXPECT_EQ(instance->GetInstantiatedReference(&out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  out = garbage;
  EXPECT_EQ(instance->GetAggregatingReference(&out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  // A father or reference that is no navigation reference.
  QorBaseUnknown_var stranger = Session().CreateReference("PCCMemX");
  // The stranger is passed as both reference and father. Both exist here but do not answer the
  // navigation interface, which gives E_UNEXPECTED on either side, with one line for each call.
  QorIPLMNavInstance_var misplaced(Session().CreateInstance("PCCMemVYNSheetInstance", stranger, stranger));
  EXPECT_EQ(misplaced->GetAggregatingReference(&out), E_UNEXPECTED);
  EXPECT_EQ(misplaced->GetInstantiatedReference(&out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
  // Null arguments.
  EXPECT_EQ(instance->GetAggregatingReference(nullptr), E_UNEXPECTED);
  EXPECT_EQ(instance->GetInstantiatedReference(nullptr), E_UNEXPECTED);
  EXPECT_EQ(instance->QueryOccurrenceInfo(nullptr), E_UNEXPECTED);
  EXPECT_EQ(instance->QueryPositionInfo(nullptr), E_UNEXPECTED);
  // One line for each of the four calls. The log is not cleared in this test, so the constants
  // keep the causes apart: null handler, failed condition and null argument are counted
  // separately.
  EXPECT_EQ(CheckLines(kNullPointer), 4);
}

// ---- references ---------------------------------------------------------------------------------

TEST_F(DocumentTest, ChildrenComeByFilterKindOneFirst) {
  // A sheet aggregates its view instances (kind 1) and its background view instance (kind 3).
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var streamInstance = StreamInstanceOf(StreamOfSheet(sheet));
  QorBaseUnknown_var s1 = NewViewInstance(NewView(), sheet);
  QorBaseUnknown_var s2 = NewViewInstance(NewView(), sheet);
  ASSERT_TRUE(streamInstance);
  QorIPLMNavReference_var reference(sheet);
  struct Case {
    std::vector<int> filters;
    std::vector<QorBaseUnknown*> children;
    int duplicated;
  };
  // The order of the filters does not matter: {3, 1} still lists the children of kind 1 first. No
  // filter means all kinds. A repeated filter adds no child twice but is reported for each repeat,
  // so {3, 1, 3, 3} logs two lines.
  const Case cases[] = {
      {{}, {s1, s2, streamInstance}, 0},     {{1}, {s1, s2}, 0},    {{3}, {streamInstance}, 0},
      {{3, 1}, {s1, s2, streamInstance}, 0}, {{1, 1}, {s1, s2}, 1}, {{3, 1, 3, 3}, {s1, s2, streamInstance}, 2}};
  for (const Case& c : cases) {
    // CheckLines counts what the log has gathered so far, so the log is emptied to keep the
    // duplicates of one case out of the next.
    QorOMLog::Clear();
    QorListPtrQorIPLMNavEntity children;
    const int count = static_cast<int>(c.filters.size());
    EXPECT_EQ(reference->ListChildren(children, count, c.filters.data()), S_OK);
    EXPECT_EQ(ReleaseAll(children), c.children) << count;
    EXPECT_EQ(CheckLines("BOOL IS FALSE: Duplicated filter"), c.duplicated) << count;
  }
}

TEST_F(DocumentTest, BadFiltersLeaveTheListAsItWas) {
  QorBaseUnknown_var layout = NewLayout();
  NewSheetInstance(NewSheet(), layout);
  QorIPLMNavReference_var reference(layout);
  struct Case {
    std::vector<int> filters;
    int count;
    bool nullFilters;
    HRESULT result;
    const char* check;
  };
  // One bad filter refuses the whole request: {1, 2} fails although 1 is valid and the layout has
  // a child of that kind. Unknown kinds are refused without a log line, while a negative count and
  // a null array with a count of 2 each leave one.
  const Case cases[] = {{{1, 2}, 2, false, E_INVALIDARG, nullptr},
                        {{0}, 1, false, E_INVALIDARG, nullptr},
                        {{}, -1, false, E_UNEXPECTED, kBoolFalse},
                        {{}, 2, true, E_INVALIDARG, kNullPointer}};
  for (const Case& c : cases) {
    QorOMLog::Clear();
    QorListPtrQorIPLMNavEntity children;
    children.Append(nullptr);  // what the caller had
    EXPECT_EQ(reference->ListChildren(children, c.count, c.nullFilters ? nullptr : c.filters.data()), c.result);
    EXPECT_EQ(children.Size(), 1);
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.check ? 1 : 0);
    if (c.check) {
      EXPECT_EQ(CheckLines(c.check), 1);
    }
  }
  QorPLMTestSwitches::ListChildren.FailNext();
  QorListPtrQorIPLMNavEntity children;
  // A null filter array is accepted when the count is 0, so this request gets past the argument
  // checks and fails at the component's own listing. That is why the result is E_UNEXPECTED and
  // not E_INVALIDARG.
  const int none = 0;
  EXPECT_EQ(reference->ListChildren(children, none, nullptr), E_UNEXPECTED);
  EXPECT_EQ(children.Size(), 0);
}

TEST_F(DocumentTest, NullAndForeignChildrenAreSkipped) {
  QorBaseUnknown_var layout = NewLayout();
  // The two unusable entries are placed ahead of the real one, so the listing has to carry on past
  // them to find it.
  QorPLMComponent::Of(layout)->AppendChildEntry(1, nullptr);
  QorPLMComponent::Of(layout)->AppendChildEntry(1, Session().CreateForeign("PCCMemX"));
  QorBaseUnknown_var s1 = NewSheetInstance(NewSheet(), layout);
  QorListPtrQorIPLMNavEntity children;
  const int count = 1, filters[] = {1};
  EXPECT_EQ(QorIPLMNavReference_var(layout)->ListChildren(children, count, filters), S_OK);
  EXPECT_EQ(ReleaseAll(children), std::vector<QorBaseUnknown*>{s1});
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  // Two entries are skipped but a single line is logged in all, so one of them is passed over in
  // silence. Listing instances behaves differently: there both are reported.
  EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), 1);
}

TEST_F(DocumentTest, AReferenceListsItsInstancesAsNavigationInstances) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var i1 = NewSheetInstance(sheet, NewLayout());
  // The unusable entries sit between two real instances, so the result shows both that the listing
  // goes on after them and that the order is kept.
  QorPLMComponent::Of(sheet)->AppendInstanceEntry(nullptr);
  QorPLMComponent::Of(sheet)->AppendInstanceEntry(Session().CreateForeign("PCCMemX"));
  QorBaseUnknown_var i2 = NewSheetInstance(sheet, NewLayout());
  QorIPLMNavReference_var reference(sheet);
  QorListPtrQorIPLMNavInstance instances;
  EXPECT_EQ(reference->ListNavInstances(instances), S_OK);
  EXPECT_EQ(ReleaseAll(instances), (std::vector<QorBaseUnknown*>{i1, i2}));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  // The list is empty at this point because ReleaseAll cleared it, so the size checked after the
  // failure shows that nothing was added.
  QorPLMTestSwitches::ListInstances.FailNext();
  EXPECT_EQ(reference->ListNavInstances(instances), E_UNEXPECTED);
  EXPECT_EQ(instances.Size(), 0);
  QorListPtrQorIPLMNavEntity list;
  list.Append(nullptr);
  int argument = 0;
  // A null first argument is refused before the list is touched, so the caller's entry survives.
  // With a valid argument the call succeeds and empties the list, there being no occurrences to
  // give.
  EXPECT_EQ(reference->ListOccurrences(nullptr, list), E_INVALIDARG);
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(reference->ListOccurrences(&argument, list), S_OK);
  EXPECT_EQ(list.Size(), 0);
}

// ---- representations ------------------------------------------------------------------------------

TEST_F(DocumentTest, ARepresentationInstanceLeadsToItsFatherAndItsRepresentation) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var stream = StreamOfSheet(sheet);
  QorIPLMNavRepInstance_var repInstance(StreamInstanceOf(stream));
  ASSERT_TRUE(repInstance);
  QorIPLMNavReference* father = nullptr;
  QorIPLMNavRepReference* representation = nullptr;
  EXPECT_EQ(repInstance->GetAggregatingReference(&father), S_OK);
  EXPECT_EQ(repInstance->GetRepReference(&representation), S_OK);
  EXPECT_EQ(ImplAndRelease(father), sheet.Get());
  EXPECT_EQ(ImplAndRelease(representation), stream.Get());
  // Made without a father or a representation. Here both gaps are logged and answered with
  // E_UNEXPECTED, unlike a plain instance, whose missing reference is a silent E_FAIL.
  QorIPLMNavRepInstance_var orphan(Session().CreateRepInstance("PCCMemVYNViewStreamInstance", nullptr, nullptr));
  EXPECT_EQ(orphan->GetAggregatingReference(&father), E_UNEXPECTED);
  EXPECT_EQ(orphan->GetRepReference(&representation), E_UNEXPECTED);
  // Both pointers still held the addresses released above when the failing calls were made, so
  // null here shows that the calls reset their outputs.
  EXPECT_EQ(father, nullptr);
  EXPECT_EQ(representation, nullptr);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(DocumentTest, RepresentationsListTheInstancesTheirKindAllows) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var viewStream = StreamOfView(view);
  QorVynCoreSymbolLibraryFactory libraries;
  QorBaseUnknown_var shapeRep = BuildReference(libraries);  // a symbol library is a shape representation
  // The geometry's own representation, a third kind beside the view stream and the symbol library.
  // The library is a representation itself and needs no such step.
  QorBaseUnknown_var shape = QorIVynCoreRefWithStream_var(NewSupplementalGeometry())->GetStreamRep();
  ASSERT_TRUE(viewStream && shapeRep && shape);
  struct Case {
    QorBaseUnknown_var representation;
    int count, shape;
  };
  // The view stream and the geometry's shape each come with exactly one instance and are no shape
  // representations in this sense. The library has no instance and is the one that answers 1.
  for (const Case& c : {Case{viewStream, 1, 0}, Case{shape, 1, 0}, Case{shapeRep, 0, 1}}) {
    QorIPLMNavRepReference_var navigation(c.representation);
    ASSERT_TRUE(navigation) << QorOMRecorder::Label(c.representation);
    QorListPtrQorIPLMNavRepInstance instances;
    EXPECT_EQ(navigation->ListRepInstances(instances), S_OK);
    EXPECT_EQ(static_cast<int>(ReleaseAll(instances).size()), c.count);
    EXPECT_EQ(navigation->IsShapeRepresentation(), c.shape);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A second instance of a view stream, or any instance of a shape representation, is refused.
  Session().CreateRepInstance("PCCMemVYNViewStreamInstance", viewStream, NewView());
  // Each representation now has one instance more than its kind allows: two for the view stream,
  // one for the library, where none is permitted.
  Session().CreateRepInstance("PCCMemVYNShapeRepInstance", shapeRep, NewView());
  for (const QorBaseUnknown_var& refused : {viewStream, shapeRep}) {
    QorListPtrQorIPLMNavRepInstance instances;
    // An entry is put in first to show that this refusal empties the list. Bad filters in
    // ListChildren do the opposite and leave the caller's entries in place.
    instances.Append(nullptr);
    EXPECT_EQ(QorIPLMNavRepReference_var(refused)->ListRepInstances(instances), E_UNEXPECTED);
    EXPECT_EQ(instances.Size(), 0);
  }
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
}

TEST_F(DocumentTest, TheFeatureContainerOfARepresentationIsAskedForAnInterface) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIPLMNavRepReference_var navigation(StreamOfSheet(sheet));
  void* answer = nullptr;
  EXPECT_EQ(navigation->GetFeatContainerInterface(VynCoreParams::VIEW_FEATCONT, IID_QorIVynCoreViewFeatAccess, &answer),
            S_OK);
  ASSERT_NE(answer, nullptr);
  // The interface comes back as an untyped pointer with a reference that the caller owns. It is
  // cast to the common base so that the helper can compare the component and release it.
  EXPECT_EQ(ImplAndRelease(static_cast<QorBaseUnknown*>(answer)), QorCoreTestHooks::FeatContainerOf(sheet)->GetImpl());
  // A container that does not answer: E_NOINTERFACE, nothing logged.
  EXPECT_EQ(navigation->GetFeatContainerInterface(VynCoreParams::VIEW_FEATCONT, IID_QorIVynSheet, &answer),
            E_NOINTERFACE);
  // The pointer still held the address released above, so the quiet refusal has to have reset it.
  EXPECT_EQ(answer, nullptr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A container that cannot be found is an error, E_UNEXPECTED with a line in the log. A container
  // that exists but lacks the interface is an ordinary answer, E_NOINTERFACE, and leaves the log
  // empty.
  const VynFeatContInfo other("Other", "Container", "Nothing");
  EXPECT_EQ(navigation->GetFeatContainerInterface(other, IID_QorIVynCoreViewFeatAccess, &answer), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(navigation->GetFeatContainerInterface(VynCoreParams::VIEW_FEATCONT, IID_QorIVynSheet, nullptr),
            E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
}

TEST_F(DocumentTest, PreparingARepresentationPassesTheModeOn) {
  QorBaseUnknown_var stream = StreamOfView(NewView());
  QorIPLMNavRepReference_var navigation(stream);
  EXPECT_EQ(navigation->PrepareRepresentation(4), S_OK);
  // The mode arrives unchanged: 4 goes in and the component reports 4 as its last preparation.
  EXPECT_EQ(QorPLMComponent::Of(stream)->LastPreparation(), 4);
  QorPLMTestSwitches::PrepareRepresentation.FailNext();
  EXPECT_EQ(navigation->PrepareRepresentation(5), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

// ---- documented references and update status --------------------------------------------------------

TEST_F(DocumentTest, ModelerObjectsTakeAndGiveBackDocuments) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var instance = NewSheetInstance(NewSheet(), layout);
  QorBaseUnknown_var document = Session().CreateForeign("PCCMemDocument");
  // The same document goes to a reference and to an instance in turn. It is removed from the first
  // before the second takes it, and the size is read after both steps, going from 1 back to 0.
  for (const QorBaseUnknown_var& owner : {layout, instance}) {
    QorIPLMDocumentedReference_var documented(owner);
    ASSERT_TRUE(documented);
    EXPECT_EQ(documented->AddDocument(document, nullptr), S_OK);
    int size = 0;
    EXPECT_EQ(documented->GetAttachedDocumentsSize(size), S_OK);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(documented->RemoveDocument(document), S_OK);
    EXPECT_EQ(documented->GetAttachedDocumentsSize(size), S_OK);
    EXPECT_EQ(size, 0);
  }
  // IsReference is the adapter's.
  auto* ofLayout = static_cast<QorPLMDocumentedReferenceAdapter*>(QorIPLMDocumentedReference_var(layout).Get());
  auto* ofInstance = static_cast<QorPLMDocumentedReferenceAdapter*>(QorIPLMDocumentedReference_var(instance).Get());
  // The adapter itself tells the two kinds of owner apart: 1 for the layout, which is a reference,
  // and 0 for the sheet instance.
  EXPECT_EQ(ofLayout->IsReference(), 1);
  EXPECT_EQ(ofInstance->IsReference(), 0);
  // The number of types the extension is declared for. Adding a type to the extension or taking
  // one away means changing this count too.
  EXPECT_EQ(QorEVynDocumentedReference::MetaObject()->GetExtensionOf().size(), 30u);
}

TEST_F(DocumentTest, TheUpdateStatusTextMapsToThreeValues) {
  struct Case {
    const char* text;
    int value;
    HRESULT result;
    int unexpected;
  };
  // The texts are matched with their case: "UpdateToDate" gives 1, but "updatetodate" is unknown.
  // An unknown text still yields a value, 2, the same as "NotApplicable", so only the result and
  // the log reveal the difference.
  const Case cases[] = {{"MustBeRebuilt", 0, S_OK, 0},
                        {"UpdateToDate", 1, S_OK, 0},
                        {"NotApplicable", 2, S_OK, 0},
                        {"updatetodate", 2, E_UNEXPECTED, 1}};
  QorBaseUnknown_var sheet = NewSheet();
  const QorBaseUnknown_var representations[] = {
      StreamOfView(NewView()), StreamOfSheet(sheet),
      QorIVynCoreRefWithStream_var(NewSupplementalGeometry())->GetStreamRep()};
  for (const QorBaseUnknown_var& representation : representations) {
    QorIOmbMasterSDUpdateStatus_var status(representation);
    ASSERT_TRUE(status) << QorOMRecorder::Label(representation);
    for (const Case& c : cases) {
      QorOMLog::Clear();
      QorPLMComponent::Of(representation)->SetUpdateStatus(c.text);
      // -1 is none of the three values, so the comparison shows that the call wrote its output, in
      // the failing case as well.
      int value = -1;
      EXPECT_EQ(status->GetUpdateStatus(value), c.result) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(status->GetUpdateStatusValue(), c.value) << c.text;
      // GetUpdateStatus and GetUpdateStatusValue each read the text and each log an unknown one,
      // so the last case expects 2 * 1 = 2 lines and the others 2 * 0 = 0.
      EXPECT_EQ(CheckLines(": Unexpected update status!"), 2 * c.unexpected) << c.text;
    }
  }
}

TEST_F(DocumentTest, AnUnreadableUpdateStatusIsNotApplicable) {
  QorBaseUnknown_var shape = QorIVynCoreRefWithStream_var(NewSupplementalGeometry())->GetStreamRep();
  QorPLMComponent::Of(shape)->SetPLMComponent(nullptr);
  QorIOmbMasterSDUpdateStatus_var status(shape);
  // This method returns the value alone and has no result to fail with, so a status that cannot be
  // read comes out as 2. The log is the one place where the failure shows, with two lines for the
  // single call.
  EXPECT_EQ(status->GetUpdateStatusValue(), 2);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
  QorOMLog::Clear();
  // The component is put back, so that the failure that follows comes from reading the status
  // itself and not from the missing component.
  QorPLMComponent::Of(shape)->ResetPLMComponent();
  QorPLMTestSwitches::GetUpdateStatus.FailNext();
  // Starts at 0, which is a valid status. Finding 2 afterwards shows that the output is set even
  // when the call fails, so a caller who ignores the result does not read a stale value.
  int value = 0;
  EXPECT_EQ(status->GetUpdateStatus(value), E_UNEXPECTED);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}
