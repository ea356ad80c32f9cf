// The graphic-properties adapter and the Tolvar owner adapter of the drawing infrastructure.
#include "QorExtIVisProperties.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorIZebTolvarOwnerPriv.h"
#include "QorIZebUpgrade.h"
#include "QorIZebVersion.h"
#include "QorZebTolvarOwnerPrivAdapter.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// A feature type whose features answer graphic properties and a Tolvar owner with the adapters'
// standard behaviour; the owner feature of a feature is the feature itself.
class ZebTestProperties : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(ZebTestProperties)
};
QOR_IMPLEMENT_CLASS(ZebTestProperties, TypeOfClass_DataExtension, QorBaseUnknown, "QorZebTestPropertied")
QOR_PLATFORM_REGISTER_BOA(QorIVisProperties, ZebTestProperties)

class ZebTestTolvarOwner : public QorZebTolvarOwnerPrivAdapter {
  QOR_DECLARE_CLASS(ZebTestTolvarOwner)
 public:
  QorBaseUnknown_var GetTolvarOwnerFeature() override { return m_hasFeature ? QorBaseUnknown_var(GetImpl()) : nullptr; }
  /// The adapter's name unless a test wrote one into the buffer (one buffer: its text may change
  /// while its address stays).
  const char* GetTolvarName() override { return m_name[0] ? m_name : QorZebTolvarOwnerPrivAdapter::GetTolvarName(); }
  static inline bool m_hasFeature = true;
  static inline char m_name[16] = "";
};
QOR_IMPLEMENT_CLASS(ZebTestTolvarOwner, TypeOfClass_DataExtension, QorIZebTolvarOwnerPriv, "QorZebTestPropertied")
QOR_PLATFORM_REGISTER_BOA(QorIZebTolvarOwnerPriv, ZebTestTolvarOwner)

class ZebPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    m_live = QorOMRuntime::LiveObjects();
    ZebTestTolvarOwner::m_hasFeature = true;
    ZebTestTolvarOwner::m_name[0] = '\0';
  }
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

TEST_F(ZebPropertiesTest, ValuesKeepOnlyWhatIsSet) {
  QorVisPropertiesValues values;
  EXPECT_FALSE(values.IsSet(QorVisPropertyAll));
  unsigned int r = 7, g = 7, b = 7;
  EXPECT_EQ(values.GetColor(r, g, b), 0);
  EXPECT_EQ(r, 7u);
  values.SetColor(1, 2, 3);
  values.SetShow(QorVisNoShowAttr);
  EXPECT_TRUE(values.IsSet(QorVisPropertyColor));
  EXPECT_FALSE(values.IsSet(QorVisPropertyLayer));
  QorVisPropertiesValues copy;
  copy.Take(QorVisPropertyShow, values);
  EXPECT_TRUE(copy.IsSet(QorVisPropertyShow));
  EXPECT_FALSE(copy.IsSet(QorVisPropertyColor));
  EXPECT_EQ(copy.GetShow(), QorVisNoShowAttr);
  copy.Take(QorVisPropertyAll, values);
  EXPECT_EQ(copy, values);
  copy.SetColor(1, 2, 4);
  EXPECT_NE(copy, values);
  copy.Clear(QorVisPropertyAll);
  EXPECT_FALSE(copy.IsSet(QorVisPropertyAll));
}

