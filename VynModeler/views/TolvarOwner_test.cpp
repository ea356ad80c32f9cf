// The Tolvar owner of view instances: the owner feature is the instantiated view's core view feature,
// and a descriptor is accepted only after the checks of its PLM object against the 3D position.
#include "views/QorEVynViewInstanceTolvarOwner.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIPLMNavReference.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebTolvarOwnerPriv.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMIdentifierServices.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebTolvarOwnerPrivAdapter.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A navigation reference of a foreign component (which has no PLM identifier).
class TolvarForeignNavReference : public QorIPLMNavReference {
  QOR_DECLARE_CLASS(TolvarForeignNavReference)
 public:
  // Every listing refuses. It is enough that the interface is answered, which lets a foreign
  // object pass as a navigation reference and get as far as the check of its PLM identifier.
  HRESULT ListChildren(QorListPtrQorIPLMNavEntity&, const int&, const int*) override { return E_NOTIMPL; }
  HRESULT ListNavInstances(QorListPtrQorIPLMNavInstance&) override { return E_NOTIMPL; }
  HRESULT ListOccurrences(void*, QorListPtrQorIPLMNavEntity&) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(TolvarForeignNavReference, TypeOfClass_StatelessExtension, QorIPLMNavReference, "QorVynTestNone")
PLMIOmbVirtualObjectDescriptor_var DescriptorOf(std::initializer_list<QorBaseUnknown*> iPath) {
  // The order of the arguments is the order of the path and matters, because the PLM object is
  // looked for from its end.
  QorListValQorBaseUnknown_var path;
  for (QorBaseUnknown* object : iPath) path.Append(object);
  return QorPLMVirtualObjectDescriptor::Create(path);
}

// Gives each test a view, a sheet, the instance that puts the view on the sheet, and the Tolvar
// owner interface of that instance. A second view plays the product that the first one is
// positioned on, so a descriptor of m_product is accepted unless a test changes something.
class TolvarOwnerTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_sheet = VynKit::NewSheet();
    m_view = VynKit::NewView();
    m_instance = VynKit::NewViewInstance(m_view, m_sheet);
    m_owner = QorIZebTolvarOwnerPriv_var(m_instance);
    ASSERT_TRUE(m_owner);
    m_product = VynKit::NewView();  // a PLM navigation reference
    // IsOwnerVODValid compares the descriptor's object with this position reference. Without it
    // even a descriptor of m_product is refused, as one of the refusal cases below shows.
    VynKit::PositionOnProduct(m_view, m_product);
    // Drops whatever building the scene logged, so that the tests count only their own lines.
    QorOMLog::Clear();
  }
  void TearDown() override {
    // The interface handle goes first, then the objects, and all of them before the base class
    // tears down, so that no handle of the fixture outlives that step.
    m_owner = nullptr;
    m_instance = m_view = m_sheet = m_product = nullptr;
    VynSessionTest::TearDown();
  }
  /// The view's position reference, as its core view feature keeps it (null: none).
  void PositionOn(QorBaseUnknown* iProductOrNull) {
    QorIVynView3DPositionPrivate_var position(QorIVynCoreViewFeatAccess_var(m_view)->GetCoreViewFeature());
    // A fatal assertion leaves only this helper; the calling test goes on and is marked as failed.
    ASSERT_TRUE(position);
    QorIAdpPLMIdentificator_var id;
    // The position keeps an identifier and not the product itself. With a null product, id stays
    // null and is stored as such.
    if (iProductOrNull) id = QorZebPLMComponentsToolbox::GetAdpId(iProductOrNull);
    position->SetPositionReferenceId(id);
  }
  QorBaseUnknown_var m_sheet, m_view, m_instance, m_product;
  QorIZebTolvarOwnerPriv_var m_owner;
};

TEST_F(TolvarOwnerTest, EveryInstanceKindNamesItsTolvarAndAnswersItsOwnComponent) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var plan = VynKit::NewView("LocationPlanView");
  QorBaseUnknown_var mbd = VynKit::NewView("MBDView");
  QorBaseUnknown_var set = VynKit::NewAnnotationSet();
  // The MBD view is instantiated in an annotation set, the other three on the sheet; the answers
  // must not depend on that.
  QorBaseUnknown_var instances[] = {m_instance, VynKit::NewViewInstance(plan, m_sheet),
                                    VynKit::NewViewInstance(mbd, set), VynKit::NewViewInstance(capture, m_sheet)};
  for (QorBaseUnknown_var& instance : instances) {
    SCOPED_TRACE(QorOMRecorder::Label(instance));
    QorIZebTolvarOwnerPriv_var owner(instance);
    ASSERT_TRUE(owner);
    EXPECT_STREQ(owner->IsA(), "QorEVynViewInstanceTolvarOwner");
    EXPECT_STREQ(owner->GetTolvarName(), "Tolvar");
    EXPECT_STREQ(owner->GetExternalTolvarName(), "TolvarExternalWOS");
    // All four questions lead back to the instance itself, not to the view it instantiates or the
    // sheet it stands on.
    for (const QorBaseUnknown_var& component : {owner->GetTolvarOwnerComponent(), owner->GetTolvarDisplayComponent(),
                                                owner->GetTolvarContextComponent(), owner->GetTolvarLinkComponent()})
      EXPECT_EQ(component.Get(), instance.Get());
  }
  // The interface belongs to instances; the view reference answers none.
  EXPECT_FALSE(QorIZebTolvarOwnerPriv_var(m_view));
}

