// Attributes of features: declarations, keys, typed values, lists, aggregation, universal links and
// the descriptors read back from them.
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorISpecAttrAccess.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorSpecLinkServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every feature of this late type has the attributes below.
const char kType[] = "QorFeatTestAttributed";

// Each test gets its own session and one feature of kType, held through two handles: m_feature for
// the object and m_access for its attribute interface. They are members and not locals of the
// test, so TearDown has to drop them before it counts the live objects.
class FeatAttributesTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, and declares one attribute for each kind that
  // the tests use. The results are not checked: a declaration repeated with the same kind answers
  // S_FALSE and changes nothing.
  static void SetUpTestSuite() {
    QorFeatAttributeCatalog::Declare(kType, "Real", QorSpecAttrKind::Double);
    QorFeatAttributeCatalog::Declare(kType, "Count", QorSpecAttrKind::Integer);
    QorFeatAttributeCatalog::Declare(kType, "Flag", QorSpecAttrKind::Boolean);
    QorFeatAttributeCatalog::Declare(kType, "Text", QorSpecAttrKind::String);
    QorFeatAttributeCatalog::Declare(kType, "Ref", QorSpecAttrKind::SpecObject);
    QorFeatAttributeCatalog::Declare(kType, "Owned", QorSpecAttrKind::Component);
    QorFeatAttributeCatalog::Declare(kType, "Refs", QorSpecAttrKind::SpecObjectList);
    QorFeatAttributeCatalog::Declare(kType, "Parts", QorSpecAttrKind::ComponentList);
    QorFeatAttributeCatalog::Declare(kType, "Link", QorSpecAttrKind::ExternalLink);
  }
  void SetUp() override {
    QorFeatTestSwitches::ResetAll();
    // Counted before the session and the feature are made, so the figure that TearDown compares
    // with includes neither of them.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    m_feature = QorFeatObject::CreateFeature(kType);
    m_access = QorISpecAttrAccess_var(m_feature);
    // A fatal failure here makes gtest skip the test body, so the tests can use m_access without a
    // check; TearDown still runs.
    ASSERT_TRUE(m_access);
  }
  // The order matters. The locals of the test are gone by now, but the fixture's own handles would
  // live until its destructor, after the count below, and their objects would be reported as
  // leaked.
  void TearDown() override {
    m_access = nullptr;
    m_feature = nullptr;
    m_session.reset();
    // A test that stops at an ASSERT can leave a switch armed; without this it would fail a call
    // of a later test.
    QorFeatTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Looks the key up again on each call. A name that is not declared gives a null key, which the
  // setters refuse with E_INVALIDARG.
  QorISpecAttrKey_var Key(const char* iName) { return m_access->GetAttrKey(iName); }
  // A descriptor of one PLM object.
  static PLMIOmbVirtualObjectDescriptor_var DescriptorOf(QorBaseUnknown* iObject) {
    // The path has this object as its only element, so it is also the object that the descriptor
    // describes.
    QorListValQorBaseUnknown_var path;
    path.Append(iObject);
    return QorPLMVirtualObjectDescriptor::Create(path);
  }

  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
  QorBaseUnknown_var m_feature;
  QorISpecAttrAccess_var m_access;
};

