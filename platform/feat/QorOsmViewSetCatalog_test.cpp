// The view-set startups of the core catalog: what each makes, the attributes every feature of a type
// has, the holders on captures and sheets, and which attributes aggregate what they hold.
#include "QorOsmViewSetCatalog.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorOsmQualifiedStartup.h"
#include "QorOsmSUHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The kind of the three view-box attributes.
constexpr QorSpecAttrKind kViewBoxKind = QorSpecAttrKind::DoubleList;

// Switches are reset on both sides of a test so that a forced failure cannot leak in or out. The
// object count is taken before the container is made and compared after it is released.
class ViewSetCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    m_live = QorOMRuntime::LiveObjects();
    m_container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
  }
  void TearDown() override {
    m_container = nullptr;
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. On
  // failure the result is null, so callers should check it before use.
  QorISpecObject_var Make(const char* iStartup) {
    QorOsmSUHandler handler(iStartup, "", "VynModelerCore.feat");
    QorISpecObject_var feature;
    EXPECT_EQ(handler.Instanciate(feature, m_container, ""), S_OK) << iStartup;
    return feature;
  }
  long m_live = 0;
  QorBaseUnknown_var m_container;
};

struct AttributeCase {
  const char* type;
  const char* name;
  QorSpecAttrKind kind;
};

// Each row is checked twice: the attribute must exist with this kind on its own type, and must be
// absent from every other type in the table. A name shared by two of these types would therefore
// fail the second check.
const AttributeCase kStartupAttributes[] = {
    {"VynMainViewSet", "ViewBoxOrientationMatrix", kViewBoxKind},
    {"VynMainViewSet", "ViewBoxPosition", kViewBoxKind},
    {"VynMainViewSet", "ViewBoxDim", kViewBoxKind},
    {"VynMainViewSet", "ViewBoxPosMode", QorSpecAttrKind::Integer},
    {"VynLinkedViewSet", "VYNViewSetLink", QorSpecAttrKind::ExternalLink},
    {"VynGroupManagerViewSet", "GroupsViewSet", QorSpecAttrKind::ComponentList},
    {"VynGroupViewSet", "NodesViewSet", QorSpecAttrKind::ComponentList},
    {"VynNodeViewSet", "X", QorSpecAttrKind::Double},
    {"VynNodeViewSet", "Y", QorSpecAttrKind::Double},
    {"VynNodeViewSet", "PositioningType", QorSpecAttrKind::Integer},
    {"VynNodeViewSet", "FatherNode", QorSpecAttrKind::SpecObject},
    {"VynNodeViewSet", "VYNViewSetNodeLink", QorSpecAttrKind::ExternalLink},
};

const char* const kViewSetStartups[] = {"VynMainViewSet", "VynLinkedViewSet", "VynGroupManagerViewSet",
                                        "VynGroupViewSet", "VynNodeViewSet"};

}  // namespace

TEST_F(ViewSetCatalogTest, EachViewSetStartupMakesAFeatureOfItsOwnKindInTheContainer) {
  for (const char* startup : kViewSetStartups) {
    SCOPED_TRACE(startup);
    EXPECT_TRUE(QorOsmCatalogs::HasStartup("VynModelerCore.feat", startup));
    // The same name under another catalog is a different key.
    EXPECT_FALSE(QorOsmCatalogs::HasStartup("VynSymb.feat", startup));
    QorISpecObject_var feature = Make(startup);
    ASSERT_TRUE(feature);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(feature), startup);
    EXPECT_TRUE(feature->GetImpl()->IsAKindOf(startup));
    // The view-set startups are siblings: none is a kind of another, whatever their names suggest.
    for (const char* other : kViewSetStartups)
      if (std::string(other) != startup) EXPECT_FALSE(feature->GetImpl()->IsAKindOf(other)) << other;
    EXPECT_EQ(feature->GetFeatContainer()->GetImpl(), m_container.Get());
    // Being a member of a container does not give a feature a father; that takes an aggregating
    // attribute, as the captures test shows.
    EXPECT_FALSE(feature->GetFather());
  }
}