TEST_F(ZebPropertiesTest, TheAdapterKeepsPropertiesPerKindGeometryAndSubElement) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorZebTestPropertied");
  QorIVisProperties_var properties(feature);
  ASSERT_TRUE(properties);
  QorVisPropertiesValues standard;
  EXPECT_EQ(properties->GetStandardProperties(standard, QorVisPropertyAll, 0), S_OK);
  EXPECT_EQ(standard.GetShow(), QorVisShowAttr);
  EXPECT_EQ(standard.GetLineType(), 1);

  QorVisPropertiesValues set;
  set.SetLayer(12);
  set.SetWidth(3);
  EXPECT_EQ(properties->SetPropertiesAtt(set, QorVisPropertyAll, 0, 2u, 0), S_OK);
  QorVisPropertiesValues read;
  EXPECT_EQ(properties->GetPropertiesAtt(read, QorVisPropertyLayer, 0, 2u, 0), S_OK);
  EXPECT_EQ(read.GetLayer(), 12);
  QorVisPropertiesValues other;  // another sub-element reads the standard value
  properties->GetPropertiesAtt(other, QorVisPropertyLayer, 0, 3u, 0);
  EXPECT_EQ(other.GetLayer(), 0);
  int count = 0;
  properties->GetPropertyNumber(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(properties->ResetPropertiesAtt(QorVisPropertyLayer, 0, 2u, 0), S_OK);
  properties->GetPropertyNumber(count);
  EXPECT_EQ(count, 1);

  // The object's own properties are those of sub-element 0.
  QorVisPropertiesValues hidden;
  hidden.SetShow(QorVisNoShowAttr);
  EXPECT_EQ(properties->SetProperties(hidden, QorVisPropertyShow, 0), S_OK);
  QorVisPropertiesValues all;
  properties->GetGraphicAttributSet(all);
  EXPECT_EQ(all.GetShow(), QorVisNoShowAttr);
  EXPECT_FALSE(all.IsSet(QorVisPropertyWidth));  // sub-element 2 is not the whole object
  EXPECT_EQ(properties->ResetProperties(QorVisPropertyShow, 0), S_OK);
  QorVisPropertiesValues shown;
  properties->GetProperties(shown, QorVisPropertyShow, 0);
  EXPECT_EQ(shown.GetShow(), QorVisShowAttr);

  // Refusals.
  QorVisPropertiesValues empty;
  EXPECT_EQ(properties->SetPropertiesAtt(empty, QorVisPropertyColor, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QorVisPropertyNone, 0, 0, 0), E_INVALIDARG);
  EXPECT_EQ(properties->IsEditableBy(QorVisPropertyNone), E_FAIL);
  EXPECT_EQ(properties->IsEditableBy(QorVisPropertyColor), S_OK);
  int geometry = 9;
  EXPECT_EQ(properties->IsGeomTypeDefined(geometry), S_FALSE);
  EXPECT_EQ(geometry, 0);
  QorBaseUnknown_var owner, sender;
  EXPECT_EQ(properties->GetPropertyOwner(owner), S_OK);
  EXPECT_EQ(properties->FindSender(sender), S_OK);
  EXPECT_EQ(owner.Get(), feature.Get());
  EXPECT_EQ(sender.Get(), feature.Get());
}

TEST_F(ZebPropertiesTest, TheTolvarLivesInTheOwnerFeatureAndShowsOnceInitialised) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorZebTestPropertied");
  QorIZebTolvarOwnerPriv_var owner(feature);
  ASSERT_TRUE(owner);
  QorBaseUnknown_var tolvar;
  EXPECT_EQ(owner->GetTolvar(tolvar), S_FALSE);
  EXPECT_EQ(owner->DisplayTolvar(), E_FAIL);
  EXPECT_EQ(owner->CreateAndStoreTolvar(tolvar), S_OK);
  ASSERT_TRUE(tolvar);
  QorBaseUnknown_var again;
  EXPECT_EQ(owner->CreateAndStoreTolvar(again), S_FALSE);
  EXPECT_EQ(again.Get(), tolvar.Get());
  EXPECT_EQ(owner->GetTolvar(again), S_OK);
  EXPECT_EQ(again.Get(), tolvar.Get());
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributes::KindOf(feature, "Tolvar", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::Component);
  EXPECT_EQ(QorFeatObject::Of(tolvar)->GetFather().Get(), feature.Get());
  EXPECT_EQ(owner->InitDisplayTolvar(), S_OK);
  EXPECT_EQ(owner->DisplayTolvar(), S_OK);
  EXPECT_EQ(owner->HideTolvar(), S_OK);
  EXPECT_STREQ(owner->GetTolvarName(), "Tolvar");
  EXPECT_STREQ(owner->GetExternalTolvarName(), "TolvarExternal");
  EXPECT_EQ(owner->GetTolvarLinkComponent().Get(), feature.Get());

  // The adapter's own check of descriptors, and its switch.
  EXPECT_FALSE(owner->IsOwnerVODValid(nullptr));

  // Without owner feature there is no Tolvar.
  ZebTestTolvarOwner::m_hasFeature = false;
  QorBaseUnknown_var lone = QorFeatObject::CreateFeature("QorZebTestPropertied");
  EXPECT_EQ(QorIZebTolvarOwnerPriv_var(lone)->CreateAndStoreTolvar(tolvar), E_FAIL);
  EXPECT_FALSE(tolvar);
}

TEST_F(ZebPropertiesTest, AnOwnerFeatureWithoutAttributesOrWithAnotherTolvarAttributeGivesNoTolvar) {
  QorBaseUnknown_var tolvar;
  {
    // An owner feature that answers no attribute access.
    QorOMScopedDouble none("QorZebTestPropertied", IID_QorISpecAttrAccess,
                           [](QorBaseUnknown*, QorBaseUnknown*) -> QorBaseUnknown* { return nullptr; });
    QorBaseUnknown_var bare = QorFeatObject::CreateFeature("QorZebTestPropertied");
    QorIZebTolvarOwnerPriv_var owner(bare);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->GetTolvar(tolvar), E_FAIL);
    EXPECT_EQ(owner->CreateAndStoreTolvar(tolvar), E_FAIL);
    EXPECT_FALSE(tolvar);
  }
  // An attribute of that name that holds no feature: nothing is found, nothing can be stored, and
  // the attribute keeps its kind.
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorZebTestPropertied");
  ASSERT_EQ(QorFeatAttributes::DeclareOn(feature, "Tolvar", QorSpecAttrKind::Integer), S_OK);
  QorIZebTolvarOwnerPriv_var owner(feature);
  EXPECT_EQ(owner->GetTolvar(tolvar), S_FALSE);
  EXPECT_EQ(owner->CreateAndStoreTolvar(tolvar), E_FAIL);
  EXPECT_FALSE(tolvar);
  QorSpecAttrKind kind;
  ASSERT_TRUE(QorFeatAttributes::KindOf(feature, "Tolvar", kind));
  EXPECT_EQ(kind, QorSpecAttrKind::Integer);
}