// A key is not tied to the feature it was asked from. The key read here from m_feature is refused
// by a feature without the attribute, then accepted by that same feature once "Count" is declared
// on it.
TEST_F(FeatAttributesTest, KeysComeOnlyForDeclaredAttributes) {
  QorISpecAttrKey_var key = Key("Count");
  ASSERT_TRUE(key);
  QorUnicodeString name;
  EXPECT_EQ(key->GetAttributeName(name), S_OK);
  EXPECT_EQ(name, "Count");
  EXPECT_EQ(m_access->HasAttribute(key), 1);
  EXPECT_FALSE(Key("Missing"));
  EXPECT_EQ(m_access->HasAttribute(nullptr), 0);

  // Another type does not have them; an attribute declared on one feature is that feature's.
  QorBaseUnknown_var other = QorFeatObject::CreateFeature("QorFeatTestPlain");
  QorISpecAttrAccess_var otherAccess(other);
  ASSERT_TRUE(otherAccess);
  EXPECT_FALSE(otherAccess->GetAttrKey("Count"));
  EXPECT_EQ(otherAccess->SetInteger(key, 3, 0), E_INVALIDARG);
  EXPECT_EQ(QorFeatAttributes::DeclareOn(other, "Count", QorSpecAttrKind::Integer), S_OK);
  // Repeating a declaration with the same kind is harmless and answers S_FALSE; another kind for a
  // known name is an error.
  EXPECT_EQ(QorFeatAttributes::DeclareOn(other, "Count", QorSpecAttrKind::Integer), S_FALSE);
  EXPECT_EQ(QorFeatAttributes::DeclareOn(other, "Count", QorSpecAttrKind::Double), E_INVALIDARG);
  EXPECT_EQ(otherAccess->SetInteger(key, 3, 0), S_OK);
  EXPECT_EQ(otherAccess->GetInteger(key, 0), 3);
  // The key is shared but the values are not: 3 was written on the other feature, while this one
  // was never set and reads 0.
  EXPECT_EQ(m_access->GetInteger(key, 0), 0);
  // Same late type as the feature above, yet no key: DeclareOn adds the attribute to one object,
  // where the catalog adds it to a type.
  QorBaseUnknown_var third = QorFeatObject::CreateFeature("QorFeatTestPlain");
  EXPECT_FALSE(QorISpecAttrAccess_var(third)->GetAttrKey("Count"));

  // A second declaration of a type keeps the first kind.
  EXPECT_EQ(QorFeatAttributeCatalog::Declare(kType, "Count", QorSpecAttrKind::Integer), S_FALSE);
  EXPECT_EQ(QorFeatAttributeCatalog::Declare(kType, "Count", QorSpecAttrKind::String), E_INVALIDARG);
  EXPECT_EQ(QorFeatAttributeCatalog::Declare(kType, "", QorSpecAttrKind::String), E_INVALIDARG);
  EXPECT_EQ(QorFeatAttributes::DeclareOn(nullptr, "X", QorSpecAttrKind::String), E_INVALIDARG);
}

// A single value is reached with index 0 or 1 alike. Setters report a bad key, kind or index with
// E_INVALIDARG; getters return the value itself and so can only answer 0 when there is nothing to
// read.
TEST_F(FeatAttributesTest, ScalarValuesAreTypedAndSingle) {
  EXPECT_EQ(m_access->IsValuated(Key("Real")), 0);
  EXPECT_EQ(m_access->SetDouble(Key("Real"), 2.5, 0), S_OK);
  EXPECT_EQ(m_access->GetDouble(Key("Real"), 0), 2.5);
  EXPECT_EQ(m_access->GetDouble(Key("Real"), 1), 2.5);  // index 1 is the single value too
  EXPECT_EQ(m_access->IsValuated(Key("Real")), 1);
  EXPECT_EQ(m_access->SetInteger(Key("Count"), 7, 1), S_OK);
  EXPECT_EQ(m_access->GetInteger(Key("Count"), 0), 7);
  // Booleans are brought to 0 or 1 when they pass through the attribute: 5 goes in, 1 comes out.
  EXPECT_EQ(m_access->SetBoolean(Key("Flag"), 5, 0), S_OK);
  EXPECT_EQ(m_access->GetBoolean(Key("Flag"), 0), 1);
  EXPECT_EQ(m_access->SetString(Key("Text"), "abc", 0), S_OK);
  EXPECT_EQ(m_access->GetString(Key("Text"), 0), "abc");
  // A single attribute that has a value counts as a list of one.
  EXPECT_EQ(m_access->GetListSize(Key("Text")), 1);

  // The lambdas run in the loop below and not here, so their key lookups happen then as well; the
  // text names the failing case in the trace.
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
  } refused[] = {
      {"wrong kind", [&] { return m_access->SetDouble(Key("Count"), 1.0, 0); }},
      {"index 2 of a single value", [&] { return m_access->SetInteger(Key("Count"), 1, 2); }},
      {"null key", [&] { return m_access->SetInteger(nullptr, 1, 0); }},
      {"undeclared key",
       [&] { return m_access->SetInteger(QorISpecAttrAccess_var(m_feature)->GetAttrKey("Nope"), 1, 0); }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), E_INVALIDARG);
  }
  // None of the refused calls may have touched the 7 written above, although two of them were
  // aimed at this attribute.
  EXPECT_EQ(m_access->GetInteger(Key("Count"), 0), 7);
  EXPECT_EQ(m_access->GetInteger(Key("Count"), 2), 0);
  EXPECT_EQ(m_access->GetDouble(Key("Count"), 0), 0.0);  // read as another kind: nothing

  EXPECT_EQ(m_access->Unset(Key("Count")), S_OK);
  EXPECT_EQ(m_access->IsValuated(Key("Count")), 0);
  // Unset asks for a state and not for a change, so an attribute that is already empty still gives
  // S_OK; only a bad key is an error.
  EXPECT_EQ(m_access->Unset(Key("Count")), S_OK);
  EXPECT_EQ(m_access->Unset(nullptr), E_INVALIDARG);
}

