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

/// The kind of the three view-box attributes (a list of doubles once the modeler offers that kind).
constexpr QorSpecAttrKind kViewBoxKind = QorSpecAttrKind::Double;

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
    EXPECT_FALSE(QorOsmCatalogs::HasStartup("VynSymb.feat", startup));
    QorISpecObject_var feature = Make(startup);
    ASSERT_TRUE(feature);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(feature), startup);
    EXPECT_TRUE(feature->GetImpl()->IsAKindOf(startup));
    for (const char* other : kViewSetStartups)
      if (std::string(other) != startup) EXPECT_FALSE(feature->GetImpl()->IsAKindOf(other)) << other;
    EXPECT_EQ(feature->GetFeatContainer()->GetImpl(), m_container.Get());
    EXPECT_FALSE(feature->GetFather());
  }
}

TEST_F(ViewSetCatalogTest, EveryFeatureOfAStartupHasItsAttributesAndNoOther) {
  for (const AttributeCase& c : kStartupAttributes) {
    SCOPED_TRACE(std::string(c.type) + "." + c.name);
    QorISpecAttrAccess_var attributes(Make(c.type));
    ASSERT_TRUE(attributes);
    QorSpecAttrKind kind;
    ASSERT_TRUE(QorFeatAttributes::KindOf(attributes, c.name, kind));
    EXPECT_EQ(kind, c.kind) << QorSpecAttrKindName(kind);
    QorISpecAttrKey_var key = attributes->GetAttrKey(c.name);
    ASSERT_TRUE(key);
    EXPECT_TRUE(attributes->HasAttribute(key));
    EXPECT_FALSE(attributes->IsValuated(key));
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
  EXPECT_FALSE(QorFeatAttributeCatalog::Find("QorVynCoreMBDViewFeature", "MainViewSet", kind));

  // A capture feature holding a primary view set is its father; so are a manager of its groups and a
  // group of its nodes. "FatherNode" only refers.
  QorBaseUnknown_var captureFeature = QorFeatObject::CreateFeature("QorVynCoreCaptureFeature");
  QorFeatObject::Of(m_container)->AddMember(captureFeature);
  QorISpecObject_var primary = Make("VynMainViewSet");
  QorISpecAttrAccess_var holder(captureFeature);
  ASSERT_EQ(holder->SetSpecObject(holder->GetAttrKey("MainViewSet"), primary, 0, 0), S_OK);
  EXPECT_EQ(primary->GetFather()->GetImpl(), captureFeature->GetImpl());

  QorISpecObject_var manager = Make("VynGroupManagerViewSet");
  QorISpecObject_var group = Make("VynGroupViewSet");
  QorISpecObject_var root = Make("VynNodeViewSet");
  QorISpecObject_var child = Make("VynNodeViewSet");
  QorISpecAttrAccess_var managerAttributes(manager), groupAttributes(group), childAttributes(child);
  ASSERT_EQ(managerAttributes->SetSpecObject(managerAttributes->GetAttrKey("GroupsViewSet"), group, 0, 0), S_OK);
  for (const QorISpecObject_var& node : {root, child})
    ASSERT_EQ(groupAttributes->SetSpecObject(groupAttributes->GetAttrKey("NodesViewSet"), node, 0, 0), S_OK);
  ASSERT_EQ(childAttributes->SetSpecObject(childAttributes->GetAttrKey("FatherNode"), root, 0, 0), S_OK);
  EXPECT_EQ(group->GetFather()->GetImpl(), manager->GetImpl());
  EXPECT_EQ(root->GetFather()->GetImpl(), group->GetImpl());
  EXPECT_EQ(child->GetFather()->GetImpl(), group->GetImpl());
  EXPECT_EQ(groupAttributes->GetListSize(groupAttributes->GetAttrKey("NodesViewSet")), 2);
}

TEST_F(ViewSetCatalogTest, DeclaringAgainChangesNothing) {
  QorOsmViewSetCatalog::Declare();
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributeCatalog::Find("VynNodeViewSet", "FatherNode", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::SpecObject);
  for (const char* startup : kViewSetStartups) EXPECT_TRUE(QorOsmCatalogs::HasStartup("VynModelerCore.feat", startup));
}

TEST(QualifiedStartupTest, SplitsTheNamesOfAQualifiedIdentifierAndRefusesOtherTexts) {
  struct Case {
    const char* text;
    bool ok;
    const char* startup;
    const char* catalog;
  };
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
    QorUnicodeString startup("stale"), catalog("stale");
    EXPECT_EQ(QorOsmQualifiedStartup::Split(c.text, startup, catalog), c.ok);
    EXPECT_EQ(startup, c.startup);
    EXPECT_EQ(catalog, c.catalog);
  }
}
