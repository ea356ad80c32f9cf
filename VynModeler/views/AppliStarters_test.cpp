// Applicative starters: made from the startup "VynViewAssocPlanStarter" of "VynModelerCore.feat" and
// linked by "ApplicativeStarter" from the core view feature of views, MBD views, location-plan views
// and captures; read and unlinked there and on the applicative-view feature of captures.
#include "frame/QorVynResultCodes.h"
#include "views/QorVynAppliStarterToolbox.h"

#include "LifeCycleObject.h"
#include "QorIContainer.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"

#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOsmSUHandler.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

// The creation type goes to NewView, and the name is printed when an expectation fails inside a
// loop over the kinds.
struct ViewKind {
  const char* creationType;  // of the core view factory
  const char* name;
};
// The null creation type is handed to NewView as it stands, so each loop over this table covers
// the plain view as well as the three named types.
const ViewKind kStarterFactoryKinds[] = {
    {nullptr, "view"}, {"MBDView", "MBD view"}, {"LocationPlanView", "location-plan view"}, {"VYNCapture", "capture"}};

// The static helpers read and write the attribute and the container directly, without going
// through the factory or the access interface. A test can therefore compare what the interface
// answers with what is really stored.
class StarterTest : public VynSessionTest {
 public:
  // Held and Link both start here, so they need the core view feature and cannot be used once
  // RemoveCoreViewFeature has run on the object.
  static QorBaseUnknown_var CoreFeature(QorBaseUnknown* iObject) {
    return QorCoreTestHooks::CoreViewFeatureOf(iObject);
  }
  static QorBaseUnknown_var Container(QorBaseUnknown* iObject) { return QorCoreTestHooks::FeatContainerOf(iObject); }
  // Gives the implementations of the container's members in list order. Tests compare two such
  // lists with ==, so an added, removed or moved member makes them differ.
  static std::vector<QorBaseUnknown*> Members(QorBaseUnknown* iObject) {
    QorListValQorBaseUnknown_var members;
    QorIContainer_var(Container(iObject))->ListMembers(members);
    return ImplsOf(members);
  }
  /// What "ApplicativeStarter" holds on the object's core view feature (its component).
  static QorBaseUnknown_var Held(QorBaseUnknown* iObject) {
    // The attribute is found by name on each call. An attribute that holds nothing gives an empty
    // handle, which lets tests write EXPECT_FALSE(Held(view)).
    QorISpecAttrAccess_var attributes(CoreFeature(iObject));
    QorISpecObject_var held = attributes->GetSpecObject(attributes->GetAttrKey("ApplicativeStarter"), 0);
    return held ? QorBaseUnknown_var(held->GetImpl()) : QorBaseUnknown_var();
  }
  /// Links a feature made from a startup of the core catalog (in the object's container).
  static QorBaseUnknown_var LinkFromStartup(QorBaseUnknown* iObject, const char* iStartup) {
    // The startup is chosen by the caller, so a test can put something in the attribute that
    // CreateAppliStarter would not have made itself.
    QorOsmSUHandler handler(iStartup, "", "VynModelerCore.feat");
    QorISpecObject_var feature;
    // A non-fatal expectation is required here, because the ASSERT macros of gtest return without
    // a value and do not compile in a function that returns a handle.
    EXPECT_EQ(handler.Instanciate(feature, Container(iObject), ""), S_OK);
    Link(iObject, feature);
    return QorBaseUnknown_var(feature->GetImpl());
  }
  // Writes the link only. It does not put the feature in a container, so a caller with a free
  // feature must add it there first.
  static void Link(QorBaseUnknown* iObject, const QorBaseUnknown_var& iFeature) {
    QorISpecAttrAccess_var attributes(CoreFeature(iObject));
    EXPECT_EQ(
        attributes->SetSpecObject(attributes->GetAttrKey("ApplicativeStarter"), QorISpecObject_var(iFeature), 0, 0),
        S_OK);
  }

 private:
};

}  // namespace