// Compares the two ways to hold a feature: "Ref" points to it weakly and leaves its father alone,
// while "Owned" counts it and becomes its father.
TEST_F(FeatAttributesTest, FeaturesByReferenceDoNotLiveLongerThanTheirHolders) {
  QorBaseUnknown_var target = QorFeatObject::CreateFeature("QorFeatTestTarget");
  EXPECT_EQ(m_access->SetSpecObject(Key("Ref"), QorISpecObject_var(target), 0, 0), S_OK);
  EXPECT_EQ(m_access->GetSpecObject(Key("Ref"), 0).Get()->GetImpl(), target.Get());
  EXPECT_EQ(QorFeatObject::Of(target)->GetFather().Get(), nullptr);  // not aggregated
  target = nullptr;                                                  // the attribute does not keep it
  // The handle was the last holder, so the target is gone. The attribute then reads null and
  // counts as having no value, without any call to Unset.
  EXPECT_FALSE(m_access->GetSpecObject(Key("Ref"), 0));
  EXPECT_EQ(m_access->IsValuated(Key("Ref")), 0);

  // Aggregated: kept, fathered, released with the holder.
  QorBaseUnknown_var part = QorFeatObject::CreateFeature("QorFeatTestTarget");
  // A weak reference, so it can tell whether the part still lives without keeping it alive itself.
  QorBaseUnknown_WR watch(part);
  EXPECT_EQ(m_access->SetSpecObject(Key("Owned"), QorISpecObject_var(part), 0, 0), S_OK);
  EXPECT_EQ(QorISpecObject_var(part)->GetFather().Get(), m_feature.Get());
  // From here on the attribute is the only holder of the part, which is what gives the two checks
  // of the watch their meaning.
  part = nullptr;
  EXPECT_FALSE(watch.IsNull());
  EXPECT_EQ(m_access->SetSpecObject(Key("Owned"), nullptr, 0, 0), S_OK);  // a null value clears it
  EXPECT_TRUE(watch.IsNull());

  // A feature never holds itself; a value that is no feature is refused.
  EXPECT_EQ(m_access->SetSpecObject(Key("Owned"), QorISpecObject_var(m_feature), 0, 0), E_INVALIDARG);
  // The value is a feature this time, but "Count" is an integer attribute: the kind of the
  // attribute is the reason for the refusal.
  EXPECT_EQ(m_access->SetSpecObject(Key("Count"), QorISpecObject_var(m_feature), 0, 0), E_INVALIDARG);
}