TEST_F(TolvarOwnerTest, TheOwnerFeatureIsTheCoreViewFeatureOfTheInstantiatedView) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var plan = VynKit::NewView("LocationPlanView");
  struct Case {
    const char* kind;
    QorBaseUnknown_var view, instance;
  } cases[] = {
      {"view instance", m_view, m_instance},
      {"location-plan instance", plan, VynKit::NewViewInstance(plan, m_sheet)},
      {"capture instance", capture, VynKit::NewViewInstance(capture, m_sheet)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    QorBaseUnknown_var feature = QorIZebTolvarOwnerPriv_var(c.instance)->GetTolvarOwnerFeature();
    ASSERT_TRUE(feature);
    // Compared by address with the feature the core hook reads from the view, so an equal copy
    // would not pass.
    EXPECT_EQ(feature.Get(), QorCoreTestHooks::CoreViewFeatureOf(c.view).Get());
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TolvarOwnerTest, AnMBDViewInstanceFindsNoViewToOwnItsTolvar) {
  // MBD view instances answer no QorIVynViewInstance (their view is reached otherwise).
  QorBaseUnknown_var mbd = VynKit::NewView("MBDView");
  QorBaseUnknown_var instance = VynKit::NewViewInstance(mbd, VynKit::NewAnnotationSet());
  EXPECT_FALSE(QorIZebTolvarOwnerPriv_var(instance)->GetTolvarOwnerFeature());
  // The caller just sees a null handle; the one logged line tells where the search stopped.
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
}

TEST_F(TolvarOwnerTest, TheOwnerFeatureIsKeptWeaklyAndFoundAgainOnceGone) {
  // The handle returned by the call ends with this statement and only the weak reference stays, so
  // the test itself does not keep the feature alive.
  QorBaseUnknown_WR first(m_owner->GetTolvarOwnerFeature());
  ASSERT_FALSE(first.IsNull());
  QorBaseUnknown_var replaced = QorCoreTestHooks::ReplaceCoreViewFeature(m_view);
  EXPECT_TRUE(first.IsNull());  // the cache did not keep it
  // The owner was already asked once, so this call shows that a dead cache entry leads to a new
  // search and not to a null answer.
  EXPECT_EQ(m_owner->GetTolvarOwnerFeature().Get(), replaced.Get());

  ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(m_view), S_OK);
  // The test's own handle on the removed feature. While it lives, a weak cache could still answer
  // that feature, so it must go before the next question.
  replaced = nullptr;
  QorOMLog::Clear();
  EXPECT_FALSE(m_owner->GetTolvarOwnerFeature());
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  // An instance of something that is no view.
  QorBaseUnknown_var foreign = Session().CreateReference("PCCMemTestNoView");
  // An instance of the usual type on a reference that is no view: the search must stop in the same
  // way, with a null handle and one line.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNViewInstance", foreign, m_sheet);
  QorOMLog::Clear();
  EXPECT_FALSE(QorIZebTolvarOwnerPriv_var(odd)->GetTolvarOwnerFeature());
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
}