TEST_F(StarterTest, ANewStarterIsMadeInTheCoreContainerAndLinkedOnce) {
  for (const ViewKind& k : kStarterFactoryKinds) {
    QorBaseUnknown_var view = NewView(k.creationType);
    QorIVynAssocPlaneViewStarterFactory_var factory(view);
    ASSERT_TRUE(factory) << k.name;
    // This snapshot is taken before the factory runs, because the expected content afterwards is
    // built from it.
    const std::vector<QorBaseUnknown*> before = Members(view);
    QorBaseUnknown_var starter;
    EXPECT_EQ(factory->CreateAppliStarter(starter), S_OK) << k.name;
    ASSERT_TRUE(starter) << k.name;
    // The late type is checked apart from the link, since the access interface also reads starters
    // made from other startups.
    EXPECT_TRUE(starter->GetImpl()->IsAKindOf("VynViewAssocPlanStarter")) << k.name;
    EXPECT_EQ(Held(view).Get(), starter->GetImpl()) << k.name;
    // The expected list is the snapshot with the new starter at its end. With members a and b
    // before, the container must hold exactly a, b and the starter, so a second or misplaced
    // feature fails the comparison.
    std::vector<QorBaseUnknown*> after = before;
    after.push_back(starter->GetImpl());
    EXPECT_EQ(Members(view), after) << k.name;
    // It carries the plane link; the modes of the 3D background contexts come with their first store.
    QorISpecAttrAccess_var attributes(starter);
    EXPECT_TRUE(attributes->GetAttrKey("Plane"));
    // The three mode attributes must be absent altogether, not present with a default value: it is
    // the key lookup that has to fail.
    for (const char* mode : {"CutMode", "SelectionMode", "HideShowMode"})
      EXPECT_FALSE(attributes->GetAttrKey(mode)) << mode;
    // A second request finds it and makes nothing.
    QorBaseUnknown_var again;
    // S_FALSE is a success code, so a SUCCEEDED test would not tell a found starter from a made
    // one. The exact value has to be compared.
    EXPECT_EQ(factory->CreateAppliStarter(again), S_FALSE) << k.name;
    ASSERT_TRUE(again) << k.name;
    EXPECT_EQ(again->GetImpl(), starter->GetImpl()) << k.name;
    EXPECT_EQ(Members(view), after) << k.name;
  }
  // The log is not cleared between the kinds, so this covers both requests on all four of them.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(StarterTest, AStarterOfAnotherKindIsLeftAndRefused) {
  // Two startups times four kinds gives eight runs, each on a fresh view.
  for (const char* other : {"VynLinkedViewSet", "VynMainViewLink"}) {
    for (const ViewKind& k : kStarterFactoryKinds) {
      QorBaseUnknown_var view = NewView(k.creationType);
      QorBaseUnknown_var linked = LinkFromStartup(view, other);
      const std::vector<QorBaseUnknown*> before = Members(view);
      QorBaseUnknown_var out = NewSheet();  // any object: it must stay in the handle
      // The address is kept because the check after the call is about identity: a refusal must
      // neither empty the handle nor put the linked feature in it.
      QorBaseUnknown* previous = out.Get();
      EXPECT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(out),
                QorVynAppliStarterToolbox::kStarterOfAnotherKind)
          << k.name << " " << other;
      EXPECT_EQ(out.Get(), previous);
      // With the handle, the members and the link all as before, the refusal is shown to have no
      // side effect.
      EXPECT_EQ(Members(view), before);
      EXPECT_EQ(Held(view).Get(), linked.Get());
    }
  }
  // The code is declared in two places, and callers may compare with either one, so both must keep
  // the same value.
  EXPECT_EQ(QorVynAppliStarterToolbox::kStarterOfAnotherKind, QorVynResult::kStarterOfAnotherKind);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Counterpart of the refusal above: what decides is whether the held feature is a starter at all.
// A starter from another startup blocks the call, while a plain feature gives way and the call
// answers S_OK.
TEST_F(StarterTest, AHeldFeatureThatIsNoStarterIsReplaced) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var plain = QorFeatObject::CreateFeature("StarterTestPlainFeature");
  // The feature joins the view's container before it is linked, as LinkFromStartup does by
  // instantiating straight into the container.
  QorFeatObject::Of(Container(view))->AddMember(plain);
  Link(view, plain);
  QorBaseUnknown_var starter;
  EXPECT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(starter), S_OK);
  ASSERT_TRUE(starter);
  EXPECT_NE(starter->GetImpl(), plain.Get());
  EXPECT_EQ(Held(view).Get(), starter->GetImpl());
}