// Positions start at 1 and a write at position 0 appends. A list of n values therefore accepts
// writes at 0 to n + 1, and one feature may stand in it more than once.
TEST_F(FeatAttributesTest, ListsAppendReplaceAndRemoveByPositionOrValue) {
  QorBaseUnknown_var a = QorFeatObject::CreateFeature("QorFeatTestTarget", "", "A");
  QorBaseUnknown_var b = QorFeatObject::CreateFeature("QorFeatTestTarget", "", "B");
  QorBaseUnknown_var c = QorFeatObject::CreateFeature("QorFeatTestTarget", "", "C");
  QorISpecAttrKey_var parts = Key("Parts");
  EXPECT_EQ(m_access->SetSpecObject(parts, QorISpecObject_var(a), 0, 0), S_OK);  // append
  EXPECT_EQ(m_access->SetSpecObject(parts, QorISpecObject_var(b), 0, 0), S_OK);
  EXPECT_EQ(m_access->SetSpecObject(parts, QorISpecObject_var(c), 3, 0), S_OK);  // one past the end appends
  // With three values, 4 would append, but 5 would leave a hole; the call is refused and the size
  // stays 3.
  EXPECT_EQ(m_access->SetSpecObject(parts, QorISpecObject_var(a), 5, 0), E_INVALIDARG);
  EXPECT_EQ(m_access->GetListSize(parts), 3);
  EXPECT_EQ(m_access->GetSpecObject(parts, 2).Get()->GetImpl(), b.Get());
  // The list goes from A, B, C to C, B, C. A stands nowhere in it any more, so it loses its
  // father.
  EXPECT_EQ(m_access->SetSpecObject(parts, QorISpecObject_var(c), 1, 0), S_OK);  // replaces A
  EXPECT_EQ(QorFeatObject::Of(a)->GetFather().Get(), nullptr);
  {
    // The inner block is needed: this copy counts its elements, and if it lived to the end of the
    // test it would keep B alive where B is expected to die.
    QorListValQorBaseUnknown_var list = m_access->GetSpecObjectList(parts, 0);
    ASSERT_EQ(list.Size(), 3);
    EXPECT_EQ(list[1].Get(), c.Get());
    EXPECT_EQ(list[2].Get(), b.Get());
    EXPECT_EQ(list[3].Get(), c.Get());
  }

  // Both C at positions 1 and 3 go in one call, which leaves B alone in the list.
  EXPECT_EQ(m_access->RemoveSpecObject(parts, QorISpecObject_var(c)), S_OK);  // every occurrence
  EXPECT_EQ(m_access->GetListSize(parts), 1);
  // A value that is not in the list is only S_FALSE, whereas a position past the end, 2 in a list
  // of one, is an error.
  EXPECT_EQ(m_access->RemoveSpecObject(parts, QorISpecObject_var(a)), S_FALSE);
  EXPECT_EQ(m_access->RemoveFromList(parts, 2), E_INVALIDARG);
  // This takes out the last value, and an empty list counts as not valuated. It also releases B,
  // so that the handle b becomes its only holder.
  EXPECT_EQ(m_access->RemoveFromList(parts, 1), S_OK);
  EXPECT_EQ(m_access->IsValuated(parts), 0);

  // A list held by reference drops the features that are gone.
  QorISpecAttrKey_var refs = Key("Refs");
  m_access->SetSpecObject(refs, QorISpecObject_var(a), 0, 0);
  m_access->SetSpecObject(refs, QorISpecObject_var(b), 0, 0);
  // Nothing else holds B now, so it dies and the list shrinks from 2 to 1 by itself; A stays
  // because its handle is still there.
  b = nullptr;
  EXPECT_EQ(m_access->GetListSize(refs), 1);
  EXPECT_EQ(m_access->ClearList(refs), S_OK);
  EXPECT_EQ(m_access->GetListSize(refs), 0);
}