TEST_F(ViewSetCatalogTest, EveryFeatureOfAStartupHasItsAttributesAndNoOther) {
  for (const AttributeCase& c : kStartupAttributes) {
    SCOPED_TRACE(std::string(c.type) + "." + c.name);
    // A fresh feature for each row, so no value written for one row can affect the next.
    QorISpecAttrAccess_var attributes(Make(c.type));
    ASSERT_TRUE(attributes);
    // Left unset, so the lookup must be asserted before the kind is read.
    QorSpecAttrKind kind;
    ASSERT_TRUE(QorFeatAttributes::KindOf(attributes, c.name, kind));
    EXPECT_EQ(kind, c.kind) << QorSpecAttrKindName(kind);
    QorISpecAttrKey_var key = attributes->GetAttrKey(c.name);
    ASSERT_TRUE(key);
    EXPECT_TRUE(attributes->HasAttribute(key));
    // A new primary view set holds the catalog's box (unturned, at the origin, of size 0); the other
    // attributes start empty.
    EXPECT_EQ(attributes->IsValuated(key), std::string(c.type) == "VynMainViewSet");
    // The attributes of the other view-set types are not this type's.
    for (const AttributeCase& other : kStartupAttributes)
      if (std::string(other.type) != c.type) EXPECT_FALSE(attributes->GetAttrKey(other.name)) << other.name;
  }
}