TEST_F(StarterTest, AStarterThatCannotBeLinkedIsRemovedAgain) {
  for (const ViewKind& k : kStarterFactoryKinds) {
    QorBaseUnknown_var view = NewView(k.creationType);
    const std::vector<QorBaseUnknown*> before = Members(view);
    // Cleared for each kind, so that the counts below belong to one call and do not add up over
    // the loop.
    QorOMLog::Clear();
    // The making still works and the store of the link fails, so the factory already has a new
    // member in the container that it must take out again.
    QorFeatTestSwitches::SetSpecObject.FailAlways();
    QorBaseUnknown_var out;
    EXPECT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(out), E_UNEXPECTED) << k.name;
    // The switch is static and would also hit the next round, so it is reset right after the call
    // under test.
    QorFeatTestSwitches::SetSpecObject.Reset();
    EXPECT_FALSE(out) << k.name;
    EXPECT_EQ(Members(view), before) << k.name << ": no unlinked starter stays";
    EXPECT_FALSE(Held(view)) << k.name;
    EXPECT_EQ(CheckLines(kBoolFalse), 1) << k.name;
    EXPECT_EQ(CheckLines(": Store Starter FAILED ["), 1) << k.name;
    // The total of two, next to the two single counts, shows that the removal of the starter logs
    // nothing of its own.
    EXPECT_EQ(QorOMLog::Errors().size(), 2u) << k.name;
  }
}

TEST_F(StarterTest, AFailedMakingOrAMissingContentIsACheck) {
  // The startup makes nothing.
  {
    QorBaseUnknown_var view = NewView();
    // Here the step before the link fails: no feature exists, so there is nothing to remove and a
    // single null-handler line is logged.
    QorOsmTestSwitches::Instanciate.FailAlways();
    QorBaseUnknown_var out;
    EXPECT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(out), E_UNEXPECTED);
    QorOsmTestSwitches::Instanciate.Reset();
    EXPECT_FALSE(out);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    EXPECT_FALSE(Held(view));
  }
  // No core view feature: the lookup and the container both fail; reading gives nothing.
  QorOMLog::Clear();
  {
    QorBaseUnknown_var view = NewView("VYNCapture");
    QorCoreTestHooks::RemoveCoreViewFeature(view);
    QorBaseUnknown_var out;
    EXPECT_EQ(QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(out), E_UNEXPECTED);
    EXPECT_FALSE(out);
    // Two lines are expected from one call, because the factory goes on to the container after the
    // lookup of a held starter has failed.
    EXPECT_EQ(CheckLines(kNullHandler), 2);
  }
  QorOMLog::Clear();
  {
    QorBaseUnknown_var view = NewView();
    QorCoreTestHooks::RemoveCoreViewFeature(view);
    QorOsmSUHandler handler("VynViewAssocPlanStarter", "", "VynModelerCore.feat");
    QorISpecObject_var previous;
    // The starter is made in the container but not linked. It serves merely to fill the handle
    // before the read.
    handler.Instanciate(previous, Container(view), "");
    QorIVynAppliStarter_var starter(previous);  // a handle that is not null: it gets overwritten
    ASSERT_TRUE(starter);
    QorIVynAppliStarterAccess_var access(view);
    // A read without a core view feature still answers S_OK. The caller learns of it from the
    // empty handle and the log line, not from the result, so the handle must be tested before use.
    EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
    EXPECT_FALSE(starter);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    // Without this the line logged by the read would be counted with the two of the unlink.
    QorOMLog::Clear();
    EXPECT_EQ(access->UnsetAppliStarter(), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullHandler), 2);  // the lookup, then the missing starter
  }
}

TEST_F(StarterTest, ViewsReadAndUnlinkTheirStarter) {
  // The cast gives the elements of the braced list one type. A bare nullptr beside string literals
  // would leave the loop's initializer list without a deducible type.
  for (const char* type : {static_cast<const char*>(nullptr), "MBDView", "LocationPlanView"}) {
    QorBaseUnknown_var view = NewView(type);
    QorIVynAppliStarterAccess_var access(view);
    ASSERT_TRUE(access);
    // None yet.
    QorIVynAppliStarter_var starter;
    // Having no starter is a normal answer for a read: S_OK, an empty handle and no log line.
    EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
    EXPECT_FALSE(starter);
    EXPECT_TRUE(QorOMLog::Errors().empty());
    // Unlinking is stricter than reading: with nothing linked it fails with one check. Callers
    // that are not sure must read first.
    EXPECT_EQ(access->UnsetAppliStarter(), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    QorOMLog::Clear();
    // Made, read, unlinked: the feature stays in its container.
    QorBaseUnknown_var made;
    QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(made);
    EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->GetImpl(), made->GetImpl());
    EXPECT_EQ(access->UnsetAppliStarter(), S_OK);
    EXPECT_FALSE(Held(view));
    // The handle still holds the starter from the read above, so finding it empty afterwards shows
    // that the read overwrites it even when there is nothing to return.
    EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
    EXPECT_FALSE(starter);
    const std::vector<QorBaseUnknown*> members = Members(view);
    // Unlinking clears the attribute but deletes nothing. The container goes on holding the
    // feature, and a later CreateAppliStarter would look at the attribute, not at this member.
    EXPECT_NE(std::find(members.begin(), members.end(), made->GetImpl()), members.end());
    EXPECT_TRUE(QorOMLog::Errors().empty());
    // A starter of another kind reads as a starter too.
    QorBaseUnknown_var linked = LinkFromStartup(view, "VynLinkedViewSet");
    // The factory refuses this same link with kStarterOfAnotherKind, whereas the access hands it
    // out. A caller that needs one kind has to check the late type itself.
    EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->GetImpl(), linked.Get());
  }
}