// Callers keep what they read of attributes while the values' generation is unchanged: every change
// of values or declarations must move it.
TEST_F(FeatAttributesTest, EveryChangeOfValuesOrDeclarationsMovesTheGeneration) {
  QorBaseUnknown_var a = QorFeatObject::CreateFeature("QorFeatTestTarget", "", "A");
  QorBaseUnknown_var b = QorFeatObject::CreateFeature("QorFeatTestTarget", "", "B");
  // The cases run in this order on one feature and build on each other: RemoveSpecObject takes out
  // the b just put into "Parts", and SetDefault works on the "Late" that the case before it
  // declares. RemoveFromList, ClearList and UnsetExternalObject then find nothing stored, and the
  // generation has to move even so.
  const struct {
    const char* change;
    std::function<void()> run;
  } cases[] = {
      {"SetDouble", [&]() { m_access->SetDouble(Key("Real"), 2.5, 0); }},
      {"SetInteger", [&]() { m_access->SetInteger(Key("Count"), 4, 0); }},
      {"SetBoolean", [&]() { m_access->SetBoolean(Key("Flag"), 1, 0); }},
      {"SetString", [&]() { m_access->SetString(Key("Text"), "x", 0); }},
      {"SetSpecObject", [&]() { m_access->SetSpecObject(Key("Owned"), QorISpecObject_var(a), 0, 0); }},
      {"SetSpecObject in a list", [&]() { m_access->SetSpecObject(Key("Parts"), QorISpecObject_var(b), 0, 0); }},
      {"RemoveSpecObject", [&]() { m_access->RemoveSpecObject(Key("Parts"), QorISpecObject_var(b)); }},
      {"RemoveFromList", [&]() { m_access->RemoveFromList(Key("Parts"), 1); }},
      {"ClearList", [&]() { m_access->ClearList(Key("Parts")); }},
      {"Unset", [&]() { m_access->Unset(Key("Owned")); }},
      {"UnsetExternalObject", [&]() { m_access->UnsetExternalObject(Key("Link"), 0); }},
      {"DeclareOn", [&]() { QorFeatAttributes::DeclareOn(m_feature, "Extra", QorSpecAttrKind::Component); }},
      {"Declare", []() { QorFeatAttributeCatalog::Declare(kType, "Late", QorSpecAttrKind::Integer); }},
      {"SetDefault", []() { QorFeatAttributeCatalog::SetDefault(kType, "Late", {"7"}); }},
  };
  for (const auto& c : cases) {
    // Read again before each case, so that a case cannot pass on the strength of a change made by
    // an earlier one.
    const std::uint64_t before = QorFeatAttributes::ValuesGeneration();
    c.run();
    // Only a difference is asked for, not a step of one: a single call may move the generation
    // more than once.
    EXPECT_NE(QorFeatAttributes::ValuesGeneration(), before) << c.change;
  }
  const std::uint64_t before = QorFeatAttributes::ValuesGeneration();
  // "Owned" was emptied by the Unset case, so this reads null.
  EXPECT_TRUE(m_access->GetSpecObject(Key("Owned"), 0) == nullptr);  // reads leave it
  EXPECT_EQ(QorFeatAttributes::ValuesGeneration(), before);
  EXPECT_NE(before, 0u);
}