TEST_F(ViewSetCatalogTest, CapturesAndSheetsHoldTheirViewSetsThroughAggregatingAttributes) {
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributeCatalog::Find("QorVynCoreCaptureFeature", "MainViewSet", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::Component);
  ASSERT_TRUE(QorFeatAttributeCatalog::Find("QorVynCoreViewFeature", "GroupViewSetManager", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::Component);
  // The holder is declared for named types, and this type is not among them.
  EXPECT_FALSE(QorFeatAttributeCatalog::Find("QorVynCoreMBDViewFeature", "MainViewSet", kind));

  // A capture feature holding a primary view set is its father; so are a manager of its groups and a
  // group of its nodes. "FatherNode" only refers.
  QorBaseUnknown_var captureFeature = QorFeatObject::CreateFeature("QorVynCoreCaptureFeature");
  QorFeatObject::Of(m_container)->AddMember(captureFeature);
  QorISpecObject_var primary = Make("VynMainViewSet");
  QorISpecAttrAccess_var holder(captureFeature);
  // Setting a Component attribute is what makes the capture the father: the primary view set had
  // none when it was made.
  ASSERT_EQ(holder->SetSpecObject(holder->GetAttrKey("MainViewSet"), primary, 0, 0), S_OK);
  EXPECT_EQ(primary->GetFather()->GetImpl(), captureFeature->GetImpl());

  QorISpecObject_var manager = Make("VynGroupManagerViewSet");
  QorISpecObject_var group = Make("VynGroupViewSet");
  QorISpecObject_var root = Make("VynNodeViewSet");
  QorISpecObject_var child = Make("VynNodeViewSet");
  QorISpecAttrAccess_var managerAttributes(manager), groupAttributes(group), childAttributes(child);
  ASSERT_EQ(managerAttributes->SetSpecObject(managerAttributes->GetAttrKey("GroupsViewSet"), group, 0, 0), S_OK);
  // Index 0 appends to the list, so root takes position 1 and child position 2, which gives the
  // size of 2 checked at the end.
  for (const QorISpecObject_var& node : {root, child})
    ASSERT_EQ(groupAttributes->SetSpecObject(groupAttributes->GetAttrKey("NodesViewSet"), node, 0, 0), S_OK);
  // Set after the child has joined the group, so the father check below would catch this reference
  // taking the child over from the group.
  ASSERT_EQ(childAttributes->SetSpecObject(childAttributes->GetAttrKey("FatherNode"), root, 0, 0), S_OK);
  EXPECT_EQ(group->GetFather()->GetImpl(), manager->GetImpl());
  EXPECT_EQ(root->GetFather()->GetImpl(), group->GetImpl());
  EXPECT_EQ(child->GetFather()->GetImpl(), group->GetImpl());
  EXPECT_EQ(groupAttributes->GetListSize(groupAttributes->GetAttrKey("NodesViewSet")), 2);
}

TEST_F(ViewSetCatalogTest, ANewPrimaryViewSetHoldsTheDefaultBoxUntilWritten) {
  QorISpecAttrAccess_var attributes(Make("VynMainViewSet"));
  QorISpecAttrKey_var orientation = attributes->GetAttrKey("ViewBoxOrientationMatrix");
  ASSERT_EQ(attributes->GetListSize(orientation), 9);
  // i % 4 == 1 picks positions 1, 5 and 9, the diagonal of a 3 by 3 matrix stored as nine values;
  // the others are 0.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(attributes->GetDouble(orientation, i), (i % 4 == 1) ? 1.0 : 0.0) << i;
  EXPECT_EQ(attributes->GetListSize(attributes->GetAttrKey("ViewBoxDim")), 3);
  // Cleared, the list stays empty; written, it holds what was written.
  ASSERT_EQ(attributes->ClearList(orientation), S_OK);
  // Clearing does not bring the defaults back.
  EXPECT_FALSE(attributes->IsValuated(orientation));
  ASSERT_EQ(attributes->SetDouble(orientation, 2.0, 0), S_OK);
  // One value, not nine: the write appends to an empty list and is not merged with the default
  // matrix.
  EXPECT_EQ(attributes->GetListSize(orientation), 1);
  // Defaults must fit their kind.
  EXPECT_FALSE(QorFeatAttributeCatalog::AreValidDefaults(QorSpecAttrKind::Integer, {"1", "2"}));
  EXPECT_FALSE(QorFeatAttributeCatalog::AreValidDefaults(QorSpecAttrKind::DoubleList, {"1", "x"}));
  EXPECT_FALSE(QorFeatAttributeCatalog::AreValidDefaults(QorSpecAttrKind::SpecObject, {"1"}));
  EXPECT_TRUE(QorFeatAttributeCatalog::AreValidDefaults(QorSpecAttrKind::IntegerList, {}));
  std::string error;
  // The kind itself is known, so the line gets as far as the check of its values "1" and "2" and
  // fails there.
  EXPECT_EQ(QorOsmCatalogText::Load("Test.feat", "attribute CatC Size Integer = 1 2\n", &error), E_INVALIDARG);
  EXPECT_EQ(error, "line 1: default values do not fit the kind Integer");
}

TEST_F(ViewSetCatalogTest, DeclaringAgainChangesNothing) {
  // The core catalog is already declared at this point, and Declare drops the result of Load, so
  // the test looks at the catalogs instead.
  QorOsmViewSetCatalog::Declare();
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributeCatalog::Find("VynNodeViewSet", "FatherNode", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::SpecObject);
  for (const char* startup : kViewSetStartups) EXPECT_TRUE(QorOsmCatalogs::HasStartup("VynModelerCore.feat", startup));
}

TEST_F(ViewSetCatalogTest, TheCoreCatalogTextDeclaresTheStartersAndTheHoldersOfCapturesAndSheets) {
  for (const char* startup : {"VynViewAssocPlanStarter", "VynMainViewLink"})
    EXPECT_TRUE(QorOsmCatalogs::HasStartup("VynModelerCore.feat", startup)) << startup;
  QorSpecAttrKind kind;
  for (const char* type : {"QorVynCoreCaptureFeature", "QorVynCoreViewFeature"}) {
    // Runs for both holder types, since an attribute is declared per type and one lookup says
    // nothing about the other.
    ASSERT_TRUE(QorFeatAttributeCatalog::Find(type, "ApplicativeStarter", kind)) << type;
    EXPECT_EQ(kind, QorSpecAttrKind::Component) << type;
  }
  // The built-in text is the catalog file's: loading it again declares nothing new and refuses nothing.
  std::string error;
  // S_OK shows that every attribute met its own earlier kind; a single clash would give
  // E_INVALIDARG and fill error.
  EXPECT_EQ(QorOsmCatalogText::Load("VynModelerCore.feat", QorOsmCatalogText::CoreCatalogText(), &error), S_OK);
  EXPECT_EQ(error, "");
  EXPECT_NE(std::string(QorOsmCatalogText::CoreCatalogText()).find("startup VynMainViewSet"), std::string::npos);
}

TEST_F(ViewSetCatalogTest, ACatalogTextWithABadLineIsRefusedWholeAndNamesTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"startup CatA\nattribute CatA Size Length\n", "line 2: unknown kind Length"},
      {"startup CatA extra\n", "line 1: startup takes one type"},
      {"# comment\n\nattribute CatA Size\n", "line 3: attribute takes a type, a name and a kind"},
      {"startup CatA\nfeature CatA\n", "line 2: unknown declaration feature"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(QorOsmCatalogText::Load("Test.feat", c.text, &error), E_INVALIDARG);
    EXPECT_EQ(error, c.error);
    // Declared startups stay for the life of the process, so this holds only as long as no test
    // loads CatA into Test.feat successfully. The next test uses CatB for its own declarations.
    EXPECT_FALSE(QorOsmCatalogs::HasStartup("Test.feat", "CatA"));
  }
  // The catalog name is checked before the text is read. No error string is passed, so this also
  // covers refusing without one.
  EXPECT_EQ(QorOsmCatalogText::Load("", "startup CatA\n"), E_INVALIDARG);
}

