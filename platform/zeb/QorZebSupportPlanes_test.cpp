// Support planes kept by root features, and the key lookup of the attribute toolbox.
#include "QorZebSupportPlanes.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIContainer.h"
#include "QorISpecObject.h"
#include "QorIVynSheetMetalSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorZebAttrAccessToolbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SupportPlaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebSupportPlaneTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebSupportPlaneTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static std::vector<QorBaseUnknown*> Planes(QorBaseUnknown* iRoot) {
    QorListValQorBaseUnknown_var planes;
    EXPECT_EQ(QorIZebSupportPlaneManager_var(iRoot)->ListSupportPlanes(planes), S_OK);
    std::vector<QorBaseUnknown*> impls;
    for (const QorBaseUnknown_var& p : planes) impls.push_back(p->GetImpl());
    return impls;
  }
  long m_live = 0;
};

}  // namespace

TEST_F(SupportPlaneTest, ARootFeatureMakesPlanesUnderItAndInItsContainer) {
  for (const char* type : {"QorVynCoreMBDViewFeature", "VynViewRoot"}) {
    QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorFeatContainer", nullptr);
    QorBaseUnknown_var root = QorFeatObject::CreateFeature(type, "Root");
    QorFeatObject::Of(container)->AddMember(root);
    QorIZebSupportPlaneManager_var manager(root);
    ASSERT_TRUE(manager) << type;
    QorIZebSupportPlane_var p1 = manager->AddSupportPlane(nullptr), p2 = manager->AddSupportPlane(root);
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(Planes(root), (std::vector<QorBaseUnknown*>{p1->GetImpl(), p2->GetImpl()}));
    EXPECT_EQ(std::string(QorOMRuntime::LateTypeOf(p1)), "VynSupportPlane");
    EXPECT_EQ(QorISpecObject_var(p1)->GetFather()->GetImpl(), root.Get());
    QorListValQorBaseUnknown_var members;
    QorIContainer_var(container)->ListMembers(members);
    EXPECT_EQ(members.Size(), 3);
    // Current plane, removal.
    EXPECT_EQ(manager->SetCurrentSupportPlane(QorBaseUnknown_var(p2)), S_OK);
    EXPECT_EQ(QorZebSupportPlanes::CurrentSupportPlaneOf(root).Get(), p2->GetImpl());
    EXPECT_EQ(manager->SetCurrentSupportPlane(root), E_INVALIDARG);
    EXPECT_EQ(manager->RemoveSupportPlane(QorBaseUnknown_var(p2)), S_OK);
    EXPECT_FALSE(QorZebSupportPlanes::CurrentSupportPlaneOf(root));
    EXPECT_EQ(manager->RemoveSupportPlane(QorBaseUnknown_var(p2)), S_FALSE);
    EXPECT_EQ(Planes(root), (std::vector<QorBaseUnknown*>{p1->GetImpl()}));
    members.RemoveAll();
    QorIContainer_var(container)->ListMembers(members);
    EXPECT_EQ(members.Size(), 2);
  }
}

TEST_F(SupportPlaneTest, SheetMetalPlanesTellTheirKind) {
  QorBaseUnknown_var root = QorFeatObject::CreateFeature("VynViewRoot", "Root");
  for (int kind : {0, 1, 2}) {
    QorIZebSupportPlane_var plane = QorZebSupportPlanes::AddSheetMetalSupportPlane(root, kind);
    ASSERT_TRUE(plane);
    QorIVynSheetMetalSupportPlane_var sheetMetal(plane);
    ASSERT_TRUE(sheetMetal);
    int read = -1;
    EXPECT_EQ(sheetMetal->GetPlaneKind(read), S_OK);
    EXPECT_EQ(read, kind);
  }
  EXPECT_EQ(Planes(root).size(), 3u);
  QorZebSupportPlaneTestSwitches::GetPlaneKind.FailNext();
  int kind = -1;
  EXPECT_EQ(
      QorIVynSheetMetalSupportPlane_var(QorZebSupportPlanes::AddSheetMetalSupportPlane(root, 1))->GetPlaneKind(kind),
      E_FAIL);
  // An ordinary plane is no sheet-metal plane; an object that manages no planes gets none.
  EXPECT_FALSE(QorIVynSheetMetalSupportPlane_var(QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr)));
  QorBaseUnknown_var other = QorFeatObject::CreateFeature("OtherFeature");
  EXPECT_FALSE(QorZebSupportPlanes::AddSheetMetalSupportPlane(other, 0));
}

TEST_F(SupportPlaneTest, TheSwitchesMakeTheManagerFail) {
  QorBaseUnknown_var root = QorFeatObject::CreateFeature("VynViewRoot", "Root");
  QorIZebSupportPlaneManager_var manager(root);
  QorZebSupportPlaneTestSwitches::AddSupportPlane.FailNext();
  EXPECT_FALSE(manager->AddSupportPlane(nullptr));
  QorZebSupportPlaneTestSwitches::ListSupportPlanes.FailNext();
  QorListValQorBaseUnknown_var planes;
  EXPECT_EQ(manager->ListSupportPlanes(planes), E_FAIL);
  EXPECT_EQ(planes.Size(), 0);
}

TEST_F(SupportPlaneTest, TheToolboxFindsTheKeyOfADeclaredAttribute) {
  QorFeatAttributeCatalog::Declare("TestKeyedFeature", "Known", QorSpecAttrKind::Integer);
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestKeyedFeature");
  QorISpecAttrAccess_var access(feature);
  QorISpecAttrKey_var key = QorZebAttrAccessToolbox::GetKey(access, "Known");
  ASSERT_TRUE(key);
  QorUnicodeString name;
  key->GetAttributeName(name);
  EXPECT_EQ(name, "Known");
  EXPECT_FALSE(QorZebAttrAccessToolbox::GetKey(access, "Unknown"));
  EXPECT_FALSE(QorZebAttrAccessToolbox::GetKey(nullptr, "Known"));
}