// The adapter remembers an owner feature found without a Tolvar: what is written to the feature's
// attribute afterwards, by anyone, is found at the next lookup.
TEST_F(ZebPropertiesTest, ATolvarStoredOrRemovedBehindTheAdapterIsSeenAtTheNextLookup) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorZebTestPropertied");
  QorIZebTolvarOwnerPriv_var owner(feature);
  ASSERT_TRUE(owner);
  QorBaseUnknown_var tolvar;
  ASSERT_EQ(owner->GetTolvar(tolvar), S_FALSE);
  ASSERT_EQ(owner->GetTolvar(tolvar), S_FALSE);  // asked again: still none
  QorISpecAttrAccess_var access(feature);
  ASSERT_TRUE(access);
  QorISpecAttrKey_var key = access->GetAttrKey("Tolvar");
  ASSERT_TRUE(key);

  QorBaseUnknown_var stored = QorFeatObject::CreateFeature("QorZebTolvar", "Tolvar");
  ASSERT_EQ(access->SetSpecObject(key, QorISpecObject_var(stored), 0, 0), S_OK);
  EXPECT_EQ(owner->GetTolvar(tolvar), S_OK);
  EXPECT_EQ(tolvar.Get(), stored.Get());

  ASSERT_EQ(access->Unset(key), S_OK);
  EXPECT_EQ(owner->GetTolvar(tolvar), S_FALSE);
  EXPECT_FALSE(tolvar);

  // Another attribute of the feature written in between does not hide a Tolvar stored later.
  ASSERT_EQ(QorFeatAttributes::DeclareOn(feature, "Other", QorSpecAttrKind::Integer), S_OK);
  ASSERT_EQ(access->SetInteger(access->GetAttrKey("Other"), 3, 0), S_OK);
  EXPECT_EQ(owner->GetTolvar(tolvar), S_FALSE);
  ASSERT_EQ(access->SetSpecObject(key, QorISpecObject_var(stored), 0, 0), S_OK);
  EXPECT_EQ(owner->GetTolvar(tolvar), S_OK);
  EXPECT_EQ(tolvar.Get(), stored.Get());
}

// The adapter keeps the key of the attribute it was last asked for: an owner whose Tolvar name
// changes, even in a buffer that stays where it was, is looked up under the new name.
TEST_F(ZebPropertiesTest, AnOwnerThatRenamesItsTolvarIsLookedUpUnderTheNewName) {
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("QorZebTestPropertied");
  QorIZebTolvarOwnerPriv_var owner(feature);
  ASSERT_TRUE(owner);
  QorBaseUnknown_var tolvar;
  ASSERT_EQ(owner->CreateAndStoreTolvar(tolvar), S_OK);
  const QorBaseUnknown_var stored = tolvar;

  std::strcpy(ZebTestTolvarOwner::m_name, "Renamed");
  EXPECT_EQ(owner->GetTolvar(tolvar), S_FALSE);  // declared on first need, empty
  EXPECT_FALSE(tolvar);
  QorSpecAttrKind kind;
  EXPECT_TRUE(QorFeatAttributes::KindOf(feature, "Renamed", kind));

  std::strcpy(ZebTestTolvarOwner::m_name, "Tolvar");
  EXPECT_EQ(owner->GetTolvar(tolvar), S_OK);
  EXPECT_EQ(tolvar.Get(), stored.Get());
}

TEST_F(ZebPropertiesTest, TheVersionInterfacesAreRegistered) {
  EXPECT_STREQ(QorIZebVersion::ClassName(), "QorIZebVersion");
  EXPECT_STREQ(QorIZebUpgrade::ClassName(), "QorIZebUpgrade");
  EXPECT_STREQ(QorIVisProperties::ClassName(), "QorIVisProperties");
  EXPECT_STREQ(QorIZebTolvarOwnerPriv::ClassName(), "QorIZebTolvarOwnerPriv");
  EXPECT_NE(QorIZebVersion::ClassId(), QorIZebUpgrade::ClassId());
}

}  // namespace