// Takes one link through its states and the answers that tell them apart: S_FALSE while nothing is
// stored, S_OK while the object is loaded, E_FAIL from GetExternalObject once the object is gone,
// and S_FALSE again after the unset.
TEST_F(FeatAttributesTest, ALinkGivesBackADescriptorOfTheSameObject) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemTestProduct");
  PLMIOmbVirtualObjectDescriptor_var given = DescriptorOf(product);
  QorBaseUnknown_var link;
  ASSERT_EQ(QorOmbCuteUniversalLink::Create(given, link), S_OK);
  ASSERT_TRUE(link);
  QorISpecAttrKey_var key = Key("Link");
  EXPECT_EQ(m_access->IsValuated(key), 0);
  PLMIOmbVirtualObjectDescriptor_var read;
  // "Link" is declared but empty, which is S_FALSE and not an error; the output stays null.
  EXPECT_EQ(QorSpecLinkServices::GetVODescriptor(m_feature, "Link", 1, read), S_FALSE);
  EXPECT_FALSE(read);

  EXPECT_EQ(m_access->SetExternalObject(key, link, 0, 0), S_OK);
  EXPECT_EQ(m_access->IsValuated(key), 1);
  EXPECT_EQ(QorSpecLinkServices::GetVODescriptor(m_feature, "Link", 1, read), S_OK);
  ASSERT_TRUE(read);
  EXPECT_NE(read.Get(), given.Get());  // a new descriptor of the same object
  EXPECT_EQ(read->GetDescribedObject().Get(), product.Get());
  QorBaseUnknown_var target;
  // On success target becomes one more counted handle on the product, which is why it too is
  // cleared before the session is emptied.
  EXPECT_EQ(m_access->GetExternalObject(key, target, 0), S_OK);
  EXPECT_EQ(target.Get(), product.Get());

  // The link does not keep its object loaded.
  target = nullptr;
  product = nullptr;
  m_session->Clear();
  // The link is still stored but its object is not loaded: that is E_FAIL, unlike the S_FALSE of
  // an attribute without a link.
  EXPECT_EQ(m_access->GetExternalObject(key, target, 0), E_FAIL);
  // Reading the descriptor still succeeds, since it comes from the link and not from the object.
  // S_OK is therefore no proof that an object is there; callers must look at the described object
  // or call CheckValidity.
  EXPECT_EQ(QorSpecLinkServices::GetVODescriptor(m_feature, "Link", 1, read), S_OK);
  EXPECT_FALSE(read->GetDescribedObject());
  EXPECT_EQ(QorPLMVirtualObjectDescriptor::Of(read)->CheckValidity(), E_FAIL);

  // Taking the link out does not need its object, which is already gone here.
  EXPECT_EQ(m_access->UnsetExternalObject(key, 0), S_OK);
  EXPECT_EQ(m_access->IsValuated(key), 0);
  EXPECT_EQ(m_access->UnsetExternalObject(key, 0), S_OK);  // nothing stored: still S_OK
  EXPECT_EQ(m_access->GetExternalObject(key, target, 0), S_FALSE);
}

// Covers the inputs a link refuses: no descriptor, a descriptor of an empty path, an object given
// in place of a link to it, an attribute of another kind, and a holder that is no feature.
TEST_F(FeatAttributesTest, LinksAreMadeOnlyFromDescriptorsOfLoadedObjects) {
  QorBaseUnknown_var link;
  EXPECT_EQ(QorOmbCuteUniversalLink::Create(nullptr, link), E_INVALIDARG);
  EXPECT_EQ(
      QorOmbCuteUniversalLink::Create(QorPLMVirtualObjectDescriptor::Create(QorListValQorBaseUnknown_var()), link),
      E_INVALIDARG);
  // The refused calls left the output handle null.
  EXPECT_FALSE(link);
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemTestProduct");
  EXPECT_EQ(m_access->SetExternalObject(Key("Link"), product, 0, 0), E_INVALIDARG);  // no link
  EXPECT_EQ(m_access->SetExternalObject(Key("Count"), product, 0, 0), E_INVALIDARG);
  PLMIOmbVirtualObjectDescriptor_var none;
  EXPECT_EQ(QorSpecLinkServices::GetVODescriptor(m_feature, "Count", 1, none), E_INVALIDARG);
  EXPECT_EQ(QorSpecLinkServices::GetVODescriptor(product, "Link", 1, none), E_INVALIDARG);
}