TEST_F(StarterTest, AFailingUnlinkIsTwoChecks) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var made;
  QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(made);
  // This switch fails the removal of the link, so the lookup of the starter succeeds first and the
  // failure comes from the last step.
  QorFeatTestSwitches::RemoveSpecObject.FailAlways();
  EXPECT_EQ(QorIVynAppliStarterAccess_var(view)->UnsetAppliStarter(), E_UNEXPECTED);
  QorFeatTestSwitches::RemoveSpecObject.Reset();
  // Both lines are for false conditions and come from one failed removal, so a count of one would
  // mean that a level has stopped reporting it.
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
  EXPECT_EQ(Held(view).Get(), made->GetImpl());
}

TEST_F(StarterTest, OnlyViewLikeObjectsMakeStarters) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  EXPECT_TRUE(QorIVynAssocPlaneViewStarterFactory_var(capture));
  // A sheet has neither the factory nor the access.
  QorBaseUnknown_var sheet = NewSheet();
  EXPECT_FALSE(QorIVynAssocPlaneViewStarterFactory_var(sheet));
  EXPECT_FALSE(QorIVynAppliStarterAccess_var(sheet));
}

TEST_F(StarterTest, TheApplicativeViewOfACaptureHoldsItsStarterItself) {
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var appView = QorFeatObject::CreateFeature("VynCaptureApplicativeView", "ApplicativeView");
  // The feature is made free and then added to the capture's container, where the starter linked
  // to it below is made as well.
  QorFeatObject::Of(Container(capture))->AddMember(appView);
  QorIVynAppliStarterAccess_var access(appView);
  ASSERT_TRUE(access);
  QorIVynAppliStarter_var starter;
  EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
  EXPECT_FALSE(starter);
  // Clearing an empty attribute succeeds.
  EXPECT_EQ(access->UnsetAppliStarter(), S_OK);
  // Linked on the feature itself.
  QorOsmSUHandler handler("VynViewAssocPlanStarter", "", "VynModelerCore.feat");
  QorISpecObject_var made;
  handler.Instanciate(made, Container(capture), "");
  QorISpecAttrAccess_var attributes(appView);
  // The link is written on the applicative-view feature, not on the core view feature as Link
  // does. Using Link here would store it where this access does not look.
  attributes->SetSpecObject(attributes->GetAttrKey("ApplicativeStarter"), made, 0, 0);
  EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
  ASSERT_TRUE(starter);
  EXPECT_EQ(starter->GetImpl(), made->GetImpl());
  // On this feature the unlink answers S_OK with or without a starter, unlike on views, where an
  // empty link gives E_UNEXPECTED.
  EXPECT_EQ(access->UnsetAppliStarter(), S_OK);
  EXPECT_EQ(access->GetAppliStarter(starter), S_OK);
  EXPECT_FALSE(starter);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A failing clear.
  attributes->SetSpecObject(attributes->GetAttrKey("ApplicativeStarter"), made, 0, 0);
  // Clearing goes through Unset here and not through RemoveSpecObject, so the switch used for
  // views would not make this call fail.
  QorFeatTestSwitches::Unset.FailAlways();
  EXPECT_EQ(access->UnsetAppliStarter(), E_UNEXPECTED);
  QorFeatTestSwitches::Unset.Reset();
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(StarterTest, TheApplicativeViewWithoutAttributeAccessIsACheck) {
  QorBaseUnknown_var appView = QorFeatObject::CreateFeature("VynCaptureApplicativeView", "ApplicativeView");
  // The interface is withheld before the access is asked for, and both calls must cope with its
  // absence.
  QorFeatObject::Of(appView)->Withhold(IID_QorISpecAttrAccess);
  QorIVynAppliStarterAccess_var access(appView);
  QorIVynAppliStarter_var starter;
  // The result differs from that of a view without its core view feature, where the read logs a
  // check but still answers S_OK.
  EXPECT_EQ(access->GetAppliStarter(starter), E_UNEXPECTED);
  EXPECT_EQ(access->UnsetAppliStarter(), E_UNEXPECTED);
  // One line for the read and one for the unlink, as the log is not cleared between them.
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}
