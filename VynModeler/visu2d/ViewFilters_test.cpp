// The 2D-layout filters of views and instances, answered by the authored view feature of the view.
#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIFiltersObservable.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIWxnFilterAppliContextFactory.h"
#include "QorIWxnFilterStrategy.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterFactory.h"
#include "QorIWxnVisuFilters.h"
#include "QorOMRecorder.h"
#include "QorZebPLMComponentsToolbox.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "visu2d/QorEVynViewFilters.h"

#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {
/// What the authored view's filter doubles were asked, as "<operation> on <label>".
Strings& Calls() {
  // The list lives for the whole run and is shared by the doubles below, so a test sees calls of
  // an earlier one unless the fixture empties it first.
  static Strings calls;
  return calls;
}
// The doubles pass GetImpl() here, so the label names the feature they extend and not the
// extension itself. That is what lets a test compare an entry with the label of the authored view
// feature.
void Note(const char* iOperation, QorBaseUnknown* iObject) {
  Calls().push_back(std::string(iOperation) + " on " + QorOMRecorder::Label(iObject));
}
}  // namespace

// The 2D-layout library's filter interfaces of the authored view features (the platform answers their
// visualisation filter itself): each notes its call and succeeds.
class FilterVisuFiltersDouble : public QorIWxnVisuFilters {
  QOR_DECLARE_CLASS(FilterVisuFiltersDouble)
 public:
  // The comma operator runs Note first and then yields S_OK as the result. The output arguments
  // stay as the caller passed them, so these doubles show where a call went and not what it would
  // have returned.
  HRESULT ListVisuFilters(QorListValQorBaseUnknown_var&) override { return Note("List", GetImpl()), S_OK; }
  HRESULT GetVisuFilterAt(int, QorUnicodeString&, QorBaseUnknown_var&) override { return Note("At", GetImpl()), S_OK; }
  HRESULT SetCurrentVisuFilter(const QorUnicodeString&) override { return Note("Current", GetImpl()), S_OK; }
};
QOR_IMPLEMENT_CLASS(FilterVisuFiltersDouble, TypeOfClass_StatelessExtension, QorIWxnVisuFilters, "FilterNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIWxnVisuFilters, FilterVisuFiltersDouble)

class FilterObservableDouble : public QorIFiltersObservable {
  QOR_DECLARE_CLASS(FilterObservableDouble)
 public:
  HRESULT AddObserver(QorBaseUnknown*) override { return Note("AddObserver", GetImpl()), S_OK; }
  HRESULT RemoveObserver(QorBaseUnknown*) override { return Note("RemoveObserver", GetImpl()), S_OK; }
};
QOR_IMPLEMENT_CLASS(FilterObservableDouble, TypeOfClass_StatelessExtension, QorIFiltersObservable, "FilterNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIFiltersObservable, FilterObservableDouble)

class FilterStrategyDouble : public QorIWxnFilterStrategy {
  QOR_DECLARE_CLASS(FilterStrategyDouble)
 public:
  HRESULT GetValidProduct(QorBaseUnknown*, QorBaseUnknown_var&) override { return Note("Valid", GetImpl()), S_OK; }
  // This call and CheckASMLink succeed without a note: a test cannot see from Calls() that they
  // were reached, and an empty list does not rule them out.
  HRESULT CreatePathFromPath(QorBaseUnknown*, QorBaseUnknown_var&) override { return S_OK; }
  HRESULT CheckASMLink(QorBaseUnknown*) override { return S_OK; }
  HRESULT GetContext(QorBaseUnknown_var&) override { return Note("Context", GetImpl()), S_OK; }
};
QOR_IMPLEMENT_CLASS(FilterStrategyDouble, TypeOfClass_StatelessExtension, QorIWxnFilterStrategy, "FilterNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIWxnFilterStrategy, FilterStrategyDouble)

class FilterFactoryDouble : public QorIWxnVisuFilterFactory {
  QOR_DECLARE_CLASS(FilterFactoryDouble)
 public:
  HRESULT CreateVisuFilter(QorBaseUnknown*, QorBaseUnknown_var&, int) override {
    return Note("Create", GetImpl()), S_OK;
  }
  HRESULT CreateVisuFilterFromDefinition(QorBaseUnknown*, QorBaseUnknown*, QorBaseUnknown_var&) override {
    return Note("CreateFromDefinition", GetImpl()), S_OK;
  }
};
QOR_IMPLEMENT_CLASS(FilterFactoryDouble, TypeOfClass_StatelessExtension, QorIWxnVisuFilterFactory, "FilterNone")

namespace {

const char* const kFeatureTypes[] = {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"};

// Fixture for the forwarding filters. A test decides through WithAuthoredFilters which interfaces
// the authored view features answer, then calls the filters of a view or instance and reads in
// Calls() which feature was reached.
class ViewFiltersTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    // Emptied at the start of each test, because the list is static and outlives the fixture
    // object.
    Calls().clear();
  }
  void TearDown() override {
    // The doubles are taken away before the kit's own tear-down, the reverse of the order in which
    // they came.
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  // Attaches the doubles to each type in kFeatureTypes. With iObservable false the types refuse
  // QorIFiltersObservable but still answer the other three interfaces, which gives an authored
  // view that is found and yet lacks one of them. The tests call it before they create their
  // document or session.
  void WithAuthoredFilters(bool iObservable = true) {
    for (const char* type : kFeatureTypes) {
      m_doubles.Add<QorIWxnVisuFilters, FilterVisuFiltersDouble>(type);
      m_doubles.Add<QorIWxnFilterStrategy, FilterStrategyDouble>(type);
      m_doubles.Add<QorIWxnVisuFilterFactory, FilterFactoryDouble>(type);
      if (iObservable)
        m_doubles.Add<QorIFiltersObservable, FilterObservableDouble>(type);
      else
        m_doubles.Refuse(type, IID_QorIFiltersObservable);
    }
  }
  /// The current filter of the object's visualisation filter (null when none), as a component.
  static QorBaseUnknown* FilterOf(QorBaseUnknown* iObject) {
    // Stays null when the call gives no filter, so the result code needs no check here. The
    // pointer handed back carries no reference and serves only for comparing identities.
    void* given = nullptr;
    QorIWxnViewVisuFilter_var(iObject)->GetVisuFilter(IID_QorBaseUnknown, &given);
    auto* filter = static_cast<QorBaseUnknown*>(given);
    if (filter) filter->Release();  // the caller's objects hold it
    return filter;
  }
  VynKit::Doubles m_doubles;
};

TEST_F(ViewFiltersTest, TwoInstancesOfOneViewForwardToItsAuthoredViewFeature) {
  WithAuthoredFilters();
  VynTestDocument doc;
  // A second instance of the same view, on another sheet, so that the view and two instances of it
  // must all lead to one authored view feature.
  QorBaseUnknown_var second = VynKit::PlaceViewDegrees(doc.view1, doc.sheet2, 5, 5, 0, 1);
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(doc.view1);
  for (QorBaseUnknown* object : {doc.view1.Get(), doc.viewInstance1.Get(), second.Get()}) {
    SCOPED_TRACE(QorOMRecorder::Label(object));
    QorIWxnViewVisuFilter_var filter(object);
    ASSERT_TRUE(filter);
    EXPECT_STREQ(filter->IsA(), "QorEVynViewVisuFilter");
    // Each round sets a filter of its own. The checks below therefore cannot be met by the filter
    // that the previous round left on the shared feature.
    QorBaseUnknown_var held;
    VynViewFilterAccess::New(held);
    EXPECT_EQ(filter->SetVisuFilter(held), S_OK);
    EXPECT_EQ(FilterOf(feature), held.Get()) << "set on the authored view feature";
    EXPECT_EQ(FilterOf(object), held.Get());
    EXPECT_EQ(filter->UpdateVisuFilter(), S_OK) << "the feature has a filter to update";
  }
  // The visualisation filter goes to the platform's own implementation on the feature, so none of
  // the noted doubles may have been called on the way.
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(ViewFiltersTest, TheAuthoredViewIsResolvedOnceAndKept) {
  WithAuthoredFilters();
  VynTestDocument doc;
  // Kept as text, so that it still names the first feature after the view has been given another
  // one further down.
  const std::string feature = QorOMRecorder::Label(QorCoreTestHooks::CoreViewFeatureOf(doc.view1));
  QorIWxnVisuFilters_var filters(doc.viewInstance1);
  ASSERT_TRUE(filters);
  QorListValQorBaseUnknown_var list;
  QorUnicodeString name;
  QorBaseUnknown_var filter;
  // These calls, and those on the observable below, make both extensions find the authored view
  // while the first one is still in place. The check after the replacement depends on that order.
  EXPECT_EQ(filters->ListVisuFilters(list), S_OK);
  EXPECT_EQ(filters->GetVisuFilterAt(1, name, filter), S_OK);
  EXPECT_EQ(filters->SetCurrentVisuFilter(QorUnicodeString("All")), S_OK);
  QorIFiltersObservable_var observable(doc.viewInstance1);
  ASSERT_TRUE(observable);
  EXPECT_EQ(observable->AddObserver(doc.view2), S_OK);
  EXPECT_EQ(observable->RemoveObserver(doc.view2), S_OK);
  EXPECT_EQ(Calls(), (Strings{"List on " + feature, "At on " + feature, "Current on " + feature,
                              "AddObserver on " + feature, "RemoveObserver on " + feature}));

  // The view is given another authored view: the instance keeps the one it found (held here, as
  // it is kept weakly).
  QorBaseUnknown_var found = QorCoreTestHooks::CoreViewFeatureOf(doc.view1);
  QorBaseUnknown_var replacing = QorCoreTestHooks::ReplaceCoreViewFeature(doc.view1);
  ASSERT_TRUE(replacing);
  // If both features had the same label, the lists compared below could not tell the old one from
  // the new one.
  ASSERT_NE(QorOMRecorder::Label(replacing), feature);
  Calls().clear();
  EXPECT_EQ(filters->SetCurrentVisuFilter(QorUnicodeString("All")), S_OK);
  EXPECT_EQ(observable->AddObserver(doc.view2), S_OK);
  EXPECT_EQ(Calls(), (Strings{"Current on " + feature, "AddObserver on " + feature})) << "resolved once";

  // A view whose container gives no authored view is asked again at the next call.
  QorBaseUnknown_var secondFeature = QorCoreTestHooks::CoreViewFeatureOf(doc.view2);
  // Detaching leaves the feature alive through secondFeature, so the same one can be put back
  // later in the test.
  ASSERT_EQ(QorCoreTestHooks::SetAuthView(doc.view2, nullptr), S_OK);
  QorIWxnViewVisuFilter_var other(doc.view2);
  ClearTraces();
  // Two failing calls leave two check lines each, four in all. The second call fails with lines of
  // its own, which shows that a failed search is not remembered.
  EXPECT_EQ(other->UpdateVisuFilter(), E_UNEXPECTED);
  EXPECT_EQ(other->UpdateVisuFilter(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 4) << "twice per failed call";
  ASSERT_EQ(QorCoreTestHooks::SetAuthView(doc.view2, secondFeature), S_OK);
  EXPECT_EQ(other->UpdateVisuFilter(), S_FALSE) << "found now: its feature has no filter to update";
  // Still four: the call that found the feature added no check line, although it answered S_FALSE.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 4);
}

TEST_F(ViewFiltersTest, AnUnresolvableObjectAnswersUnexpectedAndANullContext) {
  WithAuthoredFilters();
  VynTestSession session;
  QorBaseUnknown_var foreign = session.NewForeign("FilterForeign");
  // Served on a foreign type for the test: it answers neither view nor view instance.
  VynKit::Doubles here;
  // The classes added here are the extensions under test themselves and not doubles. On this type
  // they start from an object that leads to no view, so their search for the authored view must
  // fail.
  here.Add<QorIWxnViewVisuFilter, QorEVynViewVisuFilter>("FilterForeign");
  here.Add<QorIWxnFilterAppliContextFactory, QorEVynViewFilterAppliContextFactory>("FilterForeign");
  here.Add<QorIWxnVisuFilterFactory, QorEVynViewFilterFactory>("FilterForeign");
  here.Add<QorIWxnFilterStrategy, QorEVynViewFilterStrategy>("FilterForeign");
  ClearTraces();
  EXPECT_EQ(QorIWxnViewVisuFilter_var(foreign)->AddListener(nullptr), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 2);
  // This method returns a handle and no result code, so its failure can only show as an empty
  // handle.
  EXPECT_FALSE(QorIWxnFilterAppliContextFactory_var(foreign)->CreateAppliContext(foreign)) << "a null handle";
  QorBaseUnknown_var made;
  EXPECT_EQ(QorIWxnVisuFilterFactory_var(foreign)->CreateVisuFilter(nullptr, made, 1), E_UNEXPECTED);
  EXPECT_EQ(QorIWxnVisuFilterFactory_var(foreign)->CreateVisuFilterFromDefinition(nullptr, nullptr, made),
            E_UNEXPECTED);
  // The cast is unchecked and holds only because QorEVynViewFilterStrategy was registered for this
  // type just above. The concrete class is used to reach the delegate and the owner.
  auto* strategy = static_cast<QorEVynViewFilterStrategy*>(QorIWxnFilterStrategy_var(foreign).Get());
  EXPECT_FALSE(strategy->GetDelegateStrategy());
  EXPECT_EQ(strategy->GetStrategyOwner().Get(), foreign->GetImpl());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ViewFiltersTest, AnAuthoredViewWithoutObserversOrFilterIsCachedAllTheSame) {
  WithAuthoredFilters(false);
  VynTestDocument doc;
  ClearTraces();
  EXPECT_EQ(QorIFiltersObservable_var(doc.view1)->AddObserver(doc.view2), E_UNEXPECTED);
  // One line, against two when the authored view itself is not found: here the view is resolved
  // and only the observer interface is lacking.
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);

  // A feature that does not answer the interface: cached, and later calls do not look again.
  QorBaseUnknown_var withholding = QorCoreTestHooks::CoreViewFeatureOf(doc.view2);
  // Withheld on this one feature and not on its type, so that the feature replacing it below does
  // answer the interface.
  QorFeatObject::Of(withholding)->Withhold(IID_QorIWxnVisuFilterFactory);
  QorIWxnVisuFilterFactory_var factory(doc.view2);
  QorBaseUnknown_var made;
  EXPECT_EQ(factory->CreateVisuFilter(nullptr, made, 0), E_UNEXPECTED);
  QorBaseUnknown_var replacing = QorCoreTestHooks::ReplaceCoreViewFeature(doc.view2);
  ASSERT_TRUE(QorIWxnVisuFilterFactory_var(replacing)) << "the view's new authored view answers";
  // Had the factory looked again, it would have reached the new feature's double, which returns
  // S_OK and notes "Create".
  EXPECT_EQ(factory->CreateVisuFilter(nullptr, made, 0), E_UNEXPECTED);
  EXPECT_TRUE(Calls().empty()) << "the first authored view is kept";
  // The strategy passes its work on to the authored view's.
  EXPECT_EQ(QorIWxnFilterStrategy_var(doc.view1)->GetContext(made), S_OK);
  // With a start position of 0, rfind gives 0 only if the text begins with the prefix, so this
  // checks the operation and leaves the label of the feature open.
  EXPECT_EQ(Calls().back().rfind("Context on ", 0), 0u);
}

// The platform's own filter of the authored view, through the real road: the background of a placed
// view registers with its view's filter, hears of a filter set on the view and leaves on deactivation.
TEST_F(ViewFiltersTest, TheBackgroundOfAPlacedViewFollowsTheFilterSetOnItsView) {
  VynTestDocument doc;
  QorBaseUnknown_var product = doc.Session().CreateReference("PCCMemNMVReference");
  QorIVynView3DPositionPrivate_var position(QorCoreTestHooks::CoreViewFeatureOf(doc.view1));
  ASSERT_TRUE(position);
  ASSERT_EQ(position->SetPositionReferenceId(QorZebPLMComponentsToolbox::GetAdpId(product)), S_OK);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.viewInstance1);
  ASSERT_TRUE(context);
  // Cleared after the position is set, so that the next check sees only the lines of the
  // activation.
  ClearTraces();
  ASSERT_EQ(context->ActivateVisuBackground(), S_OK);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << "a view without a filter is no failure";
  // The label is what the filter's listener list and the recorded notification are compared with,
  // both before and after the deactivation.
  const std::string background = QorOMRecorder::Label(context->GetVisuBackground(0));

  QorBaseUnknown_var held;
  VynViewFilterAccess* filter = VynViewFilterAccess::New(held);
  QorIWxnViewVisuFilter_var view(doc.view1);
  ASSERT_TRUE(view);
  // From here the recorder holds only what SetVisuFilter causes. The background was activated
  // while the view had no filter, so both its registration with the new filter and the single
  // notification must come from this call.
  QorOMRecorder::Clear();
  EXPECT_EQ(view->SetVisuFilter(held), S_OK);
  EXPECT_EQ(filter->listeners, Strings{background});
  EXPECT_EQ(QorOMRecorder::Texts("notify"),
            Strings{"DispatchNotification(" + background + ", QorModifyFilterChanged)"});
  void* given = nullptr;
  ASSERT_EQ(QorIWxnViewVisuFilter_var(doc.viewInstance1)->GetVisuFilter(IID_QorBaseUnknown, &given), S_OK);
  EXPECT_EQ(given, static_cast<void*>(held.Get())) << "the instance sees its view's filter";
  // GetVisuFilter hands over a reference, which must be given back once the pointers are compared.
  static_cast<QorBaseUnknown*>(given)->Release();

  EXPECT_EQ(context->DeactivateVisuBackground(), S_OK);
  // Deactivation has to undo both registrations: the one with the filter, seen here, and the one
  // with the view, seen when the next SetVisuFilter causes no notification.
  EXPECT_TRUE(filter->listeners.empty());
  QorOMRecorder::Clear();
  EXPECT_EQ(view->SetVisuFilter(nullptr), S_OK);
  EXPECT_TRUE(QorOMRecorder::Texts("notify").empty()) << "the background left the view's listeners";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

}  // namespace