TEST_F(ViewSetCatalogTest, ACatalogTextDeclaresStartupsAndTypedAttributesWithComments) {
  std::string error;
  // Leading blanks and a comment after the fields must not change the word count of a line, or the
  // startup line would be refused.
  ASSERT_EQ(QorOsmCatalogText::Load("Test.feat",
                                    "  startup CatB   # a type\nattribute CatB Weights DoubleList\n"
                                    "attribute CatB Flags BooleanList # flags\n",
                                    &error),
            S_OK)
      << error;
  QorOsmSUHandler handler("CatB", "", "Test.feat");
  QorISpecObject_var feature;
  ASSERT_EQ(handler.Instanciate(feature, m_container, ""), S_OK);
  QorISpecAttrAccess_var attributes(feature);
  QorISpecAttrKey_var weights = attributes->GetAttrKey("Weights");
  ASSERT_TRUE(weights);
  // Writing index 0 appends; positions count from 1; index 0 reads the first value.
  EXPECT_EQ(attributes->SetDouble(weights, 1.5, 0), S_OK);
  EXPECT_EQ(attributes->SetDouble(weights, 2.5, 0), S_OK);
  // The list was 1.5, 2.5 and becomes 1.5, 3.5: an index above 0 overwrites in place, so the size
  // stays at 2.
  EXPECT_EQ(attributes->SetDouble(weights, 3.5, 2), S_OK);  // replaces position 2
  EXPECT_EQ(attributes->GetListSize(weights), 2);
  EXPECT_EQ(attributes->GetDouble(weights, 1), 1.5);
  EXPECT_EQ(attributes->GetDouble(weights, 2), 3.5);
  EXPECT_EQ(attributes->GetDouble(weights, 0), 1.5);
  // With two values, position 5 is out of reach. The reads after this block show that the refused
  // writes left the list as it was.
  EXPECT_EQ(attributes->SetDouble(weights, 9.0, 5), E_INVALIDARG);  // beyond one past the end
  EXPECT_EQ(attributes->SetInteger(weights, 1, 0), E_INVALIDARG);   // another element kind
  EXPECT_EQ(attributes->RemoveFromList(weights, 1), S_OK);
  // Removal closes the gap: 3.5 moves from position 2 to position 1.
  EXPECT_EQ(attributes->GetDouble(weights, 1), 3.5);
  EXPECT_EQ(attributes->ClearList(weights), S_OK);
  EXPECT_FALSE(attributes->IsValuated(weights));
  // A second load with another kind keeps the first and says so.
  EXPECT_EQ(QorOsmCatalogText::Load("Test.feat", "attribute CatB Weights Double\n", &error), E_INVALIDARG);
  EXPECT_EQ(error, "line 1: Weights is declared with another kind");
}

// A plain TEST without the fixture, since Split works on text alone and makes no features.
TEST(QualifiedStartupTest, SplitsTheNamesOfAQualifiedIdentifierAndRefusesOtherTexts) {
  struct Case {
    const char* text;
    bool ok;
    const char* startup;
    const char* catalog;
  };
  // Each refused row but the last breaks one rule of the form: a missing quote, '#' or number, a
  // letter in the number, an unclosed name, text after the end, or an empty name. The second row
  // shows that 0 is accepted as a number.
  const Case cases[] = {
      {"`VynSymbolRefManager`#14@`VynSymb.feat`", true, "VynSymbolRefManager", "VynSymb.feat"},
      {"`VynMainViewSet`#0@`VynModelerCore.feat`", true, "VynMainViewSet", "VynModelerCore.feat"},
      {"VynSymbolRefManager#14@`VynSymb.feat`", false, "", ""},
      {"`VynSymbolRefManager`14@`VynSymb.feat`", false, "", ""},
      {"`VynSymbolRefManager`#@`VynSymb.feat`", false, "", ""},
      {"`VynSymbolRefManager`#1x@`VynSymb.feat`", false, "", ""},
      {"`VynSymbolRefManager`#14@`VynSymb.feat", false, "", ""},
      {"`VynSymbolRefManager`#14@`VynSymb.feat`x", false, "", ""},
      {"``#14@`VynSymb.feat`", false, "", ""},
      {"`VynSymbolRefManager`#14@``", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Filled beforehand, so a refused text passes only if Split really empties both outputs.
    QorUnicodeString startup("stale"), catalog("stale");
    EXPECT_EQ(QorOsmQualifiedStartup::Split(c.text, startup, catalog), c.ok);
    EXPECT_EQ(startup, c.startup);
    EXPECT_EQ(catalog, c.catalog);
  }
}