// Arms one switch at a time and checks two things: the call answers E_FAIL, and the state it would
// have changed is as before.
TEST_F(FeatAttributesTest, EverySwitchFailsItsOperationAndWritesNothing) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemTestProduct");
  QorBaseUnknown_var target = QorFeatObject::CreateFeature("QorFeatTestTarget");
  QorBaseUnknown_var link;
  ASSERT_EQ(QorOmbCuteUniversalLink::Create(DescriptorOf(product), link), S_OK);
  // Starting values for the cases that remove or overwrite something, written while no switch is
  // armed. "Ref" and the output handles stay empty on purpose, since their cases check that
  // nothing arrives.
  m_access->SetSpecObject(Key("Refs"), QorISpecObject_var(target), 0, 0);
  m_access->SetInteger(Key("Count"), 1, 0);
  m_access->SetExternalObject(Key("Link"), link, 0, 0);
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  QorBaseUnknown_var out, another;

  // Holds the switch by reference, so that arming it here arms the shared one that the tested code
  // asks. ClearList stands under the RemoveFromList switch because it answers to that one.
  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
    std::function<bool()> unchanged;
  } cases[] = {
      {QorFeatTestSwitches::SetValue, [&] { return m_access->SetInteger(Key("Count"), 2, 0); },
       [&] { return m_access->GetInteger(Key("Count"), 0) == 1; }},
      {QorFeatTestSwitches::SetSpecObject,
       [&] { return m_access->SetSpecObject(Key("Ref"), QorISpecObject_var(target), 0, 0); },
       [&] { return m_access->IsValuated(Key("Ref")) == 0; }},
      {QorFeatTestSwitches::RemoveSpecObject,
       [&] { return m_access->RemoveSpecObject(Key("Refs"), QorISpecObject_var(target)); },
       [&] { return m_access->GetListSize(Key("Refs")) == 1; }},
      {QorFeatTestSwitches::RemoveFromList, [&] { return m_access->ClearList(Key("Refs")); },
       [&] { return m_access->GetListSize(Key("Refs")) == 1; }},
      {QorFeatTestSwitches::Unset, [&] { return m_access->Unset(Key("Count")); },
       [&] { return m_access->IsValuated(Key("Count")) == 1; }},
      {QorFeatTestSwitches::UnsetExternalObject, [&] { return m_access->UnsetExternalObject(Key("Link"), 0); },
       [&] { return m_access->IsValuated(Key("Link")) == 1; }},
      {QorFeatTestSwitches::SetExternalObject, [&] { return m_access->SetExternalObject(Key("Link"), link, 0, 0); },
       [&] { return m_access->IsValuated(Key("Link")) == 1; }},
      {QorFeatTestSwitches::GetExternalObject, [&] { return m_access->GetExternalObject(Key("Link"), out, 0); },
       [&] { return !out; }},
      {QorFeatTestSwitches::GetVODescriptor,
       [&] { return QorSpecLinkServices::GetVODescriptor(m_feature, "Link", 1, descriptor); },
       [&] { return !descriptor; }},
      {QorFeatTestSwitches::CreateUniversalLink,
       [&] { return QorOmbCuteUniversalLink::Create(DescriptorOf(product), another); }, [&] { return !another; }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    c.which.FailNext();
    EXPECT_EQ(c.call(), E_FAIL);
    EXPECT_TRUE(c.unchanged());
    // Each case must start with the other switches at rest, as the calls of the next case would
    // otherwise meet this one.
    c.which.Reset();
  }
}

// Withholding works on one object: kType has its attributes declared, yet this feature no longer
// gives out the interface, and DeclareOn refuses it as it refuses null.
TEST_F(FeatAttributesTest, AFeatureCanLackTheAttributeAccess) {
  QorBaseUnknown_var plain = QorFeatObject::CreateFeature(kType);
  QorFeatObject::Of(plain)->Withhold(IID_QorISpecAttrAccess);
  EXPECT_FALSE(QorISpecAttrAccess_var(plain));
  EXPECT_EQ(QorFeatAttributes::DeclareOn(plain, "X", QorSpecAttrKind::String), E_INVALIDARG);
  // Containers have no attributes.
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatTestContainer", nullptr);
  EXPECT_FALSE(QorISpecAttrAccess_var(container));
}

}  // namespace