// An instance that found no Tolvar answers again without reading its owner feature; what another
// instance of the view stores, and the feature that replaces a gone one, are found all the same.
TEST_F(TolvarOwnerTest, ATolvarFoundMissingIsLookedForAgainAfterAChangeOrANewOwnerFeature) {
  QorBaseUnknown_var tolvar;
  ASSERT_EQ(m_owner->GetTolvar(tolvar), S_FALSE);
  ASSERT_EQ(m_owner->GetTolvar(tolvar), S_FALSE);
  // This instance stands on another sheet but shares m_view, so both instances reach the same
  // owner feature, and what one stores the other must find despite its earlier S_FALSE.
  QorIZebTolvarOwnerPriv_var other(VynKit::NewViewInstance(m_view, VynKit::NewSheet()));
  QorBaseUnknown_var stored;
  ASSERT_EQ(other->CreateAndStoreTolvar(stored), S_OK);
  EXPECT_EQ(m_owner->GetTolvar(tolvar), S_OK);
  EXPECT_EQ(tolvar.Get(), stored.Get());

  QorBaseUnknown_var replaced = QorCoreTestHooks::ReplaceCoreViewFeature(m_view);
  ASSERT_TRUE(replaced);
  // Lets go of the old Tolvar, so that the test does not hold it while the new owner feature is
  // asked.
  stored = nullptr;
  EXPECT_EQ(m_owner->GetTolvar(tolvar), S_FALSE);  // the new feature has none yet
  EXPECT_FALSE(tolvar);
  ASSERT_EQ(other->CreateAndStoreTolvar(stored), S_OK);
  // The father shows that the second Tolvar went into the replacement feature and not into the one
  // that is gone.
  EXPECT_EQ(QorFeatObject::Of(stored)->GetFather().Get(), replaced.Get());
  EXPECT_EQ(m_owner->GetTolvar(tolvar), S_OK);
  EXPECT_EQ(tolvar.Get(), stored.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Follows one Tolvar through its life. While none exists, GetTolvar gives S_FALSE and
// InitDisplayTolvar gives E_FAIL; the first CreateAndStoreTolvar gives S_OK, and a second one,
// through another instance of the view, gives S_FALSE together with the existing Tolvar.
// InitDisplayTolvar then succeeds, before anything is displayed.
TEST_F(TolvarOwnerTest, TheAdapterKeepsTheTolvarInTheOwnerFeature) {
  QorBaseUnknown_var tolvar;
  EXPECT_EQ(m_owner->GetTolvar(tolvar), S_FALSE);
  EXPECT_EQ(m_owner->InitDisplayTolvar(), E_FAIL);
  EXPECT_EQ(m_owner->CreateAndStoreTolvar(tolvar), S_OK);
  ASSERT_TRUE(tolvar);
  EXPECT_EQ(QorFeatObject::Of(tolvar)->GetFather().Get(), QorCoreTestHooks::CoreViewFeatureOf(m_view).Get());
  // Another instance of the same view shares it.
  QorBaseUnknown_var again;
  QorIZebTolvarOwnerPriv_var other(VynKit::NewViewInstance(m_view, VynKit::NewSheet()));
  EXPECT_EQ(other->CreateAndStoreTolvar(again), S_FALSE);
  EXPECT_EQ(again.Get(), tolvar.Get());  // the feature itself, not one of its interfaces
  EXPECT_EQ(m_owner->InitDisplayTolvar(), S_OK);
  EXPECT_EQ(m_owner->DisplayTolvar(), S_OK);
  // Whether the Tolvar is shown is asked of the adapter class, hence the cast; the answer must
  // follow DisplayTolvar and HideTolvar.
  auto* adapter = dynamic_cast<QorZebTolvarOwnerPrivAdapter*>(m_owner.Get());
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(adapter->IsTolvarShown());
  EXPECT_EQ(m_owner->HideTolvar(), S_OK);
  EXPECT_FALSE(adapter->IsTolvarShown());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TolvarOwnerTest, ADescriptorOfAReferenceComparedWithThePositionIsValid) {
  EXPECT_TRUE(m_owner->IsOwnerVODValid(DescriptorOf({m_product})));
  // Only the comparison's result counts: an identifier of another object passes as well.
  PositionOn(m_view);
  EXPECT_TRUE(m_owner->IsOwnerVODValid(DescriptorOf({m_product})));
  // The PLM object of a longer path is its last PLM component.
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorVynTestTarget");
  // The path ends in a feature, which is no PLM component, so the search has to step back to
  // m_product. A path made of such a feature alone has no PLM object and is refused in the next
  // test.
  EXPECT_TRUE(m_owner->IsOwnerVODValid(DescriptorOf({m_sheet, m_product, feature})));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Each case makes one step of the validation fail, from the null descriptor to the comparison of
// identifiers. Some steps report through a check and must leave exactly one line, others refuse
// silently and must leave none, so the table fixes the logging as well as the result.
TEST_F(TolvarOwnerTest, ADescriptorIsRefusedWithTheChecksOfItsSteps) {
  QorBaseUnknown_var gone = VynKit::NewView();
  // Made while the view still exists, because the case needs a descriptor that outlives its
  // object. The test's handle on the deleted view is cleared as well.
  PLMIOmbVirtualObjectDescriptor_var ofGone = DescriptorOf({gone});
  Session().Delete(gone);
  gone = nullptr;
  QorBaseUnknown_var featureOnly = QorFeatObject::CreateFeature("QorVynTestTarget");
  QorBaseUnknown_var foreign = Session().CreateForeign("QorVynTestForeignReference");
  // Has to stay in scope for the whole table: through it the foreign object answers
  // QorIPLMNavReference, and its case then stops at the identifier and not one step earlier.
  auto foreignNav = VynKit::Double<QorIPLMNavReference, TolvarForeignNavReference>("QorVynTestForeignReference");
  // A view whose core view feature keeps no private 3D position: its instances cannot read one.
  QorBaseUnknown_var withoutPrivate = VynKit::NewView();
  QorBaseUnknown_var withoutPrivateFeature = QorCoreTestHooks::CoreViewFeatureOf(withoutPrivate);
  // Withheld on the feature and not on the view, because the feature is what keeps the position.
  // The assertion below confirms this before the table relies on it.
  QorFeatObject::Of(withoutPrivateFeature)->Withhold(IID_QorIVynView3DPositionPrivate);
  ASSERT_FALSE(QorIVynView3DPositionPrivate_var(withoutPrivateFeature));

  struct Case {
    const char* what;
    // A function and not a value, so that each descriptor is built in its own pass, before that
    // pass arranges its failure.
    std::function<PLMIOmbVirtualObjectDescriptor_var()> descriptor;
    std::function<void()> arrange;
    const char* line;                // the one check line expected, or null for none
    // Last and defaulted, so that only the case that needs another view has to name one.
    QorBaseUnknown* view = nullptr;  // the instantiated view (null: the fixture's)
  } cases[] = {
      {"null descriptor", [] { return PLMIOmbVirtualObjectDescriptor_var(); }, [] {}, nullptr},
      {"the adapter's own check fails", [&] { return DescriptorOf({m_product}); },
       [] { QorZebTolvarOwnerPrivAdapter::IsWoSVODValidSwitch.FailNext(); }, nullptr},
      {"the descriptor's object is gone", [&] { return ofGone; }, [] {}, nullptr},
      {"the descriptor's check fails", [&] { return DescriptorOf({m_product}); },
       [] { QorPLMVirtualObjectDescriptor::CheckValiditySwitch.FailNext(); }, nullptr},
      {"its PLM object cannot be read", [&] { return DescriptorOf({m_product}); },
       [] { QorPLMVirtualObjectDescriptor::GetPLMObjectSwitch.FailNext(); }, VynKit::kBoolFalse},
      {"it has no PLM object", [&] { return DescriptorOf({featureOnly}); }, [] {}, VynKit::kNullPointer},
      {"its object is no navigation reference", [&] { return DescriptorOf({m_instance}); }, [] {}, nullptr},
      {"its object has no PLM identifier", [&] { return DescriptorOf({foreign}); }, [] {}, VynKit::kNullHandler},
      {"the position cannot be read", [&] { return DescriptorOf({m_product}); }, [] {}, VynKit::kBoolFalse,
       withoutPrivate},
      // A view placed against nothing answers no position reference, a refusal the read reports.
      {"the position refers to nothing", [&] { return DescriptorOf({m_product}); }, [&] { PositionOn(nullptr); },
       VynKit::kBoolFalse},
      {"the identifiers cannot be compared", [&] { return DescriptorOf({m_product}); },
       [] { QorPLMIdentifierServices::CompareSwitch.FailNext(); }, VynKit::kBoolFalse},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    PLMIOmbVirtualObjectDescriptor_var descriptor = c.descriptor();
    // A new instance each time: an instance keeps the position extension it was first given.
    QorIZebTolvarOwnerPriv_var owner(VynKit::NewViewInstance(c.view ? c.view : m_view.Get(), VynKit::NewSheet()));
    ASSERT_TRUE(owner);
    // Runs after the descriptor and the owner exist. FailNext is spent on the next use of its
    // switch, so setting it earlier could let the preparation use it up and leave the validation
    // to succeed.
    c.arrange();
    QorOMLog::Clear();
    EXPECT_FALSE(owner->IsOwnerVODValid(descriptor));
    if (c.line) {
      EXPECT_EQ(VynKit::CheckLines(c.line), 1);
      EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    } else {
      EXPECT_TRUE(QorOMLog::Errors().empty());
    }
    // A switch whose step was not reached would still be armed for the next case. The position is
    // put back too, since one case empties it and the later ones need the reference to m_product.
    QorFailureSwitch::ResetEverySwitch();
    PositionOn(m_product);
  }
}

TEST_F(TolvarOwnerTest, AnOwnerWithoutA3DPositionRefusesEveryDescriptor) {
  auto noPosition = VynKit::Refusal("PCCMemVYNViewInstance", IID_QorIVynView3DPosition);
  // Made after the refusal is in place. The fixture's instance is older than the refusal and may
  // already hold its position extension, so it would not show the effect.
  QorBaseUnknown_var instance = VynKit::NewViewInstance(m_view, VynKit::NewSheet());
  // The fixture's owner accepts this same descriptor, so the refusal can only come from the
  // position that is not answered.
  EXPECT_FALSE(QorIZebTolvarOwnerPriv_var(instance)->IsOwnerVODValid(DescriptorOf({m_product})));
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
}

}  // namespace
